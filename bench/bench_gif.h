// kapto-bench gif IN.ppm OUT.gif [--times]
#pragma once

namespace kapto::bench {

// Runs the GIF export road on a PPM picture; `args` are the words after "gif".
int RunGif(int argc, char** argv);

}  // namespace kapto::bench
