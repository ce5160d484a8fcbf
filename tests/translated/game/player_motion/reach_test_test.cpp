// The horizontal reach test: the per-axis rejects, the GTE's 16-bit squares,
// the signed compare against R squared, the locals and the output words.
#include "tests/translated/game/player_motion/player_fixture.h"

namespace {

using namespace player_test;

constexpr u32 kReach = 0x800F07E8u;
constexpr u32 kOut = 0x80100000u;  // the three output words
constexpr u32 kPoint = 0x80100010u;
constexpr u32 kUntouched = 0xDEADBEEFu;

// How far the routine got: rejected on x, rejected on z, or squared.
enum Reached { kX, kZ, kSquares };

struct Case {
  const char *name;
  s32 t0, a2;           // R = t0 + a2
  s32 x, y, z;          // the position: v1 and the record's y and z words
  s32 px, py, pz;       // the point
  bool out;             // a3 given
  u32 v0;
  Reached reached;
  s32 sq_x, sq_z;       // the squares as the GTE gives them
};

// R = 100 unless a case says otherwise.
constexpr Case kCases[] = {
    {"dx = R, dz 0: not below R squared", 60, 40, 100, 0, 7, 0, 0, 7, true, 0, kSquares, 10000, 0},
    {"dx = -R", 60, 40, -50, 0, 7, 50, 0, 7, true, 0, kSquares, 10000, 0},
    {"dx = R - 1", 60, 40, 99, 0, 7, 0, 0, 7, true, 1, kSquares, 9801, 0},
    {"straight above: y plays no part", 0, 1, 5, -1000000, 9, 5, 1000000, 9, true, 1, kSquares, 0, 0},
    {"dx = R + 1 rejects first", 60, 40, 101, 0, 0, 0, 0, 0, true, 0, kX, 0, 0},
    {"dz = -(R + 1) rejects second", 60, 40, 0, 0, -101, 0, 0, 0, true, 0, kZ, 0, 0},
    {"both within R, the sum is not", 60, 40, 80, 0, 0, 0, 0, 80, true, 0, kSquares, 6400, 6400},
    {"no output words", 60, 40, 30, 0, 40, 0, 0, 0, false, 1, kSquares, 900, 1600},
    {"33000 squared as -32536", 40000, 0, 33000, 0, 0, 0, 0, 0, true, 1, kSquares, 1058591296, 0},
    {"R squared past 2^31 compares signed", 50000, 0, 1, 0, 0, 0, 0, 0, true, 0, kSquares, 1, 0},
    {"negative reach rejects even a point on the spot", -1, 0, 3, 0, 3, 3, 0, 3, true, 0, kX, 0, 0},
};

class ReachTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    load_listing(PSX_LISTING("reach_test.s"), kReach);
    fill_records();
  }
};

TEST_F(ReachTest, RejectsSquaresAndCompares) {
  const u32 rec = guest_player(1);
  for (const Case &k : kCases) {
    SCOPED_TRACE(k.name);
    put_word(rec + PR_TEST_POINT + 4, (u32)k.y);
    put_word(rec + PR_TEST_POINT + 8, (u32)k.z);
    put_word(kPoint, (u32)k.px);
    put_word(kPoint + 4, (u32)k.py);
    put_word(kPoint + 8, (u32)k.pz);
    for (u32 n = 0; n < 3; ++n) put_word(kOut + 4 * n, kUntouched);
    in_all_modes([&](RunMode mode) {
      cpu.gpr[3] = (u32)k.x;
      cpu.gpr[8] = (u32)k.t0;
      EXPECT_EQ(call(kReach, {rec, kPoint, (u32)k.a2, k.out ? kOut : 0u}), k.v0) << psx_test::run_mode_name(mode);
      const u32 frame = cpu.gpr[29] - 64;
      // The locals, as far as the routine got.
      EXPECT_EQ((std::vector<s32>{sword(frame), sword(frame + 4), sword(frame + 8)}),
                (std::vector<s32>{k.x, k.y, k.z}));
      EXPECT_EQ((std::vector<s32>{sword(frame + 16), sword(frame + 20), sword(frame + 24)}),
                (std::vector<s32>{k.px, k.py, k.pz}));
      EXPECT_EQ(sword(frame + 32), (s32)((u32)k.x - (u32)k.px));
      if (k.reached != kX) {
        EXPECT_EQ(sword(frame + 36), 0);
        EXPECT_EQ(sword(frame + 40), (s32)((u32)k.z - (u32)k.pz));
      }
      if (k.reached == kSquares) {
        EXPECT_EQ((std::vector<s32>{sword(frame + 48), sword(frame + 52), sword(frame + 56)}),
                  (std::vector<s32>{k.sq_x, 0, k.sq_z}));
      }
      const std::vector<u32> out{word(kOut), word(kOut + 4), word(kOut + 8)};
      if (k.out && k.reached == kSquares)
        EXPECT_EQ(out, (std::vector<u32>{(u32)k.sq_x, 0u, (u32)k.sq_z}));
      else
        EXPECT_EQ(out, std::vector<u32>(3, kUntouched));
    });
  }
}

} // namespace
