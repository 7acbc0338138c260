// kapto-bench bmp IN.ppm OUT.bmp
#pragma once

namespace kapto::bench {

// Runs the BMP export road on a PPM picture; `args` are the words after "bmp".
int RunBmp(int argc, char** argv);

}  // namespace kapto::bench
