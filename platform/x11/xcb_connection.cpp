// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/xcb_connection.h"

#include <cstring>

#include "platform/graphics/errors.h"

namespace kapto {

namespace {

// Turns failed X requests into EPlatformError with a readable cause, and opens and closes the
// connection they travel on. InternAtom reaches RaiseXError through CheckedReply, requests without
// a reply through CheckRequest, and both end in Describe, where a null error stands for a broken
// connection.
std::string Describe(const xcb_generic_error_t* error) {
  if (error == nullptr) return "the connection to the X server was lost";
  switch (error->error_code) {
    case XCB_WINDOW:
      return "the window no longer exists (BadWindow)";
    case XCB_DRAWABLE:
      return "the window no longer exists (BadDrawable)";
    case XCB_MATCH:
      return "the window cannot be read that way (BadMatch)";
    case XCB_ACCESS:
      return "access denied (BadAccess)";
    case XCB_ALLOC:
      return "the X server is out of memory (BadAlloc)";
    case XCB_VALUE:
      return "a value out of range (BadValue)";
    default:
      return "X error " + std::to_string(error->error_code);
  }
}

}  // namespace

void RaiseXError(const std::string& what, const xcb_generic_error_t* error) {
  throw EPlatformError(what + ": " + Describe(error));
}

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
  // The 0 is only_if_exists: the server creates an unknown name instead of answering XCB_NONE.
  auto reply = CheckedReply(
      connection, xcb_intern_atom_reply,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
      std::string("Cannot look up the atom ") + name);
  return reply->atom;
}

void CheckRequest(xcb_connection_t* connection, xcb_void_cookie_t cookie, const std::string& what) {
  TXcbReply<xcb_generic_error_t> error(xcb_request_check(connection, cookie));
  // xcb_request_check also returns null when the connection broke, so a null error alone does not
  // prove success.
  if (error || xcb_connection_has_error(connection)) RaiseXError(what, error.get());
}

TXcbConnection::TXcbConnection(const char* display) {
  int screenNumber = 0;
  connection_ = xcb_connect(display, &screenNumber);
  if (xcb_connection_has_error(connection_)) {
    // xcb_connect returns an object even on failure, and the destructor does not run when the
    // constructor throws.
    xcb_disconnect(connection_);
    const char* name = display ? display : std::getenv("DISPLAY");
    throw EPlatformError(std::string("Cannot open display ") + (name ? name : "(none)"));
  }
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
  // For display ":0.1" screenNumber is 1, so one step reaches the second screen.
  for (int i = 0; i < screenNumber && it.rem; ++i) xcb_screen_next(&it);
  // Points into the connection's setup data, so it is valid only until xcb_disconnect.
  screen_ = it.data;
}

TXcbConnection::~TXcbConnection() {
  xcb_disconnect(connection_);
}

}  // namespace kapto
