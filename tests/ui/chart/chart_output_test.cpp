/*
 * Saves and prints a small chart into a temporary folder, then checks the files left there and the
 * messages shown. The dialogs are modal, so each answer is queued in the fixture before the call
 * that opens the dialog.
 */
#include "ui/chart/chart_output.h"

#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>

#include "base/files.h"
#include "support/pdf_printer.h"
#include "support/widgets.h"

namespace keron {
namespace {

class ChartOutputTest : public testing::Test {
 protected:
  QStringList Files() const { return QDir(folder_.path()).entryList(QDir::Files); }

  // Must stay above output_, whose initialiser already asks it for paths.
  QTemporaryDir folder_;
  ChartOutput output_{PdfPrinter(folder_.filePath("print.pdf")), folder_.path()};
  // The range {1, 1} starts at the second point and holds one, so only the lime bar is in sight.
  ChartPicture picture_{
      {.points = {{"a", 1, color::kRed}, {"b", 1, color::kLime}}}, {300, 200}, {1, 1}};
  ModalAnswers answers_;
};

TEST_F(ChartOutputTest, SavesThePointsInSightAndAlwaysAddsTheExtension) {
  // The empty list is a dialog closed without a name and writes nothing, so three rounds leave two
  // files.
  for (const QStringList& typed : {QStringList{"chart"}, {"chart.bmp"}, {}}) {
    answers_.ExpectFileDialog(typed);
    SaveChart(nullptr, output_, picture_);
  }
  EXPECT_EQ(Files(), QStringList({"chart.bmp", "chart.bmp.bmp"}));

  const QImage saved(folder_.filePath("chart.bmp"), "BMP");
  ASSERT_EQ(saved.size(), picture_.size);
  EXPECT_EQ(saved.pixelColor(0, 0), color::kWhite);
  EXPECT_EQ(saved.pixelColor(150, 100), color::kLime);
}

TEST_F(ChartOutputTest, AProposedNameStaysInTheFolder) {
  answers_.Expect([](QWidget& dialog) { static_cast<QDialog&>(dialog).accept(); });
  SaveChart(nullptr, output_, picture_, "../Ткач І. (5А клас)");
  EXPECT_THAT(Files(), testing::ElementsAre(testing::Truly(
                           [](const QString& name) { return name.endsWith("(5А клас).bmp"); })));
}

TEST_F(ChartOutputTest, PrintsOnePageInTheOrientationAsked) {
  SKIP_WITHOUT(kSystemFontsOffscreen);
  for (const auto& [orientation, box] : {std::pair(QPageLayout::Landscape, "/MediaBox [0 0 842"),
                                         std::pair(QPageLayout::Portrait, "/MediaBox [0 0 595")}) {
    PrintChart(nullptr, output_, picture_, orientation);
    const Result<QByteArray> pdf = ReadWholeFile(folder_.filePath("print.pdf"));
    ASSERT_TRUE(IsOk(pdf));
    // An A4 page is 595 by 842 points, so the first number after the origin tells the orientation,
    // and a single match means a single page.
    EXPECT_EQ(pdf->count(box), 1);
    EXPECT_TRUE(pdf->contains("/Type /Font"));
  }
}

TEST_F(ChartOutputTest, TellsOfEveryFailure) {
  SKIP_WITHOUT(kFileSizeLimit);
  answers_.ExpectMessage("Принтер не знайдено");
  PrintChart(nullptr, {[] { return nullptr; }}, picture_);

  answers_.ExpectMessage("Не вдалося надрукувати");
  PrintChart(nullptr, {PdfPrinter(folder_.filePath("absent/print.pdf"))}, picture_);

  const FullDisk full(100'000);
  answers_.ExpectFileDialog({"chart"}).ExpectMessage("chart.bmp");
  SaveChart(nullptr, output_, picture_);
  // The file begun before the disk filled up must be gone too.
  EXPECT_EQ(Files(), QStringList());
}

}  // namespace
}  // namespace keron
