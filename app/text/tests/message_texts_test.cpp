// SPDX-License-Identifier: GPL-3.0-or-later
// The messages of the layers below, translated where they are reported:
// the varying parts land in the translation's places, whatever their order
// there, and a message's own lines are translated one by one.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "app/text/message_texts.h"

namespace kapto {
namespace {

// A translation of a few entries, with the parts in another order.
class TTestTranslator final : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (QLatin1String(context) != QLatin1String(kMessageContext)) return {};
    const QString text = QString::fromUtf8(source);
    if (text == "Cannot assign a %1 to a %2") return "%2 nimmt kein %1";
    if (text == "Cannot create file %1") return "Datei %1 nicht anlegbar";
    if (text == "Stream write error") return "Schreibfehler";
    if (text == "Gif File (*.GIF)") return "GIF-Datei (*.GIF)";
    if (text == "Cannot capture the window: %1") return "Fenster nicht aufnehmbar: %1";
    if (text == "Cannot capture the window: no window is in front") return "Kein Fenster vorn";
    if (text == "The pointer cannot be shown: %1.") return "Zeiger nicht zeigbar: %1.";
    if (text == "the desktop portal does not offer it") return "vom Portal nicht angeboten";
    if (text == "Cannot read the pointer: %1") return "Zeiger nicht lesbar: %1";
    if (text == "X error %1") return "X-Fehler %1";
    if (text == "The desktop's screenshot (%1x%2) does not cover the screen (%3x%4 at %5,%6)")
      return "Bildschirm (%3x%4 bei %5,%6) nicht bedeckt vom Bildschirmfoto (%1x%2)";
    return {};
  }
  bool isEmpty() const override { return false; }
};

class MessageTextsTest : public ::testing::Test {
 protected:
  MessageTextsTest() { QCoreApplication::installTranslator(&translator); }
  ~MessageTextsTest() override { QCoreApplication::removeTranslator(&translator); }
  TTestTranslator translator;
};

TEST_F(MessageTextsTest, TranslatesWithTheVaryingPartsInPlace) {
  const struct {
    const char* english;
    const char* shown;
  } cases[] = {
      {"Stream write error", "Schreibfehler"},
      {"Cannot assign a TBitmap to a TGIFImage", "TGIFImage nimmt kein TBitmap"},
      // A path with the markers' own characters and a space stays whole.
      {"Cannot create file /tmp/a %1 b.gif", "Datei /tmp/a %1 b.gif nicht anlegbar"},
      {"Cannot create file ", "Datei  nicht anlegbar"},
      // The system's reason on a line of its own stays as the system said it.
      {"Cannot create file /tmp/x.gif\nPermission denied",
       "Datei /tmp/x.gif nicht anlegbar\nPermission denied"},
      {"Stream write error\nNo space left on device", "Schreibfehler\nNo space left on device"},
      // Parentheses and the like are text, not a pattern.
      {"Gif File (*.GIF)", "GIF-Datei (*.GIF)"},
      {"Gif File (x.GIF)", "Gif File (x.GIF)"},
      // A whole entry wins over an entry with a part that begins the same way.
      {"Cannot capture the window: no window is in front", "Kein Fenster vorn"},
      {"Cannot capture the window: BadWindow", "Fenster nicht aufnehmbar: BadWindow"},
      // A part that is an entry itself is translated too, only when whole.
      {"The pointer cannot be shown: the desktop portal does not offer it.",
       "Zeiger nicht zeigbar: vom Portal nicht angeboten."},
      {"The pointer cannot be shown: the desktop portal does not offer it yet.",
       "Zeiger nicht zeigbar: the desktop portal does not offer it yet."},
      // ... and so is a part that has a varying part of its own.
      {"Cannot read the pointer: X error 17", "Zeiger nicht lesbar: X-Fehler 17"},
      {"Cannot read the pointer: X error", "Zeiger nicht lesbar: X error"},
      // More than two parts, each in its place.
      {"The desktop's screenshot (800x600) does not cover the screen (1024x768 at 0,-20)",
       "Bildschirm (1024x768 bei 0,-20) nicht bedeckt vom Bildschirmfoto (800x600)"},
      // Unknown texts, and known ones with more around them, stay English.
      {"Something else", "Something else"},
      {"Stream write error.", "Stream write error."},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TranslatedMessage(c.english).toStdString(), c.shown) << c.english;
}

TEST(MessageTexts, WithoutATranslationTheEnglishStays) {
  EXPECT_EQ(TranslatedMessage("Cannot assign a TBitmap to a TGIFImage").toStdString(),
            "Cannot assign a TBitmap to a TGIFImage");
}

}  // namespace
}  // namespace kapto
