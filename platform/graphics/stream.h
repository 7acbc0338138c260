// SPDX-License-Identifier: GPL-3.0-or-later
// Byte streams: the base TStream, file and memory streams.
//
// Write() stores what it can and returns the count (callers may ignore it);
// WriteBuffer() insists on every byte and raises "Stream write error" on a
// short write, with what the system said when the stream is a file.
// Read()/ReadBuffer() mirror them ("Stream read error").
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/graphics/errors.h"
#include "platform/graphics/file_descriptor.h"

namespace kapto {

class TStream {
 public:
  virtual ~TStream() = default;
  TStream() = default;
  TStream(const TStream&) = delete;
  TStream& operator=(const TStream&) = delete;

  virtual std::size_t Read(void* buffer, std::size_t count) = 0;
  virtual std::size_t Write(const void* buffer, std::size_t count) = 0;
  virtual std::int64_t Position() const = 0;
  virtual void SetPosition(std::int64_t position) = 0;
  virtual std::int64_t Size() const = 0;

  void ReadBuffer(void* buffer, std::size_t count);
  void WriteBuffer(const void* buffer, std::size_t count);

  // Writes the pieces one after the other as one request and returns the
  // bytes stored, short when the target took no more. The default writes
  // each piece in turn; a file stream hands them to the system together.
  using TPieces = std::span<const std::span<const std::uint8_t>>;
  virtual std::size_t WriteGather(TPieces pieces);
  // WriteGather that insists on every byte ("Stream write error").
  void WriteGatherBuffer(TPieces pieces);

  // The error a write that came short raises: "Stream write error", and
  // the reason where the stream knows it. A stream that hands its bytes on
  // answers its target's.
  virtual EStreamError WriteError() const;
};

class TFileReplacement;

enum class TFileMode { fmCreate, fmOpenRead };

// A stream over a file. fmCreate writes a new file that takes the path's
// place only when Close() succeeds; until then an existing file stays as
// it was ("Cannot create file %s", the path made absolute, when it cannot
// be written). fmOpenRead opens an existing file ("Cannot open file %s").
class TFileStream final : public TStream {
 public:
  TFileStream(const std::string& path, TFileMode mode);
  // Without a successful Close() a created file is dropped, leaving the
  // path as it was; a file opened for reading is closed.
  ~TFileStream() override;
  // Closes the file, raising "Stream write error" when the system reports
  // that data written could not be stored (some file systems tell only
  // now). A created file then replaces what the path held ("Cannot create
  // file %s" when it cannot); on any failure the path keeps its old file.
  void Close();

  std::size_t Read(void* buffer, std::size_t count) override;
  std::size_t Write(const void* buffer, std::size_t count) override;
  std::size_t WriteGather(TPieces pieces) override;
  std::int64_t Position() const override;
  void SetPosition(std::int64_t position) override;
  std::int64_t Size() const override;
  EStreamError WriteError() const override;

 private:
  std::unique_ptr<TFileReplacement> replacement_;  // fmCreate only
  TFileDescriptor file_;                           // fmOpenRead only
  // The descriptor of either in use; -1 once closed.
  int fd_ = -1;
  std::string path_;    // made absolute, for messages
  int writeError_ = 0;  // errno of the last write that came short
};

// A growable in-memory stream.
class TMemoryStream final : public TStream {
 public:
  std::size_t Read(void* buffer, std::size_t count) override;
  std::size_t Write(const void* buffer, std::size_t count) override;
  std::int64_t Position() const override { return position_; }
  void SetPosition(std::int64_t position) override;
  std::int64_t Size() const override { return static_cast<std::int64_t>(data_.size()); }

  const std::vector<std::uint8_t>& Data() const { return data_; }
  void Clear();
  // Makes room for `size` bytes in all, so that writes up to it move nothing.
  void Reserve(std::size_t size) { data_.reserve(size); }

 private:
  std::vector<std::uint8_t> data_;
  std::int64_t position_ = 0;
};

// The full path of `path` as the platform reports it in messages.
std::string ExpandFileName(const std::string& path);

}  // namespace kapto
