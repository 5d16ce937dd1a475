/*
 * Turns one class report into three tables of text: the marks, the list and the summary. The
 * pupils themselves are not moved; an order is a vector of indexes into report_.pupils, which
 * PupilTable follows to write the rows. NarrowTable adds the headers that the marks and the list
 * share, and the public table methods fill in what is their own. Sorting, cycling the figure and
 * showing full dates change only the state kept here, so a caller must ask for a new table to see
 * the effect.
 */
#include "reports/class/class_tables.h"

#include "base/ordering.h"

namespace keron {
namespace {

constexpr char kAnnualKind[] = "Річний";
constexpr char kExternalKind[] = "Зовнішній";
constexpr int kShortDateLength = 5;
constexpr int kFewestNumberedMonitorings = 5;

// The places, in a list that runs from the highest level down, at which the levels begin.
std::vector<std::pair<int, Level>> LevelStarts(const LevelCounts& counts) {
  // With 3 high, 0 sufficient, 4 middle and 2 initial, the starts are 0 for high, 3 for middle and
  // 7 for initial. An empty level is left out, so no two levels claim one place.
  std::vector<std::pair<int, Level>> starts;
  int place = 0;
  for (const Level level : {kHigh, kSufficient, kMiddle, kInitial}) {
    if (counts[level] > 0) starts.emplace_back(place, level);
    place += counts[level];
  }
  return starts;
}

}  // namespace

QString ClassTitle(const ClassKey& class_key) {
  QString text = class_key.WholeClass().ClassText();
  if (!class_key.subgroup.isEmpty()) text += "(" + class_key.subgroup + ")";
  return text + " клас";
}

QString KindCode(const QString& kind) {
  if (kind == kAnnualKind) return "Ч";
  if (kind == kExternalKind) return "В";
  // The semesters keep their digit and gain a suffix, so "2-й семестр" becomes "2 с."; other kinds
  // fall through to their first letter, and an empty kind stays empty.
  if (kind == "1-й семестр" || kind == "2-й семестр") return kind.left(1) + " с.";
  return kind.left(1);
}

QString SpelledKind(const QString& kind) {
  if (kind == kAnnualKind) return "рі Ч ний";
  return kind == kExternalKind ? "зо В нішній" : kind;
}

// Both index vectors start empty, so they are filled here before a table or a pupil's place can be
// asked for.
ClassTables::ClassTables(ClassReport report) : report_(std::move(report)) {
  RestoreOrder();
  OrderList(ListOrder::kByAverage);
}

void ClassTables::CycleFigure() {
  figure_ = figure_ == Figure::kAverage         ? Figure::kParticipation
            : figure_ == Figure::kParticipation ? Figure::kQuality
                                                : Figure::kAverage;
}

QString ClassTables::FigureCaption() const {
  if (figure_ == Figure::kQuality) return FormulaName(report_.formula) + " ->";
  return figure_ == Figure::kAverage ? "СБ ->" : "КоУ ->";
}

QString ClassTables::FigureText(const ClassMonitoring& monitoring, Figure figure) const {
  if (figure == Figure::kQuality) return monitoring.levels.Quality(report_.formula).ToText();
  return ToText(figure == Figure::kAverage ? monitoring.average : monitoring.participation);
}

// The report's own order, 0, 1, 2 and so on. Both orders are built from it, and the summary uses
// it directly.
std::vector<int> ClassTables::BuildOrder() const {
  std::vector<int> order(report_.pupils.size());
  std::iota(order.begin(), order.end(), 0);
  return order;
}

// Rearranges the present marks order instead of starting from BuildOrder. The index is not
// checked, so it must be from 0 to monitoring_count() - 1.
void ClassTables::SortByMonitoring(int monitoring) {
  sorted_monitoring_ = monitoring;
  ExchangeSort(
      marks_order_, [&](int pupil) { return report_.pupils[pupil].MarkIn(monitoring); },
      std::greater<>());

  // The level starts are places in a list from the highest mark down, so they fit marks_order_
  // only after the sort above.
  const LevelCounts& levels = report_.monitorings[monitoring].levels;
  // One entry for each pupil, left empty except where a level begins.
  level_shares_ = QStringList(std::ssize(marks_order_));
  for (const auto& [place, level] : LevelStarts(levels)) {
    level_shares_[place] = QString::number(100 * levels[level] / levels.Total()) + "%";
  }
}

// The shares belong to places in the sorted list and would stand beside the wrong pupils if they
// outlived it.
void ClassTables::RestoreOrder() {
  marks_order_ = BuildOrder();
  sorted_monitoring_.reset();
  level_shares_.clear();
}

// Starts from the report's order each time, so earlier choices have no influence. The order by
// participation is sorted by average first, which makes that the order its own sort begins with.
void ClassTables::OrderList(ListOrder order) {
  const auto sort_by = [this](std::optional<Fixed<2>> ClassPupil::*figure) {
    // A pupil without the figure is compared by a default value, so the sort needs no separate
    // case for them.
    ExchangeSort(
        list_places_,
        [&](int pupil) { return (report_.pupils[pupil].*figure).value_or(Fixed<2>()); },
        std::greater<>());
  };
  list_order_ = order;
  list_places_ = BuildOrder();
  sort_by(&ClassPupil::average);
  if (order == ListOrder::kByParticipation) sort_by(&ClassPupil::participation);
}

// The pupils' rows and the corner above them; the monitorings' headers are left to the caller.
CellTable ClassTables::PupilTable(const std::vector<int>& order, int fixed_columns,
                                  int fixed_rows) const {
  // The extra column is the spare one: 4 fixed columns and 3 monitorings make 8, with the marks in
  // columns 4 to 6 and column 7 empty.
  CellTable table({.columns = fixed_columns + monitoring_count() + 1,
                   .fixed_columns = fixed_columns,
                   .fixed_rows = fixed_rows});
  const Course& course = report_.course;
  table.AppendRow({"", course.subject, "СБ", " КоУ  "});
  table.AppendRow({"", course.teacher, ToText(report_.average), ToText(report_.participation)});
  while (table.rows() < fixed_rows - 1) table.AppendRow();
  // The filler rows above keep the class title in the last fixed row. With 3 fixed rows there are
  // none; with 4 there is one, which the summary uses for its topics.
  table.AppendRow({"№ ", ClassTitle(course.class_key)});

  for (const int index : order) {
    const ClassPupil& pupil = report_.pupils[index];
    // Taken before the row is appended, so it is the index of the new row. Numbers follow the
    // place in the order: row 3 under 3 fixed rows is pupil 1.
    const int row = table.rows();
    table.AppendRow({QString::number(row - fixed_rows + 1), pupil.name, ToText(pupil.average),
                     ToText(pupil.participation)});
    for (int monitoring = 0; monitoring < monitoring_count(); ++monitoring) {
      table.Set(fixed_columns + monitoring, row, MarkText(pupil.MarkIn(monitoring)));
    }
  }
  return table;
}

// What the marks table and the list have in common.
CellTable ClassTables::NarrowTable(const std::vector<int>& order, int fixed_columns) const {
  CellTable table = PupilTable(order, fixed_columns, kFirstPupilRow);
  // The last fixed column is the participation column in the marks table and the share column in
  // the list, so the caption stands next to the figures in both.
  table.Set(fixed_columns - 1, kFigureRow, FigureCaption());
  int column = fixed_columns;
  for (const ClassMonitoring& monitoring : report_.monitorings) {
    const QString date = JournalDateText(monitoring.date);
    table.Set(column, kDateRow, full_dates_ ? date : date.left(kShortDateLength));
    table.Set(column, kKindRow, KindCode(monitoring.kind));
    table.Set(column++, kFigureRow, FigureText(monitoring, figure_));
  }
  return table;
}

CellTable ClassTables::MarksTable() const { return NarrowTable(marks_order_, kFirstMarkColumn); }

// The pupils' order and the chosen figure carry over from the marks table; only the two rows that
// may be shortened are written again.
CellTable ClassTables::MarksTableForExport() const {
  CellTable table = MarksTable();
  int column = kFirstMarkColumn;
  for (const ClassMonitoring& monitoring : report_.monitorings) {
    table.Set(column, kDateRow, JournalDateText(monitoring.date));
    table.Set(column++, kKindRow, monitoring.kind);
  }
  return table;
}

QString ClassTables::ListNumberPrefix(int monitoring) const {
  // Four monitorings get no numbers even with full dates; five do.
  if (!full_dates_ || monitoring_count() < kFewestNumberedMonitorings) return {};
  return QString("[%1]  ").arg(monitoring + 1);
}

CellTable ClassTables::ListTable() const {
  CellTable table = NarrowTable(list_places_, kFirstListMarkColumn);
  table.Set(kShareColumn, kDateRow, FormulaName(report_.formula));
  table.Set(kShareColumn, kKindRow, report_.pupil_levels.Quality(report_.formula).ToText());
  for (int monitoring = 0; monitoring < monitoring_count(); ++monitoring) {
    const int column = kFirstListMarkColumn + monitoring;
    table.Set(column, kKindRow, ListNumberPrefix(monitoring) + table.At(column, kKindRow));
  }

  // Shares are placed only in the order by average, as the starts assume a list that runs from the
  // highest level down.
  if (list_order_ == ListOrder::kByAverage) {
    for (const auto& [place, level] : LevelStarts(report_.pupil_levels)) {
      table.Set(kShareColumn, kFirstPupilRow + place, report_.pupil_levels.Share(level).ToText());
    }
    return table;
  }
  for (int row = kFirstPupilRow; row < table.rows(); ++row) {
    // Only the order by participation gets this far; there a missing participation reads "0"
    // instead of what PupilTable wrote.
    if (!ListPupil(row - kFirstPupilRow).participation) table.Set(kParticipationColumn, row, "0");
  }
  return table;
}

QString ClassTables::SummaryCaption() const { return "СБ/КоУ/" + FormulaName(report_.formula); }

CellTable ClassTables::SummaryTable() const {
  const QString figures = "%1 / %2 / %3";
  CellTable table = PupilTable(BuildOrder(), kFirstMarkColumn, kSummaryFigureRow + 1);
  table.Set(kParticipationColumn, kTopicRow, "СБ ->");
  // The three-argument arg fills all places at once, so a percent sign and digit within a figure
  // would not be taken for another place.
  table.Set(kParticipationColumn, kSummaryFigureRow, figures.arg("", "", ""));

  int column = kFirstMarkColumn;
  for (const ClassMonitoring& monitoring : report_.monitorings) {
    table.Set(column, kDateRow, JournalDateText(monitoring.date));
    table.Set(column, kKindRow, SpelledKind(monitoring.kind));
    table.Set(column, kTopicRow, monitoring.topic);
    table.Set(column++, kSummaryFigureRow,
              figures.arg(FigureText(monitoring, Figure::kAverage),
                          FigureText(monitoring, Figure::kParticipation),
                          FigureText(monitoring, Figure::kQuality)));
  }
  return table;
}

}  // namespace keron
