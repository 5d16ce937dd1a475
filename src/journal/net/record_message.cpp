#include "journal/net/record_message.h"

#include <algorithm>
#include <string_view>

#include "base/cp1251.h"
#include "journal/data/names.h"
#include "journal/data/possible_values.h"

namespace keron {
namespace {

enum Line {
  kSchool,
  kTeacher,
  kSubject,
  kKind,
  kDate,
  kCode,
  kTopic,
  kClassNumber,
  kLetter,
  kSubgroup,
  kPupilCount,
  kHeaderLines,
};

constexpr const char* kLineEnd = "\r\n";
constexpr int kLineEndLength = 2;

// Between them these two bound what a peer can make us hold.
constexpr int kMostPupils = 300;
constexpr int kLongestLine = 255;

struct TextRule {
  Line line;
  const char* name;
  int shortest;
  int longest;
};

constexpr TextRule kTextRules[] = {
    {kSchool, "Школа", 1, kSchoolCodeLength},
    {kTeacher, "Учитель", 1, kNameLength},
    {kSubject, "Предмет", 1, kNameLength},
    {kKind, "Вид контролю", 1, kKindLength},
    {kCode, "Код учителя", TeacherCode::kLength, TeacherCode::kLength},
    {kTopic, "Тема", 0, kTopicLength},
    {kLetter, "Літера", 0, 1},
    {kSubgroup, "Підгрупа", 0, 1},
};

// It never quotes the field, which might be a PIN.
Error BadField(const QString& name) { return {"неприпустиме значення поля \"" + name + "\""}; }

bool Fits(const QString& text, int shortest, int longest) {
  return text.trimmed().size() >= shortest && text.size() <= longest && !HasControlCharacters(text);
}

std::optional<int> ParseCount(const QString& text, int most) {
  const QString digits = text.trimmed();
  const int number = IsDigits(digits) ? digits.toInt() : 0;
  return number >= 1 && number <= most ? std::optional(number) : std::nullopt;
}

// " 5" as the card writes it, or "5"; nothing for any other text.
std::optional<int> ParseClassNumber(const QString& text) {
  const int number = IsDigits(text.trimmed()) ? text.trimmed().toInt() : 0;
  const bool is_written_so =
      text == QString::number(number) || text == ClassKey{number}.NumberText();
  return is_written_so && IsPossibleClassNumber(number) ? std::optional(number) : std::nullopt;
}

// No mark is an empty line; a mark is written as MarkText writes it.
std::optional<int> ParseMarkLine(const QString& text) {
  const int mark = ParseMark(text);
  return MarkText(mark) == text ? std::optional(mark) : std::nullopt;
}

// A line cannot hold a line break, and the receiver takes no control character at all.
QString TravellingLine(QString text) {
  for (QChar& character : text) {
    if (character.category() == QChar::Other_Control) character = u' ';
  }
  return text;
}

Result<Record> ParseHeader(const QStringList& lines) {
  for (const auto& [line, name, shortest, longest] : kTextRules) {
    if (!Fits(lines[line], shortest, longest)) return BadField(name);
  }
  const std::optional<QDate> date = ParseJournalDate(lines[kDate]);
  if (!date) return BadField("Дата");
  const std::optional<int> number = ParseClassNumber(lines[kClassNumber]);
  if (!number) return BadField("Клас");
  const auto class_key = ClassKey{*number, lines[kLetter].trimmed(), lines[kSubgroup].trimmed()};
  if (!IsPossibleLetter(class_key.letter)) return BadField("Літера");
  if (!IsPossibleSubgroup(class_key.subgroup)) return BadField("Підгрупа");

  return Record{.school = lines[kSchool],
                .class_key = class_key,
                .subject = lines[kSubject],
                .teacher = lines[kTeacher],
                .kind = lines[kKind],
                .date = *date,
                .topic = lines[kTopic],
                .teacher_code = TeacherCode::FromText(lines[kCode])};
}

Result<ArrivedRecord> ParseRecord(const QStringList& lines, int pupils) {
  Result<Record> header = ParseHeader(lines);
  if (!header.ok()) return header.error();
  ArrivedRecord arrived{.header = std::move(*header)};

  // A message that lists fewer pupils than it counts has an empty name where one is missing.
  for (int line = kHeaderLines; line < kHeaderLines + 2 * pupils; line += 2) {
    if (!Fits(lines[line], 1, kNameLength)) return BadField("Учень");
    const std::optional<int> mark = ParseMarkLine(lines[line + 1]);
    if (!mark) return BadField("Оцінка");
    arrived.marks.emplace_back(NormalizeName(lines[line]), *mark);
  }
  // The pair after the last pupil's means nothing; a card may have left any text in it.
  if (HasControlCharacters(lines[kHeaderLines + 2 * pupils] +
                           lines[kHeaderLines + 2 * pupils + 1])) {
    return BadField("Учень");
  }
  // What the fields above let through is what a journal file keeps.
  const bool is_possible =
      IsPossibleHeader(arrived.header) &&
      std::ranges::all_of(arrived.marks, [](const std::pair<QString, int>& entry) {
        return IsPossibleText(entry.first) && IsPossibleMark(entry.second);
      });
  if (!is_possible) return Error{"запис містить неприпустимі дані"};
  return arrived;
}

// A name as a reader of the reports sees it: blanks, capitals, Latin letters that look like
// Cyrillic ones and the several apostrophes and dashes make no difference.
QString LookOfName(const QString& name) {
  static constexpr std::u16string_view kLookAlikes = u"ABCEHIKMOPTXYaceiopxy’‘`ʼ–—";
  static constexpr std::u16string_view kLooksAs = u"АВСЕНІКМОРТХУасеіорху''''--";
  static_assert(kLookAlikes.size() == kLooksAs.size());
  QString look = name.simplified();
  for (QChar& character : look) {
    const size_t twin = kLookAlikes.find(character.unicode());
    if (twin != std::u16string_view::npos) character = kLooksAs[twin];
  }
  return look.toCaseFolded();
}

}  // namespace

QByteArray EncodeRecordMessage(const Record& record) {
  QStringList lines = {record.school,
                       record.teacher,
                       record.subject,
                       record.kind,
                       JournalDateText(record.date),
                       record.teacher_code.text(),
                       record.topic,
                       record.class_key.NumberText(),
                       record.class_key.letter,
                       record.class_key.subgroup,
                       QString::number(record.marks.size())};
  for (const auto& [pupil, mark] : record.marks) lines << pupil << MarkText(mark);
  lines << QString() << QString();
  for (QString& line : lines) line = TravellingLine(line);
  return EncodeCp1251(lines.join(kLineEnd)) + kLineEnd;
}

Record ArrivedRecord::Accept() && {
  Record record = std::move(header);
  record.marks.reserve(marks.size());
  for (const auto& [pupil, mark] : marks) record.marks.push_back({PupilName(pupil), mark});
  return record;
}

std::optional<Result<ArrivedRecord>> MessageParser::Next() {
  while (true) {
    const qsizetype length = unread_.indexOf(kLineEnd);
    if (length < 0 && unread_.size() < kLongestLine + kLineEndLength) return std::nullopt;
    if (length < 0 || length > kLongestLine) return Error{"надто довгий рядок"};
    lines_.append(DecodeCp1251(QByteArrayView(unread_).first(length)));
    unread_.remove(0, length + kLineEndLength);
    if (lines_.size() < kHeaderLines) continue;

    const std::optional<int> pupils = ParseCount(lines_[kPupilCount], kMostPupils);
    if (!pupils) return BadField("Кількість учнів");
    if (lines_.size() == kHeaderLines + 2 * (*pupils + 1)) {
      return ParseRecord(std::exchange(lines_, {}), *pupils);
    }
  }
}

Status CheckSender(const Record& record, const ListsTable& lists) {
  if (!lists.SchoolHasLists(record.school)) {
    return Error{"школи " + record.school + " немає у списках"};
  }
  // The reports know a teacher by name alone, so a name that the record's school does not list is
  // guarded by the PINs of every school's teachers whose names look like it, its namesakes among
  // them.
  QStringList pins;
  if (const Teacher* teacher = lists.FindTeacher(record.school, record.teacher)) {
    pins.append(teacher->code.Pin());
  } else {
    const QString look = LookOfName(record.teacher);
    for (const SchoolList& list : lists.lists) {
      if (!std::holds_alternative<TeacherList>(list.content)) continue;
      for (const Teacher& teacher : lists.Last<TeacherList>(list.school)->teachers) {
        if (LookOfName(teacher.name) == look) pins.append(teacher.code.Pin());
      }
    }
  }
  pins.removeAll(QString());
  if (pins.isEmpty() || pins.contains(record.teacher_code.Pin())) return {};
  return Error{"пароль не збігається зі списками, учитель " + record.teacher};
}

}  // namespace keron
