// SPDX-License-Identifier: GPL-3.0-or-later
// The small text rules of the shell: hints, the error report's full stop and
// the integers of stored settings.
#include <gtest/gtest.h>

#include <climits>

#include "app/text/error_text.h"
#include "app/text/hint.h"
#include "app/text/int_text.h"

namespace kapto {
namespace {

TEST(SplitHint, ShortPartIsTooltipLongPartIsStatus) {
  const struct {
    std::string hint, tooltip, status;
  } cases[] = {
      {"Capture Desktop|Captures the Desktop", "Capture Desktop", "Captures the Desktop"},
      {"Reset Zoom", "Reset Zoom", "Reset Zoom"},
      {"Zoom Out| Zoom Out of Picture", "Zoom Out", " Zoom Out of Picture"},
      {"|only long", "", "only long"},
      {"only short|", "only short", ""},
      {"a|b|c", "a", "b"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    const THintParts parts = SplitHint(c.hint);
    EXPECT_EQ(parts.tooltip, c.tooltip) << c.hint;
    EXPECT_EQ(parts.status, c.status) << c.hint;
  }
}

TEST(ErrorReportText, AddsFullStopAfterCharactersSortingAfterIt) {
  const struct {
    std::string message, shown;
  } cases[] = {
      {"Stream write error", "Stream write error."},
      {"Cannot create file /tmp/x.bmp", "Cannot create file /tmp/x.bmp."},
      {"Already stopped.", "Already stopped."},
      {"Bad value!", "Bad value!"},    // '!' sorts before '.'
      {"Range (0-9)", "Range (0-9)"},  // ')' too
      {"Count: 9", "Count: 9."},       // digits sort after
      {"Path /", "Path /."},           // '/' is just after '.'
      {"Half-", "Half-"},              // '-' is just before
      {"", ""},
      // A second line says what the system said; each line is a sentence.
      {"Stream write error\n/tmp/x.gif: No space left on device",
       "Stream write error.\n/tmp/x.gif: No space left on device."},
      {"Cannot create file /r/x.bmp\n/r/x.bmp: Permission denied",
       "Cannot create file /r/x.bmp.\n/r/x.bmp: Permission denied."},
      {"Done!\n", "Done!\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorReportText(c.message), c.shown) << c.message;
}

// A message in the user's language may already end its sentence in its
// own script: no second stop then.
TEST(ErrorReportText, NoSecondStopAfterASentencesEndInAnyScript) {
  const struct {
    std::string message, shown;
  } cases[] = {
      // Latin
      {"Ready?", "Ready?"},
      {"Wait...", "Wait..."},
      {"Fichier créé", "Fichier créé."},  // a last letter beyond ASCII
      {"Say \"stop.\"", "Say \"stop.\""},
      {"See [1.]", "See [1.]"},
      {"See [1]", "See [1]."},
      // Chinese and Japanese, full and half width
      {"无法创建文件", "无法创建文件."},
      {"无法创建文件。", "无法创建文件。"},
      {"画面がありません！", "画面がありません！"},
      {"本当に？", "本当に？"},
      {"終了．", "終了．"},
      {"終了｡", "終了｡"},
      {"「終了。」", "「終了。」"},
      {"「終了」", "「終了」."},
      {"（完了。）", "（完了。）"},
      // guillemets, and the German way round
      {"Il n'y a pas d'écran « HDMI-1 »", "Il n'y a pas d'écran « HDMI-1 »"},
      {"Экран «HDMI-1» не найден", "Экран «HDMI-1» не найден."},
      {"Er sagte »Fertig.«", "Er sagte »Fertig.«"},
      // ellipsis
      {"Speichern…", "Speichern…"},
      {"保存中……", "保存中……"},
      // other scripts' stops
      {"Готово!", "Готово!"},
      {"هل تريد المتابعة؟", "هل تريد المتابعة؟"},
      {"फ़ाइल नहीं बनी।", "फ़ाइल नहीं बनी।"},
      // empty, and a trailing space (it sorts before ".")
      {"", ""},
      {"Stream write error ", "Stream write error "},
      {"完了。 ", "完了。 "},
      // each line on its own
      {"无法创建文件 /r/x.bmp\n/r/x.bmp: 权限不够。",
       "无法创建文件 /r/x.bmp.\n/r/x.bmp: 权限不够。"},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorReportText(c.message), c.shown) << c.message;
}

TEST(IntegerText, ReadsWhatIntToStrWritesAndNothingElse) {
  for (int value : {0, 1, -1, 369, -250, INT_MAX, INT_MIN})
    EXPECT_EQ(StrToInt(IntToStr(value)), value);
  EXPECT_EQ(IntToStr(-10), "-10");
  EXPECT_EQ(StrToInt("+7"), 7);
  for (const char* bad :
       {"", "-", "+", "abc", "12abc", " 12", "12 ", "1.5", "2147483648", "--1", "+-1"})
    EXPECT_THROW(StrToInt(bad), EIntegerText) << '"' << bad << '"';
}

TEST(IntegerText, MessageNamesTheText) {
  try {
    StrToInt("abc");
    FAIL();
  } catch (const EIntegerText& error) {
    EXPECT_STREQ(error.what(), "'abc' is not a valid integer value");
  }
}

}  // namespace
}  // namespace kapto
