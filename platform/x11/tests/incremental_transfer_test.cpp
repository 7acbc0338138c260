// SPDX-License-Identifier: GPL-3.0-or-later
// The incremental transfer against a requestor that follows the protocol
// on a real X server: what it reads is what was appended, whenever the
// pieces come, and a requestor that goes away ends the transfer.
#include "platform/x11/incremental_transfer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/x11/tests/test_x_server.h"

namespace kapto {
namespace {

// A client that asked for a selection and reads the answer as ICCCM says:
// the INCR announcement deleted, then each piece read and deleted, up to
// the empty one.
class TRequestor {
 public:
  TRequestor() {
    xcb_connection_t* c = connection_.get();
    window_ = xcb_generate_id(c);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window_, connection_.Screen()->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    property_ = InternAtom(c, "KAPTO_TEST_PASTE");
    xcb_flush(c);
  }

  xcb_selection_request_event_t Request(xcb_atom_t target) const {
    xcb_selection_request_event_t request{};
    request.requestor = window_;
    request.selection = InternAtom(connection_.get(), "CLIPBOARD");
    request.target = target;
    request.property = property_;
    return request;
  }

  // Handles what arrived; true while the transfer goes on.
  bool Step() {
    xcb_connection_t* c = connection_.get();
    while (TXcbReply<xcb_generic_event_t> event{xcb_poll_for_event(c)}) {
      const int type = event->response_type & 0x7f;
      if (type == XCB_SELECTION_NOTIFY) {
        announced_ = Take().type == InternAtom(c, "INCR");
      } else if (type == XCB_PROPERTY_NOTIFY && announced_) {
        const auto* change = reinterpret_cast<xcb_property_notify_event_t*>(event.get());
        if (change->atom != property_ || change->state != XCB_PROPERTY_NEW_VALUE) continue;
        const TPiece piece = Take();
        pieces.push_back(piece.bytes.size());
        received += piece.bytes;
        if (piece.bytes.empty()) finished = true;
      }
    }
    return !finished;
  }

  // Destroys the window; returns once the server has.
  void Leave() {
    xcb_connection_t* c = connection_.get();
    CheckRequest(c, xcb_destroy_window_checked(c, window_), "destroy the requestor's window");
  }

  std::string received;
  std::vector<std::size_t> pieces;  // their sizes, in order
  bool finished = false;

 private:
  struct TPiece {
    xcb_atom_t type;
    std::string bytes;
  };

  TPiece Take() {
    xcb_connection_t* c = connection_.get();
    const auto reply = CheckedReply(
        c, xcb_get_property_reply,
        xcb_get_property(c, 1, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0, 0x7fffffff / 4),
        "read the piece");
    xcb_flush(c);
    const auto* data = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return {
        reply->type,
        std::string(data, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())))};
  }

  TXcbConnection connection_;
  xcb_window_t window_;
  xcb_atom_t property_;
  bool announced_ = false;
};

// The answering side: the transfer fed with the owner's property events.
struct TOwner {
  void Step(TIncrementalTransfer& transfer) {
    xcb_connection_t* c = connection.get();
    // A round trip first: every event the server made before it is in.
    TXcbReply<xcb_get_input_focus_reply_t>(
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    while (TXcbReply<xcb_generic_event_t> event{xcb_poll_for_event(c)}) {
      transfer.Handle(*event);
    }
  }
  TXcbConnection connection;
};

// Runs both sides until `done` holds; false after ten seconds without.
bool Pump(TRequestor& requestor, TOwner& owner, TIncrementalTransfer& transfer,
          const std::function<bool()>& done) {
  return test::WaitFor([&] {
    requestor.Step();
    owner.Step(transfer);
    return done();
  });
}

std::string Data(std::size_t size, std::size_t seed) {
  std::string data(size, '\0');
  for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<char>(((i + seed) * 7919) >> 3);
  return data;
}

class IncrementalTransferTest : public ::testing::Test {
 protected:
  test::TXvfb server{64, 48, 24};
  TRequestor requestor;
  TOwner owner;
  TIncrementalTransfer transfer{owner.connection.get(),
                                requestor.Request(InternAtom(owner.connection.get(), "image/png")),
                                InternAtom(owner.connection.get(), "INCR")};
};

// Appended before the requestor asks, or while it waits for a piece; in
// one go larger than a piece may be.
TEST_F(IncrementalTransferTest, RequestorReadsWhatWasAppendedWheneverItCame) {
  const std::vector<std::size_t> early = {10, 20, 30};
  const std::vector<std::size_t> late = {1, 65536, 7, 3 << 20, 300001};
  std::string sent;
  const auto append = [&](std::size_t size) {
    const std::string piece = Data(size, sent.size());
    transfer.Append(piece.data(), piece.size());
    sent += piece;
  };
  for (std::size_t size : early) append(size);
  ASSERT_TRUE(Pump(requestor, owner, transfer, [&] { return requestor.received == sent; }));
  for (std::size_t size : late) {
    append(size);
    ASSERT_TRUE(
        Pump(requestor, owner, transfer, [&] { return requestor.received.size() == sent.size(); }));
  }
  transfer.End();
  ASSERT_TRUE(Pump(requestor, owner, transfer, [&] { return requestor.finished; }));
  EXPECT_EQ(requestor.received, sent);
  EXPECT_TRUE(transfer.Done());
  // The early ones in one piece; none larger than a megabyte; the empty one last.
  EXPECT_EQ(requestor.pieces.front(), 60u);
  for (std::size_t size : requestor.pieces) EXPECT_LE(size, std::size_t{1} << 20);
  EXPECT_EQ(requestor.pieces.back(), 0u);
}

TEST_F(IncrementalTransferTest, NothingAppendedEndsWithTheEmptyPiece) {
  transfer.End();
  ASSERT_TRUE(Pump(requestor, owner, transfer, [&] { return requestor.finished; }));
  EXPECT_EQ(requestor.pieces, std::vector<std::size_t>{0});
  EXPECT_TRUE(transfer.Done());
}

TEST_F(IncrementalTransferTest, RequestorThatLeavesEndsTheTransfer) {
  const std::string first = Data(5000, 0);
  transfer.Append(first.data(), first.size());
  ASSERT_TRUE(Pump(requestor, owner, transfer, [&] { return requestor.received == first; }));
  requestor.Leave();
  owner.Step(transfer);  // the requestor's deletion of the first piece: the next is sent
  transfer.Append(first.data(), first.size());
  EXPECT_TRUE(transfer.Done());
}

}  // namespace
}  // namespace kapto
