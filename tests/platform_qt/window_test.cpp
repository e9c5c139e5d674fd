// Windows of registered classes: creation, messages, destruction, input,
// painting, scroll bars and timers.
#include <gtest/gtest-spi.h>

#include <QScrollBar>
#include <QtTest/QTest>
#include <utility>

#include "platform/qt/qt_windows.h"
#include "platform_qt/test_resources.h"

namespace tav::test {
namespace {

using Windows = PlatformTest;
using K = MessageKind;

// Exercises windows through the platform calls and the session's simulated input, and judges the
// outcome mostly from received(), the log that the recording procedures share and messagesOf
// filters by window and kind. Tests usually clear that log after their setup, so that creation
// messages do not count. Where "Recorder" does not behave as a case needs, a small procedure is
// registered under its own class name. Some tests also read the Qt widgets through qt::record, to
// compare what is on the screen with what the platform calls report.
std::intptr_t REFUSERWNDPROC(WindowHandle window, const Message& message) {
  // Answering kCreate with -1 makes createWindow give up and return 0, which is the last case of
  // the creation failure test.
  if (message.kind == MessageKind::kCreate) return -1;
  return defaultWindowProc(window, message);
}

// Hands back copies in order of arrival, so a result stays usable after received() is cleared or
// grows. An empty result means that no such message came; check the size before using front() or
// an index.
std::vector<Message> messagesOf(WindowHandle window, MessageKind kind) {
  std::vector<Message> out;
  for (const Received& r : received())
    if (r.window == window && r.message.kind == kind) out.push_back(r.message);
  return out;
}

TEST_F(Windows, CreationSendsCreateThenSizeAndTheWindowIsFoundByClass) {
  const WindowHandle w = createWindow({.className = "Recorder",
                                       .caption = "Caf\xE9",
                                       .style = kVisible,
                                       .cx = 300,
                                       .cy = 200,
                                       .param = 77});
  ASSERT_NE(w, 0u);
  const auto kinds = kindsOf(w);
  ASSERT_GE(kinds.size(), 2u);
  EXPECT_EQ(kinds[0], K::kCreate);
  // This is the first window of the test to record anything, so the first entry in the log is its
  // kCreate, carrying the 77 given above.
  EXPECT_EQ(received().front().message.param, 77);
  // More than one kSize may arrive, so the last one counts. It is compared with clientSize and not
  // with 300 by 200, because the menu bar takes part of that height.
  EXPECT_EQ(messagesOf(w, K::kSize).back().size, clientSize(w));
  // E9 is a single byte above ASCII and not valid UTF-8 by itself; the caption has to come back
  // byte for byte.
  EXPECT_EQ(caption(w), "Caf\xE9");
  EXPECT_EQ(findWindow("Recorder"), w);
  EXPECT_EQ(windowClassName(w), "Recorder");
  EXPECT_TRUE(isWindowVisible(w));
}

TEST_F(Windows, CreationFailsWithZeroAndLeavesNothing) {
  ASSERT_TRUE(registerClass({"Refuser", REFUSERWNDPROC}));
  // Made and destroyed at once to get a handle that was real but no longer names a window, for the
  // case with a parent that is gone.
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
  // A refusal comes after the procedure has already been called for the window, so this checks
  // that the half-made window cannot be found afterwards.
  EXPECT_EQ(findWindow("Refuser"), 0u);
  EXPECT_FALSE(registerClass({"Recorder", REFUSERWNDPROC})) << "a class registers once";
}

TEST_F(Windows, CloseDestroysByDefaultAndAStaleHandleIsHarmless) {
  const WindowHandle w = makeRecorder();
  // send runs the procedure before it returns, so the window is already gone on the next line
  // without pumping.
  send(w, Message::close());
  EXPECT_FALSE(isWindow(w));
  EXPECT_EQ(kindsOf(w).back(), K::kDestroy);
  // Everything on the stale handle does nothing.
  received().clear();
  EXPECT_EQ(send(w, Message::command(5)), 0);
  post(w, Message::user(1));
  // Posted messages are delivered by the pump. Without this call the log would be empty whether or
  // not the stale handle was honoured.
  ui.pump();
  EXPECT_TRUE(received().empty());
  EXPECT_EQ(caption(w), "");
  EXPECT_EQ(clientSize(w), Size{});
  EXPECT_FALSE(enableMenuItem(w, 10, false));
  destroyWindow(w);
}

TEST_F(Windows, DestroyTellsTheWindowBeforeItsChildrenAndOwnedWindows) {
  const WindowHandle parent = makeRecorder();
  const WindowHandle child = createWindow({.className = "Swatch",
                                           .style = kChild | kVisible,
                                           .cx = 40,
                                           .cy = 20,
                                           .parent = parent,
                                           .id = 9});
  // Without kChild in the style, the parent field names an owner: ownerOf returns it, and the
  // window is destroyed along with it.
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
  // The whole list is compared, so besides the order this also catches a window told twice:
  // parent, then child, then owned window, once each.
  EXPECT_EQ(told, (std::vector<WindowHandle>{parent, child, owned}));
  EXPECT_FALSE(isWindow(child));
  EXPECT_FALSE(isWindow(owned));
}

// An owned window that closes another as it goes (the person list its find
// window): the owner's destruction goes on over a stale handle.
WindowHandle takenAlong = 0;
std::intptr_t TAKERWNDPROC(WindowHandle window, const Message& message) {
  if (message.kind == MessageKind::kDestroy) destroyWindow(takenAlong);
  return defaultWindowProc(window, message);
}

TEST_F(Windows, AnOwnedWindowMayTakeAnotherWithItAsItGoes) {
  registerClass({.name = "Taker", .procedure = TAKERWNDPROC});
  const WindowHandle owner = makeRecorder();
  const WindowHandle taker = createWindow({.className = "Taker", .parent = owner});
  // The handle must be stored before the owner is destroyed, since the taker's procedure reads
  // this global when its kDestroy arrives.
  takenAlong = createWindow({.className = "Recorder", .parent = owner});
  ASSERT_NE(taker, 0u);
  ASSERT_NE(takenAlong, 0u);
  destroyWindow(owner);
  EXPECT_FALSE(isWindow(owner));
  EXPECT_FALSE(isWindow(taker));
  EXPECT_FALSE(isWindow(takenAlong));
  // Checking the three handles is not enough: a window dropped from one list and left in another
  // would still show up here.
  EXPECT_TRUE(topLevelWindows().empty());
}

TEST_F(Windows, PostedMessagesArriveInOrderLaterAndNotAfterTheWindowWent) {
  const WindowHandle w = makeRecorder();
  const WindowHandle gone = makeRecorder();
  received().clear();
  post(w, Message::user(1, 10));
  post(gone, Message::user(3));
  post(w, Message::user(2, 20));
  // Message 3 sits in the queue between the two for w. Destroying its window before the pump must
  // drop that one alone and leave 1 and 2 in their order.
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
  // Measured while the range is still empty, which keeps the bar hidden despite kVScrollBar.
  // Setting 1 to 50 is what brings the bar up and narrows the client area.
  const Size before = clientSize(w);
  EXPECT_LT(before.cy, 200) << "the menu bar takes room";
  setScrollRange(w, ScrollBar::kVertical, 1, 50);
  EXPECT_LT(clientSize(w).cx, before.cx) << "a shown scroll bar takes room";
  // Sets the client area and not the outer size, so exactly 250 by 150 is expected even with the
  // menu bar and the scroll bar showing.
  ui.resizeClient(w, 250, 150);
  EXPECT_EQ(clientSize(w), (Size{250, 150}));
  EXPECT_EQ(messagesOf(w, K::kSize).back().size, (Size{250, 150}));
}

TEST_F(Windows, ScrollBarPassesRequestsOnAndShowsOnlyWhatTheProgramSets) {
  const WindowHandle w = makeRecorder(kVisible | kVScrollBar | kHScrollBar);
  setScrollRange(w, ScrollBar::kVertical, 1, 500);
  // The old position is 1, the low end of the range just set, though no position was ever given.
  // The 600 asked for is then cut to 500.
  EXPECT_EQ(setScrollPosition(w, ScrollBar::kVertical, 600), 1) << "returns the old position";
  EXPECT_EQ(scrollPosition(w, ScrollBar::kVertical), 500) << "kept within the range";
  setScrollRange(w, ScrollBar::kVertical, 1, 100);
  EXPECT_EQ(scrollPosition(w, ScrollBar::kVertical), 100) << "a smaller range pulls it in";
  setScrollPosition(w, ScrollBar::kVertical, 40);

  // bars[0] is the vertical bar and bars[1] the horizontal one.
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
    // On a plain QScrollBar this action would move the slider. Here it must only turn into a
    // kVScroll, and since the recording procedure sets no position, the value has to be 40 again
    // afterwards.
    bar->triggerAction(c.action);
    const auto scrolls = messagesOf(w, K::kVScroll);
    ASSERT_EQ(scrolls.size(), 1u) << c.action;
    EXPECT_EQ(scrolls[0].scrollRequest(), c.request);
    EXPECT_EQ(bar->value(), 40) << "the procedure did not move it, so it stays";
  }
  // The horizontal bar was asked for in the style but never given a range, so its maximum is still
  // 0 and it stays hidden.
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
  // The first pair is the single click. A double click is a full press and release, then
  // kDoubleClick in place of the second kButtonDown, then its own release.
  EXPECT_EQ(mouse, (std::vector<K>{K::kButtonDown, K::kButtonUp, K::kButtonDown, K::kButtonUp,
                                   K::kDoubleClick, K::kButtonUp}));
  EXPECT_EQ(messagesOf(w, K::kButtonDown).front().point, (Point{10, 20}));
  EXPECT_EQ(messagesOf(w, K::kDoubleClick).front().point, (Point{30, 40}));
  const auto keys = messagesOf(w, K::kKeyDown);
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].id, kKeyF3);
  EXPECT_EQ(keys[1].id, kKeyPageDown);
}

TEST_F(Windows, KeysAndClicksCarryTheModifiersHeld) {
  const WindowHandle w = makeRecorder();
  const unsigned both = kModShift | kModControl;
  // Covers the four combinations of the two modifiers. Each input names its modifiers afresh, so
  // the round with none held also shows that nothing sticks from the keys.
  for (unsigned held : {0u, unsigned{kModShift}, unsigned{kModControl}, both}) {
    received().clear();
    ui.key(w, kKeyDown, held);
    ui.click(w, {10, 20}, held);
    ui.rightClick(w, {30, 40}, held);
    for (K kind :
         {K::kKeyDown, K::kButtonDown, K::kButtonUp, K::kRightButtonDown, K::kRightButtonUp}) {
      const auto got = messagesOf(w, kind);
      ASSERT_EQ(got.size(), 1u) << static_cast<int>(kind) << " held " << held;
      EXPECT_EQ(got[0].modifiers, held) << static_cast<int>(kind);
    }
  }
  // The log is cleared at the start of each round, so index 0 here is from the last one, with both
  // modifiers held.
  EXPECT_EQ(messagesOf(w, K::kRightButtonDown)[0].point, (Point{30, 40}));
  EXPECT_EQ(messagesOf(w, K::kRightButtonUp)[0].point, (Point{30, 40}));
  EXPECT_TRUE(messagesOf(w, K::kDoubleClick).empty()) << "a right click is no left double-click";
}

TEST_F(Windows, ADragPressesMovesWithTheButtonHeldAndLetsGoWhereItEnds) {
  const WindowHandle w = makeRecorder();
  received().clear();
  ui.drag(w, {10, 10}, {50, 30}, kModShift);
  std::vector<K> kinds;
  for (K k : kindsOf(w))
    if (k == K::kButtonDown || k == K::kMouseMove || k == K::kButtonUp) kinds.push_back(k);
  // The number of moves in a drag is not fixed, so the test asks only for a press, at least one
  // move and a release, with the press first and the release last.
  ASSERT_GE(kinds.size(), 3u);
  EXPECT_EQ(kinds.front(), K::kButtonDown);
  EXPECT_EQ(kinds.back(), K::kButtonUp);
  const auto moves = messagesOf(w, K::kMouseMove);
  ASSERT_FALSE(moves.empty());
  for (const Message& m : moves) {
    EXPECT_EQ(m.code, 1) << "the left button is held";
    EXPECT_EQ(m.modifiers, unsigned{kModShift});
  }
  // The last move already reaches the end point, so a procedure that only follows the moves ends
  // up where the button is let go.
  EXPECT_EQ(moves.back().point, (Point{50, 30}));
  EXPECT_EQ(messagesOf(w, K::kButtonDown)[0].point, (Point{10, 10}));
  EXPECT_EQ(messagesOf(w, K::kButtonUp)[0].point, (Point{50, 30}));
}

// Returning before defaultWindowProc is what keeps the wheel from scrolling: the default handling
// is the part that turns kMouseWheel into kVScroll messages.
std::intptr_t WHEELERWNDPROC(WindowHandle window, const Message& message) {
  received().push_back({window, message});
  if (message.kind == MessageKind::kMouseWheel) return 0;  // handles the wheel itself
  return defaultWindowProc(window, message);
}

TEST_F(Windows, TheWheelIsAMessageAndByDefaultScrollsThreeLinesANotch) {
  const WindowHandle w = makeRecorder();
  // The cases share one window and must run in this order, because part of a notch is carried
  // over. The third turns half a notch and scrolls nothing; the fourth adds the other half and
  // gets the three lines. That leaves no remainder, so four quarter turns back in the last case
  // make exactly one notch, three lines down.
  struct Case {
    std::vector<int> turns;
    std::vector<ScrollRequest> scrolls;
    const char* what;
  } cases[] = {
      {{kWheelNotch}, std::vector<ScrollRequest>(3, ScrollRequest::kLineUp), "a notch away: up"},
      {{-2 * kWheelNotch},
       std::vector<ScrollRequest>(6, ScrollRequest::kLineDown),
       "two notches back"},
      {{kWheelNotch / 2}, {}, "half a notch scrolls nothing yet"},
      {{kWheelNotch / 2},
       std::vector<ScrollRequest>(3, ScrollRequest::kLineUp),
       "the other half does"},
      {{-kWheelNotch / 4, -kWheelNotch / 4, -kWheelNotch / 4, -kWheelNotch / 4},
       std::vector<ScrollRequest>(3, ScrollRequest::kLineDown),
       "a touch pad's small turns"},
  };
  for (const Case& c : cases) {
    received().clear();
    for (int turn : c.turns) ui.wheel(w, turn, {25, 35}, kModControl);
    const auto wheels = messagesOf(w, K::kMouseWheel);
    ASSERT_EQ(wheels.size(), c.turns.size()) << c.what;
    EXPECT_EQ(wheels[0].position, c.turns[0]) << c.what;
    EXPECT_EQ(wheels[0].point, (Point{25, 35})) << c.what;
    EXPECT_EQ(wheels[0].modifiers, unsigned{kModControl}) << c.what;
    std::vector<ScrollRequest> scrolls;
    // The window was made without a scroll bar style, and the default handling sends it kVScroll
    // all the same.
    for (const Message& m : messagesOf(w, K::kVScroll)) scrolls.push_back(m.scrollRequest());
    EXPECT_EQ(scrolls, c.scrolls) << c.what;
  }
  ASSERT_TRUE(registerClass({"Wheeler", WHEELERWNDPROC}));
  const WindowHandle own =
      createWindow({.className = "Wheeler", .style = kVisible, .cx = 200, .cy = 100});
  received().clear();
  ui.wheel(own, kWheelNotch);
  EXPECT_EQ(messagesOf(own, K::kMouseWheel).size(), 1u);
  EXPECT_TRUE(messagesOf(own, K::kVScroll).empty())
      << "a window that takes the wheel scrolls as it likes";
}

TEST_F(Windows, TheThumbShowsThePageSetOrATenthOfTheRange) {
  const WindowHandle w = makeRecorder(kVisible | kVScrollBar | kHScrollBar);
  QScrollBar* bar = qt::record(w)->bars[0];
  setScrollRange(w, ScrollBar::kVertical, 0, 200);
  // 200 / 10 gives 20. The bar shows this default, while scrollPage reports only what the program
  // set, hence the 0 on the next line.
  EXPECT_EQ(bar->pageStep(), 20) << "a tenth of the range until a page is set";
  EXPECT_EQ(scrollPage(w, ScrollBar::kVertical), 0);
  setScrollPage(w, ScrollBar::kVertical, 50);
  EXPECT_EQ(bar->pageStep(), 50);
  setScrollRange(w, ScrollBar::kVertical, 0, 400);
  EXPECT_EQ(bar->pageStep(), 50) << "a new range keeps the page";
  EXPECT_EQ(scrollRange(w, ScrollBar::kVertical).max, 400) << "the page leaves the range as set";
  EXPECT_EQ(scrollPage(w, ScrollBar::kVertical), 50);
  // The horizontal bar still has an empty range; its step of 1 shows that neither the page nor the
  // range of the vertical bar reached it.
  EXPECT_EQ(qt::record(w)->bars[1]->pageStep(), 1) << "each bar has its own";
  setScrollPage(w, ScrollBar::kVertical, 0);
  // The tenth is taken from the current range, 400 / 10 = 40, and not from the 200 in force when
  // the page was first set.
  EXPECT_EQ(bar->pageStep(), 40) << "0 goes back to a tenth";
  setScrollPage(w + 1000, ScrollBar::kVertical, 5);
  EXPECT_EQ(scrollPage(w + 1000, ScrollBar::kVertical), 0) << "a stale handle does nothing";
}

// The kind of scroll bar a user meets: the procedure moves the thumb as asked.
std::intptr_t SCROLLERWNDPROC(WindowHandle window, const Message& message) {
  received().push_back({window, message});
  if (message.kind == MessageKind::kVScroll || message.kind == MessageKind::kHScroll) {
    const ScrollBar bar =
        message.kind == MessageKind::kVScroll ? ScrollBar::kVertical : ScrollBar::kHorizontal;
    // Steps are taken from the position the program last set, and no limit is checked here because
    // setScrollPosition keeps the result within the range.
    const int at = scrollPosition(window, bar);
    switch (message.scrollRequest()) {
      case ScrollRequest::kLineUp:
        setScrollPosition(window, bar, at - 1);
        break;
      case ScrollRequest::kLineDown:
        setScrollPosition(window, bar, at + 1);
        break;
      case ScrollRequest::kPageUp:
        setScrollPosition(window, bar, at - 10);
        break;
      case ScrollRequest::kPageDown:
        setScrollPosition(window, bar, at + 10);
        break;
      // Only the final position of a drag is applied. kThumbTrack and kEndScroll fall through to
      // the default branch, so the program's position does not change while the thumb is held.
      case ScrollRequest::kThumbPosition:
        setScrollPosition(window, bar, message.position);
        break;
      // Goes to 0 and not to the range's minimum, which is the same thing only because the ranges
      // used with this class start at 0.
      case ScrollRequest::kTop:
        setScrollPosition(window, bar, 0);
        break;
      case ScrollRequest::kBottom:
        setScrollPosition(window, bar, scrollRange(window, bar).max);
        break;
      default:
        break;
    }
  }
  return defaultWindowProc(window, message);
}

TEST_F(Windows, TheUserScrollsWithArrowsTroughThumbAndTheBarsOwnItems) {
  ASSERT_TRUE(registerClass({"Scroller", SCROLLERWNDPROC}));
  const WindowHandle w = createWindow({.className = "Scroller",
                                       .style = kVisible | kVScrollBar | kHScrollBar,
                                       .cx = 300,
                                       .cy = 300});
  for (ScrollBar which : {ScrollBar::kVertical, ScrollBar::kHorizontal}) {
    const K kind = which == ScrollBar::kVertical ? K::kVScroll : K::kHScroll;
    setScrollRange(w, which, 0, 40);
    setScrollPage(w, which, 8);
    setScrollPosition(w, which, 20);
    // Each case starts where the one before it ended, from the 20 set above: 21, 20, 30, 20, 0,
    // 40. Reordering the cases changes the expected positions. Pages move by 10 because the
    // procedure says so; the page of 8 only shapes the thumb.
    struct Case {
      ScrollRequest request;
      int position;  // for the thumb: where it is dragged
      std::vector<ScrollRequest> sent;
      int after;
    } cases[] = {
        {ScrollRequest::kLineDown, 0, {ScrollRequest::kLineDown}, 21},
        {ScrollRequest::kLineUp, 0, {ScrollRequest::kLineUp}, 20},
        {ScrollRequest::kPageDown, 0, {ScrollRequest::kPageDown}, 30},
        {ScrollRequest::kPageUp, 0, {ScrollRequest::kPageUp}, 20},
        {ScrollRequest::kTop, 0, {ScrollRequest::kTop}, 0},
        {ScrollRequest::kBottom, 0, {ScrollRequest::kBottom}, 40},
    };
    for (const Case& c : cases) {
      received().clear();
      ui.useScrollBar(w, c.request, c.position, which);
      std::vector<ScrollRequest> sent;
      for (const Message& m : messagesOf(w, kind)) sent.push_back(m.scrollRequest());
      EXPECT_EQ(sent, c.sent) << static_cast<int>(c.request);
      EXPECT_EQ(scrollPosition(w, which), c.after) << static_cast<int>(c.request);
      // The widget is read as well as scrollPosition, since the two could drift apart if the bar
      // moved by itself or missed the program's change.
      EXPECT_EQ(qt::record(w)->bars[which == ScrollBar::kVertical ? 0 : 1]->value(), c.after)
          << "the thumb shows where the procedure left it";
    }
    // Dragging the thumb: where it goes while held, then where it was let go.
    received().clear();
    ui.useScrollBar(w, ScrollRequest::kThumbPosition, 10, which);
    const auto scrolls = messagesOf(w, kind);
    // The shortest drag gives one kThumbTrack, then kThumbPosition, then kEndScroll. The indexes
    // counted from the end below rely on there being at least these three.
    ASSERT_GE(scrolls.size(), 3u);
    // Covers everything but the last two messages. Adding 2 to i avoids subtracting from an
    // unsigned size.
    for (std::size_t i = 0; i + 2 < scrolls.size(); ++i)
      EXPECT_EQ(scrolls[i].scrollRequest(), ScrollRequest::kThumbTrack);
    EXPECT_EQ(scrolls[scrolls.size() - 3].position, 10) << "the last move is where it is let go";
    EXPECT_EQ(scrolls[scrolls.size() - 2].scrollRequest(), ScrollRequest::kThumbPosition);
    EXPECT_EQ(scrolls[scrolls.size() - 2].position, 10);
    EXPECT_EQ(scrolls.back().scrollRequest(), ScrollRequest::kEndScroll);
    EXPECT_EQ(scrollPosition(w, which), 10);
  }
  // An empty range hides the bar, and the driver then reports a failure instead of scrolling
  // something the user could not see.
  setScrollRange(w, ScrollBar::kVertical, 0, 0);
  EXPECT_NONFATAL_FAILURE(ui.useScrollBar(w, ScrollRequest::kLineDown), "shows no such bar");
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

// A modal dialog's pop-up: it keeps its owner disabled and must still take
// input, and it comes back as the program left it when the owner's state
// changes around it (a print job disables and enables everything).
TEST_F(Windows, APopUpTakesInputWhileItsOwnerIsDisabled) {
  const WindowHandle owner = makeRecorder();
  enableWindow(owner, false);
  const WindowHandle popup = createWindow({.className = "Recorder",
                                           .style = kPopup | kVisible,
                                           .x = 40,
                                           .y = 30,
                                           .cx = 200,
                                           .cy = 150,
                                           .parent = owner});
  ASSERT_NE(popup, 0u);
  // The rectangle holds edges, not a size: 40 + 200 = 240 on the right and 30 + 150 = 180 at the
  // bottom.
  EXPECT_EQ(windowRect(popup), (Rect{40, 30, 240, 180})) << "placed and sized as asked";
  EXPECT_FALSE(qt::record(popup)->widget->windowFlags().testFlag(Qt::WindowTitleHint) &&
               !qt::record(popup)->widget->windowFlags().testFlag(Qt::FramelessWindowHint))
      << "no desktop caption";
  // In Qt, equal minimum and maximum sizes are what keep the user from resizing a window.
  EXPECT_EQ(qt::record(popup)->widget->minimumSize(), qt::record(popup)->widget->maximumSize())
      << "a fixed size";
  EXPECT_TRUE(isWindowEnabled(popup));
  received().clear();
  ui.click(popup, {10, 20});
  EXPECT_EQ(messagesOf(popup, K::kButtonDown).size(), 1u);
  EXPECT_FALSE(isWindowEnabled(owner));

  // Switching the owner on and off again leaves it disabled with the pop-up still enabled. The
  // next step is the reverse: the pop-up is disabled by itself and enabling the owner must not
  // revive it. The two states are independent in both directions.
  enableWindow(owner, true);
  enableWindow(owner, false);
  EXPECT_TRUE(isWindowEnabled(popup)) << "the owner's changes leave the pop-up as it was";
  enableWindow(popup, false);
  enableWindow(owner, true);
  EXPECT_FALSE(isWindowEnabled(popup)) << "and one the program disabled stays so";
  destroyWindow(owner);
  EXPECT_FALSE(isWindow(popup)) << "it goes with its owner";
}

TEST_F(Windows, PushButtonsInAWindowSendItTheirCommand) {
  const WindowHandle w = makeRecorder();
  // The last argument makes this the default button, the one that Enter presses when the key goes
  // to the window itself.
  const WindowHandle ok = createPushButton(w, 4, "OK", {200, 100, 260, 124}, true);
  const WindowHandle print = createPushButton(w, 5, "Print", {130, 100, 190, 124});
  ASSERT_NE(ok, 0u);
  ASSERT_NE(print, 0u);
  EXPECT_EQ(dialogItem(w, 4), ok);
  EXPECT_EQ(dialogItem(w, 5), print);
  EXPECT_EQ(dialogItem(w, 6), 0u);
  // A button needs a window to sit in; with 0 as the parent nothing is made and 0 comes back.
  EXPECT_EQ(createPushButton(0, 7, "x", {0, 0, 10, 10}), 0u);
  received().clear();
  ui.press(w, 5);
  // Button 5 was pressed just before, yet Enter must still go to button 4: pressing another button
  // does not change the default.
  ui.key(w, kKeyReturn);
  const auto commands = messagesOf(w, K::kCommand);
  ASSERT_EQ(commands.size(), 2u) << "the button, then Enter for the default one";
  EXPECT_EQ(commands[0].id, 5);
  EXPECT_EQ(commands[0].code, kButtonClicked);
  EXPECT_EQ(commands[1].id, 4);
  enableWindow(print, false);
  // The driver reports a disabled or absent button as a test failure, so a script cannot pass by
  // pressing something the user could not.
  EXPECT_NONFATAL_FAILURE(ui.press(w, 5), "disabled");
  EXPECT_NONFATAL_FAILURE(ui.press(w, 9), "no button 9");
  destroyWindow(w);
  EXPECT_FALSE(isWindow(ok)) << "the buttons go with their window";
}

// A window owning a window that owns a pop-up with buttons: all go with
// the first, each once.
TEST_F(Windows, AChainOfOwnedWindowsGoesWithItsFirst) {
  const WindowHandle first = makeRecorder();
  // Owned by the first window, as the style has no kChild. The pop-up is in turn owned by this
  // one, so destroying the first has to travel down two levels and then to the button.
  const WindowHandle second =
      createWindow({.className = "Recorder", .style = kVisible, .parent = first});
  const WindowHandle popup = createWindow(
      {.className = "Recorder", .style = kPopup | kVisible, .cx = 100, .cy = 80, .parent = second});
  const WindowHandle button = createPushButton(popup, 4, "OK", {10, 10, 60, 30});
  ASSERT_NE(button, 0u);
  received().clear();
  destroyWindow(first);
  for (WindowHandle w : {first, second, popup, button}) EXPECT_FALSE(isWindow(w)) << w;
  // The handles being gone does not show how often each window was told; the counts catch one that
  // is reached by two routes.
  EXPECT_EQ(messagesOf(popup, K::kDestroy).size(), 1u);
  EXPECT_EQ(messagesOf(second, K::kDestroy).size(), 1u);
}

TEST_F(Windows, TheDriverCanRefuseAClassOfWindows) {
  // The class is registered and its own procedure would accept the window, so the 0 below comes
  // from the session. This lets a test reach the path a program takes when a window cannot be
  // made.
  ui.refuseWindows("Recorder");
  EXPECT_EQ(createWindow({.className = "Recorder"}), 0u);
  EXPECT_EQ(findWindow("Recorder"), 0u);
  EXPECT_TRUE(received().empty()) << "nothing of a refused window reaches its procedure";
  ui.refuseWindows("");
  EXPECT_NE(makeRecorder(), 0u);
}

TEST_F(Windows, PaintingGoesThroughTheProcedureAndDirectDrawingIsRecorded) {
  const WindowHandle w = makeRecorder();
  ui.pump();  // the window is on the screen once its first messages were delivered
  received().clear();
  // invalidate only marks an area, the whole client area when no rectangle is given; updateWindow
  // then has the marked part painted before it returns.
  invalidate(w);
  updateWindow(w);
  const auto paints = messagesOf(w, K::kPaint);
  ASSERT_EQ(paints.size(), 1u);
  EXPECT_EQ(paints[0].rect, (Rect{0, 0, clientSize(w).cx, clientSize(w).cy}));
  updateWindow(w);
  EXPECT_EQ(messagesOf(w, K::kPaint).size(), 1u) << "nothing marked, nothing painted";

  RecordingDC dc = ui.paint(w);
  EXPECT_TRUE(dc.findText("Recorder"));
  // Drawing outside kPaint goes to a separate record, read with directDrawing, and not into the
  // RecordingDC that paint returned above.
  windowDC(w)->textOut(5, 6, "direct");
  const auto direct = ui.directDrawing().findText("direct");
  ASSERT_TRUE(direct);
  EXPECT_EQ(direct->y, 6);
}

TEST_F(Windows, TimerTicksUntilKilledAndDataStaysWithTheWindow) {
  const WindowHandle w = makeRecorder();
  int data = 1234;
  // The window keeps the address of data and no copy, so the variable has to outlive its use
  // through windowState.
  setWindowState(w, data);
  EXPECT_EQ(*windowState<int>(w), 1234);
  setTimer(w, 7, 1);
  // A tick arrives only while events are being processed. The wait ends at the first one, and the
  // 5000 ms are just the limit for a slow machine.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !messagesOf(w, K::kTimer).empty(); }, 5000));
  EXPECT_EQ(messagesOf(w, K::kTimer).front().id, 7);
  killTimer(w, 7);
  // Delivers what may still be queued from before killTimer, so that clearing the log removes it
  // and the 20 ms wait, many times the 1 ms period, would show only new ticks.
  ui.pump();
  received().clear();
  QTest::qWait(20);
  EXPECT_TRUE(messagesOf(w, K::kTimer).empty());
}

// The state of the "Keeper" class's windows.
struct Kept {
  int value = 0;
  bool* gone = nullptr;  // set when the object is destroyed
  // Lets a test see the moment of destruction from outside. States that are merely lent leave the
  // pointer null and report nothing.
  ~Kept() {
    if (gone != nullptr) *gone = true;
  }
};
std::vector<int> keeperSaw;  // the value found at kCreate and kDestroy, -1 for none

std::intptr_t KEEPERWNDPROC(WindowHandle window, const Message& message) {
  // The lookup is by type and gives null for a window without a Kept, which is recorded as -1.
  const Kept* kept = windowState<Kept>(window);
  if (message.kind == K::kCreate || message.kind == K::kDestroy)
    keeperSaw.push_back(kept != nullptr ? kept->value : -1);
  return defaultWindowProc(window, message);
}

TEST_F(Windows, ProcedureReachesTheStateGivenWithTheWindowByItsType) {
  registerClass({.name = "Keeper", .procedure = KEEPERWNDPROC});
  keeperSaw.clear();
  // Passed as an object, the state is lent: the window refers to this very variable, as the
  // address check below shows. It must still exist at destroyWindow, because the procedure reads
  // it once more at kDestroy.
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
  // The move hands the object to the window and leaves the local pointer empty, so from here on
  // the flag can be set only by the window letting go of its state.
  const WindowHandle o =
      createWindow({.className = "Keeper", .state = WindowState::owned(std::move(owned))});
  ASSERT_NE(o, 0u);
  EXPECT_EQ(windowState<Kept>(o)->value, 7);
  EXPECT_FALSE(gone);
  destroyWindow(o);
  // Two sevens mean the state was still there when kDestroy arrived; the flag on the next line
  // shows it was destroyed after that and before destroyWindow returned.
  EXPECT_EQ(keeperSaw, (std::vector<int>{7, 7}));
  EXPECT_TRUE(gone);

  // Replacing an owned state lets the old one go at once.
  gone = false;
  const WindowHandle r = createWindow({.className = "Keeper"});
  owned = std::make_unique<Kept>();
  owned->gone = &gone;
  setWindowState(r, WindowState::owned(std::move(owned)));
  EXPECT_FALSE(gone);
  // Going from an owned state to a lent one destroys the old object during this call and does not
  // wait for the window to close.
  setWindowState(r, lent);
  EXPECT_TRUE(gone);
  EXPECT_EQ(windowState<Kept>(r), &lent);
  // Closed here because the window now refers to lent, a local that ends with the test body,
  // before the fixture's TearDown runs.
  destroyWindow(r);
}

TEST_F(Windows, DrawingStraightOnTheWindowShowsAtOnceAndLastsUntilTheNextRepaint) {
  const WindowHandle w = makeRecorder();
  ui.pump();
  // The real drawing, not the session's record of it.
  const auto hook = std::exchange(qt::uiHooks()->windowDC, nullptr);
  QWidget* client = qt::record(w)->client;
  windowDC(w)->fillRect({0, 0, 20, 20}, {255, 0, 0});
  // The point (10, 10) lies inside the 20 by 20 square just filled, and grab renders the widget as
  // it would be shown.
  EXPECT_EQ(client->grab().toImage().pixelColor(10, 10), QColor(Qt::red));
  received().clear();
  ui.pump();
  EXPECT_TRUE(messagesOf(w, K::kPaint).empty()) << "showing it asks the procedure for nothing";
  EXPECT_EQ(client->grab().toImage().pixelColor(10, 10), QColor(Qt::red));
  // Marks the same square that was filled, so the procedure's own painting replaces the red there
  // and the last pixel check finds another colour.
  invalidate(w, {0, 0, 20, 20});
  updateWindow(w);
  const auto paints = messagesOf(w, K::kPaint);
  ASSERT_EQ(paints.size(), 1u);
  EXPECT_EQ(paints[0].rect, (Rect{0, 0, 20, 20})) << "only the marked part is repainted";
  EXPECT_NE(client->grab().toImage().pixelColor(10, 10), QColor(Qt::red));
  // Gives the session its recording back, so that later windowDC calls are seen by directDrawing
  // again.
  qt::uiHooks()->windowDC = hook;
}

}  // namespace
}  // namespace tav::test
