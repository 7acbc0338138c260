// SPDX-License-Identifier: GPL-3.0-or-later
// An owned xcb connection, owned replies, and replies checked for X errors.
#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace kapto {

struct TFreeDeleter {
  void operator()(void* p) const { std::free(p); }
};

// Every xcb reply and error is malloc'ed and ours to free.
template <class T>
using TXcbReply = std::unique_ptr<T, TFreeDeleter>;

// Raises EPlatformError "<what>: <the X error in words>".
[[noreturn]] void RaiseXError(const std::string& what, const xcb_generic_error_t* error);

// Waits for the reply to `cookie`. A failed request raises EPlatformError
// naming `what`, as does a connection that broke meanwhile.
template <class Reply, class Cookie>
TXcbReply<Reply> CheckedReply(xcb_connection_t* connection,
                              Reply* (*replyOf)(xcb_connection_t*, Cookie, xcb_generic_error_t**),
                              Cookie cookie, const std::string& what) {
  xcb_generic_error_t* raw = nullptr;
  TXcbReply<Reply> reply(replyOf(connection, cookie, &raw));
  TXcbReply<xcb_generic_error_t> error(raw);
  if (!reply) RaiseXError(what, error.get());
  return reply;
}

// The atom named `name`; raises EPlatformError "Cannot look up the atom NAME".
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name);

// Checks a request sent with its _checked variant.
void CheckRequest(xcb_connection_t* connection, xcb_void_cookie_t cookie, const std::string& what);

class TXcbConnection {
 public:
  // Connects to `display` ($DISPLAY when null); raises EPlatformError.
  explicit TXcbConnection(const char* display = nullptr);
  ~TXcbConnection();
  TXcbConnection(const TXcbConnection&) = delete;
  TXcbConnection& operator=(const TXcbConnection&) = delete;

  xcb_connection_t* get() const { return connection_; }
  xcb_screen_t* Screen() const { return screen_; }  // the default screen

 private:
  xcb_connection_t* connection_ = nullptr;
  xcb_screen_t* screen_ = nullptr;
};

}  // namespace kapto
