#include "export/excel/page_setup.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

#include "export/excel/sheet_metrics.h"

namespace keron {
namespace {

// Lengths are in points here.
constexpr double kA4Width = 595.3;
constexpr double kA4Height = 841.9;
constexpr double kPrintedWidth = kA4Width - 2 * 72 * kPageMargin;
constexpr double kPrintedHeight = kA4Height - 2 * 72 * kPageMargin;
constexpr double kStandardHeight = 15;

// As a spreadsheet program turns a width in digits of its standard font into pixels. Another draws
// the same columns some 6 % wider: planning for that one keeps the print legible in both.
double ColumnLength(double width) {
  constexpr double kDigit = 7;
  constexpr double kPadding = 5;
  constexpr double kPointsPerPixel = 0.75;
  constexpr double kWiderProgram = 1.07;
  const double pixels = width < 1 ? std::floor(width * (kDigit + kPadding) + 0.5)
                                  : std::floor(width * kDigit + 0.5) + kPadding;
  return pixels * kPointsPerPixel * kWiderProgram;
}

struct Lengths {
  std::vector<double> all;
  double repeated = 0;  // Of the leading ones that each page after the first repeats.
};

Lengths ColumnLengths(const Sheet& sheet) {
  Lengths lengths;
  for (int column = kA; column <= sheet.columns(); ++column) {
    lengths.all.push_back(ColumnLength(WidthForNumbers(sheet, column)));
    if (column <= sheet.print_titles().last_column) lengths.repeated += lengths.all.back();
  }
  return lengths;
}

Lengths RowLengths(const Sheet& sheet) {
  const std::map<int, double> heights = RowHeights(sheet);
  const PrintTitles& titles = sheet.print_titles();
  Lengths lengths;
  for (int row = 1; row <= sheet.rows(); ++row) {
    const auto given = heights.find(row);
    lengths.all.push_back(given == heights.end() ? kStandardHeight : given->second);
    if (row >= titles.first_row && row <= titles.last_row) lengths.repeated += lengths.all.back();
  }
  return lengths;
}

// Titles that would take half a page leave too little room for what they head.
double Repeatable(double repeated, double room) { return repeated <= room / 2 ? repeated : 0; }

// Each page holds `room`, and those after the first begin with the repeated lengths.
int PageCount(const std::vector<double>& lengths, double room, double repeated) {
  int pages = 1;
  double used = 0;
  double start = 0;
  for (const double length : lengths) {
    if (used + length > room && used > start) {
      ++pages;
      used = start = repeated;
    }
    used += length;
  }
  return pages;
}

PageSetup FitTo(const Lengths& columns, const Lengths& rows, const PrintTitles& titles,
                bool landscape) {
  const double room_across = landscape ? kPrintedHeight : kPrintedWidth;
  const double room_down = landscape ? kPrintedWidth : kPrintedHeight;
  const double width = std::accumulate(columns.all.begin(), columns.all.end(), 0.0);

  PageSetup page{.landscape = landscape};
  if (width > room_across) page.scale = static_cast<int>(std::floor(100 * room_across / width));
  if (page.scale < kLegibleScale) {
    page.scale = kLegibleScale;
    const double room = room_across * 100 / page.scale;
    const double repeated = Repeatable(columns.repeated, room);
    page.pages_across = PageCount(columns.all, room, repeated);
    if (repeated > 0) page.repeated.last_column = titles.last_column;
  }
  const double room = room_down * 100 / page.scale;
  const double repeated = Repeatable(rows.repeated, room);
  page.pages_down = PageCount(rows.all, room, repeated);
  if (repeated > 0) {
    page.repeated.first_row = titles.first_row;
    page.repeated.last_row = titles.last_row;
  }
  return page;
}

}  // namespace

PageSetup FitToPaper(const Sheet& sheet) {
  const Lengths columns = ColumnLengths(sheet);
  const Lengths rows = RowLengths(sheet);
  const PageSetup portrait = FitTo(columns, rows, sheet.print_titles(), false);
  const PageSetup landscape = FitTo(columns, rows, sheet.print_titles(), true);
  const auto order = [](const PageSetup& page) {
    return std::tuple(page.pages_across, page.pages_across * page.pages_down, -page.scale);
  };
  return order(landscape) < order(portrait) ? landscape : portrait;
}

}  // namespace keron
