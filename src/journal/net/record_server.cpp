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
  bool has_delivered = false;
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
    if (std::ssize(connections_) == kMostConnections) ServeWhatHasArrived();
    if (std::ssize(connections_) == kMostConnections) {
      TurnAway(socket);
      continue;
    }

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
  while (std::optional<Result<ArrivedRecord>> record = connection.parser.Next()) {
    const Status stored = record->ok() ? store_(std::move(**record)) : record->error();
    if (!stored.ok()) {
      emit Refused(connection.sender, stored.error().message);
      return false;
    }
    connection.has_delivered = true;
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

// Peers that have sent their message and gone may not have been heard of yet. This frees their
// places, and stores their records before any that come after them. The first read takes in all
// that has arrived, and the second hears of the end.
void RecordServer::ServeWhatHasArrived() {
  for (Connection& connection : connections_) {
    for (int read = 0; read < 2 && connection.socket->waitForReadyRead(0); ++read) {
    }
  }
  ServeAll();
}

// A peer over the limit is closed at once. A message that it has already sent whole is kept.
void RecordServer::TurnAway(QTcpSocket* socket) {
  Connection connection(socket);
  connection.socket->waitForReadyRead(0);
  if (Serve(connection) && (connection.parser.IsInsideMessage() || !connection.has_delivered)) {
    emit Refused(connection.sender,
                 QString("одночасно відкрито понад %1 з'єднань").arg(kMostConnections));
  }
}

}  // namespace keron
