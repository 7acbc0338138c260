// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/file_descriptor.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace kapto {
namespace {

bool IsOpen(int fd) {
  return ::fcntl(fd, F_GETFD) != -1;
}

// Both ends of a new pipe, each with its owner.
struct TPipeEnds {
  TPipeEnds() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category());
    read = TFileDescriptor(ends[0]);
    write = TFileDescriptor(ends[1]);
  }
  TFileDescriptor read;
  TFileDescriptor write;
};

TEST(FileDescriptorTest, ClosesWhenItGoes) {
  TPipeEnds pipe;
  { const TFileDescriptor owner = std::move(pipe.write); }
  char byte;
  EXPECT_EQ(::read(pipe.read.Get(), &byte, 1), 0) << "the reader sees the end";
}

TEST(FileDescriptorTest, AMoveLeavesOneOwner) {
  TPipeEnds pipe;
  const int fd = pipe.write.Get();
  TFileDescriptor moved(std::move(pipe.write));
  EXPECT_EQ(pipe.write.Get(), -1);
  EXPECT_EQ(moved.Get(), fd);
  pipe.write = TFileDescriptor();  // the emptied owner goes: nothing closes
  EXPECT_TRUE(IsOpen(fd));
}

TEST(FileDescriptorTest, AMoveAssignmentClosesWhatTheTargetHeld) {
  TPipeEnds pipe;
  const int old = pipe.read.Get();
  const int taken = pipe.write.Get();
  pipe.read = std::move(pipe.write);
  EXPECT_FALSE(IsOpen(old));
  EXPECT_EQ(pipe.read.Get(), taken);
  EXPECT_TRUE(IsOpen(taken));

  TFileDescriptor& same = pipe.read;
  pipe.read = std::move(same);
  EXPECT_EQ(pipe.read.Get(), taken) << "a move onto itself keeps it";
  EXPECT_TRUE(IsOpen(taken));
}

TEST(FileDescriptorTest, ReleaseHandsItOverUnclosed) {
  TPipeEnds pipe;
  const int fd = pipe.write.Get();
  EXPECT_EQ(pipe.write.Release(), fd);
  EXPECT_EQ(pipe.write.Get(), -1);
  pipe.write = TFileDescriptor();
  EXPECT_TRUE(IsOpen(fd));
  ::close(fd);
}

// The number a closed descriptor had is soon another file's: closing it a
// second time would close that one.
TEST(FileDescriptorTest, ClosesOnceOnly) {
  TPipeEnds pipe;
  const int fd = pipe.read.Get();
  EXPECT_EQ(pipe.read.Close(), 0);
  EXPECT_FALSE(IsOpen(fd));
  EXPECT_EQ(pipe.read.Get(), -1);

  TPipeEnds next;  // takes the lowest free numbers: `fd` again
  ASSERT_EQ(next.read.Get(), fd);
  EXPECT_EQ(pipe.read.Close(), 0);
  pipe.read.Reset();
  pipe.read = TFileDescriptor();
  EXPECT_TRUE(IsOpen(fd));
}

TEST(FileDescriptorTest, CloseSaysWhatTheSystemSaid) {
  TPipeEnds pipe;
  const int fd = pipe.read.Get();
  ASSERT_EQ(::close(fd), 0);  // closed behind the owner's back
  EXPECT_EQ(pipe.read.Close(), EBADF);
  EXPECT_EQ(pipe.read.Get(), -1);
}

TEST(FileDescriptorTest, ResetKeepsErrnoForTheCallersMessage) {
  TPipeEnds pipe;
  ASSERT_EQ(::close(pipe.read.Get()), 0);
  errno = ENOSPC;
  pipe.read.Reset();  // its close fails with EBADF, unreported
  EXPECT_EQ(errno, ENOSPC);
}

}  // namespace
}  // namespace kapto
