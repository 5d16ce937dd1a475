// One list as it stands in the editor's grid, before it is saved.
#pragma once

#include "base/cell_table.h"
#include "journal/data/lists_table.h"

namespace keron {

// Rows are counted as the grid shows them: row 0 holds the headers.
class ListDraft {
 public:
  enum class Kind { kNone, kAllPupils, kPupils, kTeachers, kSubjects, kAnnouncements };

  static constexpr int kNumberColumn = 0;
  static constexpr int kNameColumn = 1;
  static constexpr int kYearsColumn = 2;  // The class, where all pupils are shown.
  static constexpr int kCategoryColumn = 3;
  static constexpr int kPinColumn = 4;
  static constexpr int kMostRows = 300;

  // A draft always has a row to type into.
  explicit ListDraft(Kind kind = Kind::kNone, const QStringList& names = {});
  static ListDraft OfAllPupils(const std::vector<const PupilList*>& classes);
  static ListDraft OfTeachers(std::vector<Teacher> teachers);
  static ListDraft OfAnnouncements(QStringList lines);
  // Its rows stay unnumbered, and so cannot be edited, until it has been saved.
  static ListDraft OfRecommendedSubjects();

  Kind kind() const { return kind_; }
  int length() const { return static_cast<int>(rows_.size()); }
  TableShape Shape() const;
  QString Text(int column, int row) const;
  // Zero for the header and for an unnumbered row.
  int Number(int row) const { return row >= 1 && row <= length() ? rows_[row - 1].number : 0; }

  bool IsEditable(int column, int row) const;
  bool Accepts(int column, int row, const QString& text) const;
  void SetText(int column, int row, const QString& text);
  void Resize(int length);

  // Fills the rows that have no name with the clipboard's lines, then normalises every name.
  void Paste(const QString& clipboard);
  // For the teachers who have none.
  void DrawPins(const QString& reserved_pin);

  // What a save stores. The first two pass over the rows that have no name.
  QStringList Names() const;
  std::vector<Teacher> Teachers() const;
  QStringList Lines() const;

 private:
  struct Row {
    int number = 0;
    QString name;
    QString class_text;
    std::optional<size_t> origin;  // The saved teacher with whom the row was filled.
    // What has been given since; it stands over what the saved teacher's code holds.
    std::optional<QString> years;
    QString category;
    QString pin;
  };

  QStringList Headers() const;
  QString TeacherText(int column, const Row& row) const;
  const Teacher* SavedTeacherOf(const Row& row) const;
  TeacherCode CodeOf(const Row& row) const;
  void NormalizeListNames();

  Kind kind_;
  std::vector<Row> rows_;
  std::vector<Teacher> saved_teachers_;
};

}  // namespace keron
