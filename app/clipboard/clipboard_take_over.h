// SPDX-License-Identifier: GPL-3.0-or-later
// The picture a Kapto serving the clipboard in the background handed to this
// start (a BMP file's bytes), served by this process from then on; the one
// that handed it over ends once this process owns the clipboard.
//
// X11 lets this process take the clipboard at once. A Wayland compositor
// gives it only with the serial of an input event of this program's: there
// the picture is taken over at the user's first key or button press in a
// window of Kapto's, and only if it is still what the clipboard holds (no
// other program copied meanwhile); until then the other Kapto serves it.
#pragma once

#include <QByteArray>
#include <QObject>

namespace kapto {

class TServedClipboard;

class TClipboardTakeOver final : public QObject {
 public:
  // `clipboard` must outlive this.
  TClipboardTakeOver(QByteArray bmp, TServedClipboard& clipboard);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Puts the picture on the clipboard; a picture that cannot be read is
  // left where it was.
  void TakeOver();

  QByteArray bmp_;
  TServedClipboard& clipboard_;
};

}  // namespace kapto
