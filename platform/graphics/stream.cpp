// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

#include "platform/graphics/errors.h"
#include "platform/graphics/file_replacement.h"

namespace kapto {

// Carries out the streams on POSIX descriptors for files and on a byte vector for memory. The base
// class's buffer calls go through the virtual Read, Write or WriteGather and turn a short count
// into an exception. For a file, Write and WriteGather leave the reason in writeError_, and
// WriteError() reads it back, so it has meaning only straight after a short write. A created file
// takes its place at the path when Close() commits the replacement.
void TStream::ReadBuffer(void* buffer, std::size_t count) {
  if (count != 0 && Read(buffer, count) != count) throw EStreamError("Stream read error");
}

void TStream::WriteBuffer(const void* buffer, std::size_t count) {
  if (count != 0 && Write(buffer, count) != count) throw WriteError();
}

EStreamError TStream::WriteError() const {
  return EStreamError("Stream write error");
}

// Stops at the first short piece, so what is stored is an unbroken prefix: of three 4-byte pieces,
// a target with room for 6 stores 4 and 2 and is not offered the third.
std::size_t TStream::WriteGather(TPieces pieces) {
  std::size_t total = 0;
  for (const auto& piece : pieces) {
    const std::size_t n = Write(piece.data(), piece.size());
    total += n;
    if (n != piece.size()) break;
  }
  return total;
}

void TStream::WriteGatherBuffer(TPieces pieces) {
  std::size_t wanted = 0;
  for (const auto& piece : pieces) wanted += piece.size();
  if (wanted != 0 && WriteGather(pieces) != wanted) throw WriteError();
}

std::string ExpandFileName(const std::string& path) {
  std::error_code error;
  auto absolute = std::filesystem::absolute(path, error);
  // Normalising works on the text alone, so "sub/.." is dropped whether or not sub exists. If no
  // absolute path can be formed, the path comes back as given.
  return error ? path : absolute.lexically_normal().string();
}

TFileStream::TFileStream(const std::string& path, TFileMode mode) : path_(ExpandFileName(path)) {
  if (mode == TFileMode::fmCreate) {
    replacement_ = std::make_unique<TFileReplacement>(path);
    // A borrowed number: the replacement owns this descriptor.
    fd_ = replacement_->Descriptor();
  } else {
    file_ = TFileDescriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file_.Get() < 0) throw EFOpenError(path_, errno);
    fd_ = file_.Get();
  }
}

TFileStream::~TFileStream() = default;

void TFileStream::Close() {
  fd_ = -1;
  if (replacement_) {
    // Moved into a local so that the replacement is destroyed on leaving this block, even when
    // Commit() throws.
    const std::unique_ptr<TFileReplacement> replacement = std::move(replacement_);
    replacement->Commit();
  } else if (const int error = file_.Close(); error != 0) {
    throw EStreamError("Stream write error", path_, error);
  }
}

std::size_t TFileStream::Read(void* buffer, std::size_t count) {
  std::size_t done = 0;
  auto* bytes = static_cast<char*>(buffer);
  while (done < count) {
    ssize_t n = ::read(fd_, bytes + done, count - done);
    // A signal arrived before any byte was moved, so the same request is repeated.
    if (n < 0 && errno == EINTR) continue;
    // End of file and a read error both end here; the caller sees just a short count.
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

// Stores what the file takes; a full disk or an I/O error ends the write
// early and the short count tells the caller (the reason is kept for
// WriteError).
std::size_t TFileStream::Write(const void* buffer, std::size_t count) {
  std::size_t done = 0;
  const auto* bytes = static_cast<const char*>(buffer);
  while (done < count) {
    ssize_t n = ::write(fd_, bytes + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A zero return sets no errno, so 0 is stored instead of a stale value.
      writeError_ = n < 0 ? errno : 0;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  return done;
}

EStreamError TFileStream::WriteError() const {
  return EStreamError("Stream write error", path_, writeError_);
}

// The pieces go to the system a batch of iovecs at a time; a partial write
// resumes where it stopped until the file takes nothing more.
std::size_t TFileStream::WriteGather(TPieces pieces) {
  std::vector<iovec> vectors;
  vectors.reserve(pieces.size());
  // Empty pieces are left out: a batch of nothing but those would return 0 and look like a full
  // file.
  for (const auto& piece : pieces)
    if (!piece.empty()) vectors.push_back({const_cast<std::uint8_t*>(piece.data()), piece.size()});
  std::size_t total = 0;
  std::size_t next = 0;
  while (next < vectors.size()) {
    // writev refuses more than IOV_MAX entries in one call.
    const int batch = static_cast<int>(std::min<std::size_t>(vectors.size() - next, IOV_MAX));
    ssize_t n = ::writev(fd_, vectors.data() + next, batch);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      writeError_ = n < 0 ? errno : 0;
      break;
    }
    total += static_cast<std::size_t>(n);
    // With lengths 4, 6, 5 and n = 7, the first entry is used up, and the second then starts 3
    // bytes in with 3 left.
    auto left = static_cast<std::size_t>(n);
    while (next < vectors.size() && left >= vectors[next].iov_len) left -= vectors[next++].iov_len;
    if (left != 0) {
      vectors[next].iov_base = static_cast<std::uint8_t*>(vectors[next].iov_base) + left;
      vectors[next].iov_len -= left;
    }
  }
  return total;
}

std::int64_t TFileStream::Position() const {
  return ::lseek(fd_, 0, SEEK_CUR);
}

void TFileStream::SetPosition(std::int64_t position) {
  if (::lseek(fd_, position, SEEK_SET) < 0) throw EStreamError("Stream seek error");
}

std::int64_t TFileStream::Size() const {
  struct stat info {};
  return ::fstat(fd_, &info) == 0 ? info.st_size : 0;
}

std::size_t TMemoryStream::Read(void* buffer, std::size_t count) {
  // The position may lie past the end; the clamp then makes this 0 instead of a huge unsigned
  // number.
  auto available = static_cast<std::size_t>(std::max<std::int64_t>(Size() - position_, 0));
  std::size_t n = std::min(count, available);
  if (n != 0) std::memcpy(buffer, data_.data() + position_, n);
  position_ += static_cast<std::int64_t>(n);
  return n;
}

std::size_t TMemoryStream::Write(const void* buffer, std::size_t count) {
  const auto* bytes = static_cast<const std::uint8_t*>(buffer);
  const auto at = static_cast<std::size_t>(position_);
  if (at == data_.size()) {
    // Appending, the common case: no clearing of the bytes about to be written.
    data_.insert(data_.end(), bytes, bytes + count);
  } else {
    // Writing past the end fills the gap with zeros: 2 bytes at position 6 of a 4-byte stream give
    // 8 bytes, with 4 and 5 zero.
    if (at + count > data_.size()) data_.resize(at + count);
    if (count != 0) std::memcpy(data_.data() + at, bytes, count);
  }
  position_ = static_cast<std::int64_t>(at + count);
  return count;
}

void TMemoryStream::SetPosition(std::int64_t position) {
  if (position < 0) throw EStreamError("Stream seek error");
  position_ = position;
}

void TMemoryStream::Clear() {
  data_.clear();
  position_ = 0;
}

}  // namespace kapto
