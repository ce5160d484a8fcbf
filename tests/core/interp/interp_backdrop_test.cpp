// Backdrop edge sites in interpreted code: the divide-by-5 pattern is found
// and its move and offset store the widened edges.
#include "core/interp/interp.h"
#include "core/interp/interp_backdrop.h"
#include "core/interp/interp_ws.h"
#include "tests/core/interp/interp_fixture.h"

#include <vector>

namespace core_test {
namespace {

int s_preload;
std::vector<InterpBackdropHit> s_hits;

int preload() { return s_preload; }
u32 widen(const InterpBackdropHit *hit) {
  s_hits.push_back(*hit);
  return hit->input + 0x1000u * (u32)hit->kind;
}
u32 keep(u32, u32 v) { return v; }
u32 keep_addi(u32, u32, u32 v) { return v; }
u32 own_slti(const u32 *, u32, u32) { return 0; }
u32 keep_slt(const u32 *, u32, u32, u32 v) { return v; }
u32 own_lui(u32, u32 w) { return (w & 0xFFFFu) << 16; }
int keep_branch(u32, s32, int v) { return v; }

const InterpWsSites kSites = {keep_addi, own_slti, own_slti, keep_slt, keep, own_lui, keep, keep_branch, keep,
                              preload,   widen};

class InterpBackdrop : public InterpTest {
 protected:
  void SetUp() override {
    InterpTest::SetUp();
    interp_ws_sites_install(&kSites);
    saved_hooks_ = g_ws_interp_hooks;
    g_ws_interp_hooks = 1;
    s_hits.clear();
  }
  void TearDown() override {
    g_ws_interp_hooks = saved_hooks_;
    interp_ws_sites_install(nullptr);
    InterpTest::TearDown();
  }
  u32 saved_hooks_ = 0;
};

TEST_F(InterpBackdrop, TheMoveAndTheOffsetOfTheQuotientAreTheEdges) {
  struct Case {
    const char *name;
    int preload;
    u32 lui_imm;
    s16 offset;
    u32 a0, a1;
    size_t hits;
  } cases[] = {
      {"positive offset", 1, 0x6666, 12, 1 + 0x1000u, 13 + 0x2000u, 2},
      {"negative offset", 1, 0x6666, -12, 1 + 0x2000u, (u32)(1 - 12) + 0x1000u, 2},
      {"another constant", 1, 0x6665, 12, 1, 13, 0},
      {"backdrop off", 0, 0x6666, 12, 1, 13, 0},
  };
  u32 at = 0x80100000u;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    at += 0x1000u; // a pc of its own for each variant: the cache keys on the site's own word
    const u32 end = load_program("backdrop_edges.s", at);
    put_word(at, 0x3C080000u | c.lui_imm);
    put_word(at + 32, 0x24000000u | 11u << 21 | 5u << 16 | (u16)c.offset);
    s_preload = c.preload;
    s_hits.clear();
    cpu.gpr[17] = 0x80120000u;
    cpu.write_half(0x80120176u, 100); // 100 / 5 >> 5 = 1 as the pattern computes it
    cpu.gpr[23] = 0xABCD0003u;          // s7: row 3
    cpu.gpr[20] = 0x80130000u;          // s4
    put_word(0x8013000Cu, 0x240u);
    interp_run_to(&cpu, at, end, 100);
    EXPECT_EQ(cpu.gpr[4], c.a0);
    EXPECT_EQ(cpu.gpr[5], c.a1);
    ASSERT_EQ(s_hits.size(), c.hits);
    if (!c.hits) continue;
    EXPECT_EQ(s_hits[0].pc, at + 28);
    EXPECT_EQ(s_hits[1].pc, at + 32);
    EXPECT_EQ(s_hits[1].magnitude, 12);
    EXPECT_EQ(s_hits[0].ext, 3);
    EXPECT_EQ(s_hits[0].s4, 0x80130000u);
    EXPECT_EQ(s_hits[0].row_word, 0x240u);
  }
}

TEST_F(InterpBackdrop, AClassIsKeptUntilTheSiteWordChanges) {
  const u32 at = 0x80150000u;
  load_program("backdrop_edges.s", at);
  const u32 move = cpu.read_word(at + 28);
  EXPECT_EQ(interp_backdrop_classify(at + 28, move).kind, 1);
  put_word(at, 0x3C080000u); // the constant is gone, but the site's word is the same
  EXPECT_EQ(interp_backdrop_classify(at + 28, move).kind, 1) << "cached";
  put_word(at + 28, 0x00E02021u); // move a0, a3: another word at the site
  EXPECT_EQ(interp_backdrop_classify(at + 28, 0x00E02021u).kind, 0);
  EXPECT_EQ(interp_backdrop_classify(at + 32, cpu.read_word(at + 32)).kind, 0) << "looked at afresh";
}

} // namespace
} // namespace core_test
