#pragma once
// The session a benchmark's windows are opened in: the program's resources
// installed, a stand-in main window that does nothing, settings that keep
// nothing, and the rest of the state every window reaches through it.
#include <cstdint>

#include "check/error_list.h"
#include "editing/editing_state.h"
#include "no_settings.h"
#include "platform/file.h"
#include "platform/window.h"
#include "printing/print_job.h"
#include "resources/resource_set.h"
#include "store/database.h"
#include "ui/session.h"
#include "views/person_list.h"

namespace tav::bench {

inline std::intptr_t standInMainProc(WindowHandle window, const Message& message) {
  return defaultWindowProc(window, message);
}

inline WindowHandle makeStandInMainWindow() {
  installResources(res::programResources());
  registerClass({.name = "Kovabin", .procedure = standInMainProc});
  return createWindow({.className = "Kovabin"});
}

inline SettingsStore& noSettings() {
  static NoSettings none;
  return none;
}

struct WindowSession {
  WindowSession(Host& host, Database& db, SettingsStore& settings = noSettings())
      : host_(host), db_(db), settings_(settings) {}
  ~WindowSession() { destroyWindow(session.mainWindow); }
  WindowSession(const WindowSession&) = delete;
  WindowSession& operator=(const WindowSession&) = delete;

  WindowHandle main() const { return session.mainWindow; }

 private:
  Host& host_;
  Database& db_;
  SettingsStore& settings_;

 public:
  PersonNavigation nav;
  ErrorList errors;
  EditingState editing;
  PrintJob printing;
  Session session{host_,    hostFileSystem(),       settings_, db_, nav, errors, editing,
                  printing, makeStandInMainWindow()};
};

}  // namespace tav::bench
