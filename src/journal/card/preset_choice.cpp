#include "journal/card/preset_choice.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <algorithm>

#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/pick_combo.h"

namespace keron {

PresetChoice::PresetChoice(const QString& title, const QString& list_name, const QStringList& names,
                           QWidget* parent)
    : QWidget(parent), list_(new QListWidget(this)), default_(new PickCombo(title, this)) {
  resize(kSize);
  NewLabel(title, this, {0, 0, 136, 20})->setFont(Font(9, kBold));
  list_->setAccessibleName(list_name);
  list_->setGeometry(0, 22, kSize.width(), 238);
  list_->addItems(names);
  default_->setGeometry(0, 266, kSize.width(), 24);
  default_->installEventFilter(this);

  auto* untick_all = new QCheckBox("зняти всі", this);
  untick_all->setGeometry(140, 0, 80, 20);
  connect(untick_all, &QCheckBox::clicked, this, [this, untick_all] {
    untick_all->setEnabled(false);
    SetChoice({}, std::nullopt);
  });
  connect(list_, &QListWidget::itemChanged, this, &PresetChoice::FollowTicks);
  connect(default_, &PickCombo::Picked, this,
          [this] { Choose(Ticked().at(default_->currentIndex())); });
}

std::vector<int> PresetChoice::Ticked() const {
  std::vector<int> places;
  for (int place = 0; place < list_->count(); ++place) {
    if (list_->item(place)->checkState() == Qt::Checked) places.push_back(place);
  }
  return places;
}

void PresetChoice::SetChoice(const std::vector<int>& ticked, std::optional<int> chosen) {
  {
    const QSignalBlocker blocker(list_);
    for (int place = 0; place < list_->count(); ++place) {
      list_->item(place)->setCheckState(std::ranges::count(ticked, place) ? Qt::Checked
                                                                          : Qt::Unchecked);
    }
  }
  Choose(chosen);
  FollowTicks();
}

void PresetChoice::FollowTicks() {
  if (chosen_ && list_->item(*chosen_)->checkState() != Qt::Checked) Choose(std::nullopt);
  QStringList names;
  for (const int place : Ticked()) names.append(list_->item(place)->text());
  default_->SetItems(names);
  emit TicksChanged();
}

void PresetChoice::Choose(std::optional<int> place) {
  chosen_ = place;
  const QString name = place ? list_->item(*place)->text() : QString();
  if (name != default_->text()) default_->SetText(name);
  emit ChosenChanged();
}

bool PresetChoice::eventFilter(QObject*, QEvent* event) {
  const bool empties_default = event->type() == QEvent::KeyPress &&
                               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backspace;
  if (empties_default) Choose(std::nullopt);
  return empties_default;
}

}  // namespace keron
