/*
 * Fits a window and its frame into the available part of a screen: the size is cut first, and the
 * position is then held within the space left over. Before showing, the parent's frame stands in
 * for the window's; KeepOnScreen measures the window's own.
 */
#include "ui/placement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace keron {
namespace {

const QWidget* OwnerOf(const QWidget* window) {
  return (window->parentWidget() ? window->parentWidget() : window)->window();
}

}  // namespace

void PlaceOverParent(QWidget* window, QSize size, QPoint offset) {
  // A window has no frame until it is shown; it will get one like its parent's.
  const QWidget* owner = OwnerOf(window);
  const QSize frame = owner->frameSize() - owner->size();
  const QRect room = owner->screen()->availableGeometry();
  window->resize(size.boundedTo(room.size() - frame));

  const QPoint wanted = owner->pos() + offset;
  // The window's minimum size can stop the shrinking and make this negative; zero keeps the upper
  // bound of std::clamp from falling below the lower one.
  const QSize spare = (room.size() - frame - window->size()).expandedTo({0, 0});
  window->move(std::clamp(wanted.x(), room.left(), room.left() + spare.width()),
               std::clamp(wanted.y(), room.top(), room.top() + spare.height()));
}

void PlaceOnScreen(QWidget* window, QSize size, QPoint offset) {
  const QWidget* owner = OwnerOf(window);
  const QPoint corner = owner->screen()->availableGeometry().topLeft();
  // PlaceOverParent adds the owner's position back, so the two cancel out and the corner of the
  // screen remains.
  PlaceOverParent(window, size, corner + offset - owner->pos());
}

void KeepOnScreen(QWidget* window) {
  const QRect room = window->screen()->availableGeometry();
  const QRect frame = window->frameGeometry();
  if (room.contains(frame)) return;
  const QSize frame_room = frame.size() - window->size();
  window->resize(window->size().boundedTo(room.size() - frame_room));
  const QSize spare = (room.size() - frame_room - window->size()).expandedTo({0, 0});
  window->move(std::clamp(frame.left(), room.left(), room.left() + spare.width()),
               std::clamp(frame.top(), room.top(), room.top() + spare.height()));
}

}  // namespace keron
