// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/graphic.h"

namespace kapto {

// Joins files to the stream methods that each picture kind implements, and passes change and
// progress news to optional handlers.
void TGraphic::SaveToFile(const std::string& fileName) {
  TFileStream stream(fileName, TFileMode::fmCreate);
  SaveToStream(stream);
  // Reached only when saving threw nothing; otherwise the stream's destructor ends its use.
  stream.Close();
}

void TGraphic::LoadFromFile(const std::string& fileName) {
  TFileStream stream(fileName, TFileMode::fmOpenRead);
  LoadFromStream(stream);
}

void TGraphic::Changed() {
  // Set first, so that the handler already sees Modified() as true.
  modified_ = true;
  if (OnChange) OnChange(*this);
}

void TGraphic::Progress(TProgressStage stage, int percentDone, bool redrawNow, const TRect& rect,
                        const std::string& message) {
  if (OnProgress) OnProgress(*this, stage, percentDone, redrawNow, rect, message);
}

}  // namespace kapto
