// One running instance per user, through a local server named after the user.
#include <QLocalServer>
#include <QLocalSocket>
#include <unistd.h>

#include "platform/session.h"

namespace tav {
namespace {

QLocalServer*& server() {
  static QLocalServer* s = nullptr;
  return s;
}

QString serverName(std::string_view key) {
  return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())) + QStringLiteral("-") +
         QString::number(::getuid());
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
