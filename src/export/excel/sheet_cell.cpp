/*
 * Reads a cell's text in two ways, as stretches of one font each and as the number that the whole
 * text amounts to, if it does.
 */
#include "export/excel/sheet_cell.h"

namespace keron {

std::vector<TextRun> SheetCell::Runs() const {
  if (text.isEmpty()) return {};
  if (character_fonts.empty()) return {{text, format.font}};

  std::vector<TextRun> runs;
  for (int i = 0; i < text.size(); ++i) {
    if (runs.empty() || runs.back().font != FontAt(i)) runs.push_back({{}, FontAt(i)});
    runs.back().text += text[i];
  }
  return runs;
}

CellFont SheetCell::FontAt(int position) const {
  return position < std::ssize(character_fonts) ? character_fonts[position] : format.font;
}

std::optional<CellNumber> SheetCell::Number() const {
  // Single fonts that are all alike make one run and do not stand in the way.
  if (stays_text || (!character_fonts.empty() && Runs().size() > 1)) return std::nullopt;
  // The tables pad some numbers with blanks, to place them on screen.
  QStringView number(text);
  while (number.startsWith(u' ')) number = number.sliced(1);
  while (number.endsWith(u' ')) number.chop(1);
  const bool is_percent = number.endsWith(u'%');
  if (is_percent) number.chop(1);
  const std::optional<DecimalNumber> value = ParseDecimal(number);
  if (!value) return std::nullopt;
  return CellNumber{*value, is_percent};
}

}  // namespace keron
