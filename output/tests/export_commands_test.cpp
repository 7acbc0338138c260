#include "output/export_commands.h"

#include <gtest/gtest.h>

#include "output/jpeg_image.h"
#include "output/tests/output_fixtures.h"
#include "platform/graphics/errors.h"
#include "platform/memory/memory_dialogs.h"

namespace kapto {
namespace {

using testing::Bytes;
using testing::ReadFile;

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

  TImage image;
  TMemorySavePictureDialog dialog;
  TMemoryMessageBox messages;
  int erased = 0;
  TExportCommands commands{{image, dialog, messages, [this] { ++erased; }}};
};

struct TCommand {
  const char* name;
  void (TExportCommands::*run)();
  const char* defaultExt;
  const char* filter;
  Bytes magic;  // how the file starts
  // Bytes at the end written with plain writes, whose count nobody checks
  // (the GIF's block terminator and trailer).
  std::size_t uncheckedTail;
};

const TCommand Commands[] = {
    {"GIF",
     &TExportCommands::toGIF1Click,
     "GIF",
     "Gif File (*.GIF)|*.GIF",
     {'G', 'I', 'F', '8', '7', 'a'},
     2},
    {"BMP", &TExportCommands::toBMP1Click, "BMP", "Bitmap File (*.BMP)|*.BMP", {'B', 'M'}, 0},
    {"JPG", &TExportCommands::toJPG1Click, "JPG", "JPG File (*.JPG)|*.JPG", {0xFF, 0xD8, 0xFF}, 0},
    {"PNG",
     &TExportCommands::toPNG1Click,
     "PNG",
     "Png File (*.PNG)|*.PNG",
     {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'},
     0},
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
      EXPECT_EQ(std::string(e.what()), "Cannot create file " + path) << c.name;
    }
  }
  dialog.answer = Path("no/such/dir/x.jpg");
  commands.toJPG1Click();
  EXPECT_EQ(messages.messages, std::vector<std::string>{"Unable To save jpg file"});
}

// A disk that fills up at byte K: BMP, GIF and PNG report "Stream write error",
// JPEG its own message; every file keeps what was written. A GIF cut short
// in its last two bytes goes unnoticed: they go out through plain writes.
TEST_F(ExportCommand, ADiskThatFillsUp) {
  Capture(70, 50);
  for (const TCommand& c : Commands) {
    SCOPED_TRACE(c.name);
    const Bytes whole = SaveAs(c.run, std::string("whole.") + c.defaultExt);
    for (std::size_t k :
         {std::size_t{0}, std::size_t{1}, std::size_t{14}, whole.size() / 2, whole.size() - 1}) {
      const std::string name = "short-" + std::to_string(k) + "." + c.defaultExt;
      dialog.answer = Path(name);
      messages.messages.clear();
      {
        testing::TFileSizeLimit limit(k);
        if (k >= whole.size() - c.uncheckedTail) {
          Run(c.run);
        } else if (c.run == &TExportCommands::toJPG1Click) {
          Run(c.run);
          EXPECT_EQ(messages.messages, std::vector<std::string>{"Unable To save jpg file"});
        } else {
          try {
            Run(c.run);
            ADD_FAILURE() << "no error at byte " << k;
          } catch (const EStreamError& e) {
            EXPECT_STREQ(e.what(), "Stream write error");
          }
        }
      }
      EXPECT_EQ(ReadFile(Path(name)),
                Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(k)))
          << "at byte " << k;
    }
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
