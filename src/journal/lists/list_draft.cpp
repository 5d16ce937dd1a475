/*
 * Holds the rows of one list while they are edited and works out from them what is shown and what
 * is stored. A teacher's row keeps only what was typed, picked or drawn since loading; its code is
 * worked out anew on each request from the saved teachers, to whom origin points by index. Text,
 * DrawPins and Teachers all go through CodeOf and SavedTeacherOf, so the grid and the save agree
 * on whose code a row carries. Row arguments count the header as 0, so row 1 is rows_[0].
 */
#include "journal/lists/list_draft.h"

#include <QRandomGenerator>
#include <algorithm>

#include "journal/data/journal.h"
#include "journal/data/notice_texts.h"
#include "journal/lists/list_names.h"

namespace keron {
namespace {

// Each announcement takes its lines and one separating row, save the last, which needs no
// separator. Two announcements of three lines would take 2 × 4 - 1 = 7 rows.
constexpr int kAnnouncementRows =
    (kLastAnnouncement - kFirstAnnouncement + 1) * (kNoticeLineCount + 1) - 1;

QString RandomPin(const QString& reserved_pin) {
  QString pin;
  do {
    // The upper bound is exclusive, so the PIN lies between 1000 and 9998: it has four digits and
    // cannot be the "0000" that stands for none.
    pin = QString::number(QRandomGenerator::system()->bounded(1000, 9999));
  } while (pin == reserved_pin);
  return pin;
}

}  // namespace

ListDraft::ListDraft(Kind kind, const QStringList& names) : kind_(kind) {
  for (const QString& name : names) rows_.push_back({length() + 1, name});
  if (rows_.empty()) Resize(1);
}

ListDraft ListDraft::OfAllPupils(const std::vector<const PupilList*>& classes) {
  std::vector<Row> rows;
  for (const PupilList* list : classes) {
    if (!list->class_key.subgroup.isEmpty()) continue;
    // Numbers start again at 1 in each class, and the grid marks the beginning of a class by that
    // 1.
    int number = 0;
    for (const QString& pupil : list->pupils) {
      rows.push_back({++number, pupil, list->class_key.ClassText()});
    }
  }
  ListDraft draft(Kind::kAllPupils);
  if (!rows.empty()) draft.rows_ = std::move(rows);
  return draft;
}

ListDraft ListDraft::OfTeachers(std::vector<Teacher> teachers) {
  ListDraft draft(Kind::kTeachers);
  if (!teachers.empty()) draft.Resize(static_cast<int>(teachers.size()));
  for (size_t i = 0; i < teachers.size(); ++i) {
    draft.rows_[i].name = teachers[i].name;
    draft.rows_[i].origin = i;
  }
  draft.saved_teachers_ = std::move(teachers);
  return draft;
}

ListDraft ListDraft::OfAnnouncements(QStringList lines) {
  lines.resize(kAnnouncementRows);
  ListDraft draft(Kind::kAnnouncements, lines);
  // With three lines to an announcement the numbers run 1, 2, 3, 0, 1, 2, 3, and the zero closes
  // the separating row to typing.
  for (Row& row : draft.rows_) row.number %= kNoticeLineCount + 1;
  return draft;
}

ListDraft ListDraft::OfRecommendedSubjects() {
  ListDraft draft(Kind::kSubjects, RecommendedSubjects());
  for (Row& row : draft.rows_) row.number = 0;
  return draft;
}

QStringList ListDraft::Headers() const {
  switch (kind_) {
    case Kind::kAllPupils:
      return {"№", "Прізвище, ім`я", "Клас"};
    case Kind::kPupils:
      return {"№", "Прізвище, ім`я"};
    case Kind::kTeachers:
      return {"№", "Прізвище, ініціали", "Стаж", "Категорія", "Код"};
    case Kind::kSubjects:
      return {"№", "Навчальний  предмет"};
    case Kind::kAnnouncements:
      return {"№", "Тексти об`яв"};
    case Kind::kNone:
      break;
  }
  return QStringList(kPinColumn + 1);
}

TableShape ListDraft::Shape() const {
  return {static_cast<int>(Headers().size()), length() + 1, 1, 1};
}

QString ListDraft::Text(int column, int row) const {
  if (row == 0) return Headers().at(column);
  const Row& item = rows_[row - 1];
  if (column == kNumberColumn) return item.number == 0 ? QString() : QString::number(item.number);
  if (column == kNameColumn) return item.name;
  return kind_ == Kind::kTeachers ? TeacherText(column, item) : item.class_text;
}

QString ListDraft::TeacherText(int column, const Row& row) const {
  const bool is_saved = SavedTeacherOf(row);
  const TeacherCode code = CodeOf(row);
  if (column == kYearsColumn) {
    return row.years.value_or(is_saved ? QString::number(code.Years()) : QString());
  }
  // The default code would show "нема" for a teacher who is not saved, so the cell stays empty
  // until a word is picked.
  if (column == kCategoryColumn) return is_saved ? code.CategoryName() : row.category;
  return code.IsPinPrivate() ? "••••" : code.Pin();
}

// A code follows its teacher's name to whichever row that is typed in. A name that is merely
// corrected keeps the code of its row; another teacher's name typed over it does not.
const Teacher* ListDraft::SavedTeacherOf(const Row& row) const {
  const auto names = [this](const Row& some_row, size_t teacher) {
    return StoredName(some_row.name) == saved_teachers_[teacher].name;
  };
  // The first claim is that of the row into which the teacher was loaded, as long as it bears the
  // saved name.
  if (row.origin && names(row, *row.origin)) return &saved_teachers_[*row.origin];

  for (size_t teacher = 0; teacher < saved_teachers_.size(); ++teacher) {
    const auto is_own_row = [&](const Row& r) { return r.origin == teacher && names(r, teacher); };
    // A saved name typed in another row brings its code there, unless the teacher's own row still
    // bears it. When two rows exchange names, their codes are exchanged too.
    if (names(row, teacher) && std::ranges::none_of(rows_, is_own_row)) {
      return &saved_teachers_[teacher];
    }
  }
  // If another row has taken over the former name, the code went with it, and this row may not
  // claim it again as a correction.
  const auto has_taken_origin = [&](const Row& other) {
    return names(other, *row.origin) && !(other.origin && names(other, *other.origin));
  };
  // The origin has to be tested first, because has_taken_origin dereferences it.
  if (!row.origin || std::ranges::any_of(rows_, has_taken_origin)) return nullptr;
  const Teacher& former = saved_teachers_[*row.origin];
  return IsCorrectionOf(StoredName(row.name), former.name) ? &former : nullptr;
}

TeacherCode ListDraft::CodeOf(const Row& row) const {
  const Teacher* saved = SavedTeacherOf(row);
  TeacherCode code = saved ? saved->code : TeacherCode();
  // Three digits count as no experience: "120" gives 0 years, while "60" is cut to 50 by
  // WithYears. An emptied cell gives 0 too.
  if (row.years) code = code.WithYears(row.years->size() > 2 ? 0 : row.years->toInt());
  if (!row.category.isEmpty()) code = code.WithCategory(row.category.front());
  // A drawn PIN does not displace one that the code already holds, as when a saved teacher's name
  // is typed into the row after the draw.
  if (!row.pin.isEmpty() && code.Pin().isEmpty()) code = code.WithPin(row.pin, false);
  return code;
}

bool ListDraft::IsEditable(int column, int row) const {
  if (kind_ == Kind::kNone || kind_ == Kind::kAllPupils || Number(row) == 0) return false;
  return column == kNameColumn || (column == kYearsColumn && kind_ == Kind::kTeachers);
}

bool ListDraft::Accepts(int column, int row, const QString& text) const {
  if (column == kYearsColumn && !text.isEmpty() && !IsDigits(text)) return false;
  // A pasted name may be longer, and can then still be shortened.
  return text.size() <= kNameLength + 1 || text.size() < Text(column, row).size();
}

void ListDraft::SetText(int column, int row, const QString& text) {
  // The header has no entry in rows_, so the row must be at least 1.
  Row& item = rows_[row - 1];
  if (column == kYearsColumn) {
    item.years = text;
  } else if (column == kCategoryColumn) {
    item.category = text;
  } else {
    // Whoever is entered in the place of an erased teacher starts with nothing of theirs.
    if (StoredName(text).isEmpty() && !StoredName(item.name).isEmpty()) item = {item.number};
    item.name = text;
  }
}

void ListDraft::Resize(int new_length) {
  while (length() < new_length) rows_.push_back({length() + 1});
  rows_.resize(new_length);
  // Matters for the recommended subjects, whose rows are unnumbered: after shrinking, the last row
  // gets a number and can be edited. The length must be at least 1, since back() needs a row.
  rows_.back().number = new_length;
}

void ListDraft::Paste(const QString& clipboard) {
  QStringList lines = ClipboardLines(clipboard);
  for (Row& row : rows_) {
    // A blank line of the clipboard uses up a row as well, and lines left over when the rows run
    // out are dropped.
    if (StoredName(row.name).isEmpty() && !lines.isEmpty()) row.name = lines.takeFirst();
  }
  NormalizeListNames();
}

void ListDraft::NormalizeListNames() {
  const auto normalize = kind_ == Kind::kTeachers ? NormalizeTeacherName : NormalizePupilName;
  for (int row = 1; row <= length(); ++row) {
    // Goes through SetText so that a row whose name comes out empty also loses its former teacher.
    SetText(kNameColumn, row, normalize(Text(kNameColumn, row)));
  }
}

void ListDraft::DrawPins(const QString& reserved_pin) {
  for (Row& row : rows_) {
    // A private PIN reads as dots here and not as empty, so it is not drawn again. Rows without a
    // name get a PIN too, and a name typed there later keeps it.
    if (TeacherText(kPinColumn, row).isEmpty()) row.pin = RandomPin(reserved_pin);
  }
}

QStringList ListDraft::Names() const {
  QStringList names;
  for (const Row& row : rows_) names.append(StoredName(row.name));
  names.removeAll(QString());
  return names;
}

std::vector<Teacher> ListDraft::Teachers() const {
  std::vector<Teacher> teachers;
  for (const Row& row : rows_) {
    const QString name = StoredName(row.name);
    if (!name.isEmpty()) teachers.push_back({name, CodeOf(row)});
  }
  return teachers;
}

QStringList ListDraft::Lines() const {
  QStringList lines;
  // Blank rows stay in, because a line belongs to its announcement by its position.
  for (const Row& row : rows_) lines.append(row.name.left(kNameLength));
  return lines;
}

}  // namespace keron
