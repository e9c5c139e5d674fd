#pragma once
// The desktop's own dialogs: open file, save file and font choice. Paths
// are the host's paths (UTF-8 on this system, never converted); names and
// titles shown are code page 1252.
#include <optional>
#include <string>

#include "platform/desktop.h"
#include "platform/host.h"

namespace tav {

struct FileDialogRequest {
  std::string title = {};             // "Open a Taviolin file"
  std::string filterName = {};        // "Taviolin data file"
  std::string pattern = {};           // "*.kvb": matched without regard to case
  std::string initialDirectory = {};  // empty: the current directory
  std::string proposedName = {};      // save: the name offered ("DATA.KVB")
  std::string defaultExtension = {};  // "KVB": added to a name typed without one
  bool mustExist = false;             // open: the file must exist
  bool confirmOverwrite = false;      // save: ask before choosing an existing file
};

// The path the user chose (absolute), nothing when cancelled.
std::optional<std::string> openFileDialog(WindowHandle owner, const FileDialogRequest& request);
std::optional<std::string> saveFileDialog(WindowHandle owner, const FileDialogRequest& request);

// A font as the font-choice dialog offers and returns it.
struct FontChoice {
  std::string title = {};  // the dialog's caption ("Chart font"); empty: "Font"
  std::string face = {};   // code page 1252
  int pointSize = 10;      // in points
  int pixelHeight = 0;     // character height in screen pixels (at the screen's resolution)
  int weight = 400;
  bool italic = false;
};
// The font-choice dialog over the screen's fonts, starting at `initial`;
// nothing when cancelled. A chosen face whose name does not fit 31 bytes is
// refused in the dialog (the user is told and chooses again).
std::optional<FontChoice> fontDialog(WindowHandle owner, const FontChoice& initial);

}  // namespace tav
