// What the main window's small chart says while it has no record to show.
#pragma once

#include <QDate>
#include <QStringList>

namespace keron {

// The program starts with the greeting, and shows the year once a journal has been opened.
enum class DateTitleEnding { kGreeting, kYear };

// Three lines: "1 вересня,", "понеділок." and the ending.
QStringList ChartDateTitle(QDate date, DateTitleEnding ending);

}  // namespace keron
