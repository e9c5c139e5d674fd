// The charts when memory runs out while they collect their tables: every
// allocation in turn is made to fail, and each failure ends in message 8
// and no chart (or the whole chart), never in a crash or a half-made chart. This test program
// replaces the allocator to fail the n-th allocation on request.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "charts/ancestor_chart.h"
#include "charts/descendant_chart.h"
#include "resources/messages.h"
#include "support/family.h"
#include "support/recording_dc.h"

namespace {

long failingIn = 0;  // 0: allocations work; n: the n-th from now fails
bool failed = false;

}  // namespace

void* operator new(std::size_t size) {
  if (failingIn > 0 && --failingIn == 0) {
    failed = true;
    throw std::bad_alloc();
  }
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
// The forms that do not throw fail the same way, and every form ends in
// free, so that no deletion meets an allocation made by another allocator.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return operator new(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept {
  return operator new(size, nothrow);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace tav::test {
namespace {

// Runs `make` with the n-th allocation failing, n = 1, 2, ... until it runs
// without a failure. Each run either gives message 8 and no chart, or (an
// allocation the library could do without, a sort's scratch buffer) the
// whole chart, as `whole` is when every allocation is granted.
template <typename Make, typename People>
void sweepAllocations(Family& f, Make make, People people) {
  ASSERT_TRUE(make());
  const std::vector<int> whole = people();
  int refused = 0;
  for (long n = 1;; ++n) {
    f.host.clear();
    f.host.cursors.clear();
    f.host.cursors.reserve(100);  // the host's record is the test's, not the chart's
    failed = false;
    failingIn = n;
    const bool made = make();
    failingIn = 0;
    if (!failed) {
      EXPECT_GT(refused, 0) << "the chart allocates its tables";
      return;
    }
    if (made) {
      ASSERT_EQ(people(), whole) << "allocation " << n;
      ASSERT_TRUE(f.host.messageIds().empty()) << "allocation " << n;
    } else {
      ++refused;
      ASSERT_TRUE(people().empty()) << "allocation " << n;
      ASSERT_EQ(f.host.messageIds(), std::vector<int>{MSG_NO_MEMORY}) << "allocation " << n;
    }
    ASSERT_TRUE(f.db.isOpen() && !f.db.handleLost()) << "the file stays open, allocation " << n;
  }
}

// Ann, her husband Tom, their children and Ann's parents.
struct SmallFamily {
  SmallFamily() {
    ann = f.person("Hill", "Ann", 'F').born(1900);
    tom = f.person("Dale", "Tom", 'M').born(1898);
    f.marriage(ann, tom, 1920);
    PersonRef(f, ann).parents(f.person("Hill", "George", 'M'), f.person("Roe", "Mary", 'F'));
    kid = f.person("Dale", "Kid", 'M').born(1921).parents(tom, ann);
    f.person("Dale", "Sue", 'F').born(1923).parents(tom, ann);
  }
  Family f;
  int ann = 0, tom = 0, kid = 0;
};

TEST(ChartsOutOfMemory, TheAncestorChartGivesMessage8AndNoChart) {
  SmallFamily s;
  RecordingDC dc;
  AncestorList list;
  sweepAllocations(
      s.f, [&] { return makeAncestorChart(s.f.db, s.f.host, 0, dc, s.kid, 4, list); },
      [&] {
        std::vector<int> people;
        for (const AncestorEntry& e : list.entries) people.push_back(e.refno);
        return people;
      });
}

TEST(ChartsOutOfMemory, TheDescendantChartGivesMessage8AndNoChart) {
  SmallFamily s;
  DescendantChart chart;
  bool made = false;
  sweepAllocations(
      s.f,
      [&] {
        chart = {};
        return made = collectDescendantChart(s.f.db, s.f.host, 0, s.ann, 4, chart);
      },
      [&] {
        std::vector<int> people;
        if (made)
          for (const DisplayEntry& e : chart.entries) people.push_back(e.person);
        return people;
      });
}

}  // namespace
}  // namespace tav::test
