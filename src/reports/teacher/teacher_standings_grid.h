// The grid of the teachers' indicators, with a sort button on each header that has one.
#pragma once

#include <map>

#include "reports/teacher/teacher_standings.h"
#include "ui/grid.h"

class QCheckBox;
class QRadioButton;

namespace keron {

class TeacherStandingsGrid : public Grid {
  Q_OBJECT

 public:
  TeacherStandingsGrid(const QString& name, TeacherReport report, QWidget* parent);

  const TeacherStandings& standings() const { return standings_; }
  bool SortsAverages() const;

  void Rate();
  void AbbreviateSubjects();

 private:
  void CreateSortButtons();
  void AddSortButton(TeacherColumn column, const QString& caption, const QFont& font);
  void SizeColumns();
  void MakeRoomFor(const QWidget* control, TeacherColumn column);

  void SortBy(TeacherColumn column);
  void ShowStandings();
  void Style(Cell cell, CellLook& look) const;

  TeacherStandings standings_;
  QCheckBox* with_averages_;
  std::map<TeacherColumn, QRadioButton*> sort_buttons_;
};

}  // namespace keron
