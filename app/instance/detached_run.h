// SPDX-License-Identifier: GPL-3.0-or-later
// A command whose work goes on after it has returned to the shell: the work
// runs in a child process of its own session, the command ends with the
// status the work reports, and the child carries on in the background.
#pragma once

#include <functional>

namespace kapto {

// Reports the command's exit status (once; later reports change nothing).
// From then on the work's standard streams lead nowhere: a shell waiting
// for the command's output is not held up by the work that goes on.
using TReport = std::function<void(int status)>;

// Runs `work` in a child process and returns the status it reports, or the
// status it returns when it reports none; 1 when the child ends without
// either (it was killed). Call it before any thread or display connection
// exists: only the calling thread goes on in the child.
//
// Where the system cannot make the child, `work` runs here, in the
// foreground, with `noBackground` the system's error number (else 0). It
// says so itself: only its application can say it in the user's language.
int RunDetached(const std::function<int(const TReport& report, int noBackground)>& work);

}  // namespace kapto
