// The drawn monitor at the main window's top right. Its screen shows the selected record's
// charts or, when there is none, the date.
#pragma once

#include <QWidget>

#include "journal/data/indicators.h"

namespace keron {

class ChartView;
class GlyphButton;

class RecordChartsStand : public QWidget {
  Q_OBJECT

 public:
  explicit RecordChartsStand(QWidget* parent);

  void ShowCaption(const QStringList& lines);
  // Stays with the kind of chart that the user has switched to.
  void ShowRecord(const Indicators& indicators);

 signals:
  void DoubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  ChartView* screen_;
  GlyphButton* switch_;
  Indicators indicators_;
  bool shows_participation_ = false;
};

}  // namespace keron
