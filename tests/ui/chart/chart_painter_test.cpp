/*
 * Checks painted charts in two ways. TextRecorder collects the rectangle of each text, to show
 * that labels and marks are complete, inside the picture and apart from each other. PixelsOf
 * counts the pixels of one exact colour, so that areas can be compared with the values they stand
 * for.
 */
#include "ui/chart/chart_painter.h"

#include <QPaintEngine>
#include <QPainter>

#include "support/testing.h"

namespace keron {
namespace {

// Keeps, of all that is painted on it, the texts and where their letters fall.
class TextRecorder : public QPaintDevice, public QPaintEngine {
 public:
  struct Text {
    QString text;
    // In the picture's coordinates, after the painter's transform, so that texts drawn under
    // different transforms can be compared.
    QRectF ink;
  };

  // Claiming all features makes QPainter pass texts and transforms on to this engine instead of
  // emulating them. Painting happens here in the constructor, once the bases and members exist, so
  // a finished recorder already holds its texts.
  explicit TextRecorder(const ChartPicture& picture)
      : QPaintEngine(AllFeatures), like_(picture.size, QImage::Format_RGB32) {
    QPainter painter(this);
    PaintChart(painter, picture);
  }

  // Every text is inside the picture and touches no other, and all of `wanted` are there.
  testing::AssertionResult ShowsLegibly(const QStringList& wanted) const {
    QStringList missing = wanted;
    for (auto one = texts_.begin(); one != texts_.end(); ++one) {
      // Takes out one entry per text drawn, so a value wanted twice must be drawn twice. With 12
      // points, "99,5" is wanted for the points 0 and 7.
      missing.removeOne(one->text);
      if (!QRectF(like_.rect()).contains(one->ink)) {
        return testing::AssertionFailure() << one->text << " is cut off";
      }
      // Looks only at the texts before this one, which still compares each pair once.
      for (auto other = texts_.begin(); other != one; ++other) {
        if (!one->ink.intersects(other->ink)) continue;
        return testing::AssertionFailure() << one->text << " overlaps " << other->text;
      }
    }
    if (missing.isEmpty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "missing: " << missing.join(", ");
  }

 private:
  void drawTextItem(const QPointF& origin, const QTextItem& item) override {
    // The tight rectangle covers the ink and not the full line height, so closely set lines do not
    // count as overlapping. It is relative to the baseline origin, hence the shift.
    const QRectF ink = QFontMetricsF(item.font()).tightBoundingRect(item.text());
    texts_.push_back({item.text(), state->transform().mapRect(ink.translated(origin))});
  }
  int metric(PaintDeviceMetric metric) const override {
    if (metric == PdmWidth) return like_.width();
    if (metric == PdmHeight) return like_.height();
    // Qt wants the scaled ratio multiplied by 65536, so 0x10000 also means a ratio of 1. The
    // remaining metrics, the dots per inch among them, get 96.
    return metric == PdmDevicePixelRatio ? 1 : metric == PdmDevicePixelRatioScaled ? 0x10000 : 96;
  }
  QPaintEngine* paintEngine() const override { return const_cast<TextRecorder*>(this); }
  // QPainter becomes active only if this returns true; otherwise nothing would be recorded.
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPath(const QPainterPath&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  Type type() const override { return User; }

  // Never painted on; it only lends its size to the device metrics and to the check of the bounds.
  QImage like_;
  std::vector<Text> texts_;
};

ChartPicture Whole(const Chart& chart, QSize size) {
  return {chart, size, {0, chart.PointCount()}};
}

double PixelsOf(QColor color, const ChartPicture& picture) {
  QImage image(picture.size, QImage::Format_RGB32);
  QPainter painter(&image);
  PaintChart(painter, picture);
  // RGB32 rows have no padding and are stored with full alpha, as rgb() returns it, so the image
  // can be scanned as one run of comparable values. Blended edge pixels match no colour, which is
  // why the callers allow a tolerance.
  const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
  return std::count(pixels, pixels + image.width() * image.height(), color.rgb());
}

TEST(ChartPainter, AreasAreInProportionToTheValuesEvenBeyondTheMaximum) {
  for (const ChartKind kind :
       {ChartKind::kUprightBars, ChartKind::kHorizontalBars, ChartKind::kPie}) {
    // The value 60 exceeds the maximum of 40. Cutting the bar off there would give 40 / 20 = 2
    // instead of the expected 60 / 20 = 3.
    const Chart chart{
        .kind = kind, .points = {{"a", 60, color::kRed}, {"b", 20, color::kLime}}, .maximum = 40};
    const ChartPicture picture = Whole(chart, {600, 600});
    EXPECT_NEAR(PixelsOf(color::kRed, picture) / PixelsOf(color::kLime, picture), 3, 0.1);
  }
}

TEST(ChartPainter, StackedPartsShareABarAndTheMaximumSetsItsScale) {
  // The bar stacks 10 in red, a part of 0 and 30 in lime, so lime must cover three times the area
  // of red.
  Chart chart{.points = {{"a", 10, color::kRed, {{0, color::kBlue}, {30, color::kLime}}}},
              .maximum = 80};
  const ChartPicture half = Whole(chart, {300, 900});
  EXPECT_NEAR(PixelsOf(color::kLime, half) / PixelsOf(color::kRed, half), 3, 0.1);
  chart.maximum = 160;
  // `half` still holds the chart with the maximum of 80. At 160 the same bar is half as tall,
  // hence the ratio of 2.
  EXPECT_NEAR(PixelsOf(color::kLime, half) / PixelsOf(color::kLime, Whole(chart, half.size)), 2,
              0.1);
}

TEST(ChartPainter, EveryLabelAndValueOfALargeSchoolCanBeRead) {
  SKIP_WITHOUT(kSystemFontsOffscreen);
  const struct {
    ChartKind kind;
    int points;
    QString name;
    QSize size;
  } cases[] = {
      {ChartKind::kUprightBars, 34, "А", {1024, 430}},
      {ChartKind::kUprightBars, 12, ".09.25", {400, 240}},
      {ChartKind::kHorizontalBars, 10, " Андрієнко Н.Є.", {1024, 430}},
      {ChartKind::kHorizontalBars, 61, " Андрієнко Н.Є.(перша, 26)", {1024, 430}},
      {ChartKind::kHorizontalBars, 61, " Андрієнко Н.Є.", {1920, 1000}},
  };
  for (const auto& [kind, points, name, size] : cases) {
    Chart chart{.kind = kind, .three_d = true, .maximum = 100};
    chart.title = {{"Показник якості навчання по класах, за весь навчальний рік"}, Font(18)};
    chart.foot.lines = {"Підпис"};
    chart.label_axis.font = Font(16);
    chart.marks.font = Font(14);
    QStringList wanted = {"Підпис"};
    for (int i = 0; i < points; ++i) {
      chart.points.push_back({QString::number(i) + name, 99.5 - i % 7, color::kRed});
      // Values are shown with a decimal comma: point 8 has 99.5 - 1 = 98.5 and must read "98,5".
      wanted << chart.points.back().label << QString::number(99 - i % 7) + ",5";
    }
    EXPECT_TRUE(TextRecorder(Whole(chart, size)).ShowsLegibly(wanted)) << points << name;
  }
}

TEST(ChartPainter, MarksOfThinSlicesKeepApartAllTheWayRound) {
  Chart pie{.kind = ChartKind::kPie, .three_d = true, .explode_biggest = 15};
  // The values add up to 100, so each is its own percentage. The three thin slices share 3.65 % of
  // the circle, about 13 degrees, which crowds their marks at any rotation.
  pie.points = {{"Початковий", 0.4}, {"Середній", 1}, {"Достатній", 2.25}, {"Високий", 96.35}};
  pie.marks = {.content = MarkContent::kLabelAndPercent, .font = Font(14)};
  for (; pie.rotation < 360; pie.rotation += 5) {
    ASSERT_TRUE(TextRecorder(Whole(pie, {640, 300}))
                    .ShowsLegibly({"Початковий 0,4 %", "Середній 1 %", "Достатній 2,25 %"}))
        << pie.rotation;
  }
}

TEST(ChartPainter, NoValuesAndNoRoomLeaveOnlyTheBackground) {
  for (const ChartKind kind :
       {ChartKind::kUprightBars, ChartKind::kHorizontalBars, ChartKind::kPie}) {
    Chart chart{.kind = kind, .three_d = true};
    // The range {3, 9} lies outside a chart without points, yet all 2000 pixels must be
    // background.
    EXPECT_EQ(PixelsOf(color::kWhite, {chart, {50, 40}, {3, 9}}), 50 * 40);
    // Zeros give a pie a total of 0 to divide by. The sizes run from 1 by 120 to 118 by 3, so
    // there is also a lack of room both ways.
    chart.points.assign(100, {"нуль", 0, color::kRed});
    for (int side = 1; side < 120; side += 3) {
      EXPECT_GT(PixelsOf(color::kWhite, Whole(chart, {side, 121 - side})), 0);
    }
  }
}

}  // namespace
}  // namespace keron
