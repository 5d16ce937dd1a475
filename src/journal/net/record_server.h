// The collecting computer's end of the exchange. It never answers a sender.
#pragma once

#include <QTcpServer>
#include <QTimer>
#include <chrono>
#include <list>

#include "journal/net/record_message.h"

namespace keron {

class RecordServer : public QObject {
  Q_OBJECT

 public:
  static constexpr int kMostConnections = 128;

  // Stores a well-formed record, or says why it will not.
  using Store = std::function<Status(ArrivedRecord record)>;

  // A connection that has brought no whole message for `patience` is closed.
  RecordServer(Store store, std::chrono::milliseconds patience);
  ~RecordServer() override;

  Status Listen(quint16 port);
  quint16 port() const { return listener_.serverPort(); }
  // What has already arrived is still stored: its senders take it for delivered.
  void Stop();

 signals:
  void Refused(const QString& sender, const QString& reason);

 private:
  struct Connection;

  void Accept();
  void ServeAll();
  // Returns whether the connection's messages have all been sound.
  bool Serve(Connection& connection);
  void Finish(Connection& connection);
  void ServeWhatHasArrived();
  void TurnAway(QTcpSocket* socket);

  Store store_;
  std::chrono::milliseconds patience_;
  QTcpServer listener_;
  QTimer serve_timer_;                 // Lets messages that come together be stored in order.
  std::list<Connection> connections_;  // The oldest first.
};

}  // namespace keron
