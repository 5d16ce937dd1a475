/*
 * Keeps a teacher's preset in a file of fixed blocks. Loading takes sections, each a header with
 * its items, until the bytes run out exactly; one bad block fails the whole load. Items of
 * successive sections add up, while the defaults of a later header replace the earlier ones.
 * Saving writes a single section through Encode, using the same field constants as the reader, so
 * the two must change together.
 */
#include "journal/card/teacher_preset.h"

#include <QDir>
#include <algorithm>

#include "base/files.h"
#include "base/fixed.h"
#include "journal/data/file_fields.h"
#include "journal/data/journal.h"
#include "journal/data/possible_values.h"

namespace keron {
namespace {

// A header block, then a block for each subject, for each teacher and for each teacher's code.
constexpr int kBlockSize = 172;
// Each field gives its offset in the block and, for text, its length. The number at 60 ends where
// the letter at 64 begins. Moving a field makes existing files unreadable or misread.
constexpr TextField kSchool{0, kSchoolCodeLength};
constexpr TextField kDefaultSubject{7, kNameLength};
constexpr TextField kDefaultTeacher{33, kNameLength};
constexpr IntField kClassNumber{60};
constexpr TextField kLetter{64, 1};
constexpr TextField kKind{66, kKindLength};
constexpr TextField kDefaultCode{87, TeacherCode::kLength};
constexpr TextField kTypedPin{95, 7};
// These two hold the index of the last item, not a count: 2 means three items and -1 means none.
constexpr IntField kLastSubject{104};
constexpr IntField kLastTeacher{108};
constexpr TextField kSubject{112, kNameLength};
constexpr TextField kTeacher{138, kNameLength};
constexpr TextField kCode{164, TeacherCode::kLength};

QString PresetPath(const QString& data_root) { return PathIgnoringCase(data_root, "Uchitel.cfg"); }

// Takes that field of as many blocks off the bytes; nothing if they are not all there and sound.
std::optional<QStringList> TakeItems(QByteArrayView& bytes, qint64 count, TextField field) {
  // The size is checked before anything is read: three items need 3 * 172 = 516 bytes. The count
  // is 64-bit, so the product cannot overflow for a value that came from an int.
  if (count < 0 || count * kBlockSize > bytes.size()) return std::nullopt;
  QStringList items;
  // `bytes` is the caller's view, so on success it is left at the first block after these items,
  // where the next call goes on.
  for (; items.size() < count; bytes = bytes.sliced(kBlockSize)) {
    BlockReader block(bytes);
    items.append(block.Text(field));
    if (block.damaged()) return std::nullopt;
  }
  return items;
}

void ReadDefaults(BlockReader& header, TeacherPreset& preset) {
  preset.school = header.Text(kSchool);
  preset.subject = header.Text(kDefaultSubject);
  const Teacher teacher{header.Text(kDefaultTeacher),
                        TeacherCode::FromText(UnscrambleCodeText(header.Text(kDefaultCode)))};
  // An empty name means no default teacher, and the code beside it is then dropped.
  preset.teacher = teacher.name.isEmpty() ? std::nullopt : std::optional(teacher);
  preset.kind = header.Text(kKind);
  preset.class_number = header.Int(kClassNumber);
  preset.letter = header.Text(kLetter);
  preset.typed_pin = UnscrambleCodeText(header.Text(kTypedPin));
}

// What the dialog can save: the class is none or a possible one, with a letter as picked, and the
// kind is none or one that was typed or picked there.
bool HasPossibleDefaults(const TeacherPreset& preset) {
  const bool is_class = preset.class_number == 0 || IsPossibleClassNumber(preset.class_number);
  const bool is_letter = preset.letter == kNoneItem || IsPossibleLetter(preset.letter);
  // The field has room for 7 characters, but a PIN longer than 4, or with anything but digits,
  // makes the header invalid.
  const bool is_pin =
      preset.typed_pin.size() <= 4 && (preset.typed_pin.isEmpty() || IsDigits(preset.typed_pin));
  const QString code = preset.teacher ? preset.teacher->code.text() : QString();
  // The texts are joined so that one call checks all three.
  return is_class && is_letter && is_pin && IsPossibleText(preset.subject + preset.kind + code) &&
         (!preset.teacher || IsPossibleName(preset.teacher->name));
}

bool ArePossible(const TeacherPreset& preset) {
  const auto is_teacher = [](const Teacher& teacher) {
    return IsPossibleName(teacher.name) && IsPossibleText(teacher.code.text());
  };
  return std::ranges::all_of(preset.subjects, [](const QString& s) { return IsPossibleName(s); }) &&
         std::ranges::all_of(preset.teachers, is_teacher);
}

// Takes one header with its items off the bytes and lays them over the preset.
bool TakeSection(QByteArrayView& bytes, TeacherPreset& preset) {
  if (bytes.size() < kBlockSize) return false;
  BlockReader header(bytes);
  bytes = bytes.sliced(kBlockSize);
  ReadDefaults(header, preset);
  if (header.damaged() || !HasPossibleDefaults(preset)) return false;

  // Widened before adding, so that the largest int does not overflow. A last index below -1 gives
  // a negative count, which TakeItems refuses.
  const qint64 teacher_count = header.Int(kLastTeacher) + qint64{1};
  // The three calls must stay in the order in which Encode writes the blocks, since each starts
  // where the one before stopped.
  const auto subjects = TakeItems(bytes, header.Int(kLastSubject) + qint64{1}, kSubject);
  const auto names = TakeItems(bytes, teacher_count, kTeacher);
  const auto codes = TakeItems(bytes, teacher_count, kCode);
  if (!subjects || !names || !codes) return false;

  preset.subjects += *subjects;
  // Names and codes are in separate runs of equal length and are paired by position.
  for (qint64 i = 0; i < teacher_count; ++i) {
    preset.teachers.push_back({names->at(i), TeacherCode::FromText(codes->at(i))});
  }
  // Checks the items gathered so far, including those of earlier sections.
  return ArePossible(preset);
}

// Two subjects and three teachers give 1 + 2 + 3 + 3 = 9 blocks, 1548 bytes, with last indexes 1
// and 2 in the header.
QByteArray Encode(const TeacherPreset& preset) {
  QByteArray bytes;
  const auto block = [&] { return BlockWriter(bytes, kBlockSize); };
  block()
      .Text(kSchool, preset.school)
      .Text(kDefaultSubject, preset.subject)
      .Text(kDefaultTeacher, preset.teacher ? preset.teacher->name : "")
      .Int(kClassNumber, preset.class_number)
      .Text(kLetter, preset.letter)
      .Text(kKind, preset.kind)
      .Text(kDefaultCode, ScrambleCodeText(preset.teacher ? preset.teacher->code.text() : ""))
      .Text(kTypedPin, ScrambleCodeText(preset.typed_pin))
      .Int(kLastSubject, static_cast<int>(preset.subjects.size()) - 1)
      .Int(kLastTeacher, static_cast<int>(preset.teachers.size()) - 1);
  for (const QString& subject : preset.subjects) block().Text(kSubject, subject);
  for (const Teacher& teacher : preset.teachers) block().Text(kTeacher, teacher.name);
  for (const Teacher& teacher : preset.teachers) block().Text(kCode, teacher.code.text());
  return bytes;
}

}  // namespace

TeacherPreset TeacherPreset::OfEverything(const ListsTable& lists) {
  // With no schools, value(0) gives an empty code instead of failing.
  const QString school = lists.schools.value(0);
  return {school, lists.SubjectOrder(), lists.TeachersOf(school)};
}

bool TeacherPreset::Matches(const ListsTable& lists) const {
  const TeacherPreset all = OfEverything(lists);
  const auto has_subject = [&](const QString& name) { return all.subjects.contains(name); };
  const auto has_teacher = [&](const Teacher& one) {
    return std::ranges::count(all.teachers, one);
  };
  // The defaults are not compared, and an empty list of subjects or teachers matches anything.
  return std::ranges::all_of(subjects, has_subject) && std::ranges::all_of(teachers, has_teacher);
}

bool TeacherConfigExists(const QString& data_root) {
  return QFileInfo::exists(PresetPath(data_root));
}

Result<TeacherPreset> LoadTeacherConfig(const QString& data_root) {
  const QString path = PresetPath(data_root);
  const Result<QByteArray> contents = ReadWholeFile(path);
  if (!contents.ok()) return Error{kCannotOpenFile};

  TeacherPreset preset;
  QByteArrayView bytes = *contents;
  // An empty file fails at the first section, and a remainder shorter than a block fails at the
  // next, so both are reported as damaged.
  while (TakeSection(bytes, preset)) {
    if (bytes.isEmpty()) return preset;
  }
  return Error{
      QString("Файл налаштувань вчителя \"%1\" пошкоджено.").arg(QDir::toNativeSeparators(path))};
}

Status SaveTeacherConfig(const QString& data_root, const TeacherPreset& preset) {
  const QString path = PresetPath(data_root);
  // A file that cannot be opened counts as damaged here too. If its copy cannot be made, nothing
  // is written over it.
  if (TeacherConfigExists(data_root) && !LoadTeacherConfig(data_root).ok()) {
    if (Status kept = KeepCopyOfDamagedFile(path); !kept.ok()) return kept;
  }
  return ReplaceFile(path, Encode(preset));
}

Status DeleteTeacherConfigFile(const QString& data_root) {
  return RemoveFile(PresetPath(data_root));
}

QString SetTeacherConfigAside(const QString& data_root, const QString& reason) {
  const QString path = PresetPath(data_root);
  // Copied first and removed second, so a failure at either step leaves the file in place; its
  // message is then given instead of the reason.
  if (Status kept = KeepCopyOfDamagedFile(path); !kept.ok()) return kept.error().message;
  if (Status removed = RemoveFile(path); !removed.ok()) return removed.error().message;
  return reason + QString(
                      "\nФайл відкладено поруч, як \"%1.damaged\" (або з номером після "
                      "назви); картка пропонує всі предмети й учителів.")
                      .arg(QDir::toNativeSeparators(path));
}

}  // namespace keron
