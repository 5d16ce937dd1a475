/*
 * Reads and writes the list files of a school-year folder. Reading cuts the bytes into lists of
 * fixed-size blocks, decodes each list into a StoredList and turns that into typed content at the
 * end of the caller's vector. Writing runs the other way: ListEncoder turns typed content into
 * StoredLists and those into blocks. A teacher list is stored as two lists, names and then codes,
 * and both directions depend on that order.
 */
#include "journal/data/lists_file.h"

#include <QDir>

#include "base/cp1251.h"
#include "base/files.h"
#include "journal/data/file_fields.h"
#include "journal/data/journal.h"
#include "journal/data/names.h"
#include "journal/data/possible_values.h"

namespace keron {
namespace {

// Header and item blocks share this size, so a list of n items takes (n + 1) * 92 bytes: 25 items
// take 2392.
constexpr int kBlockSize = 92;
constexpr TextField kSchool{0, kSchoolCodeLength};
constexpr IntField kCount{8};
constexpr IntField kKind{12};
constexpr TextField kFlag{16, 1};  // A class's letter, the network switch or the formula.
constexpr TextField kSubgroup{18, 1};
constexpr TextField kPassword{20, 7};
constexpr TextField kLongText{28, 35};  // The institution's name or the server's address.
constexpr TextField kItem{64, kNameLength};

// A kind above zero is a class number. The codes follow their teachers directly.
constexpr int kTeachersKind = 0;
constexpr int kCodesKind = -1;
constexpr int kSubjectsKind = -2;
constexpr int kAnnouncementsKind = -3;

constexpr QLatin1StringView kNamePrefix("School_");
constexpr QLatin1StringView kNameSuffix(".dbs");

// One list, field by field as the file has it.
struct StoredList {
  QString school;
  int kind = 0;
  QString flag;
  QString subgroup;
  QString password;
  QString long_text;
  QStringList items;
};

QStringList Normalized(QStringList names) {
  for (QString& name : names) name = NormalizeName(name);
  return names;
}

// Takes the header and the items of one list; nothing when a text in them is damaged.
std::optional<StoredList> DecodeList(QByteArrayView blocks) {
  BlockReader header(blocks);
  StoredList list{header.Text(kSchool),   header.Int(kKind),      header.Text(kFlag),
                  header.Text(kSubgroup), header.Text(kPassword), header.Text(kLongText)};
  if (header.damaged()) return std::nullopt;
  // ParseLists has already cut `blocks` to the header's count, so the size is a multiple of
  // kBlockSize and each step finds a whole block.
  for (qsizetype offset = kBlockSize; offset < blocks.size(); offset += kBlockSize) {
    BlockReader item(blocks.sliced(offset));
    list.items.append(item.Text(kItem));
    if (item.damaged()) return std::nullopt;
  }
  return list;
}

// Whether the editor could have saved these names.
bool AreNames(const QStringList& items) {
  return std::ranges::all_of(items, [](const QString& item) { return IsPossibleName(item); });
}

// Completes the teacher list that was added just before instead of adding a list of its own. If
// that one was refused, or belongs to another school, the codes have no owner and are refused too.
// The texts are checked before anything is assigned, so refused codes leave the teachers as they
// were.
bool AddCodes(const StoredList& codes, std::vector<SchoolList>& lists) {
  if (lists.empty() || lists.back().school != codes.school) return false;
  auto* list = std::get_if<TeacherList>(&lists.back().content);
  if (!list) return false;

  QStringList texts;
  for (const QString& item : codes.items) texts.append(UnscrambleCodeText(item));
  if (!IsPossibleText(texts.join(""))) return false;
  list->network = {codes.flag == "+", codes.long_text};
  // Codes and teachers are paired by position. With 3 codes for 5 teachers the last two keep an
  // empty-constructed code; with 5 codes for 3 teachers the last two codes are dropped.
  for (int i = 0; i < std::min(texts.size(), qsizetype(list->teachers.size())); ++i) {
    list->teachers[i].code = TeacherCode::FromText(texts[i]);
  }
  return true;
}

// Returns false for a list that makes no sense, which is then left out.
bool AddList(const StoredList& stored, std::vector<SchoolList>& lists) {
  // Characters are judged one by one, so checking the joined texts gives the same answer as
  // checking each. The password is left out because it is still scrambled here; the teachers'
  // branch checks it once it is readable.
  if (!IsPossibleName(stored.school) ||
      !IsPossibleText(stored.school + stored.flag + stored.subgroup + stored.long_text)) {
    return false;
  }
  ListContent content;
  if (stored.kind > 0) {
    const ClassKey class_key{stored.kind, stored.flag.trimmed(), stored.subgroup.trimmed()};
    if (!IsPossibleClass(class_key) || !AreNames(stored.items)) return false;
    // AreNames has refused empty items by now, so a "0" made here comes from a name that began
    // with a blank.
    content = PupilList{class_key, Normalized(stored.items)};
  } else if (stored.kind == kTeachersKind) {
    TeacherList list{UnscrambleCodeText(stored.password), stored.long_text};
    if (!AreNames(stored.items) || !IsPossibleText(list.admin_password)) return false;
    for (const QString& name : Normalized(stored.items)) list.teachers.push_back({name});
    content = list;
  } else if (stored.kind == kSubjectsKind) {
    if (!AreNames(stored.items)) return false;
    SubjectList list{.subjects = Normalized(stored.items)};
    // Any other flag leaves the formula unset, and ListsTable::Formula then passes over this list.
    if (stored.flag == "!") list.formula = FormulaKind::kWeighted;
    if (stored.flag == "#") list.formula = FormulaKind::kUpperLevels;
    content = list;
  } else if (stored.kind == kAnnouncementsKind) {
    // Empty lines separate the announcements, so AreNames would be too strict here.
    if (!IsPossibleText(stored.items.join(""))) return false;
    content = AnnouncementList{stored.items};
  } else {
    // Codes change the last list in place, so this branch must return before the push_back below.
    // An unknown kind, such as -4, is refused here.
    return stored.kind == kCodesKind && AddCodes(stored, lists);
  }
  lists.push_back({stored.school, std::move(content)});
  return true;
}

struct ParsedLists {
  int skipped = 0;  // Lists that were read whole and made no sense.
  bool reached_end = true;
};

ParsedLists ParseLists(QByteArrayView bytes, std::vector<SchoolList>& lists) {
  ParsedLists parsed;
  while (bytes.size() >= kBlockSize) {
    // The sum is made in 64 bits, so a count of 2147483647 cannot overflow. A count of -1 gives
    // size 0, which would never move forward; the check below stops at it, as at a list longer
    // than the rest of the file.
    const qint64 size = (BlockReader(bytes).Int(kCount) + qint64{1}) * kBlockSize;
    if (size <= 0 || size > bytes.size()) break;
    const std::optional<StoredList> stored = DecodeList(bytes.first(size));
    // A refused list is only counted: its size is known, so reading goes on at the next header.
    if (!stored || !AddList(*stored, lists)) ++parsed.skipped;
    bytes = bytes.sliced(size);
  }
  parsed.reached_end = bytes.isEmpty();
  return parsed;
}

// A visitor for std::visit, with one overload for each kind of content. It keeps references, so
// the school and the bytes must outlive it.
class ListEncoder {
 public:
  ListEncoder(const QString& school, QByteArray& bytes) : school_(school), bytes_(bytes) {}

  void operator()(const PupilList& list) {
    const ClassKey& key = list.class_key;
    Write({.kind = key.number, .flag = key.letter, .subgroup = key.subgroup, .items = list.pupils});
  }

  void operator()(const TeacherList& list) {
    StoredList names{.kind = kTeachersKind,
                     .password = ScrambleCodeText(list.admin_password),
                     .long_text = list.institution};
    StoredList codes{.kind = kCodesKind,
                     .flag = list.network.enabled ? "+" : "-",
                     .long_text = list.network.server_address};
    for (const Teacher& teacher : list.teachers) {
      names.items.append(teacher.name);
      codes.items.append(ScrambleCodeText(teacher.code.text()));
    }
    // AddCodes looks for the teachers at the end of the lists read so far, so the names must be
    // written first.
    Write(names);
    Write(codes);
  }

  void operator()(const SubjectList& list) {
    const char* flag = !list.formula ? "" : list.formula == FormulaKind::kWeighted ? "!" : "#";
    Write({.kind = kSubjectsKind, .flag = flag, .items = list.subjects});
  }

  void operator()(const AnnouncementList& list) {
    Write({.kind = kAnnouncementsKind, .items = list.lines});
  }

 private:
  void Write(const StoredList& list) {
    BlockWriter(bytes_, kBlockSize)
        .Text(kSchool, school_)
        .Int(kCount, static_cast<int>(list.items.size()))
        .Int(kKind, list.kind)
        .Text(kFlag, list.flag)
        .Text(kSubgroup, list.subgroup)
        .Text(kPassword, list.password)
        .Text(kLongText, list.long_text);
    for (const QString& item : list.items) BlockWriter(bytes_, kBlockSize).Text(kItem, item);
  }

  const QString& school_;
  QByteArray& bytes_;
};

}  // namespace

Status ReadSchoolFile(const QString& path, std::vector<SchoolList>& lists) {
  const Result<QByteArray> bytes = ReadWholeFile(path);
  if (!bytes.ok()) return Error{kCannotOpenFile};
  const ParsedLists parsed = ParseLists(*bytes, lists);
  if (parsed.reached_end && parsed.skipped == 0) return {};

  QString message = QString("Файл списків \"%1\" пошкоджено.").arg(QDir::toNativeSeparators(path));
  if (parsed.skipped > 0) {
    message += QString("\nПропущено списків із хибними даними: %1.").arg(parsed.skipped);
  }
  if (!parsed.reached_end) message += "\nКінець файла прочитати не вдалося.";
  return Error{message + "\nЗавантажено лише цілі списки."};
}

QStringList ListFileNames(const QString& year_path) {
  // The sorting fixes the order in which lists are added, and with it which school's list is the
  // last one when a question concerns all schools.
  return QDir(year_path).entryList({QString(kNamePrefix) + "*" + kNameSuffix}, QDir::Files,
                                   QDir::Name);
}

LoadedLists ReadYearLists(const QString& year_path) {
  LoadedLists loaded;
  const QDir folder(year_path);
  for (const QString& name : ListFileNames(year_path)) {
    loaded.table.schools.append(name.sliced(kNamePrefix.size()).chopped(kNameSuffix.size()));
    const QString path = folder.filePath(name);
    // Taken before the reading: if the file changes in between, the version is already out of date
    // and the change can be noticed when saving.
    loaded.versions.insert(path, FileVersion::Of(path));
    const Status read = ReadSchoolFile(path, loaded.table.lists);
    if (!read.ok()) loaded.problems.append(read.error().message);
  }
  return loaded;
}

QString SchoolFilePath(const QString& year_path, const QString& school) {
  return PathIgnoringCase(year_path, ToFileName(kNamePrefix + school + kNameSuffix));
}

Status WriteSchoolFile(const QString& year_path, const QString& school, const ListsTable& table,
                       FileVersion* version) {
  if (Status made = MakeFolder(year_path); !made.ok()) return made;
  const QString path = SchoolFilePath(year_path, school);
  // The old lists are read only to learn whether the file is whole. If the copy of a damaged one
  // fails, the file is left as it is.
  if (std::vector<SchoolList> old; QFile::exists(path) && !ReadSchoolFile(path, old).ok()) {
    if (Status kept = KeepCopyOfDamagedFile(path); !kept.ok()) return kept;
  }

  QByteArray bytes;
  for (const SchoolList& list : table.lists) {
    if (list.school == school) std::visit(ListEncoder(school, bytes), list.content);
  }
  return ReplaceFile(path, bytes, version);
}

}  // namespace keron
