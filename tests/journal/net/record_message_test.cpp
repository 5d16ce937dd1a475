#include "journal/net/record_message.h"

#include <random>

#include "base/cp1251.h"
#include "journal/data/journal_file.h"
#include "journal/net/network_role.h"
#include "support/samples.h"

namespace keron {
namespace {

using testing::ElementsAre;

// After a refusal, records still holds whatever was accepted before it.
struct Parsed {
  Journal records;
  QString refusal;
};

Parsed Parse(const QByteArrayList& pieces) {
  MessageParser parser;
  Parsed parsed;
  for (const QByteArray& piece : pieces) {
    parser.Feed(piece);
    // One piece may complete several messages, so the parser is drained until it has no whole one
    // left.
    while (auto next = parser.Next()) {
      // The first refusal ends the parse, and the remaining pieces are never fed.
      if (!next->ok()) return {parsed.records, next->error().message};
      parsed.records.push_back(std::move(**next).Accept());
    }
  }
  return parsed;
}

// Lines count from 0. The message ends in a line break, so the split yields an empty last element
// and the join restores that break.
QByteArray MessageWithLine(int line, const QString& text) {
  QStringList lines = DecodeCp1251(EncodeRecordMessage(RecordWithMarks({7, 0}))).split("\r\n");
  lines[line] = text;
  return EncodeCp1251(lines.join("\r\n"));
}

TEST(RecordMessage, IsTheseBytes) {
  Record record = RecordWithMarks({12, 0});
  record.class_key.subgroup = "2";
  record.topic = "Їжак";
  record.teacher_code = TeacherCode::FromText("09040Kв");
  // The class is padded to two characters, and a mark of 0 travels as an empty line. The last two
  // empty lines are the closing pair.
  EXPECT_EQ(EncodeRecordMessage(record),
            EncodeCp1251(u"KX-3\r\nАндрієнко Н.Є.\r\nАлгебра\r\nТематичний\r\n01.10.25\r\n"
                         u"09040Kв\r\nЇжак\r\n 5\r\nА\r\n2\r\n2\r\n"
                         u"Учень 1\r\n12\r\nУчень 2\r\n\r\n\r\n\r\n"));
}

TEST(RecordMessage, ArrivesWholeWhereverItIsSplit) {
  const Journal journal = LoadSample(kTwoSchools).journal;
  // Feeding the whole journal byte by byte also shows that one parser carries on correctly from
  // message to message.
  QByteArrayList single_bytes;
  for (const Record& record : journal) {
    for (const char byte : EncodeRecordMessage(record)) single_bytes.append(QByteArray(1, byte));
  }
  EXPECT_EQ(Parse(single_bytes).records, journal);

  const QByteArray message = EncodeRecordMessage(journal[0]);
  // A cut at 0 feeds an empty piece first, and the last cut lacks only the final LF. The second
  // piece also brings a whole further message, so leftovers of the first would spoil it.
  for (int cut = 0; cut < message.size(); ++cut) {
    EXPECT_TRUE(Parse({message.first(cut)}).records.empty()) << cut;
    EXPECT_THAT(Parse({message.first(cut), message.sliced(cut) + message}).records,
                ElementsAre(journal[0], journal[0]));
  }
}

TEST(RecordMessage, AnUnfitLineIsRefusedByName) {
  // Each row names a line, its bad text and a word the refusal must contain. Many sit just past a
  // limit: 26 letters for a teacher, 21 for a kind, 71 for a topic, 301 pupils. A topic of 256
  // letters is reported as a line too long, not as a bad topic. The count 4294967298 is 2^32 + 2,
  // which would pass for the true count of 2 if it were cut to 32 bits. 29.02.25 fails because
  // 2025 is no leap year.
  const std::tuple<int, QString, const char*> cases[] = {
      {0, "", "Школа"},
      {0, "KX-1234", "Школа"},
      {1, " ", "Учитель"},
      {1, QString(26, u'я'), "Учитель"},
      {2, "Алге\nбра", "Предмет"},
      {3, QString(21, u'я'), "Вид контролю"},
      {4, "29.02.25", "Дата"},
      {4, "01.10.2025", "Дата"},
      {5, "09040K", "Код"},
      {5, "09040Kвв", "Код"},
      {6, QString(71, u'я'), "Тема"},
      {6, "Дроби\x7f", "Тема"},
      {6, QString(256, u'я'), "довгий"},
      {7, "", "Клас"},
      {7, "0", "Клас"},
      {7, "05", "Клас"},
      {7, "100", "Клас"},
      {7, "-1", "Клас"},
      {8, "АБ", "Літера"},
      {8, "Г", "Літера"},
      {8, "а", "Літера"},
      {9, "10", "Підгрупа"},
      {9, "0", "Підгрупа"},
      {9, "9", "Підгрупа"},
      {9, "А", "Підгрупа"},
      {10, "0", "Кількість"},
      {10, "-2", "Кількість"},
      {10, "301", "Кількість"},
      {10, "4294967298", "Кількість"},
      {10, "два", "Кількість"},
      {12, "13", "Оцінка"},
      {12, "0", "Оцінка"},
      {12, "abc", "Оцінка"},
      {12, " 5", "Оцінка"},
      {12, "07", "Оцінка"},
      {13, QString(26, u'я'), "Учень"},
      {13, "", "Учень"},
      {15, "\x01", "Учень"},
  };
  for (const auto& [line, text, reason] : cases) {
    const Parsed parsed = Parse({MessageWithLine(line, text)});
    EXPECT_TRUE(parsed.records.empty() && parsed.refusal.contains(reason))
        << line << " " << text << ": " << parsed.refusal;
  }
  // No line end ever comes here, so the parser has to refuse on length alone and not wait for
  // more.
  EXPECT_NE(Parse({QByteArray(257, 'x')}).refusal, "") << "A line without an end must not pile up";
}

TEST(RecordMessage, WhatACardMayHoldIsTidied) {
  const std::pair<int, const char*> cases[] = {
      {7, "5"}, {9, " "}, {11, "Учень  1 "}, {15, "Зайвий"}, {16, "9"}};
  for (const auto& [line, text] : cases) {
    EXPECT_THAT(Parse({MessageWithLine(line, text)}).records, ElementsAre(RecordWithMarks({7, 0})))
        << line << " " << text;
  }
}

TEST(RecordMessage, OneThatCountsMorePupilsThanItListsIsRefusedWhole) {
  QStringList lines = DecodeCp1251(EncodeRecordMessage(RecordWithMarks({7, 8}))).split("\r\n");
  lines[10] = "3";
  // The two blank lines give the message the length that three pupils call for. The parser
  // therefore reaches a third pupil with an empty name and refuses it, where a shorter message
  // would only leave it waiting.
  lines.insert(lines.size() - 1, "");
  lines.insert(lines.size() - 1, "");
  const Parsed parsed = Parse({EncodeCp1251(lines.join("\r\n"))});
  EXPECT_TRUE(parsed.records.empty());
  EXPECT_TRUE(parsed.refusal.contains("Учень")) << parsed.refusal;
}

TEST(RecordMessage, ATopicBrokenByAPasteTravelsOnOneLine) {
  Record record = RecordWithMarks({7, 0});
  record.topic = "Перший\tрядок\r\nдругий";
  Record received = record;
  // The tab, the CR and the LF each become one space, hence two spaces where the line was broken.
  received.topic = "Перший рядок  другий";
  EXPECT_THAT(Parse({EncodeRecordMessage(record)}).records, ElementsAre(received));
}

// Whatever the parser accepts must come back unchanged from a journal file, so the parser may not
// be laxer than the file format.
TEST(RecordMessage, AMutatedOneIsRefusedOrSurvivesASave) {
  using Mutation = void (*)(QByteArray & bytes, int at, char byte);
  // The removal takes 0 to 7 bytes, so some rounds leave the message intact. The repeat doubles up
  // to 40 bytes and can thus duplicate whole lines.
  const std::pair<const char*, Mutation> mutations[] = {
      {"overwrite", [](QByteArray& bytes, int at, char byte) { bytes[at] = byte; }},
      {"insert", [](QByteArray& bytes, int at, char byte) { bytes.insert(at, byte); }},
      {"remove", [](QByteArray& bytes, int at, char byte) { bytes.remove(at, byte & 7); }},
      {"break a line", [](QByteArray& bytes, int at, char) { bytes.insert(at, "\r\n"); }},
      {"repeat", [](QByteArray& bytes, int at, char) { bytes.insert(at, bytes.mid(at, 40)); }},
  };
  const Journal sample = LoadSample(kOneSchool).journal;
  const ScratchFolder folder;
  // The fixed seed makes a failure repeat on the next run.
  std::mt19937 random(62);

  for (const auto& [name, mutate] : mutations) {
    SCOPED_TRACE(name);
    Journal accepted;
    int refused = 0;
    for (int round = 0; round < 1000; ++round) {
      QByteArray bytes = EncodeRecordMessage(sample[round % sample.size()]);
      mutate(bytes, static_cast<int>(random() % bytes.size()), static_cast<char>(random()));
      const Parsed parsed = Parse({bytes});
      refused += !parsed.refusal.isEmpty();
      for (const Record& record : parsed.records) {
        // A loaded file keeps only one record of each monitoring.
        accepted.push_back(record);
        // Days counted from the round give each round a date of its own, so no record displaces
        // that of another round and the lists can be compared by index.
        accepted.back().date = QDate(2020, 1, 1).addDays(round);
      }
    }
    // These two checks keep the comparison from passing emptily: each mutation must have been
    // refused at least once and accepted at least once.
    EXPECT_GT(refused, 0);
    EXPECT_FALSE(accepted.empty());

    Journal loaded;
    ASSERT_TRUE(IsOk(SaveJournalFile(folder.filePath("a.dbn"), accepted)));
    ASSERT_TRUE(IsOk(LoadJournalFile(folder.filePath("a.dbn"), loaded)));
    ASSERT_EQ(loaded.size(), accepted.size());
    for (size_t i = 0; i < loaded.size(); ++i) EXPECT_EQ(loaded[i], accepted[i]);
  }
}

TEST(RecordMessage, ASenderIsCheckedAgainstTheLists) {
  constexpr const char* kAccepted = "";
  constexpr const char* kWrongPin = "пароль не збігається";
  const std::tuple<const char*, const char*, const char*, const char*, const char*> cases[] = {
      {kOneSchool, "KX-3", "Гайдай А.А.", "19040Aн", kAccepted},
      {kOneSchool, "KX-3", "Гайдай А.А.", "09041Aн", kWrongPin},
      {kOneSchool, "KX-3", "Гайдай А.А.", "00000Aн", kWrongPin},
      {kOneSchool, "KX-3", "Андрієнко Н.Є.", "01111Aн", kAccepted},
      {kOneSchool, "KX-3", "Новий Н.Н.", "01111Aн", kAccepted},
      // The lists of an unknown school would let any name through.
      {kOneSchool, "ZZ-99", "Гайдай А.А.", "01111Aн", "школи ZZ-99 немає у списках"},
      {kOneSchool, "KX-7", "Новий Н.Н.", "00000Aн", "школи KX-7 немає"},
      // The reports know the teachers of all schools by name.
      {kTwoSchools, "KX-7", "Ґонта Ю.Ю.", "00000Aн", kWrongPin},
      {kTwoSchools, "KX-7", "Ґонта Ю.Ю.", "07161Aн", kAccepted},
      {kTwoSchools, "KX-7", "Їжак Є.Б.", "07161Aн", kWrongPin},
      {kTwoSchools, "KX-7", "Їжак Є.Б.", "07654Aн", kAccepted}};
  for (const auto& [sample, school, teacher, code, refusal] : cases) {
    const Record record{
        .school = school, .teacher = teacher, .teacher_code = TeacherCode::FromText(code)};
    const Status checked = CheckSender(record, LoadSample(sample).lists);
    EXPECT_EQ(checked.ok() ? "" : checked.error().message.left(QString(refusal).size()),
              QString(refusal))
        << sample << school << teacher << code;
  }
}

// The PIN is the four digits after the first one, so 11234 carries 1234. Names are compared with
// spacing, case, apostrophes, dashes and Latin look-alike letters evened out, so a listed name
// cannot be borrowed by spelling it a little differently.
TEST(RecordMessage, ANameThatLooksLikeAListedTeachersNeedsItsPin) {
  ListsTable lists;
  lists.Put("KX-3",
            TeacherList{.teachers = {{"Вовк І.І.", TeacherCode::FromText("11234Aн")},
                                     {"Сокіл О.О.", TeacherCode()},
                                     {"Ткач Б.Б.", TeacherCode()},
                                     {"Дем'ян-Бір Л.Л.", TeacherCode::FromText("11234Aн")}}});
  constexpr const char* kOtherSchools = "15678Aн";
  // The second school lists the same Сокіл О.О. as the first, but with the PIN 5678, which
  // separates the rule for exact names from the rule for look-alikes.
  lists.Put("KX-7",
            TeacherList{.teachers = {{"Ромах Е.Т.", TeacherCode::FromText(kOtherSchools)},
                                     {"Сокіл О.О.", TeacherCode::FromText(kOtherSchools)}}});
  constexpr const char* kRight = "11234Aн";
  constexpr const char* kWrong = "10000Aн";
  // Take the record's school as KX-3 and the PIN as 0000. "Сокіл О.О." is listed there without a
  // PIN and passes. "СОКІЛ O.O." with Latin initials is not listed as spelt, so the look-alike in
  // KX-7 guards it and only 5678 gets through.
  const std::tuple<const char*, const char*, const char*, bool> cases[] = {
      {"KX-3", "Вовк І.І.", kRight, true},
      {"KX-3", "Вовк І.І.", kWrong, false},
      {"KX-3", " Вовк І.І.", kWrong, false},
      {"KX-3", "Вовк І.І. ", kWrong, false},
      {"KX-3", "Вовк  І.І.", kWrong, false},
      {"KX-3", "Вовк\u00a0І.І.", kWrong, false},
      {"KX-3", "ВОВК І.І.", kWrong, false},
      {"KX-3", "вовк і.і.", kWrong, false},
      {"KX-3", "Вовк I.I.", kWrong, false},  // Latin I.
      {"KX-3", "Вовк I.I.", kRight, true},
      {"KX-3", "BOBK i.i.", kWrong, false},
      {"KX-3", " ВОВК  I.I. ", kRight, true},
      {"KX-3", "Дем’ян–Бір Л.Л.", kWrong, false},
      {"KX-3", "Дем`ян-Бір Л.Л.", kRight, true},
      // Another name, and the look-alike of a teacher who has no PIN, are let through as before.
      {"KX-3", "Вовк І.Б.", kWrong, true},
      {"KX-3", "Вовчок І.І.", kWrong, true},
      {"KX-3", "ТКАЧ Б.Б.", kWrong, true},
      // A name that the record's school lists is guarded by its PIN there; any other by those of
      // the look-alikes in every school.
      {"KX-3", "Сокіл О.О.", kWrong, true},
      {"KX-3", "СОКІЛ O.O.", kWrong, false},
      {"KX-3", "СОКІЛ O.O.", kOtherSchools, true},
      {"KX-3", "POMAX E.T.", kWrong, false},
      {"KX-3", "POMAX E.T.", kOtherSchools, true},
  };
  for (const auto& [school, teacher, code, is_accepted] : cases) {
    const Record record{
        .school = school, .teacher = teacher, .teacher_code = TeacherCode::FromText(code)};
    EXPECT_EQ(CheckSender(record, lists).ok(), is_accepted) << school << " |" << teacher << "|";
  }
}

TEST(NetworkRole, ComesFromTheServerAddress) {
  // A blank address, with or without the dots of its input mask, makes this computer the server.
  // Octets with leading zeros are read as decimal, so 010 is 10 and not octal 8. A malformed
  // address gives neither a server role nor an address.
  const std::tuple<const char*, bool, const char*> cases[] = {
      {"...", true, ""},
      {"", true, ""},
      {"192.168.001.010", false, "192.168.1.10"},
      {"10.0.0.256", false, ""},
      {"10...", false, ""}};
  for (const auto& [address, is_server, server] : cases) {
    ListsTable lists;
    lists.Put("KX-3", TeacherList{.network = {false, address}});
    EXPECT_EQ(RoleOf(lists), (NetworkRole{false, is_server, QHostAddress(server)})) << address;
  }
}

}  // namespace
}  // namespace keron
