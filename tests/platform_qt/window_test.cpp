// Windows of registered classes: creation, messages, destruction, input,
// painting, scroll bars and timers.
#include <QScrollBar>
#include <utility>
#include <QtTest/QTest>

#include "platform/qt/qt_windows.h"
#include "platform_qt/test_resources.h"

namespace tav::test {
namespace {

using Windows = PlatformTest;
using K = MessageKind;

std::intptr_t REFUSERWNDPROC(WindowHandle window, const Message& message) {
  if (message.kind == MessageKind::kCreate) return -1;
  return defaultWindowProc(window, message);
}

std::vector<Message> messagesOf(WindowHandle window, MessageKind kind) {
  std::vector<Message> out;
  for (const Received& r : received())
    if (r.window == window && r.message.kind == kind) out.push_back(r.message);
  return out;
}

TEST_F(Windows, CreationSendsCreateThenSizeAndTheWindowIsFoundByClass) {
  const WindowHandle w = createWindow(
      {.className = "Recorder", .caption = "Caf\xE9", .style = kVisible, .cx = 300, .cy = 200, .param = 77});
  ASSERT_NE(w, 0u);
  const auto kinds = kindsOf(w);
  ASSERT_GE(kinds.size(), 2u);
  EXPECT_EQ(kinds[0], K::kCreate);
  EXPECT_EQ(received().front().message.param, 77);
  EXPECT_EQ(messagesOf(w, K::kSize).back().size, clientSize(w));
  EXPECT_EQ(caption(w), "Caf\xE9");
  EXPECT_EQ(findWindow("Recorder"), w);
  EXPECT_EQ(windowClassName(w), "Recorder");
  EXPECT_TRUE(isWindowVisible(w));
}

TEST_F(Windows, CreationFailsWithZeroAndLeavesNothing) {
  ASSERT_TRUE(registerClass({"Refuser", REFUSERWNDPROC}));
  const WindowHandle stale = makeRecorder();
  destroyWindow(stale);
  struct Case {
    const char* what;
    CreateParams params;
  } cases[] = {
      {"unknown class", {.className = "Nobody"}},
      {"child without a parent", {.className = "Recorder", .style = kChild}},
      {"parent that is gone", {.className = "Recorder", .style = kChild, .parent = stale}},
      {"procedure refuses kCreate", {.className = "Refuser"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(createWindow(c.params), 0u) << c.what;
  }
  EXPECT_EQ(findWindow("Refuser"), 0u);
  EXPECT_FALSE(registerClass({"Recorder", REFUSERWNDPROC})) << "a class registers once";
}

TEST_F(Windows, CloseDestroysByDefaultAndAStaleHandleIsHarmless) {
  const WindowHandle w = makeRecorder();
  send(w, Message::close());
  EXPECT_FALSE(isWindow(w));
  EXPECT_EQ(kindsOf(w).back(), K::kDestroy);
  // Everything on the stale handle does nothing.
  received().clear();
  EXPECT_EQ(send(w, Message::command(5)), 0);
  post(w, Message::user(1));
  ui.pump();
  EXPECT_TRUE(received().empty());
  EXPECT_EQ(caption(w), "");
  EXPECT_EQ(clientSize(w), Size{});
  EXPECT_FALSE(enableMenuItem(w, 10, false));
  destroyWindow(w);
}

TEST_F(Windows, DestroyTellsTheWindowBeforeItsChildrenAndOwnedWindows) {
  const WindowHandle parent = makeRecorder();
  const WindowHandle child = createWindow(
      {.className = "Swatch", .style = kChild | kVisible, .cx = 40, .cy = 20, .parent = parent, .id = 9});
  const WindowHandle owned = createWindow({.className = "Recorder", .parent = parent});
  ASSERT_NE(child, 0u);
  ASSERT_NE(owned, 0u);
  EXPECT_EQ(ownerOf(owned), parent);
  EXPECT_EQ(controlId(child), 9);
  received().clear();
  destroyWindow(parent);
  std::vector<WindowHandle> told;
  for (const Received& r : received())
    if (r.message.kind == K::kDestroy) told.push_back(r.window);
  EXPECT_EQ(told, (std::vector<WindowHandle>{parent, child, owned}));
  EXPECT_FALSE(isWindow(child));
  EXPECT_FALSE(isWindow(owned));
}

TEST_F(Windows, PostedMessagesArriveInOrderLaterAndNotAfterTheWindowWent) {
  const WindowHandle w = makeRecorder();
  const WindowHandle gone = makeRecorder();
  received().clear();
  post(w, Message::user(1, 10));
  post(gone, Message::user(3));
  post(w, Message::user(2, 20));
  destroyWindow(gone);
  EXPECT_TRUE(messagesOf(w, K::kUser).empty()) << "post does not deliver at once";
  ui.pump();
  const auto users = messagesOf(w, K::kUser);
  ASSERT_EQ(users.size(), 2u);
  EXPECT_EQ(users[0].id, 1);
  EXPECT_EQ(users[1].param, 20);
  EXPECT_TRUE(messagesOf(gone, K::kUser).empty());
}

TEST_F(Windows, ClientAreaLeavesOutTheMenuBarAndScrollBars) {
  const WindowHandle w = makeRecorder(kVisible | kVScrollBar, 300, 200);
  const Size before = clientSize(w);
  EXPECT_LT(before.cy, 200) << "the menu bar takes room";
  setScrollRange(w, ScrollBar::kVertical, 1, 50);
  EXPECT_LT(clientSize(w).cx, before.cx) << "a shown scroll bar takes room";
  ui.resizeClient(w, 250, 150);
  EXPECT_EQ(clientSize(w), (Size{250, 150}));
  EXPECT_EQ(messagesOf(w, K::kSize).back().size, (Size{250, 150}));
}

TEST_F(Windows, ScrollBarPassesRequestsOnAndShowsOnlyWhatTheProgramSets) {
  const WindowHandle w = makeRecorder(kVisible | kVScrollBar | kHScrollBar);
  setScrollRange(w, ScrollBar::kVertical, 1, 500);
  EXPECT_EQ(setScrollPosition(w, ScrollBar::kVertical, 600), 1) << "returns the old position";
  EXPECT_EQ(scrollPosition(w, ScrollBar::kVertical), 500) << "kept within the range";
  setScrollRange(w, ScrollBar::kVertical, 1, 100);
  EXPECT_EQ(scrollPosition(w, ScrollBar::kVertical), 100) << "a smaller range pulls it in";
  setScrollPosition(w, ScrollBar::kVertical, 40);

  QScrollBar* bar = qt::record(w)->bars[0];
  struct Case {
    QAbstractSlider::SliderAction action;
    ScrollRequest request;
  } cases[] = {
      {QAbstractSlider::SliderSingleStepAdd, ScrollRequest::kLineDown},
      {QAbstractSlider::SliderSingleStepSub, ScrollRequest::kLineUp},
      {QAbstractSlider::SliderPageStepAdd, ScrollRequest::kPageDown},
      {QAbstractSlider::SliderPageStepSub, ScrollRequest::kPageUp},
      {QAbstractSlider::SliderToMinimum, ScrollRequest::kTop},
      {QAbstractSlider::SliderToMaximum, ScrollRequest::kBottom},
  };
  for (const Case& c : cases) {
    received().clear();
    bar->triggerAction(c.action);
    const auto scrolls = messagesOf(w, K::kVScroll);
    ASSERT_EQ(scrolls.size(), 1u) << c.action;
    EXPECT_EQ(scrolls[0].scrollRequest(), c.request);
    EXPECT_EQ(bar->value(), 40) << "the procedure did not move it, so it stays";
  }
  EXPECT_EQ(scrollRange(w, ScrollBar::kHorizontal).max, 0);
  EXPECT_FALSE(qt::record(w)->bars[1]->isVisible()) << "an empty range hides the bar";
}

TEST_F(Windows, MouseAndKeysArriveAsMessagesWithPointsAndKeyCodes) {
  const WindowHandle w = makeRecorder();
  received().clear();
  ui.click(w, {10, 20});
  ui.doubleClick(w, {30, 40});
  ui.key(w, kKeyF3);
  ui.key(w, kKeyPageDown);
  std::vector<K> mouse;
  for (const Received& r : received())
    if (r.message.kind == K::kButtonDown || r.message.kind == K::kButtonUp ||
        r.message.kind == K::kDoubleClick)
      mouse.push_back(r.message.kind);
  EXPECT_EQ(mouse, (std::vector<K>{K::kButtonDown, K::kButtonUp, K::kButtonDown, K::kButtonUp,
                                   K::kDoubleClick, K::kButtonUp}));
  EXPECT_EQ(messagesOf(w, K::kButtonDown).front().point, (Point{10, 20}));
  EXPECT_EQ(messagesOf(w, K::kDoubleClick).front().point, (Point{30, 40}));
  const auto keys = messagesOf(w, K::kKeyDown);
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].id, kKeyF3);
  EXPECT_EQ(keys[1].id, kKeyPageDown);
}

TEST_F(Windows, ADisabledWindowTakesNoInput) {
  const WindowHandle w = makeRecorder();
  enableWindow(w, false);
  EXPECT_FALSE(isWindowEnabled(w));
  received().clear();
  ui.click(w, {10, 20});
  ui.key(w, kKeyDown);
  EXPECT_TRUE(messagesOf(w, K::kButtonDown).empty());
  EXPECT_TRUE(messagesOf(w, K::kKeyDown).empty());
}

TEST_F(Windows, PaintingGoesThroughTheProcedureAndDirectDrawingIsRecorded) {
  const WindowHandle w = makeRecorder();
  ui.pump();  // the window is on the screen once its first messages were delivered
  received().clear();
  invalidate(w);
  updateWindow(w);
  const auto paints = messagesOf(w, K::kPaint);
  ASSERT_EQ(paints.size(), 1u);
  EXPECT_EQ(paints[0].rect, (Rect{0, 0, clientSize(w).cx, clientSize(w).cy}));
  updateWindow(w);
  EXPECT_EQ(messagesOf(w, K::kPaint).size(), 1u) << "nothing marked, nothing painted";

  RecordingDC dc = ui.paint(w);
  EXPECT_TRUE(dc.findText("Recorder"));
  windowDC(w)->textOut(5, 6, "direct");
  const auto direct = ui.directDrawing().findText("direct");
  ASSERT_TRUE(direct);
  EXPECT_EQ(direct->y, 6);
}

TEST_F(Windows, TimerTicksUntilKilledAndDataStaysWithTheWindow) {
  const WindowHandle w = makeRecorder();
  int data = 1234;
  setWindowState(w, data);
  EXPECT_EQ(*windowState<int>(w), 1234);
  setTimer(w, 7, 1);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !messagesOf(w, K::kTimer).empty(); }, 5000));
  EXPECT_EQ(messagesOf(w, K::kTimer).front().id, 7);
  killTimer(w, 7);
  ui.pump();
  received().clear();
  QTest::qWait(20);
  EXPECT_TRUE(messagesOf(w, K::kTimer).empty());
}

// The state of the "Keeper" class's windows.
struct Kept {
  int value = 0;
  bool* gone = nullptr;  // set when the object is destroyed
  ~Kept() {
    if (gone != nullptr) *gone = true;
  }
};
std::vector<int> keeperSaw;  // the value found at kCreate and kDestroy, -1 for none

std::intptr_t KEEPERWNDPROC(WindowHandle window, const Message& message) {
  const Kept* kept = windowState<Kept>(window);
  if (message.kind == K::kCreate || message.kind == K::kDestroy)
    keeperSaw.push_back(kept != nullptr ? kept->value : -1);
  return defaultWindowProc(window, message);
}

TEST_F(Windows, ProcedureReachesTheStateGivenWithTheWindowByItsType) {
  registerClass({.name = "Keeper", .procedure = KEEPERWNDPROC});
  keeperSaw.clear();
  Kept lent{.value = 5};
  const WindowHandle w = createWindow({.className = "Keeper", .state = lent});
  ASSERT_NE(w, 0u);
  EXPECT_EQ(keeperSaw, std::vector<int>{5}) << "there at kCreate";
  EXPECT_EQ(windowState<Kept>(w), &lent);
  EXPECT_EQ(windowState<int>(w), nullptr) << "another type finds nothing";
  EXPECT_EQ(windowState<Kept>(makeRecorder()), nullptr) << "a window given none has none";
  destroyWindow(w);
  EXPECT_EQ(keeperSaw, (std::vector<int>{5, 5})) << "and still at kDestroy";
  EXPECT_EQ(windowState<Kept>(w), nullptr) << "a stale handle has none";

  // An owned state lives as long as its window, and no longer.
  bool gone = false;
  auto owned = std::make_unique<Kept>();
  owned->value = 7;
  owned->gone = &gone;
  keeperSaw.clear();
  const WindowHandle o =
      createWindow({.className = "Keeper", .state = WindowState::owned(std::move(owned))});
  ASSERT_NE(o, 0u);
  EXPECT_EQ(windowState<Kept>(o)->value, 7);
  EXPECT_FALSE(gone);
  destroyWindow(o);
  EXPECT_EQ(keeperSaw, (std::vector<int>{7, 7}));
  EXPECT_TRUE(gone);

  // Replacing an owned state lets the old one go at once.
  gone = false;
  const WindowHandle r = createWindow({.className = "Keeper"});
  owned = std::make_unique<Kept>();
  owned->gone = &gone;
  setWindowState(r, WindowState::owned(std::move(owned)));
  EXPECT_FALSE(gone);
  setWindowState(r, lent);
  EXPECT_TRUE(gone);
  EXPECT_EQ(windowState<Kept>(r), &lent);
  destroyWindow(r);
}

TEST_F(Windows, DrawingStraightOnTheWindowShowsAtOnceAndLastsUntilTheNextRepaint) {
  const WindowHandle w = makeRecorder();
  ui.pump();
  // The real drawing, not the session's record of it.
  const auto hook = std::exchange(qt::uiHooks()->windowDC, nullptr);
  QWidget* client = qt::record(w)->client;
  windowDC(w)->fillRect({0, 0, 20, 20}, {255, 0, 0});
  EXPECT_EQ(client->grab().toImage().pixelColor(10, 10), QColor(Qt::red));
  received().clear();
  ui.pump();
  EXPECT_TRUE(messagesOf(w, K::kPaint).empty()) << "showing it asks the procedure for nothing";
  EXPECT_EQ(client->grab().toImage().pixelColor(10, 10), QColor(Qt::red));
  invalidate(w, {0, 0, 20, 20});
  updateWindow(w);
  const auto paints = messagesOf(w, K::kPaint);
  ASSERT_EQ(paints.size(), 1u);
  EXPECT_EQ(paints[0].rect, (Rect{0, 0, 20, 20})) << "only the marked part is repainted";
  EXPECT_NE(client->grab().toImage().pixelColor(10, 10), QColor(Qt::red));
  qt::uiHooks()->windowDC = hook;
}

}  // namespace
}  // namespace tav::test
