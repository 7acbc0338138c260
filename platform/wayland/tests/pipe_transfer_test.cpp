// SPDX-License-Identifier: GPL-3.0-or-later
// A paste's bytes written to a pipe: all of them to a reader that drains it
// at its pace, without blocking; a reader that leaves ends the transfer and
// not the process.
#include "platform/wayland/pipe_transfer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <string>

namespace kapto {
namespace {

QByteArray Pattern(int size) {
  QByteArray bytes(size, '\0');
  for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
  return bytes;
}

bool Closed(int fd) {
  return ::fcntl(fd, F_GETFD) < 0;
}

// Reads what is there now (the read end is non-blocking); false at the end.
bool Drain(int fd, std::string& into) {
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      into.append(buffer, static_cast<std::size_t>(n));
      continue;
    }
    return n < 0;  // EAGAIN: more to come; 0: the writer closed
  }
}

TEST(PipeTransferTest, AReaderThatDrainsThePipeAtItsPaceGetsEveryByte) {
  int ends[2];
  ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
  ASSERT_EQ(::fcntl(ends[0], F_SETFL, O_NONBLOCK), 0);
  const QByteArray bytes = Pattern(1 << 20);  // many times a pipe's room
  TPipeTransfer transfer{TFileDescriptor(ends[1]), bytes};
  std::string read;
  int steps = 0;
  for (;;) {
    const TPipeTransfer::TState state = transfer.Step();  // never blocks
    ++steps;
    if (state != TPipeTransfer::TState::Writing) {
      EXPECT_EQ(state, TPipeTransfer::TState::Done);
      break;
    }
    Drain(ends[0], read);
  }
  EXPECT_GT(steps, 2);
  EXPECT_TRUE(Closed(ends[1])) << "the writing end stays open";
  while (Drain(ends[0], read)) {
  }
  EXPECT_EQ(read.size(), static_cast<std::size_t>(bytes.size()));
  EXPECT_TRUE(read == bytes.toStdString());
  ::close(ends[0]);
}

TEST(PipeTransferTest, AReaderThatLeavesEndsTheTransferAndNotTheProcess) {
  // SIGPIPE as a program has it by default: it would end this test.
  struct sigaction defaults {};
  defaults.sa_handler = SIG_DFL;
  struct sigaction before {};
  ASSERT_EQ(::sigaction(SIGPIPE, &defaults, &before), 0);

  int ends[2];
  ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
  TPipeTransfer transfer{TFileDescriptor(ends[1]), Pattern(1 << 20)};
  EXPECT_EQ(transfer.Step(), TPipeTransfer::TState::Writing);  // the pipe is full
  ::close(ends[0]);                                            // the reader leaves
  EXPECT_EQ(transfer.Step(), TPipeTransfer::TState::ReaderGone);
  EXPECT_TRUE(Closed(ends[1]));
  EXPECT_EQ(transfer.Step(), TPipeTransfer::TState::ReaderGone);  // nothing more happens

  // Nor is a SIGPIPE left pending to strike later.
  sigset_t pending;
  sigemptyset(&pending);
  ASSERT_EQ(::sigpending(&pending), 0);
  EXPECT_FALSE(sigismember(&pending, SIGPIPE));
  ::sigaction(SIGPIPE, &before, nullptr);
}

TEST(PipeTransferTest, AReaderGoneBeforeTheFirstByte) {
  int ends[2];
  ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
  ::close(ends[0]);
  TPipeTransfer transfer{TFileDescriptor(ends[1]), QByteArray("Kapto")};
  EXPECT_EQ(transfer.Step(), TPipeTransfer::TState::ReaderGone);
}

TEST(PipeTransferTest, NothingToWriteClosesThePipe) {
  int ends[2];
  ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
  {
    TPipeTransfer transfer{TFileDescriptor(ends[1]), QByteArray()};
    EXPECT_EQ(transfer.Step(), TPipeTransfer::TState::Done);
  }
  char c;
  EXPECT_EQ(::read(ends[0], &c, 1), 0);  // the end, at once
  ::close(ends[0]);
}

TEST(PipeTransferTest, AnUnfinishedTransferClosesThePipeWhenItGoes) {
  int ends[2];
  ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
  {
    TPipeTransfer transfer{TFileDescriptor(ends[1]), Pattern(1 << 20)};
    EXPECT_EQ(transfer.Step(), TPipeTransfer::TState::Writing);
  }
  EXPECT_TRUE(Closed(ends[1]));
  ::close(ends[0]);
}

}  // namespace
}  // namespace kapto
