// A teacher's end of the exchange: a short while in which it connects and may send one record.
#pragma once

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>
#include <chrono>

#include "journal/data/journal.h"

namespace keron {

class RecordClient : public QObject {
  Q_OBJECT

 public:
  static constexpr int kTicks = 12;

  enum class Outcome { kTimeIsUp, kSent, kNotSent };

  explicit RecordClient(std::chrono::milliseconds tick);
  ~RecordClient() override;

  // Tries to connect on every tick, until it is stopped or has finished.
  void Start(const QHostAddress& server, quint16 port);
  void Stop();

  bool CanSend() const;
  void Send(const Record& record);

 signals:
  // Counted from 1.
  void Ticked(int tick);
  void Connected();
  void Finished(keron::RecordClient::Outcome outcome);

 private:
  void Tick();
  void Finish(Outcome outcome);

  QHostAddress server_;
  quint16 port_ = 0;
  int ticks_ = 0;
  bool is_sending_ = false;
  QTimer timer_;
  QTcpSocket socket_;
};

}  // namespace keron
