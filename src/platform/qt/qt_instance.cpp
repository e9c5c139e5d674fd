// One running instance per user and display, through a local server named after both.
#include <unistd.h>

#include <QLocalServer>
#include <QLocalSocket>
#include <cstdlib>

#include "platform/session.h"

namespace tav {
namespace {

QLocalServer*& server() {
  static QLocalServer* s = nullptr;
  return s;
}

// One instance per user and display: a start on another display (a second
// seat, a remote X session) must not hand over to a window it cannot see.
QString serverName(std::string_view key) {
  const char* display = std::getenv("WAYLAND_DISPLAY");
  if (display == nullptr || *display == '\0') display = std::getenv("DISPLAY");
  QString seat = QString::fromLocal8Bit(display != nullptr ? display : "");
  seat.replace(u'/', u'_');
  return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())) + QStringLiteral("-") +
         QString::number(::getuid()) + QStringLiteral("-") + seat;
}

// Asks a running instance to activate itself; false when none answers.
bool askRunningInstance(const QString& name) {
  QLocalSocket socket;
  socket.connectToServer(name);
  if (!socket.waitForConnected(1000)) return false;
  socket.write("activate\n");
  const bool sent = socket.waitForBytesWritten(1000);
  socket.disconnectFromServer();
  return sent;
}

}  // namespace

bool claimSingleInstance(std::string_view key, std::function<void()> activate) {
  const QString name = serverName(key);
  if (askRunningInstance(name)) return false;
  releaseSingleInstance();
  auto* s = new QLocalServer;
  s->setSocketOptions(QLocalServer::UserAccessOption);
  if (!s->listen(name)) {
    // Nobody answered, so what is there was left by an instance that crashed.
    QLocalServer::removeServer(name);
    if (!s->listen(name)) {
      delete s;
      return true;  // running without the guard beats not running at all
    }
  }
  QObject::connect(s, &QLocalServer::newConnection, s, [s, activate] {
    while (QLocalSocket* peer = s->nextPendingConnection()) {
      QObject::connect(peer, &QLocalSocket::readyRead, peer, [peer, activate] {
        if (peer->readAll().contains("activate") && activate) activate();
      });
      QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
      if (peer->bytesAvailable() > 0) emit peer->readyRead();
    }
  });
  server() = s;
  return true;
}

void releaseSingleInstance() {
  if (server() != nullptr) {
    server()->close();
    delete server();
    server() = nullptr;
  }
}

}  // namespace tav
