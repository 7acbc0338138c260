// SPDX-License-Identifier: GPL-3.0-or-later
// TGraphic: the base of every picture kind (bitmap, GIF, JPEG).
#pragma once

#include <functional>
#include <string>

#include "platform/graphics/persistent.h"
#include "platform/graphics/stream.h"
#include "platform/graphics/types.h"

namespace kapto {

enum class TProgressStage { psStarting, psRunning, psEnding };

class TGraphic : public TPersistent {
 public:
  using TNotifyEvent = std::function<void(TGraphic& sender)>;
  using TProgressEvent =
      std::function<void(TGraphic& sender, TProgressStage stage, int percentDone, bool redrawNow,
                         const TRect& rect, const std::string& message)>;

  virtual bool Empty() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void SetWidth(int value) = 0;
  virtual void SetHeight(int value) = 0;

  virtual void SaveToStream(TStream& stream) = 0;
  virtual void LoadFromStream(TStream& stream) = 0;
  // Creates or empties the file and saves into it; the file is closed also
  // on failure and keeps what was written ("Cannot create file %s").
  void SaveToFile(const std::string& fileName);
  void LoadFromFile(const std::string& fileName);

  bool Transparent() const { return transparent_; }
  virtual void SetTransparent(bool value) { transparent_ = value; }
  bool Modified() const { return modified_; }

  TNotifyEvent OnChange;
  TProgressEvent OnProgress;

 protected:
  void Changed();
  void Progress(TProgressStage stage, int percentDone, bool redrawNow, const TRect& rect,
                const std::string& message);

 private:
  bool transparent_ = false;
  bool modified_ = false;
};

}  // namespace kapto
