// The flat triangle's level chain: the near and edge drops, the pieces and
// their order at one and two levels, the midpoints and both entry stubs.
#include "core/gte/gte.h"
#include "translated/game/subdivision/guest_game_subdivision.h"
#include "tests/translated/game/model_gte.h"
#include "tests/translated/game/subdivision/chain_limits.h"
#include "tests/support/guest_harness.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using psx_test::RunMode;

constexpr u32 kWork = 0x1F800000u, kPrims = 0x80040000u, kOt = 0x80030010u, kCaller = 0x80150000u;
// The head lies 8 bytes, two instructions, after the stub where the listing is loaded. Most tests
// enter at the head and pass a2 and a3 themselves.
constexpr u32 kHead = 0x8010DB54u, kStub = 0x8010DB4Cu;
// The entry's old word carries a top byte, which the tags keep: ORed, not cleared.
constexpr u32 kOldEntry = 0x10012340u, kColour = 0x20A0B0C0u;
constexpr u32 kRoot = kWork + SUBDIV_TRI_ROOT_NODE;

// Host copy of a vertex record. Coordinates and screen values are signed, while the depth is an
// unsigned word, which decides how the near limit compares.
struct Vertex {
  s16 x, y, z;
  s16 sx, sy;
  u32 sz;
};
using Packet = std::array<u32, 3>; // the screen words of its three corners

// Going through u16 keeps a negative x out of the upper half: (-1, 2) packs to 0x0002FFFF.
u32 xy(s16 x, s16 y) { return (u32)(u16)x | (u32)(u16)y << 16; }

class FlatChain : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("subdivision_flat_chain.s"), 0x8010DB4Cu);
    // The model state has to be loaded before the control registers below are set, as it would
    // otherwise replace them.
    psx_test::load_model_gte(&cpu);
    gte_write_ctrl(&cpu, 26, 512);         // H
    gte_write_ctrl(&cpu, 24, 160u << 16);  // OFX
    gte_write_ctrl(&cpu, 25, 120u << 16);  // OFY
    gte_write_ctrl(&cpu, 6, 0);            // TRZ
    header(1, 320, 240);
    put_word(kWork + SUBDIV_COLOUR_CODE, kColour);
    put_word(kWork + SUBDIV_OT_ENTRY, kOt);
    put_word(kOt, kOldEntry);
    // The root node reaches its corners through pointers, so the three records in the work area
    // must be linked before the chain runs.
    for (u32 k = 0; k < 3; ++k) put_word(kRoot + SUBDIV_TRI_CORNER_PTR(k), kWork + SUBDIV_CORNER(k));
  }

  void header(s32 levels, u32 width, u32 height) {
    put_word(kWork + SUBDIV_LEVEL_COUNT, (u32)levels);
    put_word(kWork + SUBDIV_SCREEN_WIDTH, width);
    put_word(kWork + SUBDIV_SCREEN_HEIGHT, height);
  }
  void corner(u32 k, const Vertex &v) {
    const u32 r = kWork + SUBDIV_CORNER(k);
    put_word(r, xy(v.x, v.y));
    // The pad beside z is nonzero, so code that used the whole word as z would give other results.
    put_word(r + 4, (u32)(u16)v.z | 0x5A5A0000u);
    put_word(r + SUBDIV_VERTEX_SCREEN_XY, xy(v.sx, v.sy));
    put_word(r + SUBDIV_VERTEX_SCREEN_Z, v.sz);
  }
  // Corners whose screen values are their projection under the GTE above.
  void projected(const std::array<std::array<s16, 3>, 3> &model) {
    for (u32 k = 0; k < 3; ++k) {
      // A fresh copy for each corner leaves the machine's own GTE registers alone.
      CPUState g = cpu;
      gte_write_data(&g, 0, xy(model[k][0], model[k][1]));
      gte_write_data(&g, 1, (u32)(u16)model[k][2]);
      gte_execute(&g, 0x0180001u); // RTPS
      // RTPS pushes its result into the end of the FIFOs, so the screen word is in data register
      // 14 and the depth in 19.
      const u32 s = gte_read_data(&g, 14);
      corner(k, {model[k][0], model[k][1], model[k][2], (s16)(s & 0xFFFF), (s16)(s >> 16), gte_read_data(&g, 19)});
    }
  }
  Vertex read_vertex(u32 r) {
    const u32 s = word(r + SUBDIV_VERTEX_SCREEN_XY);
    return {(s16)half(r), (s16)half(r + 2), (s16)half(r + 4), (s16)(s & 0xFFFF), (s16)(s >> 16),
            word(r + SUBDIV_VERTEX_SCREEN_Z)};
  }

  // What the chain writes, worked on host copies of the records with the
  // midpoints transformed on a copy of the GTE.
  bool dropped(const std::array<Vertex, 3> &c, const CPUState &g) {
    // A triangle is near only when all depths are below this value. H 512 gives 256, and a depth
    // of exactly 256 is kept.
    const u32 near = (u32)((s32)gte_read_ctrl(&g, 26) >> 1);
    // The offsets are 16.16 fixed point, and the arithmetic shift leaves the signed integer part:
    // 160 << 16 gives 160.
    const s32 ox = (s32)gte_read_ctrl(&g, 24) >> 16, oy = (s32)gte_read_ctrl(&g, 25) >> 16;
    // Halving drops the odd pixel, so widths 320 and 321 both reach 160 to either side and give
    // the bounds 0 and 320.
    const s32 hw = (s32)(word(kWork + SUBDIV_SCREEN_WIDTH) >> 1), hh = (s32)(word(kWork + SUBDIV_SCREEN_HEIGHT) >> 1);
    const auto all = [&](auto beyond) { return beyond(c[0]) && beyond(c[1]) && beyond(c[2]); };
    // The three corners must fail the same test. One corner past the left edge and the others past
    // the bottom do not drop the triangle, although none is on the screen. The comparisons are
    // strict, so a corner on a bound counts as inside.
    return all([&](const Vertex &v) { return v.sz < near; }) || all([&](const Vertex &v) { return v.sx > ox + hw; }) ||
           all([&](const Vertex &v) { return v.sx < ox - hw; }) || all([&](const Vertex &v) { return v.sy > oy + hh; }) ||
           all([&](const Vertex &v) { return v.sy < oy - hh; });
  }
  // Works out the packets in the order the chain writes them. Each level splits a triangle in
  // four, so with nothing dropped one level gives 4 packets and two give 16. The GTE copy is
  // shared by the whole recursion, and each call loads all three input vertices before it
  // projects.
  void pieces(const std::array<Vertex, 3> &c, u32 depth, u32 levels, CPUState &g, std::vector<Packet> &out) {
    // The test is made on a triangle about to be split, not on the pieces it writes, so a
    // last-level piece can lie wholly off the screen.
    if (dropped(c, g)) return;
    std::array<Vertex, 3> m{};
    // The sum is made in 32 bits, so two coordinates of 32767 do not overflow, and the arithmetic
    // shift rounds down: -3 and 0 give -2.
    const auto mean = [](s16 a, s16 b) { return (s16)(((s32)a + b) >> 1); };
    for (u32 k = 0; k < 3; ++k) {
      // Midpoint k lies between corner k and the next one, so m[0], m[1] and m[2] are on the edges
      // 01, 12 and 20.
      const Vertex &a = c[k], &b = c[(k + 1) % 3];
      m[k] = {mean(a.x, b.x), mean(a.y, b.y), mean(a.z, b.z), 0, 0, 0};
      gte_write_data(&g, 2 * k, xy(m[k].x, m[k].y));
      gte_write_data(&g, 2 * k + 1, (u32)(u16)m[k].z);
    }
    // RTPT projects the three midpoints at once. Their screen words are then in data registers 12
    // to 14 and their depths in 17 to 19.
    gte_execute(&g, 0x0280030u);
    for (u32 k = 0; k < 3; ++k) {
      const u32 s = gte_read_data(&g, 12 + k);
      m[k].sx = (s16)(s & 0xFFFF), m[k].sy = (s16)(s >> 16), m[k].sz = gte_read_data(&g, 17 + k);
    }
    const auto w = [](const Vertex &v) { return xy(v.sx, v.sy); };
    // The last level writes its four pieces at once: corner 1, the middle, corner 0, corner 2.
    // This differs from the order of descent below, and since each packet is linked in front of
    // the one before, the order also fixes the drawing order.
    if (depth + 1 == levels) {
      out.push_back({w(c[1]), w(m[1]), w(m[0])});
      out.push_back({w(m[0]), w(m[1]), w(m[2])});
      out.push_back({w(c[0]), w(m[0]), w(m[2])});
      out.push_back({w(c[2]), w(m[2]), w(m[1])});
      return;
    }
    // Above the last level the children go corner 0, corner 1, corner 2 and then the middle. Each
    // child is tested against the limits itself, so a dropped one removes its whole share of
    // packets.
    pieces({c[0], m[0], m[2]}, depth + 1, levels, g, out);
    pieces({c[1], m[1], m[0]}, depth + 1, levels, g, out);
    pieces({c[2], m[2], m[1]}, depth + 1, levels, g, out);
    pieces({m[0], m[1], m[2]}, depth + 1, levels, g, out);
  }
  // Reads the corners, the level count and the screen size from guest memory, so these must be set
  // up before the call. The work is done on a GTE copy and changes nothing in the machine.
  std::vector<Packet> expected() {
    CPUState g = cpu;
    std::vector<Packet> out;
    const std::array<Vertex, 3> c = {read_vertex(kWork + SUBDIV_CORNER(0)), read_vertex(kWork + SUBDIV_CORNER(1)),
                                     read_vertex(kWork + SUBDIV_CORNER(2))};
    pieces(c, 0, word(kWork + SUBDIV_LEVEL_COUNT), g, out);
    return out;
  }

  // Arguments are the next free packet, the work area, level 0 and the root node. The result is
  // the address after the last packet written.
  u32 run_head() { return call(kHead, {kPrims, kWork, 0, kRoot}); }
  // The packets at kPrims, each linked in front of the one before it, the
  // entry holding the last one's address.
  void expect_packets(const std::vector<Packet> &want, u32 v0, RunMode mode) {
    const std::string m = psx_test::run_mode_name(mode);
    // The end address gives the packet count, and a0 has to move along with v0. a2 and a3 must
    // come back as the root's level and node.
    EXPECT_EQ(v0, kPrims + SUBDIV_FLAT_TRI_PACKET * (u32)want.size()) << m;
    EXPECT_EQ(cpu.gpr[4], v0) << m;
    EXPECT_EQ(cpu.gpr[6], 0u) << m;
    EXPECT_EQ(cpu.gpr[7], kRoot) << m;
    // The first packet takes over the entry's whole old word, top byte included. Later links are
    // 24-bit addresses, so the packet at 0x80040000 is linked as 0x00040000. With no packets
    // expected, the entry must still hold its old word.
    u32 link = kOldEntry;
    for (size_t i = 0; i < want.size(); ++i) {
      const u32 p = kPrims + SUBDIV_FLAT_TRI_PACKET * (u32)i;
      EXPECT_EQ(word(p), link | SUBDIV_FLAT_TRI_TAG) << m << " packet " << i;
      EXPECT_EQ(word(p + 4), kColour) << m << " packet " << i;
      for (u32 k = 0; k < 3; ++k) EXPECT_EQ(word(p + 8 + 4 * k), want[i][k]) << m << " packet " << i << " corner " << k;
      link = p & 0x00FFFFFFu;
    }
    EXPECT_EQ(word(kOt), link) << m;
    EXPECT_EQ(word(kPrims + SUBDIV_FLAT_TRI_PACKET * (u32)want.size()), 0u) << m << ": a packet too many";
  }
};

// A plain on-screen triangle in front of the camera.
const std::array<std::array<s16, 3>, 3> kInside = {{{-300, -200, 1000}, {300, -100, 1100}, {0, 300, 900}}};

TEST_F(FlatChain, DropsATriangleWhollyBeyondOneLimitOnly) {
  struct Case {
    const char *name;
    std::array<Vertex, 3> c;
    u32 width;
    bool drawn;
  };
  // The model position is the same for every corner, because the drop is decided by the screen
  // values and depths alone.
  const auto at = [](s16 sx, s16 sy, u32 sz) { return Vertex{10, 20, 1000, sx, sy, sz}; };
  const Case cases[] = {
      {"all nearer than H / 2", {at(100, 100, 255), at(110, 100, 0), at(100, 110, 200)}, 320, false},
      {"one depth exactly H / 2", {at(100, 100, 100), at(110, 100, 256), at(100, 110, 255)}, 320, true},
      // Depths compare unsigned: a word from 2^31 up is far, whichever corner holds it.
      {"corner 0 depth 0x80000000", {at(100, 100, 0x80000000u), at(110, 100, 0), at(100, 110, 200)}, 320, true},
      {"corner 1 depth 0xFFFFFFFF", {at(100, 100, 255), at(110, 100, 0xFFFFFFFFu), at(100, 110, 200)}, 320, true},
      {"corner 2 depth 0x80000001", {at(100, 100, 255), at(110, 100, 0), at(100, 110, 0x80000001u)}, 320, true},
      {"x on the right bound", {at(320, 100, 900), at(320, 120, 900), at(320, 110, 900)}, 320, true},
      {"x a pixel right of it", {at(321, 100, 900), at(330, 120, 900), at(400, 110, 900)}, 320, false},
      {"x on the left bound", {at(0, 100, 900), at(0, 120, 900), at(0, 110, 900)}, 320, true},
      {"x a pixel left of it", {at(-1, 100, 900), at(-9, 120, 900), at(-300, 110, 900)}, 320, false},
      {"y on the bottom bound", {at(100, 240, 900), at(120, 240, 900), at(110, 240, 900)}, 320, true},
      {"y a pixel below it", {at(100, 241, 900), at(120, 250, 900), at(110, 500, 900)}, 320, false},
      {"y on the top bound", {at(100, 0, 900), at(120, 0, 900), at(110, 0, 900)}, 320, true},
      {"y a pixel above it", {at(100, -1, 900), at(120, -2, 900), at(110, -90, 900)}, 320, false},
      {"beyond left or bottom, none both", {at(-5, 100, 900), at(100, 300, 900), at(-20, 200, 900)}, 320, true},
      // The limits compare signed: a corner off the opposite side is not beyond.
      {"right of it but for a corner left of the screen", {at(-50, 100, 900), at(400, 120, 900), at(400, 110, 900)}, 320, true},
      {"below it but for a corner above the screen", {at(100, 300, 900), at(120, 300, 900), at(110, -50, 900)}, 320, true},
      {"odd width: right bound 320", {at(320, 100, 900), at(320, 120, 900), at(320, 110, 900)}, 321, true},
      {"odd width: beyond 320", {at(321, 100, 900), at(321, 120, 900), at(321, 110, 900)}, 321, false},
      {"odd width: left bound 0", {at(0, 100, 900), at(0, 120, 900), at(0, 110, 900)}, 321, true},
      {"odd width: beyond 0", {at(-1, 100, 900), at(-1, 120, 900), at(-1, 110, 900)}, 321, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    header(1, c.width, 240);
    for (u32 k = 0; k < 3; ++k) corner(k, c.c[k]);
    // Stores are recorded so that a dropped triangle can be shown to write nothing at all, not
    // merely to return the same packet address.
    record_stores();
    in_all_modes([&](RunMode mode) {
      const u32 v0 = run_head();
      EXPECT_EQ(v0, c.drawn ? kPrims + 4 * SUBDIV_FLAT_TRI_PACKET : kPrims) << psx_test::run_mode_name(mode);
      if (!c.drawn) { EXPECT_TRUE(stores().empty()) << psx_test::run_mode_name(mode); }
      EXPECT_EQ(cpu.gpr[6], 0u) << "a2 comes back";
      EXPECT_EQ(cpu.gpr[7], kRoot) << "a3 comes back";
    });
  }
}

TEST_F(FlatChain, EveryCornerCountsAndTheLimitsFollowTheGte) {
  for (const psx_test::chain_limits::Case &c : psx_test::chain_limits::cases(3)) {
    SCOPED_TRACE(c.name);
    // Sets H and both screen offsets for each case, so no limit is left over from the case before.
    psx_test::chain_limits::set_gte(cpu, c);
    for (u32 k = 0; k < 3; ++k) corner(k, {10, 20, 1000, c.c[k].sx, c.c[k].sy, c.c[k].sz});
    record_stores();
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run_head(), c.drawn ? kPrims + 4 * SUBDIV_FLAT_TRI_PACKET : kPrims) << psx_test::run_mode_name(mode);
      if (!c.drawn) { EXPECT_TRUE(stores().empty()) << psx_test::run_mode_name(mode); }
    });
  }
}

TEST_F(FlatChain, OneLevelWritesFourLinkedPiecesInTheirOrder) {
  projected(kInside);
  in_all_modes([&](RunMode mode) {
    const u32 v0 = run_head();
    // The pieces name the node's own midpoint records, which carry the GTE's results.
    const auto sxy = [&](u32 r) { return word(r + SUBDIV_VERTEX_SCREEN_XY); };
    const u32 c0 = sxy(kWork + SUBDIV_CORNER(0)), c1 = sxy(kWork + SUBDIV_CORNER(1)), c2 = sxy(kWork + SUBDIV_CORNER(2));
    const u32 m01 = sxy(kRoot + SUBDIV_TRI_MID01), m12 = sxy(kRoot + SUBDIV_TRI_MID12), m20 = sxy(kRoot + SUBDIV_TRI_MID20);
    expect_packets({{c1, m12, m01}, {m01, m12, m20}, {c0, m01, m20}, {c2, m20, m12}}, v0, mode);
    // The host model is held to the same hand-written order as the guest. The tests that compare
    // with expected() alone depend on this.
    EXPECT_EQ(expected(), (std::vector<Packet>{{c1, m12, m01}, {m01, m12, m20}, {c0, m01, m20}, {c2, m20, m12}}));
  });
}

TEST_F(FlatChain, LastLevelPiecesAreWrittenEvenOffScreen) {
  // Corner 0 far right: the piece (c0, m01, m20) lies wholly beyond the edge.
  projected({{{2400, 0, 1000}, {300, -100, 1000}, {300, 100, 1000}}});
  // Four packets are expected although one piece is off the screen, since the root has corners on
  // both sides of the edge and is not dropped.
  const std::vector<Packet> want = expected();
  ASSERT_EQ(want.size(), 4u);
  in_all_modes([&](RunMode mode) { expect_packets(want, run_head(), mode); });
  // With corner 0, these two midpoints make up the far piece, so the checks confirm that it really
  // lies past the right bound of 320.
  EXPECT_GT((s16)(word(kRoot + SUBDIV_TRI_MID01 + SUBDIV_VERTEX_SCREEN_XY) & 0xFFFF), 320);
  EXPECT_GT((s16)(word(kRoot + SUBDIV_TRI_MID20 + SUBDIV_VERTEX_SCREEN_XY) & 0xFFFF), 320);
}

TEST_F(FlatChain, TwoLevelsWriteSixteenPiecesChildByChildAndOnlyTheNextNode) {
  header(2, 320, 240);
  projected(kInside);
  const std::vector<Packet> want = expected();
  ASSERT_EQ(want.size(), 16u);
  record_stores();
  in_all_modes([&](RunMode mode) {
    expect_packets(want, run_head(), mode);
    // Two levels need just two nodes, the root and one more, because the four children take turns
    // in the same node.
    const u32 end = kRoot + 2 * SUBDIV_TRI_NODE_BYTES;
    bool next_node = false;
    for (const psx_test::Access &s : stores()) {
      // Looks only at stores within the 1 KB block of the scratchpad. Packets and the ordering
      // table are in RAM and are checked elsewhere.
      if ((s.address & 0xFFFFFC00u) != kWork) continue;
      EXPECT_GE(s.address, kRoot) << std::hex << s.address;
      EXPECT_LT(s.address, end) << std::hex << s.address;
      // Without this, a run that never went down a level would also pass the range checks.
      next_node |= s.address >= kRoot + SUBDIV_TRI_NODE_BYTES;
    }
    EXPECT_TRUE(next_node);
    // The node one level down keeps the return into the split stage of the root.
    EXPECT_EQ(word(kRoot + SUBDIV_TRI_NODE_BYTES + SUBDIV_TRI_SAVED_RETURN), psx_test::kSentinelRa);
  });
}

TEST_F(FlatChain, AFirstLevelPieceBeyondAnEdgeTakesExactlyFourPackets) {
  header(2, 320, 240);
  // Corner 0 far right: the first child (c0, m01, m20) lies wholly beyond it.
  projected({{{2400, 0, 1000}, {300, -100, 1000}, {300, 100, 1000}}});
  const std::vector<Packet> want = expected();
  // One first-level child is dropped with its 4 packets, leaving 16 - 4 = 12.
  ASSERT_EQ(want.size(), 12u);
  in_all_modes([&](RunMode mode) { expect_packets(want, run_head(), mode); });
}

TEST_F(FlatChain, MidpointsHalveTheSumTowardMinusInfinity) {
  struct Case {
    s16 a, b, mid;
  };
  // The last two pairs overflow 16 bits when summed: -32768 + -32767 is -65535, which halves to
  // -32768 only if the sum is kept in 32 bits.
  const Case cases[] = {{-3, 0, -2}, {3, 0, 1}, {32767, 32767, 32767}, {-32768, -32767, -32768}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.a);
    // All corners share one on-screen point at depth 900, beyond the near limit of 256, so the
    // triangle is split whatever its model coordinates are.
    const Vertex on = {0, 0, 0, 100, 100, 900};
    Vertex v0 = on, v1 = on, v2 = on;
    v0.x = v0.y = v0.z = c.a;
    v1.x = v1.y = v1.z = c.b;
    // The third corner differs on each axis, so the other two edges show which corners were
    // paired. In the first case the x of edge 20 is (-3 + 7) >> 1 = 2.
    v2.x = 7, v2.y = -9, v2.z = -11;
    corner(0, v0), corner(1, v1), corner(2, v2);
    // The pad is marked beforehand, so a store of z as a full word would wipe out 0xDEAD.
    put_word(kRoot + SUBDIV_TRI_MID01 + 4, 0xDEAD0000u);
    in_all_modes([&](RunMode mode) {
      run_head();
      const Vertex m = read_vertex(kRoot + SUBDIV_TRI_MID01);
      EXPECT_EQ(m.x, c.mid) << psx_test::run_mode_name(mode);
      EXPECT_EQ(m.y, c.mid) << psx_test::run_mode_name(mode);
      EXPECT_EQ(m.z, c.mid) << psx_test::run_mode_name(mode);
      EXPECT_EQ(half(kRoot + SUBDIV_TRI_MID01 + 6), 0xDEADu) << "the pad is never written";
      EXPECT_EQ(read_vertex(kRoot + SUBDIV_TRI_MID12).x, (s16)(((s32)c.b + 7) >> 1));
      EXPECT_EQ(read_vertex(kRoot + SUBDIV_TRI_MID20).x, (s16)(((s32)c.a + 7) >> 1));
      EXPECT_EQ(read_vertex(kRoot + SUBDIV_TRI_MID12).z, (s16)(((s32)c.b - 11) >> 1));
      EXPECT_EQ(read_vertex(kRoot + SUBDIV_TRI_MID20).y, (s16)(((s32)c.a - 9) >> 1));
    });
  }
}

TEST_F(FlatChain, TheEntryStubRunsFromACallerInRam) {
  projected(kInside);
  load_listing(PSX_LISTING("subdivision_chain_caller.s"), kCaller);
  // The caller's code is in RAM outside the chain's listing, so its 0x20 bytes are allowed
  // explicitly before it runs.
  allow_ram_code(kCaller, kCaller + 0x20);
  const std::vector<Packet> want = expected();
  in_all_modes([&](RunMode mode) {
    // a2 and a3 start as anything: the stub sets them.
    cpu.gpr[6] = 0x77u, cpu.gpr[7] = 0x1234u;
    // The packet check also requires a2 to be 0 and a3 the root node, which the junk passed in
    // here can meet only if the stub replaced both.
    expect_packets(want, call(kCaller, {kPrims, kWork, 0x77u, 0x1234u}), mode);
  });
}

} // namespace
