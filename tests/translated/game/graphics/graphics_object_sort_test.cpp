// Object records linked to a packed model, and the object sort handing each
// primitive block to the renderer its kind's case names, in every run mode.
#include "tests/translated/game/graphics/graphics_fixture.h"

#include <vector>

namespace {

using namespace graphics_test;

constexpr u32 kLink = 0x80114EDCu, kSort = 0x80114F54u;
// The primitive list, vertex table and blocks share the model's memory at 0x40, 0x400 and 0x800. A
// list of 16 entries and its count ends at 0x84 and the last block starts at 0x9E0, so larger test
// data must keep these three ranges apart.
constexpr u32 kModel = 0x80100000u, kObjects = 0x80104000u, kHeader = 0x80104100u, kTable = 0x80108000u;
constexpr u32 kVertexTable = kModel + 0x400u;

// Case entries in address order with their renderers; the first eight take
// form A, the rest form B.
constexpr u32 kCases[16][2] = {
    {0x80115018u, 0x8011546Cu}, {0x80115038u, 0x80115854u}, {0x80115058u, 0x80115574u},
    {0x80115078u, 0x80115958u}, {0x80115098u, 0x8011528Cu}, {0x801150B8u, 0x8011567Cu},
    {0x801150D8u, 0x8011537Cu}, {0x801150F8u, 0x80115768u}, {0x80115118u, 0x80115C74u},
    {0x80115140u, 0x80116114u}, {0x80115168u, 0x80115D98u}, {0x80115190u, 0x80116258u},
    {0x801151B8u, 0x80115A5Cu}, {0x801151E0u, 0x80115EBCu}, {0x80115208u, 0x80115B68u},
    {0x80115230u, 0x80115FE8u}};
// The case table names case (5k + 3) mod 16 for kind k, so a wrong index shows.
constexpr u32 case_of(u32 kind) { return (5u * kind + 3u) % 16u; }

// Argument registers and two stack words as they stand when a renderer is entered. sp + 16 and sp
// + 20 hold the fifth and sixth arguments under the MIPS calling convention; form A passes five,
// so its sp20 is recorded but not compared.
struct Seen {
  u32 renderer, a0, a1, a2, a3, sp16, sp20;
};

class ObjectSortTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    load_listing(PSX_LISTING("graphics_object_sort.s"), kLink);
    // 5 and 16 share no factor, so the 16 kinds reach 16 different cases: kind 0 takes case 3,
    // kind 1 case 8, kind 2 case 13 and kind 3 case 2.
    for (u32 k = 0; k < 16; ++k) put_word(guest_sort_case_table + 4 * k, kCases[case_of(k)][0]);
    for (const auto &c : kCases) {
      const u32 renderer = c[1];
      stub(renderer, 0, psx_test::kCallerSaved, [this, renderer](CPUState &, const psx_test::StubCall &in) {
        // The stack words are read while the call is in progress, because the caller may reuse
        // that stack area before the test looks at the results.
        const u32 sp = in.gpr[29];
        seen_.push_back({renderer, in.gpr[4], in.gpr[5], in.gpr[6], in.gpr[7], word(sp + 16), word(sp + 20)});
      });
    }
    put_word(kHeader + OTHDR_FIRST, kTable);
  }
  // An object whose list names one block per kind word given, at offsets
  // that differ per block; entry i carries low bits i & 3.
  u32 put_object(u32 attributes, const std::vector<u16> &kinds) {
    // The list address is returned so that a caller can overwrite the count afterwards while
    // leaving the entries in place.
    const u32 list = kModel + 0x40u;
    put_word(list, (u32)kinds.size());
    for (u32 i = 0; i < kinds.size(); ++i) {
      const u32 offset = 0x800u + 0x20u * i;
      // Entry 5, for example, is stored as 0x8A1 although its block lies at 0x8A0, so a sort that
      // kept the two low bits would pass a wrong block address.
      put_word(list + 4 + 4 * i, offset | (i & 3u));
      put_half(kModel + offset + PRIMBLK_COUNT, (u16)(i + 1));
      put_half(kModel + offset + PRIMBLK_KIND, kinds[i]);
    }
    put_word(kObjects + MODELOBJ_ATTRIBUTES, attributes);
    put_word(kObjects + MODELOBJ_MODEL, kModel);
    put_word(kObjects + MODELOBJ_PRIMITIVES, list);
    put_word(kObjects + MODELOBJ_VERTEX_TABLE, kVertexTable);
    return list;
  }
  std::vector<Seen> seen_;
};

TEST_F(ObjectSortTest, EveryBlockReachesItsKindsRendererInItsForm) {
  struct Case {
    u32 attributes;
    u16 index;  // buffer_index as stored
    u32 shift;
    bool all_flagged;
  };
  // The second row sets bit 8 alone and expects the flag for all blocks. The third sets every bit
  // except 31 and 8 and expects no change, which shows that the other attribute bits neither hide
  // the object nor raise the flag.
  const Case cases[] = {{0x00000000u, 1, 2, false}, {0x00000100u, 0xFFFFu, 0, true}, {0x7FFFFEFFu, 0, 5, false}};
  std::vector<u16> kinds;
  // Bit 5 raises the flag for a single block, here for multiples of three, and 0xFFC0 fills the
  // bits above it. Kind 3 is stored as 0xFFE3 and must still select the case of kind 3, so those
  // upper bits may not reach the table index.
  for (u16 k = 0; k < 16; ++k) kinds.push_back((u16)(k | (k % 3 == 0 ? 0x20u : 0u) | 0xFFC0u));
  for (const Case &c : cases) {
    put_object(c.attributes, kinds);
    put_half(buffer_index, c.index);
    in_all_modes([&](RunMode mode) {
      // The vector belongs to the host test and gathers calls from one mode after another unless
      // it is emptied here.
      seen_.clear();
      call(kSort, {kObjects, kHeader, c.shift});
      const char *m = psx_test::run_mode_name(mode);
      // This must be an ASSERT, since the loop below indexes 16 entries.
      ASSERT_EQ(seen_.size(), 16u) << m;
      for (u32 i = 0; i < 16; ++i) {
        const u32 cs = case_of(i);
        const Seen &s = seen_[i];
        const u32 flag = c.all_flagged || i % 3 == 0 ? 1u : 0u;
        // The depth argument is 14 less the shift, so shifts 2, 0 and 5 give 12, 14 and 9. The
        // stored halfword is sign-extended, so 0xFFFF arrives as 0xFFFFFFFF.
        const u32 depth = 14u - c.shift, index = (u32)(s32)(s16)c.index;
        const u32 block = kModel + 0x800u + 0x20u * i;
        EXPECT_EQ(s.renderer, kCases[cs][1]) << "kind " << i << " " << m;
        EXPECT_EQ(s.a0, block) << "entry low bits ignored, kind " << i;
        // Form A starts with the ordering table after the block; form B inserts the vertex table
        // there, which moves each later argument one place on and the flag to sp + 20.
        if (cs < 8) {
          EXPECT_EQ(s.a1, kTable) << i;
          EXPECT_EQ(s.a2, depth) << i;
          EXPECT_EQ(s.a3, index) << i;
          EXPECT_EQ(s.sp16, flag) << i;
        } else {
          EXPECT_EQ(s.a1, kVertexTable) << i;
          EXPECT_EQ(s.a2, kTable) << i;
          EXPECT_EQ(s.a3, depth) << i;
          EXPECT_EQ(s.sp16, index) << i;
          EXPECT_EQ(s.sp20, flag) << i;
        }
      }
    });
  }
}

TEST_F(ObjectSortTest, AHiddenObjectOrAnEmptyListCallsNothing) {
  struct Case {
    u32 attributes, count;
    // Whether the sort is expected to load the list's count: bit 31 must stop it before that load,
    // while an empty list can be recognised only by making it.
    bool list_read;
  };
  const Case cases[] = {{0x80000000u, 3, false}, {0xFFFFFFFFu, 3, false}, {0x00000100u, 0, true}};
  for (const Case &c : cases) {
    const u32 list = put_object(c.attributes, {0, 1, 2});
    // The three valid entries stay behind a count of 0, so a sort that ran its loop once before
    // testing the count would reach a renderer and fail.
    put_word(list, c.count);
    in_all_modes([&](RunMode mode) {
      seen_.clear();
      if (logs(mode)) record_loads_and_gte();
      call(kSort, {kObjects, kHeader, 2});
      EXPECT_TRUE(seen_.empty()) << std::hex << c.attributes << " " << psx_test::run_mode_name(mode);
      // Loads are examined only in the modes for which logs() holds, the same condition under
      // which recording was started before the call.
      if (logs(mode)) {
        bool read = false;
        for (const psx_test::Access &a : loads()) read |= a.address == list;
        EXPECT_EQ(read, c.list_read) << std::hex << c.attributes;
      }
    });
  }
}

TEST_F(ObjectSortTest, LinkingStoresTheModelItsVertexTableAndEachObjectsList) {
  struct Case {
    // The number of lists to link, which may differ from the number laid out: with 0 or -1 one
    // list is present but no record may change.
    s32 n;
    std::vector<s32> counts;  // per list
    std::vector<u32> lists;   // expected primitive_list offsets from the model
  };
  // A list takes 4 bytes plus 4 per entry. From offset 16 a count of 3 puts the next list at 16 +
  // 4 + 12 = 32, while counts of 0 and -2 advance by the count word alone, to 20 and 24.
  const Case cases[] = {{0, {3}, {}},
                        {-1, {3}, {}},
                        {2, {3, 1}, {16, 32}},
                        {3, {0, -2, 2}, {16, 20, 24}}};  // a count of 0 or less has no entries
  for (const Case &c : cases) {
    put_word(kModel + PACKED_VERTEX_OFFSET, 0x403u);  // low bits ignored
    put_word(kModel + PACKED_COUNT, (u32)c.n);
    u32 p = kModel + PACKED_LISTS;
    for (s32 n : c.counts) {
      put_word(p, (u32)n);
      p += 4 + 4 * (u32)(n > 0 ? n : 0);
    }
    // Each word gets its own value, so a stray or misplaced store shows. Four records are filled
    // though at most three are linked, which also catches a write past the last one.
    for (u32 at = 0; at < 4 * MODELOBJ_BYTES; at += 4) put_word(kObjects + at, 0xA5000000u + at);
    in_all_modes([&](RunMode mode) {
      // The count comes back unchanged, even when negative: -1 returns as 0xFFFFFFFF.
      EXPECT_EQ(call(kLink, {kModel, kObjects}), (u32)c.n) << psx_test::run_mode_name(mode);
      for (u32 i = 0; i < 4; ++i)
        for (u32 at = 0; at < MODELOBJ_BYTES; at += 4) {
          const u32 r = kObjects + MODELOBJ_BYTES * i;
          u32 want = 0xA5000000u + MODELOBJ_BYTES * i + at;
          // Records beyond the expected lists, and the other fields of linked ones, must keep
          // their fill.
          if (i < c.lists.size()) {
            if (at == MODELOBJ_MODEL) want = kModel;
            if (at == MODELOBJ_PRIMITIVES) want = kModel + c.lists[i];
            if (at == MODELOBJ_VERTEX_TABLE) want = kVertexTable;
          }
          EXPECT_EQ(word(r + at), want) << "N " << c.n << " record " << i << " +" << at;
        }
    });
  }
}

} // namespace
