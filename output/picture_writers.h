// SPDX-License-Identifier: GPL-3.0-or-later
// The writers of the formats a picture is saved in (PNG, JPEG, BMP, GIF),
// and the one table of which a file's extension asks for. The window's
// export commands pick the writer of their format; the command line picks
// it by the name of the file it writes.
#pragma once

#include <string>

#include "platform/graphics/picture.h"

namespace kapto {

// Writes `picture`'s graphic to the file `path`; an old file there is
// replaced only once the new one is whole.
using TPictureWriter = void (*)(TPicture& picture, const std::string& path);

// A picture without a graphic writes nothing.
void SavePNGFile(TPicture& picture, const std::string& path);
// A picture without a graphic raises EConvertError before any file is
// touched.
void SaveJPEGFile(TPicture& picture, const std::string& path);
// The picture's graphic as it is: its bitmap as a BMP file. A picture
// without a graphic writes nothing.
void SaveBMPFile(TPicture& picture, const std::string& path);
void SaveGIFFile(TPicture& picture, const std::string& path);

// The writer the extension of `path` names, in any case: .png, .jpg and
// .jpeg, .bmp, .gif. The extension follows the last dot of the file's own
// name (a folder's dots do not count); PNG for any other and for none.
TPictureWriter WriterForFile(const std::string& path);

}  // namespace kapto
