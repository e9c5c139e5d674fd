#pragma once
// Inside the Qt window system: the table of live windows behind the
// handles, and the widgets that carry our windows, dialogs and controls.
#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi.h"
#include "platform/qt/ui_hooks.h"
#include "platform/window.h"

class QAction;
class QMenu;
class QMenuBar;
class QScrollBar;
class QTimer;
class QDialog;

namespace tav::qt {

QString fromCp1252(std::string_view text);
// Characters the page cannot hold become "?".
std::string toCp1252(const QString& text);
// Nothing when a character cannot be held.
bool fitsCp1252(const QString& text);
// Every line end of stored text (CR, CR LF, CR CR, CR CR LF) as one "\n".
std::string newlineBreaks(std::string_view text);
QColor toQColor(Color c);
Color fromQColor(const QColor& c);
// The image resource `name` decoded (cached); a null image when unknown.
const QImage& resourceImage(std::string_view name);

enum class RecordKind { kWindow, kDialog, kControl };

struct ClassEntry {
  std::string name;
  WindowProc procedure = nullptr;
  std::string menu;
  std::string icon;
  Background background = Background::kWindowColor;
};
const ClassEntry* findClass(std::string_view name);

class ClientArea;
struct DialogState;

struct MenuState {
  QMenuBar* bar = nullptr;
  std::vector<QMenu*> popups;         // the bar's popups, in order
  std::map<int, QAction*> commands;   // command number -> item
  std::map<int, std::string> texts;   // command number -> text as set (1252)
};

struct WindowRecord {
  WindowHandle handle = 0;
  RecordKind kind = RecordKind::kWindow;
  QWidget* widget = nullptr;       // the whole window (frame, dialog or control)
  ClientArea* client = nullptr;    // windows of registered classes
  const ClassEntry* windowClass = nullptr;
  WindowHandle owner = 0;
  WindowState state;                         // the procedure's
  QScrollBar* bars[2] = {nullptr, nullptr};  // vertical, horizontal
  int scrollPos[2] = {0, 0};
  ScrollRange scrollRanges[2];
  int scrollPages[2] = {0, 0};  // 0: a tenth of the range
  int wheelRest = 0;            // a wheel's turn short of a notch, kept for the next
  std::map<int, QTimer*> timers;
  MenuState menu;
  std::unique_ptr<DialogState> dialog;  // dialogs
  int controlId = 0;                    // controls
  ControlKind controlKind = ControlKind::kStaticLeft;
  bool destroying = false;
  // Pop-ups: enabled as the program asked, whatever their owner is.
  bool popup = false;
  bool popupEnabled = true;
  ~WindowRecord();
};

// The live record of a handle, or null.
WindowRecord* record(WindowHandle handle);
// Adds a record and gives it its handle (never reused).
WindowHandle addRecord(std::unique_ptr<WindowRecord> r);
// The record whose widget is `widget` (or an ancestor of it), or null.
WindowRecord* recordOfWidget(const QWidget* widget);
std::vector<WindowRecord*> allRecords();
// Removes the record (and its handle) without touching the widget.
std::unique_ptr<WindowRecord> takeRecord(WindowHandle handle);

// Calls the procedure of a window or dialog.
std::intptr_t dispatch(WindowHandle handle, const Message& message);

// The client area of a window of a registered class: paints through the
// procedure into a canvas that windowDC can also draw on, and turns input
// into messages.
class ClientArea : public QWidget {
 public:
  ClientArea(WindowHandle handle, QWidget* parent);
  // Marks part of the canvas for painting by the procedure at the next paint.
  void markDirty(const QRect& area) { dirty_ = dirty_.united(area); }
  QImage& canvas();
  WindowHandle handle() const { return handle_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool focusNextPrevChild(bool) override { return false; }

 private:
  void paintCanvas(const QRect& area);
  WindowHandle handle_;
  QImage canvas_;
  QRect dirty_;
};

// Our key code of a Qt key, 0 for keys the program does not know.
int virtualKeyOf(int qtKey);
// The KeyModifier bits of the keys held.
unsigned modifiersOf(Qt::KeyboardModifiers held);

// Builds the menu bar of `r` from a template (replacing any).
void buildMenu(WindowRecord& r, const MenuTemplate& menu);

// Creates the widgets of a template's controls in `dialog` (a record of kind
// kDialog) and their records.
void buildControls(WindowRecord& dialog, const DialogTemplate& dialogTemplate);
// Dialog units of a template's font, in pixels.
struct DialogUnits {
  int x = 4, y = 8;  // pixels per 4 x units and per 8 y units
  QRect toPixels(int x0, int y0, int cx, int cy) const {
    return QRect(x0 * x / 4, y0 * y / 8, cx * x / 4, cy * y / 8);
  }
};
DialogUnits dialogUnits(const DialogTemplate& dialogTemplate);
QFont templateFont(const DialogTemplate& dialogTemplate);
// Creates a dialog's widget, controls and record; the procedure gets nothing yet.
WindowHandle makeDialog(WindowHandle owner, const DialogTemplate& dialogTemplate,
                        DialogProc procedure, bool modal);

// A Qt font from a description, following the height sign rule.
QFont makeQFont(const FontDescription& font, QPaintDevice* device);
// Logical resolution of the screen.
int screenPixelsPerInch();

}  // namespace tav::qt
