// Setting up an object slot: the initialisation's copies and clears, and
// the target's index check, aim point and parameter.
#include "tests/translated/game/object_logic/object_fixture.h"

#include <set>

namespace {

using namespace object_test;

// Tests two routines from one listing: kInit fills a slot from a definition, and kTarget gives a
// slot its target, aim point and parameter. The slot starts as a pattern, so the first test can
// name the bytes written and require the rest to be unchanged. The target tests set position,
// direction and current target by hand instead of running kInit first. They then go through the
// sources of the aim: a given point, a player's record, or the slot's own position plus direction.
constexpr u32 kInit = 0x800F6994u, kTarget = 0x800F6E90u;
constexpr u32 kDef = 0x80008000u, kSpeedRecord = 0x80008100u;

class SlotSetupTest : public ObjectFixture {
 protected:
  void SetUp() override {
    ObjectFixture::SetUp();
    load_listing(PSX_LISTING("slot_setup.s"), kInit);
    for (u32 i = 0; i < OBJECT_SLOT_BYTES; i += 4) put_word(slot() + i, 0xC3000000u + i * 0x10101u);
  }
  static u32 slot() { return guest_object_slot(1, 6); }
  std::vector<u8> slot_bytes() {
    std::vector<u8> b;
    for (u32 i = 0; i < OBJECT_SLOT_BYTES; ++i) b.push_back((u8)byte(slot() + i));
    return b;
  }
};

TEST_F(SlotSetupTest, InitialisationCopiesTheDefinition) {
  for (u32 i = 0; i < 32; i += 4) put_word(kDef + i, 0x91A2B3C4u + i * 0x01020304u);
  // Must follow the fill above, which also covers this byte.
  put_byte(kDef + OD_SPEED_INDEX, 5);
  // The table holds 4-byte pointers, so index 5 is found 20 bytes in.
  put_word(guest_speed_records + 4 * 5, kSpeedRecord);
  put_word(guest_speed_records + 4 * 4, 0); // a wrong index reads elsewhere
  // Guest memory is little-endian: 0x1234 lies at the record's offset 0 and 0xBEEF at offset 2, so
  // the expected speed of 0xBEEF proves the read is from offset 2.
  put_word(kSpeedRecord, 0xBEEF0000u | 0x1234u);
  const std::vector<u8> before = slot_bytes();
  in_all_modes([&](RunMode mode) {
    // The kind argument has a marked upper half; the slot keeps its low half, 0x0070.
    EXPECT_EQ(run(kInit, {slot(), kDef, 0xABCD0070u, guest_player(1)}), 1) << mode_name(mode);
    const u32 s = slot();
    EXPECT_EQ(half(s + OS_KIND), 0x0070u);
    EXPECT_EQ(word(s + OS_DEFINITION), kDef);
    EXPECT_EQ(word(s + OS_OWNER), guest_player(1) + PR_PARAMS_SECOND);
    EXPECT_EQ(half(s + OS_DEF_COPY), half(kDef + OD_COPY));
    EXPECT_EQ(half(s + OS_DEF_COPY_B), half(kDef + OD_COPY_B));
    EXPECT_EQ(half(s + OS_DEF_COPY_C), half(kDef + OD_COPY_C));
    EXPECT_EQ(byte(s + OS_STATE), byte(kDef + OD_STATE));
    EXPECT_EQ(half(s + OS_SPEED), 0xBEEFu);
    for (u32 f : {4u, 6u, OS_TURN_CLEARED, OS_TURNS}) EXPECT_EQ(half(s + f), 0u) << f;
    for (u32 f : {OS_FLAGS, OS_FLAGS + 1, OS_STATE + 1}) EXPECT_EQ(byte(s + f), 0u) << f;
    EXPECT_EQ(half(s + OS_ALIVE), 1u);
    // Nothing else of the slot changes.
    const std::set<u32> written = {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 128, 129, 130, 131, 132, 133,
                                   134, 135, 136, 137, 138, 139, 140, 141, 224, 225, 226, 227};
    const std::vector<u8> after = slot_bytes();
    for (u32 i = 0; i < OBJECT_SLOT_BYTES; ++i) {
      if (!written.count(i)) {
        EXPECT_EQ(after[i], before[i]) << "byte " << i;
      }
    }
  });
}

TEST_F(SlotSetupTest, TargetChecksTheIndexAndPicksTheAimPoint) {
  // Where the aim point is expected to come from: the caller's point, the pool point of the new
  // target's record, or the slot itself.
  enum Aim { given, record, own };
  struct Case {
    s32 index, current;
    Aim aim;
    s32 stored;
    s32 players = 2;
  };
  // With no point given, the target held before the call chooses between record and own. From
  // current -1, index 1 is accepted and stored, yet the aim is the slot's own; from current 0, the
  // same index takes record 1's point. An index is accepted when it is at least 0 and below the
  // signed count.
  const Case cases[] = {
      {1, 0, given, 1},
      {2, 0, given, -1}, {-1, 1, given, -1},  // the count; negative
      {1, 0, record, 1}, {0, 1, record, 0},   // the current target's turn picks the record: the new index's
      {1, -1, own, 1}, {-3, -1, own, -1},
      {2, 1, own, -1},                        // a failed index never reads a record below the first
      {0, 1, given, -1, -1},                  // a negative count takes no index
  };
  const u32 given_point = 0x80009000u, param = 0x8000A002u; // the parameter only 2-byte aligned
  for (u32 i = 0; i < 16; i += 4) put_word(given_point + i, 0x70000000u + i);
  for (u32 i = 0; i < 8; i += 2) put_half(param + i, (u16)(0x6100u + i));
  for (u32 i = 0; i < 8; i += 4) put_word(guest_default_param + i, 0x5F000000u + i);
  // The player number is part of the marker, so taking the old target's record instead of the new
  // one's would show.
  for (u32 p = 0; p < 2; ++p)
    for (u32 i = 0; i < 16; i += 4) put_word(pr(p, PR_POOL_POINT + i), 0x40000000u + 0x100u * p + i);
  const u32 s = slot();
  put_word(s + 52, 1000);
  put_word(s + 56, (u32)-5);
  // With a z direction of 1 this sum passes the signed limit and must wrap to 0x80000000.
  put_word(s + 60, 0x7FFFFFFFu);
  put_shalf(s + OS_DIRECTION, 4096);
  put_shalf(s + OS_DIRECTION + 2, -4096);
  put_shalf(s + OS_DIRECTION + 4, 1);
  for (const Case &k : cases) {
    for (bool with_param : {true, false}) {
      SCOPED_TRACE(::testing::Message() << "index " << k.index << " current " << k.current << " aim " << k.aim
                                        << " param " << with_param);
      // The call overwrites the target, and its old value steers the choice of aim, so it is set
      // again for each combination.
      put_shalf(s + OS_TARGET, k.current);
      put_shalf(guest_player_count, k.players);
      in_all_modes([&](RunMode mode) {
        call(kTarget, {s, (u32)k.index, k.aim == given ? given_point : 0u, with_param ? param : 0u});
        EXPECT_EQ(shalf(s + OS_TARGET), k.stored) << mode_name(mode);
        for (u32 i = 0; i < 16 && k.aim != own; i += 4) {
          const u32 want = k.aim == given ? 0x70000000u + i : 0x40000000u + 0x100u * (u32)k.index + i;
          EXPECT_EQ(word(s + OS_AIM + i), want) << i;
        }
        if (k.aim == own) {
          EXPECT_EQ(sword(s + OS_AIM), 5096);
          EXPECT_EQ(sword(s + OS_AIM + 4), -4101);
          EXPECT_EQ(word(s + OS_AIM + 8), 0x80000000u);
        }
        for (u32 i = 0; i < 8; i += 2)
          EXPECT_EQ(half(s + OS_AIM_PARAM + i), with_param ? 0x6100u + i : half(guest_default_param + i)) << i;
      });
    }
  }
}

// The direction's half-words must be sign-extended before the addition: 1000 + (-100) = 900, where
// a zero-extended -100 would add 65436.
TEST_F(SlotSetupTest, TheOwnAimAddsANegativeDirection) {
  const u32 s = slot();
  put_word(s + 52, 1000);
  put_word(s + 56, (u32)-5);
  put_word(s + 60, 20);
  put_shalf(s + OS_DIRECTION, -100);
  put_shalf(s + OS_DIRECTION + 2, 7);
  put_shalf(s + OS_DIRECTION + 4, -3);
  put_shalf(s + OS_TARGET, -1);
  in_all_modes([&](RunMode mode) {
    call(kTarget, {s, (u32)-3, 0, 0});
    EXPECT_EQ(sword(s + OS_AIM), 900) << mode_name(mode);
    EXPECT_EQ(sword(s + OS_AIM + 4), 2);
    EXPECT_EQ(sword(s + OS_AIM + 8), 17);
  });
}

} // namespace
