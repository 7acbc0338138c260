// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/export_commands.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "output/jpeg_image.h"
#include "output/tests/output_fixtures.h"
#include "platform/graphics/errors.h"
#include "platform/memory/memory_dialogs.h"

namespace kapto {
namespace {

using testing::Bytes;
using testing::ReadFile;

struct TCommand {
  const char* name;
  void (TExportCommands::*run)();
  const char* defaultExt;
  const char* filter;
  Bytes magic;  // how the file starts
};

const TCommand Commands[] = {
    {"GIF",
     &TExportCommands::toGIF1Click,
     "GIF",
     "Gif File (*.GIF)|*.GIF",
     {'G', 'I', 'F', '8', '7', 'a'}},
    {"BMP", &TExportCommands::toBMP1Click, "BMP", "Bitmap File (*.BMP)|*.BMP", {'B', 'M'}},
    {"JPG", &TExportCommands::toJPG1Click, "JPG", "JPG File (*.JPG)|*.JPG", {0xFF, 0xD8, 0xFF}},
    {"PNG",
     &TExportCommands::toPNG1Click,
     "PNG",
     "Png File (*.PNG)|*.PNG",
     {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}},
};

class ExportCommand : public testing::TempDirTest {
 protected:
  // A captured picture: a device-dependent bitmap in the screen's layout.
  void Capture(int width, int height) {
    TBitmap& bitmap = image.Picture().Bitmap();
    bitmap.SetSize(width, height);
    testing::Fill(bitmap.MutableImage(), testing::Pattern);
  }
  void Run(void (TExportCommands::*command)()) { (commands.*command)(); }
  Bytes SaveAs(void (TExportCommands::*command)(), const std::string& name) {
    dialog.answer = Path(name);
    Run(command);
    return ReadFile(Path(name));
  }

  // Runs the command as the save fails: BMP and GIF raise "Stream write
  // error", JPEG shows its own message; either followed by `reason` on a
  // line of its own when one is given. True when it failed so.
  bool FailsToWrite(const TCommand& c, const std::string& reason = {}) {
    const std::string second = reason.empty() ? "" : "\n" + reason;
    messages.messages.clear();
    if (c.run == &TExportCommands::toJPG1Click) {
      Run(c.run);
      return messages.messages == std::vector<std::string>{"Unable To save jpg file" + second};
    }
    try {
      Run(c.run);
    } catch (const EStreamError& e) {
      EXPECT_EQ(std::string(e.what()), "Stream write error" + second);
      return std::string(e.what()) == "Stream write error" + second;
    }
    return false;
  }
  // The names in `dir`, sorted.
  static std::vector<std::string> Entries(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
      names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  TImage image;
  TMemorySavePictureDialog dialog;
  TMemoryMessageBox messages;
  int erased = 0;
  TExportCommands commands{{image, dialog, messages, [this] { ++erased; }}};
};

// Each command erases the selection before the dialog opens, and opens it
// with an empty name and its own one filter, whatever the last command left.
TEST_F(ExportCommand, SetsTheDialogUpAfresh) {
  Capture(4, 3);
  int erasedWhileShown = -1;
  dialog.whileShown = [&] { erasedWhileShown = erased; };
  for (const TCommand& c : Commands) {
    SCOPED_TRACE(c.name);
    erased = 0;
    dialog.answer = Path(std::string("earlier.") + c.defaultExt);
    Run(c.run);
    EXPECT_EQ(erasedWhileShown, 1);
    const TMemorySavePictureDialog::TShown& shown = dialog.shown.back();
    EXPECT_EQ(shown.FileName, "");
    EXPECT_EQ(shown.DefaultExt, c.defaultExt);
    EXPECT_EQ(shown.Filter, c.filter);
    EXPECT_EQ(shown.FilterIndex, 0);
  }
}

TEST_F(ExportCommand, CancellingWritesNothingButStillErasesTheSelection) {
  Capture(4, 3);
  for (const TCommand& c : Commands) {
    erased = 0;
    dialog.answer.reset();
    Run(c.run);
    EXPECT_EQ(erased, 1) << c.name;
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
  EXPECT_TRUE(messages.messages.empty());
}

// The format follows the command, not the name; an existing file is
// replaced completely.
TEST_F(ExportCommand, TheCommandDecidesTheFormat) {
  Capture(5, 3);
  for (const TCommand& c : Commands) {
    SCOPED_TRACE(c.name);
    const std::string name = std::string("picture-") + c.name + ".other";
    {
      std::ofstream old(Path(name), std::ios::binary);
      old << std::string(100000, 'x');
    }
    const Bytes file = SaveAs(c.run, name);
    ASSERT_GE(file.size(), c.magic.size());
    EXPECT_EQ(Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(c.magic.size())),
              c.magic);
    EXPECT_LT(file.size(), 100000u);
  }
  // The JPEG is the picture's bitmap compressed, nothing else.
  TMemoryStream expected;
  CompressJPEG(&image.Picture().Bitmap(), expected);
  EXPECT_EQ(ReadFile(Path("picture-JPG.other")), expected.Data());
  EXPECT_TRUE(messages.messages.empty());
}

// Before any capture the picture holds no graphic.
TEST_F(ExportCommand, BeforeAnyCapture) {
  dialog.answer = Path("none.bmp");
  commands.toBMP1Click();  // no file, no message
  EXPECT_FALSE(std::filesystem::exists(Path("none.bmp")));
  dialog.answer = Path("none.png");
  commands.toPNG1Click();  // no file, no message, as for BMP
  EXPECT_FALSE(std::filesystem::exists(Path("none.png")));

  dialog.answer = Path("none.jpg");
  try {
    commands.toJPG1Click();
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "Cannot assign a nil to a TJPEGImage");
  }
  EXPECT_FALSE(std::filesystem::exists(Path("none.jpg")));
  EXPECT_TRUE(messages.messages.empty());

  // A GIF with no image: header, screen descriptor and trailer.
  EXPECT_EQ(SaveAs(&TExportCommands::toGIF1Click, "none.gif").size(), 14u);
}

// A bitmap without pixels (as Print leaves before any capture) gives empty
// BMP, JPEG and PNG files without a message.
TEST_F(ExportCommand, ABitmapWithoutPixelsGivesEmptyFiles) {
  image.Picture().Bitmap();
  for (const TCommand& c : {Commands[1], Commands[2], Commands[3]}) {
    const std::string name = std::string("empty.") + c.defaultExt;
    dialog.answer = Path(name);
    Run(c.run);
    ASSERT_TRUE(std::filesystem::exists(Path(name))) << c.name;
    EXPECT_EQ(std::filesystem::file_size(Path(name)), 0u) << c.name;
  }
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ExportCommand, AFileThatCannotBeCreated) {
  Capture(4, 3);
  for (const TCommand& c : {Commands[0], Commands[1], Commands[3]}) {
    const std::string path = Path(std::string("no/such/dir/x.") + c.defaultExt);
    dialog.answer = path;
    try {
      Run(c.run);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const EFCreateError& e) {
      EXPECT_EQ(std::string(e.what()),
                "Cannot create file " + path + "\n" + path + ": No such file or directory")
          << c.name;
    }
  }
  dialog.answer = Path("no/such/dir/x.jpg");
  commands.toJPG1Click();
  EXPECT_EQ(messages.messages,
            std::vector<std::string>{"Unable To save jpg file\n" + Path("no/such/dir/x.jpg") +
                                     ": No such file or directory"});
}

// A disk that fills up at any byte of the new file, over an existing file:
// the save fails as each command reports it, the old file is byte-identical
// and nothing is left beside it. The GIF crosses several sub-blocks.
TEST_F(ExportCommand, ADiskThatFillsUpAtAnyByteKeepsTheOldFile) {
  Capture(24, 16);
  const Bytes old(3000, 'o');
  for (const TCommand& c : Commands) {
    SCOPED_TRACE(c.name);
    const std::string name = std::string("picture.") + c.defaultExt;
    const Bytes whole = SaveAs(c.run, name);
    testing::WriteFile(Path(name), old);
    for (std::size_t k = 0; k < whole.size(); ++k) {
      bool failed = false;
      {
        testing::TFileSizeLimit limit(k);
        failed = FailsToWrite(c, Path(name) + ": File too large");
      }
      ASSERT_TRUE(failed) << "at byte " << k;
      ASSERT_EQ(ReadFile(Path(name)), old) << "at byte " << k;
      ASSERT_EQ(Entries(dir_), std::vector<std::string>{name}) << "at byte " << k;
    }
    EXPECT_EQ(SaveAs(c.run, name), whole);
    std::filesystem::remove(Path(name));
  }
}

// The same on a real file system that runs out of room.
TEST_F(ExportCommand, ARealFullDiskKeepsTheOldFile) {
  const std::filesystem::path disk = dir_ / "disk";
  std::filesystem::create_directory(disk);
  const testing::TSmallDisk mounted(disk, 64 * 1024);
  if (!mounted.Mounted()) GTEST_SKIP() << "mounting a small file system needs root";
  Capture(200, 100);
  // Noise, so that even the PNG outgrows the room left on the disk.
  testing::Fill(image.Picture().Bitmap().MutableImage(), [](int x, int y) {
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 2654435761u ^ static_cast<std::uint32_t>(y) * 40503u;
    h ^= h >> 13;
    return (h * 0x5bd1e995u) & 0xFFFFFFu;
  });
  const Bytes old(5000, 'o');
  for (const TCommand& c : Commands) {
    SCOPED_TRACE(c.name);
    const std::string target = (disk / (std::string("picture.") + c.defaultExt)).string();
    ASSERT_GT(SaveAs(c.run, std::string("whole.") + c.defaultExt).size(), 3 * 4096u);
    testing::WriteFile(target, old);
    testing::FillDiskLeaving(disk / "filler", 2 * 4096);
    dialog.answer = target;
    EXPECT_TRUE(FailsToWrite(c, target + ": No space left on device"));
    EXPECT_EQ(ReadFile(target), old);
    EXPECT_EQ(Entries(disk),
              (std::vector<std::string>{"filler", std::string("picture.") + c.defaultExt}));
    std::filesystem::remove(disk / "filler");
    std::filesystem::remove(target);
  }
}

// The GIF export turns the picture's bitmap into 24 bits, so a later BMP
// export writes 24 bits per pixel.
TEST_F(ExportCommand, AfterAGifExportBmpIs24Bit) {
  Capture(6, 2);
  const auto bitCount = [](const Bytes& bmp) { return bmp.at(28) | bmp.at(29) << 8; };
  EXPECT_EQ(bitCount(SaveAs(&TExportCommands::toBMP1Click, "before.bmp")), 32);
  SaveAs(&TExportCommands::toGIF1Click, "picture.gif");
  EXPECT_EQ(image.Picture().Bitmap().PixelFormat(), TPixelFormat::pf24bit);
  EXPECT_EQ(bitCount(SaveAs(&TExportCommands::toBMP1Click, "after.bmp")), 24);
}

}  // namespace
}  // namespace kapto
