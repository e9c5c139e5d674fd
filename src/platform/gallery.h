#pragma once
// Pictures and checks of the program's dialogs and windows, so that their
// look can be reviewed and their templates kept tidy.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop.h"
#include "platform/host.h"
#include "platform/templates.h"

namespace tav {

// Renders every dialog template to "<dir>/<name>.png" (controls showing their
// template texts) and, for every class in `windowClasses`, a window of that
// class at `cx` x `cy` to "<dir>/<class>.png" (registeredClasses() names
// them all). Returns the files written; what failed is reported on standard
// error and left out.
std::vector<std::string> renderGallery(const std::string& dir,
                                       std::span<const DialogTemplate> dialogs,
                                       std::span<const std::string_view> windowClasses = {},
                                       int cx = 480, int cy = 320);

// Saves a picture of a window that exists (a view opened on a file) as
// DIR/NAME.png. False, after saying why on standard error, when it cannot.
bool renderWindow(const std::string& dir, std::string_view name, WindowHandle window);

// Every picture shows the window's caption in a title bar this high above
// what the window draws.
int galleryTitleBarHeight();

// While one lives, every dialog that opens is pictured as it is shown - the
// texts its procedure set and what it drew - as DIR/<template name>.png,
// and is then ended with 0, as Cancel would end it.
class DialogPictures {
 public:
  explicit DialogPictures(std::string dir);
  ~DialogPictures();
  DialogPictures(const DialogPictures&) = delete;
  DialogPictures& operator=(const DialogPictures&) = delete;
  const std::vector<std::string>& written() const { return written_; }

 private:
  struct Hooks;
  std::string dir_;
  std::vector<std::string> written_;
  std::unique_ptr<Hooks> hooks_;
};

// The faults of a template, one line each ("FileNewDlgBox: control 101 ..."):
// a control outside the dialog, two controls overlapping (a group box may
// hold controls that lie wholly inside it), a text wider or taller than its
// control in the template's font. Empty when it is tidy.
std::vector<std::string> checkTemplate(const DialogTemplate& dialog);

}  // namespace tav
