// A printer for tests, which prints into a file.
#pragma once

#include "ui/printer.h"

namespace keron {

inline PrinterSource PdfPrinter(const QString& path) {
  return [path] {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize::A4);
    return printer;
  };
}

}  // namespace keron
