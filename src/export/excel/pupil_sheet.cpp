/*
 * Builds the report of one pupil: two title lines, then a table with a row for each subject and a
 * column for each monitoring. ReportSheet writes the table's text, and the later steps only format
 * it, number the marks and add notes. They overlap on purpose, and the later one wins: FormatTable
 * lays the general ground, then PupilSheet repaints the teacher's column and the one that orders
 * the table. AddSources has to follow FormatTable, which tells an empty mark by its text before
 * any date is appended.
 */
#include "export/excel/pupil_sheet.h"

#include "export/excel/report_frame.h"

namespace keron {
namespace {

// Row 7: the headers are in row 5 and the totals in row 6.
constexpr int kFirstSubjectRow = SheetRow(2);

void AddTitles(Sheet& sheet, const PupilSheetOptions& options) {
  const QString opening = "Табель успішності учня ";
  const QString of_class = " " + options.class_text + " класу";
  sheet.Area("A1").Text(opening + of_class + "  " + options.school_name);
  sheet.Area("A1").Bold().Color(ink::kGreen).Font(Typeface::kArial, 14);
  // The offset and length hold only while the title starts with these two strings in this order.
  // The style of the whole cell is set first, so that this part can differ from it.
  sheet.Area("A1").Characters(opening.size(), of_class.size()).Color(ink::kNavy).Size(16).Italic();
  sheet.Area("A2").Text(options.pupil).AsText().Bold().Size(16).Color(ink::kNavy).Italic();
}

// `marks` are the cells under the numbers of the monitorings.
void FormatTable(Sheet& sheet, CellRange marks) {
  // The column just before the marks. It also serves as zero for their numbering: with marks from
  // F on, it is E, and F gets number 1.
  const int last_figure = marks.left - 1;
  sheet.Area(kA, 5, marks.right, marks.bottom).Font(Typeface::kArial, 11).Lines();
  sheet.Area("A5:A6").Merge().Width(3);
  sheet.Area("B5:B6").Merge();
  sheet.Area(marks.left, 5, marks.right, 5).Merge().Text("Моніторинг");
  sheet.Area(kA, 5, marks.right, 5).Align(VAlign::kCenter).Align(HAlign::kCenter);
  sheet.Area(kC, 6, marks.right, marks.bottom).Align(HAlign::kRight);

  sheet.Area(kA, 5, kB, marks.bottom).Fill(fill::kPaleGreen);
  sheet.Area(kA, 5, marks.right, 6).Fill(fill::kPaleGreen);
  // Repaints the figures from row 6 down, so only their header in row 5 stays green.
  sheet.Area(kC, 6, last_figure, marks.bottom).Fill(fill::kTan);

  for (int column = marks.left; column <= marks.right; ++column) {
    const QString number = QString::number(column - last_figure);
    sheet.Cell(column, 6).Text(number).Italic().Align(HAlign::kCenter);
    for (int row = marks.top; row <= marks.bottom; ++row) {
      const bool is_empty = sheet.At(column, row).text.isEmpty();
      sheet.Cell(column, row).Fill(is_empty ? fill::kGray : fill::kCream);
    }
  }
}

void AddSources(Sheet& sheet, CellRange marks, const std::vector<std::vector<MarkSource>>& all) {
  for (int row = marks.top; row <= marks.bottom; ++row) {
    // There must be an entry for each subject row, in the order of the rows. An entry may be
    // shorter than the row of marks: the cells left over get a comment with an empty kind and
    // topic, and no date.
    const std::vector<MarkSource>& sources = all[row - marks.top];
    for (int index = 0; index <= marks.right - marks.left; ++index) {
      const MarkSource source = index < std::ssize(sources) ? sources[index] : MarkSource();
      const SheetArea cell = sheet.Cell(marks.left + index, row);
      if (!source.date.isEmpty()) cell.Append("\n" + source.date);
      cell.Comment("ВК:" + source.kind + "\nТема:" + source.topic);
    }
  }
  sheet.Area(marks).Size(9).Color(ink::kGray).Align(HAlign::kCenter);
  // Restores the mark itself after the whole cell was made small and gray for the date. Two
  // characters cover a mark such as 12; after a mark of one digit the second is the line break.
  sheet.Area(marks).Characters(0, 2).Size(10).Color(ink::kBlack).Bold();
  sheet.Area(kA, marks.top, marks.right, marks.bottom).Align(VAlign::kTop);
}

void ExplainFigure(Sheet& sheet, int column) {
  constexpr std::pair<const char*, const char*> kMeanings[] = {{"СБ", "Середній бал"},
                                                               {"РзП", "Рейтинг з предмету"},
                                                               {"КоУ", "Коефіцієнт участі"},
                                                               {"Р/О", "Рекомендована оцінка"}};
  for (const auto& [header, meaning] : kMeanings) {
    if (sheet.At(column, 5).text == header) sheet.Cell(column, 5).Comment(meaning);
  }
}

}  // namespace

Sheet PupilSheet(const CellTable& table, const PupilSheetOptions& options) {
  const CellRange whole = TableRange(table);
  // The marks begin after the fixed columns: five of them fill A to E, and the marks start at F.
  const CellRange marks{SheetColumn(table.shape().fixed_columns), kFirstSubjectRow, whole.right,
                        whole.bottom};
  Sheet sheet = ReportSheet(table);
  AddTitles(sheet, options);
  FormatTable(sheet, marks);

  if (options.has_teacher_column) {
    // Replaces the right alignment and the tan that FormatTable gave to C as if it held a figure.
    sheet.Area(kC, 6, kC, whole.bottom).Align(HAlign::kLeft);
    sheet.Area(kC, 5, kC, whole.bottom).Fill(fill::kTurquoise);
    sheet.Area("C5:C6").Merge();
  }
  for (int column = options.has_teacher_column ? kD : kC; column < marks.left; ++column) {
    ExplainFigure(sheet, column);
    sheet.Cell(column, 6).Bold();
  }
  if (options.ordered_column) {
    // The option counts from 0 within the table, so 3 means column D.
    const int column = SheetColumn(*options.ordered_column);
    sheet.Cell(column, 5).Fill(fill::kTan);
    sheet.Area(column, 5, column, whole.bottom).Bold();
    sheet.Area(column, kFirstSubjectRow, column, whole.bottom).Italic();
  }

  sheet.Area(marks.left, 5, marks.right, 5).Width(5);
  if (options.sources) AddSources(sheet, marks, *options.sources);
  // Over a single column the header is not merged, and needs the room.
  const bool fits_marks = options.sources || marks.left == marks.right;
  // When the marks are left out here, they keep the width of 5 set above.
  sheet.Area(kB, 5, fits_marks ? marks.right : marks.left - 1, 5).AutoFit();
  return sheet;
}

}  // namespace keron
