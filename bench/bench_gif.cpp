// SPDX-License-Identifier: GPL-3.0-or-later
// The GIF export road as the export command runs it: a document with the
// defaults, Assign from the picture, save to the file, destroy. The progress
// reports mark where conversion starts and ends, and the timed stream counts
// the time spent writing, so LZW is the rest of saving.
#include "bench_gif.h"

#include <memory>
#include <string>

#include "gifimage/gif_image.h"

namespace kapto::bench {

void SaveGif(TPicture& picture, TTimedStream& file, TStages& stages) {
  const auto start = Clock::now();
  auto document = std::make_unique<TGIFImage>();
  Clock::time_point convertStart = start, convertEnd = start;
  document->OnProgress = [&](TGraphic&, TProgressStage stage, int, bool, const TRect&,
                             const std::string& message) {
    if (message != "Converting...") return;
    if (stage == TProgressStage::psStarting) convertStart = Clock::now();
    if (stage == TProgressStage::psEnding) convertEnd = Clock::now();
  };
  document->Assign(&picture);
  const auto assigned = Clock::now();
  const Clock::duration writtenBefore = file.spent;
  document->SaveToStream(file);
  const auto saved = Clock::now();
  document.reset();
  const auto destroyed = Clock::now();

  stages = {{"reduction", convertStart - start},
            {"conversion", convertEnd - convertStart},
            {"other", assigned - convertEnd},
            {"lzw", saved - assigned - (file.spent - writtenBefore)},
            {"destroy", destroyed - saved}};
}

}  // namespace kapto::bench
