/*
 * Runs the direct relations window, of which one can be open at a time. openDirectRelations
 * collects the relatives, checks that the window fits, disables the owner and creates the window,
 * which then owns its DirectRelationsWindow state. During creation, create measures the fonts and
 * makes a list for each kind with several relatives. Painting draws the rest and stores the boxes
 * that clicks are tested against, while lists report their picks by message. Destroying the window
 * enables the owner again.
 */
#include "views/direct_relations_window.h"

#include <memory>

#include "editing/editing_state.h"
#include "editing/ui/summary_dialogs.h"
#include "platform/screen.h"
#include "printing/plain_print_dialog.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "resources/show_message.h"
#include "resources/strings.h"
#include "settings/font_maker.h"
#include "store/database.h"
#include "ui/session.h"
#include "views/direct_relations.h"
#include "views/direct_relations_print.h"
#include "views/rel_list_window.h"

namespace tav {
namespace {

constexpr std::string_view kClassName = "DirRels";

constexpr PlainPrintDialog kPrintIds{
    "PrintPersRelsDlgBox",
    {PRINTPERSRELS_PRINTER, PRINTPERSRELS_WIDTH, PRINTPERSRELS_HEIGHT, PRINTPERSRELS_DEVICE_MODE},
    PRINTPERSRELS_OK,
    PRINTPERSRELS_CANCEL};

constexpr RelativeKind kKinds[] = {RelativeKind::kSpouses, RelativeKind::kChildren,
                                   RelativeKind::kSiblings};

// The chart font the window draws in, at natural size whatever the charts
// are zoomed to: each chart keeps its own zoom and its own layout.
FontDescription chartFont(const Session& session, DC& dc, char letter) {
  return makeFontDescription(session.db.header.fonts, letter, dc.pixelsPerInchY(), kZoomUnity);
}

// The font stays selected in `dc` afterwards; the metrics are those of the selected font.
TextMetrics metricsOf(DC& dc, const FontDescription& font) {
  dc.selectFont(font);
  return dc.textMetrics();
}

// The state of the window, owned by it.
struct DirectRelationsWindow {
  DirectRelationsWindow(Session& s, WindowHandle o, int m) : session(s), owner(o), mode(m) {}
  Session& session;
  WindowHandle owner = 0;
  int mode = 0;
  DirectRelatives relatives;
  bool* creationReported = nullptr;  // set when creation failed with its message
  FontDescription font, bold, system;
  int ccw = 8, clh = 16, cap = 20;
  int selected = -1;
  // Filled by each paint and empty before the first, so a click is tested against what was last
  // drawn.
  std::vector<BoxRegion> boxes;
  // Indexed by the number of the kind, 1 to 3. An entry is 0 when the kind has no list, and entry
  // 0 is unused.
  WindowHandle lists[4] = {};

  DiagramGeometry geometry(int clientWidth) const {
    return {.cw = ccw,
            .lh = clh,
            .mid = clientWidth / 2,
            .base = cap + 4 * clh,
            .listExtra = scrollBarWidth()};
  }
};

DirectRelationsWindow* stateOf(WindowHandle window) {
  return windowState<DirectRelationsWindow>(window);
}

// Creation fails with one message; the window then goes, and its
// destruction gives the owner back its input.
bool refuse(DirectRelationsWindow& s, WindowHandle window, MessageId message) {
  showMessage(s.session.host, window, message);
  // Tells openDirectRelations that the user has seen a message, so that it does not show a second
  // one.
  if (s.creationReported != nullptr) *s.creationReported = true;
  return false;
}

void createButtons(DirectRelationsWindow& s, WindowHandle window, const TextMetrics& system) {
  const int scw = system.averageCharWidth;
  const int height = system.lineHeight() * 7 / 4;
  // Level with the bottom of the children: they start at cap + 4 + 18 = 22 lines, and a box adds 5
  // lines (27) while a list adds 6 (28). With no children the 27 applies too.
  const int bottom = s.cap + (s.relatives.children.size() < 2 ? 27 : 28) * s.clh;
  const int okLeft = clientSize(window).cx - 12 * scw;
  createPushButton(window, DIRRELS_OK, "OK", {okLeft, bottom - height, okLeft + 10 * scw, bottom},
                   true);
  // Both buttons are 10 characters wide, so 11 leaves a gap of one between them.
  const int printLeft = okLeft - 11 * scw;
  createPushButton(window, DIRRELS_PRINT, "Print",
                   {printLeft, bottom - height, printLeft + 10 * scw, bottom});
}

bool create(WindowHandle window) {
  DirectRelationsWindow* s = stateOf(window);
  if (s == nullptr) return false;
  auto dc = windowDC(window);
  if (dc == nullptr) return refuse(*s, window, MSG_CREATE_WINDOW_FAILED);
  const TextMetrics system = metricsOf(*dc, s->system);
  // cap, ccw and clh must be set before geometry is called below, because it would otherwise use
  // the defaults from the struct.
  s->cap = system.lineHeight() * 5 / 4;
  s->font = chartFont(s->session, *dc, 'C');
  s->bold = chartFont(s->session, *dc, 'D');
  const TextMetrics chart = metricsOf(*dc, s->font);
  s->ccw = chart.averageCharWidth;
  s->clh = chart.lineHeight();
  const DiagramGeometry g = s->geometry(clientSize(window).cx);
  for (RelativeKind kind : kKinds) {
    const std::vector<int>& refnos = s->relatives.of(kind);
    // A single relative needs no window; paint draws the box.
    if (refnos.size() < 2) continue;
    const int id = static_cast<int>(kind);
    // Six whole names inside the list's border, clear of it.
    Rect place = g.listPlace(kind);
    place.bottom += 4;
    s->lists[id] = createRelList(window, place,
                                 {s->session, id, refnos, relativeNames(s->session.db, refnos),
                                  s->font, s->clh, s->mode == 1});
    if (s->lists[id] == 0) return refuse(*s, window, MSG_CREATE_WINDOW_FAILED);
  }
  createButtons(*s, window, system);
  return true;
}

void paintCaption(DirectRelationsWindow& s, DC& dc, int width) {
  dc.fillRect({0, 0, width, s.cap}, systemColor(SystemColor::kHighlight));
  dc.selectPen({.color = systemColor(SystemColor::kWindow)});
  dc.selectBrush({.hollow = true});
  // A frame one pixel inside the caption bar. The bar is painted by hand and is part of the client
  // area, which is why the geometry starts below cap.
  dc.rectangle({1, 1, width - 1, s.cap - 1});
  const std::string text =
      formatText(std::string(res::stringText(MSG_DIRECT_RELATIONS_CAPTION)).c_str(),
                 programTitle().c_str(), s.relatives.name.c_str());
  dc.selectFont(s.system);
  dc.setBackgroundMode(BackgroundMode::kTransparent);
  dc.setTextColor(systemColor(SystemColor::kHighlightText));
  dc.textOut((width - dc.textExtent(text).cx) / 2, 1, text);
}

void paint(DirectRelationsWindow& s, WindowHandle window, DC& dc) {
  const int width = clientSize(window).cx;
  paintCaption(s, dc, width);
  DiagramStyle style;
  style.boxFont = s.font;
  style.labelFont = s.bold;
  style.window = systemColor(SystemColor::kWindow);
  style.windowText = systemColor(SystemColor::kWindowText);
  style.grayText = systemColor(SystemColor::kGrayText);
  style.selected = s.selected;
  // The whole diagram is drawn anew from the state, so a change of selection only needs `selected`
  // set and the window invalidated.
  s.boxes = drawDiagram(dc, s.session.db, s.relatives, s.geometry(width), style);
}

void click(DirectRelationsWindow& s, WindowHandle window, Point at) {
  const BoxRegion* box = boxAt(s.boxes, at);
  // Unlike a double click, a single click also selects the person's own box.
  s.selected = box != nullptr ? box->refno : -1;
  invalidate(window);
}

// A relative's box opens the summary in mode 1; the person's own box, an
// empty box or no box leaves nothing selected.
void doubleClick(DirectRelationsWindow& s, WindowHandle window, Point at) {
  const BoxRegion* box = boxAt(s.boxes, at);
  const int refno = box != nullptr ? box->refno : -1;
  s.selected = refno > 0 && refno != s.relatives.person ? refno : -1;
  if (s.selected > 0 && s.mode == 1) {
    // Set before the call, which is passed only the session and the window and no refno.
    s.session.editing.SummaryPerson = s.selected;
    showPersonSummary(s.session, window);
  }
  invalidate(window);
}

// A list picked a relative: it becomes the selection; when the list had
// none before, the other lists drop theirs.
void relativePicked(DirectRelationsWindow& s, WindowHandle window, const RelativePick& pick) {
  s.selected = pick.refno;
  if (!pick.firstInList) return;
  // The sender is recognised by its control id, the number of its kind, and keeps its selection.
  for (WindowHandle list : s.lists)
    if (list != 0 && controlId(list) != pick.list) clearRelListSelection(list);
  invalidate(window);
}

// The windows are disabled for the dialog and the page, as for every
// print-out, and then each has the state it had: the owner stays disabled
// until this window closes.
void print(DirectRelationsWindow& s, WindowHandle window) {
  Session& session = s.session;
  const DirectRelatives& relatives = s.relatives;
  runPlainPrint(session, window, kPrintIds,
                std::string(res::stringText(MSG_PRINTING_RELATIONS_OF)),
                [&](PrintDevice& device, PrintJob& job, const PageBorders& borders) {
                  printDirectRelations(device, job, session.db, borders, relatives);
                });
}

// The person goes back into PersonBuffer for the dialog underneath.
void close(DirectRelationsWindow& s, WindowHandle window) {
  Database& db = s.session.db;
  // The file may have been closed in the meantime, so that is checked before reading.
  if (db.isOpen() && db.validPerson(s.relatives.person)) db.readPerson(s.relatives.person);
  // Copied first because the window owns `s`: after destroyWindow the state must not be used.
  const WindowHandle mainWindow = s.session.mainWindow;
  destroyWindow(window);
  bringToTop(mainWindow);
}

}  // namespace

std::intptr_t DIRRELSWNDPROC(WindowHandle window, const Message& message) {
  DirectRelationsWindow* s = stateOf(window);
  // Made without a person (the gallery's window), it stays empty.
  if (message.kind == MessageKind::kCreate) return s == nullptr || create(window) ? 0 : -1;
  if (s == nullptr) return defaultWindowProc(window, message);
  switch (message.kind) {
    case MessageKind::kPaint:
      paint(*s, window, *message.dc);
      return 0;
    case MessageKind::kButtonDown:
      click(*s, window, message.point);
      return 0;
    case MessageKind::kDoubleClick:
      doubleClick(*s, window, message.point);
      return 0;
    case MessageKind::kUser:
      // The parameter is treated as a pointer to a RelativePick only after the id has been
      // matched.
      if (message.id == kRelativePicked)
        relativePicked(*s, window, *reinterpret_cast<const RelativePick*>(message.param));
      return 0;
    case MessageKind::kCommand:
      // close ends the life of `s`, so nothing after it in this case may touch the state; the next
      // test looks only at the message.
      if (message.id == DIRRELS_OK) close(*s, window);
      if (message.id == DIRRELS_PRINT) print(*s, window);
      return 0;
    case MessageKind::kClose:
      close(*s, window);
      return 0;
    // However the window goes (OK, the close sequence, its owner going), the
    // owner takes input again.
    case MessageKind::kDestroy:
      // Done here and not in close, because closeDirectRelations destroys the window without
      // passing through close.
      enableWindow(s->owner, true);
      return 0;
    default:
      return defaultWindowProc(window, message);
  }
}

void registerDirectRelationsClasses() {
  registerClass({.name = kClassName, .procedure = DIRRELSWNDPROC});
  registerRelListClass();
}

WindowHandle openDirectRelations(Session& session, WindowHandle owner, int person, int mode) {
  Database& db = session.db;
  if (directRelationsWindow() != 0) return 0;
  auto state = std::make_unique<DirectRelationsWindow>(session, owner, mode);
  // Collected before anything is shown or disabled. A person who cannot be read gives 0 with no
  // message.
  if (!collectDirectRelatives(db, person, state->relatives)) return 0;
  // The new window does not exist yet, so its font is measured on the main window.
  auto dc = windowDC(session.mainWindow);
  if (dc == nullptr) return 0;
  const TextMetrics chart = metricsOf(*dc, chartFont(session, *dc, 'C'));
  const int ccw = chart.averageCharWidth, clh = chart.lineHeight();
  // The columns reach 58 characters to each side of the middle, 116 in all, which leaves 3 spare
  // at each edge; each side column may also carry a scroll bar. With ccw = 8 this is 976 pixels
  // and two scroll bars.
  const int width = 122 * ccw + 2 * scrollBarWidth();
  const int height = 33 * clh;
  const Rect screen = screenWorkArea();
  // The window is placed one character and one line in from the corner of the work area, so that
  // much is taken off the room available.
  if (screen.width() - ccw < width || screen.height() - clh < height) {
    showMessage(session.host, owner, MSG_WINDOW_TOO_LARGE);
    return 0;
  }
  bool reported = false;
  state->creationReported = &reported;
  // Kept because the unique_ptr is moved into the window below; it is used only once creation has
  // succeeded.
  DirectRelationsWindow* raw = state.get();
  // The owner takes no input while the window is open. If creation fails, it is enabled again
  // before returning.
  enableWindow(owner, false);
  const WindowHandle window = createWindow({.className = kClassName,
                                            .style = kPopup | kVisible,
                                            .x = screen.left + ccw,
                                            .y = screen.top + clh,
                                            .cx = width,
                                            .cy = height,
                                            .parent = owner,
                                            .state = WindowState::owned(std::move(state))});
  if (window == 0) {
    if (!reported) showMessage(session.host, owner, MSG_CREATE_WINDOW_FAILED);
    enableWindow(owner, true);
    return 0;
  }
  // `reported` is a local variable, so the state must not keep its address once this function
  // returns.
  raw->creationReported = nullptr;
  setFocus(window);
  return window;
}

WindowHandle directRelationsWindow() {
  // The window is looked up by class name, so no handle is stored that could outlive it.
  return findWindow(kClassName);
}

void closeDirectRelations() {
  // Skips what close does for PersonBuffer and the main window; the owner is still enabled through
  // kDestroy.
  if (const WindowHandle open = directRelationsWindow()) destroyWindow(open);
}

}  // namespace tav
