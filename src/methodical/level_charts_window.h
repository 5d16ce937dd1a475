// The window "Рівні навчальних досягнень": the journal's totals as a turning pie or as two bars.
#pragma once

#include <QDialog>
#include <QTimer>
#include <chrono>

#include "journal/data/journal.h"
#include "journal/data/lists_table.h"
#include "ui/chart/chart_output.h"

class QMenu;
class QStackedLayout;

namespace keron {

class ChartView;

// Opens over the top left corner of `main_window`, and returns when the user has closed it.
void ShowJournalCharts(QWidget* main_window, const ChartOutput& output, const Journal& journal,
                       const ListsTable& lists);

class LevelChartsWindow : public QDialog {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds kTurnStep{100};

  LevelChartsWindow(QWidget* parent, ChartOutput output, const Journal& journal,
                    const ListsTable& lists, std::chrono::milliseconds turn_step = kTurnStep);

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // A command that adds "name = figure" to the pie's title.
  void AddTitleCommand(QMenu* menu, const QString& command, const QString& name,
                       const QString& figure);
  void ShowChart(ChartView* view);
  ChartPicture ShownPicture() const;

  ChartOutput output_;
  ChartView* pie_;
  ChartView* bars_;
  QStackedLayout* pages_;
  QList<QAction*> title_commands_;
  QTimer turn_timer_;
};

}  // namespace keron
