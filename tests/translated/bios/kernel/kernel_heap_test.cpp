// The kernel heaps: set-up, best-fit allocation, ordered and merging free,
// reallocation in place or by a move, and the zeroed allocation.
#include "tests/translated/bios/kernel/kernel_fixture.h"

#include <utility>
#include <vector>

namespace kernel_test {
namespace {

using psx_test::RunMode;
using Blocks = std::vector<std::pair<u32, u32>>; // free blocks {header, size}

// Calls the heap routines at their guest addresses and compares the answer, the block headers and
// the free list left in memory with worked-out values. A block is a next word, a size word that
// counts the 8-byte header too, and then the payload, whose address is what callers hold. The
// tests write the list heads and headers themselves before a call, so a routine meets an exact
// layout. A head of 0 means a heap that was never set up, which is not the same as an empty list,
// whose head is kEnd.
constexpr u32 kAlloc = 0x2088u, kFree = 0x21B0u, kRealloc = 0x2308u;
// Entries with a 0 or 1 in their name work on that heap; kAlloc, kFree and kRealloc take the heap
// number as their last argument instead.
constexpr u32 kAlloc0 = 0x2580u, kFree0 = 0x2588u, kRealloc0 = 0x2590u, kSetUp0 = 0x2598u;
constexpr u32 kAlloc1 = 0x25C8u, kSetUp1 = 0x25E0u, kZeroed = 0x275Cu;
// The heads stand in reverse order, heap 1's word just before heap 0's. kEnd is an address that
// closes a list and never a block.
constexpr u32 kHead0 = 0x6544u, kHead1 = 0x6540u, kEnd = 0x6538u;
constexpr u32 kArena = 0x10000u;

class KernelHeapTest : public KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    load_kernel_listings();
  }
  static u32 head_of(u32 heap) { return heap ? kHead1 : kHead0; }
  // Makes the heap's free list exactly these blocks.
  void put_free(u32 heap, const Blocks &blocks) {
    // The blocks are linked in the order given, without sorting, so a case must list them by
    // rising address, the order the free routine keeps. An empty list needs kEnd here, because 0
    // would mean a heap not set up.
    put_word(head_of(heap), blocks.empty() ? kEnd : blocks[0].first);
    for (size_t i = 0; i < blocks.size(); ++i) {
      put_word(blocks[i].first, i + 1 < blocks.size() ? blocks[i + 1].first : kEnd);
      put_word(blocks[i].first + 4, blocks[i].second);
    }
  }
  Blocks free_list(u32 heap) {
    Blocks out;
    // The limit of 32 blocks ends the walk if a broken link makes a loop, so the comparison fails
    // instead of hanging. A head of 0 also reads as an empty list, so tests that must tell the two
    // apart look at the head word itself.
    for (u32 b = word(head_of(heap)); b != kEnd && b != 0 && out.size() < 32; b = word(b)) out.push_back({b, word(b + 4)});
    return out;
  }
  // An allocated block: its size word, and a link word that must not matter.
  void put_used(u32 header, u32 size) {
    put_word(header, 0xBADC0DE0u);
    put_word(header + 4, size);
  }
};

// The start is rounded up to 8, and the expected sizes fit an end at the region's last byte
// rounded down to 8. Start 0x8DD8 with 0x2000 bytes has its last byte at 0xADD7, so the block ends
// at 0xADD0 and holds 0x1FF8; start 0x10001 with 0x101 bytes gives 0x10008 up to 0x10100, which is
// 0xF8.
TEST_F(KernelHeapTest, ASetUpMakesTheRegionOneFreeBlockThatEndsInsideIt) {
  struct Case {
    u32 setup, start, size, head, block, block_size;
  } cases[] = {
      {kSetUp0, 0x8DD8u, 0x2000u, kHead0, 0x8DD8u, 0x1FF8u},
      {kSetUp0, 0x8DD9u, 0x2000u, kHead0, 0x8DE0u, 0x1FF8u},
      {kSetUp1, kArena + 1, 0x101u, kHead1, kArena + 8, 0xF8u},
      {kSetUp1, kArena, 0x101u, kHead1, kArena, 0x100u},
  };
  for (const Case &k : cases) {
    in_all_modes([&](RunMode) {
      // Both heads get different marker values, so that a set-up writing the wrong heap's head, or
      // both heads, is noticed.
      put_word(kHead0, 0x1234u);
      put_word(kHead1, 0x5678u);
      call(k.setup, {k.start, k.size});
      EXPECT_EQ(word(k.head), k.block) << std::hex << k.start;
      EXPECT_EQ(word(k.head == kHead0 ? kHead1 : kHead0), k.head == kHead0 ? 0x5678u : 0x1234u) << "the other heap";
      EXPECT_EQ(word(k.block), kEnd);
      EXPECT_EQ(word(k.block + 4), k.block_size);
      EXPECT_LE(k.block + k.block_size, k.start + k.size) << "the block ends inside the region";
    });
  }
}

// The block size is (request + 15) & ~7, the header plus the payload rounded up to 8. A request of
// 9 gives 24, and a request of 0 still takes an 8-byte block that is all header.
TEST_F(KernelHeapTest, AnAllocationRoundsTheRequestUpAndSplitsTheBlock) {
  struct Case {
    u32 request, size;
  } cases[] = {{0, 8}, {1, 16}, {8, 16}, {9, 24}, {0x7F0, 0x7F8}, {0xFF0, 0xFF8}};
  for (const Case &k : cases) {
    in_all_modes([&](RunMode) {
      put_free(0, {{kArena, 0xFF8u}});
      EXPECT_EQ(call(kAlloc0, {k.request}), kArena + 8) << k.request;
      EXPECT_EQ(word(kArena + 4), k.size) << k.request;
      // The block is cut from the low end, so what is left starts right after it. The request
      // 0xFF0 needs the whole 0xFF8 bytes, and the list must then be empty rather than hold a
      // block of size 0.
      const Blocks rest = k.size == 0xFF8u ? Blocks{} : Blocks{{kArena + k.size, 0xFF8u - k.size}};
      EXPECT_EQ(free_list(0), rest) << k.request;
    });
  }
}

// 0xFF1 rounds to 0x1000, just more than the 0xFF8 free. The three largest requests wrap in the
// rounding: 0xFFFFFFF1 and 0xFFFFFFF8 would become size 0 and 0xFFFFFFFF size 8, which a free
// block could seem to satisfy.
TEST_F(KernelHeapTest, RequestsNoBlockHoldsOrThatWrapAreAnsweredWithZeroAndChangeNothing) {
  struct Case {
    u32 fn, request, heap;
    bool set_up;
  } cases[] = {
      {kAlloc0, 0xFF1u, 0, true},       {kAlloc0, 0xFFFFFFF1u, 0, true}, {kAlloc0, 0xFFFFFFF8u, 0, true},
      {kAlloc0, 0xFFFFFFFFu, 0, true},  {kAlloc1, 16, 1, true},          {kAlloc, 16, 0, false},
      {kAlloc1, 16, 1, false},
  };
  for (const Case &k : cases) {
    in_all_modes([&](RunMode) {
      // With a head of 0, a walk that took the head for a block would read and write at address 0,
      // so these marker words show whether that happened.
      for (u32 a = 0; a < 0x10u; a += 4) put_word(a, 0x11111111u * (a / 4 + 1));
      if (k.set_up) {
        put_free(0, {{kArena, 0xFF8u}});
        put_free(1, {});
      } else {
        put_word(head_of(k.heap), 0);
      }
      record_stores();
      // Stores already logged by the preparation are skipped; the loop below looks at those made
      // during the call.
      const size_t before = stores().size();
      EXPECT_EQ(call(k.fn, {k.request, k.heap}), 0u) << std::hex << k.request;
      for (u32 a = 0; a < 0x10u; a += 4) EXPECT_EQ(word(a), 0x11111111u * (a / 4 + 1)) << "low RAM untouched";
      for (size_t i = before; i < stores().size(); ++i) {
        const u32 at = stores()[i].address & 0x1FFFFFFFu;
        // The unsigned subtraction makes each test a range check, since an address below the base
        // wraps to a huge value. The first range, 0x6538 to 0x6547, covers the end marker and both
        // heads; the second covers the arena.
        EXPECT_FALSE(at - kEnd < 16u || at - kArena < 0x1000u) << std::hex << "a heap word at 0x" << at;
      }
    });
  }
}

// A request of 5 needs 16 bytes and one of 17 needs 32. Without an exact fit the smallest block
// that is large enough is split, as with 40 and 48 for 32, where 40 leaves an 8-byte free block at
// a + 32. Of two equal candidates the one met first wins.
TEST_F(KernelHeapTest, TheBestFitEndsAtTheFirstExactFitAndPrefersTheLowestOfEqualSizes) {
  const u32 a = kArena, b = kArena + 0x100, c = kArena + 0x200;
  struct Case {
    const char *what;
    Blocks before;
    u32 request, result;
    Blocks after;
  } cases[] = {
      {"24, 16, 16 for 5", {{a, 24}, {b, 16}, {c, 16}}, 5, b + 8, {{a, 24}, {c, 16}}},
      {"40, 32 for 17", {{a, 40}, {b, 32}}, 17, b + 8, {{a, 40}}},
      {"40, 48 for 17", {{a, 40}, {b, 48}}, 17, a + 8, {{a + 32, 8}, {b, 48}}},
      {"48, 40, 40 for 17", {{a, 48}, {b, 40}, {c, 40}}, 17, b + 8, {{a, 48}, {b + 32, 8}, {c, 40}}},
  };
  for (const Case &k : cases) {
    in_all_modes([&](RunMode) {
      put_free(0, k.before);
      record_loads_and_gte();
      EXPECT_EQ(call(kAlloc, {k.request, 0}), k.result) << k.what;
      EXPECT_EQ(word(k.result - 4), (k.request + 15) & ~7u) << k.what;
      EXPECT_EQ(free_list(0), k.after) << k.what;
      // This is the one case with a block behind the exact fit. Its size word at c + 4 must not be
      // loaded, which shows that the walk ended at b.
      if (k.request == 5) {
        for (const psx_test::Access &l : loads()) EXPECT_NE(l.address & 0x1FFFFFFFu, c + 4) << "the walk stopped";
      }
    });
  }
}

// The routine is given the payload address and finds the size in the header 8 bytes below.
// Neighbours merge when one block's address plus its size equals the next block's address: 16
// bytes freed at a + 16 between blocks at a and a + 32 leave a single block of 48.
TEST_F(KernelHeapTest, AFreeKeepsTheListInOrderAndMergesTouchingNeighbours) {
  const u32 a = kArena;
  struct Case {
    const char *what;
    Blocks before;
    u32 block, size;
    Blocks after;
  } cases[] = {
      {"between two touching", {{a, 16}, {a + 32, 16}}, a + 16, 16, {{a, 48}}},
      {"below a far head", {{a + 0x100, 16}}, a, 16, {{a, 16}, {a + 0x100, 16}}},
      {"below a touching head", {{a + 0x100, 16}}, a + 0xF0, 16, {{a + 0xF0, 32}}},
      {"after the last, apart", {{a, 16}}, a + 0x100, 16, {{a, 16}, {a + 0x100, 16}}},
      {"after the last, touching", {{a, 16}}, a + 16, 24, {{a, 40}}},
      {"touching the next only", {{a, 16}, {a + 0x100, 16}}, a + 0xF0, 16, {{a, 16}, {a + 0xF0, 32}}},
      {"touching the one before only", {{a, 16}, {a + 0x100, 16}}, a + 16, 16, {{a, 32}, {a + 0x100, 16}}},
      {"into an empty list", {}, a + 0x40, 16, {{a + 0x40, 16}}},
      {"past two, before the third", {{a, 16}, {a + 0x40, 16}, {a + 0x100, 16}}, a + 0x80, 16,
       {{a, 16}, {a + 0x40, 16}, {a + 0x80, 16}, {a + 0x100, 16}}},
  };
  for (const Case &k : cases) {
    in_all_modes([&](RunMode) {
      put_free(0, k.before);
      put_used(k.block, k.size);
      call(kFree0, {k.block + 8});
      EXPECT_EQ(free_list(0), k.after) << k.what;
    });
  }
  // Address 0, and a heap never set up: nothing changes.
  in_all_modes([&](RunMode) {
    // The list must be intact after a free of address 0, which has no header to look at. In the
    // second half the block's link word still holds its marker, so the block was not linked
    // anywhere.
    put_free(1, {{a, 16}});
    call(kFree, {0, 1});
    EXPECT_EQ(free_list(1), (Blocks{{a, 16}}));
    put_word(kHead1, 0);
    put_used(a + 0x40, 16);
    call(kFree, {a + 0x48, 1});
    EXPECT_EQ(word(kHead1), 0u);
    EXPECT_EQ(word(a + 0x40), 0xBADC0DE0u);
  });
}

// Counts are rounded as in an allocation, so 8 gives 16, 16 gives 24 and 20 gives 32. A shrink
// frees the tail, which merges like any freed block: 48 down to 16 frees 32 at a + 16, and with a
// free 16 at a + 48 that makes 48. Growth takes the free block right behind if the two together
// are large enough, and otherwise allocates, copies and frees. Cases appear in pairs for the first
// free block and a later one, because the link to rewrite is the head in one and a block's next
// word in the other.
TEST_F(KernelHeapTest, AReallocationResizesInPlaceWhereItCanAndElseMoves) {
  const u32 a = kArena, low = kArena - 0x100;
  struct Case {
    const char *what;
    Blocks before;
    u32 block, size, count, result, new_size;
    Blocks after;
  } cases[] = {
      {"the same rounded size", {{a + 0x100, 64}}, a, 24, 16, a + 8, 24, {{a + 0x100, 64}}},
      {"a shrink touching the first free block", {{a + 48, 16}}, a, 48, 8, a + 8, 16, {{a + 16, 48}}},
      {"a shrink apart from it", {{a + 0x100, 16}}, a, 48, 8, a + 8, 16, {{a + 16, 32}, {a + 0x100, 16}}},
      {"a shrink touching a later free block", {{low, 16}, {a + 48, 16}}, a, 48, 8, a + 8, 16,
       {{low, 16}, {a + 16, 48}}},
      {"a shrink with no free block", {}, a, 48, 8, a + 8, 16, {{a + 16, 32}}},
      {"growth into an exact first block", {{a + 16, 16}, {a + 0x100, 32}}, a, 16, 20, a + 8, 32, {{a + 0x100, 32}}},
      {"growth into a larger first block", {{a + 16, 48}}, a, 16, 20, a + 8, 32, {{a + 32, 32}}},
      {"growth into an exact later block", {{low, 16}, {a + 16, 16}, {a + 0x100, 32}}, a, 16, 20, a + 8, 32,
       {{low, 16}, {a + 0x100, 32}}},
      {"growth into a larger later block", {{low, 16}, {a + 16, 48}}, a, 16, 20, a + 8, 32,
       {{low, 16}, {a + 32, 32}}},
      {"growth with no free block", {}, a, 16, 20, 0, 16, {}},
      {"a failed move", {{a + 16, 8}}, a, 16, 100, 0, 16, {{a + 16, 8}}},
      {"a count that wraps when rounded", {{a + 0x100, 64}}, a, 24, 0xFFFFFFF9u, 0, 24, {{a + 0x100, 64}}},
      {"growth with the first free block apart: a move", {{a + 0x40, 64}}, a, 16, 20, a + 0x48, 16,
       {{a, 16}, {a + 0x60, 32}}},
      {"growth past the last free block: a move", {{low, 64}}, a, 16, 20, low + 8, 16, {{low + 32, 32}, {a, 16}}},
      {"a shrink past every free block", {{low, 16}}, a, 48, 8, a + 8, 16, {{low, 16}, {a + 16, 32}}},
      {"a shrink past two free blocks, touching the third", {{low, 16}, {low + 0x20, 16}, {a + 48, 16}}, a, 48, 8,
       a + 8, 16, {{low, 16}, {low + 0x20, 16}, {a + 16, 48}}},
      {"a shrink before a later free block apart", {{low, 16}, {a + 0x100, 16}}, a, 48, 8, a + 8, 16,
       {{low, 16}, {a + 16, 32}, {a + 0x100, 16}}},
      {"growth with a later free block apart: a move", {{low, 64}, {a + 0x40, 16}}, a, 16, 20, low + 8, 16,
       {{low + 32, 32}, {a, 16}, {a + 0x40, 16}}},
      {"growth into a later touching block too small: a move", {{low, 64}, {a + 16, 8}}, a, 16, 20, low + 8, 24,
       {{low + 32, 32}, {a, 24}}},
  };
  for (const Case &k : cases) {
    in_all_modes([&](RunMode) {
      put_free(0, k.before);
      put_used(k.block, k.size);
      EXPECT_EQ(call(kRealloc0, {k.block + 8, k.count}), k.result) << k.what;
      // This reads the old header even after a move, when it belongs to a freed block. It then
      // shows 16, or 24 where the freed block merged with the free 8 bytes behind it. After a
      // failure it must hold the old size, because the caller still owns the block; the count
      // 0xFFFFFFF9 would wrap to size 8 and pass for a shrink.
      EXPECT_EQ(word(k.block + 4), k.new_size) << k.what;
      EXPECT_EQ(free_list(0), k.after) << k.what;
    });
  }
}

// The count 40 needs 48 bytes, while the old 24 and the free 8 behind them make only 32, so the
// block has to move to far. The old payload is 24 - 8 = 16 bytes, or four words.
TEST_F(KernelHeapTest, AMoveCopiesTheOldPayloadWordByWordAndFreesTheOldBlock) {
  const u32 a = kArena, far = kArena + 0x100;
  in_all_modes([&](RunMode) {
    put_free(1, {{a + 24, 8}, {far, 64}});
    put_used(a, 24);
    for (u32 i = 0; i < 4; ++i) put_word(a + 8 + 4 * i, 0xA0000000u + i);
    // This word is the first one past the copied payload, at the fifth word of the new block, and
    // must survive the move.
    put_word(far + 8 + 16, 0x5E5E5E5Eu);
    EXPECT_EQ(call(kRealloc, {a + 8, 40, 1}), far + 8);
    EXPECT_EQ(word(far + 4), 48u);
    for (u32 i = 0; i < 4; ++i) EXPECT_EQ(word(far + 8 + 4 * i), 0xA0000000u + i) << "word " << i;
    EXPECT_EQ(word(far + 8 + 16), 0x5E5E5E5Eu) << "old - 8 bytes copied, no more";
    EXPECT_EQ(free_list(1), (Blocks{{a, 32}, {far + 48, 16}})) << "the old block merged with its neighbour";
  });
}

// A count of 0 frees the block and answers 0, unlike an allocation of 0, which hands out a block
// of 8. The free gives back the 24 bytes, which merge with the 40 behind them into the original
// 64.
TEST_F(KernelHeapTest, AReallocationOfAddressZeroAllocatesAndOfCountZeroFrees) {
  const u32 a = kArena;
  in_all_modes([&](RunMode) {
    put_free(0, {{a, 64}});
    EXPECT_EQ(call(kRealloc, {0, 9, 0}), a + 8);
    EXPECT_EQ(word(a + 4), 24u);
    EXPECT_EQ(free_list(0), (Blocks{{a + 24, 40}}));
    EXPECT_EQ(call(kRealloc0, {a + 8, 0}), 0u);
    EXPECT_EQ(free_list(0), (Blocks{{a, 64}}));
  });
  // A heap never set up answers 0 and its head stays 0.
  in_all_modes([&](RunMode) {
    put_word(kHead0, 0);
    put_used(a, 24);
    for (u32 addr = 0; addr < 0x10u; addr += 4) put_word(addr, 0x22222222u);
    // One call would grow the block and the other would shrink it from 24 to 16; both must give up
    // before the size word changes, since there is no list to take from or give to.
    EXPECT_EQ(call(kRealloc0, {a + 8, 100}), 0u);
    EXPECT_EQ(call(kRealloc0, {a + 8, 4}), 0u);
    EXPECT_EQ(word(kHead0), 0u);
    EXPECT_EQ(word(a + 4), 24u);
    for (u32 addr = 0; addr < 0x10u; addr += 4) EXPECT_EQ(word(addr), 0x22222222u);
  });
}

// The block is sized from 3 * 12 = 36, which rounds to 48, but the fill is asked for the 36 bytes
// requested. The value returned is the fill's own answer and not the block's address, so a caller
// gets the block only if the fill returns its destination.
TEST_F(KernelHeapTest, TheZeroedAllocationTakesCountTimesSizeFromHeapZeroAndFillsItThroughA0) {
  kernel_call(0xA0, 0x2B, 0x600DF111u);
  in_all_modes([&](RunMode) {
    put_free(0, {{kArena, 0x100}});
    put_free(1, {{kArena + 0x200, 0x100}});
    EXPECT_EQ(call(kZeroed, {3, 12}), 0x600DF111u) << "the fill's answer";
    EXPECT_EQ(word(kArena + 4), 48u);
    ASSERT_EQ(kernel_calls(0xA0, 0x2B).size(), 1u);
    const auto &g = kernel_calls(0xA0, 0x2B)[0].gpr;
    EXPECT_EQ(g[4], kArena + 8);
    EXPECT_EQ(g[5], 0u);
    EXPECT_EQ(g[6], 36u);
    EXPECT_EQ(free_list(1), (Blocks{{kArena + 0x200, 0x100}})) << "heap 1 untouched";
  });
  // No block: 0, and no fill at address 0.
  in_all_modes([&](RunMode) {
    // The 16 free bytes cannot hold the 48 needed. The call log is expected to be empty here
    // although the modes above made fills, so the test relies on the harness starting each run
    // with a fresh log.
    put_free(0, {{kArena, 16}});
    EXPECT_EQ(call(kZeroed, {3, 12}), 0u);
    EXPECT_TRUE(kernel_calls(0xA0, 0x2B).empty());
    EXPECT_EQ(free_list(0), (Blocks{{kArena, 16}}));
  });
}

} // namespace
} // namespace kernel_test
