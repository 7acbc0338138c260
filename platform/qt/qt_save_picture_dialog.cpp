// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_save_picture_dialog.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>

#include "platform/qt/qt_message_box.h"

namespace kapto {
namespace {

// Asks the user for a file to save to. Execute has NewDialog build a fresh dialog, fills it from
// this object's filter, extension and name, and writes the chosen path back to FileName only on
// acceptance. While the dialog is open, a change of the current file leads to ShowPreview, which
// redraws the label. The folder is carried over to the next run.
constexpr int PreviewSize = 200;

}  // namespace

QStringList NameFilters(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList filters;
  // Steps over whole pairs, so an odd last part is dropped: untranslated, "JPEG|*.jpg;*.jpeg|All"
  // gives just "JPEG (*.jpg *.jpeg)".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString pattern = QString(parts[i + 1]).replace(';', ' ');
    const QString description = Translated(parts[i].toStdString());
    filters << (description.endsWith('(' + pattern + ')') ? description
                                                          : description + " (" + pattern + ')');
  }
  return filters;
}

TQtSavePictureDialog::TQtSavePictureDialog(QWidget* parent) : parent_(parent) {}

TQtSavePictureDialog::~TQtSavePictureDialog() {
  // The QPointer is null if the parent has already deleted the dialog, so it is not deleted twice.
  delete dialog_.data();
}

QFileDialog& TQtSavePictureDialog::NewDialog() {
  delete dialog_.data();
  dialog_ = new QFileDialog(parent_);
  if (!folder_.isEmpty()) dialog_->setDirectory(folder_);
  dialog_->setObjectName("SD");
  // The preview needs the widget dialog's grid layout; a native dialog could not take the label.
  dialog_->setOption(QFileDialog::DontUseNativeDialog);
  dialog_->setAcceptMode(QFileDialog::AcceptSave);
  dialog_->setFileMode(QFileDialog::AnyFile);
  dialog_->setSizeGripEnabled(true);

  preview_ = new QLabel(dialog_);
  preview_->setObjectName("Preview");
  preview_->setFixedSize(PreviewSize, PreviewSize);
  preview_->setAlignment(Qt::AlignCenter);
  preview_->setFrameShape(QFrame::StyledPanel);
  if (auto* grid = qobject_cast<QGridLayout*>(dialog_->layout()))
    grid->addWidget(preview_, 0, grid->columnCount(), grid->rowCount(), 1);
  QObject::connect(dialog_, &QFileDialog::currentChanged, preview_,
                   [this](const QString& path) { ShowPreview(path); });
  return *dialog_;
}

void TQtSavePictureDialog::ShowPreview(const QString& path) {
  QImageReader reader(path);
  // Asks for the size before decoding so that a large picture is scaled as it is read: 1600x1200
  // becomes 200x150.
  QSize size = reader.size();
  if (size.isValid()) {
    size.scale(PreviewSize, PreviewSize, Qt::KeepAspectRatio);
    reader.setScaledSize(size);
  }
  const QImage image = reader.read();
  if (image.isNull())
    preview_->clear();
  else
    preview_->setPixmap(QPixmap::fromImage(image));
}

bool TQtSavePictureDialog::Execute() {
  QFileDialog& dialog = NewDialog();
  const QStringList filters = NameFilters(Filter);
  dialog.setNameFilters(filters);
  // The index counts from 1; 0 also means the first.
  if (!filters.isEmpty())
    dialog.selectNameFilter(filters.value(FilterIndex > 0 ? FilterIndex - 1 : 0, filters[0]));
  dialog.setDefaultSuffix(QString::fromStdString(DefaultExt));
  dialog.selectFile(QString::fromStdString(FileName));
  const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  // Kept on cancel too, so the next dialog opens where the user last browsed.
  folder_ = dialog.directory().absolutePath();
  if (!accepted) return false;
  FileName = dialog.selectedFiles().constFirst().toStdString();
  return true;
}

}  // namespace kapto
