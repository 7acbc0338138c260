// One answer to a selection request sent in pieces (X11's INCR protocol):
// the requestor is told that the data comes incrementally, and each piece
// goes into its property once it has deleted the one before. Pieces may be
// appended while the transfer runs, so data still being made goes out as
// it comes instead of after the last byte.
#pragma once

#include <xcb/xcb.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kapto {

class TIncrementalTransfer {
 public:
  // Answers `request` on `connection` ("the data comes in pieces"); `incr`
  // is the INCR atom. The requestor's property events must reach
  // PropertyChanged from then on.
  TIncrementalTransfer(xcb_connection_t* connection, const xcb_selection_request_event_t& request,
                       xcb_atom_t incr);

  void Append(const char* data, std::size_t size);
  // Nothing more comes: the rest is sent, then the empty piece that ends it.
  void End();

  // Takes a property event of any window; returns whether it was this
  // transfer's.
  bool PropertyChanged(const xcb_property_notify_event_t& event);

  // Whether the last piece went out, or the requestor is gone.
  bool Done() const { return done_; }

 private:
  void SendPiece();
  // Writes one piece (the empty one ends the transfer).
  void Send(const char* data, std::size_t size);

  xcb_connection_t* connection_;
  xcb_window_t requestor_;
  xcb_atom_t property_;
  xcb_atom_t target_;
  // A piece fits in one request: the server's largest less the request's
  // own header, and at most a megabyte so that the last piece, sent after
  // the data is whole, is quick.
  std::size_t largestPiece_;
  std::vector<char> pending_;
  bool asked_ = false;  // the requestor deleted the property: a piece is wanted
  bool ended_ = false;
  bool done_ = false;
};

}  // namespace kapto
