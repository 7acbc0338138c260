// SPDX-License-Identifier: GPL-3.0-or-later
// The save-picture dialog itself, driven as a user would on Qt's offscreen
// platform: every opening starts with an empty name, whatever was typed in
// the one before.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "platform/qt/qt_save_picture_dialog.h"
#include "platform/qt/tests/offscreen_application.h"

namespace kapto {
namespace {

class QtSavePictureDialog : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::StartOffscreenApplication(); }

  // Runs `act` on the dialog once it is shown: Execute does not return
  // before the dialog closes, so the check polls from the event loop.
  static void WhenShown(std::function<void(QFileDialog&)> act) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || !dialog->isVisible()) return;
      poll->stop();
      poll->deleteLater();
      act(*dialog);
    });
    poll->start(10);
  }

  static QLineEdit& NameField(QFileDialog& dialog) {
    auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
    EXPECT_NE(field, nullptr);
    return *field;
  }
};

// The export commands clear the name before each Execute; the dialog must
// then show an empty name, not what the last opening left in its field.
TEST_F(QtSavePictureDialog, ReopensWithAnEmptyName) {
  struct TCase {
    const char* name;
    bool confirmFirst;
  };
  for (const TCase c : {TCase{"after a confirmed save", true}, TCase{"after a cancel", false}}) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    TQtSavePictureDialog sd(nullptr);
    sd.Filter = "Gif File (*.GIF)|*.GIF";
    sd.DefaultExt = "GIF";

    WhenShown([&](QFileDialog& dialog) {
      dialog.setDirectory(folder.path());
      NameField(dialog).setText("first");
      if (c.confirmFirst)
        QMetaObject::invokeMethod(&dialog, "accept");
      else
        dialog.reject();
    });
    EXPECT_EQ(sd.Execute(), c.confirmFirst);
    if (c.confirmFirst) {
      EXPECT_EQ(sd.FileName, QDir(folder.path()).filePath("first.GIF").toStdString());
    }

    sd.FileName.clear();
    sd.Filter = "JPEG File (*.JPG)|*.JPG";
    sd.DefaultExt = "JPG";
    QString shownName = "not shown";
    QString shownFolder;
    WhenShown([&](QFileDialog& dialog) {
      shownName = NameField(dialog).text();
      shownFolder = dialog.directory().absolutePath();
      dialog.reject();
    });
    EXPECT_FALSE(sd.Execute());
    EXPECT_EQ(shownName.toStdString(), "");
    EXPECT_EQ(shownFolder, QDir(folder.path()).absolutePath());  // the folder stays
  }
}

}  // namespace
}  // namespace kapto
