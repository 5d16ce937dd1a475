// One side of the preset dialog: names to tick, and a default to pick among the ticked ones.
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

class QListWidget;

namespace keron {

class PickCombo;

// Names are known by their places in the list, since two teachers may be namesakes.
class PresetChoice : public QWidget {
  Q_OBJECT

 public:
  static constexpr QSize kSize{220, 290};

  // `title` names the default's box, `list_name` the list.
  PresetChoice(const QString& title, const QString& list_name, const QStringList& names,
               QWidget* parent);

  std::vector<int> Ticked() const;
  std::optional<int> chosen() const { return chosen_; }
  void SetChoice(const std::vector<int>& ticked, std::optional<int> chosen);

 signals:
  void TicksChanged();
  void ChosenChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FollowTicks();
  void Choose(std::optional<int> place);

  QListWidget* list_;
  PickCombo* default_;
  std::optional<int> chosen_;
};

}  // namespace keron
