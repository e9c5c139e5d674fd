/*
 * Runs the program's main window: it owns the database and everything shared with the other
 * windows, and turns menu commands, keys and mouse messages into actions. WNDPROC finds the state
 * attached at creation and passes commands to one dispatcher, which handles them itself or looks
 * them up in the view table. Opening and creating a file meet in fileOpened; closing goes through
 * closeSequence, whether the file alone is closed or the program ends. Window classes must be
 * registered before the window is created.
 */
#include "shell/ui/main_window.h"

#include <algorithm>
#include <array>
#include <memory>

#include "charts/ancestor_window.h"
#include "charts/descendant_chart_window.h"
#include "check/error_list.h"
#include "check/ui/check_commands.h"
#include "check/ui/error_window.h"
#include "editing/editing_state.h"
#include "printing/print_job.h"
#include "editing/ui/person_select_dialog.h"
#include "editing/ui/print_details.h"
#include "editing/ui/relative_dialogs.h"
#include "interchange/ui/extract_dialog.h"
#include "interchange/ui/gedcom_export_dialog.h"
#include "interchange/ui/gedcom_import_dialog.h"
#include "platform/common_dialogs.h"
#include "platform/print.h"
#include "platform/session.h"
#include "resources/dialogue.h"
#include "resources/help_index.h"
#include "resources/messages.h"
#include "resources/show_message.h"
#include "resources/strings.h"
#include "shell/backup.h"
#include "shell/file_state.h"
#include "shell/help_bar.h"
#include "shell/options.h"
#include "shell/recent_files.h"
#include "shell/ui/details_dialog.h"
#include "shell/ui/font_command.h"
#include "shell/ui/line_width_dialog.h"
#include "shell/ui/new_database_dialog.h"
#include "shell/ui/older_format_dialog.h"
#include "shell/ui/options_dialog.h"
#include "shell/ui/view_table.h"
#include "store/database.h"
#include "ui/about_dialog.h"
#include "ui/file_dialog_request.h"
#include "ui/session.h"
#include "views/direct_relations_window.h"
#include "views/find_window.h"
#include "views/person_list.h"
#include "views/slot_select_list.h"

namespace tav {
namespace {

// Position of the menu popup to which the recent files are appended.
constexpr int kFilePopup = 0;

// The main window's state, owned by the window.
struct MainWindow {
  // The host, files and settings pointers of the setup must not be null, as they are dereferenced
  // here. The callbacks capture this object, so it must stay at one address for as long as they
  // can be called.
  MainWindow(const MainWindowSetup& s, WindowHandle window)
      : setup(s),
        db(*s.host, *s.files),
        session{*s.host, *s.files, *s.settings, db, nav, errors, editing, printing, window} {
    // The event dialogs' Print: the editing dialogs are given it here.
    editing.printEvent = [this](WindowHandle owner, const EventRecord& event) {
      printEvent(session, owner, event);
    };
    editing.openAncestorChart = [this](WindowHandle owner, int refno) {
      openAncestorChart(session, owner, refno);
    };
    editing.openDescendantChart = [this](WindowHandle owner, int person) {
      openDescendantChart(session, owner, person);
    };
    editing.openDirectRelations = [this](WindowHandle owner, int person, int mode) {
      openDirectRelations(session, owner, person, mode);
    };
    editing.directRelationsOpen = [] { return directRelationsWindow() != 0; };
  }
  MainWindowSetup setup;
  Database db;
  PersonNavigation nav;
  ErrorList errors;
  EditingState editing;
  PrintJob printing;
  // Built from the members above, so it must stay declared after them: members are constructed in
  // the order of declaration.
  Session session;
  RecentFiles recent;
  // Which of the four recent-file items the menu already has. The flags only ever turn on, because
  // items are changed but not removed.
  std::array<bool, kRecentFileCount> recentItems{};
  std::string directory;  // start directory of the file dialogs, as stored
  HelpBar helpBar;
  // Tells destroyed() whether there is help to close.
  bool helpUsed = false;
};
// What the next main window is created with.
MainWindowSetup nextSetup;

// ---- Menu

void applyEnabling(WindowHandle window, const MenuEnabling& change) {
  // Greying comes second, so an id in both lists ends up grey.
  for (int id : change.enable) enableMenuItem(window, id, true);
  for (int id : change.grey) enableMenuItem(window, id, false);
  drawMenuBar(window);
}

void showRecentFiles(MainWindow& shell, WindowHandle window) {
  // menuItems also updates recentItems, so an item appended now is changed in place on the next
  // call. The items must be applied in the order given, or the separator and numbering would be
  // misplaced.
  for (const RecentMenuItem& item : shell.recent.menuItems(shell.recentItems)) {
    if (item.change) {
      changePathMenuItem(window, item.command, item.text, item.path);
      continue;
    }
    if (item.separatorBefore) appendMenuSeparator(window, kFilePopup);
    appendPathMenuItem(window, kFilePopup, item.text, item.command, item.path);
  }
  drawMenuBar(window);
}

// ---- File dialogs

// Where the open and save dialogs start.
std::filesystem::path dialogDirectory(const MainWindow& shell) {
  // Worked out for each request, so it follows the directory held in the state at that moment.
  return fileDialogDirectory(shell.directory, shell.setup.startDirectory);
}

FileDialogRequest dataFileRequest(const MainWindow& shell, MessageId titleId) {
  return fileDialogRequest(res::stringText(titleId), res::stringText(MSG_DATA_FILE_FILTER),
                           dialogDirectory(shell).string(), "KVB");
}

// ---- Opening and closing

// What follows a successful open or create: the menu, the caption, and the
// person list.
void fileOpened(MainWindow& shell, WindowHandle window) {
  applyEnabling(window, menuWithFileOpen(shell.recentItems));
  setHostCaption(window, mainCaption(shell.db.path));
  invalidate(window);
  // Cleared for the newly opened file, so that only changes made from here on set it.
  shell.db.headerChanged = false;
  // Takes the same way as a menu choice: command() has no case for it and finds the view in the
  // table.
  send(window, Message::command(CMD_PERSON_LIST));
}

// Opens the data file at `path`. Only a result of 1 counts as open; any other clears the path
// again, and one below 0 also ends the program.
void openSequence(MainWindow& shell, WindowHandle window, const std::string& path) {
  // Set first, because openFile is given only the window and no path.
  shell.db.path = path;
  const int opened = shell.db.openFile(window);
  if (opened != 1) {
    shell.db.path.clear();
    if (shell.db.olderFormat()) olderFormatDialog(window);
    // Tables that cannot be built mean a file that cannot be worked on; its
    // message has been shown, and the program ends.
    if (opened < 0) post(window, Message::close());
    return;
  }
  fileOpened(shell, window);
}

void openCommand(MainWindow& shell, WindowHandle window) {
  FileDialogRequest request = dataFileRequest(shell, MSG_OPEN_FILE_TITLE);
  request.mustExist = true;
  const std::optional<std::string> path = openFileDialog(window, request);
  // Cancelling leaves everything as it was.
  if (!path) return;
  // Opened once for writing as a test, so that a read-only or locked file is
  // refused before the open sequence starts.
  if (shell.setup.files->openExclusive(*path) == nullptr) {
    showMessage(shell.session.host, window, cannotOpenMessage(*shell.setup.files, *path));
    return;
  }
  openSequence(shell, window, *path);
}

void newCommand(MainWindow& shell, WindowHandle window) {
  FileDialogRequest request = dataFileRequest(shell, MSG_CREATE_FILE_TITLE);
  request.proposedName = "DATA.KVB";
  request.confirmOverwrite = true;
  const std::optional<std::string> path = saveFileDialog(window, request);
  // The second dialog appears only once a path is chosen. The path goes into the database after
  // both are confirmed, so cancelling either leaves it alone.
  if (!path || !newDatabaseDialog(window, shell.session.host, shell.db, *path)) return;
  Database& db = shell.db;
  db.path = *path;
  shell.session.host.setCursor(CursorShape::kClock, 0);
  const int created = db.createDatabase(window);
  // Restored before the result is looked at, so that a failure does not leave the clock showing.
  shell.session.host.setCursor(CursorShape::kArrow);
  if (created == 0) {
    db.path.clear();
    return;
  }
  // The tables are allocated before they are built. If either step fails the file is closed and
  // the program ends, as with an opened file whose tables cannot be built.
  if (!db.allocateTables(window) || db.buildTables() == 0) {
    db.closeDatabase();
    // Posted rather than carried out here, so this command returns before the window is destroyed.
    post(window, Message::close());
    return;
  }
  fileOpened(shell, window);
}

// Runs whether or not the views are open, and twice when the program ends with a file open, so
// each close function must accept having nothing to close.
void closeViews() {
  for (const ViewRow& view : viewTable())
    if (view.close != nullptr) view.close();
}

// Closes the views, then the file, so that the header is flushed; the path
// becomes the most recent file. `stayOpen` (command 12) shows the window
// without a file; otherwise the program is ending.
void closeSequence(MainWindow& shell, WindowHandle window, bool stayOpen) {
  // The check results go first: their lines name records of this file.
  closeErrorWindow();
  closeViews();
  // Copied before the database is closed, because the recent list needs it afterwards.
  const std::string path = shell.db.path;
  shell.db.closeDatabase();
  shell.nav = PersonNavigation{};  // nobody of the closed file is current
  shell.recent.noteClosed(path);
  // The list is stored at each close, not at the end of the program, so it is already in the
  // settings before the menu shows it.
  shell.recent.write(*shell.setup.settings);
  showRecentFiles(shell, window);
  if (!stayOpen) return;
  // Comes after showRecentFiles, so that recentItems already counts an item just appended.
  applyEnabling(window, menuWithoutFile(shell.recentItems));
  setCaption(window, programTitle());
  invalidate(window);
}

void endProgram(MainWindow& shell, WindowHandle window) {
  // Only the close request reaches a disabled main window, and it ends the
  // program at once: a job still running is withdrawn first.
  shell.printing.abortDocument();
  // The file is closed while the window still exists, since closing also updates its menu.
  if (shell.db.isOpen()) closeSequence(shell, window, false);
  destroyWindow(window);
}

// The import adds people behind the lists' backs: they close first, and
// the person list shows the file once the import has run to its end.
void importCommand(MainWindow& shell, WindowHandle window) {
  // Both lists close before the import dialog appears; if the import does not succeed they stay
  // closed.
  for (int list : {CMD_PERSON_LIST, CMD_EVENT_LIST})
    if (const ViewRow* view = viewOfCommand(list); view != nullptr && view->close != nullptr)
      view->close();
  if (importGedcomCommand(shell.session, window, dialogDirectory(shell)))
    send(window, Message::command(CMD_PERSON_LIST));
}

void help(MainWindow& shell, WindowHandle window, std::string_view keyword) {
  openHelp(window, keyword);
  shell.helpUsed = true;
}

// Carries out one command, from the menu, a key or another function here. Cases that are handled
// return at once; only ids without a case reach the view table at the end.
void command(MainWindow& shell, WindowHandle window, int id) {
  Database& db = shell.db;
  switch (id) {
    case CMD_OPEN: return openCommand(shell, window);
    case CMD_NEW: return newCommand(shell, window);
    case CMD_CLOSE:
      if (db.isOpen()) closeSequence(shell, window, true);
      return;
    case CMD_EXIT: return endProgram(shell, window);
    case CMD_RECENT_FILE1:
    case CMD_RECENT_FILE2:
    case CMD_RECENT_FILE3:
    case CMD_RECENT_FILE4:
      // Ignored for an empty place, and also while a file is open, since openSequence would
      // overwrite the path of that file.
      if (const std::string path = shell.recent.pathForCommand(id); !path.empty() && !db.isOpen())
        openSequence(shell, window, path);
      return;
    case CMD_BACKUP:
      createBackup(shell.session.host, window, db, *shell.setup.files);
      return;
    case CMD_DETAILS:
      detailsDialog(window, shell.session.host, db);
      invalidate(window);
      return;
    case CMD_HELP_USING: return help(shell, window, res::kHelpUsing);
    case CMD_HELP_INTRODUCTION: return help(shell, window, res::kHelpIntroduction);
    case CMD_ABOUT: return aboutDialog(window);
    case CMD_PREFERENCES:
      optionsDialog(window, shell.session.host, db, shell.directory, shell.setup.startDirectory,
                    *shell.setup.settings);
      invalidate(window);
      return;
    case CMD_SCREEN_FONT:
    case CMD_PRINT_FONT:
    case CMD_PRINT_CHART_FONT:
    case CMD_PRINT_TITLE_FONT:
    case CMD_CHART_FONT:
    case CMD_PRINT_FOOTER_FONT:
    case CMD_RESET_FONTS:
      // The printer test is passed as a function, so the printer is looked up when the command
      // asks for it and not for every font.
      fontCommand(window, shell.session.host, db, id,
                  [] { return openDefaultPrinter() != nullptr; });
      return;
    case CMD_LINE_WIDTH:
      lineWidthDialog(window, db);
      invalidate(window);
      return;
    case CMD_CHECK_DATA: return runDataCheck(shell.session, window);
    case CMD_CHECK_INTEGRITY: return runIntegrityCheck(shell.session, window);
    case CMD_EXTRACT:
      // Tested here too, so that the command does nothing without a file, however it was sent.
      if (db.isOpen()) extractCommand(shell.session, window, dialogDirectory(shell));
      return;
    case CMD_EXPORT_GEDCOM:
      if (db.isOpen()) exportGedcomCommand(shell.session, window, dialogDirectory(shell));
      return;
    case CMD_IMPORT_GEDCOM:
      if (db.isOpen()) importCommand(shell, window);
      return;
  }
  // Message 15 when the view cannot be created.
  if (const ViewRow* view = viewOfCommand(id); view != nullptr && view->open != nullptr)
    view->open(shell.session);
}

// ---- Painting and the help bar

Color colourOf(BarColour c) {
  switch (c) {
    case BarColour::kButtonFace: return systemColor(SystemColor::kButtonFace);
    case BarColour::kButtonText: return systemColor(SystemColor::kButtonText);
    case BarColour::kWhite: return kWhite;
    // Leaves the switch for the return below, which also gives black for a value outside the
    // enumeration.
    case BarColour::kBlack: break;
  }
  return kBlack;
}

// Draws the bar from a layout computed for the current client size, font height and pressed state.
// The order matters: face, outline, lines, then text, each over the one before.
void paintHelpBar(MainWindow& shell, WindowHandle window, DC& dc) {
  const Size client = clientSize(window);
  // The default font must be selected before the text is measured, or the layout would not fit the
  // text drawn below.
  dc.selectFont({});
  const HelpBarPaint bar =
      helpBarPaint(client.cx, client.cy, dc.textMetrics().height, shell.helpBar.pressed(),
                   [&](std::string_view text) { return dc.textExtent(text).cx; });
  // Tells the mouse handling where the bar was painted, so that hits are tested against what the
  // user sees.
  shell.helpBar.place(bar.top, client.cx, client.cy);
  const Rect area{0, bar.top, client.cx, client.cy};
  dc.fillRect(area, colourOf(BarColour::kButtonFace));
  dc.selectPen({.color = colourOf(bar.outline)});
  // Hollow, so that the rectangle draws only the outline and keeps the face just filled.
  dc.selectBrush({.hollow = true});
  dc.rectangle(area);
  for (const BarLine& line : bar.lines) {
    dc.selectPen({.color = colourOf(line.colour)});
    dc.moveTo(line.from.x, line.from.y);
    dc.lineTo(line.to.x, line.to.y);
  }
  // Keeps the text from painting its own background over the face.
  dc.setBackgroundMode(BackgroundMode::kTransparent);
  dc.setTextColor(colourOf(BarColour::kButtonText));
  dc.textOut(bar.textAt.x, bar.textAt.y, bar.text);
}

void paint(MainWindow& shell, WindowHandle window, DC& dc) {
  const Size client = clientSize(window);
  const Size picture = dc.imageSize("title");
  const BarPoint at = titlePicturePosition(client.cx, client.cy, picture.cx, picture.cy);
  dc.drawImage(at.x, at.y, "title");
  // Drawn after the picture, so the bar stays whole where a small window makes the two overlap.
  paintHelpBar(shell, window, dc);
}

// Applies what the help bar decided about a mouse event; the bar itself touches no window.
void mouse(MainWindow& shell, WindowHandle window, const HelpBar::Outcome& outcome) {
  if (outcome.capture) setCapture(window);
  if (outcome.releaseCapture) releaseCapture();
  if (outcome.redraw)
    if (std::unique_ptr<DC> dc = windowDC(window)) paintHelpBar(shell, window, *dc);
  // Posted, so that the button message is finished before help opens.
  if (outcome.runHelp) post(window, Message::command(CMD_HELP_USING));
}

// ---- Creation and the end

std::intptr_t create(WindowHandle window) {
  // Without a setup the creation is refused, and createMainWindow then returns 0.
  if (nextSetup.host == nullptr) return -1;
  // Attached before anything else, since the lines below work on the state and the window owns it
  // from here on.
  setWindowState(window, WindowState::owned(std::make_unique<MainWindow>(nextSetup, window)));
  MainWindow& shell = *windowState<MainWindow>(window);
  MainWindowSetup& setup = shell.setup;
  shell.directory = readStartDirectory(*setup.settings);
  // Paths the database finds unusable are dropped now, so they never reach the menu.
  shell.recent.read(*setup.settings,
                    [&](const std::string& path) { return shell.db.pathUsable(path) != 0; });
  // No item exists yet, so this call appends them, with a separator before the first.
  showRecentFiles(shell, window);
  return 0;
}

void destroyed(MainWindow& shell, WindowHandle window) {
  // A window destroyed without a close request (the session tearing down)
  // still flushes the header.
  if (shell.db.isOpen()) closeSequence(shell, window, false);
  // Needed even after closeSequence or without a file, as a view may still be open.
  closeViews();
  if (shell.helpUsed) closeHelp();
  // Ends the message loop, and with it the program, with exit code 0.
  quitMessageLoop(0);
}

}  // namespace

// Must run before createMainWindow, which names the class registered first here; mainDatabase and
// mainSession find the window by the same name.
void registerWindowClasses() {
  registerClass({.name = "Kovabin",
                 .procedure = WNDPROC,
                 .menu = "KOVABIN",
                 .icon = "Kovabin",
                 .background = Background::kWhite});
  for (const ViewRow& view : viewTable())
    if (view.registerClass != nullptr) view.registerClass();
  registerPersonSelectClass();
  registerLinkSelectClass();
  registerSlotSelectClasses();
  registerFindClass();
  registerErrorWindowClass();
}

// Keeps the setup where create() can read it, because it is called from the window procedure with
// only the window handle.
void setMainWindowSetup(const MainWindowSetup& setup) { nextSetup = setup; }

WindowHandle createMainWindow(const MainWindowSetup& setup, ShowMode show) {
  setMainWindowSetup(setup);
  const WindowHandle window = createWindow(
      {.className = "Kovabin", .caption = programTitle(), .x = 15, .y = 15, .cx = 490, .cy = 360});
  if (window == 0) return 0;
  // Shown before the command-line file is opened, so that messages about the file have a visible
  // owner.
  showWindow(window, show);
  if (!setup.commandLineFile.empty())
    openSequence(*windowState<MainWindow>(window), window, setup.commandLineFile);
  return window;
}

// Finds the database through the window's class name, or gives null when there is no state. The
// pointer is good only as long as that window lives.
Database* mainDatabase() {
  MainWindow* shell = windowState<MainWindow>(findWindow("Kovabin"));
  return shell != nullptr ? &shell->db : nullptr;
}

Session* mainSession() {
  MainWindow* shell = windowState<MainWindow>(findWindow("Kovabin"));
  return shell != nullptr ? &shell->session : nullptr;
}

std::intptr_t WNDPROC(WindowHandle window, const Message& message) {
  // Comes before the state lookup, because create() is what attaches the state.
  if (message.kind == MessageKind::kCreate) return create(window);
  // A window whose creation was refused still hears of its destruction.
  MainWindow* state = windowState<MainWindow>(window);
  if (state == nullptr) return defaultWindowProc(window, message);
  MainWindow& shell = *state;
  switch (message.kind) {
    case MessageKind::kPaint:
      paint(shell, window, *message.dc);
      return 0;
    case MessageKind::kSize:
      // The picture and the bar are placed by the client size, so a new size moves both and the
      // whole window is repainted.
      invalidate(window);
      return 0;
    case MessageKind::kCommand:
      command(shell, window, message.id);
      return 0;
    case MessageKind::kKeyDown:
      // F1 runs the same command as the help bar and the menu.
      if (message.id == kKeyF1) command(shell, window, CMD_HELP_USING);
      return 0;
    case MessageKind::kButtonDown:
      mouse(shell, window, shell.helpBar.buttonDown(message.point.x, message.point.y));
      return 0;
    case MessageKind::kMouseMove:
      mouse(shell, window, shell.helpBar.mouseMove(message.point.x, message.point.y));
      return 0;
    case MessageKind::kButtonUp:
      mouse(shell, window, shell.helpBar.buttonUp(message.point.x, message.point.y));
      return 0;
    case MessageKind::kClose:
      endProgram(shell, window);
      return 0;
    case MessageKind::kDestroy:
      destroyed(shell, window);
      return 0;
    default:
      return defaultWindowProc(window, message);
  }
}

}  // namespace tav
