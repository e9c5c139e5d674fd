// The open and save dialogs.
#include <QDir>
#include <QFile>
#include <QFileDialog>

#include "platform/common_dialogs.h"
#include "platform/qt/qt_windows.h"

namespace tav {
namespace {

// Both dialogs run through here and differ only by `save`. The answer is the cleaned path in the
// file system's own encoding, or nullopt when the user cancels or nothing is selected.
std::optional<std::string> run(WindowHandle owner, const FileDialogRequest& request, bool save) {
  // A fileDialog hook answers in place of the widget, so no dialog is built and its result goes
  // back unchanged.
  if (qt::UiHooks* hooks = qt::uiHooks(); hooks != nullptr && hooks->fileDialog)
    return hooks->fileDialog(request, save);
  qt::WindowRecord* r = qt::record(owner);
  QFileDialog dialog(r != nullptr ? r->widget->window() : nullptr, qt::fromCp1252(request.title));
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setOption(QFileDialog::ReadOnly, false);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Saving may name a file that does not exist yet, and so may opening without mustExist; only an
  // open with mustExist is held to existing files.
  dialog.setFileMode(save || !request.mustExist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (save && !request.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  QStringList filters;
  // QFileDialog takes its wildcards from the parentheses: a filterName of "Data" and a pattern of
  // "*.kvb" give "Data (*.kvb)". It goes in ahead of "All files" because the dialog starts on the
  // first filter.
  if (!request.pattern.empty())
    filters << QStringLiteral("%1 (%2)").arg(qt::fromCp1252(request.filterName),
                                             QString::fromStdString(request.pattern));
  filters << QObject::tr("All files (*)");
  dialog.setNameFilters(filters);
  // "*.kvb" also lists FAMILY.KVB: the filter is matched without regard to case.
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
  dialog.setDirectory(request.initialDirectory.empty()
                          ? QDir::currentPath()
                          : QFile::decodeName(request.initialDirectory.c_str()));
  if (!request.defaultExtension.empty())
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
  if (!request.proposedName.empty()) dialog.selectFile(qt::fromCp1252(request.proposedName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QFile::encodeName(QDir::cleanPath(dialog.selectedFiles().front())).toStdString();
}

}  // namespace

std::optional<std::string> openFileDialog(WindowHandle owner, const FileDialogRequest& request) {
  return run(owner, request, false);
}

std::optional<std::string> saveFileDialog(WindowHandle owner, const FileDialogRequest& request) {
  return run(owner, request, true);
}

}  // namespace tav
