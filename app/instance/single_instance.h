// SPDX-License-Identifier: GPL-3.0-or-later
// One Kapto per desktop and user: the first start listens on a local socket
// of its own; a later start asks it to show its window and ends. A lock file
// beside the socket says who is first; the lock of a killed Kapto is stale
// (its process is gone) and is taken at once, and so is the socket it left.
//
// A Kapto whose window has closed while it serves the clipboard answers a
// later start with its picture instead, and leaves: the new start serves the
// picture from then on, so that one process at a time owns the clipboard.
#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QLockFile>
#include <QString>
#include <functional>
#include <memory>

namespace kapto {

class TSingleInstance final {
 public:
  // Becomes the first instance, or, when another one runs, asks it to show
  // its window. First() says which.
  TSingleInstance();
  ~TSingleInstance();
  TSingleInstance(const TSingleInstance&) = delete;
  TSingleInstance& operator=(const TSingleInstance&) = delete;

  // Whether this process is the one to show the window.
  bool First() const { return lock_ != nullptr; }

  // Runs `show` whenever a later start asks (first instance only).
  void OnShow(std::function<void()> show);

  // From now on a later start is given `picture()` (a BMP file's bytes),
  // and this process then stops being the instance.
  void HandOver(std::function<QByteArray()> picture);

  // The picture a Kapto serving the clipboard handed to this start (a BMP
  // file's bytes), or nothing.
  const QByteArray& TakenOver() const { return takenOver_; }

  // Stops being the instance: the next start is a new one.
  void Leave();

 private:
  enum class TAnswer { None, Shown, Picture };
  TAnswer Ask(int milliseconds);
  void Answer();

  QString lockPath_;
  QString socketPath_;
  std::unique_ptr<QLockFile> lock_;
  std::unique_ptr<QLocalServer> server_;
  std::function<void()> show_;
  std::function<QByteArray()> handOver_;
  QByteArray takenOver_;
};

}  // namespace kapto
