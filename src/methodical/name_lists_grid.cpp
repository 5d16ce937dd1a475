/*
 * Presents the tables of names on the screen and lays them out for the workbook. ShowView chooses
 * between the blocks by record and the lists by mark, then resets widths, current cell and
 * scrolling. The header button does not switch the view itself: it emits next_view_, and the
 * window answers by calling ShowView, which works out where the button leads next.
 */
#include "methodical/name_lists_grid.h"

#include "export/excel/methodical_sheets.h"
#include "methodical/name_lists.h"
#include "ui/fonts.h"
#include "ui/pick_combo.h"

namespace keron {
namespace {

void StyleByMark(Cell cell, CellLook& look) {
  // Gives -1 and 0 for the two leading columns, so the test for a positive mark keeps the tints
  // off them.
  const int mark = cell.column - kSourcesColumn;
  if (cell == Cell{kSourcesColumn, 0}) {
    SetCaption(look, look.text);
    look.font = Font(8, kBold);
    look.color = color::kNavy;
  } else if (cell.row >= kFirstNameRow && mark > 0) {
    look.background = color::LevelTint(LevelOfMark(mark));
  }
}

}  // namespace

NameListsGrid::NameListsGrid(const MethodicalForms& forms, QWidget* parent)
    : FormGrid("Списки за шкалою", forms, parent) {
  SetDefaultRowHeight(20);
  connect(AddHeaderButton(Glyph::kDown, "Списки за всіма моніторингами", color::kMaroon, {0, 1}),
          &GlyphButton::clicked, this, [this] { emit ViewRequested(next_view_); });

  // The lists take rows 2 to 5 of the sources column, in the order of ListsSources.
  // BuildNamesByMark writes the same sources as text into these cells, so both must keep that
  // order.
  int row = kFirstNameRow;
  for (const ListsSource& source : ListsSources(forms)) {
    auto* list = new PickCombo(source.name, this);
    list->setFont(PixelFont(11, kRegular, Face::kNarrow));
    list->SetItems(source.values);
    list->SetText(source.name);
    PlaceControl(list, {kSourcesColumn, row++});
    source_lists_.push_back(list);
  }
}

void NameListsGrid::ShowView(FormView view) {
  view_ = view;
  next_view_ =
      view == FormView::kNamesByMark ? FormView::kDistinctNamesByMark : FormView::kNamesByMark;
  for (QWidget* list : source_lists_) list->setVisible(view != FormView::kNamesByRecord);
  view == FormView::kNamesByRecord ? ShowByRecord() : ShowByMark();
  // Has to follow the fitting in ShowByRecord or ShowByMark, which would otherwise undo this least
  // width.
  SetColumnWidth(0, std::max(ColumnWidth(0), 22));  // For the button.
  SetCurrent({0, 0});
  ScrollToStart();
}

void NameListsGrid::ShowByRecord() {
  NamesByRecord names = BuildNamesByRecord(forms());
  SetTable(std::move(names.table));
  // The styler owns the numbers, since it is called long after this method ends. It needs one
  // entry for each row of the table. Neighbouring records differ in tint by odd and even number,
  // and the empty last row shares the tint of the last record.
  SetStyler([numbers = std::move(names.numbers)](Cell cell, CellLook& look) {
    const int number = numbers[cell.row];
    if (cell.column == 0 || number == 0) return;
    look.background = number % 2 == 1 ? QColor(200, 255, 255) : QColor(255, 255, 200);
  });
  FitColumns();
}

void NameListsGrid::ShowByMark() {
  const bool repeats = view_ == FormView::kNamesByMark;
  SetTable(BuildNamesByMark(forms(), repeats ? Repetitions::kKept : Repetitions::kDropped));
  SetStyler(StyleByMark);
  FitColumns();
  SetColumnWidth(kSourcesColumn, 150);
}

Sheet NameListsGrid::LayOutSheet() const {
  if (view_ == FormView::kNamesByRecord) return NamesByRecordSheet(ToTable(), forms().institution);

  std::vector<SourceLine> lines;
  for (const ListsSource& source : ListsSources(forms())) {
    lines.push_back({source.Text(), static_cast<int>(source.values.size())});
  }
  return NamesByMarkSheet(ToTable(), forms().institution, lines);
}

}  // namespace keron
