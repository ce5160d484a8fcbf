// The flat textured quad's level chain: the near and edge drops ahead of the
// split stage (a stub here), the entry stub, and the packet writer's words.
#include "tests/translated/game/subdivision/quad_chain_fixture.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace psx_test::quad_chain;
using psx_test::RunMode;

// Works through the chain's stages in isolation by calling them at their own addresses. Runs start
// at the head, eight bytes past where the listing is loaded, or at the entry stub through a small
// caller, and end in a stub at the split stage. The return value then tells the paths apart:
// kSplitResult when the quad was handed on, kPrims when it was dropped. With the split stage
// stubbed nothing reaches the packet writer, so its test calls it directly with the registers set
// by hand.
constexpr u32 kHead = 0x8010EFF4u, kSplit = 0x8010F15Cu, kWriter = 0x8010F47Cu;
constexpr u32 kSplitResult = 0x5EEDu;

struct Screen {
  s16 sx, sy;
  u32 sz;
};
using Quad = std::array<Screen, 4>;

class QuadTexturedChain : public Harness {
 protected:
  void SetUp() override {
    start(PSX_LISTING("subdivision_quad_textured_chain.s"), 0x8010EFECu);
    stub(kSplit, kSplitResult);
  }
  // The array index is the record's slot in the work area, not the order in which the frame lists
  // the corners. Only the screen position and depth words are written; the rest of each record
  // stays as it was.
  void corners(const Quad &q) {
    for (u32 k = 0; k < 4; ++k) {
      put_word(kWork + SUBDIV_CORNER(k) + SUBDIV_VERTEX_SCREEN_XY, xy(q[k].sx, q[k].sy));
      put_word(kWork + SUBDIV_CORNER(k) + SUBDIV_VERTEX_SCREEN_Z, q[k].sz);
    }
  }
};

// A drop needs all four corners beyond the same limit. In the case "beyond left or bottom",
// corners 0 and 2 have x below 0 and corners 1 and 3 have y above 240, but no single limit rejects
// all four, so the quad must still reach the split stage.
TEST_F(QuadTexturedChain, DropsAQuadWhollyBeyondOneLimitOnly) {
  struct Case {
    const char *name;
    Quad c;
    bool split;
  };
  const Case cases[] = {
      {"all nearer than H / 2", {{{100, 100, 255}, {110, 100, 0}, {100, 110, 200}, {110, 110, 255}}}, false},
      {"one depth exactly H / 2", {{{100, 100, 100}, {110, 100, 255}, {100, 110, 255}, {110, 110, 256}}}, true},
      // Depths compare unsigned: a word from 2^31 up is far, whichever corner holds it.
      {"corner 0 depth 0x80000000", {{{100, 100, 0x80000000u}, {110, 100, 0}, {100, 110, 200}, {110, 110, 255}}}, true},
      {"corner 1 depth 0xFFFFFFFF", {{{100, 100, 255}, {110, 100, 0xFFFFFFFFu}, {100, 110, 200}, {110, 110, 255}}}, true},
      {"corner 2 depth 0x80000001", {{{100, 100, 255}, {110, 100, 0}, {100, 110, 0x80000001u}, {110, 110, 255}}}, true},
      {"corner 3 depth 0x80000000", {{{100, 100, 255}, {110, 100, 0}, {100, 110, 200}, {110, 110, 0x80000000u}}}, true},
      {"x on the right bound", {{{320, 100, 900}, {400, 100, 900}, {330, 120, 900}, {500, 120, 900}}}, true},
      {"x a pixel right of it", {{{321, 100, 900}, {400, 100, 900}, {330, 120, 900}, {500, 120, 900}}}, false},
      {"x on the left bound", {{{-9, 100, 900}, {-1, 100, 900}, {-30, 120, 900}, {0, 120, 900}}}, true},
      {"x a pixel left of it", {{{-9, 100, 900}, {-1, 100, 900}, {-30, 120, 900}, {-1, 120, 900}}}, false},
      {"y on the bottom bound", {{{100, 300, 900}, {120, 240, 900}, {100, 250, 900}, {120, 241, 900}}}, true},
      {"y a pixel below it", {{{100, 300, 900}, {120, 241, 900}, {100, 250, 900}, {120, 241, 900}}}, false},
      {"y on the top bound", {{{100, -1, 900}, {120, -5, 900}, {100, -90, 900}, {120, 0, 900}}}, true},
      {"y a pixel above it", {{{100, -1, 900}, {120, -5, 900}, {100, -90, 900}, {120, -1, 900}}}, false},
      {"beyond left or bottom, none both", {{{-5, 100, 900}, {100, 300, 900}, {-20, 200, 900}, {50, 250, 900}}}, true},
      {"encloses the clip rectangle", {{{-500, -400, 900}, {800, -400, 900}, {-500, 700, 900}, {800, 700, 900}}},
       true},
  };
  // Corner slots out of order: the split stage gets them as the frame lists them.
  const u32 order[4] = {2, 0, 3, 1};
  for (u32 k = 0; k < 4; ++k) put_word(kRoot + SUBDIV_QUAD_CORNER_PTR(k), kWork + SUBDIV_CORNER(order[k]));
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Quad listed;
    // Undoes the shuffle: pointer 0 names slot 2, so the case's corner 0 goes into slot 2, and the
    // head still meets the corners in the order the case gives them.
    for (u32 k = 0; k < 4; ++k) listed[order[k]] = c.c[k];
    corners(listed);
    record_stores();
    in_all_modes([&](RunMode mode) {
      const std::string m = psx_test::run_mode_name(mode);
      // The stub's call list keeps growing over modes and cases, so only the difference across
      // this one run is meaningful.
      const size_t before = stub_calls(kSplit).size();
      const u32 v0 = call(kHead, {kPrims, kWork, 0, kRoot});
      EXPECT_EQ(v0, c.split ? kSplitResult : kPrims) << m;
      // Holds on both paths: the head only reads, even when it hands the quad on.
      EXPECT_TRUE(stores().empty()) << m;
      ASSERT_EQ(stub_calls(kSplit).size(), before + (c.split ? 1u : 0u)) << m;
      // Leaves only this mode's run. The first case is a drop, when the list is still empty, so
      // back() below must not be reached.
      if (!c.split) return;
      const psx_test::StubCall &s = stub_calls(kSplit).back();
      // Registers 8 to 11 are t0 to t3, which carry the record addresses in the frame's order.
      for (u32 k = 0; k < 4; ++k) EXPECT_EQ(s.gpr[8 + k], kWork + SUBDIV_CORNER(order[k])) << m << " t" << k;
      EXPECT_EQ(s.gpr[4], kPrims) << m;
      EXPECT_EQ(s.gpr[6], 0u) << m;
      EXPECT_EQ(s.gpr[7], kRoot) << m;
    });
  }
}

TEST_F(QuadTexturedChain, EveryCornerCountsAndTheLimitsFollowTheGte) {
  for (const psx_test::chain_limits::Case &c : psx_test::chain_limits::cases(4)) {
    SCOPED_TRACE(c.name);
    // The limits are set anew for each case before the head runs, so bounds fixed in the code
    // would fail here.
    psx_test::chain_limits::set_gte(cpu, c);
    corners({{{c.c[0].sx, c.c[0].sy, c.c[0].sz}, {c.c[1].sx, c.c[1].sy, c.c[1].sz}, {c.c[2].sx, c.c[2].sy, c.c[2].sz},
              {c.c[3].sx, c.c[3].sy, c.c[3].sz}}});
    in_all_modes([&](RunMode mode) {
      const size_t before = stub_calls(kSplit).size();
      EXPECT_EQ(call(kHead, {kPrims, kWork, 0, kRoot}), c.drawn ? kSplitResult : kPrims) << psx_test::run_mode_name(mode);
      EXPECT_EQ(stub_calls(kSplit).size(), before + (c.drawn ? 1u : 0u)) << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(QuadTexturedChain, TheEntryStubSetsTheRootFrameFromACallerInRam) {
  corners({{{100, 100, 900}, {110, 100, 900}, {100, 110, 900}, {110, 110, 900}}});
  load_listing(PSX_LISTING("subdivision_quad_textured_chain_caller.s"), kCaller);
  allow_ram_code(kCaller, kCaller + 0x20);
  in_all_modes([&](RunMode mode) {
    const std::string m = psx_test::run_mode_name(mode);
    // The caller passes 0x77 and 0x1234 in a2 and a3; the split stage must see 0 and kRoot
    // instead, which shows that the entry stub sets both itself. The corners lie well inside the
    // limits so that the head does not drop them.
    EXPECT_EQ(call(kCaller, {kPrims, kWork, 0x77u, 0x1234u}), kSplitResult) << m;
    ASSERT_FALSE(stub_calls(kSplit).empty()) << m;
    EXPECT_EQ(stub_calls(kSplit).back().gpr[6], 0u) << m;
    EXPECT_EQ(stub_calls(kSplit).back().gpr[7], kRoot) << m;
  });
}

// The second case catches a missing mask: 0xFFFF0000 plus the masked 0xFFFF gives 0xFFFFFFFF,
// while adding the whole word 0xDEADFFFF would wrap to 0xDEACFFFF.
TEST_F(QuadTexturedChain, TheWriterLaysTenWordsWithClutAndPageOnTheFirstTwoCorners) {
  struct Case {
    const char *name;
    u16 clut, tpage;
    u32 colour;
    std::array<u32, 4> texture; // the word at +0x08: u, v, then what the caller left
  };
  const Case cases[] = {
      {"plain", 0x7A40u, 0x001Du, 0x2C808080u, {0x00001020u, 0x00003040u, 0x00005060u, 0x00007080u}},
      {"top bits set, upper halves full", 0xFFFFu, 0x8000u, 0xFFFFFFFFu,
       {0xDEADFFFFu, 0xBEEFFF80u, 0xCAFE80FFu, 0xF00D8001u}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    put_half(kWork + SUBDIV_CLUT, c.clut);
    put_half(kWork + SUBDIV_TEXTURE_PAGE, c.tpage);
    put_word(kWork + SUBDIV_COLOUR_CODE, c.colour);
    // Corners at odd places: the frame's own records stand in for some.
    const u32 rec[4] = {kWork + SUBDIV_CORNER(3), kRoot + SUBDIV_QUAD_MID13, kWork + SUBDIV_CORNER(0),
                        kRoot + SUBDIV_QUAD_CENTRE};
    for (u32 k = 0; k < 4; ++k) {
      put_word(rec[k] + SUBDIV_VERTEX_TEXTURE, c.texture[k]);
      // Each corner gets its own position, from (-7, 300) to (-307, 333), so swapped corners show
      // up.
      put_word(rec[k] + SUBDIV_VERTEX_SCREEN_XY, xy((s16)(-7 - 100 * (s32)k), (s16)(300 + 11 * (s32)k)));
    }
    // Set once, yet each mode expects this link in word 0, so the test relies on every run
    // starting from the same memory.
    put_word(kOt, kOldEntry);
    in_all_modes([&](RunMode mode) {
      const std::string m = psx_test::run_mode_name(mode);
      // The writer takes its corners in t0 to t3, which the argument list of call does not cover.
      for (u32 k = 0; k < 4; ++k) cpu.gpr[8 + k] = rec[k];
      cpu.gpr[3] = 0x3333u;
      call(kWriter, {kPrims, kWork, 5, kRoot});
      // The advanced packet pointer comes back in a0, ready for the next packet.
      EXPECT_EQ(cpu.gpr[4], kPrims + SUBDIV_FLAT_TEXTURED_QUAD_PACKET) << m;
      EXPECT_EQ(cpu.gpr[3], 0x3333u) << m << ": v1 holds the split stage's return";
      EXPECT_EQ(cpu.gpr[5], kWork) << m;
      EXPECT_EQ(cpu.gpr[6], 5u) << m;
      EXPECT_EQ(cpu.gpr[7], kRoot) << m;
      const auto tex = [&](u32 k) { return c.texture[k] & 0xFFFFu; };
      const u32 want[10] = {kOldEntry | SUBDIV_FLAT_TEXTURED_QUAD_TAG,
                            c.colour,
                            word(rec[0] + SUBDIV_VERTEX_SCREEN_XY),
                            ((u32)c.clut << 16) + tex(0),
                            word(rec[1] + SUBDIV_VERTEX_SCREEN_XY),
                            ((u32)c.tpage << 16) + tex(1),
                            word(rec[2] + SUBDIV_VERTEX_SCREEN_XY),
                            tex(2),
                            word(rec[3] + SUBDIV_VERTEX_SCREEN_XY),
                            tex(3)};
      for (u32 i = 0; i < 10; ++i) EXPECT_EQ(word(kPrims + 4 * i), want[i]) << m << " word " << i;
      // The new packet goes to the front of the list: it links to the old entry, and the entry now
      // holds its low 24 address bits.
      EXPECT_EQ(word(kOt), kPrims & 0x00FFFFFFu) << m;
    });
  }
}

} // namespace
