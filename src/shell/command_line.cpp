/*
 * Joins the first program argument to the current directory when it is relative and returns it
 * only if the database accepts the path.
 */
#include "shell/command_line.h"

namespace tav {

std::string commandLineDataFile(const std::vector<std::string>& args,
                                const std::filesystem::path& currentDirectory, Database& db) {
  if (args.empty() || args.front().size() <= 2) return {};
  const std::filesystem::path given(args.front());
  const std::string path = (given.is_absolute() ? given : currentDirectory / given).string();
  return db.pathUsable(path) != 0 ? path : std::string();
}

}  // namespace tav
