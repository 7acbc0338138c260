// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland/screencopy_grabber.h"

#include <algorithm>
#include <cstring>

#include "platform/graphics/errors.h"
#include "platform/wayland/shm_buffer.h"
#include "platform/wayland/shm_picture.h"
#include "platform/wayland/sway_tree.h"
#include "wlr-screencopy-unstable-v1-client-protocol.h"
#include "xdg-output-unstable-v1-client-protocol.h"

namespace kapto {

// An output and the name it goes by (Qt's QScreen::name()), from wl_output
// version 4 or from xdg-output.
struct TScreencopyGrabber::TOutput {
  // The registry's number for this output, the only thing OnGlobalRemove is told when it goes
  // away.
  std::uint32_t global = 0;
  TWaylandObject<wl_output, wl_output_destroy> output;
  // Declared after the wl_output it describes, so it is destroyed before it.
  TWaylandObject<zxdg_output_v1, zxdg_output_v1_destroy> xdg;
  // Empty until a name event has been dispatched.
  std::string name;
};

// Members are destroyed in reverse order, so the registry goes last.
struct TScreencopyGrabber::TGlobals {
  TWaylandObject<wl_registry, wl_registry_destroy> registry;
  TWaylandObject<wl_shm, wl_shm_destroy> shm;
  TWaylandObject<zwlr_screencopy_manager_v1, zwlr_screencopy_manager_v1_destroy> manager;
  TWaylandObject<zxdg_output_manager_v1, zxdg_output_manager_v1_destroy> xdgOutputs;
};

namespace {

// The newest version whose events kFrameListener covers; binding a higher one could bring events
// it has no slot for.
constexpr std::uint32_t kManagerVersion = 3;

// --- output names ---------------------------------------------------------------

void OutputName(void* data, wl_output*, const char* name) {
  static_cast<TScreencopyGrabber::TOutput*>(data)->name = name;
}

// The slots follow the protocol's event order: geometry, mode, done, scale, name, description.
// Unused events still get an empty function, because libwayland aborts on a null slot.
const wl_output_listener kOutputListener = {
    [](void*, wl_output*, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
       const char*, const char*, std::int32_t) {},
    [](void*, wl_output*, std::uint32_t, std::int32_t, std::int32_t, std::int32_t) {},
    [](void*, wl_output*) {},
    [](void*, wl_output*, std::int32_t) {},
    OutputName,
    [](void*, wl_output*, const char*) {},
};

const zxdg_output_v1_listener kXdgOutputListener = {
    [](void*, zxdg_output_v1*, std::int32_t, std::int32_t) {},
    [](void*, zxdg_output_v1*, std::int32_t, std::int32_t) {},
    [](void*, zxdg_output_v1*) {},
    [](void* data, zxdg_output_v1*, const char* name) {
      auto* output = static_cast<TScreencopyGrabber::TOutput*>(data);
      // A name from wl_output itself wins; this one only fills a gap.
      if (output->name.empty()) output->name = name;
    },
    [](void*, zxdg_output_v1*, const char*) {},
};

// --- one frame ------------------------------------------------------------------

struct TFrameState {
  std::uint32_t format = 0;
  int width = 0, height = 0, stride = 0;
  bool offered = false;     // a wl_shm buffer was described
  bool offersDone = false;  // version 3: every buffer kind was described
  bool yInverted = false;
  // The compositor has finished writing into the buffer. Either this or failed ends the copy.
  bool ready = false;
  bool failed = false;
};

// In protocol order: buffer, flags, ready, failed, damage, linux_dmabuf, buffer_done. The handlers
// only record what arrived; Copy decides what it means.
const zwlr_screencopy_frame_v1_listener kFrameListener = {
    [](void* data, zwlr_screencopy_frame_v1*, std::uint32_t format, std::uint32_t width,
       std::uint32_t height, std::uint32_t stride) {
      auto* state = static_cast<TFrameState*>(data);
      state->format = format;
      state->width = static_cast<int>(width);
      state->height = static_cast<int>(height);
      state->stride = static_cast<int>(stride);
      state->offered = true;
    },
    [](void* data, zwlr_screencopy_frame_v1*, std::uint32_t flags) {
      static_cast<TFrameState*>(data)->yInverted =
          (flags & ZWLR_SCREENCOPY_FRAME_V1_FLAGS_Y_INVERT) != 0;
    },
    [](void* data, zwlr_screencopy_frame_v1*, std::uint32_t, std::uint32_t, std::uint32_t) {
      static_cast<TFrameState*>(data)->ready = true;
    },
    [](void* data, zwlr_screencopy_frame_v1*) { static_cast<TFrameState*>(data)->failed = true; },
    [](void*, zwlr_screencopy_frame_v1*, std::uint32_t, std::uint32_t, std::uint32_t,
       std::uint32_t) {},
    [](void*, zwlr_screencopy_frame_v1*, std::uint32_t, std::uint32_t, std::uint32_t) {},
    [](void* data, zwlr_screencopy_frame_v1*) {
      static_cast<TFrameState*>(data)->offersDone = true;
    },
};

}  // namespace

std::unique_ptr<TScreencopyGrabber> TScreencopyGrabber::Open(std::unique_ptr<TSwayIpc> sway) {
  auto grabber =
      std::make_unique<TScreencopyGrabber>(std::make_unique<TWaylandConnection>(), std::move(sway));
  // Dropping the grabber here also closes the connection it opened.
  if (!grabber->Offered()) return nullptr;
  return grabber;
}

// Binds what the compositor offers before returning, so Offered gives its answer without further
// traffic. The globals_ holder has to exist before the first roundtrip, because OnGlobal stores
// into it.
TScreencopyGrabber::TScreencopyGrabber(std::unique_ptr<TWaylandConnection> connection,
                                       std::unique_ptr<TSwayIpc> sway)
    : connection_(std::move(connection)),
      sway_(std::move(sway)),
      globals_(std::make_unique<TGlobals>()) {
  // The registry lives as long as the grabber: outputs come and go.
  static const wl_registry_listener listener = {OnGlobal, OnGlobalRemove};
  globals_->registry.reset(wl_display_get_registry(connection_->get()));
  wl_registry_add_listener(globals_->registry.get(), &listener, this);
  // Delivers the registry's announcements. The bind requests OnGlobal makes meanwhile are answered
  // only later, hence the second roundtrip.
  connection_->Roundtrip();
  connection_->Roundtrip();  // the outputs' first events
}

// The outputs go first, then the globals, then the connection.
TScreencopyGrabber::~TScreencopyGrabber() = default;

// The grabbing methods pass the manager on without testing it, so this must be true before they
// are called.
bool TScreencopyGrabber::Offered() const {
  return globals_->manager != nullptr;
}

// Runs for globals present at the start and for those announced during any later dispatch, such as
// a monitor plugged in. For the single globals the first announcement is kept; each output gets an
// entry of its own.
void TScreencopyGrabber::OnGlobal(void* data, wl_registry* registry, std::uint32_t name,
                                  const char* interface, std::uint32_t version) {
  auto* self = static_cast<TScreencopyGrabber*>(data);
  TGlobals& g = *self->globals_;
  if (std::strcmp(interface, wl_shm_interface.name) == 0 && !g.shm) {
    g.shm.reset(static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1)));
  } else if (std::strcmp(interface, zwlr_screencopy_manager_v1_interface.name) == 0 && !g.manager) {
    g.manager.reset(static_cast<zwlr_screencopy_manager_v1*>(
        wl_registry_bind(registry, name, &zwlr_screencopy_manager_v1_interface,
                         std::min(version, kManagerVersion))));
  } else if (std::strcmp(interface, zxdg_output_manager_v1_interface.name) == 0 && !g.xdgOutputs &&
             version >= 2) {
    // The xdg-output name event exists from version 2 on, so an older manager would be of no use
    // here.
    g.xdgOutputs.reset(static_cast<zxdg_output_manager_v1*>(
        wl_registry_bind(registry, name, &zxdg_output_manager_v1_interface, 2)));
  } else if (std::strcmp(interface, wl_output_interface.name) == 0) {
    auto output = std::make_unique<TOutput>();
    output->global = name;
    // Version 4 brought the name event; outputs bound lower get their name through xdg-output in
    // OutputNamed.
    output->output.reset(static_cast<wl_output*>(
        wl_registry_bind(registry, name, &wl_output_interface, std::min(version, 4u))));
    wl_output_add_listener(output->output.get(), &kOutputListener, output.get());
    // Only the owning pointer moves into the vector, so the address given to the listener stays
    // valid as the vector grows.
    self->outputs_.push_back(std::move(output));
  }
}

void TScreencopyGrabber::OnGlobalRemove(void* data, wl_registry*, std::uint32_t name) {
  // The number may belong to some other kind of global; then no entry matches and nothing happens.
  std::erase_if(static_cast<TScreencopyGrabber*>(data)->outputs_,
                [name](const auto& output) { return output->global == name; });
}

// Finds an output by name, first asking xdg-output about those still without one. The reference
// holds only until events are next dispatched, since OnGlobalRemove may then destroy the entry.
TScreencopyGrabber::TOutput& TScreencopyGrabber::OutputNamed(const std::string& name) {
  if (zxdg_output_manager_v1* xdgOutputs = globals_->xdgOutputs.get()) {
    bool asked = false;
    for (auto& output : outputs_) {
      // An output that already has an xdg object was asked in an earlier call and is not asked
      // again.
      if (!output->name.empty() || output->xdg) continue;
      output->xdg.reset(zxdg_output_manager_v1_get_xdg_output(xdgOutputs, output->output.get()));
      zxdg_output_v1_add_listener(output->xdg.get(), &kXdgOutputListener, output.get());
      asked = true;
    }
    // One roundtrip serves all the requests. It stays outside the loop because dispatching can add
    // or remove entries of outputs_.
    if (asked) connection_->Roundtrip();
  }
  for (auto& output : outputs_)
    if (output->name == name) return *output;
  // One output is the primary screen whatever Qt calls it (under Xwayland
  // Qt sees the X server's names for it).
  if (outputs_.size() == 1) return *outputs_.front();
  // Reached with no outputs at all, or with several of which none matches.
  throw EPlatformError("Cannot capture the screen: the Wayland compositor has no output named " +
                       name);
}

TBitmapImage TScreencopyGrabber::GrabScreen(const TScreenArea& primary) {
  // Nothing is dispatched between this lookup and the capture request, so the output cannot vanish
  // in between.
  TOutput& output = OutputNamed(primary.name);
  return Copy(zwlr_screencopy_manager_v1_capture_output(globals_->manager.get(), pointer_ ? 1 : 0,
                                                        output.output.get()));
}

// Ignores the primary screen it is given: the output to copy from is the one sway's tree reports
// for the focused window.
TBitmapImage TScreencopyGrabber::GrabActiveWindow(const TScreenArea&) {
  if (sway_ == nullptr)
    throw EPlatformError(
        "Cannot capture the window: this desktop does not say which window has the focus");
  // The tree is fetched anew for each picture, so the focus and the window's position are current.
  const std::optional<TWindowFrame> frame = FocusedFrame(sway_->Tree());
  // No focused window is not an error: the caller gets a default-constructed picture.
  if (!frame) return {};
  TOutput& output = OutputNamed(frame->output);
  const TRect& a = frame->area;
  return Copy(zwlr_screencopy_manager_v1_capture_output_region(
      globals_->manager.get(), pointer_ ? 1 : 0, output.output.get(), a.left, a.top, a.Width(),
      a.Height()));
}

// Asks for the frame's wl_shm buffer, has the compositor copy into it and
// turns it into a picture. One transfer buffer and the picture are held at
// once; the transfer buffer goes before the picture is returned.
TBitmapImage TScreencopyGrabber::Copy(zwlr_screencopy_frame_v1* raw) {
  // Takes ownership at once, so each throw below also destroys the frame.
  TWaylandObject<zwlr_screencopy_frame_v1, zwlr_screencopy_frame_v1_destroy> frame(raw);
  // The listener writes into this local, which works because events arrive only inside the two
  // DispatchUntil calls below.
  TFrameState state;
  zwlr_screencopy_frame_v1_add_listener(frame.get(), &kFrameListener, &state);
  // Before version 3 there is one buffer event and no closing buffer_done, so waiting for
  // offersDone would never end.
  const bool describesAll = zwlr_screencopy_frame_v1_get_version(frame.get()) >= 3;
  connection_->DispatchUntil(
      [&] { return state.failed || (describesAll ? state.offersDone : state.offered); });
  // A version 3 compositor may finish its list without a wl_shm buffer; that counts as a refusal
  // too.
  if (state.failed || !state.offered)
    throw EPlatformError("Cannot capture the screen: the Wayland compositor refused the copy");
  if (!IsKnownShmFormat(state.format))
    throw EPlatformError("Cannot capture the screen: the Wayland compositor offers pixel format " +
                         std::to_string(state.format));
  // The protocol requires a buffer with exactly the offered format, size and stride, so they are
  // passed on unchanged.
  TShmBuffer buffer(globals_->shm.get(), state.format, state.width, state.height, state.stride);
  zwlr_screencopy_frame_v1_copy(frame.get(), buffer.Buffer());
  // The flags event precedes ready, so yInverted is settled once this wait succeeds.
  connection_->DispatchUntil([&] { return state.ready || state.failed; });
  if (state.failed)
    throw EPlatformError("Cannot capture the screen: the Wayland compositor refused the copy");
  return PictureFromShm({state.format, state.width, state.height, state.stride, state.yInverted},
                        buffer.Row(0));
}

}  // namespace kapto
