// One column of the filter: the values on offer above, and the chosen ones below.
#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;

namespace keron {

class ValueChooser : public QWidget {
  Q_OBJECT

 public:
  // `buttons_left` is measured, like `left`, from the parent's edge.
  ValueChooser(const QString& name, QWidget* parent, int left, int width, int buttons_left);

  // What has been chosen stays so.
  void Offer(const QStringList& values);
  // The caption then tells how many there are.
  void OfferCounted(const QStringList& values);

  // Empty stands for all.
  const QStringList& chosen() const { return chosen_; }
  void Reset();

 signals:
  // The first values have been chosen.
  void Narrowed();

 private:
  void AddSelected();
  void ShowChosen();

  QLabel* caption_;
  QListWidget* offered_list_;
  QListWidget* chosen_list_;
  QStringList chosen_;
};

}  // namespace keron
