#include "export/excel/page_setup.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <tuple>

#include "export/excel/sheet_metrics.h"

namespace keron {
namespace {

// Lengths are in points here.
constexpr double kPointsPerInch = 72;
constexpr double kA4Width = 595.3;
constexpr double kA4Height = 841.9;
constexpr double kPrintedWidth = kA4Width - 2 * kPointsPerInch * kPageMargin;
constexpr double kPrintedHeight = kA4Height - 2 * kPointsPerInch * kPageMargin;
constexpr double kFullEnough = 0.25;  // Of the last page across.
// Titles that would take more of a page leave too little room for what they head.
constexpr double kMostRepeated = 0.5;

// As a spreadsheet program turns a width in digits of its standard font into pixels. Another draws
// the same columns up to 7 % wider: planning for that one keeps the print legible in both.
double ColumnLength(double width) {
  constexpr double kDigit = 7;
  constexpr double kPadding = 5;
  constexpr double kPointsPerPixel = 0.75;
  constexpr double kWiderProgram = 1.07;
  const double pixels = width < 1 ? std::floor(width * (kDigit + kPadding) + 0.5)
                                  : std::floor(width * kDigit + 0.5) + kPadding;
  return pixels * kPointsPerPixel * kWiderProgram;
}

// The rows or the columns of a sheet, numbered from 1.
struct Line {
  std::vector<double> lengths;
  int last_repeated = 0;  // Those up to it that each page after the first repeats; 0 for none.
  int first_repeated = 0;
  // Of each position, the first and last of each merge or block that holds it and the one before.
  std::vector<std::vector<std::pair<int, int>>> kept_with_previous;

  void KeepTogether(int first, int last) {
    if (last <= first) return;
    kept_with_previous.resize(lengths.size() + 1);
    for (int at = first + 1; at <= std::min(last, count()); ++at) {
      kept_with_previous[at].emplace_back(first, last);
    }
  }
  const std::vector<std::pair<int, int>>& KeptWithPrevious(int at) const {
    static const std::vector<std::pair<int, int>> kNone;
    return at < std::ssize(kept_with_previous) ? kept_with_previous[at] : kNone;
  }

  int count() const { return static_cast<int>(lengths.size()); }
  double Length(int first, int last) const {
    return std::accumulate(lengths.begin() + first - 1, lengths.begin() + last, 0.0);
  }
  double Repeated() const { return last_repeated > 0 ? Length(first_repeated, last_repeated) : 0; }
};

Line ColumnLine(const Sheet& sheet) {
  Line line{.last_repeated = sheet.print_titles().last_column,
            .first_repeated = sheet.print_titles().last_column > 0 ? kA : 0};
  for (int column = kA; column <= sheet.columns(); ++column) {
    line.lengths.push_back(ColumnLength(WidthForNumbers(sheet, column)));
  }
  for (const CellRange& merge : sheet.merges()) line.KeepTogether(merge.left, merge.right);
  return line;
}

Line RowLine(const Sheet& sheet) {
  Line line{.lengths = WrittenRowHeights(sheet),
            .last_repeated = sheet.print_titles().last_row,
            .first_repeated = sheet.print_titles().first_row};
  for (const CellRange& merge : sheet.merges()) line.KeepTogether(merge.top, merge.bottom);
  for (const RowBlock& block : sheet.row_blocks()) line.KeepTogether(block.top, block.bottom);
  return line;
}

double Repeatable(const Line& line, double room) {
  const double repeated = line.Repeated();
  return repeated <= room * kMostRepeated ? repeated : 0;
}

// As many of the leading columns that say whose row it is as leave the rest of a page to the
// others.
int RepeatableColumns(const Line& columns, double room) {
  int last = columns.last_repeated;
  while (last > 0 && columns.Length(1, last) > room * kMostRepeated) --last;
  return last;
}

// The first of each page after the first, when each page holds `room` and those after the first
// begin with `repeated`. A break is moved back before a merge or block that it would cut, unless
// that is too long for a page.
std::vector<int> Breaks(const Line& line, double room, double repeated) {
  std::vector<int> breaks;
  int start = 1;
  double used = 0;
  for (int next = 1; next <= line.count(); ++next) {
    const double length = line.lengths[next - 1];
    if (used + length > room && next > start) {
      // Back to the earliest first of what it would cut, and again from there.
      int at = next;
      for (int from = 0; from != at;) {
        from = at;
        for (const auto& [first, last] : line.KeptWithPrevious(from)) {
          if (first > start && first < at && repeated + line.Length(first, last) <= room) {
            at = first;
          }
        }
      }
      breaks.push_back(at);
      start = at;
      used = repeated + (at < next ? line.Length(at, next - 1) : 0);
    }
    used += length;
  }
  return breaks;
}

// Lowers the room that the pages across are filled to for as long as their number stays, so that
// the columns spread evenly over them.
std::vector<int> BalancedBreaks(const Line& line, double room, double repeated) {
  const std::vector<int> greedy = Breaks(line, room, repeated);
  if (greedy.empty()) return greedy;
  constexpr int kHalvings = 30;  // Leaves the room known to within a billionth.
  double low = 0;
  double high = room;
  std::vector<int> best = greedy;
  for (int step = 0; step < kHalvings; ++step) {
    const double middle = (low + high) / 2;
    std::vector<int> breaks = Breaks(line, middle, repeated);
    if (breaks.size() == greedy.size()) {
      high = middle;
      best = std::move(breaks);
    } else {
      low = middle;
    }
  }
  return best;
}

// A page across that would hold a single column of its own takes the last of the page before,
// where it has room for it and that page keeps two.
void AvoidSingleColumns(const Line& line, std::vector<int>& breaks, double room,
                        int last_repeated) {
  const double repeated = last_repeated > 0 ? line.Length(1, last_repeated) : 0;
  for (size_t page = 0; page < breaks.size(); ++page) {
    const int start = breaks[page];
    const int end = page + 1 < breaks.size() ? breaks[page + 1] : line.count() + 1;
    const int previous = page > 0 ? breaks[page - 1] : 1;
    const bool is_single = end - start < 2;
    const bool can_give = start - 1 - std::max(previous, last_repeated + 1) >= 2;
    if (is_single && can_give && line.KeptWithPrevious(start - 1).empty() &&
        repeated + line.Length(start - 1, end - 1) <= room) {
      --breaks[page];
    }
  }
}

// Whether each page across holds two columns of its own at least, and the last is a quarter full.
bool IsBalanced(const Line& line, const std::vector<int>& breaks, double room, int last_repeated) {
  if (breaks.empty()) return true;
  const double repeated = last_repeated > 0 ? line.Length(1, last_repeated) : 0;
  int start = 1;
  for (size_t page = 0; page <= breaks.size(); ++page) {
    const int end = page < breaks.size() ? breaks[page] : line.count() + 1;
    const int own = end - std::max(start, last_repeated + 1);
    if (own < 2) return false;
    start = end;
  }
  return repeated + line.Length(breaks.back(), line.count()) >= kFullEnough * room;
}

// A title that runs on beyond those columns would be cut at their edge, or, past the edge of the
// page, print on a page of its own, so it is wrapped within them instead. Returns whether any was.
// With `page_room`, in points, one that stays on the paper is left as it is.
bool KeepTitlesWithin(Sheet& sheet, int last_column, double page_room = 0) {
  constexpr double kNarrowest = 10;  // Narrower, a title would take a line for each word.
  bool wrapped = false;
  for (int row = 1; row < sheet.print_titles().first_row; ++row) {
    double before = 0;  // On the page, left of the title.
    for (int column = kA; column <= last_column;
         before += ColumnLength(sheet.ColumnWidth(column++))) {
      const SheetCell& cell = sheet.At(column, row);
      if (cell.text.isEmpty() || cell.is_merged) continue;
      double room = 0;
      bool is_free = true;
      for (int other = column; other <= last_column; ++other) {
        room += sheet.ColumnWidth(other);
        is_free &= other == column ||
                   (sheet.At(other, row).text.isEmpty() && !sheet.At(other, row).is_merged);
      }
      const double width = OneLineWidth(cell);
      const bool runs_off_page = page_room == 0 || before + ColumnLength(width) > page_room;
      if (!is_free || room < kNarrowest || width <= room || !runs_off_page) continue;
      sheet.Area(column, row, last_column, row).Merge().Wrap().Align(VAlign::kTop);
      wrapped = true;
    }
  }
  return wrapped;
}

// The size of the smallest text that the sheet shows, in points.
int SmallestText(const Sheet& sheet) {
  int smallest = std::numeric_limits<int>::max();
  for (int row = 1; row <= sheet.rows(); ++row) {
    for (int column = kA; column <= sheet.columns(); ++column) {
      const SheetCell& cell = sheet.At(column, row);
      for (int i = 0; i < cell.text.size(); ++i) {
        if (!cell.text[i].isSpace()) smallest = std::min<int>(smallest, cell.FontAt(i).size);
      }
    }
  }
  return smallest;
}

struct Plan {
  PageSetup page;
  bool is_balanced = true;

  auto Order() const {
    const bool is_written =
        page.row_breaks.size() <= kMostPageBreaks && page.column_breaks.size() <= kMostPageBreaks;
    return std::tuple(!is_written, !is_balanced, page.pages_across(),
                      page.pages_across() * page.pages_down(), -page.scale);
  }
};

Plan PlanAt(const Line& columns, const Line& rows, bool landscape, int scale, bool one_wide) {
  const double room_across = (landscape ? kPrintedHeight : kPrintedWidth) * 100 / scale;
  const double room_down = (landscape ? kPrintedWidth : kPrintedHeight) * 100 / scale;
  Plan plan{.page = {.landscape = landscape, .scale = scale}};
  PageSetup& page = plan.page;

  const int last_repeated = RepeatableColumns(columns, room_across);
  page.repeated.last_column = last_repeated;
  if (!one_wide) {
    const double repeated = last_repeated > 0 ? columns.Length(1, last_repeated) : 0;
    page.column_breaks = BalancedBreaks(columns, room_across, repeated);
    AvoidSingleColumns(columns, page.column_breaks, room_across, last_repeated);
    plan.is_balanced = IsBalanced(columns, page.column_breaks, room_across, last_repeated);
  }
  const double repeated = Repeatable(rows, room_down);
  page.row_breaks = Breaks(rows, room_down, repeated);
  if (repeated > 0) {
    page.repeated.first_row = rows.first_repeated;
    page.repeated.last_row = rows.last_repeated;
  }
  return plan;
}

// The last column of the first page across.
int FirstPageEnd(const Sheet& sheet, const PageSetup& page) {
  return page.column_breaks.empty() ? sheet.columns() : page.column_breaks.front() - 1;
}

}  // namespace

int LegibleScale(const Sheet& sheet) {
  const int smallest = SmallestText(sheet);
  if (smallest == std::numeric_limits<int>::max()) return kLegibleScale;
  return std::max(kLegibleScale, (100 * kSmallestPrintedText + smallest - 1) / smallest);
}

PageSetup FitToPaper(const Sheet& sheet) {
  const Line columns = ColumnLine(sheet);
  const Line rows = RowLine(sheet);
  const double width = columns.Length(1, columns.count());
  const int legible = std::min(LegibleScale(sheet), 100);

  std::optional<Plan> best;
  for (const bool landscape : {false, true}) {
    const double room = landscape ? kPrintedHeight : kPrintedWidth;
    const int fitting = width > room ? static_cast<int>(std::floor(100 * room / width)) : 100;
    for (int scale = legible; scale <= 100; ++scale) {
      Plan plan = PlanAt(columns, rows, landscape, scale, scale <= fitting);
      if (!best || plan.Order() < best->Order()) best = std::move(plan);
    }
  }
  return best->page;
}

PrintedSheet LayOnPaper(const Sheet& sheet) {
  PrintedSheet printed{.sheet = sheet, .page = FitToPaper(sheet)};
  // Wrapping makes rows higher, and the pages may then change; it is not undone.
  for (int pass = 0; pass < 2; ++pass) {
    const PageSetup& page = printed.page;
    bool wrapped = false;
    if (page.pages_across() > 1 && page.repeated.last_column > 0) {
      wrapped |= KeepTitlesWithin(printed.sheet, page.repeated.last_column);
    }
    // One page wide, a title may run on over the paper beyond the table.
    const double room = (page.landscape ? kPrintedHeight : kPrintedWidth) * 100 / page.scale;
    wrapped |= KeepTitlesWithin(printed.sheet, FirstPageEnd(printed.sheet, page),
                                page.pages_across() == 1 ? room : 0);
    if (!wrapped) break;
    printed.page = FitToPaper(printed.sheet);
  }
  printed.heights = WrittenRowHeights(printed.sheet);
  printed.sheet.CutMerges(printed.page.row_breaks, printed.page.column_breaks);
  printed.sheet.RepeatBlockHeadings(printed.page.row_breaks);
  return printed;
}

std::vector<double> WrittenRowHeights(const Sheet& sheet) {
  const std::map<int, double> heights = RowHeights(sheet);
  std::vector<double> all(sheet.rows(), kStandardRowHeight);
  for (const auto& [row, height] : heights) {
    if (row <= sheet.rows()) all[row - 1] = std::max(height, kStandardRowHeight);
  }
  return all;
}

}  // namespace keron
