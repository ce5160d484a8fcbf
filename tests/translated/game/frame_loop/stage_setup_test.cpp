// The stage set-up: the first half-words and flow table; the per-player
// resets, the entry values by the count read afresh, and the four objects
// reset and, in game state 12, placed with the start height sign-extended.
#include "translated/game/frame_loop/guest_game_frame_loop_services.h"
#include "translated/game/hud/guest_game_hud.h"
#include "translated/game/object_logic/guest_game_object_logic.h"
#include "translated/game/player_motion/guest_game_player_motion.h"
#include "tests/support/guest_harness.h"

#include <vector>

namespace {

using psx_test::RunMode;

// Both routines are in the one listing, kReset 0x40 bytes after kClearFirst, so loading it at the
// first address puts both in place.
constexpr u32 kClearFirst = 0x800E5C2Cu, kReset = 0x800E5C6Cu, kPredicate = 0x800E3570u;

// Fills the player and object records with values made from their own addresses, so a store at a
// wrong offset or of a wrong width shows.
class StageRecordSetupTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    cpu.gpr[28] = guest_game_gp;
    load_listing(PSX_LISTING("stage_setup.s"), kClearFirst);
    // An answer of 1 means the objects are reset but not placed. Tests that need them placed stub
    // this again with 0.
    stub(kPredicate, 1);
    for (u32 p = 0; p < 2; ++p)
      for (u32 a = guest_player(p); a < guest_player(p) + PLAYER_BYTES; a += 4) put_word(a, 0xA0000000u | a);
    // Object 4 would be the one after the last, so its address is the end of the four records.
    for (u32 a = guest_rotating_objects; a < guest_rotating_object(4); a += 4) put_word(a, 0xB0000000u | a);
  }
};

TEST_F(StageRecordSetupTest, TheFirstClearTouchesTwoBytesPerRecordAndTheFlowTable) {
  in_all_modes([&](RunMode mode) {
    record_stores();
    call(kClearFirst);
    SCOPED_TRACE(run_mode_name(mode));
    std::vector<std::pair<u32, u32>> got;
    // Width and address are compared in store order: the second player comes before the first,
    // then the three words of the flow table upwards.
    for (const auto &s : stores()) got.push_back({s.width, s.address});
    EXPECT_EQ(got, (std::vector<std::pair<u32, u32>>{{2, guest_player(1)}, {2, guest_player(0)},
                                                     {4, guest_flow_table}, {4, guest_flow_table + 4},
                                                     {4, guest_flow_table + 8}}));
    // The clear is a half-word. In the little-endian word its low half becomes 0 and the upper
    // half keeps the fill.
    EXPECT_EQ(word(guest_player(0)), (guest_player(0) & 0xFFFF0000u) | 0xA0000000u);
  });
}

TEST_F(StageRecordSetupTest, PlayersAreResetAndTheEntriesInUseTakeTheirValues) {
  // The length of values is the number of entries touched, so a count of 0 or -3 touches none.
  // Entries 0 to 2 are given 1. Later ones take their own half-word sign-extended, so 0xFFF6
  // becomes 0xFFFFFFF6.
  const struct {
    s32 count;
    std::vector<u32> values; // per entry touched
  } cases[] = {
      {0, {}},
      {-3, {}},
      {2, {1, 1}},
      {5, {1, 1, 1, 0xFFFFFFF6u, 0x7FFF}}, // entries 3 and 4 keep their own, sign-extended
  };
  // A negative and a positive entry value, to show that the stock word is sign-extended: 0xFFFE
  // must become 0xFFFFFFFE.
  put_half(guest_player(0) + PR_ENTRY_VALUE, 0xFFFE);
  put_half(guest_player(1) + PR_ENTRY_VALUE, 5);
  for (const auto &c : cases) {
    put_word(guest_world_object_count, (u32)c.count);
    // Eight entries are prepared although the largest count is 5, so the ones past the count can
    // be seen to keep their marks.
    for (u32 k = 0; k < 8; ++k) {
      put_half(guest_world_objects + WORLD_OBJECT_BYTES * k + STAGE_ENTRY_VALUE,
               (u16)(k == 3 ? 0xFFF6 : k == 4 ? 0x7FFF : 0x300 + k));
      put_word(guest_world_object_visible(k), 0xE0 + k);
      put_word(guest_object_hit_state(k), 0xF0 + k);
    }
    in_all_modes([&](RunMode mode) {
      call(kReset);
      SCOPED_TRACE(testing::Message() << c.count << " " << run_mode_name(mode));
      for (u32 p = 0; p < 2; ++p) {
        for (u32 off : {8u, 12u, 16u}) EXPECT_EQ(word(guest_player(p) + off), 0u) << p << " " << off;
        for (u32 off : {1080u, 1382u, 1506u}) EXPECT_EQ(half(guest_player(p) + off), 0u) << p << " " << off;
        // The half-word at 1080 is cleared alone. The one after it must still hold the upper half
        // of the word filled in at 1080.
        EXPECT_EQ(half(guest_player(p) + 1082), (0xA0000000u | (guest_player(p) + 1080)) >> 16) << "the neighbour kept";
        EXPECT_EQ(half(guest_player_status(p)), 1000u);
        EXPECT_EQ(half(guest_player_status(p) + 2), 10u);
        EXPECT_EQ(half(guest_player_status(p) + 4), 10u);
        EXPECT_EQ(half(guest_player_status(p) + 6), 1u);
      }
      EXPECT_EQ(word(guest_player_stock(0)), 0xFFFFFFFEu);
      EXPECT_EQ(word(guest_player_stock(1)), 5u);
      EXPECT_EQ(half(guest_timer_subcount), 30u);
      for (u32 k = 0; k < 8; ++k) {
        const u32 e = guest_world_objects + WORLD_OBJECT_BYTES * k + STAGE_ENTRY_VALUE;
        if (k < c.values.size()) {
          EXPECT_EQ(word(guest_world_object_visible(k)), c.values[k]) << k;
          EXPECT_EQ(word(guest_object_hit_state(k)), 0u) << k;
          // For entries 0 to 2 the 1 is also written back over the 0x300 + k put there. Entries 3
          // and 4 read as before.
          EXPECT_EQ(half(e), c.values[k] & 0xFFFF) << k;
        } else {
          EXPECT_EQ(word(guest_world_object_visible(k)), 0xE0 + k) << k;
          EXPECT_EQ(word(guest_object_hit_state(k)), 0xF0 + k) << k;
        }
      }
    });
  }
}

TEST_F(StageRecordSetupTest, TheObjectsArePlacedInStateTwelveOnly) {
  // Height matters only when the answer is 0. 0x8000 must become -32768 and 0xFFFF must become -1
  // in the 32-bit position.
  const struct {
    u32 answer;
    u16 height;
  } cases[] = {{1, 0x1234}, {0, 0xFFFF}, {0, 0x1234}, {0, 0x8000}};
  for (const auto &c : cases) {
    stub(kPredicate, c.answer);
    put_half(guest_player(0) + PR_START_HEIGHT, c.height);
    in_all_modes([&](RunMode mode) {
      call(kReset);
      SCOPED_TRACE(testing::Message() << c.answer << " " << c.height << " " << run_mode_name(mode));
      // The question is asked once, with argument 1, and that one answer decides for all four
      // objects.
      ASSERT_EQ(stub_calls(kPredicate).size(), 1u);
      EXPECT_EQ(stub_calls(kPredicate)[0].gpr[4], 1u);
      const s32 y = (s16)c.height;
      // The objects stand at the corners of a square, 6000 from the middle on x and z. The first
      // two are kind 1 with handle A at 0, the last two kind 2 with handle B at 0. The other
      // handle keeps the reset value 0x80000000.
      const struct {
        u32 kind, a, b;
        s32 x, z;
      } placed[4] = {{1, 0, 0x80000000u, -6000, -6000},
                     {1, 0, 0x80000000u, 6000, -6000},
                     {2, 0x80000000u, 0, -6000, 6000},
                     {2, 0x80000000u, 0, 6000, 6000}};
      for (u32 j = 0; j < 4; ++j) {
        const u32 r = guest_rotating_object(j);
        SCOPED_TRACE(j);
        // Without placing, the kind is 0 and both handles are 0x80000000, while the placed word
        // and the position still hold the fill.
        if (c.answer) {
          EXPECT_EQ(half(r + RO_KIND), 0u);
          EXPECT_EQ(word(r + RO_HANDLE_A), 0x80000000u);
          EXPECT_EQ(word(r + RO_HANDLE_B), 0x80000000u);
          EXPECT_EQ(word(r + SR_PLACED), 0xB0000000u | (r + SR_PLACED));
          EXPECT_EQ(word(r + RO_POSITION), 0xB0000000u | (r + RO_POSITION));
          // The kind is stored as a half-word, so the two bytes after it must be untouched.
          EXPECT_EQ(half(r + 2), (0xB0000000u | r) >> 16) << "the kind's neighbour";
          continue;
        }
        EXPECT_EQ(half(r + RO_KIND), placed[j].kind);
        EXPECT_EQ(word(r + RO_HANDLE_A), placed[j].a);
        EXPECT_EQ(word(r + RO_HANDLE_B), placed[j].b);
        // Placing writes 0 to this word, which the plain reset leaves alone.
        EXPECT_EQ(word(r + SR_PLACED), 0u);
        EXPECT_EQ((s32)word(r + RO_POSITION), placed[j].x);
        EXPECT_EQ((s32)word(r + RO_POSITION + 4), y);
        EXPECT_EQ((s32)word(r + RO_POSITION + 8), placed[j].z);
      }
    });
  }
}

} // namespace
