// The player-model drawer: the parts drawn by state and part-model table,
// the extra rotation on the chosen part, the kept composed matrix, and the
// saved local matrices put back bit for bit, in every mode.
#include "translated/game/draw2d/guest_game_draw2d.h"
#include "translated/game/graphics/guest_game_graphics.h"
#include "translated/game/lit_renderers/guest_game_lit_renderers.h"
#include "translated/game/player_motion/guest_game_player_motion.h"
#include "tests/translated/game/player_motion/player_fixture.h"

#include <vector>

namespace {

using namespace player_test;

constexpr u32 kDrawer = 0x800F5BFCu;
constexpr u32 kRotation = 0x8010C99Cu;
constexpr u32 kMultiply = 0x8010B8ECu;
constexpr u32 kCompose = 0x80114BBCu;
constexpr u32 kLightMatrix = 0x80112EC4u;
constexpr u32 kLoadMatrix = 0x80112E98u;
constexpr u32 kObjectSort = 0x80114F54u;
constexpr u32 kArea = 0x80150000u;
constexpr u32 kShift = 7;
constexpr u32 kSets = 0x7Cu, kSetBytes = 0xC0u;  // the two ModelObject sets
constexpr u32 kTurnPart = 0x8B4u, kTurnAngles = 0x8E4u, kKept = 0x8F4u;
constexpr u32 kFrame = 448;

// A stack argument as its offset in the routine's frame.
constexpr u32 on_stack(u32 off) { return 0x5A000000u + off; }

struct Call {
  u32 callee, a0, a1, a2;
  bool operator==(const Call &) const = default;
};
std::ostream &operator<<(std::ostream &o, const Call &c) {
  return o << std::hex << c.callee << "(" << c.a0 << ", " << c.a1 << ", " << c.a2 << ")";
}

class PlayerModelTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    fill_records();
    load_listing(PSX_LISTING("player_model.s"), kDrawer);
    put_word(guest_current_frame_area, kArea);
    put_word(guest_ot_shift, kShift);
    for (u32 i = 0; i < 8; ++i) put_word(guest_default_matrix + 4 * i, 0x0D0D0000u + i);
    for (u32 p = 0; p < 2; ++p)
      for (u32 set = 0; set < 2; ++set)
        for (u32 k = 0; k < 8; ++k) {
          const u32 c = coord(p, set, k);
          put_word(pr(p, kSets + kSetBytes * set + MODELOBJ_BYTES * k + MODELOBJ_COORDINATE), c);
          put_word(c + COORD_STAMP, 0x11110000u + c);
          for (u32 b = COORD_LOCAL; b < COORD_BYTES; b += 4) put_word(c + b, c * 3 + b);
        }
    const auto logged = [this](u32 callee) {
      return [this, callee](CPUState &c, const psx_test::StubCall &s) {
        const auto rel = [&](u32 v) { return v - s.gpr[29] < kFrame ? on_stack(v - s.gpr[29]) : v; };
        // Only the arguments each callee takes.
        const bool one = callee == kLightMatrix || callee == kLoadMatrix, three = callee == kObjectSort || callee == kCompose;
        u32 a1 = one ? 0 : rel(s.gpr[5]);
        if (callee == kObjectSort) a1 = s.gpr[5] - c.read_word(guest_current_frame_area);
        log_.push_back({callee, rel(s.gpr[4]), a1, three ? rel(s.gpr[6]) : 0});
        effect(callee, c, s);
      };
    };
    for (u32 callee : {kRotation, kMultiply, kCompose, kLightMatrix, kLoadMatrix, kObjectSort})
      stub(callee, 0, psx_test::kCallerSaved, logged(callee));
  }
  static u32 coord(u32 p, u32 set, u32 k) { return 0x80190000u + 0x2000u * p + 0x1000u * set + 0x80u * k; }
  static u32 object(u32 p, u32 set, u32 m) { return guest_player(p) + kSets + kSetBytes * set + MODELOBJ_BYTES * m; }
  // The known composed matrix of a record.
  static u32 composed_word(u32 c, u32 j) { return 0xC0000000u ^ (c << 4) ^ j; }
  void effect(u32 callee, CPUState &c, const psx_test::StubCall &s) {
    if (callee == kRotation) {
      // The angles and the default matrix as the routine handed them over.
      std::vector<u8> angles, work;
      for (u32 b = 0; b < 8; ++b) angles.push_back((u8)c.read_byte(s.gpr[4] + b));
      for (u32 b = 0; b < 32; ++b) work.push_back((u8)c.read_byte(s.gpr[5] + b));
      angles_seen_.push_back(angles);
      work_seen_.push_back(work);
      for (u32 b = 0; b < 18; b += 2) c.write_half(s.gpr[5] + b, (u16)(0x7700u + b));
    } else if (callee == kMultiply) {
      for (u32 b = 0; b < 18; b += 2) c.write_half(s.gpr[4] + b, (u16)(0xEE00u + b));
    } else if (callee == kCompose) {
      for (u32 j = 0; j < 8; ++j) c.write_word(s.gpr[4] + COORD_COMPOSED + 4 * j, composed_word(s.gpr[4], j));
    }
  }

  struct Case {
    const char *name;
    s32 state;
    s16 table[5];
    s32 turn_part;
    u32 a1;
    s16 second_view;
  };
  // The calls the routine's steps give for a case, and the part whose model's
  // composed matrix is kept (-1: none).
  std::vector<Call> expected(u32 p, const Case &c, s32 &kept) {
    const u32 set = c.second_view != 0 && c.a1 != 0 ? 1 : 0;
    std::vector<Call> out;
    kept = -1;
    for (u32 part = 0; part < 5; ++part) {
      if (part == 3 && c.state == 6) continue;
      if (part == 4 && !(c.state < 9 && c.state != 3 && c.state != 7)) continue;
      const s32 m = c.table[part];
      if (m == -1) break;
      if (m < 0 || m > 7) continue;
      if ((s32)part == c.turn_part) {
        out.push_back({kRotation, on_stack(400), on_stack(368), 0});
        out.push_back({kMultiply, coord(p, set, part) + COORD_LOCAL, on_stack(368), 0});
      }
      out.push_back({kCompose, coord(p, 0, part), on_stack(16), on_stack(48)});
      out.push_back({kLightMatrix, on_stack(16), 0, 0});
      out.push_back({kLoadMatrix, on_stack(48), 0, 0});
      out.push_back({kObjectSort, object(p, set, (u32)m), set ? FRAME_HEADER_B : FRAME_HEADER_A, kShift});
      if ((part == 2 && c.state == 6) || (part == 3 && c.state != 6)) kept = m;
    }
    return out;
  }
  void run_case(u32 p, const Case &c) {
    put_shalf(guest_second_view, c.second_view);
    put_word(pr(p, PR_TYPE), (u32)c.state);
    put_word(pr(p, kTurnPart), (u32)c.turn_part);
    for (u32 part = 0; part < 5; ++part) put_shalf(guest_part_model_table(p) + 2 * part, c.table[part]);
    const u32 set = c.second_view != 0 && c.a1 != 0 ? 1 : 0;
    s32 kept = -1;
    const std::vector<Call> want = expected(p, c, kept);
    std::vector<std::vector<u32>> before(16);
    for (u32 s = 0; s < 2; ++s)
      for (u32 k = 0; k < 8; ++k)
        for (u32 b = 0; b < COORD_COMPOSED; b += 4) before[8 * s + k].push_back(word(coord(p, s, k) + b));
    std::vector<u32> kept_before;
    for (u32 j = 0; j < 8; ++j) kept_before.push_back(word(pr(p, kKept + 4 * j)));
    in_all_modes([&](RunMode mode) {
      const std::string m = std::string(c.name) + " player " + std::to_string(p) + " " + psx_test::run_mode_name(mode);
      log_.clear();
      angles_seen_.clear();
      work_seen_.clear();
      EXPECT_EQ(call(kDrawer, {p, c.a1}), 1u) << m;
      EXPECT_EQ(log_, want) << m;
      EXPECT_EQ(word(cpu.gpr[29] + 4), c.a1) << m;  // a1 in the caller's argument slot
      for (u32 s = 0; s < 2; ++s)
        for (u32 k = 0; k < 8; ++k) {
          std::vector<u32> now;
          for (u32 b = 0; b < COORD_COMPOSED; b += 4) now.push_back(word(coord(p, s, k) + b));
          std::vector<u32> was = before[8 * s + k];
          if (s == set) was[0] = 0;  // the selected set's flags cleared, local matrices back
          EXPECT_EQ(now, was) << m << " set " << s << " record " << k;
        }
      for (u32 j = 0; j < 8; ++j)
        EXPECT_EQ(word(pr(p, kKept + 4 * j)), kept < 0 ? kept_before[j]
                                                       : word(coord(p, 0, (u32)kept) + COORD_COMPOSED + 4 * j))
            << m << " kept word " << j;
      for (const auto &a : angles_seen_)
        for (u32 b = 0; b < 8; ++b) EXPECT_EQ(a[b], (u8)cpu.read_byte(pr(p, kTurnAngles + b))) << m;
      for (const auto &w : work_seen_)
        for (u32 b = 0; b < 32; ++b) EXPECT_EQ(w[b], (u8)cpu.read_byte(guest_default_matrix + b)) << m;
    });
  }
  std::vector<Call> log_;
  std::vector<std::vector<u8>> angles_seen_, work_seen_;
};

TEST_F(PlayerModelTest, PartsByStateAndTable) {
  const Case cases[] = {
      {"plain, part 2 turned", 0, {5, 1, 7, 0, 2}, 2, 0, 0},
      {"-1 at part 2 ends the list", 0, {3, 6, -1, 0, 1}, 4, 0, 0},
      {"-1 at part 0 draws nothing", 2, {-1, 1, 2, 3, 4}, 0, 0, 0},
      {"state 6: part 3 skipped, part 2 kept", 6, {0, 1, 2, 3, 4}, 0, 0, 0},
      {"state 3: no part 4", 3, {1, 1, 1, 1, 1}, 4, 0, 0},
      {"state 7: no part 4", 7, {0, 1, 2, 3, 4}, 1, 0, 0},
      {"state 9: no part 4", 9, {0, 1, 2, 3, 4}, 3, 0, 0},
      {"state 8 draws part 4", 8, {0, 1, 2, 3, 4}, 4, 0, 0},
      {"negative state draws part 4", -5, {4, 3, 2, 1, 0}, 4, 0, 0},
      {"turn part 5: no rotation", 0, {0, 1, 2, 3, 4}, 5, 0, 0},
      {"turn part -1: no rotation", 0, {0, 1, 2, 3, 4}, -1, 0, 0},
      {"entries 9, 8 and -2 skipped", 0, {9, 2, 8, -2, 6}, 1, 0, 0},
  };
  for (const Case &c : cases)
    for (u32 p = 0; p < 2; ++p) run_case(p, c);
}

TEST_F(PlayerModelTest, ViewOneOnlyWithTwoViews) {
  const Case cases[] = {
      {"view 1, one view: as view 0", 0, {2, 0, 1, 3, 7}, 3, 1, 0},
      {"view 1, two views: the second set", 0, {2, 0, 1, 3, 7}, 3, 1, 1},
      {"view 0, two views: the first set", 0, {2, 0, 1, 3, 7}, 0, 0, 1},
      {"view 1, a negative layout is two views", 0, {2, 0, 1, 3, 7}, 3, 1, -1},
  };
  for (const Case &c : cases) run_case(1, c);
}

} // namespace
