// One instance per user, the close request, and the help window.
#include "platform/session.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLayout>
#include <QLocalServer>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest/QTest>
#include <csignal>

#include "platform_qt/test_resources.h"

namespace tav::test {
namespace {

using Session = PlatformTest;

// The process id keeps test runs that go on at the same time from claiming each other's key.
std::string uniqueKey(const char* what) {
  return std::string("taviolin-test-") + what + "-" + std::to_string(::getpid());
}

TEST_F(Session, ASecondStartActivatesTheFirstAndIsRefused) {
  const std::string key = uniqueKey("second");
  int activations = 0;
  ASSERT_TRUE(claimSingleInstance(key, [&] { ++activations; }));
  // Made from the same process, this claim plays the second start. Its own callback is empty,
  // because the one to be called is the first claimant's.
  EXPECT_FALSE(claimSingleInstance(key, [] {})) << "the second start is told to end";
  // The notice reaches the first claimant through the event loop, so the test has to let events
  // run, for at most five seconds.
  EXPECT_TRUE(QTest::qWaitFor([&] { return activations == 1; }, 5000));
  releaseSingleInstance();
  EXPECT_TRUE(claimSingleInstance(key, [] {})) << "once the first is gone a start runs";
  releaseSingleInstance();
}

TEST_F(Session, AClaimLeftByACrashIsTakenOver) {
  const std::string key = uniqueKey("stale");
  // Must be the very name the claim listens on, the key and the user id joined by a hyphen, or the
  // stale file would lie elsewhere and the test would prove nothing.
  const QString name = QString::fromStdString(key) + "-" + QString::number(::getuid());
  // A socket file that nobody listens on, as a killed instance leaves it.
  QLocalServer probe;
  // The probe listens just long enough to learn the full path Qt uses for this name. Closing it
  // removes its socket file, which leaves the path free for the bind below.
  ASSERT_TRUE(probe.listen(name));
  const std::string path = probe.fullServerName().toStdString();
  probe.close();
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
  // bind creates the file, and closing the descriptor does not delete it. What remains is a socket
  // path with no listener behind it.
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
  ASSERT_TRUE(QFile::exists(QString::fromStdString(path)));

  int activations = 0;
  EXPECT_TRUE(claimSingleInstance(key, [&] { ++activations; }));
  // The claim that took over must work fully: it refuses a second start and hears of it, just as
  // on a clean path.
  EXPECT_FALSE(claimSingleInstance(key, [] {}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return activations == 1; }, 5000));
  releaseSingleInstance();
}

TEST_F(Session, TerminationSignalsBecomeACloseRequest) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    int requests = 0;
    // The hook refers to this round's counter. The next round replaces the hook, and the call
    // after the loop clears it, so it is not left pointing at a counter that is gone.
    setCloseRequestHook([&] { ++requests; });
    ::raise(signal);
    EXPECT_TRUE(QTest::qWaitFor([&] { return requests == 1; }, 5000)) << "signal " << signal;
  }
  setCloseRequestHook({});
}

// Fixture with a small help folder: an index of keywords and files, and two topics. The index also
// lists gone.html, which is never written, for the case of a topic whose file is missing.
class Help : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    write("index.txt",
          "# keyword<TAB>file\nUsing Taviolin\tusing.html\nIntroduction\tintro.html\n"
          "Converting older files\tgone.html\n");
    write("using.html", "<h1>Using Taviolin</h1><p>Open a family file.</p>");
    write("intro.html", "<h1>Introduction</h1>");
    setHelpFolder(ui.tempPath(""));
  }
  void TearDown() override {
    // The window outlives the call that opened it, so it is closed here to keep the next test from
    // finding it.
    closeHelp();
    setHelpFolder("");
    PlatformTest::TearDown();
  }
  void write(const std::string& name, const char* text) {
    QFile file(QString::fromStdString(ui.tempPath(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  // The topic shown in the help window.
  static QTextBrowser* window() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* b = w->findChild<QTextBrowser*>(); b != nullptr && w->isVisible()) return b;
    return nullptr;
  }
  // Finds a button by its object name and not its label, since the labels are themselves under
  // test.
  static QPushButton* button(const char* name) {
    QTextBrowser* b = window();
    return b != nullptr ? b->window()->findChild<QPushButton*>(QString::fromLatin1(name)) : nullptr;
  }
};

TEST_F(Help, TopicsOpenByKeywordInOneWindow) {
  EXPECT_TRUE(openHelp(0, "using taviolin")) << "keywords match without regard to case";
  // The keyword is reported as it was asked for, in lower case, and not as the index spells it.
  EXPECT_EQ(helpTopicShown(), "using taviolin");
  ASSERT_NE(window(), nullptr);
  EXPECT_TRUE(window()->toPlainText().contains("Open a family file."));
  QTextBrowser* first = window();
  EXPECT_TRUE(openHelp(0, "Introduction"));
  EXPECT_EQ(window(), first) << "the same window shows the next topic";
  EXPECT_TRUE(window()->toPlainText().contains("Introduction"));
  closeHelp();
  EXPECT_EQ(helpTopicShown(), "");
}

TEST_F(Help, BackForwardAndContentsMoveThroughTheTopicsRead) {
  // Replaces the index written by SetUp after the help folder was already set. The Contents topic
  // can be found only if the index is read later than this.
  write("index.txt",
        "Using Taviolin\tusing.html\nIntroduction\tintro.html\nContents\tcontents.html\n");
  write("contents.html", "<h1>All topics</h1>");
  ASSERT_TRUE(openHelp(0, "Using Taviolin"));
  QPushButton* back = button("back");
  QPushButton* forward = button("forward");
  QPushButton* contents = button("contents");
  ASSERT_TRUE(back && forward && contents);
  EXPECT_EQ(back->text(), "&Back");
  EXPECT_EQ(forward->text(), "&Forward");
  EXPECT_EQ(contents->text(), "&Contents");
  EXPECT_FALSE(back->isEnabled());
  EXPECT_FALSE(forward->isEnabled());
  ASSERT_TRUE(openHelp(0, "Introduction"));
  EXPECT_TRUE(back->isEnabled());
  // Going back enables Forward, and going forward returns to the topic that was left.
  back->click();
  EXPECT_TRUE(window()->toPlainText().contains("Open a family file."));
  EXPECT_TRUE(forward->isEnabled());
  forward->click();
  EXPECT_TRUE(window()->toPlainText().startsWith("Introduction"));
  contents->click();
  EXPECT_TRUE(window()->toPlainText().contains("All topics"));
  EXPECT_EQ(helpTopicShown(), "Contents");
  // The text keeps clear of the window's edges.
  EXPECT_GE(window()->document()->documentMargin(), 8);
  EXPECT_GT(window()->window()->layout()->contentsMargins().left(), 0);
}

TEST_F(Help, AMissingTopicShowsTheListOfTopics) {
  // The first keyword is in the index but its file is missing, and the second is not in the index
  // at all. Both must be refused, yet still open the window with the list and leave no topic as
  // shown.
  for (const char* keyword : {"Converting older files", "No such topic"}) {
    EXPECT_FALSE(openHelp(0, keyword)) << keyword;
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->toPlainText().contains("Using Taviolin")) << keyword;
    EXPECT_EQ(helpTopicShown(), "");
  }
}

}  // namespace
}  // namespace tav::test
