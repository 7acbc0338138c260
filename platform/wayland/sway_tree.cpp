// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland/sway_tree.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

#include "platform/graphics/errors.h"

namespace kapto {

namespace {

// Answers questions about sway's JSON layout tree by walking it depth first: where the focused
// window's frame lies on its output, whether a process has a visible window, and which floating
// one it shows. Each public function parses the text afresh and searches from the root, so no
// state lasts between calls. The focus search carries the parent and the nearest output down with
// it, because the frame is worked out from both. Text that is not a JSON object raises
// EPlatformError.
QJsonObject ParseTree(const std::string& tree) {
  QJsonParseError error;
  // The bytes are borrowed, not copied; `tree` has to stay alive until the parse is over.
  const QJsonDocument document = QJsonDocument::fromJson(
      QByteArray::fromRawData(tree.data(), static_cast<qsizetype>(tree.size())), &error);
  if (!document.isObject()) throw EPlatformError("sway sent a layout tree that cannot be read");
  return document.object();
}

// An absent key or number reads as 0, so a node without `key` gives an empty rectangle at the
// origin.
TRect RectOf(const QJsonObject& node, const char* key) {
  const QJsonObject r = node.value(key).toObject();
  const int x = r.value("x").toInt(), y = r.value("y").toInt();
  return Rect(x, y, x + r.value("width").toInt(), y + r.value("height").toInt());
}

bool IsWindow(const QJsonObject& node) {
  const QString type = node.value("type").toString();
  return type == "con" || type == "floating_con";
}

QJsonArray Children(const QJsonObject& node) {
  QJsonArray all = node.value("nodes").toArray();
  for (const auto& child : node.value("floating_nodes").toArray()) all.append(child);
  return all;
}

// The frame of a window: sway's `rect` leaves out the title bar, which sits
// right above it, `deco_rect.height` tall and as wide (one title per window
// of a stacked parent, all of them above the focused one's content).
TRect Frame(const QJsonObject& window, const QJsonObject& parent) {
  TRect frame = RectOf(window, "rect");
  // With three tiled windows in a stacked parent and a `deco_rect` 20 tall, a `rect` starting at
  // 100 gives a frame starting at 100 - 60 = 40.
  int titles = 1;
  if (window.value("type").toString() == "con" && parent.value("layout").toString() == "stacked")
    titles = static_cast<int>(parent.value("nodes").toArray().size());
  frame.top -= RectOf(window, "deco_rect").Height() * titles;
  return frame;
}

struct TFound {
  QJsonObject window;
  QJsonObject parent;
  QJsonObject output;
};

// `output` is passed by value, so an output met in one branch does not carry over to its siblings.
bool FindFocused(const QJsonObject& node, const QJsonObject& parent, QJsonObject output,
                 TFound& found) {
  if (node.value("type").toString() == "output") output = node;
  if (node.value("focused").toBool()) {
    // The focus can rest on a node that is no window, such as an empty workspace; its branch then
    // yields nothing.
    if (!IsWindow(node)) return false;
    found = {node, parent, output};
    return true;
  }
  for (const auto& child : Children(node))
    if (FindFocused(child.toObject(), node, output, found)) return true;
  return false;
}

// The first window of `pid` on screen (of type `type` when one is given).
std::optional<QJsonObject> FindVisible(const QJsonObject& node, long long pid,
                                       const QString& type = {}) {
  if (IsWindow(node) && node.value("visible").toBool() && node.value("pid").toInteger() == pid &&
      (type.isEmpty() || node.value("type").toString() == type))
    return node;
  for (const auto& child : Children(node))
    if (auto found = FindVisible(child.toObject(), pid, type)) return found;
  return std::nullopt;
}

}  // namespace

std::optional<TWindowFrame> FocusedFrame(const std::string& tree) {
  TFound found;
  if (!FindFocused(ParseTree(tree), {}, {}, found)) return std::nullopt;
  const TRect output = RectOf(found.output, "rect");
  const TRect frame = Frame(found.window, found.parent);
  // Cut in layout coordinates first, then moved to the output's origin: on an output spanning 1920
  // to 3840, a frame from 1900 to 2400 becomes 0 to 480.
  const TRect visible =
      Rect(std::max(frame.left, output.left), std::max(frame.top, output.top),
           std::min(frame.right, output.right), std::min(frame.bottom, output.bottom));
  if (visible.left >= visible.right || visible.top >= visible.bottom) return std::nullopt;
  return TWindowFrame{found.output.value("name").toString().toStdString(),
                      Rect(visible.left - output.left, visible.top - output.top,
                           visible.right - output.left, visible.bottom - output.top)};
}

bool ShowsWindowOf(const std::string& tree, long long pid) {
  return FindVisible(ParseTree(tree), pid).has_value();
}

std::optional<long long> ShownFloatingWindowOf(const std::string& tree, long long pid) {
  const auto window = FindVisible(ParseTree(tree), pid, QStringLiteral("floating_con"));
  if (!window) return std::nullopt;
  return window->value("id").toInteger();
}

}  // namespace kapto
