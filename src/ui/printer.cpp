/*
 * Gets a printer, sets up one job and paints it, turning the lack of a printer or a failed job
 * into an error text for the user.
 */
#include "ui/printer.h"

#include <QPrinterInfo>

namespace keron {

std::unique_ptr<QPrinter> DefaultPrinter() {
  QPrinterInfo info = QPrinterInfo::defaultPrinter();
  // A computer's only printer is often not marked as the default one.
  if (info.isNull() && QPrinterInfo::availablePrinterNames().size() == 1) {
    info = QPrinterInfo::printerInfo(QPrinterInfo::availablePrinterNames().front());
  }
  if (info.isNull()) return nullptr;
  return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

Status Print(const PrinterSource& source, const PrintJob& job,
             const std::function<void(QPainter&, QPrinter&)>& draw) {
  // An empty source counts as having no printer.
  const std::unique_ptr<QPrinter> printer = source ? source() : nullptr;
  if (!printer)
    return Error{"Принтер не знайдено. Оберіть типовий принтер у налаштуваннях системи."};

  printer->setDocName(job.title);
  if (job.orientation) printer->setPageOrientation(*job.orientation);

  const Error failure{"Не вдалося надрукувати. Перевірте принтер."};
  // Declared after the printer so that it is destroyed first: a painter must not outlive its
  // device.
  QPainter painter;
  if (!painter.begin(printer.get())) return failure;
  draw(painter, *printer);
  // The job is completed in end(), so a failure may show only here.
  if (!painter.end() || printer->printerState() == QPrinter::Error) return failure;
  return {};
}

}  // namespace keron
