// The way to the printer, for charts and tables alike.
#pragma once

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <functional>
#include <memory>
#include <optional>

#include "base/result.h"

namespace keron {

// Makes the printer for one job; gives null when there is none.
using PrinterSource = std::function<std::unique_ptr<QPrinter>()>;

// The source that the program uses: the system's default printer, with no dialog.
std::unique_ptr<QPrinter> DefaultPrinter();

struct PrintJob {
  QString title;                                        // Its name in the print queue.
  std::optional<QPageLayout::Orientation> orientation;  // The printer's own, unless given.
};

// Prints what `draw` paints, in the printer's dots from the corner of the printable area.
Status Print(const PrinterSource& source, const PrintJob& job,
             const std::function<void(QPainter&, QPrinter&)>& draw);

}  // namespace keron
