#pragma once
// Linking two people on file, without its windows: who may not be chosen,
// the link-type lines, and the four kinds of link.
#include <array>
#include <string>
#include <vector>

#include "editing/family_links.h"
#include "platform/host.h"

namespace tav {

inline constexpr int kLinkFromNameChars = 78;  // LinkToDlgBox's from-person
inline constexpr int kLinkTypeFromChars = 94;  // "of " and the from-person
inline constexpr int kLinkTypeToChars = 98;
inline constexpr int kLinkQuestionChars = 39;  // "Is %s the other parent?"
inline constexpr int kMostExcluded = 100;

enum LinkKind {
  kLinkCancelled = -1,
  kLinkParent = 1,
  kLinkChild = 2,
  kLinkSpouse = 3,
  kLinkSibling = 4
};

// The from-person's family already linked: the parents of their birth,
// their full brothers and sisters (20 at most), children and spouses.
std::vector<int> linkExcluded(Database& db, int from);

// The link-type list: "Parent", "Child", the brother or sister line by the
// to-person's sex, the spouse line by the from-person's.
std::array<std::string, 4> linkTypeLines(char toSex, char fromSex);
// The kind of each line, in the list's order.
inline constexpr LinkKind kLinkLineKinds[] = {kLinkParent, kLinkChild, kLinkSibling, kLinkSpouse};

// "Parent" needs room among the from-person's parents, "Child" among the
// to-person's: false when the birth already names two.
bool birthHasRoom(Database& db, int person);

// Performs the link: `to` is a parent, child, spouse or brother or sister
// of `from`. Messages 37, 38, 196 to 199 as they arise; false when it
// stopped at one (events made before it stay).
bool performLink(Database& db, Host& host, WindowHandle owner, int from, int to, LinkKind kind);

}  // namespace tav
