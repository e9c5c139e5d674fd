/*
 * Turns a RelationsChoice into a sorted list of refnos and into the texts and print-out that go
 * with it. collectRelationsList gathers the set, sorts it and reports an empty one; its result is
 * what printRelationsList expects as refnos. The title functions each look the person up again
 * through nameOf, which overwrites db.PersonBuffer, so a caller must not count on that buffer
 * afterwards.
 */
#include "views/relations_list.h"

#include <optional>

#include "resources/messages.h"
#include "resources/show_message.h"
#include "resources/strings.h"
#include "store/person_text.h"
#include "store/relatives.h"
#include "views/person_list_print.h"

namespace tav {
namespace {

// The switch has no default, so a compiler can warn when a kind is added; kRelations breaks out to
// the last return.
MessageId noneMessage(RelationKind kind) {
  switch (kind) {
    case RelationKind::kAncestors:
      return MSG_NO_ANCESTORS;
    case RelationKind::kDescendants:
      return MSG_NO_DESCENDANTS;
    case RelationKind::kRelations:
      break;
  }
  return MSG_NO_RELATIONS;
}

int collect(Database& db, const RelationsChoice& c, std::vector<int>& out) {
  switch (c.kind) {
    case RelationKind::kAncestors:
      return collectAncestors(db, c.person, out, c.includeSpouses);
    case RelationKind::kDescendants:
      return collectDescendants(db, c.person, out, c.includeSpouses);
    case RelationKind::kRelations:
      break;
  }
  // The spouse flag is not passed on here, so includeSpouses has no effect on relations.
  return collectRelations(db, c.person, out);
}

int sortList(Database& db, const RelationsChoice& c, std::vector<int>& refnos) {
  switch (c.order) {
    case RelationOrder::kName:
      return sortByName(db, refnos);
    case RelationOrder::kAge:
      // The flag reverses the age order for ancestors only.
      return sortByAge(db, refnos, c.kind == RelationKind::kAncestors);
    case RelationOrder::kRefno:
      break;
  }
  return sortByRefno(refnos);
}

// The chosen person's name in `chars` characters; nothing when unreadable.
std::optional<std::string> nameOf(Database& db, const RelationsChoice& c, int chars) {
  // The order matters: readPerson is tried only on a refno that passed validPerson, and
  // nameForWidth then works from the buffer it filled.
  if (!db.validPerson(c.person) || db.readPerson(c.person) == 0) return std::nullopt;
  return nameForWidth(db.PersonBuffer, chars);
}

std::string filled(MessageId format, const std::string& name) {
  // Copied into a string because formatText takes a C string and a string_view need not end in a
  // zero.
  const std::string text(res::stringText(format));
  return formatText(text.c_str(), name.c_str());
}

}  // namespace

std::vector<int> collectRelationsList(Database& db, const RelationsChoice& choice) {
  std::vector<int> refnos;
  {
    // The inner block ends the hourglass before any message about an empty set is shown.
    WaitCursor wait(db.host());
    // A set of one needs no sort and so cannot fail in one. A failed sort returns at once, past
    // the message below, so the user is not also told that there are no relatives.
    if (collect(db, choice, refnos) > 0 && refnos.size() > 1 && sortList(db, choice, refnos) == 0)
      return {};
  }
  if (refnos.empty()) showMessage(db.host(), db.owner(), noneMessage(choice.kind));
  return refnos;
}

std::string relationsTitle(Database& db, const RelationsChoice& choice) {
  const char* word = choice.kind == RelationKind::kAncestors     ? "ancestors"
                     : choice.kind == RelationKind::kDescendants ? "descendants"
                                                                 : "relatives";
  // An unreadable person leaves the title ending in "of ", where the print title below shows "?"
  // instead.
  return programTitle() + " - " + word + " of " + nameOf(db, choice, 43).value_or("");
}

std::string relationsPrintHeading(Database& db, const RelationsChoice& choice) {
  const MessageId format = choice.kind == RelationKind::kAncestors     ? MSG_PRINT_ANCESTORS_OF
                           : choice.kind == RelationKind::kDescendants ? MSG_PRINT_DESCENDANTS_OF
                                                                       : MSG_PRINT_RELATIONS_OF;
  return filled(format, nameOf(db, choice, 48).value_or(""));
}

std::string relationsPrintTitle(Database& db, const RelationsChoice& choice) {
  const MessageId format = choice.kind == RelationKind::kAncestors     ? MSG_ANCESTORS_OF
                           : choice.kind == RelationKind::kDescendants ? MSG_DESCENDANTS_OF
                                                                       : MSG_RELATIONS_OF;
  return filled(format, nameOf(db, choice, 40).value_or("?"));
}

int printRelationsList(PrintDevice& device, PrintJob& job, Database& db,
                       const RelationsChoice& choice, const std::vector<int>& refnos, bool full,
                       const PageBorders& borders) {
  // The title is built before printPeopleList starts, so its read of the person's record cannot
  // disturb the printing.
  return printPeopleList(device, job, db, refnos,
                         {.title = relationsPrintTitle(db, choice),
                          .documentName = "Relations List",
                          .full = full,
                          .birthLines = 7,
                          .baptismLines = 7,
                          .marriageLines = 6,
                          .deathLines = 7},
                         borders);
}

std::string_view relationsHintText() {
  return res::stringText(MSG_RELATIONS_HINT);
}

}  // namespace tav
