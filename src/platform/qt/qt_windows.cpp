// Windows of registered classes: the handle table, creation and
// destruction, the client area that turns Qt events into messages, scroll
// bars and timers.
#include "platform/qt/qt_windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <deque>

#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_painter_dc.h"

namespace tav {
namespace qt {
namespace {

// Owns the record of each window, dialog and control. Handles count up from 1 and are not reused,
// so 0 can mean "no window" and a stale handle finds nothing.
struct Table {
  std::map<WindowHandle, std::unique_ptr<WindowRecord>> records;
  WindowHandle next = 1;
  std::deque<ClassEntry> classes;  // records point at entries: they never move
};

Table& table() {
  static Table t;
  return t;
}

// The whole of a window of a registered class: menu bar, client area and
// scroll bars. Closing it asks the procedure.
class FrameWindow : public QFrame {
 public:
  FrameWindow(WindowHandle handle, QWidget* parent, Qt::WindowFlags flags)
      : QFrame(parent, flags), handle_(handle) {}

 protected:
  // A disabled window (a print job runs) cannot be closed from its title
  // bar: the job would go on over the windows and tables the close freed.
  void closeEvent(QCloseEvent* event) override {
    // Ignoring the event keeps Qt from closing the widget by itself. The window goes away when its
    // procedure answers the close message by destroying it, for instance through
    // defaultWindowProc.
    event->ignore();
    if (isEnabled() && record(handle_) != nullptr) dispatch(handle_, Message::close());
  }

 private:
  WindowHandle handle_;
};

int barIndex(ScrollBar bar) {
  return bar == ScrollBar::kVertical ? 0 : 1;
}

// The thumb's share of the bar: the page set, else a tenth of the range.
void showScrollPage(WindowRecord& r, int index) {
  // With no page set, a range of 0 to 250 gives a page step of 25, and a range of 0 to 5 gives 1,
  // since the division yields 0. Signals are blocked so that the change reaches no listener.
  QScrollBar* b = r.bars[index];
  if (b == nullptr) return;
  const ScrollRange range = r.scrollRanges[index];
  const QSignalBlocker quiet(b);
  b->setPageStep(r.scrollPages[index] > 0 ? r.scrollPages[index]
                                          : std::max(1, (range.max - range.min) / 10));
}

// Both bars share these requests, so on a horizontal bar kLineUp means left and kLineDown means
// right.
ScrollRequest requestOf(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
      return ScrollRequest::kLineDown;
    case QAbstractSlider::SliderSingleStepSub:
      return ScrollRequest::kLineUp;
    case QAbstractSlider::SliderPageStepAdd:
      return ScrollRequest::kPageDown;
    case QAbstractSlider::SliderPageStepSub:
      return ScrollRequest::kPageUp;
    case QAbstractSlider::SliderToMinimum:
      return ScrollRequest::kTop;
    case QAbstractSlider::SliderToMaximum:
      return ScrollRequest::kBottom;
    default:
      return ScrollRequest::kThumbTrack;
  }
}

// The bar only shows what the program sets: a request is passed on and the
// thumb goes back to the position the procedure leaves it at.
QScrollBar* makeScrollBar(WindowHandle handle, ScrollBar which, QWidget* parent) {
  auto* bar = new QScrollBar(which == ScrollBar::kVertical ? Qt::Vertical : Qt::Horizontal, parent);
  // Without tracking, the bar's value stays put during a drag while its slider position follows
  // the mouse. The handlers below depend on that difference.
  bar->setTracking(false);
  bar->setRange(0, 0);
  bar->setPageStep(1);
  bar->hide();
  const MessageKind kind =
      which == ScrollBar::kVertical ? MessageKind::kVScroll : MessageKind::kHScroll;
  const int index = barIndex(which);
  // The handlers capture the handle and look the record up each time, because the window may have
  // been destroyed since the bar was made. SliderMove is left out here, as drags are reported
  // through sliderMoved.
  QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [=](int action) {
    WindowRecord* r = record(handle);
    if (r == nullptr || action == QAbstractSlider::SliderNoAction ||
        action == QAbstractSlider::SliderMove)
      return;
    // Qt has moved the slider position by now but not yet the value, so putting it back cancels
    // the step. This must come before the dispatch: the procedure may set a new position, or
    // destroy the window and with it the record.
    bar->setSliderPosition(r->scrollPos[index]);
    dispatch(handle, Message::scroll(kind, requestOf(action)));
  });
  // Without tracking, a dragged thumb tells of its moves only this way.
  QObject::connect(bar, &QAbstractSlider::sliderMoved, bar, [=](int at) {
    if (record(handle) != nullptr)
      dispatch(handle, Message::scroll(kind, ScrollRequest::kThumbTrack, at));
  });
  QObject::connect(bar, &QAbstractSlider::sliderReleased, bar, [=] {
    WindowRecord* r = record(handle);
    if (r == nullptr) return;
    // The dropped position is read before the thumb is put back, or the message would carry the
    // old one.
    const int at = bar->sliderPosition();
    bar->setSliderPosition(r->scrollPos[index]);
    dispatch(handle, Message::scroll(kind, ScrollRequest::kThumbPosition, at));
    // The procedure may have destroyed the window in answer to the thumb position, so the record
    // is looked up afresh.
    if (record(handle) != nullptr)
      dispatch(handle, Message::scroll(kind, ScrollRequest::kEndScroll));
  });
  return bar;
}

QColor backgroundOf(const ClassEntry* c) {
  if (c == nullptr) return Qt::white;
  switch (c->background) {
    case Background::kWhite:
      return Qt::white;
    case Background::kButtonFace:
      return toQColor(systemColor(SystemColor::kButtonFace));
    case Background::kWindowColor:
      break;
  }
  return toQColor(systemColor(SystemColor::kWindow));
}

// Children sit in the client area, so their coordinates start there and not at the frame. A record
// without a client area offers its own widget, and an unknown handle gives null.
QWidget* containerFor(WindowHandle parent) {
  WindowRecord* p = record(parent);
  if (p == nullptr) return nullptr;
  return p->client != nullptr ? static_cast<QWidget*>(p->client) : p->widget;
}

}  // namespace

WindowRecord::~WindowRecord() = default;

// Returns a borrowed pointer, or null for an unknown handle. Do not use it after a dispatch
// without asking again: the procedure may have destroyed the window, and the record goes with it.
WindowRecord* record(WindowHandle handle) {
  auto& records = table().records;
  auto it = records.find(handle);
  return it == records.end() ? nullptr : it->second.get();
}

// Takes ownership and gives out the handle. The record itself stays at its address when the
// pointer moves into the map, so createWindow can go on filling it in.
WindowHandle addRecord(std::unique_ptr<WindowRecord> r) {
  const WindowHandle h = table().next++;
  r->handle = h;
  table().records[h] = std::move(r);
  return h;
}

// Removes the record from the table and hands ownership to the caller. From then on the handle is
// stale, and messages sent to it are dropped.
std::unique_ptr<WindowRecord> takeRecord(WindowHandle handle) {
  auto& records = table().records;
  auto it = records.find(handle);
  if (it == records.end()) return nullptr;
  auto r = std::move(it->second);
  records.erase(it);
  return r;
}

// Walks outward from the widget, so the innermost window or control that has a record wins.
// Widgets without one, such as a scroll bar, resolve to the window around them.
WindowRecord* recordOfWidget(const QWidget* widget) {
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    for (auto& [h, r] : table().records)
      if (r->widget == w || r->client == w) return r.get();
  }
  return nullptr;
}

// A snapshot in ascending handle order, which is the order of creation. The vector survives
// changes to the table, but its pointers do not survive the removal of their records.
std::vector<WindowRecord*> allRecords() {
  std::vector<WindowRecord*> out;
  for (auto& [h, r] : table().records) out.push_back(r.get());
  return out;
}

const ClassEntry* findClass(std::string_view name) {
  for (const ClassEntry& c : table().classes)
    if (c.name == name) return &c;
  return nullptr;
}

// The one way for messages to reach a window: dialogs have their own route, and windows of a class
// go to its procedure. A stale handle or a plain control yields 0.
std::intptr_t dispatch(WindowHandle handle, const Message& message) {
  WindowRecord* r = record(handle);
  if (r == nullptr) return 0;
  if (r->kind == RecordKind::kDialog) return dispatchToDialog(*r, message);
  if (r->windowClass != nullptr) return r->windowClass->procedure(handle, message);
  return 0;
}

// Translates Qt's key codes into the program's. Letters and digits pass unchanged, function keys
// are counted from F1 (F3 becomes kKeyF1 + 2), and 0 means that the program has no code for the
// key.
int virtualKeyOf(int key) {
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return kKeyF1 + (key - Qt::Key_F1);
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
  switch (key) {
    case Qt::Key_Backspace:
      return kKeyBack;
    case Qt::Key_Tab:
      return kKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kKeyReturn;
    case Qt::Key_Escape:
      return kKeyEscape;
    case Qt::Key_Space:
      return kKeySpace;
    case Qt::Key_PageUp:
      return kKeyPageUp;
    case Qt::Key_PageDown:
      return kKeyPageDown;
    case Qt::Key_End:
      return kKeyEnd;
    case Qt::Key_Home:
      return kKeyHome;
    case Qt::Key_Left:
      return kKeyLeft;
    case Qt::Key_Up:
      return kKeyUp;
    case Qt::Key_Right:
      return kKeyRight;
    case Qt::Key_Down:
      return kKeyDown;
    case Qt::Key_Insert:
      return kKeyInsert;
    case Qt::Key_Delete:
      return kKeyDelete;
    default:
      return 0;
  }
}

// ---- The client area

ClientArea::ClientArea(WindowHandle handle, QWidget* parent) : QWidget(parent), handle_(handle) {
  setFocusPolicy(Qt::StrongFocus);
  // Qt need not clear the background first, because paintEvent covers the exposed area from the
  // canvas.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Without mouse tracking, Qt reports moves only while a button is held.
  setMouseTracking(false);
}

// The canvas is kept in device pixels: an area of 200 by 100 at a ratio of 1.5 needs an image of
// 300 by 150. A change of size or ratio makes a new image whose content is undefined, so the whole
// area becomes dirty. The minimum of one pixel keeps the image valid for a painter.
QImage& ClientArea::canvas() {
  const qreal ratio = devicePixelRatioF();
  const QSize want = size() * ratio;
  if (canvas_.size() != want) {
    canvas_ = QImage(want.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    canvas_.setDevicePixelRatio(ratio);
    dirty_ = rect();
  }
  return canvas_;
}

// Fills the area with the class's background and then lets the procedure draw over it. The clip
// keeps the fill and the drawing from touching parts of the canvas that are still valid.
void ClientArea::paintCanvas(const QRect& area) {
  QImage& image = canvas();
  WindowRecord* r = record(handle_);
  QPainter painter(&image);
  painter.setClipRect(area);
  painter.fillRect(area, backgroundOf(r != nullptr ? r->windowClass : nullptr));
  QtPainterDC dc(&painter, &image, Size{width(), height()});
  // QRect's right and bottom are the last pixels inside, while Rect's lie just past them, hence
  // the added 1: an area 10 wide at left 0 has right() 9 and is sent as 0 to 10.
  Message m{.kind = MessageKind::kPaint,
            .rect = {area.left(), area.top(), area.right() + 1, area.bottom() + 1},
            .dc = &dc};
  dispatch(handle_, m);
}

void ClientArea::paintEvent(QPaintEvent* event) {
  // Called for its side effect: after a change of size or ratio it renews the image and marks
  // everything dirty, which must happen before the dirty area is read.
  canvas();
  const QRect area = dirty_.intersected(rect());
  // Cleared before painting, so that an area the procedure invalidates while it paints is kept for
  // the next round. If nothing is dirty, as when a covered window is uncovered, the stored image
  // is copied and the procedure is not asked.
  dirty_ = QRect();
  if (!area.isEmpty()) paintCanvas(area);
  QPainter painter(this);
  // The target is in logical coordinates, but the source rectangle counts the image's own pixels
  // and so is scaled by the ratio.
  painter.drawImage(event->rect(), canvas_,
                    QRectF(event->rect().topLeft() * canvas_.devicePixelRatio(),
                           event->rect().size() * canvas_.devicePixelRatio()));
}

void ClientArea::resizeEvent(QResizeEvent*) {
  // Marked before the procedure hears of the new size, so the next paint redraws everything, even
  // where the canvas keeps its size.
  dirty_ = rect();
  dispatch(handle_, {.kind = MessageKind::kSize, .size = {width(), height()}});
}

unsigned modifiersOf(Qt::KeyboardModifiers held) {
  return (held & Qt::ShiftModifier ? kModShift : 0u) |
         (held & Qt::ControlModifier ? kModControl : 0u);
}

void ClientArea::keyPressEvent(QKeyEvent* event) {
  const int key = virtualKeyOf(event->key());
  // Keys without a code go to Qt's own handling, which passes them on to the parent widget.
  if (key == 0) return QWidget::keyPressEvent(event);
  // A control in a dialog leaves Enter and Escape to the dialog, which
  // presses its default or its cancelling button.
  if ((key == kKeyReturn || key == kKeyEscape) && qobject_cast<QDialog*>(window()) != nullptr)
    return event->ignore();
  // Enter presses the window's default push button, as in a dialog.
  if (key == kKeyReturn) {
    // A disabled default button is passed over, and Enter then reaches the procedure as an
    // ordinary key. The loop ends with the click, since the click may destroy windows and leave
    // the remaining pointers dangling.
    for (WindowRecord* r : allRecords())
      if (r->owner == handle_ && r->controlKind == ControlKind::kDefaultPushButton &&
          r->kind == RecordKind::kControl && r->widget->isEnabled())
        return static_cast<QPushButton*>(r->widget)->click();
  }
  dispatch(handle_, Message::keyDown(key, modifiersOf(event->modifiers())));
}

namespace {

// Positions are relative to the client area, in logical pixels, with fractions cut off.
Message mouseMessage(MessageKind kind, const QMouseEvent* e) {
  return Message::mouse(kind,
                        {static_cast<int>(e->position().x()), static_cast<int>(e->position().y())},
                        modifiersOf(e->modifiers()));
}

}  // namespace

void ClientArea::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    dispatch(handle_, mouseMessage(MessageKind::kButtonDown, event));
  } else if (event->button() == Qt::RightButton) {
    dispatch(handle_, mouseMessage(MessageKind::kRightButtonDown, event));
  }
}

void ClientArea::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    dispatch(handle_, mouseMessage(MessageKind::kButtonUp, event));
  } else if (event->button() == Qt::RightButton) {
    dispatch(handle_, mouseMessage(MessageKind::kRightButtonUp, event));
  }
}

// Qt sends this event in place of the second press, so the procedure sees button down, button up,
// double click, button up.
void ClientArea::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    dispatch(handle_, mouseMessage(MessageKind::kDoubleClick, event));
}

void ClientArea::mouseMoveEvent(QMouseEvent* event) {
  Message m = mouseMessage(MessageKind::kMouseMove, event);
  // The code tells a drag from other moves: 1 while the left button is held, else 0.
  m.code = (event->buttons() & Qt::LeftButton) ? 1 : 0;
  dispatch(handle_, m);
}

void ClientArea::focusInEvent(QFocusEvent*) {
  dispatch(handle_, {.kind = MessageKind::kSetFocus});
}
void ClientArea::focusOutEvent(QFocusEvent*) {
  dispatch(handle_, {.kind = MessageKind::kKillFocus});
}

// Passes the raw turn on. Counting notches is left to defaultWindowProc, so a procedure that
// handles the wheel itself gets the small steps of a touch pad as they come.
void ClientArea::wheelEvent(QWheelEvent* event) {
  const QPointF at = event->position();
  dispatch(handle_, Message::wheel({static_cast<int>(at.x()), static_cast<int>(at.y())},
                                   event->angleDelta().y(), modifiersOf(event->modifiers())));
}

}  // namespace qt

using qt::record;
using qt::WindowRecord;

namespace {

// Three lines a notch, as the desktop's lists scroll. A touch pad turns by
// small parts of a notch: they add up until they make one. With Shift held,
// a window with a horizontal bar scrolls sideways, as desktop users expect.
void scrollByWheel(WindowHandle window, int turn, unsigned modifiers) {
  WindowRecord* r = record(window);
  if (r == nullptr) return;
  // Division cuts toward zero, so the rest keeps its sign: one and a half notches backwards scroll
  // by one notch and leave minus a half for the next turn. A turn the other way first uses up that
  // rest.
  r->wheelRest += turn;
  const int notches = r->wheelRest / kWheelNotch;
  r->wheelRest -= notches * kWheelNotch;
  const auto request = notches > 0 ? ScrollRequest::kLineUp : ScrollRequest::kLineDown;
  const bool sideways = (modifiers & kModShift) != 0 && r->bars[1] != nullptr;
  const MessageKind bar = sideways ? MessageKind::kHScroll : MessageKind::kVScroll;
  // The window is looked up before each line, because the procedure may destroy it while it
  // scrolls. With no full notch the loop does not run, and the request chosen above goes unused.
  for (int i = 0; i < 3 * std::abs(notches) && record(window) != nullptr; ++i)
    qt::dispatch(window, Message::scroll(bar, request));
}

}  // namespace

// Procedures pass on what they do not handle. One that wants to stay open after a close message
// must keep it from coming here, since this destroys the window.
std::intptr_t defaultWindowProc(WindowHandle window, const Message& message) {
  if (message.kind == MessageKind::kClose) destroyWindow(window);
  if (message.kind == MessageKind::kMouseWheel)
    scrollByWheel(window, message.position, message.modifiers);
  return 0;
}

// Refuses a class without a procedure or name, and a name already taken. The strings are copied,
// so the caller's need not outlive the call.
bool registerClass(const WindowClass& c) {
  if (c.procedure == nullptr || c.name.empty() || qt::findClass(c.name) != nullptr) return false;
  qt::table().classes.push_back(
      {std::string(c.name), c.procedure, std::string(c.menu), std::string(c.icon), c.background});
  return true;
}

std::vector<std::string> registeredClasses() {
  std::vector<std::string> names;
  for (const qt::ClassEntry& c : qt::table().classes) names.push_back(c.name);
  return names;
}

// Returns 0 if the class or the parent is unknown, a hook refuses, or the procedure rejects or
// destroys the window. The record comes first because the widgets need its handle. The procedure
// then hears kCreate, with the layout already in place, and kSize last.
WindowHandle createWindow(const CreateParams& p) {
  const qt::ClassEntry* c = qt::findClass(p.className);
  if (c == nullptr) return 0;
  if (qt::UiHooks* hooks = qt::uiHooks();
      hooks != nullptr && hooks->refuseWindow && hooks->refuseWindow(p.className))
    return 0;
  const bool child = (p.style & kChild) != 0;
  const bool popup = !child && (p.style & kPopup) != 0;
  QWidget* parentWidget = nullptr;
  if (p.parent != 0) {
    // A child is placed in its parent's client area; any other window with a parent belongs to the
    // parent's outer widget. A child without a parent is refused.
    parentWidget = child ? qt::containerFor(p.parent)
                         : (record(p.parent) ? record(p.parent)->widget : nullptr);
    if (parentWidget == nullptr) return 0;
  } else if (child) {
    return 0;
  }
  auto r = std::make_unique<WindowRecord>();
  r->kind = qt::RecordKind::kWindow;
  r->windowClass = c;
  r->owner = p.parent;
  r->controlId = child ? p.id : 0;
  r->state = p.state;
  WindowRecord* raw = r.get();
  const WindowHandle h = qt::addRecord(std::move(r));

  const Qt::WindowFlags flags = child   ? Qt::WindowFlags(Qt::Widget)
                                : popup ? Qt::Window | Qt::FramelessWindowHint
                                        : Qt::WindowFlags(Qt::Window);
  auto* frame = new qt::FrameWindow(h, parentWidget, flags);
  raw->widget = frame;
  raw->popup = popup;
  // The frame style must be set before the margins are read below, as it decides frameWidth(). The
  // margins keep the client area and the bars off the border.
  if ((child && (p.style & kThinBorder)) || popup)
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
  auto* grid = new QGridLayout(frame);
  grid->setContentsMargins(frame->frameWidth(), frame->frameWidth(), frame->frameWidth(),
                           frame->frameWidth());
  grid->setSpacing(0);
  raw->client = new qt::ClientArea(h, frame);
  grid->addWidget(raw->client, 0, 0);
  if (p.style & kVScrollBar) {
    // The bar starts hidden and shows once setScrollRange gives it a range with max above min.
    raw->bars[0] = qt::makeScrollBar(h, ScrollBar::kVertical, frame);
    grid->addWidget(raw->bars[0], 0, 1);
  }
  if (p.style & kHScrollBar) {
    raw->bars[1] = qt::makeScrollBar(h, ScrollBar::kHorizontal, frame);
    grid->addWidget(raw->bars[1], 1, 0);
  }
  if (!child) {
    frame->setWindowTitle(qt::fromCp1252(p.caption));
    const QImage& icon = qt::resourceImage(c->icon);
    if (!icon.isNull()) frame->setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    if (!c->menu.empty()) {
      if (const MenuTemplate* menu = findMenu(c->menu)) qt::buildMenu(*raw, *menu);
    }
  }
  // A default size is 480 by 320, each side decided on its own; zero or negative sizes become 1.
  const int cx = p.cx == kDefaultPosition ? 480 : std::max(p.cx, 1);
  const int cy = p.cy == kDefaultPosition ? 320 : std::max(p.cy, 1);
  frame->resize(cx, cy);
  if (popup) frame->setFixedSize(cx, cy);
  // Both coordinates must be given, or the placement is left to Qt.
  if (p.x != kDefaultPosition && p.y != kDefaultPosition) frame->move(p.x, p.y);
  // Lays out the client area at once, so the procedure can ask for its size while it handles
  // kCreate.
  grid->activate();
  // A pop-up made while its owner is disabled takes input all the same.
  if (popup) frame->setEnabled(true);

  const Message create{.kind = MessageKind::kCreate, .param = p.param};
  // An answer of -1 rejects the window. destroyWindow then runs the usual course, so the procedure
  // still gets kDestroy.
  if (c->procedure(h, create) == -1) {
    destroyWindow(h);
    return 0;
  }
  // The procedure may have destroyed the window during kCreate without answering -1.
  if (record(h) == nullptr) return 0;
  if (p.style & kVisible) showWindow(h, ShowMode::kShowNormal);
  // Sent even for a window that stays hidden, since Qt holds back resize events until a widget is
  // shown. The handler may destroy the window, so the handle is checked once more before it is
  // returned.
  qt::dispatch(h, {.kind = MessageKind::kSize, .size = clientSize(h)});
  return record(h) != nullptr ? h : 0;
}

void destroyWindow(WindowHandle window) {
  WindowRecord* r = record(window);
  if (r == nullptr || r->destroying) return;
  // Set before the procedure is told, so a procedure that calls destroyWindow again while handling
  // kDestroy does not start a second round. Its record can still be looked up until the owned
  // windows have gone.
  r->destroying = true;
  qt::dispatch(window, {.kind = MessageKind::kDestroy});
  // Children and owned windows go with it, after it was told. They are
  // taken by handle: one that goes may take another with it (the person
  // list closes the find window), whose handle is then stale and harmless.
  std::vector<WindowHandle> owned;
  for (WindowRecord* other : qt::allRecords())
    if (other->owner == window) owned.push_back(other->handle);
  for (WindowHandle other : owned) destroyWindow(other);
  // From here the record belongs to this function and the handle is stale, so events that arrive
  // late find no window.
  auto gone = qt::takeRecord(window);
  if (gone == nullptr) return;
  // Stopping is enough here: the timers are children of the widget and are deleted with it.
  for (auto& [id, timer] : gone->timers) timer->stop();
  if (gone->dialog != nullptr) {
    // A dialog destroyed before it ended reports -1. An outcome set earlier is kept.
    if (!gone->dialog->outcome->ended) *gone->dialog->outcome = {true, -1};
    qt::finishDialog(*gone);
  }
  if (gone->widget != nullptr) {
    // Hidden at once, as the deletion waits for the event loop. The widget of a push button is not
    // deleted here; it goes with the client area that is its parent.
    gone->widget->hide();
    // The widget may be in the middle of delivering the event that got here.
    if (gone->kind != qt::RecordKind::kControl) gone->widget->deleteLater();
  }
}

bool isWindow(WindowHandle window) {
  return record(window) != nullptr;
}

std::string windowClassName(WindowHandle window) {
  WindowRecord* r = record(window);
  return r != nullptr && r->windowClass != nullptr ? r->windowClass->name : std::string();
}

// Of several windows of the class, the one created first is returned. Child windows are left out.
WindowHandle findWindow(std::string_view className) {
  for (WindowRecord* r : qt::allRecords())
    if (r->windowClass != nullptr && r->windowClass->name == className && r->widget->isWindow())
      return r->handle;
  return 0;
}

std::vector<WindowHandle> topLevelWindows() {
  std::vector<WindowHandle> out;
  for (WindowRecord* r : qt::allRecords())
    if (r->kind != qt::RecordKind::kControl && r->widget != nullptr && r->widget->isWindow())
      out.push_back(r->handle);
  return out;
}

WindowHandle ownerOf(WindowHandle window) {
  WindowRecord* r = record(window);
  return r != nullptr ? r->owner : 0;
}

void showWindow(WindowHandle window, ShowMode mode) {
  WindowRecord* r = record(window);
  if (r == nullptr) return;
  QWidget* w = r->widget;
  switch (mode) {
    case ShowMode::kHide:
      w->hide();
      break;
    case ShowMode::kShowNormal:
      w->showNormal();
      break;
    case ShowMode::kShowMaximized:
      w->showMaximized();
      break;
    case ShowMode::kShowMinimized:
      w->showMinimized();
      break;
    // Restoring brings back the normal size from minimized or maximized; otherwise it shows the
    // window as it is.
    case ShowMode::kRestore:
      if (w->isMinimized() || w->isMaximized())
        w->showNormal();
      else
        w->show();
      break;
  }
  // Applies the layout now, so a size read right after the call is up to date.
  if (w->layout() != nullptr) w->layout()->activate();
}

bool isWindowVisible(WindowHandle window) {
  WindowRecord* r = record(window);
  return r != nullptr && r->widget->isVisible();
}

// Disabling a window disables the widgets it holds, its pop-ups too: each
// pop-up gets back the state the program gave it.
void enableWindow(WindowHandle window, bool enable) {
  WindowRecord* r = record(window);
  if (r == nullptr) return;
  if (r->popup) r->popupEnabled = enable;
  r->widget->setEnabled(enable);
  // This must follow setEnabled above, which would otherwise override the state given back here.
  for (WindowRecord* other : qt::allRecords())
    if (other->owner == window && other->popup) other->widget->setEnabled(other->popupEnabled);
}

bool isWindowEnabled(WindowHandle window) {
  WindowRecord* r = record(window);
  return r != nullptr && r->widget->isEnabled();
}

void setCaption(WindowHandle window, std::string_view text) {
  WindowRecord* r = record(window);
  if (r == nullptr) return;
  // A control's text is set through its owner and its id; an owner that is gone makes the call do
  // nothing.
  if (r->kind == qt::RecordKind::kControl) {
    if (WindowRecord* d = record(r->owner)) setItemText(d->handle, r->controlId, text);
    return;
  }
  r->widget->setWindowTitle(qt::fromCp1252(text));
}

// Takes UTF-8, where setCaption takes code page 1252, so it can show characters outside that page.
// Controls are left alone.
void setHostCaption(WindowHandle window, std::string_view utf8) {
  if (WindowRecord* r = record(window); r != nullptr && r->kind != qt::RecordKind::kControl)
    r->widget->setWindowTitle(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

std::string caption(WindowHandle window) {
  WindowRecord* r = record(window);
  if (r == nullptr) return {};
  if (r->kind == qt::RecordKind::kControl) return itemText(r->owner, r->controlId);
  return qt::toCp1252(r->widget->windowTitle());
}

void moveWindow(WindowHandle window, int x, int y, int cx, int cy) {
  WindowRecord* r = record(window);
  if (r == nullptr) return;
  r->widget->setGeometry(x, y, std::max(cx, 1), std::max(cy, 1));
  if (r->widget->layout() != nullptr) r->widget->layout()->activate();
}

Rect windowRect(WindowHandle window) {
  WindowRecord* r = record(window);
  if (r == nullptr) return {};
  const QRect g = r->widget->geometry();
  // Computed from the width because QRect's right() is one less than the exclusive edge that Rect
  // uses. The position of a child is relative to its parent's client area.
  return {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

Size clientSize(WindowHandle window) {
  WindowRecord* r = record(window);
  if (r == nullptr) return {};
  // Applies pending layout changes first; otherwise a scroll bar just shown or hidden would not
  // yet count in the size.
  if (r->widget->layout() != nullptr) r->widget->layout()->activate();
  const QWidget* w = r->client != nullptr ? static_cast<QWidget*>(r->client) : r->widget;
  return {w->width(), w->height()};
}

void invalidate(WindowHandle window) {
  WindowRecord* r = record(window);
  if (r == nullptr) return;
  if (r->client != nullptr) {
    // Both calls are needed: markDirty has the procedure redraw the canvas, and update makes Qt
    // schedule the paint. With update alone, the old image would be copied again.
    r->client->markDirty(r->client->rect());
    r->client->update();
  } else {
    r->widget->update();
  }
}

void invalidate(WindowHandle window, const Rect& area) {
  WindowRecord* r = record(window);
  // Without a client area the whole widget is invalidated, and for an unknown handle the other
  // overload does nothing.
  if (r == nullptr || r->client == nullptr) return invalidate(window);
  const QRect q(area.left, area.top, area.width(), area.height());
  r->client->markDirty(q);
  r->client->update(q);
}

void updateWindow(WindowHandle window) {
  WindowRecord* r = record(window);
  if (r == nullptr) return;
  QWidget* w = r->client != nullptr ? static_cast<QWidget*>(r->client) : r->widget;
  // Repaints before returning. A hidden window is skipped and keeps its dirty area for when it is
  // shown.
  if (w->isVisible()) w->repaint();
}

std::unique_ptr<DC> windowDC(WindowHandle window) {
  WindowRecord* r = record(window);
  if (r == nullptr || r->client == nullptr) return nullptr;
  // A hook may supply its own drawing surface; if it returns null, the window's canvas is used.
  if (qt::UiHooks* hooks = qt::uiHooks(); hooks != nullptr && hooks->windowDC) {
    if (auto dc = hooks->windowDC(window)) return dc;
  }
  return qt::canvasDC(r->client);
}

void setFocus(WindowHandle window) {
  WindowRecord* r = record(window);
  if (r == nullptr) return;
  QWidget* w = r->client != nullptr ? static_cast<QWidget*>(r->client) : r->widget;
  w->setFocus(Qt::OtherFocusReason);
}

WindowHandle focusWindow() {
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr) return 0;
  WindowRecord* r = qt::recordOfWidget(focus);
  return r != nullptr ? r->handle : 0;
}

void bringToTop(WindowHandle window) {
  WindowRecord* r = record(window);
  if (r == nullptr) return;
  // A child brings its whole top-level window forward.
  QWidget* w = r->widget->window();
  if (w->isMinimized()) w->showNormal();
  w->show();
  w->raise();
  w->activateWindow();
  // An open modal dialog goes back on top, since it blocks input to the other windows and would be
  // hard to reach behind one.
  if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != w) {
    modal->raise();
    modal->activateWindow();
  }
}

void setCapture(WindowHandle window) {
  WindowRecord* r = record(window);
  // Qt lets only a visible widget grab the mouse. The grab lasts until releaseCapture, which frees
  // whichever widget of the program holds it.
  if (r != nullptr && r->client != nullptr && r->client->isVisible()) r->client->grabMouse();
}

void releaseCapture() {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
}

void setWindowState(WindowHandle window, WindowState state) {
  if (WindowRecord* r = record(window)) r->state = std::move(state);
}

WindowState windowStateOf(WindowHandle window) {
  WindowRecord* r = record(window);
  return r != nullptr ? r->state : WindowState{};
}

std::intptr_t send(WindowHandle window, const Message& message) {
  return qt::dispatch(window, message);
}

void setTimer(WindowHandle window, int id, int milliseconds) {
  WindowRecord* r = record(window);
  if (r == nullptr) return;
  // Each id has one timer per window. Setting it again restarts the same timer with the new
  // interval, and it repeats until killed.
  QTimer*& timer = r->timers[id];
  if (timer == nullptr) {
    timer = new QTimer(r->widget);
    // The handle is captured instead of the record, so a timeout after the window has gone is
    // dropped by dispatch.
    QObject::connect(timer, &QTimer::timeout, timer, [window, id] {
      qt::dispatch(window, {.kind = MessageKind::kTimer, .id = id});
    });
  }
  // An interval of 0 would fire on every turn of the event loop, so it is raised to 1.
  timer->start(std::max(milliseconds, 1));
}

void killTimer(WindowHandle window, int id) {
  WindowRecord* r = record(window);
  if (r == nullptr) return;
  auto it = r->timers.find(id);
  if (it == r->timers.end()) return;
  it->second->stop();
  // Deletion is put off because the procedure may kill a timer while handling that timer's own
  // message. Once the entry is erased, setTimer makes a new timer for the id.
  it->second->deleteLater();
  r->timers.erase(it);
}

WindowHandle createPushButton(WindowHandle window, int id, std::string_view text, const Rect& at,
                              bool isDefault) {
  WindowRecord* w = record(window);
  if (w == nullptr || w->client == nullptr) return 0;
  auto* b = new QPushButton(qt::fromCp1252(text), w->client);
  b->setDefault(isDefault);
  b->setGeometry(at.left, at.top, at.width(), at.height());
  // Clicking leaves the keys with the window, as its procedure expects.
  b->setFocusPolicy(Qt::NoFocus);
  b->show();
  auto r = std::make_unique<WindowRecord>();
  r->kind = qt::RecordKind::kControl;
  r->widget = b;
  // Ownership lets destroyWindow remove this record with the window, and lets keyPressEvent find
  // the default button when Enter is pressed.
  r->owner = window;
  r->controlId = id;
  r->controlKind = isDefault ? ControlKind::kDefaultPushButton : ControlKind::kPushButton;
  const WindowHandle h = qt::addRecord(std::move(r));
  QObject::connect(b, &QPushButton::clicked, b, [window, id] {
    if (record(window) != nullptr) qt::dispatch(window, Message::command(id));
  });
  return h;
}

void setScrollRange(WindowHandle window, ScrollBar bar, int min, int max) {
  WindowRecord* r = record(window);
  if (r == nullptr) return;
  const int i = qt::barIndex(bar);
  r->scrollRanges[i] = {min, max};
  // The position is pulled into the new range: 40 in a range of 0 to 25 becomes 25. The upper
  // limit is raised to min if needed, because std::clamp requires limits in order.
  r->scrollPos[i] = std::clamp(r->scrollPos[i], min, std::max(min, max));
  if (QScrollBar* b = r->bars[i]) {
    const QSignalBlocker quiet(b);
    b->setRange(min, std::max(min, max));
    b->setValue(r->scrollPos[i]);
    b->setVisible(max > min);
  }
  // Comes last because a page that was not set is derived from the range stored above.
  qt::showScrollPage(*r, i);
}

void setScrollPage(WindowHandle window, ScrollBar bar, int page) {
  WindowRecord* r = record(window);
  if (r == nullptr) return;
  const int i = qt::barIndex(bar);
  r->scrollPages[i] = std::max(page, 0);
  qt::showScrollPage(*r, i);
}

int scrollPage(WindowHandle window, ScrollBar bar) {
  WindowRecord* r = record(window);
  return r != nullptr ? r->scrollPages[qt::barIndex(bar)] : 0;
}

// Returns the position held before the call, after limiting the new one to the range. The record
// keeps it even if the window has no such bar.
int setScrollPosition(WindowHandle window, ScrollBar bar, int position) {
  WindowRecord* r = record(window);
  if (r == nullptr) return 0;
  const int i = qt::barIndex(bar);
  const int old = r->scrollPos[i];
  const ScrollRange range = r->scrollRanges[i];
  r->scrollPos[i] = std::clamp(position, range.min, std::max(range.min, range.max));
  if (QScrollBar* b = r->bars[i]) {
    // Moving the slider while the user holds the thumb would emit sliderMoved, and a procedure
    // that sets the position in answer to kThumbTrack would be sent another message.
    const QSignalBlocker quiet(b);
    b->setValue(r->scrollPos[i]);
    b->setSliderPosition(r->scrollPos[i]);
  }
  return old;
}

// Reads the record and not the bar, so during a drag it gives the position the program last set,
// not where the thumb is.
int scrollPosition(WindowHandle window, ScrollBar bar) {
  WindowRecord* r = record(window);
  return r != nullptr ? r->scrollPos[qt::barIndex(bar)] : 0;
}

ScrollRange scrollRange(WindowHandle window, ScrollBar bar) {
  WindowRecord* r = record(window);
  return r != nullptr ? r->scrollRanges[qt::barIndex(bar)] : ScrollRange{};
}

}  // namespace tav
