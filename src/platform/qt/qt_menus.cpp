// Menu bars built from menu resources, and the calls that change them.
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include "platform/qt/qt_windows.h"

namespace tav {
namespace qt {
namespace {

// "\b" only asks for the item to stand at the right; our bars keep the
// template's order, in which help comes last.
QString menuText(std::string_view text) {
  if (!text.empty() && text.front() == '\b') text.remove_prefix(1);
  return fromCp1252(text);
}

// The action shows converted text, so the caller's own bytes, "\b" included, are kept in the
// "tavText" property, where menuItem and menuPopupItems read them back.
void setText(QAction* action, std::string_view text) {
  action->setText(menuText(text));
  action->setProperty("tavText", QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

// A recent file's item is at most this many average characters wide.
constexpr int kPathItemChars = 50;

// An item that shows a path: UTF-8, its middle elided when it is too wide
// for `menu`, the whole path its tooltip.
void setPathText(QAction* action, QMenu* menu, std::string_view text, std::string_view path) {
  QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // Doubled ampersands become single while measuring, so that they count as the one character
  // shown and eliding cannot split a pair. "1 R&&D.txt" is measured as "1 R&D.txt", doubled again
  // so that Qt draws the sign, and ends as "&1 R&&D.txt" with the digit as its mnemonic.
  shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
  const QFontMetrics metrics(menu != nullptr ? menu->font() : QApplication::font("QMenu"));
  shown = metrics.elidedText(shown, Qt::ElideMiddle, metrics.averageCharWidth() * kPathItemChars);
  shown.replace(QStringLiteral("&"), QStringLiteral("&&"));
  // A desktop that picks an item by its first character lets the number
  // before a recent file choose it; Qt's menus go by mnemonics alone.
  if (!shown.isEmpty() && shown.front().isDigit()) shown.prepend(QLatin1Char('&'));
  action->setText(shown);
  action->setToolTip(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
  // The kept text is whole, without the elision or the added "&", and in UTF-8, where setText
  // keeps code page 1252 bytes.
  action->setProperty("tavText", QByteArray(text.data(), static_cast<qsizetype>(text.size())));
  if (menu != nullptr) menu->setToolTipsVisible(true);
}

// The container owns the action, so the item goes when its menu or bar does. The record's map
// holds one action per command: a second item with the same number takes over the entry, and later
// enable, check or change calls reach that one alone, though both still dispatch the command.
QAction* addCommand(WindowRecord& r, QWidget* container, const MenuItem& item) {
  auto* action = new QAction(container);
  setText(action, item.text);
  action->setData(item.command);
  action->setEnabled((item.flags & kMenuGrayed) == 0);
  if (item.flags & kMenuChecked) {
    action->setCheckable(true);
    action->setChecked(true);
  }
  // The lambda copies the handle and the number, so a click relies on no pointer to the record.
  const WindowHandle h = r.handle;
  const int command = item.command;
  QObject::connect(action, &QAction::triggered, action,
                   [h, command] { dispatch(h, Message::command(command)); });
  container->addAction(action);
  r.menu.commands[command] = action;
  return action;
}

// Submenus are filled by recursion. Their commands join the same map, but the submenus stay out of
// r.menu.popups, so no popup index leads to them.
void addItems(WindowRecord& r, QMenu* menu, std::span<const MenuItem> items) {
  for (const MenuItem& item : items) {
    if (item.flags & kMenuSeparator) {
      menu->addSeparator();
    } else if (!item.items.empty()) {
      QMenu* sub = menu->addMenu(menuText(item.text));
      addItems(r, sub, item.items);
    } else {
      addCommand(r, menu, item);
    }
  }
}

QAction* commandAction(WindowHandle window, int command) {
  WindowRecord* r = record(window);
  if (r == nullptr) return nullptr;
  auto it = r->menu.commands.find(command);
  return it == r->menu.commands.end() ? nullptr : it->second;
}

// `popup` counts the bar's popups alone, skipping commands that stand in the bar itself: in a bar
// of popup, command, popup, the indexes are 0 and 1.
QMenu* popupOf(WindowHandle window, int popup) {
  WindowRecord* r = record(window);
  if (r == nullptr || popup < 0 || popup >= static_cast<int>(r->menu.popups.size())) return nullptr;
  return r->menu.popups[static_cast<std::size_t>(popup)];
}

}  // namespace

void buildMenu(WindowRecord& r, const MenuTemplate& menu) {
  // The old bar takes its popups and actions with it, so the popup list and the command map must
  // be emptied before new items are added.
  delete r.menu.bar;
  r.menu = {};
  auto* bar = new QMenuBar(r.widget);
  bar->setNativeMenuBar(false);
  r.menu.bar = bar;
  for (const MenuItem& item : menu.items) {
    // An item with neither children nor a command still becomes a popup: it takes an index, and
    // appendMenuItem can fill it later.
    if (!item.items.empty() || item.command == 0) {
      QMenu* popup = bar->addMenu(menuText(item.text));
      r.menu.popups.push_back(popup);
      addItems(r, popup, item.items);
    } else {
      addCommand(r, bar, item);
    }
  }
  if (r.widget->layout() != nullptr) r.widget->layout()->setMenuBar(bar);
}

}  // namespace qt

bool setMenu(WindowHandle window, std::string_view name) {
  qt::WindowRecord* r = qt::record(window);
  const MenuTemplate* menu = findMenu(name);
  if (r == nullptr || menu == nullptr || r->kind != qt::RecordKind::kWindow) return false;
  qt::buildMenu(*r, *menu);
  return true;
}

bool enableMenuItem(WindowHandle window, int command, bool enable) {
  QAction* a = qt::commandAction(window, command);
  if (a != nullptr) a->setEnabled(enable);
  return a != nullptr;
}

bool checkMenuItem(WindowHandle window, int command, bool checked) {
  QAction* a = qt::commandAction(window, command);
  if (a == nullptr) return false;
  // Items the template does not mark as checked start out not checkable, and Qt shows no mark on
  // those.
  a->setCheckable(true);
  a->setChecked(checked);
  return true;
}

bool changeMenuItem(WindowHandle window, int command, std::string_view text) {
  QAction* a = qt::commandAction(window, command);
  if (a != nullptr) qt::setText(a, text);
  return a != nullptr;
}

bool appendMenuItem(WindowHandle window, int popup, std::string_view text, int command) {
  QMenu* menu = qt::popupOf(window, popup);
  if (menu == nullptr) return false;
  qt::addCommand(*qt::record(window), menu, {.text = text, .command = command});
  return true;
}

bool appendPathMenuItem(WindowHandle window, int popup, std::string_view text, int command,
                        std::string_view path) {
  QMenu* menu = qt::popupOf(window, popup);
  if (menu == nullptr) return false;
  // The blank text is only a start: setPathText replaces both the shown and the kept text.
  QAction* a = qt::addCommand(*qt::record(window), menu, {.text = "", .command = command});
  qt::setPathText(a, menu, text, path);
  return true;
}

bool changePathMenuItem(WindowHandle window, int command, std::string_view text,
                        std::string_view path) {
  QAction* a = qt::commandAction(window, command);
  // addCommand made the container the action's parent. For an item in the bar itself the cast
  // gives null, and setPathText then measures with the application's QMenu font.
  if (a != nullptr) qt::setPathText(a, qobject_cast<QMenu*>(a->parent()), text, path);
  return a != nullptr;
}

bool appendMenuSeparator(WindowHandle window, int popup) {
  QMenu* menu = qt::popupOf(window, popup);
  if (menu != nullptr) menu->addSeparator();
  return menu != nullptr;
}

void drawMenuBar(WindowHandle window) {
  qt::WindowRecord* r = qt::record(window);
  if (r != nullptr && r->menu.bar != nullptr) r->menu.bar->update();
}

std::optional<MenuItemState> menuItem(WindowHandle window, int command) {
  QAction* a = qt::commandAction(window, command);
  if (a == nullptr) return std::nullopt;
  const QByteArray text = a->property("tavText").toByteArray();
  return MenuItemState{std::string(text.constData(), static_cast<std::size_t>(text.size())),
                       a->isEnabled(), a->isChecked()};
}

// Entries come in menu order. A separator gives command 0 and empty text, and so does a submenu,
// whose action carries neither data nor "tavText".
std::vector<std::pair<int, std::string>> menuPopupItems(WindowHandle window, int popup) {
  std::vector<std::pair<int, std::string>> out;
  QMenu* menu = qt::popupOf(window, popup);
  if (menu == nullptr) return out;
  for (QAction* a : menu->actions()) {
    if (a->isSeparator()) {
      out.emplace_back(0, std::string());
    } else {
      const QByteArray text = a->property("tavText").toByteArray();
      out.emplace_back(a->data().toInt(),
                       std::string(text.constData(), static_cast<std::size_t>(text.size())));
    }
  }
  return out;
}

}  // namespace tav
