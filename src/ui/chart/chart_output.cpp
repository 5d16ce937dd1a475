/*
 * Sends one picture either to a printer or to a BMP file, and both ways draw through PaintChart,
 * so paper and file show the same layout. That layout is made at the picture's own pixel size:
 * printing scales it to the page, saving paints it one to one.
 */
#include "ui/chart/chart_output.h"

#include <QBuffer>
#include <QFileDialog>

#include "base/files.h"
#include "ui/messages.h"

namespace keron {
namespace {

void PaintOnPage(QPainter& painter, QSizeF page, const ChartPicture& picture) {
  // Printers differ in how near to the edge they really reach.
  constexpr double kUsedPart = 0.94;
  const QSizeF size = QSizeF(picture.size).scaled(page * kUsedPart, Qt::KeepAspectRatio);
  // The proportions are kept, so one factor serves both directions: a picture of 800 by 400 on a
  // page of 1000 by 1000 becomes 940 by 470, a scale of 1.175, with margins of 30 and 265.
  const double scale = size.width() / picture.size.width();
  painter.translate((page.width() - size.width()) / 2, (page.height() - size.height()) / 2);
  painter.scale(scale, scale);
  PaintChart(painter, picture);
}

Status WriteBitmap(const QString& path, const ChartPicture& picture) {
  QImage image(picture.size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintChart(painter, picture);
  painter.end();

  // Encoding goes to memory first, so a picture that cannot be encoded returns an error before
  // ReplaceFile is called for the path.
  QBuffer bytes;
  if (!image.save(&bytes, "BMP")) return Error{"Не вдалося створити малюнок " + path};
  return ReplaceFile(path, bytes.data());
}

}  // namespace

void PrintChart(QWidget* parent, const ChartOutput& output, const ChartPicture& picture,
                QPageLayout::Orientation orientation) {
  const auto draw = [&](QPainter& painter, QPrinter& printer) {
    PaintOnPage(painter, QSizeF(printer.width(), printer.height()), picture);
  };
  Succeeded(parent, Print(output.printer, {"Діаграма", orientation}, draw));
}

void SaveChart(QWidget* parent, const ChartOutput& output, const ChartPicture& picture,
               const QString& proposed_name) {
  QFileDialog dialog(parent, "Зберегти, як графічний файл", output.folder, "Text files (*.bmp)");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // The dialog would ask about the name as it is typed, which is not the file that is written.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (!proposed_name.isEmpty()) dialog.selectFile(ToFileName(proposed_name));
  if (dialog.exec() != QDialog::Accepted) return;
  Succeeded(parent, WriteBitmap(dialog.selectedFiles().value(0) + ".bmp", picture));
}

}  // namespace keron
