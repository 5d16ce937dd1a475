#include "journal/card/teacher_preset.h"

#include <QDir>
#include <algorithm>

#include "base/files.h"
#include "journal/data/file_fields.h"
#include "journal/data/journal.h"

namespace keron {
namespace {

// A header block, then a block for each subject, for each teacher and for each teacher's code.
constexpr int kBlockSize = 172;
constexpr TextField kSchool{0, kSchoolCodeLength};
constexpr TextField kDefaultSubject{7, kNameLength};
constexpr TextField kDefaultTeacher{33, kNameLength};
constexpr IntField kClassNumber{60};
constexpr TextField kLetter{64, 1};
constexpr TextField kKind{66, kKindLength};
constexpr TextField kDefaultCode{87, TeacherCode::kLength};
constexpr TextField kTypedPin{95, 7};
constexpr IntField kLastSubject{104};
constexpr IntField kLastTeacher{108};
constexpr TextField kSubject{112, kNameLength};
constexpr TextField kTeacher{138, kNameLength};
constexpr TextField kCode{164, TeacherCode::kLength};

QString PresetPath(const QString& data_root) { return PathIgnoringCase(data_root, "Uchitel.cfg"); }

// Takes that field of as many blocks off the bytes; nothing if they are not all there and sound.
std::optional<QStringList> TakeItems(QByteArrayView& bytes, qint64 count, TextField field) {
  if (count < 0 || count * kBlockSize > bytes.size()) return std::nullopt;
  QStringList items;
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
  preset.teacher = teacher.name.isEmpty() ? std::nullopt : std::optional(teacher);
  preset.kind = header.Text(kKind);
  preset.class_number = header.Int(kClassNumber);
  preset.letter = header.Text(kLetter);
  preset.typed_pin = UnscrambleCodeText(header.Text(kTypedPin));
}

// Takes one header with its items off the bytes and lays them over the preset.
bool TakeSection(QByteArrayView& bytes, TeacherPreset& preset) {
  if (bytes.size() < kBlockSize) return false;
  BlockReader header(bytes);
  bytes = bytes.sliced(kBlockSize);
  ReadDefaults(header, preset);
  const int class_number = preset.class_number;
  if (header.damaged() || class_number < 0 || class_number > ClassNumberTexts().size()) {
    return false;
  }

  const qint64 teacher_count = header.Int(kLastTeacher) + qint64{1};
  const auto subjects = TakeItems(bytes, header.Int(kLastSubject) + qint64{1}, kSubject);
  const auto names = TakeItems(bytes, teacher_count, kTeacher);
  const auto codes = TakeItems(bytes, teacher_count, kCode);
  if (!subjects || !names || !codes) return false;

  preset.subjects += *subjects;
  for (qint64 i = 0; i < teacher_count; ++i) {
    preset.teachers.push_back({names->at(i), TeacherCode::FromText(codes->at(i))});
  }
  return true;
}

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
  const QString school = lists.schools.value(0);
  return {school, lists.SubjectOrder(), lists.TeachersOf(school)};
}

bool TeacherPreset::Matches(const ListsTable& lists) const {
  const TeacherPreset all = OfEverything(lists);
  const auto has_subject = [&](const QString& name) { return all.subjects.contains(name); };
  const auto has_teacher = [&](const Teacher& one) {
    return std::ranges::count(all.teachers, one);
  };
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
  while (TakeSection(bytes, preset)) {
    if (bytes.isEmpty()) return preset;
  }
  return Error{
      QString("Файл налаштувань вчителя \"%1\" пошкоджено.").arg(QDir::toNativeSeparators(path))};
}

Status SaveTeacherConfig(const QString& data_root, const TeacherPreset& preset) {
  const QString path = PresetPath(data_root);
  if (TeacherConfigExists(data_root) && !LoadTeacherConfig(data_root).ok()) {
    if (Status kept = KeepCopyOfDamagedFile(path); !kept.ok()) return kept;
  }
  return ReplaceFile(path, Encode(preset));
}

Status DeleteTeacherConfigFile(const QString& data_root) {
  return RemoveFile(PresetPath(data_root));
}

}  // namespace keron
