// Collecting, ordering and naming the descendant chart's tree.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <tuple>
#include <utility>

#include "charts/descendant_chart.h"
#include "resources/show_message.h"
#include "store/families.h"
#include "store/person_text.h"

namespace tav {
namespace {

bool sameCouple(const DescendantNode& a, const DescendantNode& b) {
  return (a.person == b.person && a.spouse == b.spouse) ||
         (a.person == b.spouse && a.spouse == b.person);
}

// True when `refno` is the person or spouse of a node other than `self`.
bool occursElsewhere(const DescendantChart& chart, int refno, int self) {
  if (refno == kUnknownParent) return false;
  for (int k = 0; k < static_cast<int>(chart.nodes.size()); ++k) {
    const DescendantNode& n = chart.nodes[static_cast<std::size_t>(k)];
    if (k != self && (n.person == refno || n.spouse == refno)) return true;
  }
  return false;
}

bool hasSameCoupleElsewhere(const DescendantChart& chart, int self) {
  const DescendantNode& node = chart.nodes[static_cast<std::size_t>(self)];
  for (int k = 0; k < static_cast<int>(chart.nodes.size()); ++k)
    if (k != self && sameCouple(chart.nodes[static_cast<std::size_t>(k)], node)) return true;
  return false;
}

int birthSortYear(const PersonRecord& p) {
  return p.birthYear > 0 ? p.birthYear : kNoBirthYear;
}

// Appends a node; -1 (message 136) when the table is full.
int appendNode(Database& db, DescendantChart& chart, const DescendantNode& node) {
  if (static_cast<int>(chart.nodes.size()) >= kMostDescendantNodes) {
    showMessage(db.host(), db.owner(), MSG_TOO_MANY_DESCENDANTS);
    return -1;
  }
  chart.nodes.push_back(node);
  return static_cast<int>(chart.nodes.size()) - 1;
}

// A further couple of the person of node `i`, with `partner`.
int appendCouple(Database& db, DescendantChart& chart, int i, int partner) {
  DescendantNode couple;
  const DescendantNode& first = chart.nodes[static_cast<std::size_t>(i)];
  couple.person = first.person;
  couple.sortBirth = first.sortBirth;
  couple.parentNode = first.parentNode;
  couple.generation = first.generation;
  couple.processed = true;
  couple.spouse = partner;
  return appendNode(db, chart, couple);
}

struct Partner {
  int refno;
  int node;
};
using Partners = std::vector<Partner>;

// Gives node `i`'s person a couple with `partner`: node i itself while it
// has no spouse, else a new node. Returns the couple's node, -1 on failure.
int coupleWith(Database& db, DescendantChart& chart, int i, int partner, Partners& partners) {
  int couple = i;
  if (chart.nodes[static_cast<std::size_t>(i)].spouse == -1) {
    chart.nodes[static_cast<std::size_t>(i)].spouse = partner;
  } else {
    couple = appendCouple(db, chart, i, partner);
    if (couple < 0) return -1;
  }
  partners.push_back({partner, couple});
  if (hasSameCoupleElsewhere(chart, couple))
    chart.nodes[static_cast<std::size_t>(couple)].drawn = false;
  return couple;
}

// The spouses of node i's marriages, earliest first. False on failure.
bool addSpouses(Database& db, DescendantChart& chart, int i, Partners& partners) {
  const int person = chart.nodes[static_cast<std::size_t>(i)].person;
  EventList marriages;
  marriagesOf(db, person, marriages);
  for (int event : marriages) {
    if (event < 0) break;
    if (!db.readEvent(event)) return false;
    const int first = db.EventBuffer.persons[0];
    const int partner = first == person ? db.EventBuffer.persons[1] : first;
    if (partner > 0 && coupleWith(db, chart, i, partner, partners) < 0) return false;
  }
  return true;
}

// The children of node i's person, each under the couple with its other
// parent. A couple whose other parent has a node elsewhere still gets its
// children: only that parent's own node is shown elsewhere, so children of
// two descendants (cousins) are drawn once, under one of their couples.
bool addChildren(Database& db, DescendantChart& chart, int i, int generations, Partners& partners) {
  const int person = chart.nodes[static_cast<std::size_t>(i)].person;
  const int generation = chart.nodes[static_cast<std::size_t>(i)].generation;
  EventList births;
  childrenOf(db, person, births);
  for (int event : births) {
    if (event < 0) break;
    if (!db.readEvent(event)) return false;
    const int child = db.EventBuffer.persons[0];
    const int first = db.EventBuffer.persons[1];
    int other = first == person ? db.EventBuffer.persons[2] : first;
    if (other < 1) other = kUnknownParent;
    auto listed = std::find_if(partners.begin(), partners.end(),
                               [&](const Partner& p) { return p.refno == other; });
    const int couple =
        listed != partners.end() ? listed->node : coupleWith(db, chart, i, other, partners);
    if (couple < 0) return false;
    const DescendantNode& parents = chart.nodes[static_cast<std::size_t>(couple)];
    if (!parents.drawn || parents.shownElsewhere) continue;
    if (generation >= generations - 1) return true;
    DescendantNode node;
    node.person = child;
    node.parentNode = couple;
    node.generation = generation + 1;
    const int added = appendNode(db, chart, node);
    if (added < 0) return false;
    if (occursElsewhere(chart, child, added)) {
      if (!db.readPerson(child)) return false;
      DescendantNode& shown = chart.nodes[static_cast<std::size_t>(added)];
      shown.sortBirth = birthSortYear(db.PersonBuffer);
      shown.processed = true;
      shown.shownElsewhere = true;
    }
  }
  return true;
}

}  // namespace

int descendantGenerations(int stored) {
  if (stored < 2) return 4;
  return std::min(stored, 10);
}

int buildDescendantNodes(Database& db, DescendantChart& chart, int person, int generations) {
  chart = DescendantChart{};
  chart.person = person;
  chart.nodes.reserve(kMostDescendantNodes);
  if (!db.readPerson(person)) return -1;
  DescendantNode root;
  root.person = person;
  root.sortBirth = birthSortYear(db.PersonBuffer);
  root.generation = 0;
  chart.nodes.push_back(root);
  for (int i = 0; i < static_cast<int>(chart.nodes.size()); ++i) {
    DescendantNode& node = chart.nodes[static_cast<std::size_t>(i)];
    if (node.processed) continue;
    node.processed = true;
    if (!db.readPerson(node.person)) return -1;
    node.sortBirth = birthSortYear(db.PersonBuffer);
    if (occursElsewhere(chart, node.person, i)) {
      node.shownElsewhere = true;
      continue;
    }
    Partners partners;
    if (!addSpouses(db, chart, i, partners)) return -1;
    if (!addChildren(db, chart, i, generations, partners)) return -1;
  }
  return static_cast<int>(chart.nodes.size());
}

bool collectDescendantChart(Database& db, Host& host, WindowHandle owner, int person,
                            int generations, DescendantChart& chart) {
  int count = -1;
  bool noMemory = false;
  {
    const WaitCursor wait(host);
    try {
      count = buildDescendantNodes(db, chart, person, generations);
      if (count > 1) {
        orderDescendantEntries(chart);
        descendantBoxTexts(db, chart);
      }
    } catch (const std::bad_alloc&) {
      noMemory = true;
    }
  }
  // The messages come with the normal cursor back.
  if (noMemory) {
    chart = {};
    showMessage(host, owner, MSG_NO_MEMORY);
    return false;
  }
  if (count == 1) showMessage(host, owner, MSG_NO_DESCENDANTS);
  return count > 1;
}

void orderDescendantEntries(DescendantChart& chart) {
  chart.entries.clear();
  // Each node gets its entry as the entry is made, so that a child's
  // parentEntry is known from the start.
  for (int k = 0; k < static_cast<int>(chart.nodes.size()); ++k) {
    DescendantNode& node = chart.nodes[static_cast<std::size_t>(k)];
    node.entry = -1;
    if (!node.drawn) continue;
    node.entry = static_cast<int>(chart.entries.size());
    chart.entries.push_back({k, node.generation, node.person, node.spouse, -1, -1});
  }
  auto parentOf = [&](const DisplayEntry& e) {
    const int parent = chart.nodes[static_cast<std::size_t>(e.node)].parentNode;
    return parent < 0 ? -1 : chart.nodes[static_cast<std::size_t>(parent)].entry;
  };
  // Sorting a generation only after the one above it has its final places
  // gives the order the keys ask for in one pass per generation: parents
  // first, then birth year, refno and the spouse's refno.
  std::stable_sort(
      chart.entries.begin(), chart.entries.end(),
      [](const DisplayEntry& a, const DisplayEntry& b) { return a.generation < b.generation; });
  auto begin = chart.entries.begin();
  while (begin != chart.entries.end()) {
    auto end = std::find_if(begin, chart.entries.end(), [&](const DisplayEntry& e) {
      return e.generation != begin->generation;
    });
    for (auto e = begin; e != end; ++e) e->parentEntry = parentOf(*e);
    std::sort(begin, end, [&](const DisplayEntry& a, const DisplayEntry& b) {
      const DescendantNode& na = chart.nodes[static_cast<std::size_t>(a.node)];
      const DescendantNode& nb = chart.nodes[static_cast<std::size_t>(b.node)];
      return std::tie(a.parentEntry, na.sortBirth, na.person, na.spouse) <
             std::tie(b.parentEntry, nb.sortBirth, nb.person, nb.spouse);
    });
    for (auto e = begin; e != end; ++e)
      chart.nodes[static_cast<std::size_t>(e->node)].entry =
          static_cast<int>(e - chart.entries.begin());
    begin = end;
  }
  for (int k = static_cast<int>(chart.entries.size()) - 1; k >= 0; --k) {
    const int parent = chart.entries[static_cast<std::size_t>(k)].parentEntry;
    if (parent >= 0) chart.entries[static_cast<std::size_t>(parent)].firstChild = k;
  }
}

namespace {

DescendantBoxText personBoxText(const PersonRecord& p, bool shownElsewhere) {
  const PersonBoxLines box = personBoxLines(p);
  return {box.line1, box.line2, shownElsewhere ? "(shown elsewhere)" : box.years};
}

int addText(DescendantChart& chart, DescendantBoxText text) {
  chart.texts.push_back(std::move(text));
  return static_cast<int>(chart.texts.size()) - 1;
}

const DescendantBoxText kUnknownText{"(unknown)", "", ""};

}  // namespace

void descendantBoxTexts(Database& db, DescendantChart& chart) {
  chart.texts.clear();
  const DisplayEntry* previous = nullptr;
  for (const DisplayEntry& entry : chart.entries) {
    DescendantNode& node = chart.nodes[static_cast<std::size_t>(entry.node)];
    node.personText = node.spouseText = -1;
    const bool samePerson = previous != nullptr && previous->generation == entry.generation &&
                            previous->person == entry.person;
    if (samePerson) {
      // Another couple of the person beside: its person column stays empty.
      node.personText = addText(chart, {});
      if (entry.spouse == -1 || entry.spouse == kUnknownParent)
        node.spouseText = addText(chart, kUnknownText);
      else if (db.readPerson(entry.spouse))
        node.spouseText = addText(chart, personBoxText(db.PersonBuffer, node.shownElsewhere));
      continue;
    }
    if (entry.person > 0 && db.readPerson(entry.person))
      node.personText = addText(chart, personBoxText(db.PersonBuffer, node.shownElsewhere));
    if (entry.spouse == kUnknownParent)
      node.spouseText = addText(chart, kUnknownText);
    else if (entry.spouse > 0 && db.readPerson(entry.spouse))
      node.spouseText = addText(chart, personBoxText(db.PersonBuffer, node.shownElsewhere));
    previous = &entry;
  }
}

}  // namespace tav
