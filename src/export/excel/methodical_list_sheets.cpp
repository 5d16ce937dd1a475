// The sheets of the pupils' names: record by record, and mark by mark.
#include "export/excel/methodical_frame.h"
#include "export/excel/methodical_sheets.h"

namespace keron {
namespace {

constexpr char kListsLegend[] = "Списки учнів";

// Neighbouring records alternate in colour. The names under a record's marks stay on its page.
void TintBlocks(Sheet& sheet, const CellTable& table) {
  fill::Color tint = fill::kNone;
  std::optional<RowBlock> block;
  const auto end_block = [&] {
    if (block) sheet.KeepRowsTogether(*block);
  };
  // Table rows 0 and 1 are headers. A row whose first cell holds a number opens a block, and the
  // rows after it belong to that block until the next number. With "1", "" and "2" in sheet rows 7
  // to 9, the blocks are 7 to 8 and 9 alone.
  for (int table_row = 2; table_row < table.rows(); ++table_row) {
    const int row = SheetRow(table_row);
    // An empty cell converts to 0 and so continues the block, which means that running numbers
    // have to start at 1.
    if (const int number = table.At(0, table_row).toInt()) {
      tint = number % 2 == 1 ? fill::kPaleCyan : fill::kCream;
      sheet.Area(kA, row, kW, row).Edge(Side::kTop);
      // The finished block must be handed over before `block` is replaced. At the first record
      // there is none yet, and the call does nothing.
      end_block();
      block = RowBlock{.top = row, .bottom = row, .last_heading_column = kH};  // № to СБ.
    }
    if (block) block->bottom = row;
    sheet.Area(kA, row, kW, row).Edge(Side::kRight);
    // Starts at B, so column A keeps its gray.
    sheet.Area(kB, row, kW, row).Fill(tint);
  }
  // No further number follows the last record, so its block is closed here.
  end_block();
}

void WriteSources(Sheet& sheet, const std::vector<SourceLine>& sources) {
  int row = 3;
  for (const auto& [text, count] : sources) {
    sheet.Cell(kA, row).Text(QString::number(count)).Size(9).Bold().Italic().Color(ink::kGray);
    // The first colon ends the label, and adding 1 takes it in: in "Клас: 7" it is at index 4, so
    // five characters are styled. Later colons among the values do not matter.
    sheet.Cell(kB, row).Text(text).Characters(0, text.indexOf(':') + 1).Bold().Size(12);
    ++row;
  }
}

}  // namespace

Sheet NamesByRecordSheet(const CellTable& table, const QString& institution) {
  constexpr std::array kLevelInks = {ink::kMaroon, ink::kNavy, ink::kYellow, ink::kGreen};

  const int last_row = TableRange(table).bottom;
  Sheet sheet = MonitoringsSheet(table, institution, {kListsLegend});
  sheet.Area(kA, 5, kW, last_row).Font(Typeface::kArial, 11);
  sheet.Area(kB, 7, kE, last_row).AsText();
  sheet.Area(kI, 7, kW, last_row).Size(10);
  sheet.Area("A5:W6").Fill(fill::kGray).Lines();
  sheet.Area(kA, 5, kA, last_row).Fill(fill::kGray).Width(5);
  sheet.Area("I5:W6").Align(HAlign::kCenter);
  sheet.Area("I5:W5").Bold().Size(14);
  sheet.Area("B5:W5").AutoFit();
  for (const Level level : kLevels) {
    sheet.Area(kI + 4 * level, 5, kK + 4 * level, 5).Color(kLevelInks[level]);
  }
  // The gaps are narrowed after the fitting of B5:W5, which would otherwise set their widths
  // again.
  for (const int empty_column : {kL, kP, kT}) sheet.Cell(empty_column, 5).Width(1);
  TintBlocks(sheet, table);
  sheet.RepeatColumnsUpTo(kLastRecordColumn);
  return sheet;
}

Sheet NamesByMarkSheet(const CellTable& table, const QString& institution,
                       const std::vector<SourceLine>& sources) {
  constexpr int kHeaderRow = 8;
  constexpr std::array kLevelFills = {fill::kLightOrange, fill::kPaleCyan, fill::kPaleYellow,
                                      fill::kPaleGreen};

  // Counted from this sheet's own header row, since the table starts lower than usual: ten table
  // rows end in row 17.
  const int last_row = kHeaderRow + table.rows() - 1;
  Sheet sheet = MonitoringsSheet(table, institution, {kListsLegend}, kHeaderRow);
  WriteSources(sheet, sources);
  // Empties the table's column of sources, which WriteSources has put under the title. Four of
  // them take rows 3 to 6, above the cleared cells.
  sheet.Area("B7:B15").Clear();

  sheet.Area(kA, kHeaderRow, kN, last_row).Font(Typeface::kArial, 11).Lines();
  sheet.Area(kC, 10, kN, last_row).Size(9);
  sheet.Area(kA, kHeaderRow, kA, last_row).Fill(fill::kGray).Width(5);
  sheet.Area("B8").Fill(fill::kGray).Width(1);
  sheet.Area("C8:N9").Bold();
  sheet.Area("C8:N8").Align(HAlign::kCenter).Size(14).AutoFit();
  for (const Level level : kLevels) {
    sheet.Area(kC + 3 * level, kHeaderRow, kE + 3 * level, last_row).Fill(kLevelFills[level]);
  }
  // A row holds pupils of different records, and its number says no more than its place: the pages
  // across repeat no column, nor the title cut to the narrow first one.
  sheet.RepeatColumnsUpTo(0);
  return sheet;
}

}  // namespace keron
