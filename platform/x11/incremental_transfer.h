// SPDX-License-Identifier: GPL-3.0-or-later
// One answer to a selection request sent in pieces (X11's INCR protocol):
// the requestor is told that the data comes incrementally, and each piece
// goes into its property once it has deleted the one before. Pieces may be
// appended while the transfer runs, so data still being made goes out as
// it comes instead of after the last byte.
#pragma once

#include <xcb/xcb.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace kapto {

class TIncrementalTransfer {
 public:
  // Answers `request` on `connection` ("the data comes in pieces"); `incr`
  // is the INCR atom. The requestor's window events must reach Handle from
  // then on.
  TIncrementalTransfer(xcb_connection_t* connection, const xcb_selection_request_event_t& request,
                       xcb_atom_t incr);
  ~TIncrementalTransfer();
  TIncrementalTransfer(const TIncrementalTransfer&) = delete;
  TIncrementalTransfer& operator=(const TIncrementalTransfer&) = delete;

  void Append(const char* data, std::size_t size);
  // Nothing more comes: the rest is sent, then the empty piece that ends it.
  void End();

  // Takes an event of any window; returns whether it was this transfer's
  // (the requestor's property changed, or its window was destroyed).
  bool Handle(const xcb_generic_event_t& event);

  // Whether the last piece went out, or the requestor is gone.
  bool Done() const { return done_; }

 private:
  void SendPiece();
  // Writes one piece (the empty one ends the transfer).
  void Send(const char* data, std::size_t size);
  // Whether no write has failed, as far as the server has answered: each
  // is checked once the connection has heard of later requests, with no
  // round trip of its own (one per piece would stall the transfer). A
  // requestor that goes away is told by its window's end at once.
  bool WritesTaken();

  xcb_connection_t* connection_;
  xcb_window_t requestor_;
  xcb_atom_t property_;
  xcb_atom_t target_;
  // A piece fits in one request: the server's largest less the request's
  // own header, and at most a megabyte so that the last piece, sent after
  // the data is whole, is quick.
  std::size_t largestPiece_;
  std::vector<char> pending_;
  std::deque<xcb_void_cookie_t> unchecked_;  // writes not answered yet
  bool asked_ = false;  // the requestor deleted the property: a piece is wanted
  bool ended_ = false;
  bool done_ = false;
};

}  // namespace kapto
