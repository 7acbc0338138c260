// SPDX-License-Identifier: GPL-3.0-or-later
// Serving the clipboard beside the toolkit's own: a selection that a process
// without a window sets and answers (a command's capture), and the pieces of
// a file handed to a paste while its encoder makes them.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace kapto {

// Takes each piece of a file as its encoder writes it.
using TPieceSink = std::function<void(const char* data, std::size_t size)>;
// Writes a whole file to a sink, piece by piece; may raise.
using TStreamedEncoding = std::function<void(const TPieceSink& piece)>;
// The encoding a paste may stream now, or an empty one when there is none
// (nothing served, or the file is made already and the toolkit answers).
using TPendingEncoding = std::function<TStreamedEncoding()>;

// A clipboard that a process without a window sets once and then serves.
class TSelectionSource {
 public:
  // The bytes a paste of `mimeType` (one of the offered types) gets; may
  // raise, and the paste then gets nothing. Called each time a program
  // pastes; caching is the caller's.
  using TContent = std::function<std::string(const std::string& mimeType)>;

  virtual ~TSelectionSource() = default;

  // Offers `mimeTypes` and returns once the desktop has handled it: true
  // when it holds them, false when another program took the clipboard at
  // once. Once only.
  virtual bool Set(const std::vector<std::string>& mimeTypes, TContent content) = 0;

  // Answers pastes until another program owns the clipboard or the session
  // ends.
  virtual void Serve() = 0;
};

// Keeps a paste stream going while it lives; the backend behind it is the
// session's own.
class TPasteStream {
 public:
  virtual ~TPasteStream() = default;
};

}  // namespace kapto
