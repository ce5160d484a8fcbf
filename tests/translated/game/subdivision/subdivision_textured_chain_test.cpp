// The flat textured triangle chain: the rejection tests, the split, the
// packets and their order, against a model of the chain that projects the
// midpoints on a copy of the GTE.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/gte/gte.h"
#include "translated/game/subdivision/guest_game_subdivision.h"
#include "tests/translated/game/model_gte.h"
#include "tests/translated/game/subdivision/chain_limits.h"
#include "tests/support/guest_harness.h"

namespace {

constexpr u32 kHead = 0x8010DEC4u, kPrologue = 0x8010E2BCu, kGouraudHead = 0x8010E2C4u;
// The corner records and nodes live at kArea, the 1 KB scratchpad; the packets go to kBuf in main
// RAM, and the list entry at kOt starts out holding kOldLink.
constexpr u32 kArea = 0x1F800000u, kBuf = 0x80100000u, kOt = 0x80180040u, kOldLink = 0x10123456u;
// kOldLink carries a top byte, which the tags keep: ORed, not cleared.
constexpr u32 kClut = 0x7A31u, kPage = 0x0015u, kColour = 0x2480A0C0u;
constexpr u32 kRTPT = 0x0280030u, kH = 26, kOFX = 24, kOFY = 25;
// RTPT transforms three vertices at once. It leaves their depths in SZ1 to SZ3, so the first
// result is data register 17 and not 16, while the screen pairs start at SXY0. The inputs are
// register pairs from VXY0 on, two per vertex.
constexpr u32 kSXY0 = 12, kSZ1 = 17, kVXY0 = 0;

// Host copy of one vertex record: model position, texture bytes and the projected screen values.
// The screen fields stay 0 until project() fills them or a case puts its own; left at 0, three
// depths would fall below the near limit and the triangle would be dropped.
struct Vtx {
  s16 x, y, z;
  u8 u, v;
  s16 sx, sy;
  u32 sz;
};

// Going through u16 keeps a negative x from sign-extending over y: sx -1 with sy 2 packs to
// 0x0002FFFF, where a plain widening would give 0xFFFFFFFF.
u32 screen_word(const Vtx &p) { return (u32)(u16)p.sx | (u32)(u16)p.sy << 16; }

// A triangle of the right winding around the screen centre (160, 120), all
// corners at depth 600.
std::vector<Vtx> base_triangle() {
  return {{-40, -30, 600, 0x10, 0x20, 0, 0, 0}, {50, -10, 600, 0x90, 0x28, 0, 0, 0}, {0, 45, 600, 0x44, 0xE0, 0, 0, 0}};
}

// Fixture for the head: put_area() lays out the guest's work area, run() calls the chain, and
// model() works out the expected packets on the host for expect_packets() to compare. The triangle
// given to put_area() and to model() has to be the same one, screen values included, since the
// chain and the model both reject on the stored values.
class TexturedChainTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    // SetUp runs once the object is fully constructed, so this virtual call reaches the override
    // in the guard fixture and leaves the listing out there.
    if (with_listing()) load_listing(PSX_LISTING("subdivision_textured_chain.s"), kHead);
    psx_test::load_model_gte(&cpu);
    // Written after load_model_gte, so these values replace what it put in the three registers.
    // The screen offsets are 16.16 fixed point, hence the shift by 16, which dropped() undoes.
    gte_write_ctrl(&cpu, kOFX, 160u << 16);
    gte_write_ctrl(&cpu, kOFY, 120u << 16);
    gte_write_ctrl(&cpu, kH, 512);
  }
  virtual bool with_listing() const { return true; }

  // The header and corners as an entry leaves them; the screen values are
  // the GTE's unless a case puts its own.
  void put_area(u32 area, u32 levels, const std::vector<Vtx> &c, u32 width = 321, u32 height = 240) {
    cpu.write_word(area + SUBDIV_LEVEL_COUNT, levels);
    cpu.write_word(area + SUBDIV_SCREEN_WIDTH, width);
    cpu.write_word(area + SUBDIV_SCREEN_HEIGHT, height);
    cpu.write_half(area + SUBDIV_CLUT, kClut);
    cpu.write_half(area + SUBDIV_TEXTURE_PAGE, kPage);
    cpu.write_word(area + SUBDIV_COLOUR_CODE, kColour);
    cpu.write_word(area + SUBDIV_OT_ENTRY, kOt);
    // Resets the list entry too, so the first packet of the next run has kOldLink to link to.
    cpu.write_word(kOt, kOldLink);
    for (u32 k = 0; k < 3; ++k) {
      const u32 r = area + SUBDIV_CORNER(k);
      cpu.write_word(r, (u32)(u16)c[k].x | (u32)(u16)c[k].y << 16);
      // The half above z gets a filler pattern, so code that took z as a whole word would produce
      // a visibly wrong midpoint.
      cpu.write_word(r + 4, (u32)(u16)c[k].z | 0x5A5A0000u);
      // The high half is the caller's texture word, which the chain never reads.
      cpu.write_word(r + SUBDIV_VERTEX_TEXTURE, (u32)c[k].u | (u32)c[k].v << 8 | (0xC0DEu + k) << 16);
      cpu.write_word(r + SUBDIV_VERTEX_SCREEN_XY, screen_word(c[k]));
      cpu.write_word(r + SUBDIV_VERTEX_SCREEN_Z, c[k].sz);
      // The root node holds the addresses of the corner records and no copies of them. They are
      // built from area, so a work area placed elsewhere, as kHigh is, gets pointers into itself.
      cpu.write_word(area + SUBDIV_TRI_ROOT_NODE + SUBDIV_TRI_CORNER_PTR(k), area + SUBDIV_CORNER(k));
    }
  }

  // The three corners projected as the caller's own transform does.
  std::vector<Vtx> projected(std::vector<Vtx> c) {
    // c came in by value, so the caller's triangle keeps its old screen values.
    project(c[0], c[1], c[2]);
    return c;
  }
  void project(Vtx &a, Vtx &b, Vtx &c) {
    // The transform runs on a copy of the CPU state: it uses the control registers in force now,
    // and the GTE data registers the guest will start from stay as they were.
    CPUState g = cpu;
    Vtx *p[3] = {&a, &b, &c};
    for (u32 k = 0; k < 3; ++k) {
      gte_write_data(&g, kVXY0 + 2 * k, (u32)(u16)p[k]->x | (u32)(u16)p[k]->y << 16);
      gte_write_data(&g, kVXY0 + 2 * k + 1, (u32)(u16)p[k]->z);
    }
    gte_execute(&g, kRTPT);
    for (u32 k = 0; k < 3; ++k) {
      const u32 s = gte_read_data(&g, kSXY0 + k);
      // Both halves go back through s16, so a point left of or above the screen stays negative for
      // the comparisons in dropped().
      p[k]->sx = (s16)(s & 0xFFFF), p[k]->sy = (s16)(s >> 16);
      p[k]->sz = gte_read_data(&g, kSZ1 + k);
    }
  }

  // The chain's output as a list of packets, each the three vertices.
  struct Model {
    // Borrowed from the fixture for its GTE settings and project(); the model must not outlive it.
    TexturedChainTest *t;
    u32 levels, width, height;
    std::vector<std::array<Vtx, 3>> packets;

    // Rejects a triangle when its three corners lie beyond one and the same limit. The comparisons
    // are strict, so a single corner exactly on a limit keeps the triangle.
    bool dropped(const Vtx &a, const Vtx &b, const Vtx &c) const {
      const Vtx *p[3] = {&a, &b, &c};
      // Takes one limit at a time; merging the limits into a single test would also drop a
      // triangle with corners beyond different edges, which can still cross the screen.
      const auto all = [&](auto beyond) { return beyond(*p[0]) && beyond(*p[1]) && beyond(*p[2]); };
      const u32 limit = (gte_read_ctrl(&t->cpu, kH) & 0xFFFF) >> 1;
      const s32 cx = (s32)gte_read_ctrl(&t->cpu, kOFX) >> 16, cy = (s32)gte_read_ctrl(&t->cpu, kOFY) >> 16;
      // The halving discards the low bit, so widths 320 and 321 give the same bounds.
      const s32 hw = (s32)(width >> 1), hh = (s32)(height >> 1);
      return all([&](const Vtx &v) { return v.sz < limit; }) || all([&](const Vtx &v) { return v.sx > cx + hw; }) ||
             all([&](const Vtx &v) { return v.sx < cx - hw; }) || all([&](const Vtx &v) { return v.sy > cy + hh; }) ||
             all([&](const Vtx &v) { return v.sy < cy - hh; });
    }
    // The sums are formed in 32 bits, so 32767 + 32767 does not wrap, and the shift rounds toward
    // minus infinity: -3 + 0 gives -2, where a division by 2 would give -1. The screen fields are
    // left 0 for project() to fill.
    static Vtx mid(const Vtx &a, const Vtx &b) {
      return {(s16)(((s32)a.x + b.x) >> 1), (s16)(((s32)a.y + b.y) >> 1), (s16)(((s32)a.z + b.z) >> 1),
              (u8)((a.u + b.u) >> 1), (u8)((a.v + b.v) >> 1), 0, 0, 0};
    }
    // Follows the chain depth first: test the triangle, split it at the edge midpoints, then write
    // or descend into the four pieces. Undropped, n levels give 4^n packets. The recursion stops
    // on level + 1 == levels, so levels must be at least 1. The scratchpad's size plays no part
    // here; a caller expecting the chain to stop early passes the smaller count.
    void head(const Vtx &c0, const Vtx &c1, const Vtx &c2, u32 level) {
      if (dropped(c0, c1, c2)) return;
      Vtx m01 = mid(c0, c1), m12 = mid(c1, c2), m20 = mid(c2, c0);
      t->project(m01, m12, m20);
      // Pieces of the last level are written without a test of their own, so some may lie wholly
      // off screen. Their order is corner 1, middle, corner 0, corner 2, which differs from the
      // order of descent below, and the packet comparison depends on both.
      if (level + 1 == levels) {
        packets.push_back({c1, m12, m01});
        packets.push_back({m01, m12, m20});
        packets.push_back({c0, m01, m20});
        packets.push_back({c2, m20, m12});
        return;
      }
      // On the way down the order is corner 0, corner 1, corner 2, middle. Each call tests its
      // piece again, so one dropped here takes all its descendants with it.
      head(c0, m01, m20, level + 1);
      head(c1, m12, m01, level + 1);
      head(c2, m20, m12, level + 1);
      head(m01, m12, m20, level + 1);
    }
  };
  // Height is fixed at 240, the default of put_area(); a case with another height or width has to
  // give both sides the same values.
  std::vector<std::array<Vtx, 3>> model(u32 levels, const std::vector<Vtx> &c, u32 width = 321) {
    Model m{this, levels, width, 240, {}};
    m.head(c[0], c[1], c[2], 0);
    return m.packets;
  }

  // Arguments in order: next free packet, work area, depth 0, root node. The result is the packet
  // pointer after the last packet written, or the one passed in when nothing is drawn.
  u32 run(u32 area = kArea) { return call(kHead, {kBuf, area, 0, area + SUBDIV_TRI_ROOT_NODE}); }

  // The packets in the buffer against the model, each linked in front of
  // the one before it.
  void expect_packets(const std::vector<std::array<Vtx, 3>> &want, const std::string &what) {
    for (u32 i = 0; i < want.size(); ++i) {
      const u32 p = kBuf + SUBDIV_TEXTURED_TRI_PACKET * i;
      // The first packet takes over the entry's old word whole, top byte included; later ones hold
      // the 24-bit address of the packet before. Packet 1 at 0x80100020 therefore links to
      // 0x100000.
      const u32 link = i == 0 ? kOldLink : (p - SUBDIV_TEXTURED_TRI_PACKET) & 0x00FFFFFFu;
      const auto &v = want[i];
      // The upper halves of the texture words carry the CLUT for vertex 0, the page for vertex 1
      // and zero for vertex 2. The 0xC0DE fillers from the corner records must not show up in
      // them.
      const std::vector<u32> words = {SUBDIV_TEXTURED_TRI_TAG | link,
                                      kColour,
                                      screen_word(v[0]),
                                      kClut << 16 | v[0].v << 8 | v[0].u,
                                      screen_word(v[1]),
                                      kPage << 16 | v[1].v << 8 | v[1].u,
                                      screen_word(v[2]),
                                      (u32)v[2].v << 8 | v[2].u};
      for (u32 w = 0; w < 8; ++w) EXPECT_EQ(cpu.read_word(p + 4 * w), words[w]) << what << " packet " << i << " word " << w;
    }
    // With no packets the subtraction wraps, but last is then unused: the entry is expected to
    // hold kOldLink still.
    const u32 last = kBuf + SUBDIV_TEXTURED_TRI_PACKET * ((u32)want.size() - 1);
    EXPECT_EQ(cpu.read_word(kOt), want.empty() ? kOldLink : last & 0x00FFFFFFu) << what;
  }
};

// Each case moves the corners' stored screen values; the chain reads those.
struct RejectCase {
  const char *what;
  s16 sx[3], sy[3];
  u32 sz[3];
  bool drawn;
};

// The corners' model positions stay those of the base triangle while the screen values are set by
// hand, so a chain that projected the corners again would fail the rejected cases.
TEST_F(TexturedChainTest, EachTestDropsOnlyWhatLiesWhollyBeyondItsLimit) {
  // H = 512 gives the near limit 256; width 321 gives half 160 around x
  // 160, so the bounds are 320 and 0; height 240 around y 120 gives 240, 0.
  const RejectCase cases[] = {
      {"three depths below the limit", {100, 150, 200}, {100, 110, 120}, {255, 10, 0}, false},
      {"one depth on the limit", {100, 150, 200}, {100, 110, 120}, {255, 10, 256}, true},
      {"three x on the right bound", {320, 320, 320}, {100, 110, 120}, {600, 600, 600}, true},
      {"three x past the right bound", {321, 400, 321}, {100, 110, 120}, {600, 600, 600}, false},
      {"three x on the left bound", {0, 0, 0}, {100, 110, 120}, {600, 600, 600}, true},
      {"three x past the left bound", {-1, -50, -1}, {100, 110, 120}, {600, 600, 600}, false},
      {"three y on the bottom bound", {100, 150, 200}, {240, 240, 240}, {600, 600, 600}, true},
      {"three y past the bottom bound", {100, 150, 200}, {241, 500, 241}, {600, 600, 600}, false},
      {"three y on the top bound", {100, 150, 200}, {0, 0, 0}, {600, 600, 600}, true},
      {"three y past the top bound", {100, 150, 200}, {-1, -1, -90}, {600, 600, 600}, false},
      {"beyond the left and the bottom, none beyond both", {-5, 100, -5}, {100, 300, 100}, {600, 600, 600}, true},
  };
  for (const RejectCase &c : cases) {
    std::vector<Vtx> tri = base_triangle();
    for (u32 k = 0; k < 3; ++k) tri[k].sx = c.sx[k], tri[k].sy = c.sy[k], tri[k].sz = c.sz[k];
    put_area(kArea, 1, tri);
    in_all_modes([&](psx_test::RunMode mode) {
      record_stores();
      const u32 v0 = run();
      EXPECT_EQ(v0, c.drawn ? kBuf + 4 * SUBDIV_TEXTURED_TRI_PACKET : kBuf) << c.what << " " << psx_test::run_mode_name(mode);
      // A rejected triangle must leave no trace: no packet, no change to the list entry and no
      // midpoint in the node.
      if (!c.drawn) { EXPECT_TRUE(stores().empty()) << c.what; }
      EXPECT_EQ(cpu.gpr[6], 0u) << c.what;
      EXPECT_EQ(cpu.gpr[7], kArea + SUBDIV_TRI_ROOT_NODE) << c.what;
    });
  }
}

// The verdict comes with each case in drawn, so the model is not consulted. One level is enough,
// as the head's test then decides between four packets and none.
TEST_F(TexturedChainTest, EveryCornerCountsAndTheLimitsFollowTheGte) {
  for (const psx_test::chain_limits::Case &c : psx_test::chain_limits::cases(3)) {
    std::vector<Vtx> tri = base_triangle();
    for (u32 k = 0; k < 3; ++k) tri[k].sx = c.c[k].sx, tri[k].sy = c.c[k].sy, tri[k].sz = c.c[k].sz;
    put_area(kArea, 1, tri);
    psx_test::chain_limits::set_gte(cpu, c);
    in_all_modes([&](psx_test::RunMode mode) {
      record_stores();
      EXPECT_EQ(run(), c.drawn ? kBuf + 4 * SUBDIV_TEXTURED_TRI_PACKET : kBuf) << c.name << " " << psx_test::run_mode_name(mode);
      if (!c.drawn) { EXPECT_TRUE(stores().empty()) << c.name; }
    });
  }
}

TEST_F(TexturedChainTest, OneLevelWritesFourPacketsInTheirOrder) {
  const std::vector<Vtx> tri = projected(base_triangle());
  put_area(kArea, 1, tri);
  const auto want = model(1, tri);
  ASSERT_EQ(want.size(), 4u);
  in_all_modes([&](psx_test::RunMode mode) {
    const u32 v0 = run();
    EXPECT_EQ(v0, kBuf + 4 * SUBDIV_TEXTURED_TRI_PACKET) << psx_test::run_mode_name(mode);
    expect_packets(want, psx_test::run_mode_name(mode));
    // Vertex 0 of the pieces: corner 1, M01, corner 0, corner 2.
    const u32 node = kArea + SUBDIV_TRI_ROOT_NODE;
    // Checks the order without the model: the expected words come from the corners and from the
    // M01 record the chain itself left in the node, so this has to be read after run().
    const u32 v0_screen[4] = {screen_word(tri[1]), cpu.read_word(node + SUBDIV_TRI_MID01 + SUBDIV_VERTEX_SCREEN_XY),
                              screen_word(tri[0]), screen_word(tri[2])};
    for (u32 i = 0; i < 4; ++i) EXPECT_EQ(cpu.read_word(kBuf + 32 * i + 8), v0_screen[i]) << "piece " << i;
    EXPECT_EQ(cpu.gpr[6], 0u);
    EXPECT_EQ(cpu.gpr[7], node);
  });
}

struct DepthCase {
  const char *what;
  u32 levels;
  s16 x0; // corner 0's model x: far right drops the first piece of level 1
  u32 packets;
};

// Moving corner 0 to x 700 puts M01 at 375 and M20 at 350, so the corner 0 piece is beyond the
// right edge as a whole. With two levels its own head call drops it, 16 - 4 = 12 packets; with one
// level it is written all the same.
TEST_F(TexturedChainTest, DeeperLevelsTestEveryPieceAgainAndWriteTheLastOnesAlways) {
  const DepthCase cases[] = {
      {"two levels, all on screen", 2, -40, 16},
      {"two levels, the corner 0 piece beyond the right edge", 2, 700, 12},
      {"one level, the same triangle: the pieces are written untested", 1, 700, 4},
  };
  for (const DepthCase &c : cases) {
    std::vector<Vtx> tri = base_triangle();
    tri[0].x = c.x0;
    // Projection has to follow the change of x0, or the stored screen values would still describe
    // the old corner.
    tri = projected(tri);
    put_area(kArea, c.levels, tri);
    const auto want = model(c.levels, tri);
    // Checks the model against the hand-counted number first, so a triangle that no longer
    // provokes the drop fails here and does not pass unnoticed.
    ASSERT_EQ(want.size(), c.packets) << c.what;
    in_all_modes([&](psx_test::RunMode mode) {
      record_stores();
      const u32 v0 = run();
      EXPECT_EQ(v0, kBuf + SUBDIV_TEXTURED_TRI_PACKET * c.packets) << c.what << " " << psx_test::run_mode_name(mode);
      expect_packets(want, c.what);
      // The work area: the nodes of the levels in use, nothing of the header or corners.
      const u32 end = kArea + SUBDIV_TRI_ROOT_NODE + SUBDIV_TRI_NODE_BYTES * c.levels;
      // The mask picks out stores in the 1 KB scratchpad; packets and the list entry lie in main
      // RAM and are checked by expect_packets(). A node takes 0x58 bytes from +0x60, so two levels
      // may write up to +0x110.
      for (const psx_test::Access &s : stores())
        if ((s.address & 0xFFFFFC00u) == kArea) {
          EXPECT_TRUE(s.address >= kArea + SUBDIV_TRI_ROOT_NODE && s.address + s.width <= end)
              << c.what << " store at 0x" << std::hex << s.address;
        }
      EXPECT_EQ(cpu.gpr[6], 0u) << c.what;
      EXPECT_EQ(cpu.gpr[7], kArea + SUBDIV_TRI_ROOT_NODE) << c.what;
    });
  }
}

struct MidCase {
  const char *what;
  s16 x0, x1, mid_x;
  u8 u0, u1, mid_u;
};

// Only edge 0-1 varies in x and u. For u, 255 + 254 = 509 halves to 254; a sum kept in 8 bits
// would wrap to 253 and give 126.
TEST_F(TexturedChainTest, MidpointsRoundDownAndStayInRange) {
  const MidCase cases[] = {
      {"odd negative sum", -3, 0, -2, 255, 254, 254},
      {"odd positive sum", 3, 0, 1, 255, 255, 255},
      {"the largest coordinates", 32767, 32767, 32767, 0, 1, 0},
  };
  for (const MidCase &c : cases) {
    // Projected before the coordinates change: the stored depths keep the triangle from being
    // rejected, so the midpoints do get computed.
    std::vector<Vtx> tri = projected(base_triangle());
    tri[0].x = c.x0, tri[1].x = c.x1, tri[0].u = c.u0, tri[1].u = c.u1;
    tri[0].z = -3, tri[1].z = -32768, tri[2].z = -1; // the screen values stay those of the positive ones
    put_area(kArea, 1, tri);
    const u32 m01 = kArea + SUBDIV_TRI_ROOT_NODE + SUBDIV_TRI_MID01;
    const u32 m12 = kArea + SUBDIV_TRI_ROOT_NODE + SUBDIV_TRI_MID12, m20 = kArea + SUBDIV_TRI_ROOT_NODE + SUBDIV_TRI_MID20;
    in_all_modes([&](psx_test::RunMode mode) {
      run();
      EXPECT_EQ((s16)half(m01), c.mid_x) << c.what << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(cpu.read_byte(m01 + SUBDIV_VERTEX_TEXTURE) & 0xFFu, c.mid_u) << c.what;
      // The z sums are negative and partly odd: -3 - 32768 = -32771 floors to -16386, -32768 - 1 =
      // -32769 to -16385, and -1 - 3 = -4 is exactly -2. The first two also exceed 16 bits before
      // the halving.
      EXPECT_EQ((s16)half(m01 + 4), -16386) << c.what;
      EXPECT_EQ((s16)half(m12 + 4), -16385) << c.what;
      EXPECT_EQ((s16)half(m20 + 4), -2) << c.what;
    });
  }
}

// The entry stubs before the textured head (0x8010DEBC, after the flat
// chain) and the gouraud head run on into their head natively: the same run
// as a call of the head with depth 0 and the root node.
TEST_F(TexturedChainTest, TheEntryStubsRunTheirHeadFromTheRootNode) {
  load_listing(PSX_LISTING("subdivision_flat_chain.s"), 0x8010DB4Cu);
  load_listing(PSX_LISTING("subdivision_textured_chain.s"), kHead);
  load_listing(PSX_LISTING("subdivision_gouraud_chains.s"), kGouraudHead);
  record_stores();
  // Both runs start from the same memory: a clear buffer and work area.
  auto fresh = [&] {
    // Clearing comes before put_area(), which fills part of the same work area. Vertex colours are
    // not written by put_area(), so the gouraud head reads zeros there in both runs.
    for (u32 i = 0; i < 0x400; i += 4) cpu.write_word(kBuf + i, 0), cpu.write_word(kArea + i, 0);
    put_area(kArea, 2, projected(base_triangle()));
  };
  for (const auto &[stub, head] : {std::pair{0x8010DEBCu, kHead}, std::pair{kPrologue, kGouraudHead}}) {
    SCOPED_TRACE(stub);
    u32 direct = 0;
    std::vector<psx_test::Access> direct_stores;
    fresh();
    in_all_modes([&](psx_test::RunMode) {
      direct = call(head, {kBuf, kArea, 0, kArea + SUBDIV_TRI_ROOT_NODE});
      direct_stores = stores();
    });
    // Without this, two runs that stored nothing would compare equal and prove nothing.
    EXPECT_GT(direct_stores.size(), 0u);
    fresh();
    in_all_modes([&](psx_test::RunMode mode) {
      // The last two arguments are junk on purpose: the stub has to set depth 0 and the root node
      // itself, or its stores would differ from those of the direct call.
      EXPECT_EQ(call(stub, {kBuf, kArea, 0xBADu, 0xBADu}), direct) << psx_test::run_mode_name(mode);
      EXPECT_EQ(stores(), direct_stores);
    });
  }
}

// Input outside the callers' contract: the guards, which the guest words lack.
class TexturedChainGuardTest : public TexturedChainTest {
 protected:
  bool with_listing() const override { return false; }
};

// 0 and 8 sit just outside the accepted range. 0x80000001 is negative as a signed number and has 1
// in its low byte, so a signed upper bound or a narrowed read of the count would let it through.
TEST_F(TexturedChainGuardTest, LevelCountsOutsideOneToSevenDrawNothing) {
  for (const u32 levels : {0u, 8u, 0x80000001u}) {
    put_area(kArea, levels, projected(base_triangle()));
    in_all_modes([&](psx_test::RunMode mode) {
      record_stores();
      EXPECT_EQ(run(), kBuf) << levels << " " << psx_test::run_mode_name(mode);
      EXPECT_TRUE(stores().empty()) << levels;
    });
  }
}

TEST_F(TexturedChainGuardTest, ADescentPastTheScratchpadDrawsThatLevel) {
  // Root node at +0x360 ends at 0x3B8; the next would end at 0x410.
  constexpr u32 kHigh = kArea + 0x300u;
  const std::vector<Vtx> tri = projected(base_triangle());
  put_area(kHigh, 2, tri);
  // The area asks for two levels, but the second node would run past the scratchpad's end at
  // 0x400. The first level is then treated as the last, so its four pieces are written, as a model
  // of one level does.
  const auto want = model(1, tri);
  in_all_modes([&](psx_test::RunMode mode) {
    record_stores();
    EXPECT_EQ(call(kHead, {kBuf, kHigh, 0, kHigh + SUBDIV_TRI_ROOT_NODE}), kBuf + 4 * SUBDIV_TEXTURED_TRI_PACKET)
        << psx_test::run_mode_name(mode);
    expect_packets(want, psx_test::run_mode_name(mode));
    // Covers the addresses from the scratchpad's end up to the packet buffer, where a second
    // node's tail would land.
    for (const psx_test::Access &s : stores()) EXPECT_FALSE(s.address >= kArea + 0x400u && s.address < kBuf);
    EXPECT_EQ(cpu.gpr[6], 0u);
    EXPECT_EQ(cpu.gpr[7], kHigh + SUBDIV_TRI_ROOT_NODE);
  });
}

} // namespace
