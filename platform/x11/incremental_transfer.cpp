// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/incremental_transfer.h"

#include <xcb/xcbext.h>

#include <algorithm>
#include <cstdlib>

#include "platform/x11/xcb_connection.h"

namespace kapto {
namespace {

constexpr std::size_t kMegabyte = 1 << 20;

// Writes `size` bytes as `target` into the requestor's property; false when
// the server refused (the requestor's window is gone).
bool WriteProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                   xcb_atom_t type, std::uint8_t format, std::uint32_t count, const void* data) {
  const TXcbReply<xcb_generic_error_t> error(xcb_request_check(
      connection, xcb_change_property_checked(connection, XCB_PROP_MODE_REPLACE, window, property,
                                              type, format, count, data)));
  return error == nullptr;
}

}  // namespace

TIncrementalTransfer::TIncrementalTransfer(xcb_connection_t* connection,
                                           const xcb_selection_request_event_t& request,
                                           xcb_atom_t incr)
    : connection_(connection),
      requestor_(request.requestor),
      property_(request.property),
      target_(request.target),
      largestPiece_(
          std::min<std::size_t>(kMegabyte, xcb_get_maximum_request_length(connection) * 4 -
                                               sizeof(xcb_change_property_request_t) - 4)) {
  // The requestor's property events first, so that its deletion of the
  // announcement is seen; and its window's end, which ends the transfer.
  const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection_, requestor_, XCB_CW_EVENT_MASK, &events);
  // The announcement holds a lower bound of the size: none is known yet.
  const std::uint32_t atLeast = 0;
  if (!WriteProperty(connection_, requestor_, property_, incr, 32, 1, &atLeast)) {
    done_ = true;
    return;
  }
  xcb_selection_notify_event_t notify{};
  notify.response_type = XCB_SELECTION_NOTIFY;
  notify.time = request.time;
  notify.requestor = request.requestor;
  notify.selection = request.selection;
  notify.target = request.target;
  notify.property = request.property;
  xcb_send_event(connection_, 0, requestor_, XCB_EVENT_MASK_NO_EVENT,
                 reinterpret_cast<const char*>(&notify));
  xcb_flush(connection_);
}

TIncrementalTransfer::~TIncrementalTransfer() {
  for (const xcb_void_cookie_t write : unchecked_) xcb_discard_reply(connection_, write.sequence);
}

void TIncrementalTransfer::Append(const char* data, std::size_t size) {
  // A requestor waiting with nothing pending gets a piece straight from
  // `data`; only the rest waits.
  if (asked_ && pending_.empty() && size > 0) {
    const std::size_t now = std::min(size, largestPiece_);
    Send(data, now);
    data += now;
    size -= now;
  }
  pending_.insert(pending_.end(), data, data + size);
}

void TIncrementalTransfer::End() {
  ended_ = true;
  if (asked_) SendPiece();
}

bool TIncrementalTransfer::Handle(const xcb_generic_event_t& event) {
  switch (event.response_type & 0x7f) {
    case XCB_PROPERTY_NOTIFY: {
      const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(event);
      if (change.window != requestor_ || change.atom != property_) return false;
      if (change.state == XCB_PROPERTY_DELETE && !done_) {
        if (!WritesTaken()) {
          done_ = true;
          return true;
        }
        asked_ = true;
        SendPiece();
      }
      return true;
    }
    case XCB_DESTROY_NOTIFY: {
      const auto& end = reinterpret_cast<const xcb_destroy_notify_event_t&>(event);
      if (end.window != requestor_) return false;
      done_ = true;
      return true;
    }
    default:
      return false;
  }
}

bool TIncrementalTransfer::WritesTaken() {
  while (!unchecked_.empty()) {
    void* reply = nullptr;
    xcb_generic_error_t* raw = nullptr;
    if (xcb_poll_for_reply(connection_, unchecked_.front().sequence, &reply, &raw) == 0)
      return true;  // not answered yet
    std::free(reply);
    const TXcbReply<xcb_generic_error_t> error(raw);
    unchecked_.pop_front();
    if (error) return false;
  }
  return true;
}

// One piece of what is pending, or the empty one once everything went.
// Nothing is sent while the piece would be empty and more is to come.
void TIncrementalTransfer::SendPiece() {
  if (done_ || (pending_.empty() && !ended_)) return;
  const std::size_t size = std::min(pending_.size(), largestPiece_);
  Send(pending_.data(), size);
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(size));
}

void TIncrementalTransfer::Send(const char* data, std::size_t size) {
  asked_ = false;
  if (!WritesTaken()) {
    done_ = true;
    return;
  }
  unchecked_.push_back(xcb_change_property_checked(connection_, XCB_PROP_MODE_REPLACE, requestor_,
                                                   property_, target_, 8,
                                                   static_cast<std::uint32_t>(size), data));
  xcb_flush(connection_);
  if (size == 0) done_ = true;
}

}  // namespace kapto
