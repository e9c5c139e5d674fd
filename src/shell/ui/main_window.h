#pragma once
// The main window ("Kovabin" class, WNDPROC): the title picture, the help
// bar, the main menu and the one open data file. It opens the person list
// when a file opens and closes every view before the file closes.
#include <filesystem>
#include <string>

#include "platform/file.h"
#include "platform/host.h"
#include "platform/window.h"
#include "shell/settings_store.h"

namespace tav {

class Database;
struct Session;

// What the main window works with; all of it outlives the window.
struct MainWindowSetup {
  Host* host = nullptr;
  FileSystem* files = nullptr;
  SettingsStore* settings = nullptr;
  // Relative start directories of the file dialogs are taken from here.
  std::filesystem::path startDirectory;
  // Opened as soon as the window exists; empty for none.
  std::string commandLineFile;
};

// Registers "Kovabin" and the view window classes that exist, in the
// program's order. Call once, before createMainWindow.
void registerWindowClasses();

// What main windows created from now on work with. createMainWindow sets
// it; the gallery, which creates its windows itself, sets it first.
void setMainWindowSetup(const MainWindowSetup& setup);

// Creates the main window at 15, 15, 490 x 360, shows it as `show` asks, and
// opens the command-line file. 0 when it could not be created.
WindowHandle createMainWindow(const MainWindowSetup& setup, ShowMode show = ShowMode::kShowNormal);

// The main window's database (null while there is no main window).
Database* mainDatabase();
// The session the main window hands its views (null while there is none).
Session* mainSession();

std::intptr_t WNDPROC(WindowHandle window, const Message& message);

}  // namespace tav
