// SPDX-License-Identifier: GPL-3.0-or-later
// kapto-bench load IN.ppm
#pragma once

namespace kapto::bench {

// Only reads a PPM picture into a screen bitmap, the first step of every
// export road: its time is the floor under theirs. `args` follow "load".
int RunLoad(int argc, char** argv);

}  // namespace kapto::bench
