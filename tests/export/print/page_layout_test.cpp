/*
 * Checks how a table is split into printed pages and where each text lands. The tables name every
 * cell by its column and row, so an expected page reads as a list of cells. The title, the header
 * row and column 1 return on each page that carries cells, while the first and last columns are
 * not printed.
 */
#include "export/print/page_layout.h"

#include "support/testing.h"

namespace keron {
namespace {

using testing::ElementsAre;

// Each cell holds its own column and row; the last column is empty, as a spare one is.
CellTable NumberedTable(int columns, int rows) {
  CellTable table({columns + 1, rows});
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      table.Set(column, row, QString("%1:%2").arg(column).arg(row));
    }
  }
  return table;
}

QStringList Describe(const std::vector<PrintedPage>& pages) {
  QStringList descriptions;
  for (const PrintedPage& page : pages) {
    QStringList texts;
    for (const PrintedText& text : page) texts.append(text.text);
    descriptions.append(texts.join(' '));
  }
  return descriptions;
}

TEST(PageLayout, ColumnsStandAsOnTheScreen) {
  const auto pages = LayOutPages("Т", NumberedTable(3, 3), {20, 100, 40, 5}, {4700, 6800});
  // Stops the test here if there is no page, since front() on an empty vector is undefined.
  ASSERT_EQ(pages.size(), 1u);

  QStringList places;
  for (const auto& [role, text, corner, right] : pages.front()) {
    places.append(QString("%1 %2,%3-%4").arg(text).arg(corner.x()).arg(corner.y()).arg(right));
  }
  EXPECT_THAT(places,
              ElementsAre("Т 0,100-4700", "1:0 10,300-600", "2:0 610,300-1090", "1:1 50,400-600",
                          "2:1 650,400-1090", "1:2 50,480-600", "2:2 650,480-1090"));
}

TEST(PageLayout, WhatDoesNotFitGoesOnWithTheHeaderAndTheNames) {
  const std::vector<int> widths = {20, 100, 50, 50, 50, 50};
  // Row 2 stands at 480 and takes 80, so a height of 560 holds it and 559 sends it to a new page.
  // A page of 1 by 1 still takes one row and one column beside the names, and the rows run out
  // before the next column starts.
  const struct {
    int columns;
    int rows;
    QSize page;
    QStringList pages;
  } cases[] = {
      {4, 3, {1200, 560}, {"Т 1:0 2:0 3:0 1:1 2:1 3:1 1:2 2:2 3:2"}},
      {4, 3, {1200, 559}, {"Т 1:0 2:0 3:0 1:1 2:1 3:1", "Т 1:0 2:0 3:0 1:2 2:2 3:2"}},
      {5, 2, {1200, 560}, {"Т 1:0 2:0 3:0 1:1 2:1 3:1", "Т 1:0 4:0 1:1 4:1"}},
      {4,
       3,
       {1, 1},
       {"Т 1:0 2:0 1:1 2:1", "Т 1:0 2:0 1:2 2:2", "Т 1:0 3:0 1:1 3:1", "Т 1:0 3:0 1:2 3:2"}},
      {3, 1, {1200, 560}, {"Т 1:0 2:0"}},
      {0, 9, {1200, 560}, {"Т"}},
  };
  for (const auto& [columns, rows, page, pages] : cases) {
    EXPECT_EQ(Describe(LayOutPages("Т", NumberedTable(columns, rows), widths, page)), pages);
  }
}

}  // namespace
}  // namespace keron
