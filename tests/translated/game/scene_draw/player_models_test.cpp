// The player model pass: who is skipped or hidden, the model drawer, the
// part list with its end mark and the rules of parts 3 and 4, and the
// handle and table each view takes.
#include "translated/game/object_logic/guest_game_object_logic.h"
#include "translated/game/player_motion/guest_game_player_motion.h"
#include "translated/game/stage_frame/guest_game_stage_frame.h"
#include "tests/translated/game/scene_draw/scene_fixture.h"

namespace {

using namespace scene_test;

// The pass runs from its listing, while the drawer and the sort routine are logging stubs. The
// tests seed player records, run the pass and work out from the logged calls what was drawn, for
// which player and with which handle.
constexpr u32 kPass = 0x800E77BCu, kDrawer = 0x800F5BFCu, kSort = 0x80114F54u;

// One part drawn: the coordinate record placing it, the handle drawn and
// the table header.
struct Part {
  u32 coord, handle, header;
  bool operator==(const Part &) const = default;
};

// The defaults describe a player with all five parts drawn. Each entry of parts is a handle number
// and its position is the part number, so by default the two are equal.
struct Player {
  s32 out = 0, state = 0;
  u16 flags = 0;
  s16 drawer = 0;
  u32 bits = 0;
  s32 kind = 0;
  std::array<s16, 5> parts{0, 1, 2, 3, 4};
};

class PlayerModelsTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    load_listing(PSX_LISTING("player_models.s"), kPass);
    logged(kDrawer, 1);
    logged(kSort);
    put_shalf(guest_player_count, 1);
    put_shalf(guest_game_state, 3);
    // The coordinate goes into the first view's handles alone, with a different value for each
    // player and handle. A pass that took the place from a second view handle would not find the
    // expected one.
    for (u32 p = 0; p < 2; ++p)
      for (u32 n = 0; n < 8; ++n) put_word(pr(p, PR_SORT_HANDLES + SORT_HANDLE_BYTES * n + HANDLE_COORD), coord(p, n));
  }
  static u32 coord(u32 p, u32 n) { return 0x80090000u + 0x1000u * p + 0x10u * n; }
  static u32 first(u32 p, u32 m) { return pr(p, PR_SORT_HANDLES + SORT_HANDLE_BYTES * m); }
  static u32 second(u32 p, u32 m) { return pr(p, PR_SORT_HANDLES_SECOND + SORT_HANDLE_BYTES * m); }
  void put_player(u32 p, const Player &q) {
    put_word(pr(p, PR_OUT), (u32)q.out);
    put_word(pr(p, PR_PLAY_STATE), (u32)q.state);
    put_half(pr(p, PR_BLOCK_B), q.flags);
    put_shalf(pr(p, PR_ACTIVE_ENTRY), q.drawer);
    put_word(pr(p, PR_MODEL_BITS), q.bits);
    put_word(pr(p, PR_TYPE), (u32)q.kind);
    for (u32 n = 0; n < 5; ++n) put_shalf(guest_part_model_table(p) + 2 * n, q.parts[n]);
  }
  // The n-th sort call is paired with the n-th compose call, whose a0 is the coordinate record.
  // This holds while each draw composes once; with fewer composes than sorts, at() throws instead
  // of reading past the end.
  std::vector<Part> parts() const {
    std::vector<Part> v;
    const std::vector<u32> coords = a0_of(kCompose);
    for (const Call &c : calls_)
      if (c.at == kSort) v.push_back({coords.at(v.size()), c.a[0], c.a[1] - kArea});
    return v;
  }
};

TEST_F(PlayerModelsTest, PartsFollowTheirRules) {
  struct Case {
    const char *what;
    Player q;
    std::vector<u32> drawn; // part numbers, each drawing the handle its entry names
    bool drawer;
  };
  auto player = [](auto set) {
    Player q;
    set(q);
    return q;
  };
  // The out 10 case also meets both conditions for the model drawer, so it proves that the skip
  // comes before that choice. The drawer needs a non-zero word and bit 0 of the bits: -1 with 3
  // takes it, 1 with 2 falls back to the parts.
  const Case cases[] = {
      {"all five", Player{}, {0, 1, 2, 3, 4}, false},
      {"-1 ends the list", player([](Player &q) { q.parts = {5, -1, 2, 3, 4}; }), {0}, false},
      {"kind 6: no part 3", player([](Player &q) { q.kind = 6; q.parts = {0, 1, 2, 3, -1}; }), {0, 1, 2}, false},
      {"kind 6, part 4 still tried", player([](Player &q) { q.kind = 6; }), {0, 1, 2, 4}, false},
      {"kind 3: no part 4", player([](Player &q) { q.kind = 3; }), {0, 1, 2, 3}, false},
      {"kind 7: no part 4", player([](Player &q) { q.kind = 7; }), {0, 1, 2, 3}, false},
      {"kind 9: no part 4", player([](Player &q) { q.kind = 9; }), {0, 1, 2, 3}, false},
      {"kind 8: all", player([](Player &q) { q.kind = 8; }), {0, 1, 2, 3, 4}, false},
      {"kind -4: all", player([](Player &q) { q.kind = -4; }), {0, 1, 2, 3, 4}, false},
      {"out 10: skipped", player([](Player &q) { q.out = 10; q.drawer = 1; q.bits = 1; }), {}, false},
      {"hidden while up", player([](Player &q) { q.flags = 2; q.state = 89; }), {}, false},
      {"not hidden when down", player([](Player &q) { q.flags = 2; q.state = 90; }), {0, 1, 2, 3, 4}, false},
      {"bit 1 clear: shown", player([](Player &q) { q.flags = 0xFFFD; q.state = 0; }), {0, 1, 2, 3, 4}, false},
      {"the model drawer", player([](Player &q) { q.drawer = -1; q.bits = 3; }), {}, true},
      {"drawer word without its bit", player([](Player &q) { q.drawer = 1; q.bits = 2; }), {0, 1, 2, 3, 4}, false},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    put_player(0, k.q);
    in_all_modes([&](RunMode mode) {
      run(kPass, {1}); // one view: the view is ignored
      std::vector<Part> want;
      // The place follows the part number and the handle follows the entry: parts {5, -1, ...}
      // expects coord(0, 0) with handle 5.
      for (u32 n : k.drawn) want.push_back({coord(0, n), first(0, (u32)k.q.parts[n]), 0xCC});
      EXPECT_EQ(parts(), want) << mode_name(mode);
      expect_matrices_before(kSort);
      // This must be an ASSERT, since the next line dereferences the first drawer call.
      ASSERT_EQ(a0_of(kDrawer).size(), k.drawer ? 1u : 0u);
      if (k.drawer) { EXPECT_EQ(first_call(kDrawer)->a[1], 1u); }
      for (const Call &c : calls_)
        if (c.at == kSort) { EXPECT_EQ(c.a[2], 2u); }
    });
  }
}

TEST_F(PlayerModelsTest, SecondViewDrawsItsOwnHandlesAtTheFirstPlaces) {
  struct Case {
    s16 layout;
    u32 view;
    bool second_handles;
  };
  // The second handles need both a non-zero layout and view 1. Layout -1 shows that the test is
  // for non-zero, not for positive.
  const Case cases[] = {{0, 1, false}, {1, 0, false}, {1, 1, true}, {-1, 1, true}};
  Player q;
  // No entry equals its position, so mixing up the two shows. The -1 in fourth place leaves three
  // parts for each player, and the 0 after it must not be drawn.
  q.parts = {3, 0, 7, -1, 0};
  put_player(1, q);
  put_player(0, q);
  put_shalf(guest_player_count, 2);
  for (const Case &k : cases) {
    SCOPED_TRACE(::testing::Message() << "layout " << k.layout << " view " << k.view);
    put_shalf(guest_second_view, k.layout);
    in_all_modes([&](RunMode mode) {
      run(kPass, {k.view});
      std::vector<Part> want;
      for (u32 p = 0; p < 2; ++p)
        for (u32 n = 0; n < 3; ++n) {
          const u32 m = (u32)q.parts[n];
          // For player 1, part 0 in the second view is coord(1, 0) with second(1, 3): the place
          // still comes from the first view's handle at that position.
          want.push_back({coord(p, n), k.second_handles ? second(p, m) : first(p, m), k.second_handles ? 0xE0u : 0xCCu});
        }
      EXPECT_EQ(parts(), want) << mode_name(mode);
    });
  }
}

TEST_F(PlayerModelsTest, GameState12DrawsTheFirstPlayerOnly) {
  struct Case {
    s16 count, state;
    std::vector<u32> drawers;
  };
  // State 12 draws player 0 whatever the count, even 0. In the other states the count bounds the
  // loop, and 0 or -1 draws nobody.
  const Case cases[] = {{2, 3, {0, 1}}, {2, 12, {0}}, {0, 12, {0}}, {0, 3, {}}, {-1, 3, {}}, {2, -12, {0, 1}}};
  Player q;
  // With this word and bit 0 set, each player reaches the drawer once, so the a0 values in the log
  // are the numbers of the players drawn.
  q.drawer = 1;
  q.bits = 1;
  put_player(0, q);
  put_player(1, q);
  for (const Case &k : cases) {
    SCOPED_TRACE(::testing::Message() << "count " << k.count << " state " << k.state);
    put_shalf(guest_player_count, k.count);
    put_shalf(guest_game_state, k.state);
    in_all_modes([&](RunMode mode) {
      run(kPass, {0});
      EXPECT_EQ(a0_of(kDrawer), k.drawers) << mode_name(mode);
    });
  }
}

} // namespace
