// The close request: the desktop session's end and the signals that ask a
// process to stop reach the program through the message loop.
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/session.h"

namespace tav {
namespace {

int signalPipe[2] = {-1, -1};

std::function<void()>& hook() {
  static std::function<void()> h;
  return h;
}

// Only writing a byte is safe inside a signal handler.
void onSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
}

void closeRequested() {
  if (hook()) {
    hook()();
  } else {
    QCoreApplication::exit(1);
  }
}

void installOnce() {
  static bool installed = false;
  if (installed || QCoreApplication::instance() == nullptr) return;
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) return;
  ::fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
  installed = true;
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
    char drained[16];
    [[maybe_unused]] const ssize_t n = ::read(signalPipe[0], drained, sizeof drained);
    closeRequested();
  });
  struct sigaction action = {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int s : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(s, &action, nullptr);
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    QObject::connect(app, &QGuiApplication::commitDataRequest, app,
                     [](QSessionManager&) { closeRequested(); });
  }
}

}  // namespace

void setCloseRequestHook(std::function<void()> onCloseRequest) {
  hook() = std::move(onCloseRequest);
  installOnce();
}

}  // namespace tav
