// The block table's allocation, release and tidy pass in every run mode:
// first fit in address order, splitting and merging, the limits of the
// table and of the reserved top, and a random run against an interval model.
#include "tests/translated/game/sound_banks/memory_table.h"

#include <map>
#include <random>

namespace {

using psx_test::RunMode;
using namespace sound_banks_test;

// Adds nothing to the fixture but a suite name of its own. The tests compare whole tables: each
// entry is an address with flag bits mixed in and a size, and the one marked kEnd comes last and
// holds the tail not yet handed out.
class SoundMemoryTableTest : public MemoryTableFixture {};

TEST_F(SoundMemoryTableTest, AllocationFromTheTailAndItsRelease) {
  in_all_modes([&](RunMode mode) {
    // No table is put in first, so this starts from the fixture's own, a single end entry covering
    // 0x1010 to 0x80000, which the release below restores.
    EXPECT_EQ(call(kAllocate, {0x1000}), 0x1010u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(table(), (Table{{0x1010u, 0x1000u}, {kEnd | 0x2010u, 0x7DFF0u}}));
    call(kRelease, {0x1010});
    EXPECT_EQ(table(), (Table{{kEnd | 0x1010u, 0x7EFF0u}}));
  });
}

TEST_F(SoundMemoryTableTest, RequestsRoundToTheUnit) {
  // The request is rounded up to a multiple of 8, so 17 takes 24. 0x7EFF0 fails because the tail
  // holds 16 bytes less.
  const struct {
    u32 request, taken;
  } cases[] = {{17, 24}, {8, 8}, {1, 8}, {0x7EFF0u, 0x7EFF0u},
               {0x80000001u, 0x80000008u}};  // the top bit shifted out and back: no tail holds it
  for (const auto &c : cases) {
    put_table({{0x1010u, 0x10u}, {kEnd | 0x1020u, 0x7EFE0u}});
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kAllocate, {c.request}), c.request > 0x7EFE0u ? 0xFFFFFFFFu : 0x1020u)
          << psx_test::run_mode_name(mode) << " request " << c.request;
      if (c.request <= 0x7EFE0u) {
        EXPECT_EQ(table(), (Table{{0x1010u, 0x10u}, {0x1020u, c.taken}, {kEnd | (0x1020u + c.taken), 0x7EFE0u - c.taken}}));
      }
    });
  }
}

TEST_F(SoundMemoryTableTest, RequestOfNothingIsRefused) {
  // Both the free block and the tail could serve a small request, so the refusal comes from the
  // size of 0 itself.
  put_table({{0x1010u, 0x100u}, {kFree | 0x1110u, 0x100u}, {0x1210u, 0x100u}, {kEnd | 0x1310u, 0x7ECF0u}});
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(call(kAllocate, {0}), 0xFFFFFFFFu) << psx_test::run_mode_name(mode);
    EXPECT_EQ(table(), (Table{{0x1010u, 0x100u}, {kFree | 0x1110u, 0x100u}, {0x1210u, 0x100u}, {kEnd | 0x1310u, 0x7ECF0u}}));
  });
}

TEST_F(SoundMemoryTableTest, FirstFitSplitsTheLowestFreeBlockThatHolds) {
  const Table before = {{0x1010u, 0x100u},          {kFree | 0x1110u, 0x80u}, {0x1190u, 0x100u},
                        {kFree | 0x1290u, 0x300u},  {0x1590u, 0x100u},        {kFree | 0x1690u, 0x400u},
                        {0x1A90u, 0x100u},          {kEnd | 0x1B90u, 0x7E470u}};
  // 0x100 passes over the free 0x80 and splits the 0x300 at 0x1290, which adds a free entry of
  // 0x200 in address order. 0x80 and 0x400 fit exactly, so the block only loses its free flag.
  // 0x408 is larger than every free block and comes off the tail.
  const struct {
    u32 request, address;
    Table after;
  } cases[] = {
      {0x100, 0x1290u, {{0x1010u, 0x100u}, {kFree | 0x1110u, 0x80u}, {0x1190u, 0x100u}, {0x1290u, 0x100u},
                        {kFree | 0x1390u, 0x200u}, {0x1590u, 0x100u}, {kFree | 0x1690u, 0x400u}, {0x1A90u, 0x100u},
                        {kEnd | 0x1B90u, 0x7E470u}}},
      {0x80, 0x1110u, {{0x1010u, 0x100u}, {0x1110u, 0x80u}, {0x1190u, 0x100u}, {kFree | 0x1290u, 0x300u},
                       {0x1590u, 0x100u}, {kFree | 0x1690u, 0x400u}, {0x1A90u, 0x100u}, {kEnd | 0x1B90u, 0x7E470u}}},
      {0x400, 0x1690u, {{0x1010u, 0x100u}, {kFree | 0x1110u, 0x80u}, {0x1190u, 0x100u}, {kFree | 0x1290u, 0x300u},
                        {0x1590u, 0x100u}, {0x1690u, 0x400u}, {0x1A90u, 0x100u}, {kEnd | 0x1B90u, 0x7E470u}}},
      {0x408, 0x1B90u, {{0x1010u, 0x100u}, {kFree | 0x1110u, 0x80u}, {0x1190u, 0x100u}, {kFree | 0x1290u, 0x300u},
                        {0x1590u, 0x100u}, {kFree | 0x1690u, 0x400u}, {0x1A90u, 0x100u}, {0x1B90u, 0x408u},
                        {kEnd | 0x1F98u, 0x7E068u}}},
  };
  for (const auto &c : cases) {
    put_table(before);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kAllocate, {c.request}), c.address) << psx_test::run_mode_name(mode) << " request " << c.request;
      EXPECT_EQ(table(), c.after) << "request " << c.request;
    });
  }
}

TEST_F(SoundMemoryTableTest, ReleaseMergesNeighbours) {
  // Joining adds the sizes under the lowest address: 0x100 + 0x200 + 0x300 = 0x600 at 0x1010. In
  // the second case 0x500 goes into the tail, making 0x7E9F0 + 0x500 = 0x7EEF0. The last two show
  // that a release needs the exact start of a block still in use.
  const struct {
    const char *what;
    Table before;
    u32 address;
    Table after;
  } cases[] = {
      {"A and C free: B joins them, D stays",
       {{kFree | 0x1010u, 0x100u}, {0x1110u, 0x200u}, {kFree | 0x1310u, 0x300u}, {0x1610u, 0x100u},
        {kEnd | 0x1710u, 0x7E8F0u}},
       0x1110u,
       {{kFree | 0x1010u, 0x600u}, {0x1610u, 0x100u}, {kEnd | 0x1710u, 0x7E8F0u}}},
      {"the top block folds into the tail with the free one below it",
       {{0x1010u, 0x100u}, {kFree | 0x1110u, 0x200u}, {0x1310u, 0x300u}, {kEnd | 0x1610u, 0x7E9F0u}},
       0x1310u,
       {{0x1010u, 0x100u}, {kEnd | 0x1110u, 0x7EEF0u}}},
      {"an address inside a block matches nothing",
       {{0x1010u, 0x100u}, {0x1110u, 0x200u}, {kEnd | 0x1310u, 0x7ECF0u}},
       0x1118u,
       {{0x1010u, 0x100u}, {0x1110u, 0x200u}, {kEnd | 0x1310u, 0x7ECF0u}}},
      {"a released block again changes nothing",
       {{kFree | 0x1010u, 0x100u}, {0x1110u, 0x200u}, {kEnd | 0x1310u, 0x7ECF0u}},
       0x1010u,
       {{kFree | 0x1010u, 0x100u}, {0x1110u, 0x200u}, {kEnd | 0x1310u, 0x7ECF0u}}},
  };
  for (const auto &c : cases) {
    put_table(c.before);
    in_all_modes([&](RunMode mode) {
      call(kRelease, {c.address});
      EXPECT_EQ(table(), c.after) << c.what << " " << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(SoundMemoryTableTest, ReleaseSearchesOnlyTheCapacity) {
  // The search covers as many entries as the capacity. With 0 the block at 0x1010 is not found,
  // yet the two free neighbours still merge into 0x200. With 2 the end entry at index 2 is never
  // looked at, so giving its own address 0x1210 cannot release it.
  const struct {
    const char *what;
    u32 capacity;
    Table before;
    u32 address;
    Table after;
  } cases[] = {
      {"capacity 0: no search, the tidy pass runs all the same", 0,
       {{0x1010u, 0x100u}, {kFree | 0x1110u, 0x100u}, {kFree | 0x1210u, 0x100u}, {0x1310u, 0x100u},
        {kEnd | 0x1410u, 0x7EBF0u}},
       0x1010u,
       {{0x1010u, 0x100u}, {kFree | 0x1110u, 0x200u}, {0x1310u, 0x100u}, {kEnd | 0x1410u, 0x7EBF0u}}},
      {"both block entries taken: the search ends at the capacity", 2,
       {{0x1010u, 0x100u}, {0x1110u, 0x100u}, {kEnd | 0x1210u, 0x7EDF0u}},
       0x1210u,
       {{0x1010u, 0x100u}, {0x1110u, 0x100u}, {kEnd | 0x1210u, 0x7EDF0u}}},
  };
  for (const auto &c : cases) {
    put_table(c.before, c.capacity);
    in_all_modes([&](RunMode mode) {
      call(kRelease, {c.address});
      EXPECT_EQ(table(), c.after) << c.what << " " << psx_test::run_mode_name(mode);
    });
  }
}

// 32 allocated blocks of 0x100 from 0x1010, the end entry at index 32.
Table full_table() {
  Table t;
  for (u32 i = 0; i < SOUNDMEM_CAPACITY; ++i) t.push_back({0x1010u + i * 0x100u, 0x100u});
  t.push_back({kEnd | 0x3010u, 0x7CFF0u});
  return t;
}

TEST_F(SoundMemoryTableTest, FullTableServesOnlyFreeBlocks) {
  Table with_free = full_table();
  // Entry 3 starts at 0x1010 + 3 * 0x100 = 0x1310, the address expected below.
  with_free[3].word |= kFree;
  put_table(full_table());
  in_all_modes([&](RunMode mode) {
    // Taking from the tail needs one more entry, and all 32 are in use, so even 8 bytes are
    // refused while 0x7CFF0 lie free.
    EXPECT_EQ(call(kAllocate, {8}), 0xFFFFFFFFu) << psx_test::run_mode_name(mode) << ": the tail is out of reach";
    EXPECT_EQ(table(), full_table());
  });
  put_table(with_free);
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(call(kAllocate, {0x40}), 0x1310u) << psx_test::run_mode_name(mode);
    Table after = full_table();
    // A split needs a spare entry for the remainder too; without one the block just shrinks to the
    // request.
    after[3].size = 0x40u;  // the other 0xC0 bytes belong to no entry
    EXPECT_EQ(table(), after);
  });
}

// Capacity 0, as sound start-up leaves it: the end entry at 0 is refused
// without a search, and a table with blocks finds nothing to search.
TEST_F(SoundMemoryTableTest, NoCapacityServesNothing) {
  // The second table has a free block of 0x100, ample for 8 bytes, and the request must still
  // fail.
  const Table tables[] = {{{kEnd | 0x1010u, 0x7EFF0u}},
                          {{kFree | 0x1010u, 0x100u}, {0x1110u, 0x100u}, {kEnd | 0x1210u, 0x7EDF0u}}};
  for (const Table &t : tables) {
    put_table(t, 0);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kAllocate, {8}), 0xFFFFFFFFu) << psx_test::run_mode_name(mode) << " entries " << t.size();
      EXPECT_EQ(table(), t);
    });
  }
}

TEST_F(SoundMemoryTableTest, ReservedTopStaysOutOfReach) {
  put_word(guest_sound_reserve_on, 1);
  // The start counts in 8-byte units: 0xF000 * 8 = 0x78000. The tail at 0x1010 can therefore give
  // 0x78000 - 0x1010 = 0x76FF0, and one unit more is refused although the tail's size would cover
  // it.
  put_word(guest_sound_reserve_start, 0xF000);  // the top 0x8000 bytes
  const struct {
    u32 request, result;
  } cases[] = {{0x76FF0u, 0x1010u}, {0x76FF8u, 0xFFFFFFFFu}, {0x7EFF0u, 0xFFFFFFFFu}};
  for (const auto &c : cases) {
    put_table({{kEnd | 0x1010u, 0x7EFF0u}});
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kAllocate, {c.request}), c.result) << psx_test::run_mode_name(mode) << " request " << c.request;
    });
  }
}

TEST_F(SoundMemoryTableTest, ExactTailUseKeepsTheEndEntry) {
  put_table({{0x1010u, 0x100u}, {kEnd | 0x1110u, 0x7EEF0u}});
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(call(kAllocate, {0x7EEF0u}), 0x1110u) << psx_test::run_mode_name(mode);
    // The end entry moves to 0x80000 with size 0 instead of disappearing, and the release below
    // folds the block back into it.
    EXPECT_EQ(table(), (Table{{0x1010u, 0x100u}, {0x1110u, 0x7EEF0u}, {kEnd | 0x80000u, 0}}));
    EXPECT_EQ(call(kAllocate, {8}), 0xFFFFFFFFu) << "the search stops at the empty end entry";
    call(kRelease, {0x1110u});
    EXPECT_EQ(table(), (Table{{0x1010u, 0x100u}, {kEnd | 0x1110u, 0x7EEF0u}}));
  });
}

// The entry at the end index is the end entry, which the empty-entry pass
// keeps even at size 0, so the sort's inner loop always stops there and
// never runs past the end index.
TEST_F(SoundMemoryTableTest, TidyPassSortsAndCutsTheTable) {
  // In the first table the vacant entry goes despite its size of 0x40, and so does the free one of
  // size 0, which brings the end entry down to index 2. In the second, merging looks at neighbours
  // before the sort has put them in order, so the two free blocks remain separate.
  const struct {
    const char *what;
    Table before, after;
  } cases[] = {
      {"out of order, an empty entry and a vacant one",
       {{0x2010u, 0x100u}, {kVacant, 0x40u}, {0x1010u, 0x100u}, {kFree | 0x1810u, 0}, {kEnd | 0x2110u, 0x7DEF0u}},
       {{0x1010u, 0x100u}, {0x2010u, 0x100u}, {kEnd | 0x2110u, 0x7DEF0u}}},
      {"adjacent free blocks out of order stay apart",
       {{kFree | 0x1110u, 0x100u}, {kFree | 0x1010u, 0x100u}, {0x1210u, 0x8u}, {kEnd | 0x1218u, 0x7EDE8u}},
       {{kFree | 0x1010u, 0x100u}, {kFree | 0x1110u, 0x100u}, {0x1210u, 0x8u}, {kEnd | 0x1218u, 0x7EDE8u}}},
  };
  for (const auto &c : cases) {
    put_table(c.before);
    in_all_modes([&](RunMode mode) {
      call(kTidy);
      EXPECT_EQ(table(), c.after) << c.what << " " << psx_test::run_mode_name(mode);
    });
  }
  put_table({{kEnd | 0x1010u, 0x7EFF0u}});
  // The index is overwritten once the table is in place. Read as signed it is -1, below the first
  // entry, so the loops have nothing to visit.
  put_word(guest_sound_memory_end_index, 0xFFFFFFFFu);
  in_all_modes([&](RunMode) {
    call(kTidy);
    EXPECT_EQ(word(guest_sound_memory_end_index), 0xFFFFFFFFu) << "every pass is skipped";
    EXPECT_EQ(word(guest_sound_memory_blocks), kEnd | 0x1010u);
  });
}

// Free space as maximal gaps and the allocated blocks, from the table or the
// model.
struct Space {
  // Both map a start address to a size. Because the model's gaps are maximal, two neighbouring
  // free entries left unmerged in the table make the comparison fail.
  std::map<u32, u32> used, gaps;
  bool operator==(const Space &) const = default;
};

// Walks the blocks in address order, which std::map provides, and records each distance from the
// end of one to the start of the next. A single block of 0x200 at 0x1110 gives gaps of 0x100 at
// 0x1010 and 0x7ECF0 at 0x1310. The blocks must not overlap.
Space model_space(const std::map<u32, u32> &used) {
  Space s{used, {}};
  u32 at = 0x1010u;
  for (const auto &[a, n] : used) {
    if (a > at) s.gaps[at] = a - at;
    at = a + n;
  }
  if (at < 0x80000u) s.gaps[at] = 0x80000u - at;
  return s;
}

TEST_F(SoundMemoryTableTest, RandomRunAgreesWithAnIntervalModel) {
  // The fixed seed makes the run repeatable, so a failing step number can be reached again.
  std::mt19937 rng(104);
  std::map<u32, u32> used;
  for (int step = 0; step < 60; ++step) {
    // An empty model has to allocate, because the release branch takes a remainder by its size.
    // The cap of 12 keeps the blocks and the gaps between them below the 32 entries, a limit the
    // model knows nothing about.
    const bool allocate = used.empty() || (used.size() < 12 && rng() % 3 != 0);
    if (allocate) {
      const u32 request = 1u + rng() % 0x3000u, size = (request + 7u) & ~7u;
      u32 expected = 0xFFFFFFFFu;
      // Map order makes the first hit the lowest gap that holds the size, which is first fit.
      for (const auto &[a, n] : model_space(used).gaps)
        if (n >= size) {
          expected = a;
          break;
        }
      u32 got = 0;
      // The next step starts from the table this leaves, so the runs in all modes together must
      // count as one allocation.
      in_all_modes([&](RunMode mode) {
        got = call(kAllocate, {request});
        EXPECT_EQ(got, expected) << psx_test::run_mode_name(mode) << " step " << step;
      });
      if (expected != 0xFFFFFFFFu) used[expected] = size;
    } else {
      auto it = used.begin();
      std::advance(it, rng() % used.size());
      in_all_modes([&](RunMode) { call(kRelease, {it->first}); });
      used.erase(it);
    }
    Space got;
    const Table t = table();
    for (const Entry &e : t) {
      const u32 a = e.word & SOUNDMEM_ADDRESS_MASK;
      // The end entry counts as a gap too and matches the model's last one.
      if (e.word & (kFree | kEnd))
        got.gaps[a] = e.size;
      else
        got.used[a] = e.size;
    }
    // This is an ASSERT because after one mismatch the later steps would start from a state the
    // model does not share.
    ASSERT_EQ(got, model_space(used)) << "step " << step;
  }
}

}  // namespace
