// Printing a chart and saving it as a picture. Both tell the user if they fail.
#pragma once

#include "ui/chart/chart_painter.h"
#include "ui/printer.h"

class QWidget;

namespace keron {

// Where charts go; every window with a chart is given one.
struct ChartOutput {
  PrinterSource printer;
  QString folder;  // Where the save dialog opens: the folder of the school year.
};

// On one page, as large as fits in the chart's own proportions.
void PrintChart(QWidget* parent, const ChartOutput& output, const ChartPicture& picture,
                QPageLayout::Orientation orientation = QPageLayout::Landscape);

// Asks for a name and always adds ".bmp" to it. The proposed name may be any text.
void SaveChart(QWidget* parent, const ChartOutput& output, const ChartPicture& picture,
               const QString& proposed_name = {});

}  // namespace keron
