// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/clipboard/clipboard_picture.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <array>
#include <exception>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

#include "output/png_image.h"
#include "platform/graphics/bmp_format.h"
#include "platform/graphics/stream.h"
#include "platform/worker_outlet.h"

namespace kapto {
namespace {

enum class TEncoding { PNG, BMP };

struct TFormat {
  const char* mimeType;
  TEncoding encoding;
};

// PNG first: programs that take the first image type they know get the
// smaller one. The BMP aliases are the names older programs ask for.
constexpr std::array kFormats = {
    TFormat{"image/png", TEncoding::PNG},
    TFormat{"image/bmp", TEncoding::BMP},
    TFormat{"image/x-bmp", TEncoding::BMP},
    TFormat{"image/x-MS-bmp", TEncoding::BMP},
};

const TFormat* FormatOf(const QString& mimeType) {
  for (const TFormat& format : kFormats)
    if (mimeType.compare(QLatin1String(format.mimeType), Qt::CaseInsensitive) == 0) return &format;
  return nullptr;
}

// A stream that grows a QByteArray: what the clipboard hands out, with no
// copy after the encoder. Each write goes to `piece` too, when given.
class TByteArrayStream final : public TStream {
 public:
  std::size_t Read(void*, std::size_t) override { return 0; }
  std::size_t Write(const void* buffer, std::size_t count) override {
    bytes.append(static_cast<const char*>(buffer), static_cast<qsizetype>(count));
    if (piece) piece(static_cast<const char*>(buffer), count);
    return count;
  }
  std::int64_t Position() const override { return bytes.size(); }
  void SetPosition(std::int64_t) override {}
  std::int64_t Size() const override { return bytes.size(); }

  QByteArray bytes;
  TPieceSink piece;
};

QByteArray Encode(const TBitmap& bitmap, TEncoding encoding, const TPieceSink& piece = {}) {
  TByteArrayStream stream;
  stream.piece = piece;
  if (encoding == TEncoding::PNG)
    CompressPNG(&bitmap, stream);
  else
    WriteBMP(stream, bitmap.Image());
  return std::move(stream.bytes);
}

}  // namespace

// Shared with the encoding thread, so that a clipboard replaced during a
// paste does not pull the pixels from under it.
struct TClipboardPicture::TState {
  TBitmap bitmap;
  std::mutex mutex;  // guards the encodings; the bitmap is only read
  std::array<QByteArray, 2> encoded;

  QByteArray Encoded(TEncoding encoding) {
    const std::lock_guard lock(mutex);
    return encoded[static_cast<std::size_t>(encoding)];
  }
  void Keep(TEncoding encoding, const QByteArray& bytes) {
    const std::lock_guard lock(mutex);
    encoded[static_cast<std::size_t>(encoding)] = bytes;
  }
};

TClipboardPicture::TClipboardPicture(const TBitmap& bitmap) : state_(std::make_shared<TState>()) {
  state_->bitmap.Assign(const_cast<TBitmap*>(&bitmap));  // Assign only reads its source
}

TClipboardPicture::~TClipboardPicture() = default;

QByteArray TClipboardPicture::BMP() {
  QByteArray bytes = state_->Encoded(TEncoding::BMP);
  return bytes.isEmpty() ? Encode(state_->bitmap, TEncoding::BMP) : bytes;
}

bool TClipboardPicture::HasPNG() const {
  return !state_->Encoded(TEncoding::PNG).isEmpty();
}

TStreamedEncoding TClipboardPicture::PNGEncoding() const {
  return [state = state_](const TPieceSink& piece) {
    state->Keep(TEncoding::PNG, Encode(state->bitmap, TEncoding::PNG, piece));
  };
}

QStringList TClipboardPicture::formats() const {
  QStringList names;
  for (const TFormat& format : kFormats) names << QLatin1String(format.mimeType);
  return names << QLatin1String(kMarker);
}

bool TClipboardPicture::hasFormat(const QString& mimeType) const {
  return FormatOf(mimeType) != nullptr || mimeType == QLatin1String(kMarker);
}

void TClipboardPicture::EncodeAll() {
  for (const TEncoding encoding : {TEncoding::PNG, TEncoding::BMP})
    if (state_->Encoded(encoding).isEmpty())
      state_->Keep(encoding, Encode(state_->bitmap, encoding));
}

QVariant TClipboardPicture::retrieveData(const QString& mimeType, QMetaType) const {
  if (mimeType == QLatin1String(kMarker)) return QByteArray("Kapto");
  const TFormat* format = FormatOf(mimeType);
  if (!format) return {};
  const std::shared_ptr<TState> state = state_;
  QByteArray bytes = state->Encoded(format->encoding);
  if (!bytes.isEmpty()) return bytes;

  // The toolkit wants the file as this call's answer, so the call waits for
  // it; the encoder runs on its own thread, and meanwhile this one goes on
  // with its events (repaints, the user's commands, other programs'
  // requests). A program that is ending has no loop to go on with: there
  // the file is made here.
  const TEncoding encoding = format->encoding;
  const auto encode = [state, encoding](std::promise<QByteArray>& made) {
    try {
      made.set_value(Encode(state->bitmap, encoding));
    } catch (...) {
      made.set_exception(std::current_exception());
    }
  };
  std::promise<QByteArray> made;
  std::future<QByteArray> result = made.get_future();
  if (QCoreApplication::closingDown()) {
    encode(made);
  } else {
    QEventLoop loop;
    // Closed before the loop goes: the thread, which ends on its own, posts
    // nothing after that.
    const auto outlet = std::make_shared<TWorkerOutlet>([&loop](std::function<void()> call) {
      QMetaObject::invokeMethod(&loop, std::move(call), Qt::QueuedConnection);
    });
    std::thread([encode, outlet, loop = &loop, made = std::move(made)]() mutable {
      encode(made);
      outlet->Post([loop] { loop->quit(); });
    }).detach();
    loop.exec();
    outlet->Close();
  }
  // The loop ends before the file only when the program quits (its window
  // has closed): the paste is still owed its file, and no window is left to
  // go on.
  try {
    bytes = result.get();
  } catch (...) {
    // A failed encoding offers nothing: the pasting program reports it.
    return {};
  }
  // The PNG file is kept for the next paste: slow to make, and a tenth of
  // the picture's size. A BMP file is quick to make and as large as the
  // picture: kept, it would double what a Kapto serving the clipboard in
  // the background holds.
  if (format->encoding == TEncoding::PNG) state->Keep(format->encoding, bytes);
  return bytes;
}

}  // namespace kapto
