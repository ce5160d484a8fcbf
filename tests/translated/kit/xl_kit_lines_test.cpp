// Blocks that open on their record with their lines not held: each line
// fetch that misses where it ends no load's overlap fills the line on the
// record; a block with a line whose miss would end one asks for that line
// and the ones after it as it opens. Every case runs against its listing in
// the interpreter, cold and warm, so the cycles of each fill and each
// window are compared.
#include "tests/support/guest_harness.h"
#include "tests/translated/kit/xl_fixture_rows.h"
#include "tests/support/guest_irq.h"

#include "core/bus/bus.h"
#include "core/cpu/cycles.h"
#include "core/irq/irq.h"

#include "translated/kit/xl_kit.h"

#include <initializer_list>

void xl_file_lines_fixture(XlSink &s);

// Lines start at 0x80131410 after t0's window closed (the sink t0), at
// 0x80131420 in t2's delay slot (the sink 0) and at 0x80131430 inside t3's
// window; the block at 0x80131440 is run into with t4 pending.
XL_GAME_FN(80131400, 16, (80131440, 4))
XL_BLOCK(80131400)
  LW(80131400, t0, 0, a0);
  NOP(80131404);
  ADDU(80131408, v0, t0, zero);
  NOP(8013140C);
  NOP(80131410);
  LW(80131414, t1, 4, a0);
  NOP(80131418);
  LW(8013141C, t2, 8, a0);
  NOP(80131420);
  ADDU(80131424, v0, v0, t1);
  LW(80131428, t3, 12, a0);
  NOP(8013142C);
  NOP(80131430);
  ADDU(80131434, v0, v0, t2);
  ADDU(80131438, v0, v0, t3);
  LW(8013143C, t4, 16, a0);
XL_BLOCK(80131440)
  NOP(80131440);
  ADDU(80131444, v0, v0, t4);
  JR(80131448, ra, NOP(8013144C));
XL_END

// The line at 0x80131490 starts after t0's window closed: its fill clears
// the sink, which the GTE read's latency then joins.
XL_GAME_FN(80131480, 11)
XL_BLOCK(80131480)
  LW(80131480, t0, 0, a0);
  NOP(80131484);
  ADDU(80131488, v1, t0, zero);
  NOP(8013148C);
  COP2(80131490, NCLIP, 0x1400006);
  MFC2(80131494, v0, IR1);
  NOP(80131498);
  NOP(8013149C);
  NOP(801314A0);
  JR(801314A4, ra, ADDU(801314A8, v0, v0, v1));
XL_END

XL_FILE_END(lines_fixture)

namespace {

constexpr u32 kData = 0x80001000u;

class KitLinesTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    const auto &r = XlFixtureRows<xl_file_lines_fixture>::get();
    set_bios_rows(r.sink.bios.data(), (u32)r.sink.bios.size());
    set_game_rows(r.game.data(), (u32)r.game.size(), r.ranges.data(), (u32)r.ranges.size());
    load_listing(PSX_LISTING("xl_kit_lines.s"), 0x80131400u);
    const u32 words[] = {0x1, 0x20, 0x300, 0x4000, 0x50000};
    for (u32 i = 0; i < 5; ++i) put_word((kData & PSX_RAM_MASK) + 4 * i, words[i]);
  }
  void TearDown() override {
    psx_test::line_event_detach();
    psx_test::interrupts_detach();
    GuestHarness::TearDown();
  }
};

TEST_F(KitLinesTest, LineFillsOnTheRecordCostWhatTheGuestDoes) {
  in_all_modes([&](psx_test::RunMode mode) {
    EXPECT_EQ(call(0x80131400u, {kData}), 0x54321u) << psx_test::run_mode_name(mode);
  });
}

// The first block run warm with some of its lines dropped between the
// runs: those before the line inside t3's window fill on the record, a
// dropped line from there on keeps the block off it from its start.
TEST_F(KitLinesTest, LinesDroppedBeforeOrInsideALoadsWindowFillAsTheGuestFetchesThem) {
  const std::initializer_list<u32> drops[] = {
      {0x80131400u, 0x80131410u}, {0x80131420u}, {0x80131430u}, {0x80131410u, 0x80131430u}, {0x80131440u}};
  for (const auto &lines : drops) {
    SCOPED_TRACE(testing::Message() << std::hex << *lines.begin());
    in_all_modes([&](psx_test::RunMode mode) {
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      EXPECT_EQ(call(0x80131400u, {kData}), 0x54321u);
      for (const u32 line : lines)
        for (u32 w = 0; w < 4; ++w) g_psx_icache_tv[((line & 0xFF0u) >> 2) + w] = 1;
      EXPECT_EQ(call(0x80131400u, {kData}), 0x54321u);
    });
  }
}

// A fill that cleared the sink t0 leaves the GTE read's window at v0 alone
// (a sink left at t0 would name t2 with it), cold; warm the sink stays t0.
TEST_F(KitLinesTest, TheSinkAFillClearsIsTheOneTheGteReadJoins) {
  in_all_modes([&](psx_test::RunMode mode) {
    cpu.gte_data[9] = 0x0123u;
    EXPECT_EQ(call(0x80131480u, {kData}), 0x0124u) << psx_test::run_mode_name(mode);
  });
}

// A device's line raised some cycles into the run, cold through the fills
// or warm, before or after the first block runs into the second in t4's
// shadow: it lands in I_STAT where the devices are next brought up to time,
// the same guest cycle in every mode.
TEST_F(KitLinesTest, ADevicesLineAroundTheRunIntoALoadsShadowLandsWhereTheGuestSeesIt) {
  for (const u32 at : {4u, 16u, 28u, 40u}) {
    SCOPED_TRACE(at);
    in_all_modes([&](psx_test::RunMode mode) {
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      psx_test::interrupts_detach();
      cpu.cop0[12] = 0;
      psx_test::raise_line_after(at, 3);
      psx_devices_service_to_now();
      EXPECT_EQ(call(0x80131400u, {kData}), 0x54321u);
      psx_devices_service_to_now();
      EXPECT_TRUE(psx_test::line_event_done());
      EXPECT_EQ(g_i_stat, 8u);
      psx_test::line_event_detach();
    });
  }
}

} // namespace
