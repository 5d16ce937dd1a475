/*
 * Runs a receiving program, and in some tests a sending one beside it, in a single process and
 * checks what reaches the receiver's journal, file, card and reports. Records travel over a local
 * port, either from a client's window or as bytes that a test writes into a socket itself, which
 * allows messages that no card would make. Reception has to be switched on before anything is
 * sent. Delivery needs the event loop, so tests wait for a record count, a cell or the alarm text
 * before they compare journals.
 */
#include <QTabBar>
#include <QTest>

#include "app/running_program.h"
#include "base/cp1251.h"
#include "base/files.h"
#include "journal/data/lists_file.h"
#include "methodical/methodical_forms_window.h"

namespace keron {
namespace {

using namespace std::chrono_literals;

// This teacher's changed cards are sent only with the PIN 9040. Tests type it to let a change
// through, and omit or replace it to get a refusal.
constexpr const char* kTeacherWithPin = "Гайдай А.А.";

// The program on one computer of the school's network, with the sample journal open.
class Computer : public RunningProgram {
 public:
  Computer(quint16 port, const NetworkSettings& network)
      : RunningProgram(kOneSchool, {.connect_tick = 100ms}) {
    // The base class has already started the program, so the settings and the port are written
    // first and Restart makes it run with them. Open follows, as the journal has to be loaded into
    // the restarted program.
    SetNetwork(kSampleYear, network);
    SetPort(port);
    Restart();
    Open();
  }

  // Writes the sample's lists, with these network settings in the last teacher list, as the file
  // of school KX-3 in that year's folder. It changes only the disk: a running program takes the
  // settings up at a restart or when a file of that year is opened.
  void SetNetwork(const QString& year, const NetworkSettings& network) const {
    ListsTable lists = LoadSample(kOneSchool).lists;
    TeacherList teachers = *lists.Last<TeacherList>();
    teachers.network = network;
    lists.Put("KX-3", teachers);
    EXPECT_TRUE(IsOk(MakeFolder(Path(year))));
    EXPECT_TRUE(IsOk(WriteSchoolFile(Path(year), "KX-3", lists)));
  }

  QCheckBox* Switch() const { return Find<QCheckBox>(window(), "Мережа"); }
  QWidget* Sender() const { return Find(window(), "Передача даних"); }
  QString Alarm() const { return Find(window(), "Фільтр і мережа")->toolTip(); }

  // Sends one record, numbered from 1, through the window. The switch must be off at the start,
  // because the click toggles it. The sender button becomes enabled once there is a connection,
  // and the switch goes off by itself at the end, also after a refusal, so Send can be called
  // again. A failed ASSERT here leaves only this method, not the test.
  void Send(int number) const {
    SelectRecord(number);
    Click(Switch());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Sender()->isEnabled(); }));
    Click(Sender());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Switch()->isChecked(); }));
  }

  // Returns as soon as the count matches. A correction replaces a record and leaves the count as
  // it was, so a test that waits for one this way has to send a new record after it.
  bool Holds(int records) const {
    return QTest::qWaitFor([&] { return RecordCount() == records; });
  }

  // Leaves the network switched off. A test that wants to receive more afterwards must click the
  // switch again.
  Journal SaveAndRead() const {
    if (Switch()->isChecked()) Click(Switch());
    Choose("Файл", "Зберегти");
    return SavedJournal();
  }
};

class NetworkTest : public testing::Test {
 protected:
  // Success means only that the bytes were handed to the system, not that the server has read
  // them, so the caller must wait for their effect. The socket closes on return. Connecting works
  // although the server shares this process, since the system itself completes connections to a
  // listening port.
  void SendBytes(const QByteArray& bytes) const {
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, port_);
    ASSERT_TRUE(peer.waitForConnected());
    peer.write(bytes);
    ASSERT_TRUE(peer.waitForBytesWritten());
  }

  const Journal sample_ = LoadSample(kOneSchool).journal;
  const int count_ = static_cast<int>(sample_.size());
  const quint16 port_ = FreePort();
  Computer server_{port_, {true, "..."}};
};

TEST_F(NetworkTest, ARecordGoesFromATeachersComputerIntoTheServersFile) {
  const Computer client(port_, {true, "127.0.0.1"});
  Click(server_.window(), "включити фільтр");
  Click(server_.Switch());
  // An open would replace the journal that the records are being collected into.
  EXPECT_FALSE(server_.IsEnabled("Файл", "Відкрити"));
  EXPECT_FALSE(Find(server_.window(), "Відкрити")->isEnabled());
  EXPECT_FALSE(Find(server_.window(), "включити фільтр")->isEnabled());

  client.AddRecord({});
  client.Send(count_ + 1);
  ASSERT_TRUE(server_.Holds(count_ + 1));

  // A corrected record replaces the server's without a question.
  client.SelectRecord(1);
  // The backspace deletes the old mark before the 2 is typed.
  Type(Find<Grid>(client.card(), "Оцінки"), "\b2");
  Type(Find<PinField>(client.card()), "9040");
  Click(client.card(), "OK");
  client.Send(1);
  {
    ModalAnswers answers;
    answers.ExpectMessage("Вийдіть з мережі");
    server_.Choose("?", "Вихід");
  }
  EXPECT_TRUE(server_.window().isVisible());

  const Journal collected = server_.SaveAndRead();
  // Without this, two journals that both missed the correction would pass as equal below.
  EXPECT_NE(collected.front(), sample_.front());
  EXPECT_EQ(collected, client.SaveAndRead());
  EXPECT_EQ(server_.Alarm(), "");
}

// Received records widen the columns and narrow them again as an open of the saved journal would.
TEST_F(NetworkTest, ReceivedRecordsFitTheColumnsAsAnOpenDoes) {
  Click(server_.Switch());
  const std::vector<int> opened = ColumnWidths(server_.list());
  Record record = sample_.front();
  // The other date makes this a record of its own, so the first call below adds it and the second
  // one replaces it.
  record.date = record.date.addDays(-1);
  const auto receive = [&](int mark, const char* average) {
    for (PupilMark& entry : record.marks) entry.mark = mark;
    SendBytes(EncodeRecordMessage(record));
    // The count stays the same at the second call, so the average is what shows the arrival: all
    // marks 12 give "12,00", which is one character wider than "5,00".
    ASSERT_TRUE(QTest::qWaitFor([&] { return server_.list().Text(8, count_ + 2) == average; }));
  };

  receive(12, "12,00");
  EXPECT_NE(ColumnWidths(server_.list()), opened);
  receive(5, "5,00");
  const std::vector<int> received = ColumnWidths(server_.list());
  server_.SaveAndRead();
  server_.Restart();
  server_.Open();
  EXPECT_EQ(ColumnWidths(server_.list()), received);
  EXPECT_EQ(received, opened);
}

TEST_F(NetworkTest, AChangedCardIsSentOnlyWithItsTeachersPin) {
  const Computer client(port_, {true, "127.0.0.1"});
  Click(server_.Switch());
  client.Choose("Правка", "Редагувати запис");
  const auto change_mark = [&] { Type(Find<Grid>(client.card(), "Оцінки"), "\b2"); };
  // A refusal appears as a message on the client before anything changes on the server. The
  // expected answer is set up before Send, which brings the message up.
  const auto expect_refusal = [&](int number) {
    ModalAnswers answers;
    answers.ExpectMessage("Запис не надіслано");
    client.Send(number);
  };

  // Handing another teacher's record to the teacher with a PIN needs that PIN too, not only a
  // change to a record that is already theirs.
  client.SelectRecord(count_);
  ASSERT_NE(client.card().Contents().teacher, kTeacherWithPin);
  Pick(client.card(), "Учитель", kTeacherWithPin);
  expect_refusal(count_);

  client.SelectRecord(1);
  change_mark();
  expect_refusal(1);

  change_mark();
  Type(Find<PinField>(client.card()), "9040");
  Journal wanted = sample_;
  // The card is sent as it stands, though OK was never clicked, so the expected record is read
  // from the card. The rest of the sample stays as it was, which also shows that neither refused
  // send arrived.
  wanted.front() = client.card().Contents();
  client.Send(1);
  EXPECT_EQ(server_.SaveAndRead(), wanted);
}

TEST_F(NetworkTest, ForgedAndHostileMessagesChangeNoReportAndAreShown) {
  Click(server_.Switch());
  Record forged_pin = sample_.front();
  ASSERT_EQ(forged_pin.teacher, kTeacherWithPin);
  forged_pin.teacher_code = forged_pin.teacher_code.WithPin("1234", false);
  // Each message is paired with a part of the reason that the alarm must give. The fields are
  // lines and the eleventh is the number of pupils, which is where the junk lines are refused.
  std::vector<std::pair<QByteArray, QString>> messages = {
      {QByteArray("junk\r\n").repeated(20), "Кількість учнів"},
      {EncodeRecordMessage(forged_pin), "пароль не збігається"}};
  // A mark that no card makes, and a pupil counted but not named, refuse the message whole.
  Record impossible_mark = sample_.front();
  impossible_mark.marks.front().mark = 13;
  messages.emplace_back(EncodeRecordMessage(impossible_mark), "Оцінка");
  QStringList lines = QString::fromLatin1(EncodeRecordMessage(sample_[1])).split("\r\n");
  lines[10] = QString::number(lines[10].toInt() + 1);
  messages.emplace_back((lines.join("\r\n") + "\r\n\r\n").toLatin1(), "Учень");
  // The lists hold no PIN for a school they do not know, yet the teacher report counts by name.
  for (int day = 1; day <= 5; ++day) {
    Record forged_school = forged_pin;
    forged_school.school = "ZZ-99";
    forged_school.teacher_code = TeacherCode::FromText("01111Aн");
    // Five different dates make five separate records. With every mark at 1, they would pull the
    // teacher's averages down if they were let in.
    forged_school.date = forged_school.date.addDays(-day);
    for (PupilMark& entry : forged_school.marks) entry.mark = 1;
    messages.emplace_back(EncodeRecordMessage(forged_school), "школи ZZ-99 немає у списках");
  }

  int refusals = 0;
  const auto expect_shown = [&](const QString& reason) {
    // The alarm counts refusals in total, so this must run once for each refused message, in
    // order. The line end in the pattern keeps "1" from matching "10", the number reached here:
    // nine messages and then the crowd.
    const QString count = QString("записів: %1\n").arg(++refusals);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server_.Alarm().contains(count); })) << reason;
    const QString hint = server_.Alarm();
    EXPECT_TRUE(hint.contains("відправник: 127.0.0.1") && hint.contains(reason)) << hint;
    // The hint may show neither the PIN that was sent nor the right one.
    EXPECT_FALSE(hint.contains("1234") || hint.contains("9040")) << hint;
  };
  for (const auto& [bytes, reason] : messages) {
    SendBytes(bytes);
    expect_shown(reason);
  }
  {
    // Silent peers that take every place shut a newcomer out.
    std::list<QTcpSocket> crowd(RecordServer::kMostConnections + 1);
    for (QTcpSocket& peer : crowd) {
      peer.connectToHost(QHostAddress::LocalHost, port_);
      ASSERT_TRUE(peer.waitForConnected());
    }
    expect_shown("одночасно відкрито понад 128 з'єднань");
    Click(server_.Switch());
  }

  EXPECT_EQ(server_.RecordCount(), count_);
  EXPECT_FALSE(server_.IsEnabled("Файл", "Зберегти")) << "There is nothing to save";
  // The reports that count a teacher by name; the class and pupil reports also go by school.
  {
    ModalAnswers answers;
    // The callback runs while the report is open and has to close it so that the test can go on.
    // The tables stand in the order of the tabs: tab 0 is compared with teacher-indicators, tab 3
    // with teacher-control-types.
    answers.Expect([](QWidget& report) {
      const char* tables[] = {"teacher-indicators", "teacher-works", "teacher-class-averages",
                              "teacher-control-types"};
      for (int tab = 0; tab < 4; ++tab) {
        Find<QTabBar>(report)->setCurrentIndex(tab);
        EXPECT_TRUE(
            SameCells(Find<Grid>(report)->ToTable(), ExpectedTable(kOneSchool, tables[tab])))
            << tables[tab];
      }
      report.close();
    });
    server_.Choose("Обробка", "Рейтинг пед.діяльності");
  }
  {
    ModalAnswers answers;
    answers.Expect([](QWidget& report) {
      EXPECT_TRUE(SameCells(Find<Grid>(report, "За алфавітом, покласно")->ToTable(),
                            ExpectedTable(kOneSchool, "school-averages")));
      report.close();
    });
    server_.Choose("Обробка", "Табель успішності школи");
  }
  server_.Choose("Обробка", "Методичнi форми");
  EXPECT_TRUE(SameCells(Find<Grid>(*Find<MethodicalFormsWindow>(server_.window()))->ToTable(),
                        ExpectedTable(kOneSchool, "methodical-counts")));
}

TEST_F(NetworkTest, RefusedMessagesLeaveNoPupilsNameBehind) {
  constexpr int kPupils = 300;
  // Builds a message line by line, so that it can hold what no card makes. Names carry the message
  // number and the pupil number, so no two messages share one: if refused messages left their
  // names behind, 1500 of them with 300 pupils each would add 450,000.
  const auto message = [](int number, const QString& school, const QString& teacher,
                          const QString& code, const QString& last_mark) {
    QStringList lines = {school,
                         teacher,
                         "Алгебра",
                         "Тематичний",
                         "01.10.25",
                         code,
                         "",
                         " 5",
                         "А",
                         "",
                         QString::number(kPupils)};
    for (int pupil = 0; pupil < kPupils; ++pupil) {
      lines << QString("Прибулець %1-%2").arg(number).arg(pupil) << "7";
    }
    // The last line so far is the last pupil's mark. A 13 there is met only after all 300 names
    // have been read.
    lines.back() = last_mark;
    return EncodeCp1251((lines << ""
                               << "")
                            .join("\r\n") +
                        "\r\n");
  };
  // Refused by the check of the sender, or only at the last pupil's mark.
  const std::tuple<const char*, const char*, const char*, const char*> refused[] = {
      {"KX-3", kTeacherWithPin, "10000Aн", "7"},
      {"KX-3", "ГАЙДАЙ A.A.", "10000Aн", "7"},
      {"ZZ-99", "Новий Н.Н.", "10000Aн", "7"},
      {"KX-3", "Андрієнко Н.Є.", "10000Aн", "13"}};
  constexpr int kMessages = 1500;
  constexpr int kAtOnce = 100;  // Fewer than the connections that the server serves at once.

  Click(server_.Switch());
  const size_t names_before = PupilName::KeptCount();
  for (int number = 0; number < kMessages; ++number) {
    const auto& [school, teacher, code, last_mark] = refused[number % std::size(refused)];
    SendBytes(message(number, school, teacher, code, last_mark));
    // Waits after every hundredth message, so that the server can catch up before more connections
    // are opened. As 1500 is a multiple of 100, the last wait covers the last message.
    if ((number + 1) % kAtOnce != 0) continue;
    const QString count = QString("записів: %1\n").arg(number + 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server_.Alarm().contains(count); })) << count;
  }
  EXPECT_EQ(PupilName::KeptCount(), names_before);
  EXPECT_EQ(server_.RecordCount(), count_);

  // The last refused row again, but with the mark 7 in place of 13. It is accepted and adds
  // exactly its 300 names, which shows that the count above would have noticed names left behind.
  SendBytes(message(kMessages, "KX-3", "Андрієнко Н.Є.", "10000Aн", "7"));
  ASSERT_TRUE(server_.Holds(count_ + 1));
  EXPECT_EQ(PupilName::KeptCount(), names_before + kPupils);
}

TEST_F(NetworkTest, AClassOfANewYearAndAPastedTopicArriveAndAreSaved) {
  Click(server_.Switch());
  Record record = RecordWithMarks({7, 12});
  record.class_key = {12, "А"};
  record.topic = "Дроби\tскорочення\r\nі порівняння";
  SendBytes(EncodeRecordMessage(record));
  ASSERT_TRUE(server_.Holds(count_ + 1));
  EXPECT_EQ(server_.Alarm(), "");
  // Each control character becomes one space: the tab gives one, the carriage return and line feed
  // give two.
  record.topic = "Дроби скорочення  і порівняння";
  EXPECT_EQ(server_.SaveAndRead().back(), record);
}

TEST_F(NetworkTest, ReceptionLeavesTheOperatorsCardAndQuestionAlone) {
  Record first = RecordWithMarks({1, 2});
  Record second = RecordWithMarks({3});
  // A record dated tomorrow is stored under today's date, as the expected journal below shows.
  second.date = SampleToday().addDays(1);
  second.kind = "Іспит";

  server_.AddRecord({});
  Click(server_.Switch());
  // These marks are typed but not yet confirmed, so the first record arrives while the card is
  // being edited.
  server_.FillCard({.keys = "456"});
  const Record typed = server_.card().Contents();
  SendBytes(EncodeRecordMessage(first));
  ASSERT_TRUE(server_.Holds(count_ + 2));

  Click(server_.card(), "OK");
  // The OK above has raised a question inside the window. It doesn't block reception, so the
  // second record arrives behind it.
  SendBytes(EncodeRecordMessage(second));
  ASSERT_TRUE(server_.Holds(count_ + 3));
  Click(server_.Switch());
  EXPECT_FALSE(server_.IsEnabled("Файл", "Відкрити")) << "The question is still open";
  Click(server_.window(), "TAK");

  second.date = SampleToday();
  Journal wanted = sample_;
  // The typed card replaces the record added at the start and keeps its place, ahead of the two
  // received ones.
  wanted.insert(wanted.end(), {typed, first, second});
  EXPECT_EQ(server_.SaveAndRead(), wanted);
}

TEST_F(NetworkTest, PreviousDataAfterAReceivedRecordAddsARecordOfItsOwn) {
  server_.AddRecord({});
  Journal wanted = server_.SaveAndRead();
  Click(server_.Switch());
  Record received = wanted.back();
  received.marks.front().mark = 12;
  Record other = RecordWithMarks({4});
  // The first message replaces the record just saved and the second adds one. Both go in one
  // write, so the count of the second also tells that the first was handled.
  SendBytes(EncodeRecordMessage(received) + EncodeRecordMessage(other));
  ASSERT_TRUE(server_.Holds(count_ + 2));

  Click(server_.card(), "Попередні дані");
  Pick(server_.card(), "Вид контролю", "Іспит");
  Type(Find<Grid>(server_.card(), "Оцінки"), "5");
  Click(server_.card(), "OK");
  Record next = received;
  next.kind = "Іспит";
  // Previous data brings over the received record's fields but not its marks, so only the typed 5
  // is set. The new kind makes OK add a record instead of changing the received one.
  for (PupilMark& entry : next.marks) entry.mark = kNoMark;
  next.marks.front().mark = 5;
  wanted.back() = received;
  wanted.insert(wanted.end(), {other, next});
  EXPECT_EQ(server_.SaveAndRead(), wanted);
}

TEST_F(NetworkTest, AnOutdatedCardDoesNotUndoAReceivedCorrection) {
  Record corrected = sample_.front();
  int others = 0;
  const auto receive_with_last_mark = [&](int mark) {
    corrected.marks.back().mark = mark;
    Record other = RecordWithMarks({1});
    // The extra record gets a new, earlier date at each call, so it always adds to the count and
    // shows that the correction sent before it has arrived.
    other.date = other.date.addDays(-++others);
    SendBytes(EncodeRecordMessage(corrected) + EncodeRecordMessage(other));
    ASSERT_TRUE(server_.Holds(count_ + others));
  };
  Click(server_.Switch());
  server_.SelectRecord(1);
  server_.Choose("Правка", "Редагувати запис");
  receive_with_last_mark(1);
  EXPECT_EQ(server_.card().Contents(), corrected) << "An untouched card follows its record";

  Type(Find<Grid>(server_.card(), "Оцінки"), "\b2");
  const Record typed = server_.card().Contents();
  // Closing the card doesn't discard what was typed: it is there again when the card is reopened,
  // even though a newer correction has come in between.
  Click(server_.card(), "Закрити");
  receive_with_last_mark(3);
  server_.Choose("Правка", "Редагувати запис");
  EXPECT_EQ(server_.card().Contents(), typed);

  Type(Find<PinField>(server_.card()), "9040");
  Click(server_.card(), "OK");
  // The correct PIN alone doesn't let the outdated card win: OK asks first, and after a no the
  // record keeps the correction last received, with 3 as its last mark.
  Click(server_.window(), "HI");
  EXPECT_EQ(server_.SaveAndRead().front(), corrected);
}

TEST_F(NetworkTest, WithoutAServerTheAttemptEndsByItself) {
  const Computer client(port_, {true, "127.0.0.1"});
  client.SelectRecord(1);
  Click(client.window(), "Перевірити з`єднання");
  // The server of the fixture is never switched on here, so nobody answers on the port. This hint
  // lasts only while the client is trying, so it is awaited before the switch goes off and clears
  // it.
  EXPECT_TRUE(QTest::qWaitFor([&] { return client.Sender()->toolTip() == "Зв`язок відсутній"; }));
  EXPECT_FALSE(client.Sender()->isEnabled());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !client.Switch()->isChecked(); }));
  EXPECT_EQ(client.Sender()->toolTip(), "");
  EXPECT_TRUE(client.IsEnabled("Файл", "Відкрити"));
}

TEST_F(NetworkTest, APortThatCannotBeOpenedSwitchesReceptionOff) {
  QTcpServer other_program;
  // Listening on all IPv4 addresses takes the port before reception is switched on, so the program
  // can't open it.
  ASSERT_TRUE(other_program.listen(QHostAddress::AnyIPv4, port_));
  ModalAnswers answers;
  answers.ExpectMessage("keron.ini");
  Click(server_.Switch());
  EXPECT_FALSE(server_.Switch()->isChecked());
  EXPECT_TRUE(server_.IsEnabled("Файл", "Відкрити"));
}

TEST_F(NetworkTest, TheRoleFollowsTheListsOfTheOpenYear) {
  server_.SetNetwork("2024-25", {false, "10.0.0.1"});
  ASSERT_TRUE(IsOk(SaveJournalFile(server_.Path("2024-25/old.dbn"), sample_)));
  // The file's folder decides the role: the lists of 2024-25 turn the receiver into a sender
  // without a restart, and opening the sample journal again turns it back.
  server_.Open("2024-25/old.dbn");
  EXPECT_FALSE(server_.Switch()->isEnabled());
  EXPECT_TRUE(server_.Sender()->isVisible());
  EXPECT_EQ(server_.Sender()->toolTip(), "зв`язок відсутній");

  server_.Open();
  Click(server_.window(), " прийом даних");
  EXPECT_TRUE(Find(server_.window(), "Сервер")->isEnabled());
  EXPECT_FALSE(server_.Sender()->isVisible());
}

}  // namespace
}  // namespace keron
