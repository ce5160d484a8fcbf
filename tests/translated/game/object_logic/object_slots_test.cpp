// A player's object slots by kind: the count that marks objects without a
// target, the removal by flag mask and the removal's loaded release.
#include "tests/translated/game/object_logic/object_fixture.h"

namespace {

using namespace object_test;

constexpr u32 kCount = 0x800F6070u, kRemoveKind = 0x800F60F0u, kRemove = 0x800F61B0u;
constexpr u32 kQuietDef = 0x80007000u, kCallingDef = 0x80007100u; // +5 zero, non-zero

struct SlotFill {
  u32 r;
  s32 kind, target;
  u32 flags, def;
};

class ObjectSlotsTest : public ObjectFixture {
 protected:
  void SetUp() override {
    ObjectFixture::SetUp();
    load_listing(PSX_LISTING("object_slots.s"), kCount);
    // Free slots get kind 0, no target, all flag bits and a definition that asks for release, so a
    // routine that took one by mistake would show an extra store or release. The states start at
    // 0x40 and differ per slot, which keeps them apart from the mark, 5.
    for (u32 p = 0; p < 2; ++p)
      for (u32 r = 0; r < OBJECT_SLOTS; ++r) {
        const u32 s = guest_object_slot(p, r);
        put_shalf(s + OS_KIND, 0);
        put_shalf(s + OS_TARGET, -1);
        put_byte(s + OS_FLAGS, 0xFF);
        put_word(s + OS_DEFINITION, kCallingDef);
        put_byte(s + OS_STATE, 0x40 + r);
      }
    put_word(kQuietDef + 4, 0);
    // Little-endian, 0x100 puts 1 into byte +5 and leaves +4 zero, so testing the neighbouring
    // byte would miss the release.
    put_word(kCallingDef + 4, 0x100);
    stub(guest_loaded_release, 0);
  }
  // Slots not listed keep the values from SetUp.
  void put_slots(u32 p, const std::vector<SlotFill> &slots) {
    for (const SlotFill &k : slots) {
      const u32 s = guest_object_slot(p, k.r);
      put_shalf(s + OS_KIND, k.kind);
      put_shalf(s + OS_TARGET, k.target);
      put_byte(s + OS_FLAGS, k.flags);
      put_word(s + OS_DEFINITION, k.def);
    }
  }
  std::vector<u32> released() {
    std::vector<u32> slots;
    for (const StubCall &c : stub_calls(guest_loaded_release)) slots.push_back(arg(c, 0));
    return slots;
  }
};

// Kind 112 sits in slots 0, 1, 9 and 27 with flags 1, 2, 3 and 0. Slots 5 and 13 carry flag 1
// under other kinds, so a removal that ignored the kind would take them too.
const std::vector<SlotFill> kSlots = {
    {0, 112, 0, 1, kCallingDef}, {1, 112, -1, 2, kQuietDef}, {5, 7, -1, 1, kCallingDef},
    {9, 112, 1, 3, kCallingDef}, {27, 112, -5, 0, kCallingDef}, {13, -7, -1, 1, kCallingDef},
};

TEST_F(ObjectSlotsTest, CountMarksObjectsWithoutATarget) {
  struct Case {
    s32 kind;
    s32 count;
    std::vector<u32> marked;
  };
  // For kind 112, slots 0 and 9 have targets 0 and 1 and are counted, while 1 and 27 have -1 and
  // -5 and are marked: target 0 is a real target, any negative one is none. Kind -7 matches only
  // if the stored half-word is read as signed.
  const Case cases[] = {{112, 2, {1, 27}}, {7, 0, {5}}, {9, 0, {}}, {0, 0, {}}, {-7, 0, {13}}};
  put_slots(1, kSlots);
  for (const Case &k : cases) {
    SCOPED_TRACE(k.kind);
    in_all_modes([&](RunMode mode) {
      // Player 0's whole pool is copied beforehand, because a call for player 1 must leave it
      // unchanged.
      const std::vector<u8> pool0 = [&] {
        std::vector<u8> b;
        for (u32 i = 0; i < OBJECT_POOL_BYTES; ++i) b.push_back((u8)byte(guest_object_slot(0, 0) + i));
        return b;
      }();
      record_stores();
      EXPECT_EQ(run(kCount, {1, (u32)k.kind}), k.count) << mode_name(mode);
      if (k.kind == 0) return; // the free slots have no target either
      std::vector<u32> marked;
      // Each recorded store is turned into a slot index, so the comparison asks for exactly one
      // store per marked slot, in slot order.
      for (const psx_test::Access &a : stores()) marked.push_back(((a.address - guest_object_slot(1, 0)) & 0x1FFFFFFFu) / OBJECT_SLOT_BYTES);
      EXPECT_EQ(marked, k.marked);
      for (u32 r : k.marked) EXPECT_EQ(byte(guest_object_slot(1, r) + OS_STATE), 5u);
      for (u32 i = 0; i < OBJECT_POOL_BYTES; ++i) ASSERT_EQ(byte(guest_object_slot(0, 0) + i), pool0[i]);
    });
  }
}

TEST_F(ObjectSlotsTest, RemovalByMaskCountsTheRest) {
  struct Case {
    u32 mask;
    s32 count;
    std::vector<u32> removed, released;
  };
  // Mask 1 meets flags 1 and 3, so slots 0 and 9 go and two of the four remain. Mask 0xFF00
  // removes nothing, since the flags are a single byte.
  const Case cases[] = {
      {0, 4, {}, {}},
      {1, 2, {0, 9}, {0, 9}},
      {2, 2, {1, 9}, {9}}, // slot 1's definition asks for no release
      {0xFF00, 4, {}, {}},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.mask);
    put_slots(0, kSlots);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(kRemoveKind, {0, 112, k.mask}), k.count) << mode_name(mode);
      std::vector<u32> want_released;
      for (u32 r : k.released) want_released.push_back(guest_object_slot(0, r));
      EXPECT_EQ(released(), want_released);
      for (const SlotFill &s : kSlots) {
        const bool gone = std::find(k.removed.begin(), k.removed.end(), s.r) != k.removed.end();
        EXPECT_EQ(shalf(guest_object_slot(0, s.r) + OS_KIND), gone ? 0 : s.kind) << "slot " << s.r;
      }
    });
  }
}

TEST_F(ObjectSlotsTest, RemovalReleasesWhenTheDefinitionAsks) {
  for (u32 def : {kQuietDef, kCallingDef}) {
    SCOPED_TRACE(def);
    const u32 s = guest_object_slot(1, 4);
    // The low half is kind 112 (0x70) and the high half belongs to the next field: removal must
    // clear the kind as a half-word and keep 0x1234.
    put_word(s + OS_KIND, 0x12340070u);
    put_word(s + OS_DEFINITION, def);
    in_all_modes([&](RunMode mode) {
      call(kRemove, {s});
      EXPECT_EQ(released(), def == kCallingDef ? std::vector<u32>{s} : std::vector<u32>{}) << mode_name(mode);
      EXPECT_EQ(word(s + OS_KIND), 0x12340000u);
    });
  }
}

} // namespace
