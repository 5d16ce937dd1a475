#include "journal/net/record_server.h"

#include <QNetworkProxy>
#include <QTcpSocket>
#include <algorithm>

namespace keron {
namespace {

// More than the longest sound message, and all that one peer is served at a turn.
constexpr int kReadBufferSize = 16 * 1024;
// A sender that finds the system's queue full is kept waiting for a whole second.
constexpr int kBacklog = 1024;

QString ListenFailureText(const QTcpServer& listener) {
  switch (listener.serverError()) {
    case QAbstractSocket::AddressInUseError:
      return "його вже зайняла інша програма";
    case QAbstractSocket::SocketAccessError:
      return "у Linux порти до 1023 потребують особливих прав (CAP_NET_BIND_SERVICE)";
    default:
      return listener.errorString();
  }
}

}  // namespace

struct RecordServer::Connection {
  explicit Connection(QTcpSocket* accepted) : socket(accepted) {}

  std::unique_ptr<QTcpSocket> socket;
  QString sender = socket->peerAddress().toString();
  MessageParser parser;
  QTimer patience;  // Runs out once.
};

RecordServer::RecordServer(Store store, std::chrono::milliseconds patience)
    : store_(std::move(store)), patience_(patience) {
  listener_.setProxy(QNetworkProxy::NoProxy);
  listener_.setListenBacklogSize(kBacklog);
  serve_timer_.setSingleShot(true);
  connect(&listener_, &QTcpServer::pendingConnectionAvailable, this, &RecordServer::Accept);
  connect(&serve_timer_, &QTimer::timeout, this, &RecordServer::ServeAll);
}

RecordServer::~RecordServer() = default;

Status RecordServer::Listen(quint16 port) {
  if (listener_.listen(QHostAddress::AnyIPv4, port)) return {};
  return Error{QString("Не вдалося відкрити порт %1: %2.\n"
                       "Інший порт задає параметр port у розділі [network] файла keron.ini.")
                   .arg(port)
                   .arg(ListenFailureText(listener_))};
}

void RecordServer::Stop() {
  if (!listener_.isListening()) return;
  listener_.waitForNewConnection(0);
  listener_.close();
  for (Connection& connection : connections_) Finish(connection);
  connections_.clear();
}

void RecordServer::Accept() {
  while (QTcpSocket* socket = listener_.nextPendingConnection()) {
    if (std::ssize(connections_) == kMostConnections) MakeRoom();

    Connection& connection = connections_.emplace_back(socket);
    socket->setReadBufferSize(kReadBufferSize);
    connection.patience.setSingleShot(true);
    connection.patience.start(patience_);

    const auto serve_soon = [this] {
      if (!serve_timer_.isActive()) serve_timer_.start(0);
    };
    connect(socket, &QTcpSocket::readyRead, this, serve_soon);
    connect(socket, &QTcpSocket::disconnected, this, serve_soon);
    connect(&connection.patience, &QTimer::timeout, this, serve_soon);
  }
}

void RecordServer::ServeAll() {
  connections_.remove_if([this](Connection& connection) {
    if (!Serve(connection)) return true;
    const bool is_open = connection.socket->state() == QAbstractSocket::ConnectedState;
    if (is_open && connection.patience.isActive()) return false;
    Finish(connection);
    return true;
  });
}

bool RecordServer::Serve(Connection& connection) {
  connection.parser.Feed(connection.socket->readAll());
  while (std::optional<Result<Record>> record = connection.parser.Next()) {
    const Status stored = record->ok() ? store_(std::move(**record)) : record->error();
    if (!stored.ok()) {
      emit Refused(connection.sender, stored.error().message);
      return false;
    }
    connection.patience.start();
  }
  return true;
}

// A peer that has sent nothing was only checking the link.
void RecordServer::Finish(Connection& connection) {
  connection.socket->waitForReadyRead(0);
  if (Serve(connection) && connection.parser.IsInsideMessage()) {
    emit Refused(connection.sender, "запис надійшов не повністю");
  }
}

// The peer that holds the most connections loses its oldest, so it cannot crowd the others out.
void RecordServer::MakeRoom() {
  QHash<QString, int> held;
  for (const Connection& connection : connections_) ++held[connection.sender];
  const auto oldest = std::ranges::max_element(
      connections_, {}, [&](const Connection& connection) { return held[connection.sender]; });
  Finish(*oldest);
  connections_.erase(oldest);
}

}  // namespace keron
