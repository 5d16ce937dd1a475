/*
 * Shows the journal as a grid and carries the current row both ways between the grid and the
 * document. ShowRecords gives the grid a fresh view whenever the lists, the records or the
 * selection change, and a row chosen in the grid goes back through Select. Changes to the records
 * also lead to a measuring of the columns, and the joined header cells are laid out again after a
 * width changes, because they depend on the total width.
 */
#include "journal/view/journal_list.h"

#include <QMouseEvent>
#include <numeric>

#include "ui/fonts.h"

namespace keron {
namespace {

using enum JournalColumn;

constexpr int kColumns = JournalView::kListColumns;
constexpr std::array<int, kColumns> kStartWidths = {35, 45, 35, 115, 45, 120, 80,
                                                    55, 35, 30, 30,  30, 30,  35};
constexpr QColor kHeaderColor(255, 184, 255);
constexpr QColor kRowColor(200, 240, 200);
constexpr QColor kCurrentRowColor(128, 255, 160);
constexpr QColor kQuestionRowColor(255, 128, 128);

bool HasTotal(int column) {
  // Relies on the order of JournalColumn: whatever is declared from kAverage on counts as having a
  // total.
  const auto role = static_cast<JournalColumn>(column);
  return role == kParticipation || role >= kAverage;
}

}  // namespace

JournalList::JournalList(const DataFolder& data, JournalDocument& document, QWidget* parent)
    : Grid("Журнал", parent), data_(data), document_(document) {
  setFont(Font(9));
  viewport()->setMouseTracking(true);
  SetColors(kRowColor, kHeaderColor);
  SetRuleColors(color::kBlack, color::kBlack);
  SetHighlight(Highlight::kNone);
  SetStyler([this](Cell cell, CellLook& look) { StyleCell(cell, look); });
  SetHints([this](Cell cell) { return HintOf(cell); });

  // Runs before CurrentChanged is connected below, so setting the first current row does not call
  // back into the document.
  ShowRecords();
  for (int column = 0; column < kColumns; ++column) {
    SetColumnWidth(column, kStartWidths[column] - 1);
  }
  PlaceJournalHeaderPanels();

  connect(&data, &DataFolder::ListsChanged, this, &JournalList::ShowRecords);
  connect(&document, &JournalDocument::Changed, this, &JournalList::ShowRecords);
  connect(&document, &JournalDocument::CurrentChanged, this, &JournalList::ShowRecords);
  connect(&document, &JournalDocument::Changed, this, &JournalList::MeasureSoon);
  connect(this, &Grid::CurrentChanged, this, [this](Cell cell) {
    const int index = cell.row - JournalView::kFirstRecordRow;
    // The row after the last record is the entry row. With 3 records, indexes 0 to 2 select a
    // record and index 3 selects kEntryRow.
    document_.Select(index < std::ssize(document_.journal()) ? JournalRow(index) : kEntryRow);
  });
}

void JournalList::SetInQuestion(bool in_question) { setEnabled(!in_question); }

JournalView JournalList::View() const {
  return {document_.journal(), document_.totals(), data_.lists().Formula()};
}

int JournalList::CurrentRow() const {
  // The reverse of the step in the constructor: without a current record the journal's size serves
  // as the index, which gives the entry row.
  return JournalView::kFirstRecordRow +
         document_.current().value_or(static_cast<int>(document_.journal().size()));
}

void JournalList::ShowRecords() {
  const JournalView view = View();
  SetSource(
      {.columns = kColumns, .rows = view.rows(), .fixed_rows = JournalView::kFirstRecordRow},
      [view](Cell cell) { return view.Text(static_cast<JournalColumn>(cell.column), cell.row); });
  // A row picked in the grid comes back here through the document. The comparison stops the echo,
  // which would also throw the cell back to column 0.
  if (current()->row != CurrentRow()) SetCurrent({0, CurrentRow()});
}

// A posted call comes before the painting that the change has asked for, which waits for the
// events of the queue: the list is painted once, in its new widths.
void JournalList::MeasureSoon() {
  // A true flag means that a call is already in the queue and will see this change too.
  if (std::exchange(is_measure_due_, true)) return;
  QMetaObject::invokeMethod(
      this,
      [this] {
        is_measure_due_ = false;
        AutoSizeJournalColumns();
      },
      Qt::QueuedConnection);
}

void JournalList::AutoSizeJournalColumns() {
  if (document_.journal().empty()) return;

  // Measured in bold, the font of the header, the totals and the current row, so that a row does
  // not outgrow its column on becoming current.
  const TextRuler ruler(Font(9, kBold));
  std::vector<int> widths;
  for (const QStringList& texts : View().WidestCandidates(document_.values())) {
    int widest = 0;
    for (const QString& text : texts) widest = std::max(widest, ruler.Width(text));
    widths.push_back(widest + 5);
  }
  const int sum = std::accumulate(widths.begin(), widths.end(), 0);
  // Narrow tables get some air in each column: a sum of 650 adds 3 + 1 = 4 pixels, 700 adds 1, and
  // 720 or more adds none.
  const int spare = (sum < 670 ? 3 : 0) + (sum < 720 ? 1 : 0);
  for (int column = 0; column < kColumns; ++column) {
    const int width = widths[column] + spare - 1;  // Less the rule that the grid adds.
    // Most edits change no width, and the list need not then be painted a second time.
    if (width == ColumnWidth(column)) continue;
    SetColumnWidth(column, width);
    PlaceJournalHeaderPanels();
  }
}

// A table too wide for the window has plain header cells.
bool JournalList::HasHeaderPanel(int column) const {
  const int width = ContentSize().width();
  // At a width of 745 the quality column already has a plain header while the others keep their
  // panels.
  return static_cast<JournalColumn>(column) == kQuality ? width <= 740 : width < 750;
}

void JournalList::PlaceJournalHeaderPanels() {
  std::vector<CellBlock> spans;
  for (int column = 0; column < kColumns; ++column) {
    // A column with a total needs its second cell for the figure, so it is not joined.
    if (HasHeaderPanel(column) && !HasTotal(column)) spans.push_back({column, 0, 1, 2});
  }
  SetSpans(std::move(spans));
}

void JournalList::StyleCell(Cell cell, CellLook& look) const {
  look.color = color::kBlack;
  if (cell.row == JournalView::kHeaderRow) {
    look.color = color::kNavy;
    look.font.setBold(true);
    if (!HasHeaderPanel(cell.column)) return;
    look.text = look.text.trimmed();
    look.alignment = Qt::AlignCenter;
    if (cell == hovered_ && HasTotal(cell.column)) look.font = Font(10, kBold);
  } else if (cell.row == JournalView::kTotalsRow) {
    look.color = color::kBlue;
    look.font.setBold(true);
  } else if (cell.row == CurrentRow()) {
    // SetInQuestion reaches the painting through the enabled state: disabling the list both stops
    // input and turns this row red.
    look.background = isEnabled() ? kCurrentRowColor : kQuestionRowColor;
    look.font.setBold(true);
  }
}

QString JournalList::HintOf(Cell cell) const {
  // Where there is no total, the header's hint also covers the totals row, matching the joined
  // cell.
  if (cell.row > (HasTotal(cell.column) ? JournalView::kHeaderRow : JournalView::kTotalsRow)) {
    return {};
  }
  switch (static_cast<JournalColumn>(cell.column)) {
    case kSchool:
      return "Код школи у системі";
    case kParticipation:
      return "Коефіцієнт участі";
    case kAverage:
      return "Середній бал";
    case kInitialShare:
    case kMiddleShare:
    case kSufficientShare:
    case kHighShare:
      // Needs the four share columns to be consecutive and in the order of kLevels.
      return LevelName(kLevels[cell.column - static_cast<int>(kInitialShare)]) + " рівень (%)";
    case kQuality:
      return FormulaHint(data_.lists().Formula());
    default:
      return {};
  }
}

void JournalList::mouseMoveEvent(QMouseEvent* event) {
  std::optional<Cell> cell = CellAt(event->pos());
  if (cell && cell->row != JournalView::kHeaderRow) cell.reset();
  // The exchange yields the former cell, so the grid is repainted when the hovered cell changes
  // and not on every mouse move.
  if (std::exchange(hovered_, cell) != cell) Refresh();
}

void JournalList::leaveEvent(QEvent*) {
  hovered_.reset();
  Refresh();
}

}  // namespace keron
