// kapto-bench jpeg IN.ppm OUT.jpg
#pragma once

namespace kapto::bench {

// Runs the JPEG export road on a PPM picture; `args` are the words after "jpeg".
int RunJpeg(int argc, char** argv);

}  // namespace kapto::bench
