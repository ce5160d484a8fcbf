// The waypoint queries: the nearest waypoint, the 400-unit test and the
// random link, against math stubs that square the low half-words and take
// exact or scripted roots.
#include "translated/game/geometry/guest_game_geometry.h"
#include "translated/game/player_motion/guest_game_player_motion.h"
#include "tests/support/guest_harness.h"

#include <array>
#include <cmath>
#include <deque>
#include <vector>

namespace {

using psx_test::RunMode;
using psx_test::StubCall;

// The listing is loaded at kNearest and holds the three waypoint queries. The squares, the root
// and the random number are callees answered by stubs.
constexpr u32 kNearest = 0x800F230Cu;
constexpr u32 kReached = 0x800F2410u;
constexpr u32 kRandomLink = 0x800F2498u;
constexpr u32 kSquares = 0x8010C084u;
constexpr u32 kSqrt = 0x8010B10Cu;
constexpr u32 kRandom = 0x801282BCu;

constexpr u32 kArray = 0x80160000u;
constexpr u32 kPoint = 0x80170000u;

// The host's form of a waypoint. put_waypoints spreads it over the guest record by field offsets,
// so this layout need not match the guest's.
struct Wp {
  u16 count;
  u16 links[4];
  s16 x, y, z;
};

// Keeps a waypoint array at kArray and a query point at kPoint in guest memory. The squares stub
// logs the differences it receives and the root stub takes scripted answers first, so a test can
// check both what the routine computed and how it uses the root.
class WaypointsTest : public psx_test::GuestHarness {
protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("waypoints.s"), kNearest);
    // Register 28 is gp, which must hold the game's value before a query runs. The table cell
    // holds a pointer to the array, not the array itself.
    cpu.gpr[28] = guest_game_gp;
    cpu.write_word(guest_waypoint_table, kArray);
    // The squares of the three low half-words, read signed.
    stub(kSquares, 0, psx_test::kCallerSaved, [this](CPUState &c, const StubCall &s) {
      std::array<s32, 3> d{};
      for (u32 k = 0; k < 3; ++k) {
        d[k] = (s32)c.read_word(s.gpr[4] + 4 * k);
        // Only the low 16 bits count, so a difference of 40000 becomes -25536. The largest square
        // is 32768 * 32768 = 2^30, which still fits an s32.
        const s32 h = (s16)(d[k] & 0xFFFF);
        c.write_word(s.gpr[5] + 4 * k, (u32)(h * h));
      }
      // The full 32-bit differences are logged, so the subtraction can be checked apart from the
      // cut to 16 bits.
      differences_.push_back(d);
    });
    // An exact root unless a test scripts the next ones.
    stub(kSqrt, 0, psx_test::kCallerSaved, [this](CPUState &c, const StubCall &s) {
      if (!roots_.empty()) {
        c.gpr[2] = roots_.front();
        roots_.pop_front();
      } else {
        c.gpr[2] = (u32)std::sqrt((double)s.gpr[4]);
      }
    });
  }
  // Resets the logs a mode's run fills.
  void fresh() { differences_.clear(); }
  void put_waypoints(const std::vector<Wp> &w) {
    for (u32 i = 0; i < w.size(); ++i) {
      const u32 a = kArray + WAYPOINT_BYTES * i;
      cpu.write_half(a + WP_LINK_COUNT, w[i].count);
      for (u32 k = 0; k < 4; ++k)
        cpu.write_half(a + WP_LINK(k), w[i].links[k]);
      cpu.write_half(a + WP_POSITION, (u16)w[i].x);
      cpu.write_half(a + WP_POSITION + 2, (u16)w[i].y);
      cpu.write_half(a + WP_POSITION + 4, (u16)w[i].z);
      // A value that differs per waypoint and matches no expected result, so a read from this
      // offset would stand out.
      cpu.write_half(a + 16, (u16)(0xEE00u + i));
    }
  }
  void put_point(s32 x, s32 y, s32 z) {
    cpu.write_word(kPoint, (u32)x);
    cpu.write_word(kPoint + 4, (u32)y);
    cpu.write_word(kPoint + 8, (u32)z);
  }
  std::vector<std::array<s32, 3>> differences_;
  std::deque<u32> roots_;
};

TEST_F(WaypointsTest, NearestTakesTheStrictlyNearestAndTheEarlierOfEquals) {
  struct Case {
    const char *what;
    // Signed, as the routine treats it: a negative count means no waypoints.
    s16 count;
    std::vector<Wp> w;
    s32 px, py, pz;
    u32 want;
  };
  const Case cases[] = {
      {"no waypoints", 0, {{1, {9}, 0, 0, 0}}, 0, 0, 0, 0},
      {"negative count", -3, {{1, {9}, 0, 0, 0}}, 0, 0, 0, 0},
      {"one", 1, {{1, {9}, 500, 600, 700}}, 0, 0, 0, 0},
      {"the middle one", 3, {{1, {}, 1000, 0, 0}, {1, {}, 100, 50, -20}, {1, {}, -900, 0, 0}}, 0, 0, 0, 1},
      {"equal distances", 3, {{1, {}, 300, 0, 0}, {1, {}, 0, -300, 0}, {1, {}, 0, 0, 300}}, 0, 0, 0, 0},
      {"later equal to a nearer earlier", 3, {{1, {}, 900, 0, 0}, {1, {}, 0, 40, 0}, {1, {}, 0, 0, -40}}, 0, 0, 0, 1},
      // 40000 in x is cut to -25536, nearer than 30000.
      {"difference cut to 16 bits", 2, {{1, {}, 10000, 0, 0}, {1, {}, 0, 0, 0}}, 40000, 0, 0, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    put_waypoints(c.w);
    cpu.write_half(guest_waypoint_count, (u16)c.count);
    put_point(c.px, c.py, c.pz);
    in_all_modes([&](RunMode mode) {
      fresh();
      EXPECT_EQ(call(kNearest, {kPoint}), c.want) << psx_test::run_mode_name(mode);
      // A negative count must not be converted directly, as -3 would turn into a huge unsigned
      // number.
      const u32 n = c.count > 0 ? (u32)c.count : 0u;
      EXPECT_EQ(stub_calls(kSquares).size(), n);
      ASSERT_EQ(stub_calls(kSqrt).size(), n);
      for (u32 i = 0; i < n; ++i) {
        // Point minus waypoint, in the squares passed at sp+16 and sp+32.
        const std::array<s32, 3> want = {c.px - c.w[i].x, c.py - c.w[i].y, c.pz - c.w[i].z};
        EXPECT_EQ(differences_.at(i), want) << i;
        const StubCall &sq = stub_calls(kSquares)[i];
        EXPECT_EQ(sq.gpr[4], sq.gpr[29] + 16);
        EXPECT_EQ(sq.gpr[5], sq.gpr[29] + 32);
        const s32 hx = (s16)want[0], hy = (s16)want[1], hz = (s16)want[2];
        // Three squares of up to 2^30 can add up to 3 * 2^30, past the signed range, so the sum is
        // formed unsigned.
        EXPECT_EQ(stub_calls(kSqrt)[i].gpr[4], (u32)(hx * hx) + (u32)(hy * hy) + (u32)(hz * hz));
      }
    });
  }
}

TEST_F(WaypointsTest, NearestReadsTheCountAgainAfterEveryWaypoint) {
  put_waypoints({{1, {}, 900, 0, 0}, {1, {}, 800, 0, 0}, {1, {}, 10, 0, 0}});
  put_point(0, 0, 0);
  // The root of the first waypoint shrinks the count to 2, or to -1 (signed:
  // the first waypoint stays the nearest).
  struct Case {
    s16 count;
    u32 want, roots;
  };
  // With all three waypoints the answer would be 2, at distance 10. A count of 2 stops after
  // distances 900 and 800 with answer 1; a count of -1 stops after the first.
  for (const Case c : {Case{2, 1, 2}, Case{-1, 0, 1}}) {
    // Takes the place of the fixture's root stub, so scripted roots do not apply in this test.
    stub(kSqrt, 0, psx_test::kCallerSaved, [c](CPUState &h, const StubCall &s) {
      h.gpr[2] = (u32)std::sqrt((double)s.gpr[4]);
      h.write_half(guest_waypoint_count, (u16)c.count);
    });
    in_all_modes([&](RunMode mode) {
      // Set inside the body because the stub overwrites the count during the run.
      cpu.write_half(guest_waypoint_count, 3);
      EXPECT_EQ(call(kNearest, {kPoint}), c.want) << c.count << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(stub_calls(kSqrt).size(), c.roots);
    });
  }
}

TEST_F(WaypointsTest, ReachedBelowFourHundred) {
  struct Case {
    const char *what;
    s32 px, py, pz;
    std::deque<u32> roots; // empty: the exact root
    u32 want;
  };
  const Case cases[] = {
      {"on the waypoint", -100, -200, -300, {}, 1},
      {"root 399", 0, 0, 0, {399}, 1},
      {"root 400", 0, 0, 0, {400}, 0},
      {"399 away", -100 + 399, -200, -300, {}, 1},
      {"400 away", -100, -200 - 400, -300, {}, 0},
      {"difference cut to 16 bits", -100 - 65536, -200, -300 + 65536, {}, 1},
  };
  // Every component negative, so each shows it is sign-extended.
  put_waypoints({{1, {}, 1, 2, 3}, {2, {}, -100, -200, -300}});
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    put_point(c.px, c.py, c.pz);
    in_all_modes([&](RunMode mode) {
      fresh();
      // The root stub removes the entries it uses, so they are loaded again for every mode.
      roots_ = c.roots;
      EXPECT_EQ(call(kReached, {kPoint, 1}), c.want) << psx_test::run_mode_name(mode);
      // Waypoint minus point.
      const std::array<s32, 3> want = {-100 - c.px, -200 - c.py, -300 - c.pz};
      ASSERT_EQ(differences_.size(), 1u);
      EXPECT_EQ(differences_[0], want);
      EXPECT_EQ(stub_calls(kSqrt).size(), 1u);
    });
  }
}

// The link is the kernel's random number, 0 to 32767, modulo an unsigned
// count: the division's -1 guard never acts.
TEST_F(WaypointsTest, RandomLinkTakesTheRemainderOfOneDraw) {
  struct Case {
    const char *what;
    u16 count;
    std::vector<u32> draws;
    std::vector<u16> want;
    // Comes last with a default, so a case can leave it out unless the link values matter.
    std::array<u16, 4> links = {0x10, 0x20, 0x30, 0x40};
  };
  const Case cases[] = {
      {"three links", 3, {5, 7, 9, 32767, 0}, {0x30, 0x20, 0x10, 0x20, 0x10}},
      {"one link", 1, {0, 12345, 32767}, {0x10, 0x10, 0x10}},
      {"four links", 4, {3, 6, 32765}, {0x40, 0x30, 0x20}},
      // A count of 0 reads the first link word without dividing.
      {"no links", 0, {0, 29999, 32767}, {0x10, 0x10, 0x10}},
      {"links with the top bit come back zero-extended", 2, {0, 1}, {0x8010, 0xFFFF}, {0x8010, 0xFFFF, 0x30, 0x40}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const Wp wp = {c.count, {c.links[0], c.links[1], c.links[2], c.links[3]}, 7, 8, 9};
    // The neighbours hold other counts and links, so a wrong index or record size gives a wrong
    // link.
    put_waypoints({{2, {1, 2, 3, 4}, 0, 0, 0}, wp, {4, {5, 6, 7, 8}, 0, 0, 0}});
    for (u32 n = 0; n < c.draws.size(); ++n) {
      stub(kRandom, c.draws[n]);
      in_all_modes([&](RunMode mode) {
        // The waypoint index is the third argument. The first two are junk that must not affect
        // the result.
        EXPECT_EQ(call(kRandomLink, {0xBAD0u, 0xBAD1u, 1}), c.want[n])
            << psx_test::run_mode_name(mode) << " draw " << n;
        EXPECT_EQ(stub_calls(kRandom).size(), 1u);
      });
    }
  }
}

} // namespace
