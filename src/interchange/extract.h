#pragma once
// Extract to a new data file: copies everyone, or the ancestors,
// descendants or relations of one person, into a new file of its own title
// and size, renumbered from 1, with their events and notes. The open file is
// not changed.
#include <string>

#include "platform/file.h"
#include "store/database.h"

namespace tav {

enum class ExtractSelection { kEveryone, kAncestors, kDescendants, kRelations };

// What the extract dialog collects.
struct ExtractRequest {
  std::string path;    // the new file, as typed
  std::string title;   // code page 1252, as typed (at most 31 characters are kept)
  int people = 0;      // person slots of the new file
  int events = 0;      // event slots of the new file
  ExtractSelection selection = ExtractSelection::kEveryone;
  int person = 0;      // the chosen person; 0 when nobody was chosen
};

// What the completion dialog shows.
struct ExtractResult {
  int people = 0;  // usedPeople of the new file
  int events = 0;  // usedEvents of the new file
  std::string path;
  std::string title;
  // "Copied %d people and %d events".
  std::string completionText() const;
};

// The checks of the dialog's O&K, in its order: a person chosen (170) who
// exists (169), a title (19), a path (168), an existing file that can be
// used (234) and may be overwritten (the question, through the host), then
// the slot counts as a new file's (16, 17, 42, 43, 161). 1 when all pass;
// otherwise the first failure's message was shown (or Cancel was answered)
// and the dialog stays open.
int checkExtractRequest(Database& db, FileSystem& files, const ExtractRequest& request);

// Writes the new file for a request that passed the checks. 1 when it was
// written whole (`result` filled); 0 when the extract ended with a message.
int extractDatabase(Database& db, FileSystem& files, const ExtractRequest& request,
                    ExtractResult& result);

}  // namespace tav
