/*
 * Builds one column of offered values, two buttons and chosen values, and keeps the choice itself
 * in chosen_. The lower list is just a picture of that string list: AddSelected and Reset change
 * chosen_ first and then have ShowChosen redraw it. Refilling the offered list does not touch
 * chosen_, so a choice outlives the offer it was made from.
 */
#include "journal/view/filter/value_chooser.h"

#include <QLabel>
#include <QListWidget>

#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/glyphs.h"

namespace keron {
namespace {

constexpr int kTop = 24;
constexpr int kHeight = 227;

QListWidget* NewList(const QString& name, QWidget* parent, int top, int height, QColor color) {
  auto* list = new QListWidget(parent);
  list->setAccessibleName(name);
  list->setGeometry(0, top, parent->width(), height);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SetBackground(list, color);
  return list;
}

// A narrow list cuts long names short, so each is its own hint.
void Fill(QListWidget* list, const QStringList& values) {
  list->clear();
  for (const QString& value : values) {
    (new QListWidgetItem(value, list))->setToolTip("<nobr>" + value.toHtmlEscaped() + "</nobr>");
  }
}

GlyphButton* NewButton(Glyph glyph, const QString& hint, QWidget* parent, int left) {
  auto* button =
      new GlyphButton(glyph, hint, parent, {.pixels = 14, .color = color::kNavy, .framed = true});
  button->setGeometry(left, 110, 28, 24);
  return button;
}

}  // namespace

ValueChooser::ValueChooser(const QString& name, QWidget* parent, int left, int width,
                           int buttons_left)
    : QWidget(parent), caption_(NewLabel(name, this, {0, 0, width, 14})) {
  setAccessibleName(name);
  setGeometry(left, kTop, width, kHeight);

  // The upper list ends at 15 + 92 = 107, the buttons take 110 to 134, and the lower list runs
  // from 137 to 227, which is kHeight. A change to one height moves the rest.
  offered_list_ = NewList("Можливі значення", this, 15, 92, QColor(239, 239, 160));
  offered_list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  connect(NewButton(Glyph::kDown, "Вибрати", this, buttons_left - left), &GlyphButton::clicked,
          this, &ValueChooser::AddSelected);
  connect(NewButton(Glyph::kUndo, "Скинути", this, buttons_left - left + 32), &GlyphButton::clicked,
          this, &ValueChooser::Reset);
  chosen_list_ = NewList("Вибрані значення", this, 137, 90, QColor(160, 255, 160));
  chosen_list_->setSelectionMode(QAbstractItemView::NoSelection);
  ShowChosen();
}

void ValueChooser::Offer(const QStringList& values) { Fill(offered_list_, values); }

void ValueChooser::OfferCounted(const QStringList& values) {
  Offer(values);
  // Rebuilt from the accessible name, not from the old caption, so counts replace each other.
  caption_->setText(QString("%1 (%2)").arg(accessibleName()).arg(values.size()));
}

void ValueChooser::Reset() {
  chosen_.clear();
  offered_list_->clearSelection();
  ShowChosen();
}

void ValueChooser::AddSelected() {
  // An empty choice stands for all, so the step from empty to filled is the one that narrows;
  // later additions send no signal.
  const bool was_any = chosen_.isEmpty();
  for (int row = 0; row < offered_list_->count(); ++row) {
    const QListWidgetItem* item = offered_list_->item(row);
    if (item->isSelected()) chosen_.append(item->text());
  }
  ShowChosen();
  if (was_any && !chosen_.isEmpty()) emit Narrowed();
}

void ValueChooser::ShowChosen() {
  // The placeholder goes to the widget alone. In chosen_ it would pass for a real value.
  Fill(chosen_list_, chosen_.isEmpty() ? QStringList{"*(все)"} : chosen_);
  chosen_list_->setEnabled(!chosen_.isEmpty());
}

}  // namespace keron
