// Pictures of every dialog template and window class, for review.
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <cstdio>

#include "platform/gallery.h"
#include "platform/qt/qt_windows.h"
#include "platform/qt/ui_hooks.h"

namespace tav {
namespace {

// The window as the desktop shows it: its caption in a title bar above
// what the window itself draws.
bool save(QWidget* widget, const QString& path) {
  // The widget is shown and its layout carried out at once, without waiting for the event loop, so
  // that the grab finds the children in their places.
  widget->show();
  if (widget->layout() != nullptr) widget->layout()->activate();
  const QPixmap inside = widget->grab();
  if (inside.isNull()) return false;
  const QFont font = QApplication::font("QMdiSubWindowTitleBar");
  const int bar = galleryTitleBarHeight();
  QPixmap picture(inside.width(), inside.height() + bar);
  const QPalette palette = QApplication::palette();
  picture.fill(palette.color(QPalette::Window));
  QPainter painter(&picture);
  painter.fillRect(0, 0, picture.width(), bar, palette.color(QPalette::Highlight));
  painter.setPen(palette.color(QPalette::HighlightedText));
  painter.setFont(font);
  // The caption keeps 6 pixels free on either side, 12 in all, and is elided to that same width so
  // that a long one ends in dots instead of being cut off.
  painter.drawText(
      QRect(6, 0, picture.width() - 12, bar), Qt::AlignVCenter | Qt::AlignLeft,
      QFontMetrics(font).elidedText(widget->windowTitle(), Qt::ElideRight, picture.width() - 12));
  painter.drawPixmap(0, bar, inside);
  // The painter has to let go of the pixmap before it is written out.
  painter.end();
  return picture.save(path, "PNG");
}

}  // namespace

// Text height in the title bar's font plus 8 pixels. save() draws its bar to this measure, so in a
// picture the window's own contents start at this y.
int galleryTitleBarHeight() {
  return QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).height() + 8;
}

// `hooks` is the set installed while the object lives; `before` is what it replaced, possibly
// null, and is put back by the destructor.
struct DialogPictures::Hooks {
  qt::UiHooks hooks;
  qt::UiHooks* before = nullptr;
};

// Starts from a copy of the hooks already installed, so the others stay in force and only
// dialogShown is replaced. Several of these objects must be destroyed in reverse order of
// creation, since each puts back the pointer it found.
DialogPictures::DialogPictures(std::string dir)
    : dir_(std::move(dir)), hooks_(std::make_unique<Hooks>()) {
  QDir().mkpath(QString::fromStdString(dir_));
  hooks_->before = qt::uiHooks();
  if (hooks_->before != nullptr) hooks_->hooks = *hooks_->before;
  // Ending the dialog with result 0 once it has been drawn, even if drawing failed, keeps it from
  // waiting for a user. The function holds `this`, so it may only stay installed while the object
  // lives.
  hooks_->hooks.dialogShown = [this](WindowHandle dialog, bool) {
    const std::string name = dialogName(dialog);
    if (renderWindow(dir_, name, dialog))
      written_.push_back(QDir(QString::fromStdString(dir_))
                             .filePath(qt::fromCp1252(name) + QStringLiteral(".png"))
                             .toStdString());
    endDialog(dialog, 0);
  };
  qt::setUiHooks(&hooks_->hooks);
}

DialogPictures::~DialogPictures() {
  qt::setUiHooks(hooks_->before);
}

// Makes, draws and destroys each dialog and then each window class, at `cx` by `cy`. A failure
// goes to stderr and the run carries on; the result lists only the pictures written, and is empty
// when the folder cannot be made.
std::vector<std::string> renderGallery(const std::string& dir,
                                       std::span<const DialogTemplate> dialogs,
                                       std::span<const std::string_view> windowClasses, int cx,
                                       int cy) {
  std::vector<std::string> written;
  const QDir folder(QString::fromStdString(dir));
  if (!folder.exists() && !QDir().mkpath(folder.path())) {
    std::fprintf(stderr, "gallery: cannot make the folder %s\n", dir.c_str());
    return written;
  }
  // Destroys the window whether or not its picture was saved, so the windows do not pile up.
  auto report = [&](std::string_view name, WindowHandle h) {
    qt::WindowRecord* r = qt::record(h);
    const QString path = folder.filePath(qt::fromCp1252(name) + QStringLiteral(".png"));
    if (r != nullptr && save(r->widget, path))
      written.push_back(path.toStdString());
    else
      std::fprintf(stderr, "gallery: could not render %.*s\n", static_cast<int>(name.size()),
                   name.data());
    destroyWindow(h);
  };
  for (const DialogTemplate& t : dialogs) report(t.name, qt::makeDialog(0, t, nullptr, false));
  // A window class that needs an open file refuses to be made here; its
  // picture comes from renderWindow once a file is open.
  for (std::string_view name : windowClasses)
    report(name, createWindow({.className = name, .caption = name, .cx = cx, .cy = cy}));
  return written;
}

// Draws a window that is already open and leaves it open. The folder is not made here, so it must
// exist beforehand.
bool renderWindow(const std::string& dir, std::string_view name, WindowHandle window) {
  qt::WindowRecord* r = qt::record(window);
  const QString path =
      QDir(QString::fromStdString(dir)).filePath(qt::fromCp1252(name) + QStringLiteral(".png"));
  if (r != nullptr && save(r->widget, path)) return true;
  std::fprintf(stderr, "gallery: could not render %.*s\n", static_cast<int>(name.size()),
               name.data());
  return false;
}

}  // namespace tav
