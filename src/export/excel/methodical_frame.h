// What the layouts of the methodical forms share.
#pragma once

#include "export/excel/report_frame.h"

namespace keron {

inline constexpr char kAverageLegend[] = "СБ:середній бал";
inline constexpr char kParticipationLegend[] = "КоУ:коефіцієнт участі";

// The columns of a record that say whose it is: its number, school, class, subject and teacher.
inline constexpr int kLastRecordColumn = kE;

// The tints are paler than those of the other reports.
fill::Color MethodicalFill(Level level);

// A sheet with the title in A1, the legends under it and the table from `first_row`.
Sheet MethodicalSheet(const CellTable& table, const QString& title, const QStringList& legends,
                      int first_row = kFirstTableRow);

// The same under the usual title, in which the institution's name stands out.
Sheet MonitoringsSheet(const CellTable& table, const QString& institution,
                       const QStringList& legends, int first_row = kFirstTableRow);

}  // namespace keron
