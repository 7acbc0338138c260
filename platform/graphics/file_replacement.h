// SPDX-License-Identifier: GPL-3.0-or-later
// The new file a save writes before it takes the place of the old one.
//
// A save must never destroy what it replaces: the bytes go to a new file
// in the target's folder, and only Commit() - after every byte is written,
// flushed to the disk and the file closed without error - renames it over
// the target. Until then the target is untouched; a replacement dropped
// without Commit() removes its new file.
//
// A replaced file keeps its permission bits; a new one gets what a plain
// create gives (the umask). A symbolic link stays: the file it points to
// is replaced. A target that is no regular file (a device, a pipe) has
// nothing a rename could replace and is written in place, as before.
#pragma once

#include <string>

#include "platform/graphics/file_descriptor.h"

namespace kapto {

class TFileReplacement {
 public:
  // Raises "Cannot create file %s" (the path as given, made absolute) when
  // the target could not be written or the new file not be created.
  explicit TFileReplacement(const std::string& path);
  // Closes and removes the new file unless Commit() put it in place.
  ~TFileReplacement();
  TFileReplacement(const TFileReplacement&) = delete;
  TFileReplacement& operator=(const TFileReplacement&) = delete;

  // Where the bytes go; owned by this object.
  int Descriptor() const { return fd_.Get(); }

  // Flushes and closes the new file ("Stream write error" when the system
  // could not store it) and renames it over the target ("Cannot create
  // file %s" when the rename fails). On any failure the new file is gone
  // and the target as it was.
  void Commit();

 private:
  void Discard() noexcept;

  std::string path_;    // as the caller named it, for messages
  std::string target_;  // the file replaced, symbolic links followed
  std::string temp_;    // the new file's name; empty when writing in place
  TFileDescriptor fd_;
};

}  // namespace kapto
