// SPDX-License-Identifier: GPL-3.0-or-later
// Fixtures shared by the output tests: a scratch folder, pictures with a
// pattern, files read back, a PPM writer for the peer tools, and a file-size
// limit that makes real writes come up short.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/tests/fixtures.h"

namespace kapto::testing {

using Bytes = std::vector<std::uint8_t>;

// A colour pattern with gradients, edges and fine detail, as 0x00RRGGBB.
inline std::uint32_t Pattern(int x, int y) {
  const auto r = static_cast<std::uint32_t>((x * 7 + y * 3) & 0xFF);
  const auto g = static_cast<std::uint32_t>((x * y) & 0xFF);
  const auto b = static_cast<std::uint32_t>(((x ^ y) * 5) & 0xFF);
  return r << 16 | g << 8 | b;
}

// A bitmap of `width` x `height` in `format` filled with `color(x, y)`.
template <typename F>
void MakeBitmap(TBitmap& bitmap, TPixelFormat format, int width, int height, F color) {
  bitmap.SetPixelFormat(format);
  bitmap.SetSize(width, height);
  Fill(bitmap.MutableImage(), color);
}

inline Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// The bitmap's pixels as a binary PPM (via a 24-bit copy, as the JPEG
// writer sees them).
inline void WritePPM(const TBitmap& bitmap, const std::filesystem::path& path) {
  TBitmap copy;
  copy.Assign(const_cast<TBitmap*>(&bitmap));
  copy.SetPixelFormat(TPixelFormat::pf24bit);
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << copy.Width() << ' ' << copy.Height() << "\n255\n";
  const TBitmap& rows = copy;
  for (int y = 0; y < rows.Height(); ++y) {
    const std::uint8_t* row = rows.ScanLine(y);
    for (int x = 0; x < rows.Width(); ++x) {
      const char rgb[3] = {static_cast<char>(row[3 * x + 2]), static_cast<char>(row[3 * x + 1]),
                           static_cast<char>(row[3 * x])};
      out.write(rgb, 3);
    }
  }
}

// A scratch folder per test, removed afterwards.
class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ = std::filesystem::temp_directory_path() /
           ("kapto-output-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  std::filesystem::path dir_;
};

// While alive, files of this process cannot grow past `bytes`: a write that
// crosses the limit stores what fits and comes back short, as on a full disk.
class TFileSizeLimit {
 public:
  explicit TFileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~TFileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    ::signal(SIGXFSZ, oldHandler_);
  }
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  sighandler_t oldHandler_;
};

// A small tmpfs on `dir` while alive, mounted in a mount namespace of this
// process's own so that nobody else sees it. Mounting needs root; Mounted()
// says whether it worked.
class TSmallDisk {
 public:
  TSmallDisk(const std::filesystem::path& dir, std::size_t bytes) : dir_(dir) {
    mounted_ =
        ::unshare(CLONE_NEWNS) == 0 &&
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
        ::mount("tmpfs", dir.c_str(), "tmpfs", 0, ("size=" + std::to_string(bytes)).c_str()) == 0;
  }
  ~TSmallDisk() {
    if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
  }
  TSmallDisk(const TSmallDisk&) = delete;
  TSmallDisk& operator=(const TSmallDisk&) = delete;
  bool Mounted() const { return mounted_; }

 private:
  std::filesystem::path dir_;
  bool mounted_ = false;
};

// Fills the disk with the file `path`, then gives `spare` bytes back.
inline void FillDiskLeaving(const std::filesystem::path& path, off_t spare) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0);
  const std::vector<char> block(4096, 'f');
  off_t size = 0;
  for (ssize_t n; (n = ::write(fd, block.data(), block.size())) > 0;) size += n;
  EXPECT_GT(size, spare);
  EXPECT_EQ(::ftruncate(fd, size - spare), 0);
  ::close(fd);
}

}  // namespace kapto::testing
