/*
 * Splits a filter string at its dollar signs and packs it with the other settings into a request.
 */
#include "ui/file_dialog_request.h"

namespace tav {

FileDialogRequest fileDialogRequest(std::string_view title, std::string_view filter,
                                    std::string initialDirectory, std::string defaultExtension) {
  const std::size_t first = filter.find('$');
  const std::size_t second = filter.find('$', first == std::string_view::npos ? first : first + 1);
  FileDialogRequest r;
  r.title = std::string(title);
  r.filterName = std::string(filter.substr(0, first));
  // "Data$*.kvb$$" has signs at 4 and 10, so the pattern is the 5 characters from 5. Without a
  // second sign it runs to the end; without any it stays empty.
  if (first != std::string_view::npos)
    r.pattern = std::string(filter.substr(first + 1, second - first - 1));
  r.initialDirectory = std::move(initialDirectory);
  r.defaultExtension = std::move(defaultExtension);
  return r;
}

}  // namespace tav
