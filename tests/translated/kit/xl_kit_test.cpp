// The kit's function frame and table collection on fixture functions.
#include "core/dispatch/dispatch.h"
#include "translated/bios/bios_dispatch.h"
#include "translated/kit/xl_tables.h"
#include "tests/support/guest_harness.h"

#include <string>

// The kit's forms are named by their mnemonics: its header comes last.
#include "translated/kit/xl_kit.h"

static std::string s_trail;

void xl_file_kit_fixture(XlSink &s);

// A kernel function at RAM 0x4A80 (in the kernel's data, where no real
// routine lives) with one resume block at 0x4A88, whose continuation entry
// names the block's ROM copy.
XL_BIOS_FN(00004A80, 2, (BFC22A5C, 3))
XL_BLOCK(00004A80)
  s_trail += "top ";
  B(00004A80, 00004A88, LI(00004A84, v0, 1));
XL_BLOCK(00004A88)
  s_trail += "4A88 ";
  ADDIU(00004A88, v0, v0, 10);
  JR(00004A8C, ra, NOP(00004A90));
XL_END

namespace {

// A function whose second block follows two data words: they are not its
// code, so a jump to them leaves through the dispatcher.
struct KitDataWords {
  static constexpr u32 entry = 0x1000u;
  static constexpr std::array<XlBlock, 2> blocks{{{0x1000u, 2, 2}, {0x1010u, 1}}};
};
static_assert(xl_inside<KitDataWords>(0x1004u) && xl_inside<KitDataWords>(0x1010u));
static_assert(!xl_inside<KitDataWords>(0x1008u) && !xl_inside<KitDataWords>(0x100Cu));
static_assert(!xl_inside<KitDataWords>(0x1014u) && !xl_inside<KitDataWords>(0x0FFCu));

class KitTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    XlSink s;
    xl_file_kit_fixture(s);
    rows_ = s.bios;
    // RAM and ROM are both clear, so the bodies compare equal.
    static const PsxBiosKernelBody bodies[] = {{0x4A80u, 0x4A80u, 0x4A94u}, {0x4A88u, 0x4A80u, 0x4A94u}};
    use_kernel_bodies(bodies, 2);
    ASSERT_TRUE(ReduZERE_dispatch_table_set(rows_.data(), (u32)rows_.size()));
    s_trail.clear();
  }
  std::vector<PsxBiosDispatchEntry> rows_;
};

TEST_F(KitTest, TheDeclarationYieldsTheFunctionAndContinuationRows) {
  ASSERT_EQ(rows_.size(), 2u);
  EXPECT_EQ(rows_[0].key, 0x4A80u);
  EXPECT_EQ(rows_[0].fn, ReduZERE_func_00004A80);
  EXPECT_EQ(rows_[1].key, 0x4A88u);
  EXPECT_EQ(rows_[1].fn, ReduZERE_func_00004A80_cont_BFC22A5C);
}

TEST_F(KitTest, EveryFormOfTheKernelBlockResumesTheFunctionThere) {
  for (u32 a : {0x80004A88u, 0xA0004A88u, 0xBFC22A5Cu}) {
    s_trail.clear();
    cpu.gpr[2] = 5;
    call(a);
    EXPECT_EQ(s_trail, "4A88 ") << std::hex << a;
    EXPECT_EQ(cpu.gpr[2], 15u);
  }
}

TEST_F(KitTest, AnUnknownResumeValueStartsAtTheTop) {
  in_all_modes([&](psx_test::RunMode) {
    s_trail.clear();
    cpu.gpr[31] = psx_test::kSentinelRa;
    cpu.pc = 0xBFC22A60u;
    ReduZERE_func_00004A80(&cpu);
    // Straight, the function runs on natively; re-entered, the dispatcher
    // brings it back through the continuation row.
    if (cpu.pc != psx_test::kSentinelRa) psx_dispatch_call(&cpu, cpu.pc, psx_test::kSentinelRa);
    EXPECT_EQ(s_trail, "top 4A88 ");
    EXPECT_EQ(cpu.gpr[2], 11u);
  });
}

TEST_F(KitTest, AnExitFlushesTheBatchOnlyWhenBackAtTheOutermostLevel) {
  struct Case {
    s32 defer_before, defer_after;
    bool flushed;
  };
  for (Case c : {Case{2, 1, false}, Case{1, 0, true}, Case{0, 0, true}}) {
    SCOPED_TRACE(c.defer_before);
    g_psx_cyc_bb_defer = c.defer_before;
    g_psx_cyc_batch = 7;
    const u64 counted = psx_cycle_count;
    xl_exit();
    EXPECT_EQ(g_psx_cyc_bb_defer, c.defer_after);
    EXPECT_EQ(g_psx_cyc_batch, c.flushed ? 0u : 7u);
    EXPECT_EQ(psx_cycle_count - counted, c.flushed ? 7u : 0u);
  }
  g_psx_cyc_bb_defer = 0;
  g_psx_cyc_batch = 0;
}

TEST_F(KitTest, TablesWithADuplicateOrUnsortedKeyAreRefused) {
  static const PsxBiosDispatchEntry dup[] = {{0x4A80u, ReduZERE_func_00004A80}, {0x4A80u, ReduZERE_func_00004A80}};
  static const PsxBiosDispatchEntry unsorted[] = {{0x4A88u, ReduZERE_func_00004A80}, {0x4A80u, ReduZERE_func_00004A80}};
  EXPECT_EQ(xl_bios_rows_check(dup, 2), 1);
  EXPECT_EQ(xl_bios_rows_check(unsorted, 2), 1);
  EXPECT_FALSE(ReduZERE_dispatch_table_set(dup, 2));
  EXPECT_FALSE(ReduZERE_dispatch_table_set(unsorted, 2));
  s_trail.clear();
  call(0x80004A88u);
  EXPECT_EQ(s_trail, "4A88 ") << "the good table stays";
  static const PsxGameDispatchEntry game_dup[] = {{0x8010AE8Cu, 0, 0, 1, nullptr}, {0x0010AE8Cu, 0, 0, 1, nullptr}};
  EXPECT_EQ(xl_game_rows_check(game_dup, 2), 1) << "game keys compare without the segment";
}

TEST_F(KitTest, TheCollectedGameTableAscendsWithOneRangePerFunction) {
  u32 n, rn;
  const PsxCodeRange *ranges;
  const PsxGameDispatchEntry *rows = xl_game_rows(&n, &ranges, &rn);
  EXPECT_EQ(xl_game_rows_check(rows, n), -1);
  ASSERT_GE(n, 3u + 5 + 7 + 9);
  for (u32 i = 0; i < n; ++i) {
    ASSERT_LT(rows[i].first_range, rn);
    const PsxCodeRange &r = ranges[rows[i].first_range];
    EXPECT_LT(rows[i].address - r.start, r.length) << std::hex << rows[i].address << " lies in its function";
  }
  // The sine's entry row, wherever lower game code puts it in the table.
  u32 at = 0;
  while (at < n && rows[at].address != 0x8010AE8Cu) ++at;
  ASSERT_LT(at + 1, n);
  EXPECT_EQ(rows[at].resume_pc, 0u);
  EXPECT_EQ(ranges[rows[at].first_range].length, 15u * 4);
  EXPECT_EQ(rows[at + 1].resume_pc, 0x8010AE98u);
}

// The bus holds no guest pcs of its own: the translated BIOS and game give
// it theirs when their tables go in place, before main.
TEST_F(KitTest, TheTranslatedCodeGivesTheBusItsStoreSites) {
  struct Case {
    u32 pc;
    PsxBusSiteKind kind;
    bool held;
  };
  const Case cases[] = {
      {0xBFC10A00u, PSX_BUS_SITE_SCRATCH_WORDS, true}, {0xBFC10A00u, PSX_BUS_SITE_SCRATCH_WORD0, false},
      {0xBFC04E90u, PSX_BUS_SITE_SCRATCH_WORD0, true}, {0xBFC41C50u, PSX_BUS_SITE_SCRATCH_WORD0, true},
      {0x80012434u, PSX_BUS_SITE_SCRATCH_WORD0, true}, {0x800125ACu, PSX_BUS_SITE_SCRATCH_WORD0, true},
      {0x80012438u, PSX_BUS_SITE_SCRATCH_WORD0, false}, {0xBFC38B1Cu, PSX_BUS_SITE_GP0_COPY, true},
  };
  for (const Case &c : cases) EXPECT_EQ(psx_bus_site_is(c.pc, c.kind) != 0, c.held) << std::hex << c.pc;
  EXPECT_EQ(g_bus_gp0_copy_pc, 0xBFC38B1Cu);
}

TEST_F(KitTest, ASignExtendedAddiuHalfBuildsTheTrampolineTarget) {
  static const PsxBiosDispatchEntry rows[] = {{0x8000u, ReduZERE_func_00004A80}};
  ASSERT_TRUE(ReduZERE_dispatch_table_set(rows, 1));
  put_word(0xB0, 0x3C080001u);
  put_word(0xB4, 0x25088000u);
  put_word(0xB8, 0x01000008u);
  put_word(0xBC, 0);
  cpu.gpr[31] = 0;
  psx_dispatch(&cpu, 0x800000B0u);
  EXPECT_EQ(cpu.gpr[8], 0x00008000u);
  EXPECT_EQ(s_trail, "top 4A88 ");
}

} // namespace

XL_FILE_END(kit_fixture)
