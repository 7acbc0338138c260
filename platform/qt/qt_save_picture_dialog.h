// SPDX-License-Identifier: GPL-3.0-or-later
// The save-picture dialog over Qt's own widget file dialog, with a preview
// pane beside the file list that shows the picture in the selected file.
#pragma once

#include <QPointer>
#include <QStringList>
#include <string>

#include "platform/dialogs.h"

class QFileDialog;
class QLabel;
class QString;
class QWidget;

namespace kapto {

class TQtSavePictureDialog final : public TSavePictureDialog {
 public:
  explicit TQtSavePictureDialog(QWidget* parent);
  ~TQtSavePictureDialog() override;

  // Shows the dialog with this object's name, filter and default extension;
  // the overwrite prompt is on. Each call opens a new dialog in the folder
  // the last one ended in: nothing typed or selected before carries over.
  bool Execute() override;

 private:
  QFileDialog& NewDialog();
  void ShowPreview(const QString& path);

  QWidget* parent_;
  QPointer<QFileDialog> dialog_;
  QLabel* preview_ = nullptr;
  QString folder_;
};

// Qt name filters from "description|pattern|..." pairs; a description that
// does not name its pattern in parentheses gets it added.
QStringList NameFilters(const std::string& filter);

}  // namespace kapto
