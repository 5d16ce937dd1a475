/*
 * Drives a large grid with two fixed columns and two fixed rows by keys, clicks, drags and
 * scrolling. The grid asks a callback for its texts, so the tests can count the requests and
 * change a text behind it. For editing, the editor's signal writes into the fixture's text, which
 * the grid then reads back through the same callback.
 */
#include <QCheckBox>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "support/grids.h"
#include "ui/grid_editor.h"

namespace keron {
namespace {

class GridTest : public testing::Test {
 protected:
  GridTest() {
    grid_.SetSource({.columns = 50, .rows = 10'000, .fixed_columns = 2, .fixed_rows = 2},
                    [this](Cell cell) {
                      ++texts_asked_;
                      // Cells are {column, row}, so {2, 2} is the first one outside the fixed
                      // area. It shows the text under edit; the others show their row number.
                      return cell == Cell{2, 2} ? edited_ : QString::number(cell.row);
                    });
    grid_.resize(400, 300);
    grid_.show();
  }

  // This and edited_ are declared before grid_ so that they outlive it, as its callback uses both.
  int texts_asked_ = 0;
  QString edited_ = "було";
  Grid grid_{"Таблиця", nullptr};
};

TEST_F(GridTest, FixedCellsStayPutAndOnlyWhatShowsIsPainted) {
  const QRect corner = grid_.CellRect({1, 1});
  QTest::keyClick(&grid_, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(grid_.current(), (Cell{49, 9'999}));
  EXPECT_EQ(grid_.CellRect({1, 1}), corner);
  EXPECT_TRUE(grid_.viewport()->rect().contains(grid_.CellRect({49, 9'999})));
  // The column has scrolled while the row is fixed, so CellAt has to combine both offsets to undo
  // CellRect.
  EXPECT_EQ(grid_.CellAt(grid_.CellRect({49, 0}).center()), (Cell{49, 0}));

  grid_.SetStyler([](Cell cell, CellLook& look) {
    if (cell.row == 9'998) look.background = Qt::red;
  });
  texts_asked_ = 0;
  const QImage picture = grid_.viewport()->grab().toImage();
  EXPECT_EQ(picture.pixelColor(grid_.CellRect({49, 9'998}).topRight()), Qt::red);
  // The grid has 500,000 cells; asking for more than the few in sight would soon pass this limit.
  EXPECT_LT(texts_asked_, 150);
}

TEST_F(GridTest, OnlyTheUsersMovesAreSignalledAndNeverOntoAFixedCell) {
  const QSignalSpy moves(&grid_, &Grid::CurrentChanged);
  // A fixed cell cannot be current, so this lands on {2, 2}. Being set by code, it sends no
  // signal, and neither do the key and the click that lead nowhere.
  grid_.SetCurrent({0, 0});
  QTest::keyClick(&grid_, Qt::Key_Up);
  ClickCell(&grid_, {0, 5});
  EXPECT_EQ(grid_.current(), (Cell{2, 2}));
  EXPECT_EQ(moves.size(), 0);

  ClickCell(&grid_, {30, 500});
  EXPECT_EQ(grid_.current(), (Cell{30, 500}));
  EXPECT_EQ(moves.size(), 1);

  // Both columns are fixed, which leaves no cell to be current. The grid must still paint without
  // one.
  grid_.SetTable(CellTable({.columns = 2, .rows = 5, .fixed_columns = 2}));
  EXPECT_EQ(grid_.current(), std::nullopt);
  grid_.grab();
}

TEST_F(GridTest, AControlFollowsItsCellAndNeverCoversTheFixedColumns) {
  auto* box = new QCheckBox;
  grid_.PlaceControl(box, {3, 0});
  // The right end of the last fixed column, the first spot a control sliding left would cover.
  const QPoint on_fixed_cell = grid_.CellRect({1, 0}).topRight();
  for (const int scroll : {0, 80, 400, 10}) {
    grid_.horizontalScrollBar()->setValue(scroll);
    EXPECT_EQ(grid_.viewport()->childAt(on_fixed_cell), nullptr) << scroll;
  }
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->geometry(), grid_.CellRect({3, 0}));
}

TEST_F(GridTest, TheTitleOfAWideSpanStaysInSight) {
  const auto header = [&] { return grid_.viewport()->grab({0, 0, 380, 20}).toImage(); };
  // The span starts at column 2 and takes 48 columns, so it reaches the last one, far beyond the
  // viewport.
  grid_.SetSpans({{2, 0, 48, 1}});
  grid_.SetStyler([](Cell, CellLook& look) { look.alignment = Qt::AlignCenter; });
  const QImage titled = header();
  grid_.horizontalScrollBar()->setValue(1'000);
  // The title is centred in the visible part of its span, so scrolling leaves the header's picture
  // unchanged.
  EXPECT_EQ(header(), titled);

  grid_.SetStyler([](Cell cell, CellLook& look) {
    look.alignment = Qt::AlignCenter;
    if (cell.column == 2) look.text.clear();
  });
  // Clearing the text of the span's first cell must change the picture, which proves that the
  // pictures compared above did contain the title.
  EXPECT_NE(header(), titled);
}

TEST_F(GridTest, AColumnIsDraggedByItsHeader) {
  grid_.SetColumnsMovable(true);
  const QSignalSpy moves(&grid_, &Grid::ColumnMoved);
  QTest::mousePress(grid_.viewport(), Qt::LeftButton, {}, grid_.CellRect({4, 0}).center());
  QTest::mouseMove(grid_.viewport(), grid_.CellRect({0, 0}).center());
  QTest::mouseRelease(grid_.viewport(), Qt::LeftButton, {}, grid_.CellRect({0, 0}).center());
  ASSERT_EQ(moves.size(), 1);
  // Dropped on the fixed column 0, column 4 goes to 2, the first place a column can move to.
  EXPECT_EQ(moves[0], (QVariantList{4, 2}));
}

TEST_F(GridTest, TheEditorHandsOverEveryAcceptedChangeAtOnce) {
  auto* editor =
      new GridEditor(&grid_, {[](Cell cell) { return cell.row == 2; },
                              [](Cell, const QString& text) { return text.size() < 4; }});
  QObject::connect(editor, &GridEditor::Edited, [&](Cell, const QString& text) { edited_ = text; });
  const QSignalSpy enters(editor, &GridEditor::EnterPressed);

  Type(&grid_, "нове");
  // Each accepted key is handed over at once, and the fourth letter is refused.
  EXPECT_EQ(edited_, "нов");
  QTest::keyClick(editor, Qt::Key_Escape);
  // Escape hands over the text from before the edit, undoing changes that were already passed on.
  EXPECT_EQ(edited_, "було");

  Type(&grid_, "так\n");
  EXPECT_EQ(enters.size(), 1);
  ClickCell(&grid_, {2, 3});
  Type(&grid_, "ні");
  // The click moved to row 3, which cannot be edited, so the typing reaches nothing.
  EXPECT_EQ(edited_, "так");
}

}  // namespace
}  // namespace keron
