// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland/data_control_selection.h"

#include <poll.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <utility>

#include "platform/graphics/errors.h"
#include "platform/wayland/pipe_transfer.h"
#include "wlr-data-control-unstable-v1-client-protocol.h"

namespace kapto {

// Declared in the order they are made: they are destroyed the other way.
struct TDataControlSelection::TProxies {
  TWaylandObject<wl_registry, wl_registry_destroy> registry;
  TWaylandObject<wl_seat, wl_seat_destroy> seat;
  TWaylandObject<zwlr_data_control_manager_v1, zwlr_data_control_manager_v1_destroy> manager;
  TWaylandObject<zwlr_data_control_device_v1, zwlr_data_control_device_v1_destroy> device;
  TWaylandObject<zwlr_data_control_source_v1, zwlr_data_control_source_v1_destroy> source;
  // The clipboard as the device last said.
  TWaylandObject<zwlr_data_control_offer_v1, zwlr_data_control_offer_v1_destroy> selection;
};

namespace {

// Version 1 has all this needs: the regular clipboard, not the primary
// selection.
constexpr std::uint32_t kManagerVersion = 1;

// The types another program offers are of no interest: the offer is only
// kept until the next selection replaces it.
const zwlr_data_control_offer_v1_listener kOfferListener = {
    [](void*, zwlr_data_control_offer_v1*, const char*) {},
};

}  // namespace

std::unique_ptr<TDataControlSelection> TDataControlSelection::Open() {
  auto selection = std::make_unique<TDataControlSelection>(std::make_unique<TWaylandConnection>());
  if (!selection->Offered()) return nullptr;
  return selection;
}

TDataControlSelection::TDataControlSelection(std::unique_ptr<TWaylandConnection> connection)
    : connection_(std::move(connection)), proxies_(std::make_unique<TProxies>()) {
  static const wl_registry_listener listener = {OnGlobal,
                                                [](void*, wl_registry*, std::uint32_t) {}};
  TProxies& p = *proxies_;
  p.registry.reset(wl_display_get_registry(connection_->get()));
  wl_registry_add_listener(p.registry.get(), &listener, this);
  connection_->Roundtrip();
  if (!p.manager || !p.seat) return;

  static const zwlr_data_control_device_v1_listener deviceListener = {
      [](void*, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* offer) {
        zwlr_data_control_offer_v1_add_listener(offer, &kOfferListener, nullptr);
      },
      [](void* data, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* offer) {
        auto& selection = static_cast<TDataControlSelection*>(data)->proxies_->selection;
        if (selection.get() != offer) selection.reset(offer);
      },
      [](void* data, zwlr_data_control_device_v1*) {
        static_cast<TDataControlSelection*>(data)->finished_ = true;
      },
      [](void*, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* offer) {
        // Version 2's primary selection, not asked for: dropped if it comes.
        if (offer != nullptr) zwlr_data_control_offer_v1_destroy(offer);
      },
  };
  p.device.reset(zwlr_data_control_manager_v1_get_data_device(p.manager.get(), p.seat.get()));
  zwlr_data_control_device_v1_add_listener(p.device.get(), &deviceListener, this);
  connection_->Roundtrip();  // the clipboard as it is now
}

TDataControlSelection::~TDataControlSelection() {
  transfers_.clear();
  sends_.clear();
  proxies_.reset();
  // Sends the destructions before the connection closes.
  wl_display_flush(connection_->get());
}

bool TDataControlSelection::Offered() const {
  return proxies_->manager && proxies_->device;
}

void TDataControlSelection::OnGlobal(void* data, wl_registry* registry, std::uint32_t name,
                                     const char* interface, std::uint32_t version) {
  TProxies& p = *static_cast<TDataControlSelection*>(data)->proxies_;
  // The first seat: a desktop session has one.
  if (std::strcmp(interface, wl_seat_interface.name) == 0 && !p.seat) {
    p.seat.reset(static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1)));
  } else if (std::strcmp(interface, zwlr_data_control_manager_v1_interface.name) == 0 &&
             !p.manager) {
    p.manager.reset(static_cast<zwlr_data_control_manager_v1*>(
        wl_registry_bind(registry, name, &zwlr_data_control_manager_v1_interface,
                         std::min(version, kManagerVersion))));
  }
}

bool TDataControlSelection::Set(const std::vector<std::string>& mimeTypes, TContent content) {
  TProxies& p = *proxies_;
  if (!Offered() || p.source) throw EPlatformError("The Wayland clipboard cannot be set twice");
  content_ = std::move(content);
  static const zwlr_data_control_source_v1_listener sourceListener = {
      [](void* data, zwlr_data_control_source_v1*, const char* mimeType, std::int32_t fd) {
        // Answered after the dispatch: the content may take long, or raise.
        static_cast<TDataControlSelection*>(data)->sends_.push_back(
            {mimeType, TFileDescriptor(fd)});
      },
      [](void* data, zwlr_data_control_source_v1*) {
        static_cast<TDataControlSelection*>(data)->cancelled_ = true;
      },
  };
  p.source.reset(zwlr_data_control_manager_v1_create_data_source(p.manager.get()));
  zwlr_data_control_source_v1_add_listener(p.source.get(), &sourceListener, this);
  for (const std::string& mimeType : mimeTypes)
    zwlr_data_control_source_v1_offer(p.source.get(), mimeType.c_str());
  zwlr_data_control_device_v1_set_selection(p.device.get(), p.source.get());
  connection_->Roundtrip();
  return !Replaced();
}

void TDataControlSelection::StartTransfers() {
  std::vector<TSend> sends = std::move(sends_);
  sends_.clear();
  for (TSend& send : sends) {
    QByteArray bytes;
    bool made = false;
    try {
      bytes = QByteArray::fromStdString(content_(send.mimeType));
      made = true;
    } catch (const std::exception&) {
      // The paste gets nothing: its program says so.
    }
    if (!made) continue;  // its descriptor closes with `sends`
    auto transfer = std::make_unique<TPipeTransfer>(std::move(send.fd), std::move(bytes));
    if (transfer->Step() == TPipeTransfer::TState::Writing)
      transfers_.push_back(std::move(transfer));
  }
}

bool TDataControlSelection::Wait(std::chrono::milliseconds timeout) {
  std::vector<pollfd> readers;
  for (const auto& transfer : transfers_) readers.push_back({transfer->Fd(), POLLOUT, 0});
  if (connection_->Wait(readers, timeout) == TWaylandConnection::TWait::Lost) return false;
  // A reader with room in its pipe, or gone (POLLERR): the step says which.
  for (std::size_t i = 0; i < readers.size(); ++i)
    if (readers[i].revents != 0) transfers_[i]->Step();
  std::erase_if(transfers_, [](const auto& transfer) {
    return transfer->State() != TPipeTransfer::TState::Writing;
  });
  StartTransfers();
  return true;
}

void TDataControlSelection::Serve(std::chrono::milliseconds finishing) {
  StartTransfers();  // pastes asked for while the selection was set
  while (!Replaced()) {
    if (!Wait(std::chrono::milliseconds(-1))) return;
  }
  const auto end = std::chrono::steady_clock::now() + finishing;
  while (!transfers_.empty()) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !Wait(left)) return;
  }
}

}  // namespace kapto
