// Pictures of every dialog template and window class, for review.
#include <QDir>
#include <QImage>
#include <QLayout>
#include <QPixmap>
#include <cstdio>

#include "platform/gallery.h"
#include "platform/qt/qt_windows.h"

namespace tav {
namespace {

bool save(QWidget* widget, const QString& path) {
  widget->show();
  if (widget->layout() != nullptr) widget->layout()->activate();
  const QPixmap picture = widget->grab();
  return !picture.isNull() && picture.save(path, "PNG");
}

}  // namespace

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
