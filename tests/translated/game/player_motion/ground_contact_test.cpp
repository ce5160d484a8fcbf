// The players' ground contact and coordinate-record matrices: the loop, the
// displacement, probing and landing, the ground normal and body matrix, then
// records 1 and 2 (tilts, lean, offsets) and 6, 5 and 4 (spins, sways, scale,
// bank), over stubs that write what the callees would.
#include "translated/game/geometry/guest_game_geometry.h"
#include "translated/game/graphics/guest_game_graphics.h"
#include "translated/game/guest_game.h"
#include "translated/game/player_motion/guest_game_player_motion.h"
#include "tests/translated/game/player_motion/player_fixture.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace player_test;

// Guest addresses: kGround is the routine under test, and the others are callees that stubs()
// replaces. A test therefore sees the arguments of a call and sets what the call leaves in guest
// memory.
constexpr u32 kGround = 0x800EBD6Cu;
constexpr u32 kClamp = 0x800EBBB8u, kLoadRotation = 0x8010BBECu, kRotateShort = 0x8010B8BCu;
constexpr u32 kAddTranslation = 0x800F1F04u, kQuery = 0x800F0BA8u, kDifference = 0x800F1F44u;
constexpr u32 kCross = 0x8010C148u, kCross12 = 0x8010C0F0u, kNormalise = 0x800F1588u, kForward = 0x800F16A4u;
constexpr u32 kAngles = 0x8010C22Cu, kRotX = 0x8010C4BCu, kRotY = 0x8010C65Cu, kRotZ = 0x8010C7FCu;
constexpr u32 kShake = 0x800EE8BCu, kTimesShort = 0x8010B9FCu, kScale = 0x8010BAACu, kReset = 0x800F3F98u;
constexpr u32 kFill = 0x801282ACu;

using Vec = std::array<s32, 3>;
using Mat = std::array<s16, 9>;

// Keeps the low 16 bits and reads them as signed, so 70000 becomes 4464 and 40000 becomes -25536.
// cross() passes its operands through this, so words beyond 16 bits lose their upper half before
// they are multiplied.
s32 low16(s32 v) { return (s16)(v & 0xFFFF); }
// Shift 0 gives the raw product, as the kCross stub writes it; shift 12 brings the product of two
// vectors of length 4096 back to that scale, as kCross12 does. The right shift rounds negative
// results down, so -1 shifted by 12 stays -1.
Vec cross(const Vec &a, const Vec &b, u32 shift) {
  const s64 x = (s64)low16(a[1]) * low16(b[2]) - (s64)low16(a[2]) * low16(b[1]);
  const s64 y = (s64)low16(a[2]) * low16(b[0]) - (s64)low16(a[0]) * low16(b[2]);
  const s64 z = (s64)low16(a[0]) * low16(b[1]) - (s64)low16(a[1]) * low16(b[0]);
  return {(s32)(x >> shift), (s32)(y >> shift), (s32)(z >> shift)};
}
// Scales to length 4096 and truncates each component toward zero: {3, 4, 0} has length 5 and gives
// {2457, 3276, 0}. A zero vector comes back unchanged, which also keeps the division from a length
// of 0.
Vec normalised(const Vec &v) {
  const double len = std::sqrt((double)v[0] * v[0] + (double)v[1] * v[1] + (double)v[2] * v[2]);
  if (len == 0) return v;
  return {(s32)(v[0] * 4096.0 / len), (s32)(v[1] * 4096.0 / len), (s32)(v[2] * 4096.0 / len)};
}
Vec minus(const Vec &a, const Vec &b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
// Degrees to units, then a percentage, as the guest truncates them.
s32 units(s32 deg) { return (s32)((u32)deg * 4096u) / 360; }
// The product wraps in 32 unsigned bits and is then divided as signed, so the result truncates
// toward zero. units(6) is 24576 / 360 = 68, and percent(68, -50) is -34.
s32 percent(s32 v, s32 p) { return (s32)((u32)v * (u32)p) / 100; }

// What one ground query answers.
struct Ground {
  s32 height = 0;
  // Two different misses. Outside the grid, the query writes 1 to its flag word; inside but
  // without a polygon, it writes 0 there. Both return 0 and leave the normal and the surface bytes
  // of the query before.
  bool outside = false, found = true;
  Vec normal = {0, -4096, 0};
  // Written to guest_ground_attr_a and guest_ground_attr_b on a hit. The tests follow the first
  // into the probe's surface byte and average the second over the four probes for the grip index.
  u8 first = 0, second = 0;
};

// Each test starts from the neutral player, changes the fields it is about, sets the ground
// answers in ground_ and calls run(). The checks then read the guest records and the recorded stub
// calls. Coordinate records are written in the order 1, 2, 6, 5, 4, so a list of turns about one
// axis mixes several records, and its index tells which record a turn belongs to.
class GroundContactTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    load_listing(PSX_LISTING("ground_contact.s"), kGround);
    // This comes before tables() and neutral(), whose writes must be the last ones on the fields
    // they set, or the expected values would not hold.
    fill_records();
    // With one player, the queries of a run are answered by ground_[0] alone. A test that works on
    // player 1 has to raise the count to 2.
    put_shalf(guest_player_count, 1);
    tables();
    for (u32 i = 0; i < 2; ++i) neutral(i);
    stubs();
  }
  // Probe points, record 2's offsets and the default matrix, all differing per entry.
  void tables() {
    for (u32 t = 0; t < 8; ++t)
      for (u32 k = 0; k < 5; ++k) {
        const u32 e = guest_probe_points + PROBE_TYPE_BYTES * t + SHORTVEC_BYTES * k;
        // The probes (k < 4) take x and z of both signs: all negative for
        // the odd types, mixed for the even ones; record 1's offset (k 4)
        // and record 2's are negative for the odd types.
        const bool probe = k < 4, odd = t % 2;
        // For example, probe 0 of type 1 is (-2, -11, -999), while probe 3 of type 2 is (-303,
        // -42, -977).
        const s32 sx = odd || (probe && k % 2) ? -1 : 1, sz = odd || (probe && k >= 2) ? -1 : 1;
        put_shalf(e + SHORTVEC_X, sx * (s32)(k * 100 + t + 1));
        put_shalf(e + SHORTVEC_Y, -(s32)(k + 1) * 10 - (s32)t);
        put_shalf(e + SHORTVEC_Z, sz * (1000 - (s32)(k * 7 + t)));
        for (u32 v = 0; v < 10; ++v) {
          const u32 o = guest_record2_offsets + OFFSET_TYPE_BYTES * t + OFFSET_VARIANT_BYTES * v;
          // Type 1 with variant 2, which neutral() selects, gets (-12, -201, -302). The record 2
          // check in the tilt test rebuilds these numbers from the same formula, so the two must
          // change together.
          put_shalf(o, (odd ? -1 : 1) * (s32)(10 * t + v));
          put_shalf(o + 2, (odd ? -1 : 1) * (200 + (s32)t));
          put_shalf(o + 4, -300 - (s32)v);
        }
      }
    put_matrix(guest_default_matrix, {4096, 0, 0, 0, 4096, 0, 0, 0, 4096});
    // The pad and the translation get values of their own so that a copy of the default matrix
    // shows how far it reached. The tests of records 4 and 5 expect the record's own translation
    // to survive, and would see 1001, 1002 and 1003 if it did not.
    put_shalf(guest_default_matrix + MATREC_PAD, 0x5555);
    for (u32 k = 0; k < 3; ++k) put_word(guest_default_matrix + MATREC_T(k), 1001u + k);
  }
  // A player standing still on flat ground, with nothing to animate.
  void neutral(u32 i) {
    put_word(pr(i, PR_TYPE), 1);
    put_word(pr(i, PR_VARIANT), 2);
    put_matrix(pr(i, PR_BODY_MATRIX), {4096, 0, 0, 0, 4096, 0, 0, 0, 4096});
    // The x differs between the players, 5000 and 5001, so a result written to the wrong player's
    // record shows up.
    const Vec at = {5000 + (s32)i, 300, -7000};
    // Position and body translation start out equal and the motion is 0, so the step is 0 and the
    // player keeps its place unless a test changes one of them.
    for (u32 k = 0; k < 3; ++k) {
      put_word(pr(i, PR_BODY_T(k)), (u32)at[k]);
      put_word(pr(i, PR_POSITION + 4 * k), (u32)at[k]);
      put_word(pr(i, PR_MOTION + 4 * k), 0);
    }
    put_vec(pr(i, PR_GROUND_NORMAL), {0, -4096, 0});
    for (u32 f : {PR_HEADING, PR_ANIM_ANGLE(1), PR_SPIN(0), PR_SPIN(1), PR_SPEED, PR_REACT_LEVEL, PR_TILT_SIDE,
                  PR_SWAY_Z, PR_SWAY2, PR_MODE, PR_SWAY1, PR_SIDE_PUSH, PR_STATE, PR_LEAN, PR_REC1_TILT_DEG,
                  PR_REC1_ANGLE_X, PR_REC1_ANGLE_Z, PR_REC4_ANGLE, PR_REC4_FRAMES, PR_SCALING, PR_GROUND,
                  PR_STRONG_WAIT, PR_SPIN_WAIT})
      put_shalf(pr(i, f), 0);
    for (u32 f : {PR_TILT_Z, PR_LIFT, PR_TILT_X, PR_REC4_ADVANCE}) put_word(pr(i, f), 0);
    // Percentages of 100 and a divisor of 1 leave the scaled angles as they are, so a test that
    // does not set them sees the plain values.
    put_shalf(pr(i, PR_REC1_PERCENT), 100);
    put_shalf(pr(i, PR_LEAN_PERCENT), 100);
    put_shalf(pr(i, PR_LEAN_DIVISOR), 1);
    // This value gives an impulse y of -(50 x 33) / 100 = -16 when one of the countdowns ends.
    put_shalf(pr(i, PR_LIFT_VALUE), 33);
    put_word(guest_player_status(i), 0x10);
    // The four probe queries answer outside, so no probe is pressed and the ground normal is kept.
    // The fifth, for the centre, answers inside at height 300, the player's own y, so the player
    // stays on the ground in state 0.
    for (Ground &g : ground_[i]) g = Ground{300, true};
    ground_[i][4].outside = false;
  }
  // Half-word fields of player i, each with its value.
  void put_halves(u32 i, std::initializer_list<std::pair<u32, s32>> fields) {
    for (const auto &f : fields) put_shalf(pr(i, f.first), f.second);
  }
  void put_matrix(u32 a, const Mat &m) {
    // Entry k goes to row k / 3 and column k % 3, so matrices are written row by row in the tests;
    // entry 5 is row 1, column 2.
    for (u32 k = 0; k < 9; ++k) put_shalf(a + MATREC_M(k / 3, k % 3), m[k]);
  }
  Mat matrix(u32 a) {
    Mat m;
    for (u32 k = 0; k < 9; ++k) m[k] = (s16)shalf(a + MATREC_M(k / 3, k % 3));
    return m;
  }
  void put_vec(u32 a, const Vec &v) {
    for (u32 k = 0; k < 3; ++k) put_word(a + 4 * k, (u32)v[k]);
  }
  // Takes the CPU state as an argument so that the stubs without a captured fixture can use it on
  // the state they are handed; the one-argument form reads the fixture's own.
  static Vec vec(CPUState &c, u32 a) { return {(s32)c.read_word(a), (s32)c.read_word(a + 4), (s32)c.read_word(a + 8)}; }
  Vec vec(u32 a) { return vec(cpu, a); }
  static void write_vec(CPUState &c, u32 a, const Vec &v) {
    for (u32 k = 0; k < 3; ++k) c.write_word(a + 4 * k, (u32)v[k]);
  }
  // For fields compared as unsigned, such as the frame counter, where 65535 has to stay 65535 and
  // not turn into -1.
  u32 uhalf(u32 a) { return cpu.read_half(a) & 0xFFFFu; }
  static s16 half(CPUState &c, u32 a) { return (s16)(c.read_half(a) & 0xFFFFu); }

  void stubs() {
    stub(kClamp, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &) {
      // Rewrites the player count in the middle of the loop, which lets a test show that the
      // routine reads the count again after a player instead of keeping the first value.
      if (count_after_clamp_ != kKeepCount) c.write_half(guest_player_count, (u16)count_after_clamp_);
    });
    stub(kLoadRotation, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &s) {
      // The matrix is kept in rotation_ between calls: kRotateShort gets no matrix argument and
      // turns by the one loaded last. A rotation before any load in the test would use zeros.
      for (u32 k = 0; k < 9; ++k) rotation_[k] = half(c, s.gpr[4] + MATREC_M(k / 3, k % 3));
    });
    stub(kRotateShort, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &s) {
      for (u32 r = 0; r < 3; ++r) {
        s64 sum = 0;
        for (u32 k = 0; k < 3; ++k) sum += (s64)rotation_[3 * r + k] * half(c, s.gpr[4] + 2 * k);
        // The sum is shifted down first and limited to 16 bits afterwards, so 40000 ends as 32767.
        // kTimesShort below does the same product without the limit.
        c.write_word(s.gpr[5] + 4 * r, (u32)(s32)std::clamp<s64>(sum >> 12, -32768, 32767));
      }
    });
    stub(kAddTranslation, 0, psx_test::kCallerSaved, [](CPUState &c, const psx_test::StubCall &s) {
      const Vec p = vec(c, s.gpr[4]), t = vec(c, s.gpr[5] + MATREC_T(0));
      write_vec(c, s.gpr[4], {p[0] + t[0], p[1] + t[1], p[2] + t[2]});
    });
    stub(kQuery, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &s) {
      // The current call is already in the list, hence the minus one. A player makes five queries,
      // the four probes and then the centre: the tenth call has n = 9, which selects player 1 and
      // entry 4. An extra or missing query in the routine would shift the later answers.
      const u32 n = (u32)stub_calls(kQuery).size() - 1;
      const Ground &g = ground_[(n / 5) & 1][n % 5];
      c.write_word(s.gpr[6], g.outside ? 1u : 0u);
      c.gpr[2] = 0;
      // The early return leaves the normal and both bytes as the last successful query wrote them.
      // The tests of repeated surface bytes and of the kept polygon normal depend on this.
      if (g.outside || !g.found) return;
      write_vec(c, s.gpr[5], g.normal);
      c.write_byte(guest_ground_attr_a, g.first);
      c.write_byte(guest_ground_attr_b, g.second);
      c.gpr[2] = (u32)g.height;
    });
    stub(kDifference, 0, psx_test::kCallerSaved, [](CPUState &c, const psx_test::StubCall &s) {
      // The result is the second argument minus the first; swapping them would flip a difference
      // and with it the sign of the cross product.
      write_vec(c, s.gpr[6], minus(vec(c, s.gpr[5]), vec(c, s.gpr[4])));
    });
    stub(kCross, 0, psx_test::kCallerSaved, [](CPUState &c, const psx_test::StubCall &s) {
      write_vec(c, s.gpr[6], cross(vec(c, s.gpr[4]), vec(c, s.gpr[5]), 0));
    });
    stub(kCross12, 0, psx_test::kCallerSaved, [](CPUState &c, const psx_test::StubCall &s) {
      write_vec(c, s.gpr[6], cross(vec(c, s.gpr[4]), vec(c, s.gpr[5]), 12));
    });
    stub(kNormalise, 0, psx_test::kCallerSaved,
         [](CPUState &c, const psx_test::StubCall &s) { write_vec(c, s.gpr[4], normalised(vec(c, s.gpr[4]))); });
    // Forward: a direction that shows the heading it was given.
    stub(kForward, 0, psx_test::kCallerSaved, [](CPUState &c, const psx_test::StubCall &s) {
      // The heading arrives as the third argument and ends up as the x of the result, where the
      // body matrix check finds it again.
      write_vec(c, s.gpr[5], forward((s32)s.gpr[6]));
    });
    // The angles land on the diagonal, so the record shows them.
    stub(kAngles, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &s) {
      // The three input angles are recorded before anything is written. The first entry of a run
      // is record 1's, and type 5 adds a second one for record 4.
      angles_.push_back({half(c, s.gpr[4]), half(c, s.gpr[4] + 2), half(c, s.gpr[4] + 4)});
      // The matrix is cleared before the diagonal is set, so nothing of its old contents remains.
      // The translation is not touched.
      for (u32 k = 0; k < 9; ++k) c.write_half(s.gpr[5] + MATREC_M(k / 3, k % 3), 0);
      for (u32 k = 0; k < 3; ++k) c.write_half(s.gpr[5] + MATREC_M(k, k), c.read_half(s.gpr[4] + 2 * k));
    });
    // A rotation counts itself into row 2 of the matrix, in its axis's column.
    const u32 rotations[3] = {kRotX, kRotY, kRotZ};
    // Axis 0, 1 or 2 adds one to entry (2, axis). Three Z turns after angles whose z is 3 leave 6
    // in entry (2, 2), so the matrix itself tells how many turns it received.
    for (u32 axis = 0; axis < 3; ++axis)
      stub(rotations[axis], 0, psx_test::kCallerSaved,
           [axis](CPUState &c, const psx_test::StubCall &s) {
             const u32 a = s.gpr[5] + MATREC_M(2, axis);
             c.write_half(a, c.read_half(a) + 1);
           });
    stub(kTimesShort, 0, psx_test::kCallerSaved, [](CPUState &c, const psx_test::StubCall &s) {
      for (u32 r = 0; r < 3; ++r) {
        s64 sum = 0;
        for (u32 k = 0; k < 3; ++k) sum += (s64)half(c, s.gpr[4] + MATREC_M(r, k)) * half(c, s.gpr[5] + 2 * k);
        c.write_word(s.gpr[6] + 4 * r, (u32)(s32)(sum >> 12));
      }
    });
    stub(kScale, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &s) {
      const Vec w = vec(c, s.gpr[5]);
      scales_.push_back(w);
      // Scales by column: entry (r, j) is multiplied by w[j] and divided by 4096. Column 1 of the
      // default matrix with a factor of 3276 gives 4096 x 3276 / 4096 = 3276.
      for (u32 r = 0; r < 3; ++r)
        for (u32 j = 0; j < 3; ++j) {
          const u32 a = s.gpr[4] + MATREC_M(r, j);
          c.write_half(a, (u16)(half(c, a) * w[j] / 4096));
        }
    });
    stub(kShake, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &s) {
      // The shakes go into the player record and not into a result register, so the routine has to
      // make this call before it reads them for record 1.
      for (u32 k = 0; k < 3; ++k) c.write_half(guest_player(s.gpr[4]) + PR_SHAKE(k), (u16)shake_[k]);
    });
    stub(kFill, 0, psx_test::kCallerSaved, [](CPUState &c, const psx_test::StubCall &s) {
      // Writes the low byte of the second argument as many times as the third argument says. The
      // address may be scratch memory, so the test compares it with the address handed to kAngles.
      for (u32 k = 0; k < s.gpr[6]; ++k) c.write_byte(s.gpr[4] + k, (u8)s.gpr[5]);
    });
    // These three calls change nothing in guest memory; they are recorded so that a test can count
    // them and read their arguments.
    stub(kReset, 0);
    stub(guest_loaded_landing, 0);
    stub(kPlaySound, 0);
  }
  static Vec forward(s32 heading) { return {heading, 100, 4000}; }
  // Runs the routine in every mode; `check` sees the outcome.
  void run(const std::function<void()> &check) {
    // The setup is done once, before the modes, and `check` expects the same outcome in all of
    // them. The host-side lists must be emptied for each mode, since otherwise angles_[0] would
    // still be the entry of the first mode.
    in_all_modes([&](RunMode mode) {
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      angles_.clear();
      scales_.clear();
      call(kGround);
      check();
    });
  }
  // The angles `fn` was called with, in order.
  std::vector<s32> turns(u32 fn) {
    // Includes the turns of all the records. About Y, the first is record 2's and, except for type
    // 5, the last is record 4's; record 6 adds its own in between.
    std::vector<s32> out;
    for (const auto &c : stub_calls(fn)) out.push_back((s32)c.gpr[4]);
    return out;
  }
  std::vector<u32> sounds() {
    std::vector<u32> out;
    // Checks the three arguments the sounds have in common on the way and returns the sound
    // numbers alone, so a test compares just those and their order.
    for (const auto &c : stub_calls(kPlaySound)) {
      EXPECT_EQ(arg(c, 1), 60u);
      EXPECT_EQ(arg(c, 2), 127u);
      EXPECT_EQ(arg(c, 3), 127u);
      out.push_back(arg(c, 0));
    }
    return out;
  }
  // Also reads entry 4 of a type, which is not a probe but record 1's offset.
  Vec probe_point(u32 type, u32 k) {
    const u32 e = guest_probe_points + PROBE_TYPE_BYTES * type + SHORTVEC_BYTES * k;
    return {shalf(e), shalf(e + 2), shalf(e + 4)};
  }

  // Indexed by player and then by query, with entry 4 for the centre.
  std::array<std::array<Ground, 5>, 2> ground_;
  // Odd and negative, so that halving shows its rounding: the tests expect -3, -4 and -5, while a
  // right shift would give -4, -5 and -6.
  std::array<s32, 3> shake_ = {-7, -9, -11};
  std::array<s16, 9> rotation_ = {};
  std::vector<std::array<s16, 3>> angles_;
  std::vector<Vec> scales_;
  // The value 0x10000 does not fit in 16 bits, so it cannot be mistaken for a count that a test
  // wants written.
  static constexpr s32 kKeepCount = 0x10000; // the clamp leaves the count alone
  s32 count_after_clamp_ = kKeepCount;
};

TEST_F(GroundContactTest, LoopsOverThePlayerCountReadAfterEachPlayer) {
  // The count is signed: -1 and -32768 run no player at all. With 2 players and a count rewritten
  // to 1 during player 0, the loop compares index 1 with 1 and ends, so player 1 is never clamped.
  struct Case {
    s32 count, count_after_clamp;
    std::vector<u32> players;
  } cases[] = {{0, kKeepCount, {}}, {-1, kKeepCount, {}}, {-32768, kKeepCount, {}}, {1, kKeepCount, {0}},
               {2, kKeepCount, {0, 1}}, {2, 1, {0}}, {2, -1, {0}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.count);
    SCOPED_TRACE(c.count_after_clamp);
    put_shalf(guest_player_count, c.count);
    count_after_clamp_ = c.count_after_clamp;
    // Copies of both records, taken before the run. A player that was not handled must match its
    // copy byte for byte, and a handled one must differ from it.
    const std::vector<u8> before[2] = {record_bytes(0), record_bytes(1)};
    run([&] {
      std::vector<u32> clamped;
      for (const auto &k : stub_calls(kClamp)) clamped.push_back(arg(k, 0));
      EXPECT_EQ(clamped, c.players);
      EXPECT_EQ(stub_calls(kQuery).size(), 5 * c.players.size());
      for (u32 i = 0; i < 2; ++i) {
        const bool done = std::find(c.players.begin(), c.players.end(), i) != c.players.end();
        EXPECT_EQ(record_bytes(i) == before[i], !done) << "player " << i;
        if (done) {
          // Each player's own record: its body translation is its own position.
          EXPECT_EQ(sword(pr(i, PR_BODY_T(0))), 5000 + (s32)i);
          EXPECT_EQ(word(pr(i, PR_COORD(0))), 0u);
        }
      }
    });
  }
}

TEST_F(GroundContactTest, MovesByATwentyFourthOfTheMotionTowardZero) {
  struct Case {
    // The step is the motion divided by 24 and truncated: -23 gives 0 where rounding down would
    // give -1, and 24023 gives 1000. The last case covers both ends of the 32-bit range.
    Vec motion, step;
  } cases[] = {{{-23, -24, 23}, {0, -1, 0}},
               {{24, 47, -48}, {1, 1, -2}},
               {{24023, -47, 0}, {1000, -1, 0}},
               {{-2147483647 - 1, 2147483647, -25}, {-89478485, 89478485, -1}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.motion[0]);
    neutral(0);
    put_vec(pr(0, PR_MOTION), c.motion);
    // Heights grow downward, so ground 1000 units beyond the new y lies below the player, out of
    // reach of landing. Closer ground would replace the y that is checked here.
    ground_[0][4].height = 300 + c.step[1] + 1000; // in the air: y keeps its step
    run([&] {
      EXPECT_EQ(vec(pr(0, PR_STEP)), c.step);
      EXPECT_EQ(vec(pr(0, PR_POSITION)), (Vec{5000 + c.step[0], 300 + c.step[1], -7000 + c.step[2]}));
      EXPECT_EQ(vec(pr(0, PR_BODY_T(0))), vec(pr(0, PR_POSITION)));
      ASSERT_EQ(stub_calls(kClamp).size(), 1u);
    });
  }
}

TEST_F(GroundContactTest, LandsWithinNineteenAndSettlesTheGroundState) {
  struct Case {
    const char *what;
    // `above` tells how far the ground lies above the player's y of 300. At -19 the ground is at
    // 319 and the player is set down on it; at -20 it is at 320 and the player stays in the air.
    // At 40 the player is lifted from 300 to 260.
    s32 above, state, remaining, out;
    bool ground;
    s32 state_after;
    // In `play` and `mark`, too, -1 means that the field keeps its value. In the air, state 4
    // divides both spins by ten, from 111 and 222 to 11 and 22.
    s32 spin0, spin1, play, out_after, mark;
  };
  // spin values -1 stand for "unchanged"; the player is player 1.
  const Case cases[] = {
      {"state 0 on the ground", -19, 0, 5, 0, true, 0, -1, -1, -1, 0, -1},
      {"state 0 in the air", -20, 0, 5, 0, false, 1, -1, -1, -1, 0, -1},
      {"state 1 in the air", -20, 1, 5, 0, false, 1, -1, -1, -1, 0, -1},
      {"state 3 in the air", -25, 3, 5, 0, false, 3, -1, -1, -1, 0, -1},
      {"state 4 in the air", -20, 4, 5, 0, false, 4, 11, 22, -1, 0, -1},
      {"state 5 in the air", -20, 5, 5, 0, false, 1, -1, -1, -1, 0, -1},
      {"state -1 in the air", -20, -1, 5, 0, false, 1, -1, -1, -1, 0, -1},
      {"state 1 lands", -19, 1, 5, 0, true, 0, -1, -1, -1, 0, -1},
      {"state -1 lands", -19, -1, 5, 0, true, 0, -1, -1, -1, 0, -1},
      {"state 3 lands from below", 40, 3, 5, 0, true, 0, -1, -1, -1, 0, -1},
      {"state 4 lands", 0, 4, 5, 0, true, 0, 0, 0, -1, 0, -1},
      {"state 2 lands with value left", 0, 2, 1, 0, true, 0, 0, 1251, -1, 0, -1},
      {"state 2 lands with none left", 0, 2, 0, 0, true, 0, 0, 0, 90, 1, 6},
      {"state 2 lands, none left, already out", 0, 2, -3, 7, true, 0, 0, 0, 90, 7, -1},
  };
  put_shalf(guest_player_count, 2);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    neutral(1);
    put_shalf(pr(1, PR_GROUND), c.state);
    // Only the low half carries the value. The cast to 16 bits turns -3 into 0xFFFD with nothing
    // above it, and the routine must read that as negative, which counts as none left.
    put_word(guest_player_status(1), (u32)(u16)c.remaining);
    put_word(pr(1, PR_OUT), (u32)c.out);
    put_shalf(pr(1, PR_SPIN(0)), 111);
    put_shalf(pr(1, PR_SPIN(1)), 222);
    ground_[1][4].height = 300 - c.above;
    // These fields are read before the run, as the cases where they stay untouched are compared
    // with whatever they held.
    const u32 play = word(pr(1, PR_PLAY_STATE)), mark = word(pr(1, PR_OUT_MARK));
    const u32 block_a = uhalf(pr(1, PR_BLOCK_A)), block_b = uhalf(pr(1, PR_BLOCK_B));
    // State 0 on the ground is already settled: the height is taken over, but there is no landing
    // call and no sound. Any other state that reaches the ground makes one landing call and plays
    // sound 16.
    const bool lands = c.ground && c.state != 0;
    run([&] {
      EXPECT_EQ(sword(pr(1, PR_POSITION + 4)), c.ground ? 300 - c.above : 300);
      EXPECT_EQ(shalf(pr(1, PR_GROUND)), c.state_after);
      EXPECT_EQ(sword(pr(1, PR_GROUND_HEIGHT)), 300 - c.above);
      const auto &landing = stub_calls(guest_loaded_landing);
      ASSERT_EQ(landing.size(), lands ? 1u : 0u);
      if (lands) {
        EXPECT_EQ(arg(landing[0], 0), 1u);
      }
      EXPECT_EQ(sounds(), lands ? std::vector<u32>{16} : std::vector<u32>{});
      EXPECT_EQ(shalf(pr(1, PR_SPIN(0))), c.spin0 < 0 ? 111 : c.spin0);
      EXPECT_EQ(shalf(pr(1, PR_SPIN(1))), c.spin1 < 0 ? 222 : c.spin1);
      EXPECT_EQ(word(pr(1, PR_PLAY_STATE)), c.play < 0 ? play : (u32)c.play);
      EXPECT_EQ(sword(pr(1, PR_OUT)), c.out_after);
      EXPECT_EQ(word(pr(1, PR_OUT_MARK)), c.mark < 0 ? mark : (u32)c.mark);
      const bool copies = lands && c.state == 2;
      EXPECT_EQ(uhalf(pr(1, PR_BLOCK_A)), copies ? uhalf(pr(1, PR_BLOCK_A_SOURCE)) : block_a);
      EXPECT_EQ(uhalf(pr(1, PR_BLOCK_B)), copies ? uhalf(pr(1, PR_BLOCK_B_SOURCE)) : block_b);
    });
  }
}

TEST_F(GroundContactTest, PressesProbePointsOnTheGroundAndBuildsTheNormal) {
  for (s16 heading : {300, -300}) {
    SCOPED_TRACE(heading);
    neutral(0); // the first heading's run moved the player
    // A tilted body matrix: the probe points follow it and the translation.
    const Mat body = {4096, 0, 0, 0, 2896, -2896, 0, 2896, 2896};
    put_matrix(pr(0, PR_BODY_MATRIX), body);
    put_shalf(pr(0, PR_HEADING), heading);
    Vec p[4];
    for (u32 k = 0; k < 4; ++k) {
      // Body row times table point, shifted by 12, plus the translation. Point 0 is (-2, -11,
      // -999): its y is 2896 x 988 >> 12 = 698, plus 300 = 998, and its z is -715 - 7000 = -7715,
      // where the shift rounds -714.1 down.
      const Vec v = probe_point(1, k);
      for (u32 r = 0; r < 3; ++r)
        p[k][r] = (s32)(((s64)body[3 * r] * v[0] + (s64)body[3 * r + 1] * v[1] + (s64)body[3 * r + 2] * v[2]) >> 12) +
                  (r == 0 ? 5000 : r == 1 ? 300 : -7000);
    }
    // 0 on its height: pressed; 1 outside the grid though below it; 2 above
    // its height; 3 below: pressed up to it.
    ground_[0][0] = {p[0][1], false, true, {1, 2, 3}, 11, 1};
    // The height lies 500 above the point, so the point would be pressed if the routine went by
    // the height and ignored the outside flag.
    ground_[0][1] = {p[1][1] - 500, true, true, {4, 5, 6}, 12, 2};
    ground_[0][2] = {p[2][1] + 1, false, true, {7, 8, 9}, 13, 3};
    ground_[0][3] = {p[3][1] - 50, false, true, {10, 11, 12}, 14, 6};
    // The centre query answers inside the grid but finds no polygon, so its normal is not written.
    ground_[0][4] = {300, false, false};
    run([&] {
      for (u32 k = 0; k < 4; ++k) EXPECT_EQ(cpu.read_byte(pr(0, PR_PROBE_PRESSED(k))), k == 0 || k == 3 ? 1u : 0u) << k;
      // The query outside the grid wrote no bytes: the first one's repeat.
      const u8 first[4] = {11, 11, 13, 14};
      for (u32 k = 0; k < 4; ++k) EXPECT_EQ(cpu.read_byte(pr(0, PR_PROBE_SURFACE(k))), first[k]) << k;
      EXPECT_EQ(cpu.read_byte(pr(0, PR_GRIP_INDEX)), 2u); // (1 + 1 + 3 + 6) / 4
      // The centre found nothing: the last polygon's normal is kept.
      EXPECT_EQ(vec(pr(0, PR_GROUND_VECTOR)), (Vec{10, 11, 12}));
      Vec pressed[4] = {p[0], p[1], p[2], p[3]};
      // Point 3 is the one whose y changes. Point 0 is pressed to the height it already has, and
      // points 1 and 2 keep their own y, although all four go into the normal.
      pressed[3][1] = p[3][1] - 50;
      // The normal comes from the two diagonals, (P3 - P0) x (P2 - P1), without a shift, and is
      // then scaled to 4096. The order of the operands decides whether it points up or down.
      const Vec n = normalised(cross(minus(pressed[3], pressed[0]), minus(pressed[2], pressed[1]), 0));
      EXPECT_EQ(vec(pr(0, PR_GROUND_NORMAL)), n);
      // The side vector is forward x normal. The columns of the body matrix are side, minus normal
      // and forward, so the flat normal (0, -4096, 0) gives an upright middle column of (0, 4096,
      // 0).
      const Vec f = forward(heading), s = normalised(cross(f, n, 12));
      EXPECT_EQ(matrix(pr(0, PR_BODY_MATRIX)), (Mat{(s16)s[0], (s16)-n[0], (s16)f[0], (s16)s[1], (s16)-n[1], (s16)f[1],
                                                    (s16)s[2], (s16)-n[2], (s16)f[2]}));
      ASSERT_EQ(stub_calls(kForward).size(), 1u);
      EXPECT_EQ(arg(stub_calls(kForward)[0], 0), pr(0, PR_GROUND_NORMAL));
    });
  }
}

TEST_F(GroundContactTest, KeepsTheNormalWithoutATouchOrACrossProduct) {
  struct Case {
    const char *what;
    // Without a touched probe the differences are not even computed. With a touch but a zero cross
    // product they are, and the old normal is kept. In both cases a normal that is zero in all
    // three components is replaced by (0, -4096, 0); one non-zero component is enough to keep it.
    bool touch, degenerate;
    Vec normal, want;
  } cases[] = {
      {"no touch keeps N", false, false, {7, -4000, 9}, {7, -4000, 9}},
      {"no touch, N zero points up", false, false, {0, 0, 0}, {0, -4096, 0}},
      {"a zero cross product keeps N", true, true, {5, -4090, -3}, {5, -4090, -3}},
      {"a zero cross product, N zero points up", true, true, {0, 0, 0}, {0, -4096, 0}},
      {"no touch keeps an N of x alone", false, false, {5, 0, 0}, {5, 0, 0}},
      {"no touch keeps an N of y alone", false, false, {0, 7, 0}, {0, 7, 0}},
      {"no touch keeps an N of z alone", false, false, {0, 0, -3}, {0, 0, -3}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    if (c.degenerate) // points 0 and 3, 1 and 2 alike: both differences are 0
      for (u32 k : {0u, 1u}) {
        // Copies point 0 to point 3 and point 1 to point 2, three half-words each, so P3 - P0 and
        // P2 - P1 are both zero.
        const u32 from = guest_probe_points + PROBE_TYPE_BYTES + SHORTVEC_BYTES * k;
        const u32 to = guest_probe_points + PROBE_TYPE_BYTES + SHORTVEC_BYTES * (3 - k);
        for (u32 b = 0; b < 6; b += 2) put_shalf(to + b, shalf(from + b));
      }
    // A height of -10000 lies above every point and presses all four; 10000 lies below them and
    // presses none.
    for (u32 k = 0; k < 4; ++k) ground_[0][k] = {c.touch ? -10000 : 10000, false, true, {1, 1, 1}, 1, 1};
    put_vec(pr(0, PR_GROUND_NORMAL), c.normal);
    run([&] {
      EXPECT_EQ(vec(pr(0, PR_GROUND_NORMAL)), c.want);
      EXPECT_EQ(stub_calls(kDifference).size(), c.touch ? 2u : 0u);
      EXPECT_EQ(stub_calls(kNormalise).size(), 1u); // the side vector only
      for (u32 k = 0; k < 4; ++k) EXPECT_EQ(cpu.read_byte(pr(0, PR_PROBE_PRESSED(k))), c.touch ? 1u : 0u);
      // The body matrix is rebuilt from the kept normal all the same.
      EXPECT_EQ(shalf(pr(0, PR_BODY_M(1, 1))), (s16)-c.want[1]);
    });
  }
}

TEST_F(GroundContactTest, NormalisesACrossProductOfOneComponent) {
  // Probe points (x, z from the table, y the height each is pressed to)
  // whose (P3 - P0) x (P2 - P1) has a single non-zero component.
  struct Case {
    const char *what;
    std::array<Vec, 4> points;
    // For x alone the differences are (0, 50, 100) and (0, 50, -100), whose x is 50 x -100 - 100 x
    // 50 = -10000. After scaling that is -4096. A zero test that looked at fewer than three
    // components would miss one of these cases.
    Vec want;
  } cases[] = {
      {"x alone", {{{0, 0, 0}, {0, 0, 100}, {0, 50, 0}, {0, 50, 100}}}, {-4096, 0, 0}},
      {"y alone", {{{0, 0, 0}, {0, 0, 100}, {100, 0, 0}, {100, 0, 100}}}, {0, 4096, 0}},
      {"z alone", {{{0, 0, 0}, {100, 0, 0}, {0, 50, 0}, {100, 50, 0}}}, {0, 0, 4096}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    neutral(0); // the body matrix the points turn by, not the last case's
    for (u32 k = 0; k < 4; ++k) {
      const u32 e = guest_probe_points + PROBE_TYPE_BYTES + SHORTVEC_BYTES * k;
      put_shalf(e + SHORTVEC_X, c.points[k][0]);
      put_shalf(e + SHORTVEC_Y, 0);
      put_shalf(e + SHORTVEC_Z, c.points[k][2]);
      // Each point starts at y 300, below its height of about -700, and is pressed up to it. The
      // -700 is common to the four points and drops out of the differences.
      ground_[0][k] = {-700 + c.points[k][1], false, true, {1, 1, 1}, 1, 1};
    }
    put_vec(pr(0, PR_GROUND_NORMAL), {7, -4000, 9});
    run([&] {
      EXPECT_EQ(vec(pr(0, PR_GROUND_NORMAL)), c.want);
      // One call for the ground normal and one for the side vector; the test before this one
      // expects just the second when the normal is kept.
      EXPECT_EQ(stub_calls(kNormalise).size(), 2u);
    });
  }
}

TEST_F(GroundContactTest, AQueryWithoutAPolygonRepeatsTheSurfaceBytes) {
  // Query 2 finds nothing, so bytes 22 and 252 never appear and those of query 1 count twice. The
  // second bytes are large on purpose: they add up to 1005 and average 251, while a sum held in 8
  // bits would be 237 and give 59.
  for (u32 k = 0; k < 4; ++k) ground_[0][k] = {-10000, false, k != 2, {1, 1, 1}, (u8)(20 + k), (u8)(250 + k)};
  ground_[0][4] = {300, false, true, {0, -4096, 0}, 1, 1};
  run([&] {
    const u8 want[4] = {20, 21, 21, 23};
    for (u32 k = 0; k < 4; ++k) EXPECT_EQ(cpu.read_byte(pr(0, PR_PROBE_SURFACE(k))), want[k]) << k;
    EXPECT_EQ(cpu.read_byte(pr(0, PR_GRIP_INDEX)), (250u + 251 + 251 + 253) / 4);
    EXPECT_EQ(vec(pr(0, PR_GROUND_VECTOR)), (Vec{0, -4096, 0}));
  });
}

// The tilt about X is above 0 there and at most 32767, so its 4096 times
// is never negative, and it is read again unchanged after its turn.
TEST_F(GroundContactTest, TiltsLeansAndPlacesRecordsOneAndTwo) {
  struct Case {
    const char *what;
    // The level is cut to 10, turned into two degrees per step and then counted down: 15 gives
    // units(20) = 227 and leaves 9. From side 2048 on the sign flips. tilt_x is in degrees and
    // loses 2 per run without passing below 0, so 1 becomes 0.
    s32 type, level, side, tilt_x, state, lean, lean_pct, divisor, sway_z, tilt, pct;
    std::vector<s32> rot_x, rot_z; // record 1's turns, then record 2's turn about X
    s32 level_after, tilt_x_after, sway_after;
  };
  // In state 23 the lean works for types 3 to 6. For X, 341 x 3 x 50 = 51150, over 7 is 7307 and
  // over 100 is 73; for Z, 8400 becomes 1200 and then 12.
  const s32 lean_x = (341 * 3 * 50 / 7) / 100, lean_z = (56 * 3 * 50 / 7) / 100;
  const Case cases[] = {
      {"level 15 is cut to 10", 1, 15, 2047, 0, 0, 0, 100, 1, 0, 0, 100, {0, 0}, {227, 0}, 9, 0, 0},
      {"side 2048 tilts the other way", 1, 15, 2048, 0, 0, 0, 100, 1, 0, 0, 100, {0, 0}, {-227, 0}, 9, 0, 0},
      {"level 11 is cut to 10", 1, 11, 0, 0, 0, 0, 100, 1, 0, 0, 100, {0, 0}, {227, 0}, 9, 0, 0},
      {"a negative level is not cut", 1, -20, 0, 0, 0, 0, 100, 1, 0, 0, 100, {0, 0}, {-455, 0}, -21, 0, 0},
      {"level 0 adds no tilt", 1, 0, 0, 0, 0, 0, 100, 1, 0, 0, 100, {0, 0}, {0}, 0, 0, 0},
      {"level 3 at half", 1, 3, 0, 0, 0, 0, 100, 1, 0, 0, 50, {0, 0}, {percent(units(6), 50), 0}, 2, 0, 0},
      {"level 3 at -50 percent", 1, 3, 0, 0, 0, 0, 100, 1, 0, 0, -50, {0, 0}, {percent(units(6), -50), 0}, 2, 0, 0},
      {"tilt 6 at -50 percent", 1, 0, 0, 6, 0, 0, 100, 1, 0, 0, -50, {percent(units(6), -50), 0, 0}, {0}, 0, 4, 0},
      {"tilt 1 tilts once, then 0", 1, 0, 0, 1, 0, 0, 100, 1, 0, 0, 50, {5, 0, 0}, {0}, 0, 0, 0},
      {"tilt 6 counts by 2", 1, 0, 0, 6, 0, 0, 100, 1, 0, 0, 100, {68, 0, 0}, {0}, 0, 4, 0},
      {"a negative tilt neither tilts nor counts", 1, 0, 0, -4, 0, 0, 100, 1, 0, 0, 100, {0, 0}, {0}, 0, -4, 0},
      {"lean, both bits", 3, 0, 0, 0, 23, 3, 50, 7, 0, 0, 100, {0, lean_x, 0}, {0, lean_z}, 0, 0, 0},
      {"lean, no bits", 5, 0, 0, 0, 23, -4, 100, 100, 0, 0, 100, {0, -11, 0}, {0, 2}, 0, 0, 0},
      {"lean divisor 0", 4, 0, 0, 0, 23, 50, 100, 0, 0, 0, 100, {0, 0, 0}, {0, 0}, 0, 0, 0},
      {"no lean for type 7", 7, 0, 0, 0, 23, 3, 50, 7, 0, 0, 100, {0, 0}, {0}, 0, 0, 0},
      {"no lean for type 2", 2, 0, 0, 0, 23, 3, 50, 7, 0, 0, 100, {0, 0}, {0}, 0, 0, 0},
      {"no lean in state 22", 3, 0, 0, 0, 22, 3, 50, 7, 0, 0, 100, {0, 0}, {0}, 0, 0, 0},
      {"no lean in state -23", 3, 0, 0, 0, -23, 3, 50, 7, 0, 0, 100, {0, 0}, {0}, 0, 0, 0},
      // 682 x -50 / -7 = 4871 and -112 x -50 / -7 = -800, each over 100.
      {"lean 2 at -50 percent over -7", 4, 0, 0, 0, 23, 2, -50, -7, 0, 0, 100, {0, 48, 0}, {0, -8}, 0, 0, 0},
      {"z offset 30", 1, 0, 0, 0, 0, 0, 100, 1, 30, 0, 100, {0, 0}, {0}, 0, 0, 20},
      {"z offset 0 stays", 1, 0, 0, 0, 0, 0, 100, 1, 0, 0, 100, {0, 0}, {0}, 0, 0, 0},
      {"z offset 5 passes 0", 1, 0, 0, 0, 0, 0, 100, 1, 5, 0, 100, {0, 0}, {0}, 0, 0, -5},
      {"z offset -5 goes on down", 1, 0, 0, 0, 0, 0, 100, 1, -5, 0, 100, {0, 0}, {0}, 0, 0, -15},
      {"a negative tilt is stored as 0", 1, 0, 0, 0, 0, 0, 100, 1, 0, -5, 100, {0, 0}, {0}, 0, 0, 0},
      {"a positive tilt turns record 2", 1, 0, 0, 0, 0, 0, 100, 1, 0, 70000, 100, {0, 70000}, {0}, 0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    neutral(0);
    put_word(pr(0, PR_TYPE), (u32)c.type);
    put_halves(0, {{PR_REACT_LEVEL, c.level}, {PR_TILT_SIDE, c.side}, {PR_REC1_TILT_DEG, c.tilt_x},
                   {PR_STATE, c.state}, {PR_LEAN, c.lean}, {PR_LEAN_PERCENT, c.lean_pct},
                   {PR_LEAN_DIVISOR, c.divisor}, {PR_SWAY_Z, c.sway_z}, {PR_REC1_PERCENT, c.pct},
                   {PR_ANIM_ANGLE(1), 900}});
    // A whole word: 70000 turns record 2 by 70000, while record 1's angle takes the low 16 bits
    // and becomes -4464. A negative tilt of -5 still gives record 1 the angle 5, though it is
    // stored as 0 afterwards, so the angle has to be read first.
    put_word(pr(0, PR_TILT_X), (u32)c.tilt);
    put_word(pr(0, PR_TILT_Z), 0x00050003u);
    put_word(pr(0, PR_LIFT), 40);
    run([&] {
      // Phase 3 turns about X and Z too: compare record 1's and 2's part.
      std::vector<s32> x = turns(kRotX), z = turns(kRotZ);
      x.resize(c.rot_x.size());
      z.resize(c.rot_z.size());
      EXPECT_EQ(x, c.rot_x);
      EXPECT_EQ(z, c.rot_z);
      EXPECT_EQ(shalf(pr(0, PR_REACT_LEVEL)), c.level_after);
      EXPECT_EQ(shalf(pr(0, PR_REC1_TILT_DEG)), c.tilt_x_after);
      EXPECT_EQ(shalf(pr(0, PR_SWAY_Z)), c.sway_after);
      EXPECT_EQ(sword(pr(0, PR_TILT_X)), c.tilt < 0 ? 0 : c.tilt);
      ASSERT_GE(angles_.size(), 1u); // type 5's record 4 takes angles too
      EXPECT_EQ(angles_[0], (std::array<s16, 3>{(s16)-c.tilt, 0, 3}));
      ASSERT_EQ(stub_calls(kShake).size(), 1u);
      EXPECT_EQ(arg(stub_calls(kShake)[0], 0), 0u);
      EXPECT_EQ(turns(kRotY).at(0), 900);
      // Record 1: the rotated angle matrix, translated by the table, lift,
      // z offset and halved shakes.
      const Vec t1 = probe_point((u32)c.type, PROBE_RECORD1_OFFSET);
      const u32 r1 = pr(0, PR_COORD(1));
      EXPECT_EQ(word(r1), 0u);
      // The halved shakes are -3, -4 and -5, and the z offset counts by a quarter before it is
      // stepped down by 10: 30 takes 7 off z and leaves 20.
      EXPECT_EQ(vec(r1 + COORD_LOCAL + MATREC_T(0)), (Vec{t1[0] - 3, 40 - 15 + t1[1] - 4, t1[2] - c.sway_z / 4 - 5}));
      EXPECT_EQ(shalf(r1 + COORD_LOCAL + MATREC_M(0, 0)), (s16)-c.tilt);
      // The 3 is the low half of the Z tilt, which the angle stub put on the diagonal; the size of
      // the list is the number of Z turns made on record 1.
      EXPECT_EQ(shalf(r1 + COORD_LOCAL + MATREC_M(2, 2)), 3 + (s32)c.rot_z.size());
      // Record 2: Y then X on the default, its offset plus M x (0, 0, -z).
      const u32 r2 = pr(0, PR_COORD(2));
      EXPECT_EQ(word(r2), 0u);
      // Entries (2, 0) and (2, 1) show one X and one Y turn on the default matrix, and the
      // untouched 4096 at the end shows that there was no Z turn.
      const Mat m2 = {4096, 0, 0, 0, 4096, 0, 1, 1, 4096};
      EXPECT_EQ(matrix(r2 + COORD_LOCAL), m2);
      // With an offset of 30, the matrix turns (0, 0, -30) into a z of -30, which makes -332 with
      // the table's -302.
      const s32 w2 = (s32)((s64)4096 * -c.sway_z >> 12);
      const s32 sg = c.type % 2 ? -1 : 1; // the table's sign for the type
      EXPECT_EQ(vec(r2 + COORD_LOCAL + MATREC_T(0)), (Vec{sg * (10 * c.type + 2), sg * (200 + c.type), -302 + w2}));
      EXPECT_EQ(word(pr(0, PR_COORD(0))), 0u);
    });
  }
}

TEST_F(GroundContactTest, LeansForTypeSixTheLastOfTheRange) {
  put_word(pr(0, PR_TYPE), 6);
  put_halves(0, {{PR_STATE, 23}, {PR_LEAN, 3}, {PR_LEAN_PERCENT, 50}, {PR_LEAN_DIVISOR, 7}});
  run([&] {
    // Index 1, because the turn by record 1's fixed angle, 0 here, comes first on both axes. The
    // lean then gives 73 and 12, as for type 3.
    EXPECT_EQ(turns(kRotX).at(1), (341 * 3 * 50 / 7) / 100);
    EXPECT_EQ(turns(kRotZ).at(1), (56 * 3 * 50 / 7) / 100);
  });
}

TEST_F(GroundContactTest, ScalesRecordOnesFixedAnglesTowardZero) {
  // -7 x 30 / 100 = -2.1 and -13 x 30 / 100 = -3.9.
  put_halves(0, {{PR_REC1_ANGLE_X, -7}, {PR_REC1_ANGLE_Z, -13}, {PR_REC1_PERCENT, 30}});
  // Rounding down would give -3 and -4 instead, so this tells a truncating division from a
  // flooring one.
  run([&] {
    EXPECT_EQ(turns(kRotX).at(0), -2);
    EXPECT_EQ(turns(kRotZ).at(0), -3);
  });
}

TEST_F(GroundContactTest, TypeSixTakesItsAnglesFromTheWholeWordsTheOthersFromTheLowHalves) {
  const struct {
    u32 type;
    // Type 6 divides the whole words by 5: 0x10007 is 65543 and gives -13108, where the low half,
    // 7, would give -1. For type 1 the upper halves must have no effect on the angles.
    s32 tilt_x, tilt_z;
    std::array<s16, 3> angles;
  } cases[] = {{6, 0x10007, -50006, {(s16)(-0x10007 / 5), 0, (s16)(-50006 / 5)}},
               {1, 0x1FFF0, 0x5FFFD, {16, 0, -3}}}; // low halves -16 and -3
  for (const auto &c : cases) {
    SCOPED_TRACE(c.type);
    put_word(pr(0, PR_TYPE), c.type);
    put_word(pr(0, PR_TILT_X), (u32)c.tilt_x);
    put_word(pr(0, PR_TILT_Z), (u32)c.tilt_z);
    run([&] {
      ASSERT_EQ(angles_.size(), 1u);
      EXPECT_EQ(angles_[0], c.angles);
      EXPECT_EQ(turns(kRotX).at(1), c.tilt_x); // record 2 turns by the whole word
    });
  }
}

// A countdown of 19 or more is read again after its turn, unchanged: that
// reading is never negative.
TEST_F(GroundContactTest, SpinsRecordSixOnItsCountdowns) {
  struct Case {
    const char *what;
    // Two separate countdowns. While spin_wait is at least 19, 341 is added to both spins and the
    // record turns about Y; when it reaches 0 from 1, sound 14 plays and the ground state becomes
    // 4. The side push turns about Z by 398 per run, and a sign of 0 counts as positive.
    s32 spin_wait, push, push_sign, ground;
    bool spins_y, spins_z;
    s32 spin_wait_after, push_after;
    std::vector<u32> sounds;
    s32 ground_after;
  };
  const Case cases[] = {
      {"spin 19 spins once", 19, 0, 0, 0, true, false, 18, 0, {}, 0},
      {"spin 18 only counts", 18, 0, 0, 0, false, false, 17, 0, {}, 0},
      {"spin 1 ends with sound 14", 1, 0, 0, 0, false, false, 0, 0, {14}, 4},
      {"spin 0 rests", 0, 0, 0, 0, false, false, 0, 0, {}, 0},
      {"spin -3 counts on", -3, 0, 0, 0, false, false, -4, 0, {}, 0},
      {"push 25 spins with sound 15", 0, 25, 0, 0, false, true, 0, 24, {15}, 0},
      {"push 24 spins without", 0, 24, -1, 0, false, true, 0, 23, {}, 0},
      {"push 19 spins", 0, 19, 0, 0, false, true, 0, 18, {}, 0},
      {"push 9 counts quietly", 0, 9, 0, 0, false, false, 0, 8, {}, 0},
      {"push -2 counts on", 0, -2, 0, 0, false, false, 0, -3, {}, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    neutral(0);
    put_halves(0, {{PR_SPIN_WAIT, c.spin_wait}, {PR_SIDE_PUSH, c.push}, {PR_SIDE_PUSH_SIGN, c.push_sign},
                   {PR_SPIN_ANGLE, 4000}, {PR_SPIN(0), 100}, {PR_SPIN(1), 4090}});
    // A non-zero start, so that the clearing at the end of the countdown is visible.
    put_word(pr(0, PR_GRIP), 0x77);
    run([&] {
      const s32 y0 = c.spins_y ? 441 : 100, y1 = c.spins_y ? (s16)(4090 + 341) : 4090;
      EXPECT_EQ(shalf(pr(0, PR_SPIN(0))), y0);
      EXPECT_EQ(shalf(pr(0, PR_SPIN(1))), y1);
      // The first 0 is record 2's turn and the closing 4096 is record 4's; whatever stands between
      // them belongs to record 6.
      std::vector<s32> want_y = {0};
      if (c.spins_y) want_y.push_back(441);
      want_y.push_back(4096);
      EXPECT_EQ(turns(kRotY), want_y);
      const s32 spin = c.push_sign >= 0 ? (s16)(4000 + 398) : 4000 - 398;
      EXPECT_EQ(shalf(pr(0, PR_SPIN_ANGLE)), c.spins_z ? spin : 4000);
      // Record 1's fixed angle comes first, then the push spin if there is one, then the first
      // spin value, which record 6 turns by in any case. The entry added last is for record 4 and
      // is blanked on both sides.
      std::vector<s32> want_z = {0};
      if (c.spins_z) want_z.push_back(spin);
      want_z.push_back(y0);
      want_z.resize(want_z.size() + 1, 0);
      std::vector<s32> z = turns(kRotZ);
      z.back() = 0; // record 4's sway, told elsewhere
      EXPECT_EQ(z, want_z);
      EXPECT_EQ(turns(kRotX).at(2), y1);
      EXPECT_EQ(shalf(pr(0, PR_SPIN_WAIT)), c.spin_wait_after);
      EXPECT_EQ(shalf(pr(0, PR_SIDE_PUSH)), c.push_after);
      EXPECT_EQ(sounds(), c.sounds);
      EXPECT_EQ(shalf(pr(0, PR_GROUND)), c.ground_after);
      if (c.ground_after == 4) {
        EXPECT_EQ(sword(pr(0, PR_IMPULSE + 4)), -(50 * 33) / 100);
        EXPECT_EQ(shalf(pr(0, PR_GRIP)), 0);
      }
      const u32 r6 = pr(0, PR_COORD(6));
      EXPECT_EQ(word(r6), 0u);
      // Record 6's matrix counts its own Y turns, so record 2's and record 4's are taken off the
      // list's size.
      EXPECT_EQ(shalf(r6 + COORD_LOCAL + MATREC_M(2, 1)), (s32)want_y.size() - 2);
    });
  }
}

// Both spins from angles whose sums stay negative in 16 bits.
TEST_F(GroundContactTest, SpinsRecordSixFromNegativeAngles) {
  put_halves(0, {{PR_SPIN_WAIT, 19}, {PR_SIDE_PUSH, 19}, {PR_SIDE_PUSH_SIGN, 0}, {PR_SPIN_ANGLE, -1000},
                 {PR_SPIN(0), -1000}, {PR_SPIN(1), -2000}});
  run([&] {
    EXPECT_EQ(shalf(pr(0, PR_SPIN(0))), -659);
    EXPECT_EQ(shalf(pr(0, PR_SPIN(1))), -1659);
    EXPECT_EQ(shalf(pr(0, PR_SPIN_ANGLE)), -602);
    EXPECT_EQ(turns(kRotY), (std::vector<s32>{0, -659, 4096}));
    std::vector<s32> z = turns(kRotZ);
    ASSERT_EQ(z.size(), 4u);
    // The spin about Z by the push comes before the turn by the first spin value. Neither sum
    // wraps: -1000 + 398 = -602 and -1000 + 341 = -659.
    EXPECT_EQ((std::vector<s32>{z[1], z[2]}), (std::vector<s32>{-602, -659}));
    EXPECT_EQ(turns(kRotX).at(2), -1659);
    EXPECT_EQ(shalf(pr(0, PR_SPIN_WAIT)), 18);
    EXPECT_EQ(shalf(pr(0, PR_SIDE_PUSH)), 18);
    EXPECT_TRUE(sounds().empty());
  });
}

// Either countdown's end sets the impulse's y from the lift value: -(50 x -33) / 100.
TEST_F(GroundContactTest, ACountdownsEndTakesANegativeLiftValue) {
  const struct {
    s32 spin_wait, strong_wait;
  } cases[] = {{1, 0}, {0, 1}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.spin_wait);
    neutral(0);
    put_halves(0, {{PR_SPIN_WAIT, c.spin_wait}, {PR_STRONG_WAIT, c.strong_wait}, {PR_LIFT_VALUE, -33}});
    // A filler that differs from the expected 16, so the check fails if the impulse is not
    // written.
    put_word(pr(0, PR_IMPULSE + 4), 0x77777777u);
    run([&] {
      EXPECT_EQ(sounds(), (std::vector<u32>{14}));
      EXPECT_EQ(sword(pr(0, PR_IMPULSE + 4)), 16);
      EXPECT_EQ(shalf(pr(0, PR_GROUND)), 4);
    });
  }
}

// The landing step leaves the ground state at 0 to 4 before record 6 reads
// it: that reading is never negative.
TEST_F(GroundContactTest, TurnsRecordSixInTheGroundStatesTwoAndFour) {
  struct Case {
    // State 2 adds 341 to both spins, giving 436 and 246 from 95 and -95. State 4 divides them by
    // ten toward zero, so -95 becomes -9 and not -10. State 3 leaves them alone and adds no Y
    // turn.
    s32 state, spin0, spin1, y0, y1;
  } cases[] = {{2, 95, -95, 341 + 95, 341 - 95}, {4, 95, -95, 9, -9}, {4, -95, 95, -9, 9}, {3, 95, -95, 95, -95}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.state);
    SCOPED_TRACE(c.spin0);
    put_shalf(pr(0, PR_GROUND), c.state);
    put_shalf(pr(0, PR_SPIN(0)), c.spin0);
    put_shalf(pr(0, PR_SPIN(1)), c.spin1);
    ground_[0][4].height = 1000; // in the air: the state stays
    run([&] {
      EXPECT_EQ(shalf(pr(0, PR_SPIN(0))), c.y0);
      EXPECT_EQ(shalf(pr(0, PR_SPIN(1))), c.y1);
      std::vector<s32> want = {0};
      if (c.state != 3) want.push_back(c.y0);
      want.push_back(4096);
      EXPECT_EQ(turns(kRotY), want);
    });
  }
}

TEST_F(GroundContactTest, SwaysRecordSix) {
  struct Case {
    const char *what;
    // The bit gives the direction, 1 for up. In mode 0 the angle moves by 8 degrees per run, and
    // the bit flips once the angle is past the amplitude: 0 + 8 = 8 is past 5 and flips it, while
    // -3 + 8 = 5 just reaches the limit and does not. The second sway takes its side from the
    // value itself: 7 turns by +1 degree and 6 by -1.
    s32 amp, mode, bit, deg, sway2, pct;
    s32 bit_after, deg_after;
    std::vector<s32> sways;
  };
  // The angle becomes units before the percentage is taken, and both steps truncate: -8 degrees is
  // -91 units, and half of that is -45. Taking the percentage first could give another result.
  const auto scaled = [](s32 deg, s32 pct) { return percent(units(deg), pct); };
  const Case cases[] = {
      {"amplitude -9 swings within 5", -9, 0, 1, 0, 0, 100, 0, 8, {scaled(8, 100)}},
      {"swinging down turns past -3", 3, 9, 0, 0, 0, 50, 1, -8, {scaled(-8, 50)}},
      {"swinging up within 20", 20, 0, 1, -10, 0, 100, 1, -2, {scaled(-2, 100)}},
      {"swinging up to the amplitude does not turn", 5, 0, 1, -3, 0, 100, 1, 5, {scaled(5, 100)}},
      {"swinging down to minus the amplitude does not turn", 3, 0, 0, 5, 0, 100, 0, -3, {scaled(-3, 100)}},
      {"mode 10 dies away", 4, 10, 1, -7, 0, 100, 1, -3, {scaled(-3, 100)}},
      {"amplitude 0 adds no sway", 0, 0, 1, 30, 0, 100, 1, 30, {}},
      {"second sway 7 is +1 degree", 0, 0, 0, 0, 7, 100, 0, 0, {scaled(1, 100)}},
      {"second sway 6 is -1 degree", 0, 0, 0, 0, 6, 100, 0, 0, {scaled(-1, 100)}},
      {"second sway -13 is -2 degrees", 0, 0, 0, 0, -13, 40, 0, 0, {scaled(-2, 40)}},
      {"both", -9, 0, 0, 4, 12, 100, 0, -4, {scaled(-4, 100), scaled(-2, 100)}},
      {"both at -40 percent", -9, 0, 0, 4, 12, -40, 0, -4, {scaled(-4, -40), scaled(-2, -40)}},
      {"mode -10 swings", 4, -10, 1, -7, 0, 100, 1, 1, {scaled(1, 100)}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    put_halves(0, {{PR_SWAY1, c.amp}, {PR_MODE, c.mode}, {PR_SWAY_BIT, c.bit}, {PR_SWAY_DEG, c.deg},
                   {PR_SWAY2, c.sway2}, {PR_LEAN_PERCENT, c.pct}});
    run([&] {
      EXPECT_EQ(shalf(pr(0, PR_SWAY_BIT)), c.bit_after);
      EXPECT_EQ(shalf(pr(0, PR_SWAY_DEG)), c.deg_after);
      std::vector<s32> want = {0};
      want.insert(want.end(), c.sways.begin(), c.sways.end());
      want.push_back(4096);
      EXPECT_EQ(turns(kRotY), want);
    });
  }
}

TEST_F(GroundContactTest, ScalesRecordFive) {
  struct Case {
    const char *what;
    // The countdown goes before state 24, and state 24 before the percentage. The first case shows
    // the second rule: 30 percent off would give 2867, but the result is 3276. The percentage is
    // not limited, so 130 off gives a negative scale of -1228.
    s32 wait, state, lean, scaling, percent_off;
    Vec scale;
    s32 wait_after;
    std::vector<u32> sounds;
  };
  const Case cases[] = {
      {"state 24, lean 0", 0, 24, 0, 1, 30, {4096, 3276, 4096}, 0, {}},
      {"state 24, lean 5", 0, 24, 5, 0, 0, {4096, 2457, 4096}, 0, {}},
      {"the percentage", 0, 23, 0, 1, 30, {4096, (70 * 4096) / 100, 4096}, 0, {}},
      {"the percentage above 100", 0, 0, 0, -1, 130, {4096, (-30 * 4096) / 100, 4096}, 0, {}},
      {"no scaling", 0, 0, 0, 0, 30, {4096, 4096, 4096}, 0, {}},
      {"the countdown", 3, 24, 0, 1, 30, {5000, 1024, 5000}, 2, {}},
      {"the countdown's end", 1, 24, 0, 1, 30, {5000, 1024, 5000}, 0, {14}},
      {"a negative countdown counts on", -3, 24, 0, 1, 30, {5000, 1024, 5000}, -4, {}},
      {"a negative percentage", 0, 0, 0, 1, -30, {4096, (130 * 4096) / 100, 4096}, 0, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    neutral(0);
    put_halves(0, {{PR_STRONG_WAIT, c.wait}, {PR_STATE, c.state}, {PR_LEAN, c.lean}, {PR_SCALING, c.scaling},
                   {PR_REC5_PERCENT, c.percent_off}});
    cpu.write_byte(pr(0, PR_CLEARED_BYTE), 9);
    const u32 r5 = pr(0, PR_COORD(5));
    // The translation is kept from before the run, since record 5 takes over the default's
    // rotation part but not its translation.
    const Vec t5 = vec(r5 + COORD_LOCAL + MATREC_T(0));
    const u32 block_b = uhalf(pr(0, PR_BLOCK_B));
    run([&] {
      // While the countdown runs, the scaling is called twice with the same vector. Record 5 still
      // shows a single one: applied twice, the first entry would be 5000 x 5000 / 4096 = 6103 and
      // not 5000.
      const std::vector<Vec> want(c.wait != 0 ? 2 : 1, c.scale);
      EXPECT_EQ(scales_, want);
      EXPECT_EQ(stub_calls(kReset).size(), c.wait != 0 ? 1u : 0u);
      EXPECT_EQ(cpu.read_byte(pr(0, PR_CLEARED_BYTE)), c.wait != 0 ? 0u : 9u);
      EXPECT_EQ(shalf(pr(0, PR_STRONG_WAIT)), c.wait_after);
      EXPECT_EQ(sounds(), c.sounds);
      // Reaching 0 from 1 is the end; a countdown that starts below 0 goes on down without the
      // sound, the state change or the copied block value.
      const bool ended = !c.sounds.empty();
      EXPECT_EQ(shalf(pr(0, PR_GROUND)), ended ? 4 : 0);
      EXPECT_EQ(uhalf(pr(0, PR_BLOCK_B)), ended ? uhalf(pr(0, PR_BLOCK_B_SOURCE)) : block_b);
      EXPECT_EQ(word(r5), 0u);
      EXPECT_EQ(matrix(r5 + COORD_LOCAL), (Mat{(s16)c.scale[0], 0, 0, 0, (s16)c.scale[1], 0, 0, 0, (s16)c.scale[2]}));
      EXPECT_EQ(vec(r5 + COORD_LOCAL + MATREC_T(0)), t5);
    });
  }
}

TEST_F(GroundContactTest, AdvancesTheRotationOfRecordFourForTypeFive) {
  put_word(pr(0, PR_TYPE), 5);
  put_shalf(pr(0, PR_REC4_ANGLE), 4000);
  put_word(pr(0, PR_REC4_ADVANCE), (u32)-10);
  const u32 r4 = pr(0, PR_COORD(4));
  // Type 5 writes record 4's rotation without clearing its flag and without stepping the frame
  // counter, unlike the sway of type 1 tested below, so both are read beforehand.
  const u32 flag = word(r4), frames = uhalf(pr(0, PR_REC4_FRAMES));
  const Vec t4 = vec(r4 + COORD_LOCAL + MATREC_T(0));
  run([&] {
    EXPECT_EQ(shalf(pr(0, PR_REC4_ANGLE)), 244);
    ASSERT_EQ(stub_calls(kFill).size(), 1u);
    EXPECT_EQ(arg(stub_calls(kFill)[0], 1), 0u);
    EXPECT_EQ(arg(stub_calls(kFill)[0], 2), 8u);
    ASSERT_EQ(angles_.size(), 2u);
    EXPECT_EQ(angles_[1], (std::array<s16, 3>{0, 0, 244}));
    EXPECT_EQ(arg(stub_calls(kAngles)[1], 1), r4 + COORD_LOCAL);
    // The 8 bytes cleared by the fill are the same vector that is then handed to the angle call,
    // which is why x and y are 0 and only z carries the advanced angle.
    EXPECT_EQ(arg(stub_calls(kAngles)[1], 0), arg(stub_calls(kFill)[0], 0));
    EXPECT_EQ(word(r4), flag);
    EXPECT_EQ(vec(r4 + COORD_LOCAL + MATREC_T(0)), t4);
    EXPECT_EQ(uhalf(pr(0, PR_REC4_FRAMES)), frames);
    EXPECT_EQ(turns(kRotY).size(), 1u); // record 2's only
  });
}

TEST_F(GroundContactTest, BanksRecordFourWithTheSpeed) {
  struct Case {
    // Above a speed of 100 the bank grows by 2 while it is below 20, so 19 overshoots to 21 and
    // then stays. Below -100 it does the same toward -40. In between it falls back toward 0, by 3
    // when it is more than 10 away and by 1 otherwise: 11 gives 8 and 10 gives 9.
    s32 speed, bank, bank_after;
  } cases[] = {{101, 18, 20},   {101, 19, 21},   {101, 20, 20},   {101, 21, 21},   {100, 5, 4},
               {-100, -5, -4},  {-101, -39, -41}, {-101, -40, -40}, {-101, -41, -41}, {-101, -38, -40},
               {0, 11, 8},      {0, -11, -8},    {0, 10, 9},      {0, -10, -9},    {0, 0, 0},
               {0, 1, 0},       {0, 40, 37}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.speed);
    SCOPED_TRACE(c.bank);
    put_shalf(pr(0, PR_SPEED), c.speed);
    put_shalf(pr(0, PR_REC4_ANGLE), c.bank);
    put_shalf(pr(0, PR_ANIM_ANGLE(1)), -901);
    run([&] {
      EXPECT_EQ(shalf(pr(0, PR_REC4_ANGLE)), c.bank_after);
      EXPECT_EQ(turns(kRotX).back(), units(c.bank_after));
      // The halved angle truncates toward zero: -901 / 2 is -450, so the turn is 4546.
      EXPECT_EQ(turns(kRotY).back(), 4096 - (-901 / 2));
    });
  }
}

TEST_F(GroundContactTest, SwaysRecordFourSlowOrFast) {
  struct Case {
    // The count is stepped before it is used. At speed 999, frame 4 becomes 5 and gives 15 - 5 =
    // 10, so the angle is (10 - 8) x 8192 / 360 = 45. From a magnitude of 1000 on, the swing is
    // shorter and each step larger. A speed of -32768, which has no positive 16-bit counterpart,
    // must count as fast too.
    s32 speed, frames, angle;
  } cases[] = {{999, 15, (0 - 8) * 8192 / 360},  {999, 4, (10 - 8) * 8192 / 360}, {-999, 31, (15 - 8) * 8192 / 360},
               {1000, 7, (0 - 4) * 32768 / 360}, {1000, 2, (4 - 4) * 32768 / 360}, {-1000, 8, (1 - 4) * 32768 / 360},
               {-32768, 65535, (7 - 4) * 32768 / 360}};
  const u32 r4 = pr(0, PR_COORD(4));
  for (const Case &c : cases) {
    SCOPED_TRACE(c.speed);
    SCOPED_TRACE(c.frames);
    put_shalf(pr(0, PR_SPEED), c.speed);
    put_shalf(pr(0, PR_REC4_FRAMES), c.frames);
    put_shalf(pr(0, PR_REC4_ANGLE), 0);
    const Vec t4 = vec(r4 + COORD_LOCAL + MATREC_T(0));
    run([&] {
      // The counter wraps in 16 bits, so 65535 is followed by 0.
      EXPECT_EQ(uhalf(pr(0, PR_REC4_FRAMES)), (u32)(c.frames + 1) & 0xFFFFu);
      EXPECT_EQ(turns(kRotZ).back(), c.angle);
      EXPECT_EQ(word(r4), 0u);
      EXPECT_EQ(vec(r4 + COORD_LOCAL + MATREC_T(0)), t4);
      // The default matrix with one turn about each axis counted into row 2; the 4097 is 4096 plus
      // the Z turn.
      EXPECT_EQ(matrix(r4 + COORD_LOCAL), (Mat{4096, 0, 0, 0, 4096, 0, 1, 1, 4097}));
    });
  }
}

TEST_F(GroundContactTest, ClearsTheFlagsOfTheRewrittenRecordsOnly) {
  const u32 r3 = pr(0, PR_COORD(3));
  // Record 3 is the one the routine must leave alone, so it is copied whole and compared byte by
  // byte, while the other six must have their first word at 0. This holds for the neutral type 1;
  // type 5 keeps record 4's flag.
  std::vector<u8> third(COORD_BYTES);
  for (u32 k = 0; k < COORD_BYTES; ++k) third[k] = (u8)cpu.read_byte(r3 + k);
  run([&] {
    for (u32 n : {0u, 1u, 2u, 4u, 5u, 6u}) EXPECT_EQ(word(pr(0, PR_COORD(n))), 0u) << n;
    for (u32 k = 0; k < COORD_BYTES; ++k) EXPECT_EQ(cpu.read_byte(r3 + k), third[k]) << k;
  });
}

} // namespace
