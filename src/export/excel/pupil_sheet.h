// The sheet of the pupil report.
#pragma once

#include "export/excel/sheet.h"

namespace keron {

// The work for which a mark was given.
struct MarkSource {
  QString date;
  QString kind;
  QString topic;
};

struct PupilSheetOptions {
  QString school_name;  // Between slashes.
  QString class_text;
  QString pupil;
  bool has_teacher_column = false;
  std::optional<int> ordered_column;  // Of the table.
  // Given for the view with dates: for each subject, the source of each of its marks.
  std::optional<std::vector<std::vector<MarkSource>>> sources;
};

// The table's fixed columns are the number, the subject, maybe the teacher, and the figures; the
// marks follow. Its rows are the headers, the totals and the subjects.
Sheet PupilSheet(const CellTable& table, const PupilSheetOptions& options);

}  // namespace keron
