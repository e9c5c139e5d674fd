#pragma once
// Dialogs made from templates: their state, the widget, and the controls'
// shared look-up.
#include <QDialog>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/qt_windows.h"

namespace tav::qt {

// How a modal dialog ended; kept apart from the dialog, which may be gone
// when its loop returns.
struct DialogOutcome {
  bool ended = false;
  int result = 0;
};

struct DialogState {
  const DialogTemplate* dialogTemplate = nullptr;
  DialogProc procedure = nullptr;
  bool modal = false;
  bool inLoop = false;
  std::shared_ptr<DialogOutcome> outcome = std::make_shared<DialogOutcome>();
  std::map<int, WindowHandle> controls;  // control number -> its record
  std::vector<WindowHandle> order;       // template order
};

class DialogWidget : public QDialog {
 public:
  DialogWidget(WindowHandle handle, QWidget* parent) : QDialog(parent), handle_(handle) {}
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  WindowHandle handle_;
};

std::intptr_t dispatchToDialog(WindowRecord& dialog, const Message& message);
// Presses the dialog's cancelling button: the button numbered 2, else one
// labelled "&Cancel", else (when `orLoneButton`) the dialog's only push
// button. False when there is none (or it is disabled).
bool pressCancel(WindowHandle dialog, bool orLoneButton);
// Clicks a button control as the user would: checks it as its style says
// and notifies the procedure. False when it is not an enabled button.
bool clickButton(WindowHandle dialog, int id);
// The control's record, or null.
WindowRecord* control(WindowHandle dialog, int id);
// Ends a modal dialog's loop when it runs (the dialog is going).
void finishDialog(WindowRecord& dialog);

}  // namespace tav::qt
