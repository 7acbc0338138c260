// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>

#include "platform/graphics/errors.h"
#include "platform/graphics/stream.h"

namespace kapto {
namespace {

// As many links as the system itself follows before it gives up (ELOOP).
constexpr int MaxLinks = 40;
// Room left in a 255-byte file name for the dot and the suffix.
constexpr std::size_t MaxBaseName = 200;

// The file `path` names once the symbolic links at its end are followed;
// empty when they loop. A link to nothing leads to where a plain create
// would make the file.
std::string FollowLinks(std::filesystem::path path) {
  for (int hops = 0; hops <= MaxLinks; ++hops) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path.string();
    std::error_code error;
    const std::filesystem::path next = std::filesystem::read_symlink(path, error);
    if (error) return path.string();
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return {};
}

// A name for the new file beside `target`, hidden and not yet taken.
std::string TempName(const std::filesystem::path& target) {
  static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, sizeof Letters - 2);
  std::string suffix(8, ' ');
  for (char& c : suffix) c = Letters[pick(random)];
  const std::string base = target.filename().string().substr(0, MaxBaseName);
  return (target.parent_path() / ("." + base + "." + suffix)).string();
}

// Raises "Cannot create file %s" with what the system said (`error`, taken
// before anything else can change errno).
[[noreturn]] void Refuse(const std::string& path, int error) {
  throw EFCreateError(ExpandFileName(path), error);
}

}  // namespace

TFileReplacement::TFileReplacement(const std::string& path) : path_(path) {
  target_ = FollowLinks(path);
  if (target_.empty()) throw EFCreateError(ExpandFileName(path_), ELOOP);
  struct stat old {};
  const bool exists = ::stat(target_.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) {
    fd_ = TFileDescriptor(::open(target_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (fd_.Get() < 0) Refuse(path_, errno);
    return;
  }
  // A file the user may not write stays refused, as a plain create refuses it.
  if (exists && ::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) Refuse(path_, errno);
  do {
    temp_ = TempName(target_);
    fd_ = TFileDescriptor(::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  } while (fd_.Get() < 0 && errno == EEXIST);
  if (fd_.Get() < 0) {
    const int error = errno;
    temp_.clear();
    Refuse(path_, error);
  }
  if (!exists) return;
  struct stat fresh {};
  const mode_t wanted = old.st_mode & 07777;
  // Only a differing mode is set: file systems without Unix permissions
  // refuse any change, and there both files have the same mode anyway.
  if (::fstat(fd_.Get(), &fresh) != 0 ||
      ((fresh.st_mode & 07777) != wanted && ::fchmod(fd_.Get(), wanted) != 0)) {
    const int error = errno;
    Discard();
    throw EFCreateError(ExpandFileName(path_), error);
  }
}

TFileReplacement::~TFileReplacement() {
  Discard();
}

void TFileReplacement::Discard() noexcept {
  fd_.Reset();
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
}

void TFileReplacement::Commit() {
  if (temp_.empty()) {
    if (const int error = fd_.Close(); error != 0)
      throw EStreamError("Stream write error", ExpandFileName(path_), error);
    return;
  }
  // Flushed before the rename, so that a crash leaves the old file or the
  // whole new one, never a renamed file whose bytes never reached the disk.
  if (::fsync(fd_.Get()) != 0) {
    const int error = errno;
    Discard();
    throw EStreamError("Stream write error", ExpandFileName(path_), error);
  }
  if (const int error = fd_.Close(); error != 0) {
    Discard();
    throw EStreamError("Stream write error", ExpandFileName(path_), error);
  }
  if (::rename(temp_.c_str(), target_.c_str()) != 0) {
    const int error = errno;
    Discard();
    throw EFCreateError(ExpandFileName(path_), error);
  }
  temp_.clear();
}

}  // namespace kapto
