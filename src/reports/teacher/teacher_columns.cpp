/*
 * Keeps the wording, the decimals and the sort direction of each teacher column in one constant
 * table, and answers the questions about a column by looking it up by index. Only the wording
 * depends on the formula.
 */
#include "reports/teacher/teacher_columns.h"

namespace keron {
namespace {

struct ColumnTraits {
  const char* header;
  const char* hint = "";
  int decimals = 0;
  bool smallest_best = false;
};

// The entries stand in the order of TeacherColumn. One too many does not compile, but one too few
// does and leaves a null header at the end.
constexpr std::array<ColumnTraits, kTeacherColumnCount> kColumns = {{
    {"№"},
    {"Учитель", "за алфавитом"},
    {"Школа  "},
    {"Стаж   ", "стаж"},
    {"К-рія", "категорія"},
    {"КМ     ", "кількість моніторингів"},
    {"КРУ    ", "кількість робіт учнів"},
    {"КоУ    ", "коефіцієнт участі", 2},
    {"СБ     ", "середній бал", 2},
    {"ПЯН %  ", "показник якості навчання (I-IV)", 1},
    {"ІV%   ", "високий рівень", 1},
    {"ІIІ%  ", "достаній рівень", 1},
    {"ІІ%   ", "середній рівень", 1, true},
    {"І%    ", "початковий рівень", 1, true},
    {"", "різниця між СБ за видом контролю", 2, true},
    {"  Р  ", "рейтинг", 0, true},
    {"     Навчальний предмет "},
}};

// Only the header and the hint are read from here. The decimals and the direction come from
// kColumns under either formula.
constexpr ColumnTraits kUpperLevelsQuality = {" ЯП %   ", "якісний показник (IІІ-IV)"};

const ColumnTraits& WordingOf(TeacherColumn column, FormulaKind formula) {
  const bool upper = column == TeacherColumn::kQuality && formula == FormulaKind::kUpperLevels;
  return upper ? kUpperLevelsQuality : kColumns[IndexOf(column)];
}

}  // namespace

QString TeacherColumnHeader(TeacherColumn column, FormulaKind formula) {
  return WordingOf(column, formula).header;
}

QString SortCriterionHint(TeacherColumn column, FormulaKind formula) {
  return WordingOf(column, formula).hint;
}

int DecimalsOf(TeacherColumn column) { return kColumns[IndexOf(column)].decimals; }

bool IsSmallestBest(TeacherColumn column) { return kColumns[IndexOf(column)].smallest_best; }

}  // namespace keron
