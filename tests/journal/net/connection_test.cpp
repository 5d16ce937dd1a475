/*
 * Exercises RecordServer and RecordClient over real loopback sockets. The fixture's server hands
 * each arriving record to a callback that appends it to stored_, while refusals_ collects the
 * refusal signals. Tests open raw sockets with Peer, which runs no event loop, so several
 * connections can pile up before the server sees the first. Control reaches the server when a test
 * waits through GetsClosed or Stores, or calls Stop.
 */
#include <QSignalSpy>
#include <QTest>

#include "journal/net/record_client.h"
#include "journal/net/record_server.h"
#include "support/samples.h"

namespace keron {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class ConnectionTest : public testing::Test {
 protected:
  // An hour of patience keeps the timeout out of the tests that are not about it.
  explicit ConnectionTest(std::chrono::milliseconds patience = 1h)
      : server_(
            [this](ArrivedRecord record) {
              stored_.push_back(std::move(record).Accept());
              return Status();
            },
            patience) {
    // Port 0 lets the system pick a free port, which the tests then read from server_.port().
    EXPECT_TRUE(IsOk(server_.Listen(0)));
  }

  // Does not let the server run meanwhile.
  QTcpSocket& Peer(const QByteArray& bytes = {}, const QString& address = "127.0.0.1") {
    // A list never moves its elements, so the returned reference stays valid while later peers are
    // added.
    QTcpSocket& peer = peers_.emplace_back();
    // Binding to another loopback address gives the peer a sender address by which a refusal can
    // be told apart.
    EXPECT_TRUE(peer.bind(QHostAddress(address)));
    peer.connectToHost(QHostAddress::LocalHost, server_.port());
    EXPECT_TRUE(peer.waitForConnected());
    Write(peer, bytes);
    return peer;
  }

  static void Write(QTcpSocket& peer, const QByteArray& bytes) {
    peer.write(bytes);
    peer.flush();
  }
  static bool GetsClosed(const QTcpSocket& peer) {
    return QTest::qWaitFor([&] { return peer.state() == QAbstractSocket::UnconnectedState; });
  }
  bool Stores(size_t count) const {
    return QTest::qWaitFor([&] { return stored_.size() >= count; });
  }

  const Record record_ = RecordWithMarks({7, 8});
  const QByteArray message_ = EncodeRecordMessage(record_);
  // Declared before server_, and so destroyed after it, because the server's callback writes here.
  Journal stored_;
  RecordServer server_;
  QSignalSpy refusals_{&server_, &RecordServer::Refused};
  std::list<QTcpSocket> peers_;
};

// The 150 peers left open alone exceed the limit of 128, so a finished message must free its place
// even if the sender stays connected.
TEST_F(ConnectionTest, ABurstBeyondTheConnectionLimitIsStoredInOrder) {
  Journal sent;
  for (int i = 0; i < 300; ++i) {
    sent.push_back(record_);
    sent.back().topic = QString::number(i);
    // Some senders keep their connection open after the message.
    QTcpSocket& peer = Peer(EncodeRecordMessage(sent.back()));
    if (i % 2 == 0) peer.close();
  }
  ASSERT_TRUE(Stores(sent.size()));
  EXPECT_EQ(stored_, sent);
  EXPECT_EQ(refusals_.size(), 0);
}

TEST_F(ConnectionTest, BadPeersAreRefusedAndHoldNobodyUp) {
  QTcpSocket& slow = Peer(message_.first(30));
  // A peer that leaves without a byte is no refusal: the two counted below are the overlong line
  // and the message cut one byte short.
  Peer().close();
  EXPECT_TRUE(GetsClosed(Peer(QByteArray(100'000, 'x') + "\r\n" + message_)));
  Peer(message_.chopped(1), "127.0.0.2").close();
  ASSERT_TRUE(QTest::qWaitFor([&] { return refusals_.size() == 2; }));
  EXPECT_EQ(refusals_.last().first(), "127.0.0.2");

  // A crowd that takes every place keeps them, and each newcomer is refused at once unless it has
  // already brought its whole message.
  QTcpSocket& first_of_crowd = Peer({}, "127.0.0.3");
  // The slow peer and the first of the crowd hold two places, so counting from 2 fills the limit
  // exactly.
  for (int i = 2; i < RecordServer::kMostConnections; ++i) Peer({}, "127.0.0.3");
  EXPECT_TRUE(GetsClosed(Peer({}, "127.0.0.4")));
  EXPECT_TRUE(GetsClosed(Peer(message_.first(30), "127.0.0.5")));
  Peer(message_, "127.0.0.6").close();
  ASSERT_TRUE(Stores(1));
  ASSERT_EQ(refusals_.size(), 4);
  for (const int refusal : {2, 3}) {
    EXPECT_EQ(refusals_[refusal].last(), "одночасно відкрито понад 128 з'єднань");
    EXPECT_EQ(refusals_[refusal].first(), QString("127.0.0.%1").arg(refusal + 2));
  }
  EXPECT_EQ(first_of_crowd.state(), QAbstractSocket::ConnectedState);

  // The slow peer kept both its place and its first 30 bytes, so the rest completes the record.
  Write(slow, message_.sliced(30));
  ASSERT_TRUE(Stores(2));
  EXPECT_THAT(stored_, ElementsAre(record_, record_));
  EXPECT_EQ(refusals_.size(), 4);
}

TEST_F(ConnectionTest, WhatWasSentBeforeTheServerStoppedIsKept) {
  Peer(message_).close();
  Peer(message_);
  // No event loop has run since the peers wrote, so Stop itself has to take in what is still
  // waiting.
  server_.Stop();
  EXPECT_THAT(stored_, ElementsAre(record_, record_));
}

TEST_F(ConnectionTest, AClientTellsWhetherItsMessageWentOut) {
  RecordClient client(100ms);
  QSignalSpy finished(&client, &RecordClient::Finished);
  for (const bool is_server_up : {true, false}) {
    client.Start(QHostAddress::LocalHost, server_.port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.CanSend(); }));
    // Stopping only once the client can send puts the failure in Send and not in Start.
    if (!is_server_up) server_.Stop();
    client.Send(record_);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }));
    EXPECT_EQ(finished.takeFirst().first().value<RecordClient::Outcome>(),
              is_server_up ? RecordClient::Outcome::kSent : RecordClient::Outcome::kNotSent);
  }
  EXPECT_THAT(stored_, ElementsAre(record_));
}

class ImpatientServerTest : public ConnectionTest {
 protected:
  ImpatientServerTest() : ConnectionTest(20ms) {}
};

// A peer that sent nothing is dropped without a refusal, while one that sent part of a message is
// counted as refused.
TEST_F(ImpatientServerTest, SilentPeersAreDropped) {
  EXPECT_TRUE(GetsClosed(Peer()));
  EXPECT_EQ(refusals_.size(), 0);
  EXPECT_TRUE(GetsClosed(Peer(message_.first(30))));
  EXPECT_EQ(refusals_.size(), 1);
}

}  // namespace
}  // namespace keron
