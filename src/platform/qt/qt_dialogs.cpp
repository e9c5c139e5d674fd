// Modal and modeless dialogs from templates.
#include "platform/qt/qt_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcutEvent>

#include "platform/qt/qt_painter_dc.h"

namespace tav {
namespace qt {
namespace {

// The letter after a single "&", upper-cased; 0 when there is none.
QChar mnemonicOf(std::string_view text) {
  // Stops one short of the end, so a lone "&" in last place marks nothing. Both characters of "&&"
  // are stepped over: "R&&D &Plan" gives P, not D.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    return QChar(static_cast<char16_t>(static_cast<unsigned char>(text[i + 1]))).toUpper();
  }
  // A null character equals no letter or digit, so callers can compare without a separate test.
  return QChar();
}

bool isPushButton(const WindowRecord* c) {
  return c != nullptr && (c->controlKind == ControlKind::kPushButton ||
                          c->controlKind == ControlKind::kDefaultPushButton);
}

// A control that takes the focus after a mnemonic on a static text, or
// first when the dialog opens: one that Tab reaches (a read-only value is not).
bool takesFocus(const WindowRecord* c) {
  // A read-only edit has ClickFocus, which lacks the Tab bit, and statics have no focus policy at
  // all. isVisible() is false until the dialog itself is shown, so initialise calls show() before
  // it searches.
  return c != nullptr && c->widget->isEnabled() && c->widget->isVisible() &&
         (c->widget->focusPolicy() & Qt::TabFocus) != 0;
}

}  // namespace

std::intptr_t dispatchToDialog(WindowRecord& dialog, const Message& message) {
  // 0 stands for a message that was not handled, which is also the answer without a procedure.
  return dialog.dialog->procedure != nullptr ? dialog.dialog->procedure(dialog.handle, message) : 0;
}

// A dialog finds the control in its id map; another window has no map and is searched among all
// records by owner and number.
WindowRecord* control(WindowHandle dialog, int id) {
  WindowRecord* d = record(dialog);
  if (d == nullptr) return nullptr;
  // A window's push buttons and child windows, by their numbers.
  if (d->dialog == nullptr) {
    if (d->client == nullptr) return nullptr;
    for (WindowRecord* c : allRecords())
      if (c->owner == dialog && c->controlId == id && c->handle != dialog) return c;
    return nullptr;
  }
  auto it = d->dialog->controls.find(id);
  // The map holds handles, so the lookup goes through record() once more and does not hand out a
  // stored pointer.
  return it == d->dialog->controls.end() ? nullptr : record(it->second);
}

// Picks the button that stands for cancelling: the push button with id 2, else the first one
// labelled exactly "&Cancel", else, if the caller allows it, the one push button there is.
// Clicking it lets the dialog's procedure do the ending. False when none was found or the chosen
// one is disabled.
bool pressCancel(WindowHandle dialog, bool orLoneButton) {
  WindowRecord* d = record(dialog);
  if (d == nullptr || d->dialog == nullptr) return false;
  WindowRecord* chosen = nullptr;
  WindowRecord* only = nullptr;
  int pushButtons = 0;
  if (WindowRecord* two = control(dialog, 2); isPushButton(two)) chosen = two;
  for (WindowHandle h : d->dialog->order) {
    WindowRecord* c = record(h);
    if (!isPushButton(c)) continue;
    ++pushButtons;
    only = c;
    const auto* button = static_cast<QAbstractButton*>(c->widget);
    if (chosen == nullptr && toCp1252(button->text()) == "&Cancel") chosen = c;
  }
  if (chosen == nullptr && orLoneButton && pushButtons == 1) chosen = only;
  return chosen != nullptr && clickButton(dialog, chosen->controlId);
}

void finishDialog(WindowRecord& dialog) {
  DialogState& s = *dialog.dialog;
  if (s.inLoop) {
    // Cleared before done(), so a second call finds nothing to end. If the loop has not started,
    // nothing happens here and runModal sees from the outcome that it must not start it.
    s.inLoop = false;
    static_cast<QDialog*>(dialog.widget)->done(s.outcome->result);
  }
}

// Escape: a dialog without a cancelling button stays open.
void DialogWidget::reject() { pressCancel(handle_, false); }

// A button's mnemonic clicks it at once (Qt would animate the click and
// deliver it later, after other input). Edits tell the dialog when they gain and lose the focus.
bool DialogWidget::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool focus = type == QEvent::FocusIn || type == QEvent::FocusOut;
  // An ambiguous shortcut, where two controls share a letter, is left to Qt.
  const bool mnemonic =
      type == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous();
  WindowRecord* c = focus || mnemonic ? recordOfWidget(qobject_cast<QWidget*>(watched)) : nullptr;
  if (c == nullptr || c->kind != RecordKind::kControl) return QDialog::eventFilter(watched, event);
  if (focus) {
    if (c->controlKind != ControlKind::kEdit && c->controlKind != ControlKind::kMultiLineEdit)
      return false;
    // The answer stays false in this branch, so the edit still handles the focus event itself.
    dispatch(handle_, Message::command(c->controlId,
                                       type == QEvent::FocusIn ? kEditSetFocus : kEditKillFocus));
    return false;
  }
  // The focus moves before the click, so an edit that loses it has reported kEditKillFocus by the
  // time the button's message arrives.
  c->widget->setFocus(Qt::ShortcutFocusReason);
  clickButton(handle_, c->controlId);
  return true;
}

void DialogWidget::closeEvent(QCloseEvent* event) {
  // Qt must not close the window by itself; it goes away when the procedure ends the dialog.
  event->ignore();
  // Disabled, as the dialog that started a print-out is during the job.
  if (!isEnabled() || record(handle_) == nullptr) return;
  // The close box: the cancelling button, or the lone button of a dialog
  // that has only one (an About box).
  if (dispatch(handle_, Message::close()) == 0 && record(handle_) != nullptr)
    pressCancel(handle_, true);
}

// Reached when the focused control has left the key unused, so letters typed into an edit do not
// trigger buttons. The search follows template order. Keys that match nothing go on to QDialog,
// where Escape leads to reject().
void DialogWidget::keyPressEvent(QKeyEvent* event) {
  WindowRecord* d = record(handle_);
  // A mnemonic letter alone works where the focus does not take letters.
  const int key = event->key();
  const bool letterKey = (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
  if (d != nullptr && d->dialog != nullptr && letterKey &&
      (event->modifiers() & ~(Qt::AltModifier | Qt::ShiftModifier)) == 0) {
    // Qt's codes for these keys are the upper-case letters and digits themselves, which is the
    // form mnemonicOf returns.
    const QChar letter(static_cast<char16_t>(key));
    const auto& order = d->dialog->order;
    for (std::size_t i = 0; i < order.size(); ++i) {
      WindowRecord* c = record(order[i]);
      if (c == nullptr || !c->widget->isEnabled() || !c->widget->isVisible()) continue;
      const auto* button = qobject_cast<QAbstractButton*>(c->widget);
      const auto* label = qobject_cast<QLabel*>(c->widget);
      std::string text = button ? toCp1252(button->text()) : label ? toCp1252(label->text()) : "";
      if (mnemonicOf(text) != letter) continue;
      if (button != nullptr) {
        c->widget->setFocus(Qt::ShortcutFocusReason);
        clickButton(handle_, c->controlId);
        // Returns without touching the records again, as the click may have ended the dialog.
        return;
      }
      // A label passes the focus to the next control behind it that can take it, skipping disabled
      // and hidden ones. If there is none, the outer search goes on to later controls with the
      // same letter.
      for (std::size_t j = i + 1; j < order.size(); ++j) {
        if (WindowRecord* next = record(order[j]); takesFocus(next)) {
          next->widget->setFocus(Qt::ShortcutFocusReason);
          if (auto* edit = qobject_cast<QLineEdit*>(next->widget)) edit->selectAll();
          return;
        }
      }
    }
  }
  QDialog::keyPressEvent(event);
}

void DialogWidget::paintEvent(QPaintEvent* event) {
  // The base class paints first, so what the procedure draws lies on top.
  QDialog::paintEvent(event);
  WindowRecord* d = record(handle_);
  if (d == nullptr || d->dialog->procedure == nullptr) return;
  QPainter painter(this);
  QtPainterDC dc(&painter, this, {width(), height()});
  const QRect a = event->rect();
  // QRect's right and bottom are the last pixels inside; the message carries the ones just past
  // them, so an area from 0 to 99 is sent as 0 to 100. The drawing context lives on this stack
  // frame and must not be kept after the message.
  dispatch(handle_, {.kind = MessageKind::kPaint,
                     .rect = {a.left(), a.top(), a.right() + 1, a.bottom() + 1},
                     .dc = &dc});
}

QFont templateFont(const DialogTemplate& t) {
  QFont font = t.fontFace.empty() ? QApplication::font() : QFont(fromCp1252(t.fontFace));
  font.setPointSize(t.fontPoints > 0 ? t.fontPoints : 9);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

// x units are a quarter of the font's average character width (measured
// over the alphabet, as the window system does) and y units an eighth of
// its height.
DialogUnits dialogUnits(const DialogTemplate& t) {
  const QFontMetrics fm(templateFont(t));
  // The 52 letters over 26 give twice the average, and adding 1 before halving rounds it: 390
  // pixels give 15, then 16 / 2 = 8 for an average of 7.5.
  const int average =
      (fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 +
       1) / 2;
  return {std::max(average, 1), std::max(fm.height(), 1)};
}

// Builds the whole dialog but neither shows it nor sends it a message. The record comes first
// because the widget is constructed with its handle. The font must be set before buildControls,
// whose controls inherit it.
WindowHandle makeDialog(WindowHandle owner, const DialogTemplate& t, DialogProc procedure,
                        bool modal) {
  WindowRecord* o = record(owner);
  auto r = std::make_unique<WindowRecord>();
  r->kind = RecordKind::kDialog;
  // An owner that no longer exists is treated as none, and the widget then gets no parent.
  r->owner = o != nullptr ? owner : 0;
  r->dialog = std::make_unique<DialogState>();
  // Keeps a pointer, not a copy: the template must outlive the dialog.
  r->dialog->dialogTemplate = &t;
  r->dialog->procedure = procedure;
  r->dialog->modal = modal;
  WindowRecord* raw = r.get();
  const WindowHandle h = addRecord(std::move(r));
  auto* widget = new DialogWidget(h, o != nullptr ? o->widget->window() : nullptr);
  raw->widget = widget;
  widget->setObjectName(fromCp1252(t.name));
  widget->setWindowTitle(fromCp1252(t.caption));
  widget->setFont(templateFont(t));
  widget->setSizeGripEnabled(false);
  if (modal) widget->setWindowModality(Qt::ApplicationModal);
  const DialogUnits units = dialogUnits(t);
  const QRect size = units.toPixels(0, 0, t.cx, t.cy);
  widget->setFixedSize(size.width(), size.height());
  buildControls(*raw, t);
  return h;
}

namespace {

// A dialog stands centred over its owner, kept on the owner's screen.
void placeOverOwner(WindowRecord& dialog) {
  QWidget* w = dialog.widget;
  const QWidget* owner = w->parentWidget();
  const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const QPoint centre = owner != nullptr ? owner->frameGeometry().center() : area.center();
  QRect place(QPoint(0, 0), w->size());
  place.moveCenter(centre);
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow. A dialog wider than the screen thus starts at its left edge. With an area from 0 to
  // 1919 and a width of 400, the left edge is at most 1519.
  place.moveLeft(std::clamp(place.left(), area.left(), std::max(area.left(), area.right() - place.width())));
  place.moveTop(std::clamp(place.top(), area.top(), std::max(area.top(), area.bottom() - place.height())));
  w->move(place.topLeft());
}

// Sends kInitDialog, shows the dialog and gives the focus as asked.
void initialise(WindowHandle h, std::intptr_t param) {
  // Sent before the dialog is visible, so the procedure can fill the controls unseen. A nonzero
  // answer asks for the focus on the first control that takes it; 0 leaves the focus alone.
  const std::intptr_t focusFirst = dispatch(h, {.kind = MessageKind::kInitDialog, .param = param});
  WindowRecord* r = record(h);
  // The procedure may end the dialog while handling that message. A modeless one is then already
  // destroyed; a modal one still has its record but is marked as ended.
  if (r == nullptr || r->dialog->outcome->ended) return;
  placeOverOwner(*r);
  r->widget->show();
  if (focusFirst != 0) {
    for (WindowHandle c : r->dialog->order)
      if (WindowRecord* cr = record(c); takesFocus(cr) && cr->controlKind != ControlKind::kGroupBox) {
        cr->widget->setFocus(Qt::TabFocusReason);
        // The text is selected so that typing replaces it.
        if (auto* edit = qobject_cast<QLineEdit*>(cr->widget)) edit->selectAll();
        break;
      }
  }
}

int runModal(WindowHandle owner, const DialogTemplate& dialog, DialogProc procedure,
             std::intptr_t param, WindowState state) {
  const WindowHandle h = makeDialog(owner, dialog, procedure, true);
  // Shared with the record and taken at the start, so the result can still be read after the
  // dialog is destroyed.
  const std::shared_ptr<DialogOutcome> outcome = record(h)->dialog->outcome;
  // Stored before initialise, so the procedure finds it when it handles kInitDialog.
  record(h)->state = std::move(state);
  initialise(h, param);
  if (UiHooks* hooks = uiHooks();
      hooks != nullptr && hooks->dialogShown && record(h) != nullptr && !outcome->ended)
    hooks->dialogShown(h, true);
  // The hook may have ended the dialog, so this is tested anew. Entering exec() after that would
  // wait for an end that had already come.
  if (WindowRecord* r = record(h); r != nullptr && !outcome->ended) {
    r->dialog->inLoop = true;
    static_cast<QDialog*>(r->widget)->exec();
  }
  destroyWindow(h);
  return outcome->result;
}

// Returns 0 for an unknown template and also when the dialog ended itself while opening, so a
// nonzero handle was still live at the return.
WindowHandle showModeless(WindowHandle owner, std::string_view name, DialogProc procedure,
                          std::intptr_t param, WindowState state) {
  const DialogTemplate* t = findDialog(name);
  if (t == nullptr) return 0;
  const WindowHandle h = makeDialog(owner, *t, procedure, false);
  record(h)->state = std::move(state);
  initialise(h, param);
  if (UiHooks* hooks = uiHooks(); hooks != nullptr && hooks->dialogShown && record(h))
    hooks->dialogShown(h, false);
  return record(h) != nullptr ? h : 0;
}

}  // namespace
}  // namespace qt

int dialogBox(WindowHandle owner, const DialogTemplate& dialog, DialogProc procedure,
              std::intptr_t param) {
  return qt::runModal(owner, dialog, procedure, param, {});
}

int dialogBox(WindowHandle owner, std::string_view name, DialogProc procedure,
              std::intptr_t param) {
  const DialogTemplate* t = findDialog(name);
  // -1 reports that no template has this name; no dialog was opened.
  return t != nullptr ? qt::runModal(owner, *t, procedure, param, {}) : -1;
}

int dialogBox(WindowHandle owner, std::string_view name, DialogProc procedure, WindowState state) {
  const DialogTemplate* t = findDialog(name);
  return t != nullptr ? qt::runModal(owner, *t, procedure, 0, std::move(state)) : -1;
}

// The outcome is written before anything is torn down. A modeless dialog is destroyed on the spot,
// so its procedure must not use the record afterwards. A modal one is hidden and its loop told to
// stop; its record lasts until runModal goes on and destroys it.
void endDialog(WindowHandle dialog, int result) {
  qt::WindowRecord* r = qt::record(dialog);
  if (r == nullptr || r->dialog == nullptr) return;
  r->dialog->outcome->ended = true;
  r->dialog->outcome->result = result;
  if (!r->dialog->modal) {
    destroyWindow(dialog);
    return;
  }
  r->widget->hide();
  qt::finishDialog(*r);
}

WindowHandle createDialog(WindowHandle owner, std::string_view name, DialogProc procedure,
                          std::intptr_t param) {
  return qt::showModeless(owner, name, procedure, param, {});
}

WindowHandle createDialog(WindowHandle owner, std::string_view name, DialogProc procedure,
                          WindowState state) {
  return qt::showModeless(owner, name, procedure, 0, std::move(state));
}

std::string dialogName(WindowHandle dialog) {
  // Ordinary windows have records too, but no dialog state, and get an empty name.
  qt::WindowRecord* r = qt::record(dialog);
  if (r == nullptr || r->dialog == nullptr) return {};
  return std::string(r->dialog->dialogTemplate->name);
}

}  // namespace tav
