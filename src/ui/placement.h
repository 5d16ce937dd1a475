// Where a window opens.
#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

namespace keron {

// Gives a window that size, and puts it `offset` from the corner of its parent's window. It is
// shifted, and shrunk, as far as it must be to stay wholly on the screen.
void PlaceOverParent(QWidget* window, QSize size, QPoint offset = {});

// The same, with `offset` taken from the corner of the screen.
void PlaceOnScreen(QWidget* window, QSize size, QPoint offset);

// For a window just shown: moves it, and shrinks it, as far as it must be for its frame to lie
// wholly on the screen. Before the first showing its frame and the size that its layout needs are
// only estimated, and a window may come out taller or with a thicker frame than its parent's.
void KeepOnScreen(QWidget* window);

}  // namespace keron
