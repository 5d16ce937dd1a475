#include "journal/net/record_client.h"

#include <QNetworkProxy>

#include "journal/net/record_message.h"

namespace keron {

RecordClient::RecordClient(std::chrono::milliseconds tick) {
  timer_.setInterval(tick);
  socket_.setProxy(QNetworkProxy::NoProxy);
  socket_.setReadBufferSize(1);  // Nothing is ever read, so nothing may pile up.
  connect(&timer_, &QTimer::timeout, this, &RecordClient::Tick);
  connect(&socket_, &QTcpSocket::connected, this, &RecordClient::Connected);
  connect(&socket_, &QTcpSocket::bytesWritten, this, [this] {
    if (is_sending_ && socket_.bytesToWrite() == 0) Finish(Outcome::kSent);
  });
  connect(&socket_, &QTcpSocket::disconnected, this, [this] {
    if (is_sending_) Finish(Outcome::kNotSent);
  });
}

RecordClient::~RecordClient() { Stop(); }

void RecordClient::Start(const QHostAddress& server, quint16 port) {
  Stop();
  server_ = server;
  port_ = port;
  timer_.start();
}

void RecordClient::Stop() {
  timer_.stop();
  ticks_ = 0;
  is_sending_ = false;
  socket_.abort();
}

bool RecordClient::CanSend() const {
  return !is_sending_ && socket_.state() == QAbstractSocket::ConnectedState;
}

void RecordClient::Send(const Record& record) {
  // The system would take the bytes even if the server had just hung up.
  socket_.waitForReadyRead(0);
  if (!CanSend()) return Finish(Outcome::kNotSent);

  is_sending_ = true;
  ticks_ = 0;  // The writing gets a time of its own.
  socket_.write(EncodeRecordMessage(record));
}

void RecordClient::Tick() {
  if (++ticks_ == kTicks) return Finish(is_sending_ ? Outcome::kNotSent : Outcome::kTimeIsUp);
  if (is_sending_) return;

  if (socket_.state() == QAbstractSocket::UnconnectedState && !server_.isNull()) {
    socket_.connectToHost(server_, port_);
  }
  emit Ticked(ticks_);
}

void RecordClient::Finish(Outcome outcome) {
  Stop();
  emit Finished(outcome);
}

}  // namespace keron
