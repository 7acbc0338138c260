// SPDX-License-Identifier: GPL-3.0-or-later
// The main window over the in-memory window system, screen, clipboard,
// registry and help. Every handler records its name before it runs, so that
// tests see which handler a command reached; with `forward` off it runs
// nothing else.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <string>
#include <vector>

#include "app/window/sdi_main.h"
#include "platform/graphics/screen.h"
#include "platform/memory/memory_clipboard.h"
#include "platform/memory/memory_registry.h"
#include "platform/memory/memory_window_system.h"

namespace kapto {

// Builds the main window on in-memory services and logs what it asks of them. FormTest creates the
// services, hands them to the form and resets two variables that live outside the fixture; tests
// then drive the form and read the logs.
class TRecordingHelp final : public THelp {
 public:
  void SetHelpFile(const std::string& fileName) override { calls.push_back("file " + fileName); }
  void HelpJump(const std::string& topic) override { calls.push_back("jump " + topic); }
  std::vector<std::string> calls;
};

// The name is stored before the base runs, so when one handler calls another, the outer one comes
// first in calls.
#define KAPTO_RECORD(handler)            \
  void handler() override {              \
    calls.push_back(#handler);           \
    if (forward) TSDIAppForm::handler(); \
  }

class TRecordingForm final : public TSDIAppForm {
 public:
  using TSDIAppForm::TSDIAppForm;

  // Collects the message without calling the base, so tests can count reports.
  void ShowException(const std::string& message) override { reports.push_back(message); }

  KAPTO_RECORD(FormCreate)
  KAPTO_RECORD(FormDestroy)
  KAPTO_RECORD(FileExit1Execute)
  KAPTO_RECORD(Exit1Click)
  KAPTO_RECORD(Help2Click)
  KAPTO_RECORD(HelpAbout1Execute)
  KAPTO_RECORD(Restore1Click)
  KAPTO_RECORD(DeskTop1Click)
  KAPTO_RECORD(Window1Click)
  KAPTO_RECORD(Region1Click)
  KAPTO_RECORD(AllScreens1Click)
  KAPTO_RECORD(ToolButton6Click)
  KAPTO_RECORD(ToolButton7Click)
  KAPTO_RECORD(ToolButton12Click)
  KAPTO_RECORD(Edit1Click)
  KAPTO_RECORD(Crop1Click)
  KAPTO_RECORD(CopyItemClick)
  KAPTO_RECORD(Print1Click)
  KAPTO_RECORD(ToolButton11Click)
  KAPTO_RECORD(PrintSetup1Click)
  KAPTO_RECORD(toGIF1Click)
  KAPTO_RECORD(toBMP1Click)
  KAPTO_RECORD(toJPG1Click)
  KAPTO_RECORD(toPNG1Click)

  bool forward = true;
  std::vector<std::string> calls;
  std::vector<std::string> reports;
};

#undef KAPTO_RECORD

class FormTest : public ::testing::Test {
 protected:
  // The body runs after all members, the form included, have been constructed.
  FormTest() {
    ZoomLevel = 0;
    SelectionComplete = false;
  }

  template <typename T = QAction>
  T* Find(const char* component) {
    // Not finding the part is a non-fatal failure and returns null, so callers that go on must
    // check.
    T* found = form.findChild<T*>(component);
    EXPECT_NE(found, nullptr) << component;
    return found;
  }

  // Declaration order matters: later members refer to the screen, and the form, declared last, is
  // destroyed before the services it uses.
  TMemoryScreen screen{64, 48};
  TScreenInstaller installed{screen};
  TMemoryWindowSystem windows{screen};
  TMemoryClipboard clipboard;
  TMemoryRegistry registry;
  TRecordingHelp help;
  TRecordingForm form{{windows, clipboard, registry, help}};
};

}  // namespace kapto
