// Small things that every window does to Qt's own controls.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QWidget;

namespace keron {

// Colours a field, list, combo box, button or label, whichever part of it shows as its ground.
void SetBackground(QWidget* widget, QColor color);

// A disabled widget keeps its grey text.
void SetTextColor(QWidget* widget, QColor color);

// A label that shows its text as it is, never as markup, at a fixed place if one is given.
QLabel* NewLabel(const QString& text, QWidget* parent, QRect place = {});

// Leaves none of the radio buttons checked, which an exclusive group does not allow by itself.
void UncheckAll(QButtonGroup* group);

// Brings whatever is typed or pasted into the form in which a file will keep it.
void KeepTextStorable(QLineEdit* edit, int max_length);

}  // namespace keron
