// Blocks that ask for each line as they fetch it, on their record: a line
// held costs nothing, a miss that ends no window the record follows fills
// the line there and commits its cycles, and a miss inside a load's window
// leaves the record with the fill on CPUState. Every line of each block
// cold or held in turn, the block run into in a load's shadow, and a
// device's deadline before, at and after each fill, against the listing
// in the interpreter in every mode: the same cycles, registers, memory,
// load state, tags and I_STAT.
#include "tests/support/guest_harness.h"
#include "tests/translated/kit/xl_fixture_rows.h"
#include "tests/translated/kit/xl_run_ends.h"
#include "tests/support/guest_irq.h"

#include "core/bus/bus.h"
#include "core/cpu/cycles.h"
#include "core/irq/irq.h"

#include "translated/kit/xl_kit.h"

#include <vector>

void xl_file_cold_lines_fixture(XlSink &s);

// Lines start at 0x80131610 in t0's delay slot (the sink 0), at 0x80131620
// and 0x80131640 after t0's and t1's windows closed (the sinks t0 and t1),
// at 0x80131630 inside t1's window, at 0x80131650 after t2's closed and at
// 0x80131660 in the return's delay slot.
XL_GAME_FN(80131608, 23)
XL_BLOCK(80131608)
  ADDU(80131608, v0, a2, zero);
  LW(8013160C, t0, 0, a0);
  NOP(80131610);
  ADDU(80131614, v0, v0, t0);
  NOP(80131618);
  NOP(8013161C);
  NOP(80131620);
  LW(80131624, t1, 4, a0);
  NOP(80131628);
  NOP(8013162C);
  NOP(80131630);
  ADDU(80131634, v0, v0, t1);
  NOP(80131638);
  NOP(8013163C);
  NOP(80131640);
  LW(80131644, t2, 8, a0);
  NOP(80131648);
  ADDU(8013164C, v0, v0, t2);
  LUI(80131650, t3, 0x1F80);
  LW(80131654, t3, 0x1070, t3);
  NOP(80131658);
  JR(8013165C, ra, ADDU(80131660, v0, v0, t3));
XL_END

// The block at 0x80131688 opens with t5 pending, taken or not; its lines
// start at 0x80131690 in t5's shadow past its read, at 0x801316A0 with a
// load after t0's window closed and at 0x801316B0 after t1's closed.
XL_GAME_FN(80131680, 2, (80131688, 16))
XL_BLOCK(80131680)
  BNE(80131680, a1, zero, 80131688, LW(80131684, t5, 20, a0));
XL_BLOCK(80131688)
  NOP(80131688);
  ADDU(8013168C, v0, t5, zero);
  NOP(80131690);
  LW(80131694, t0, 0, a0);
  NOP(80131698);
  ADDU(8013169C, v0, v0, t0);
  LW(801316A0, t1, 4, a0);
  NOP(801316A4);
  ADDU(801316A8, v0, v0, t1);
  NOP(801316AC);
  NOP(801316B0);
  NOP(801316B4);
  NOP(801316B8);
  NOP(801316BC);
  JR(801316C0, ra, NOP(801316C4));
XL_END

// Twelve instructions from mid-line: lines start at 0x80131710 in t0's
// window, at 0x80131720 in t1's and at 0x80131730 after the I_STAT read.
XL_GAME_FN(80131708, 12)
XL_BLOCK(80131708)
  LW(80131708, t0, 0, a0);
  LUI(8013170C, t3, 0x1F80);
  ADDU(80131710, v0, a2, t0);
  LW(80131714, t1, 4, a0);
  NOP(80131718);
  NOP(8013171C);
  ADDU(80131720, v0, v0, t1);
  LW(80131724, t2, 8, a0);
  LW(80131728, t3, 0x1070, t3);
  ADDU(8013172C, v0, v0, t2);
  JR(80131730, ra, ADDU(80131734, v0, v0, t3));
XL_END

XL_FILE_END(cold_lines_fixture)

namespace {

constexpr u32 kData = 0x80001000u;
constexpr u32 kFirst = 0x80131608u, kSecond = 0x80131680u, kThird = 0x80131708u;
constexpr u32 kFirstLines[] = {0x80131600u, 0x80131610u, 0x80131620u, 0x80131630u,
                               0x80131640u, 0x80131650u, 0x80131660u};
constexpr u32 kSecondLines[] = {0x80131680u, 0x80131690u, 0x801316A0u, 0x801316B0u, 0x801316C0u};
constexpr u32 kThirdLines[] = {0x80131700u, 0x80131710u, 0x80131720u, 0x80131730u};

// The blocks that start at their function's entry, with their lines and
// the lines the warm runs of the deadline case drop (those inside and
// after a load's window).
struct EntryBlock {
  const char *name;
  u32 fn;
  const u32 *lines;
  u32 count;
  u32 warm_drop;
};
constexpr EntryBlock kEntryBlocks[] = {{"twenty-three instructions", kFirst, kFirstLines, 7, 0x38u},
                                       {"twelve instructions", kThird, kThirdLines, 4, 0xEu}};

class KitColdLinesTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    const auto &r = XlFixtureRows<xl_file_cold_lines_fixture>::get();
    set_bios_rows(r.sink.bios.data(), (u32)r.sink.bios.size());
    set_game_rows(r.game.data(), (u32)r.game.size(), r.ranges.data(), (u32)r.ranges.size());
    load_listing(PSX_LISTING("xl_kit_cold_lines.s"), 0x80131600u);
    const u32 words[] = {0x1, 0x20, 0x300, 0x4000, 0x50000, 0x600000};
    for (u32 i = 0; i < 6; ++i) put_word((kData & PSX_RAM_MASK) + 4 * i, words[i]);
  }
  void TearDown() override {
    psx_test::line_event_detach();
    psx_test::interrupts_detach();
    GuestHarness::TearDown();
  }
  // The lines of `lines` whose bit `mask` sets, dropped from the cache.
  static void drop(const u32 *lines, u32 count, u32 mask) {
    for (u32 i = 0; i < count; ++i)
      if ((mask >> i) & 1u)
        for (u32 w = 0; w < 4; ++w) g_psx_icache_tv[((lines[i] & 0xFF0u) >> 2) + w] = 1;
  }
  template <size_t N> static void drop(const u32 (&lines)[N], u32 mask) { drop(lines, (u32)N, mask); }
};

// Run cold, then again with each set of its lines dropped.
TEST_F(KitColdLinesTest, EachLineColdOrHeldFillsAsTheGuestFetchesIt) {
  for (const EntryBlock &b : kEntryBlocks)
  for (u32 mask = 0; mask < (1u << b.count); ++mask) {
    SCOPED_TRACE(testing::Message() << b.name << ", lines dropped 0x" << std::hex << mask);
    std::vector<psx_test::RunEnd> ends;
    in_all_modes([&](psx_test::RunMode mode) {
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      EXPECT_EQ(call(b.fn, {kData, 0, 0x1000}), 0x1321u);
      drop(b.lines, b.count, mask);
      EXPECT_EQ(call(b.fn, {kData, 0, 0x1000}), 0x1321u);
      ends.push_back(psx_test::RunEnd::of(cpu));
    });
    psx_test::expect_same_run_ends(ends);
  }
}

TEST_F(KitColdLinesTest, ABlockRunIntoInALoadsShadowFillsAsTheGuestFetches) {
  for (const u32 taken : {0u, 1u})
  for (u32 mask = 0; mask < (1u << 5); ++mask) {
    SCOPED_TRACE(testing::Message() << "taken " << taken << ", lines dropped 0x" << std::hex << mask);
    std::vector<psx_test::RunEnd> ends;
    in_all_modes([&](psx_test::RunMode mode) {
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      EXPECT_EQ(call(kSecond, {kData, taken}), 0x600021u);
      drop(kSecondLines, mask);
      EXPECT_EQ(call(kSecond, {kData, taken}), 0x600021u);
      ends.push_back(psx_test::RunEnd::of(cpu));
    });
    psx_test::expect_same_run_ends(ends);
  }
}

// A device's line raised at each cycle of the run and past its end, with
// every line cold (the cold runs) or the ones inside and after t1's window
// dropped (the warm ones): the catch-up a fill's commit runs brings it in
// where the guest's fetch does, so I_STAT, read at the end and as the run
// leaves it, holds it or not the same in every mode.
TEST_F(KitColdLinesTest, ADeadlineAroundEachFillLandsWhereTheGuestsFetchBringsItIn) {
  for (const EntryBlock &b : kEntryBlocks)
  for (u32 at = 1; at <= 90; ++at) {
    SCOPED_TRACE(testing::Message() << b.name << ", at " << at);
    std::vector<psx_test::RunEnd> ends;
    bool warm = false;
    in_all_modes([&](psx_test::RunMode mode) {
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      psx_test::interrupts_detach();
      cpu.cop0[12] = 0;
      g_i_stat = 0;
      if (warm) drop(b.lines, b.count, b.warm_drop);
      warm = !warm;
      psx_test::raise_line_after(at, 3);
      psx_devices_service_to_now();
      const u32 v0 = call(b.fn, {kData, 0, 0x1000});
      EXPECT_TRUE(v0 == 0x1321u || v0 == 0x1329u) << std::hex << v0;
      ends.push_back(psx_test::RunEnd::of(cpu));
      psx_test::line_event_detach();
    });
    psx_test::expect_same_run_ends(ends);
  }
}

} // namespace
