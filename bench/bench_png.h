// kapto-bench png IN.ppm OUT.png
#pragma once

namespace kapto::bench {

// Runs the PNG export road on a PPM picture; `args` are the words after "png".
int RunPng(int argc, char** argv);

}  // namespace kapto::bench
