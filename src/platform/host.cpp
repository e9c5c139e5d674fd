#include "platform/host.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "resources/strings.h"
#include "resources/version.h"

namespace tav {
namespace {

std::string vformat(const char* format, va_list args) {
  va_list again;
  va_copy(again, args);
  int n = std::vsnprintf(nullptr, 0, format, args);
  std::string out;
  if (n > 0) {
    out.resize(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(out.data(), out.size(), format, again);
    out.resize(static_cast<std::size_t>(n));
  }
  va_end(again);
  return out;
}

int showText(Host& host, WindowHandle owner, int id, std::string text) {
  MessageRequest request;
  request.id = id;
  request.text = std::move(text);
  request.caption = programTitle();
  return host.messageBox(owner, request);
}

}  // namespace

std::string programTitle() {
  return std::string(res::kProductName) + " " + std::string(res::kProductVersion);
}

std::string formatText(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string out = vformat(format, args);
  va_end(args);
  return out;
}

int showMessage(Host& host, WindowHandle owner, MessageId id) {
  return showText(host, owner, id, std::string(res::stringText(id)));
}

int showNumberedMessage(Host& host, WindowHandle owner, int id, ...) {
  std::string format(res::stringText(id));
  va_list args;
  va_start(args, id);
  std::string text = vformat(format.c_str(), args);
  va_end(args);
  return showText(host, owner, id, std::move(text));
}

}  // namespace tav
