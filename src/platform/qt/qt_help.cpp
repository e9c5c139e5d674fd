// The help window: HTML topics looked up by keyword in the help folder's index.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextStream>
#include <QVBoxLayout>

#include "platform/qt/qt_windows.h"
#include "platform/session.h"

namespace tav {
namespace {

// The one help window and what it shows. The QPointers turn null when the window is deleted, which
// is how helpWindow learns that it must build another. An empty `folder` means that none was set,
// and helpFolder then searches for one.
struct HelpState {
  std::string folder;
  QPointer<QWidget> window;
  QPointer<QTextBrowser> browser;
  std::string shown;
};

HelpState& state() {
  static HelpState s;
  return s;
}

struct Topic {
  QString keyword, file;
};

// "keyword<TAB>file.html" lines; blank lines and lines starting with "#" are skipped.
std::vector<Topic> readIndex(const QString& folder) {
  // An index that cannot be opened gives an empty list, which contentsPage turns into a message
  // naming the folder.
  std::vector<Topic> topics;
  QFile file(QDir(folder).filePath(QStringLiteral("index.txt")));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return topics;
  QTextStream in(&file);
  while (!in.atEnd()) {
    const QString line = in.readLine();
    if (line.trimmed().isEmpty() || line.startsWith(u'#')) continue;
    const qsizetype tab = line.indexOf(u'\t');
    // Drops lines without a tab and lines that begin with one, whose keyword would be empty.
    // "Printing<TAB>print.html" has its tab at 8 and gives "Printing" and "print.html".
    if (tab <= 0) continue;
    topics.push_back({line.left(tab).trimmed(), line.mid(tab + 1).trimmed()});
  }
  return topics;
}

// Links are full file URLs, as a page set from a string has no address of its own for relative
// ones to start from. Keywords and the folder are escaped, so a "<" or "&" in them shows as text.
QString contentsPage(const std::vector<Topic>& topics, const QString& folder) {
  QString html = QStringLiteral("<h2>Help topics</h2>");
  if (topics.empty())
    return html +
           QStringLiteral("<p>No help topics were found in %1.</p>").arg(folder.toHtmlEscaped());
  html += QStringLiteral("<ul>");
  for (const Topic& t : topics)
    html += QStringLiteral("<li><a href=\"%1\">%2</a></li>")
                .arg(QUrl::fromLocalFile(QDir(folder).filePath(t.file)).toString(),
                     t.keyword.toHtmlEscaped());
  return html + QStringLiteral("</ul>");
}

// Shows the topic of `keyword`, or the list of topics when there is none.
bool showTopic(QTextBrowser* browser, std::string_view keyword) {
  // The folder and the index are read afresh at each look-up, so a change to either counts from
  // the next one.
  const QString folder = QString::fromStdString(helpFolder());
  const std::vector<Topic> topics = readIndex(folder);
  const QString wanted = qt::fromCp1252(keyword);
  // Lets the browser find files that a topic names relative to the help folder.
  browser->setSearchPaths({folder});
  for (const Topic& t : topics) {
    const QString path = QDir(folder).filePath(t.file);
    // Keywords match without regard to case. An entry whose file is missing is passed over, so a
    // later line with the same keyword can still answer.
    if (t.keyword.compare(wanted, Qt::CaseInsensitive) == 0 && QFile::exists(path)) {
      browser->setSource(QUrl::fromLocalFile(path));
      state().shown = std::string(keyword);
      return true;
    }
  }
  browser->setHtml(contentsPage(topics, folder));
  state().shown.clear();
  return false;
}

// Looked up like any other keyword: the index may give it a page of its own, otherwise showTopic
// falls back to the generated list.
constexpr char kContents[] = "Contents";

// The help window: Back, Forward and Contents above the topic, which has
// margins of its own so that the text does not touch the frame.
QTextBrowser* helpWindow(WindowHandle owner) {
  HelpState& s = state();
  // An open window is used again, and `owner` then has no effect; it only chooses the parent when
  // the window is built.
  if (s.window == nullptr) {
    qt::WindowRecord* r = qt::record(owner);
    // Qt::Window keeps it a window of its own although it has a parent, which deletes it when the
    // parent is deleted.
    auto* window = new QWidget(r != nullptr ? r->widget->window() : nullptr, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("Taviolin Help"));
    window->resize(560, 480);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(8, 8, 8, 8);
    auto* buttons = new QHBoxLayout;
    auto* back = new QPushButton(QStringLiteral("&Back"), window);
    auto* forward = new QPushButton(QStringLiteral("&Forward"), window);
    auto* contents = new QPushButton(QStringLiteral("&Contents"), window);
    back->setObjectName(QStringLiteral("back"));
    forward->setObjectName(QStringLiteral("forward"));
    contents->setObjectName(QStringLiteral("contents"));
    for (QPushButton* b : {back, forward, contents}) {
      b->setAutoDefault(false);
      buttons->addWidget(b);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    auto* browser = new QTextBrowser(window);
    browser->setOpenLinks(true);
    browser->document()->setDocumentMargin(12);
    layout->addWidget(browser);
    // A new browser has no history, so both buttons start disabled; from then on its signals
    // switch them.
    back->setEnabled(false);
    forward->setEnabled(false);
    QObject::connect(browser, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    QObject::connect(browser, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
    QObject::connect(back, &QPushButton::clicked, browser, &QTextBrowser::backward);
    QObject::connect(forward, &QPushButton::clicked, browser, &QTextBrowser::forward);
    // Naming the browser as the context ends the connection when it is deleted, so the captured
    // pointer is not used afterwards.
    QObject::connect(contents, &QPushButton::clicked, browser,
                     [browser] { showTopic(browser, kContents); });
    // Covers the ways the window can go without closeHelp, such as the user closing it or its
    // parent being deleted.
    QObject::connect(window, &QObject::destroyed, [] { state().shown.clear(); });
    s.window = window;
    s.browser = browser;
  }
  return s.browser;
}

}  // namespace

void setHelpFolder(const std::string& folder) {
  state().folder = folder;
}

// A folder given to setHelpFolder wins without a check that it exists.
std::string helpFolder() {
  if (!state().folder.empty()) return state().folder;
  // The build puts the topics beside the program; an installed program finds
  // them where the install put them, at a place fixed relative to its binary
  // so that the tree may be installed under any prefix.
  const QDir programDir(QCoreApplication::applicationDirPath());
  const QString beside = programDir.filePath(QStringLiteral("help"));
  const QString installed =
      QDir::cleanPath(programDir.filePath(QStringLiteral(TAV_INSTALLED_HELP)));
  // The installed folder is taken only when it has an index and the one beside the program has
  // none. With neither, the folder beside the program is returned, and the help window's message
  // names that one.
  if (!QFile::exists(QDir(beside).filePath(QStringLiteral("index.txt"))) &&
      QFile::exists(QDir(installed).filePath(QStringLiteral("index.txt"))))
    return installed.toStdString();
  return beside.toStdString();
}

// The window comes up in either case; false means that it shows the list of topics because no
// usable topic had this keyword.
bool openHelp(WindowHandle owner, std::string_view keyword) {
  QTextBrowser* browser = helpWindow(owner);
  const bool found = showTopic(browser, keyword);
  QWidget* window = browser->window();
  window->show();
  window->raise();
  window->activateWindow();
  return found;
}

// The keyword of the last successful look-up, not a page reached through links. Empty when there
// is no window or the list of topics was shown instead.
std::string helpTopicShown() {
  return state().window != nullptr ? state().shown : std::string();
}

void closeHelp() {
  if (state().window != nullptr) state().window->close();
  // Closing leaves the deletion to the event loop, so the window may still exist at this point;
  // clearing here makes helpTopicShown empty at once.
  state().shown.clear();
}

}  // namespace tav
