// Byte streams: the base TStream, file and memory streams.
//
// Write() stores what it can and returns the count (callers may ignore it);
// WriteBuffer() insists on every byte and raises "Stream write error" on a
// short write. Read()/ReadBuffer() mirror them ("Stream read error").
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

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
};

enum class TFileMode { fmCreate, fmOpenRead };

// A stream over a file. fmCreate creates the file or empties it
// ("Cannot create file %s", the path made absolute); fmOpenRead opens an
// existing file ("Cannot open file %s"). The file is closed by the destructor.
class TFileStream final : public TStream {
 public:
  TFileStream(const std::string& path, TFileMode mode);
  ~TFileStream() override;
  // Closes the file, raising "Stream write error" when the system reports
  // that data written could not be stored (some file systems tell only
  // now). The destructor closes quietly when this was not called.
  void Close();

  std::size_t Read(void* buffer, std::size_t count) override;
  std::size_t Write(const void* buffer, std::size_t count) override;
  std::size_t WriteGather(TPieces pieces) override;
  std::int64_t Position() const override;
  void SetPosition(std::int64_t position) override;
  std::int64_t Size() const override;

 private:
  int fd_ = -1;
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
