// taviolin: the desktop program. One instance per user; the data file named
// on the command line opens at start; `taviolin --gallery DIR [FILE.KVB]` pictures
// every dialog and window instead; `--help` and `--version` answer on the
// terminal, before any window system is asked for.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "check/ui/check_commands.h"
#include "check/ui/error_window.h"
#include "platform/gallery.h"
#include "platform/host.h"
#include "platform/profile.h"
#include "platform/qt/qt_host.h"
#include "platform/session.h"
#include "platform/window.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "resources/resource_set.h"
#include "resources/show_message.h"
#include "shell/command_line.h"
#include "shell/memory_settings.h"
#include "shell/profile_settings.h"
#include "shell/ui/main_window.h"
#include "shell/ui/new_database_dialog.h"
#include "shell/ui/older_format_dialog.h"
#include "store/database.h"
#include "views/event_list_window.h"
#include "views/person_list_window.h"

namespace {

// Brings the running main window (and an open modal dialog above it) to the
// top when a second start asks for it.
void activateMainWindow() {
  const tav::WindowHandle window = tav::findWindow("Kovabin");
  if (window == 0) return;
  tav::showWindow(window, tav::ShowMode::kRestore);
  tav::bringToTop(window);
}

// A close request of the session or a signal: the main window closes as for
// its close box, so that the header of the open file is flushed and the file
// closed. The request may arrive inside a modal dialog's loop, whose
// procedure would then return into tables the close has freed, so the
// program ends here, at once: everything it keeps is on disk by now.
void closeMainWindow() {
  if (const tav::WindowHandle window = tav::findWindow("Kovabin"); window != 0)
    tav::send(window, tav::Message::close());
  tav::releaseSingleInstance();
  std::_Exit(0);
}

// The level dialog as command 54 opens it, then the error window after a
// full data check and its print dialog; closing it gives the program back
// for what follows.
bool renderCheckResults(const std::string& dir, tav::WindowHandle window) {
  tav::DialogPictures pictures(dir);
  tav::send(window, tav::Message::command(tav::CMD_CHECK_DATA));
  tav::checkData(*tav::mainSession(), tav::CheckLevel::kFull);
  const tav::WindowHandle errors = tav::errorWindow();
  if (errors == 0 || !tav::renderWindow(dir, "ErrorWindow-results", errors)) return false;
  tav::send(errors, tav::Message::command(tav::CMD_PRINT));  // its dialog on the printer
  tav::send(errors, tav::Message::command(tav::CMD_CLOSE));
  return tav::errorWindow() == 0;
}

// Pictures of every dialog template and window class; then the dialogs
// again as they are shown, run through their own procedures from the main
// window. With a data file the main window opens it, and the dialogs and
// windows that show a file are pictured on it.
int renderGalleryInto(const std::string& dir, tav::MainWindowSetup& setup) {
  std::filesystem::create_directories(dir);
  std::vector<std::string> classes = tav::registeredClasses();
  if (!setup.commandLineFile.empty()) {
    std::erase(classes, std::string("Personal"));
    std::erase(classes, std::string("Events"));
  }
  const std::vector<std::string_view> names(classes.begin(), classes.end());
  const std::vector<std::string> written = tav::renderGallery(dir, tav::res::allDialogs(), names);
  if (written.empty()) return 1;
  const tav::WindowHandle window = tav::createMainWindow(setup);
  if (window == 0) return 1;
  const bool withFile = !setup.commandLineFile.empty();
  bool shown = !withFile || tav::personListWindow() != 0;
  {
    tav::DialogPictures pictures(dir);
    tav::Database scratch(*setup.host);
    tav::newDatabaseDialog(window, *setup.host, scratch,
                           (std::filesystem::path(dir) / "DATA.KVB").string());
    tav::olderFormatDialog(window);
    tav::send(window, tav::Message::command(tav::CMD_ABOUT));
    if (withFile && shown) {
      for (int command : {tav::CMD_DETAILS, tav::CMD_PREFERENCES, tav::CMD_LINE_WIDTH})
        tav::send(window, tav::Message::command(command));
      for (int command : {tav::CMD_GOTO_REFNO, tav::CMD_GOTO_NAME})
        tav::send(tav::personListWindow(), tav::Message::command(command));
    }
  }
  if (withFile && shown)
    shown = tav::renderWindow(dir, "Kovabin-open", window) &&
            tav::renderWindow(dir, "Personal", tav::personListWindow());
  if (withFile && shown) {
    tav::send(window, tav::Message::command(tav::CMD_EVENT_LIST));
    shown = tav::eventListWindow() != 0 && tav::renderWindow(dir, "Events", tav::eventListWindow());
  }
  if (withFile && shown) shown = renderCheckResults(dir, window);
  tav::send(window, tav::Message::close());
  return shown ? 0 : 1;
}

constexpr const char* kCommandLine =
    "usage:\n"
    "  taviolin [FILE.KVB]                open the program, and the data file if one is named\n"
    "  taviolin --gallery DIR [FILE.KVB]  write a picture of every dialog and window to DIR\n"
    "  taviolin --help                    show this text\n"
    "  taviolin --version                 show the version\n"
    "\n"
    "Only one copy runs per user: starting it again brings the running one to the front.\n"
    "Settings are kept in Kovabin.ini in $XDG_CONFIG_HOME (else ~/.config).\n"
    "The manual page taviolin(1) says more; taviolin-tool works on data files without a\n"
    "display.\n";

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && (args[0] == "--help" || args[0] == "--version")) {
    if (args[0] == "--help")
      std::fputs(kCommandLine, stdout);
    else
      std::printf("%s\n", tav::programTitle().c_str());
    return 0;
  }
  const bool gallery = (args.size() == 2 || args.size() == 3) && args[0] == "--gallery";
  if (!tav::startWindowSystem(argc, argv)) {
    std::fprintf(stderr,
                 "taviolin needs a desktop to show its windows on; without one, start it "
                 "as: xvfb-run -a taviolin [FILE.KVB]\n");
    return 1;
  }
  tav::installResources(tav::res::programResources());
  if (!gallery && !tav::claimSingleInstance("taviolin", activateMainWindow)) return 0;

  tav::QtHost host;
  tav::ProfileSettings settings(tav::settingsFilePath(), &host);
  const std::filesystem::path startDirectory = std::filesystem::current_path();
  tav::MainWindowSetup setup{.host = &host,
                             .files = &tav::hostFileSystem(),
                             .settings = &settings,
                             .startDirectory = startDirectory,
                             .commandLineFile = {}};
  tav::registerWindowClasses();
  // The gallery leaves the user's settings alone: its sample file is no
  // recent file of theirs.
  tav::MemorySettings gallerySettings;
  if (gallery) {
    setup.settings = &gallerySettings;
    if (args.size() == 3) {
      tav::Database probe(host);
      setup.commandLineFile = tav::commandLineDataFile({args[2]}, startDirectory, probe);
    }
    tav::setMainWindowSetup(setup);
    return renderGalleryInto(args[1], setup);
  }
  {
    tav::Database probe(host);
    setup.commandLineFile = tav::commandLineDataFile(args, startDirectory, probe);
  }
  const tav::WindowHandle window = tav::createMainWindow(setup);
  if (window == 0) {
    tav::showMessage(host, 0, tav::MSG_NO_MEMORY);
    tav::releaseSingleInstance();
    return 1;
  }
  tav::setCloseRequestHook(closeMainWindow);
  // For timing the start-up: paint the person list once, then end as the
  // close box would.
  if (const char* exitAfterStart = std::getenv("TAVIOLIN_EXIT_AFTER_START");
      exitAfterStart != nullptr && std::strcmp(exitAfterStart, "1") == 0) {
    tav::invalidate(tav::personListWindow());
    tav::updateWindow(tav::personListWindow());
    tav::send(window, tav::Message::close());
    tav::releaseSingleInstance();
    return 0;
  }
  const int code = tav::runMessageLoop();
  tav::setCloseRequestHook({});
  tav::releaseSingleInstance();
  return code;
}
