// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/instance/detached_run.h"

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "platform/graphics/file_descriptor.h"

namespace kapto {
namespace {

// The child's status when it ended without a word (ExitCaptureFailed).
constexpr int kNoReport = 1;

// Points standard input, output and error at /dev/null.
void LeaveTheTerminal() {
  std::fflush(stdout);
  std::fflush(stderr);
  const TFileDescriptor null(::open("/dev/null", O_RDWR | O_CLOEXEC));
  if (null.Get() < 0) return;
  for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) ::dup2(null.Get(), stream);
}

int AwaitReport(const TFileDescriptor reading) {
  unsigned char status = 0;
  ssize_t n;
  do {
    n = ::read(reading.Get(), &status, 1);
  } while (n < 0 && errno == EINTR);
  return n == 1 ? status : kNoReport;
}

}  // namespace

int RunDetached(const std::function<int(const TReport& report, int noBackground)>& work) {
  int ends[2];
  // No way to report from a child: the work is done here, in the foreground.
  if (::pipe2(ends, O_CLOEXEC) != 0) {
    const int error = errno;
    return work([](int) {}, error);
  }
  TFileDescriptor reading(ends[0]);
  TFileDescriptor reporting(ends[1]);
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t child = ::fork();
  if (child < 0) {
    const int error = errno;
    reading.Reset();
    reporting.Reset();
    return work([](int) {}, error);
  }
  if (child > 0) {
    reporting.Reset();
    return AwaitReport(std::move(reading));
  }
  reading.Reset();
  // A session of its own: the terminal's hang-up does not end the work.
  ::setsid();
  const TReport report = [&reporting](int status) {
    if (reporting.Get() < 0) return;
    const unsigned char byte = static_cast<unsigned char>(status);
    // A parent that is gone reads nothing; the work goes on regardless.
    [[maybe_unused]] const ssize_t written = ::write(reporting.Get(), &byte, 1);
    reporting.Reset();
    LeaveTheTerminal();
  };
  const int status = work(report, 0);
  report(status);
  return status;
}

}  // namespace kapto
