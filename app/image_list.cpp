/*
 * Builds the program's icons from PNG resources, one file per size.
 */
#include "app/image_list.h"

#include <QString>
#include <array>

namespace kapto {
namespace {

constexpr std::array kNames = {
    "open",    "save",       "print",      "print-setup",     "copy",
    "zoom-in", "zoom-out",   "zoom-reset", "capture-desktop", "capture-window",
    "export",  "export-gif", "export-bmp", "export-jpg",      "exit",
    "crop",    "help",       "about",      "restore",
};

QIcon LoadIcon(const QString& name, std::initializer_list<int> sizes) {
  QIcon icon;
  for (int size : sizes) icon.addFile(QString(":/icons/%1-%2.png").arg(name).arg(size));
  return icon;
}

}  // namespace

QIcon ImageListIcon(TImageIndex index) {
  // An index past the table makes at() throw std::out_of_range.
  return LoadIcon(kNames.at(static_cast<std::size_t>(index)), {16, 32});
}

QIcon ProgramIcon() {
  return LoadIcon("kapto", {16, 32, 48, 64});
}

}  // namespace kapto
