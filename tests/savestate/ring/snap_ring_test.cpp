// The snapshot ring: depth limits, eviction of the oldest tick, replacement,
// drop-after and where the next store lands, unsigned ticks.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <vector>

#include "savestate/ring/ring.h"

namespace savestate_test {
namespace {

// A one-byte buffer holding `tag`.
void *buf(u8 tag) {
  // On the heap because the ring takes ownership of a buffer it accepts; one it refuses stays with
  // the caller.
  u8 *p = (u8 *)malloc(1);
  *p = tag;
  return p;
}

struct Ring {
  rbe_snap_ring *r;
  explicit Ring(u32 depth) : r(rbe_snap_ring_create(depth)) {}
  ~Ring() { rbe_snap_ring_destroy(r); }
  void store(std::initializer_list<u32> ticks) {
    // The tag is the low byte of the tick, so a buffer can be matched to its tick. A failed
    // assertion leaves this helper only, not the calling test.
    for (u32 t : ticks) ASSERT_EQ(rbe_snap_ring_store(r, t, buf((u8)t), 1), 1);
  }
  // The tick of each entry, 0 where free.
  std::vector<u32> layout() const {
    // Follows entry order, not age, which is what shows where a store landed. Tick 0 would look
    // like a free entry, so the tests use ticks from 1.
    std::vector<u32> v;
    for (u32 i = 0; i < r->depth; ++i) v.push_back(r->entries[i].in_use ? r->entries[i].tick : 0);
    return v;
  }
};

TEST(SnapRing, DepthZeroIsTheDefaultAndLargeDepthsAreCut) {
  const struct {
    u32 asked, got;
  } cases[] = {{0, 80}, {1, 1}, {512, 512}, {1000, 512}};
  for (const auto &c : cases) {
    Ring ring(c.asked);
    EXPECT_EQ(rbe_snap_ring_depth(ring.r), c.got) << c.asked;
    EXPECT_EQ(rbe_snap_ring_count(ring.r), 0u);
  }
}

TEST(SnapRing, AFullRingEvictsTheOldestIntoItsEntry) {
  Ring ring(3);
  // Tick 4 finds the ring full and takes the entry of tick 1, the oldest. Tick 5 then takes the
  // entry of tick 2, which leaves 3 as the oldest although it sits last.
  ring.store({1, 2, 3, 4});
  EXPECT_EQ(ring.layout(), (std::vector<u32>{4, 2, 3}));
  ring.store({5});
  EXPECT_EQ(ring.layout(), (std::vector<u32>{4, 5, 3}));
  EXPECT_EQ(rbe_snap_ring_count(ring.r), 3u);
  EXPECT_FALSE(rbe_snap_ring_has(ring.r, 1));
  EXPECT_EQ(rbe_snap_ring_oldest_tick(ring.r), 3u);
  EXPECT_EQ(rbe_snap_ring_newest_tick(ring.r), 5u);
}

TEST(SnapRing, StoringATickAgainReplacesItsBuffer) {
  Ring ring(3);
  ring.store({1, 2});
  ASSERT_EQ(rbe_snap_ring_store(ring.r, 2, buf(0xAB), 1), 1);
  u64 len = 0;
  const u8 *p = (const u8 *)rbe_snap_ring_peek(ring.r, 2, &len);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(*p, 0xAB);
  EXPECT_EQ(len, 1u);
  EXPECT_EQ(rbe_snap_ring_count(ring.r), 2u);
}

TEST(SnapRing, DropAfterFreesNewerTicksAndTheNextStoreProbesFromNext) {
  Ring ring(5);
  ring.store({1, 2, 3, 4, 5});
  // Ticks 4 and 5 go and free entries 3 and 4. Tick 6 then lands in entry 3, the first free one
  // from the start, and entry 4 stays empty.
  EXPECT_EQ(rbe_snap_ring_drop_after(ring.r, 3), 2u);
  EXPECT_EQ(rbe_snap_ring_count(ring.r), 3u);
  EXPECT_EQ(rbe_snap_ring_newest_tick(ring.r), 3u);
  ring.store({6});
  EXPECT_EQ(ring.layout(), (std::vector<u32>{1, 2, 3, 6, 0}));
  EXPECT_EQ(rbe_snap_ring_drop_tick(ring.r, 2), 1);
  EXPECT_EQ(rbe_snap_ring_drop_tick(ring.r, 2), 0);
  EXPECT_EQ(rbe_snap_ring_count(ring.r), 3u);
}

TEST(SnapRing, EmptyRingsAndBadArgumentsFindAndTakeNothing) {
  Ring ring(4);
  // Starts nonzero so that the 0 after the failed peek proves the length is written on a miss too.
  u64 len = 7;
  EXPECT_EQ(rbe_snap_ring_peek(ring.r, 0, &len), nullptr);
  EXPECT_EQ(len, 0u);
  EXPECT_EQ(rbe_snap_ring_oldest_tick(ring.r), 0u);
  EXPECT_EQ(rbe_snap_ring_newest_tick(ring.r), 0u);
  EXPECT_EQ(rbe_snap_ring_store(ring.r, 1, nullptr, 4), 0);
  void *b = buf(1);
  EXPECT_EQ(rbe_snap_ring_store(ring.r, 1, b, 0), 0);
  // Neither refused store took a buffer, so this one is still the test's to free.
  free(b);
  EXPECT_EQ(rbe_snap_ring_count(ring.r), 0u);
  // A null ring answers 0 everywhere.
  EXPECT_EQ(rbe_snap_ring_depth(nullptr), 0u);
  EXPECT_EQ(rbe_snap_ring_drop_after(nullptr, 0), 0u);
  EXPECT_EQ(rbe_snap_ring_peek(nullptr, 1, nullptr), nullptr);
  rbe_snap_ring_clear(nullptr);
}

TEST(SnapRing, TicksCompareUnsigned) {
  Ring ring(2);
  // Read as signed, 0xFFFFFFFF would be -1 and the oldest. Unsigned it is the newest, so storing 6
  // evicts 5, and dropping after 6 removes one entry.
  ring.store({5, 0xFFFFFFFFu});
  EXPECT_EQ(rbe_snap_ring_newest_tick(ring.r), 0xFFFFFFFFu);
  EXPECT_EQ(rbe_snap_ring_oldest_tick(ring.r), 5u);
  ring.store({6});
  EXPECT_TRUE(rbe_snap_ring_has(ring.r, 0xFFFFFFFFu));
  EXPECT_FALSE(rbe_snap_ring_has(ring.r, 5));
  EXPECT_EQ(rbe_snap_ring_drop_after(ring.r, 6), 1u);
}

// Reports the tick through the user pointer and hands a new buffer to the ring.
int save_tag(void *user, u32 tick, void **data, u64 *len) {
  *(u32 *)user = tick;
  *data = buf((u8)tick);
  *len = 1;
  return 1;
}

// Returns 7 so the test can tell that the ring passes on the callback's own result and not a plain
// 1.
int load_tag(void *user, u32, const void *data, u64 len) {
  *(u32 *)user = len == 1 ? *(const u8 *)data : 0xFFFFFFFFu;
  return 7;
}

TEST(SnapRing, SaveAndLoadGoThroughTheCallbacks) {
  Ring ring(2);
  u32 seen = 0;
  const rbe_snap_callbacks cb = {&seen, save_tag, load_tag};
  EXPECT_EQ(rbe_snap_ring_save(ring.r, 9, &cb), 1);
  EXPECT_EQ(seen, 9u);
  EXPECT_EQ(rbe_snap_ring_load(ring.r, 9, &cb), 7);
  EXPECT_EQ(seen, 9u);
  // A tick the ring lacks gives 0, as do a missing save callback and a null callback table.
  EXPECT_EQ(rbe_snap_ring_load(ring.r, 8, &cb), 0);
  const rbe_snap_callbacks none = {&seen, nullptr, nullptr};
  EXPECT_EQ(rbe_snap_ring_save(ring.r, 3, &none), 0);
  EXPECT_EQ(rbe_snap_ring_load(ring.r, 9, nullptr), 0);
}

} // namespace
} // namespace savestate_test
