/*
 * Deals the school's new records among thirty threads, which send them over loopback to the port
 * that the reopened program was given, while the calling thread runs the event loop until the
 * journal has them all and the window is repainted.
 */
#include "network_timing.h"

#include <QTcpSocket>
#include <future>

#include "journal/net/record_message.h"
#include "stopwatch.h"

namespace keron {
namespace {

constexpr int kSenders = 30;

// As a teacher's computer does it: a connection for each record.
void SendEach(const QByteArrayList& messages, quint16 port) {
  for (const QByteArray& message : messages) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(socket.waitForConnected());
    socket.write(message);
    ASSERT_TRUE(socket.waitForBytesWritten());
  }
}

std::array<QByteArrayList, kSenders> DealMessages(const Journal& records) {
  std::array<QByteArrayList, kSenders> shares;
  for (size_t index = 0; index < records.size(); ++index) {
    // Dealt in turn, so the shares differ by one message at most: of 1,000 records, the first 10
    // senders get 34 and the other 20 get 33.
    shares[index % kSenders].append(EncodeRecordMessage(records[index]));
  }
  return shares;
}

}  // namespace

double TimeReception(School& school) {
  const quint16 port = FreePort();
  school.SetPort(port);
  school.Reopen();
  Click(school.window(), "Мережа");
  const auto shares = DealMessages(school.new_records());

  Stopwatch stopwatch;
  std::vector<std::future<void>> senders;
  for (const QByteArrayList& share : shares) {
    // The futures have to be kept: one from std::async waits for its thread when destroyed, so
    // dropping it here would make the senders run one after another.
    senders.push_back(std::async(std::launch::async, SendEach, share, port));
  }
  WaitUntil([&] { return school.RecordCount() == school.records() + School::kNewRecords; });
  const double time = stopwatch.UntilPainted(school.window());
  Click(school.window(), "Мережа");
  return time;
}

}  // namespace keron
