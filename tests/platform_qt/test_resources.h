#pragma once
// Resources and a recording window class for the platform's tests.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "platform/window.h"
#include "support/ui_session.h"

namespace tav::test {

// Control numbers of the test templates.
enum : int {
  kOk = 1,
  kCancel = 2,
  kNameEdit = 101,
  kCheck = 102,
  kRadioA = 103,
  kRadioB = 104,
  kList = 105,
  kNotes = 201,
  kOk2 = 301,
  kCancel2 = 302,
  kOnlyButton = 401,
  kSwatch = 501,
  kManualCheck = 601,
};

// The bytes of a PNG file of `image`.
std::vector<std::uint8_t> pngBytes(const QImage& image);

// Every message the "Recorder" class received, with the window it went to.
struct Received {
  WindowHandle window;
  Message message;
};
std::vector<Received>& received();
// The kinds received by `window`, in order.
std::vector<MessageKind> kindsOf(WindowHandle window);

// A dialog procedure that records what it receives (under the dialog's
// handle), asks for the first focus, and ends the dialog with the number of
// any push button pressed.
std::intptr_t TESTDLGPROC(WindowHandle dialog, const Message& message);
// The commands `dialog` received, as (id, code) pairs.
std::vector<std::pair<int, int>> commandsOf(WindowHandle dialog);

// Installs the test resources and registers the classes "Recorder" (with
// the menu "TestMenu" and scroll bars when asked) and "Swatch" (a control
// that paints its number).
class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  WindowHandle makeRecorder(std::uint32_t style = kOverlapped | kVisible, int cx = 300,
                            int cy = 200);
  UiSession ui;
};

}  // namespace tav::test
