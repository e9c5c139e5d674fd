#include "support/ui_session.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDialog>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_windows.h"
#include "support/ui_events.h"

namespace tav::test {

// The Qt host with scripted message boxes, a clock that stands still and a
// record of the clock cursor's frames.
class SessionHost : public QtHost {
 public:
  explicit SessionHost(UiSession& session) : session_(session) {}
  int messageBox(WindowHandle owner, const MessageRequest& request) override {
    return session_.onMessageBox(owner, request);
  }
  // Read from the session at each call, so a test moves the clock by assigning to `time`.
  LocalTime now() override { return session_.time; }
  void setCursor(CursorShape shape, int frame) override {
    if (shape == CursorShape::kClock) session_.clockFrames.push_back(frame);
    QtHost::setCursor(shape, frame);
  }

 private:
  UiSession& session_;
};

namespace {

// A recording DC whose drawing is added to the session's record when it goes.
class DirectDC : public RecordingDC {
 public:
  DirectDC(RecordingDC& sink, Size size) : RecordingDC(size), sink_(sink) {}
  // The base part still holds the drawing here, as it is destroyed only after this body. The sink
  // must outlive the DC.
  ~DirectDC() override { sink_.append(*this); }

 private:
  RecordingDC& sink_;
};

// Qt's remarks about what the offscreen platform cannot do, and about
// keys that a disabled window refused, are what these tests expect.
void quietRemarks(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.contains(QStringLiteral("propagateSizeHints")) ||
      text.contains(QStringLiteral("not accepted by receiving widget")))
    return;
  // The handler replaces Qt's own, so whatever is not filtered has to be printed here.
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

void startOffscreen() {
  // Qt allows one QApplication in a process; later sessions share the first one's.
  if (QApplication::instance() != nullptr) return;
  // Installed before the application starts, so that remarks made during the start are filtered
  // too.
  qInstallMessageHandler(quietRemarks);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // QApplication keeps referring to argc and argv for as long as it lives, hence statics and not
  // locals.
  static int argc = 1;
  static char name[] = "ui-tests";
  static char* argv[] = {name, nullptr};
  startWindowSystem(argc, argv);
  // One look on every machine, so that pictures and measurements agree.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

}  // namespace

// The header only declares this type, which keeps the Qt platform headers out of the tests that
// include it.
struct UiSession::Hooks {
  qt::UiHooks hooks;
};

UiSession::UiSession() : hooks_(std::make_unique<Hooks>()) {
  startOffscreen();
  host_ = std::make_unique<SessionHost>(*this);
  qt::UiHooks& h = hooks_->hooks;
  h.dialogShown = [this](WindowHandle dialog, bool modal) { onDialogShown(dialog, modal); };
  h.fileDialog = [this](const FileDialogRequest& request, bool save) -> std::optional<std::string> {
    // Recorded before an answer is looked for, so an unexpected request can be inspected as well.
    // Open and save dialogs draw on one queue: `save` only changes the failure text.
    fileRequests_.push_back(request);
    if (fileAnswers_.empty()) {
      ADD_FAILURE() << "unexpected " << (save ? "save" : "open") << " dialog \"" << request.title
                    << "\"";
      return std::nullopt;
    }
    auto answer = fileAnswers_.front();
    fileAnswers_.pop_front();
    return answer;
  };
  h.fontDialog = [this](const FontChoice& initial) -> std::optional<FontChoice> {
    fontRequests_.push_back(initial);
    if (fontAnswers_.empty()) {
      ADD_FAILURE() << "unexpected font dialog";
      return std::nullopt;
    }
    const FontAnswer answer = fontAnswers_.front();
    fontAnswers_.pop_front();
    if (!answer.realDialog) return answer.choice;
    // Queued before the dialog opens, because fontDialog does not return until the dialog is
    // closed; the timer fires in the dialog's own event loop. Only the first visible font dialog
    // is accepted, since the return leaves the lambda.
    QTimer::singleShot(0, [] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QFontDialog*>(w); d != nullptr && d->isVisible())
          return d->accept();
      ADD_FAILURE() << "the font dialog did not show";
    });
    // Nothing of this closure is used once the desktop's dialog is let in.
    qt::UiHooks& installed = *qt::uiHooks();
    // With the hook emptied, the call below reaches the desktop's dialog instead of coming back
    // here. It is put back afterwards for the next request.
    const auto hook = std::exchange(installed.fontDialog, nullptr);
    std::optional<FontChoice> chosen = fontDialog(0, initial);
    installed.fontDialog = hook;
    return chosen;
  };
  h.windowDC = [this](WindowHandle window) -> std::unique_ptr<DC> {
    // Each DC starts empty at the window's present client size and adds its drawing to direct_
    // when the caller releases it, so the record is in order of release.
    return std::make_unique<DirectDC>(direct_, clientSize(window));
  };
  h.printerSetup = [](WindowHandle) { return true; };
  h.refuseWindow = [this](std::string_view className) {
    // The emptiness test keeps a window with an empty class name from being refused when nothing
    // was asked for.
    return !refused_.empty() && className == refused_;
  };
  // Qt's side is given a pointer into hooks_, which therefore has to live until the destructor
  // passes nullptr.
  qt::setUiHooks(&h);
}

UiSession::~UiSession() {
  for (const Expected& e : dialogs_) ADD_FAILURE() << "dialog " << e.name << " was expected but never shown";
  for (const ExpectedMessage& m : expectedMessages_)
    ADD_FAILURE() << "message " << (m.id ? std::to_string(*m.id) : std::string("(any)"))
                  << " was expected but never shown";
  if (!fileAnswers_.empty()) ADD_FAILURE() << fileAnswers_.size() << " file dialog answer(s) unused";
  if (!fontAnswers_.empty()) ADD_FAILURE() << fontAnswers_.size() << " font dialog answer(s) unused";
  // Windows go while the host and hooks are still in place, since closing them can run program
  // code that calls both. The pump below then carries out the deferred deletions.
  for (WindowHandle w : topLevelWindows()) destroyWindow(w);
  // The application outlives the session, so the cursor is reset for the next one.
  host_->setCursor(CursorShape::kArrow, 0);
  pump();
  qt::setUiHooks(nullptr);
}

Host& UiSession::host() { return *host_; }

void UiSession::expectDialog(std::string name, std::function<void(DialogDriver&)> script) {
  dialogs_.push_back({std::move(name), std::move(script)});
}
void UiSession::expectMessage(int id, int answer) { expectedMessages_.push_back({id, answer}); }
// Without an id the entry fits whichever box comes next, one with only OK included. It shares the
// queue of expectMessage, so the two are used up in the order they were queued.
void UiSession::answer(int button) { expectedMessages_.push_back({std::nullopt, button}); }
void UiSession::answerOpenDialog(std::string path) { fileAnswers_.push_back(std::move(path)); }
void UiSession::answerSaveDialog(std::string path) { fileAnswers_.push_back(std::move(path)); }
void UiSession::cancelFileDialog() { fileAnswers_.push_back(std::nullopt); }
void UiSession::answerFontDialog(FontChoice font) { fontAnswers_.push_back({std::move(font)}); }
// An empty choice with realDialog false makes the hook return nullopt, as a cancelled dialog does.
void UiSession::cancelFontDialog() { fontAnswers_.push_back({}); }
void UiSession::confirmFontDialogUnchanged() {
  fontAnswers_.push_back({.choice = std::nullopt, .realDialog = true});
}

const ShownMessage& UiSession::lastMessage() const {
  // Gives the caller something to refer to after the failure, so the test can run on. The
  // reference returned otherwise points into messages_ and does not survive the next message box.
  static const ShownMessage none;
  if (messages_.empty()) {
    ADD_FAILURE() << "no message was shown";
    return none;
  }
  return messages_.back();
}

std::vector<int> UiSession::messageIds() const {
  std::vector<int> ids;
  for (const ShownMessage& m : messages_) ids.push_back(m.id);
  return ids;
}

int UiSession::onMessageBox(WindowHandle owner, const MessageRequest& request) {
  messages_.push_back({request, owner});
  // Runs before the queue is read, so the callback can still queue the answer to this very box.
  if (whileMessageShown) whileMessageShown(messages_.back());
  if (!expectedMessages_.empty()) {
    const ExpectedMessage e = expectedMessages_.front();
    expectedMessages_.pop_front();
    // A wrong id fails the test but still uses up the entry and gives its answer, so the
    // expectations after it stay in step.
    if (e.id && *e.id != request.id)
      ADD_FAILURE() << "expected message " << *e.id << ", shown " << request.id << " \""
                    << request.text << "\"";
    return e.answer;
  }
  if (request.buttons != MessageButtons::kOk)
    ADD_FAILURE() << "unanswered question " << request.id << " \"" << request.text << "\"";
  // A question without an answer gets its default button, so the program can go on after the
  // failure.
  return request.buttons == MessageButtons::kOk ? kIdOk : request.defaultButton;
}

void UiSession::onDialogShown(WindowHandle dialog, bool modal) {
  if (qt::WindowRecord* r = qt::record(dialog)) QApplication::setActiveWindow(r->widget);
  const std::string name = dialogName(dialog);
  if (!modal) {
    // A modeless dialog that is not next in the queue passes without a failure, and the
    // expectation stays for a later dialog.
    if (dialogs_.empty() || dialogs_.front().name != name) return;
    // Taken off the queue before the script runs, because the script may open another dialog,
    // which enters this function again and looks at the front.
    Expected e = std::move(dialogs_.front());
    dialogs_.pop_front();
    DialogDriver driver(dialog);
    e.script(driver);
    return;
  }
  if (dialogs_.empty() || dialogs_.front().name != name) {
    ADD_FAILURE() << "unexpected dialog " << name
                  << (dialogs_.empty() ? std::string() : " (expected " + dialogs_.front().name + ")");
    // Ending the dialog lets the program's modal call return; otherwise the test would hang on it.
    endDialog(dialog, -1);
    return;
  }
  Expected e = std::move(dialogs_.front());
  dialogs_.pop_front();
  DialogDriver driver(dialog);
  e.script(driver);
  if (driver.isOpen()) {
    ADD_FAILURE() << "dialog " << name << " was left open";
    endDialog(dialog, -1);
  }
}

void UiSession::command(WindowHandle window, int id) {
  send(window, Message::command(id));
  pump();
}

namespace {

// The client area of a window of a registered class; the test fails when
// `window` is none.
QWidget* clientOf(WindowHandle window, const char* action) {
  qt::WindowRecord* r = qt::record(window);
  // A record can exist without a client area, as the second test allows for; such a window cannot
  // take the mouse or keys through here.
  if (r == nullptr || r->client == nullptr) {
    ADD_FAILURE() << action << " on something that is not a window";
    return nullptr;
  }
  return r->client;
}

}  // namespace

void UiSession::click(WindowHandle window, Point at, unsigned modifiers) {
  if (QWidget* client = clientOf(window, "click")) ui::mouseClick(client, at, false, modifiers);
  pump();
}

void UiSession::rightClick(WindowHandle window, Point at, unsigned modifiers) {
  if (QWidget* client = clientOf(window, "right-click")) ui::rightClick(client, at, modifiers);
  pump();
}

void UiSession::drag(WindowHandle window, Point from, Point to, unsigned modifiers) {
  if (QWidget* client = clientOf(window, "drag")) ui::drag(client, from, to, 4, modifiers);
  pump();
}

void UiSession::wheel(WindowHandle window, int turn, Point at, unsigned modifiers) {
  if (QWidget* client = clientOf(window, "wheel")) ui::wheel(client, at, turn, modifiers);
  pump();
}

void UiSession::doubleClick(WindowHandle window, Point at) {
  if (QWidget* client = clientOf(window, "double-click")) ui::mouseClick(client, at, true);
  pump();
}

void UiSession::key(WindowHandle window, int virtualKey, unsigned modifiers) {
  if (QWidget* client = clientOf(window, "key")) ui::keyClick(client, virtualKey, false, modifiers);
  pump();
}

void UiSession::scroll(WindowHandle window, ScrollRequest request, int position, ScrollBar bar) {
  const MessageKind kind = bar == ScrollBar::kVertical ? MessageKind::kVScroll : MessageKind::kHScroll;
  send(window, Message::scroll(kind, request, position));
  pump();
}

void UiSession::useScrollBar(WindowHandle window, ScrollRequest request, int position,
                             ScrollBar which) {
  if (clientOf(window, "scroll bar") == nullptr) return;
  // The vertical bar is at index 0 and the horizontal one at 1.
  QScrollBar* bar = qt::record(window)->bars[which == ScrollBar::kVertical ? 0 : 1];
  if (bar == nullptr || !bar->isVisible()) {
    ADD_FAILURE() << "scroll bar: the window shows no such bar";
    return;
  }
  const ui::ScrollBarParts parts = ui::scrollBarParts(bar);
  switch (request) {
    case ScrollRequest::kLineUp:
      ui::mouseClick(bar, parts.lineUp, false);
      break;
    case ScrollRequest::kLineDown:
      ui::mouseClick(bar, parts.lineDown, false);
      break;
    case ScrollRequest::kPageUp:
      ui::mouseClick(bar, parts.pageUp, false);
      break;
    case ScrollRequest::kPageDown:
      ui::mouseClick(bar, parts.pageDown, false);
      break;
    case ScrollRequest::kThumbPosition:
    // Both thumb requests make the same drag, which passes through positions on the way and ends
    // at `position`.
    case ScrollRequest::kThumbTrack:
      ui::drag(bar, parts.thumb, ui::thumbPointFor(bar, position));
      break;
    // What the items of the bar's context menu do.
    case ScrollRequest::kTop:
      bar->triggerAction(QAbstractSlider::SliderToMinimum);
      break;
    case ScrollRequest::kBottom:
      bar->triggerAction(QAbstractSlider::SliderToMaximum);
      break;
    case ScrollRequest::kEndScroll:
      ADD_FAILURE() << "scroll bar: no part of it ends a scroll";
      break;
  }
  pump();
}

void UiSession::closeBox(WindowHandle window) {
  // Goes through Qt's close event, so the program can still refuse to close.
  if (qt::WindowRecord* r = qt::record(window)) r->widget->close();
  pump();
}

void UiSession::press(WindowHandle window, int id) {
  qt::WindowRecord* button = qt::record(dialogItem(window, id));
  if (button == nullptr || button->kind != qt::RecordKind::kControl) {
    ADD_FAILURE() << "press: the window has no button " << id;
    return;
  }
  // Checked here so that a test cannot press what a user could not. A button counts as hidden too
  // when a parent of it is hidden.
  if (!button->widget->isEnabled() || !button->widget->isVisible()) {
    ADD_FAILURE() << "press: button " << id << " is disabled or hidden";
    return;
  }
  qt::clickButton(window, id);
  pump();
}

void UiSession::refuseWindows(std::string className) { refused_ = std::move(className); }

void UiSession::resizeClient(WindowHandle window, int cx, int cy) {
  if (clientOf(window, "resize") == nullptr) return;
  qt::WindowRecord* r = qt::record(window);
  const Size now = clientSize(window);
  const QSize whole = r->widget->size();
  // The outer size changes by what the client area lacks: a window of 420 x 340 with a client area
  // of 400 x 300, asked for 500 x 300, becomes 520 x 340.
  r->widget->resize(whole.width() + cx - now.cx, whole.height() + cy - now.cy);
  // Lays the children out at once instead of at a later event, so the client size read below is
  // the new one.
  if (r->widget->layout() != nullptr) r->widget->layout()->activate();
  // A hidden window hears of its size only when shown; tell it now.
  if (!r->client->isVisible()) send(window, {.kind = MessageKind::kSize, .size = clientSize(window)});
  pump();
}

RecordingDC UiSession::paint(WindowHandle window) {
  const Size size = clientSize(window);
  RecordingDC dc(size);
  // The message goes straight to the window's procedure, without a Qt paint event, so this works
  // for a hidden window too. The DC is a local and must not be kept by the procedure.
  send(window, {.kind = MessageKind::kPaint, .rect = {0, 0, size.cx, size.cy}, .dc = &dc});
  return dc;
}

WindowHandle UiSession::openDialog(std::string_view name) const {
  for (WindowHandle w : topLevelWindows())
    if (dialogName(w) == name) return w;
  return 0;
}

void UiSession::pump() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // processEvents leaves objects released with deleteLater waiting when it is called outside their
  // event loop; sending these events by hand destroys them now.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace tav::test
