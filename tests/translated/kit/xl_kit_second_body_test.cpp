// A case of a switch function runs in its second body, entered from the
// dispatcher outside the nesting count of translated code, where charges
// stay in the batch only below its limit and the devices are brought up to
// time at their deadline. Its blocks take their record only where all they
// can charge ends before the next deadline; the cases run against the
// listing in the interpreter, cold and warm.
#include "tests/support/guest_harness.h"
#include "tests/translated/kit/xl_fixture_rows.h"
#include "tests/translated/kit/xl_run_ends.h"
#include "tests/support/guest_irq.h"

#include "core/bus/bus.h"
#include "core/bus/cpu_record.h"
#include "core/irq/irq.h"
#include "core/irq/irq_delivery.h"
#include "core/irq/irq_state.h"

#include "translated/kit/xl_kit.h"

#include <vector>

void xl_file_second_body_fixture(XlSink &s);

XL_GAME_SWITCH_FN(8013A000, (8013A008, 8013A048), 2, (8013A008, 16), (8013A048, 3), (8013A054, 8), (8013A074, 5))
XL_BLOCK(8013A000)
  JR(8013A000, a0, NOP(8013A004));
XL_END
XL_ALIAS_BODY(8013A000)
XL_BLOCK(8013A008)
  LW(8013A008, t0, 0, a1);
  ADDU(8013A00C, v0, zero, zero);
  ADDIU(8013A010, v0, v0, 1);
  ADDIU(8013A014, v0, v0, 1);
  ADDIU(8013A018, v0, v0, 1);
  ADDIU(8013A01C, v0, v0, 1);
  ADDIU(8013A020, v0, v0, 1);
  ADDIU(8013A024, v0, v0, 1);
  ADDIU(8013A028, v0, v0, 1);
  ADDIU(8013A02C, v0, v0, 1);
  ADDU(8013A030, v0, v0, t0);
  LUI(8013A034, t1, 0x1F80);
  LW(8013A038, t2, 0x1070, t1);
  NOP(8013A03C);
  JR(8013A040, ra, ADDU(8013A044, v0, v0, t2));
XL_BLOCK(8013A048)
  ADDU(8013A048, v0, zero, zero);
  ADDIU(8013A04C, a2, zero, 3);
  LW(8013A050, t0, 0, a1);
XL_BLOCK(8013A054)
  LW(8013A054, t1, 4, a1);
  ADDIU(8013A058, v0, v0, 1);
  ADDU(8013A05C, t1, t1, v0);
  SW(8013A060, t1, 4, a1);
  SWL(8013A064, v0, 11, a1);
  ADDIU(8013A068, a2, a2, -1);
  BNE(8013A06C, a2, zero, 8013A054, ADDU(8013A070, v0, v0, t0));
XL_BLOCK(8013A074)
  LUI(8013A074, t2, 0x1F80);
  LW(8013A078, t3, 0x1070, t2);
  NOP(8013A07C);
  JR(8013A080, ra, ADDU(8013A084, v0, v0, t3));
XL_END

XL_FILE_END(second_body_fixture)

namespace {

constexpr u32 kData = 0x80001000u;

class KitSecondBodyTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    const auto &r = XlFixtureRows<xl_file_second_body_fixture>::get();
    set_bios_rows(r.sink.bios.data(), (u32)r.sink.bios.size());
    set_game_rows(r.game.data(), (u32)r.game.size(), r.ranges.data(), (u32)r.ranges.size());
    load_listing(PSX_LISTING("xl_kit_second_body.s"), 0x8013A000u);
    put_word(kData & PSX_RAM_MASK, 5);
  }
  void TearDown() override {
    psx_test::line_event_detach();
    psx_test::interrupts_detach();
    GuestHarness::TearDown();
  }
};

// A device's deadline some cycles into the case, before, among and after
// its counts: the batch reaches its limit there or never, and the line is
// in I_STAT when the case reads it exactly when it came before the read,
// the same guest cycle in every mode.
TEST_F(KitSecondBodyTest, ChargesOutsideTheNestingMeetTheDevicesDeadlineAsTheGuestsSteps) {
  for (const u32 at : {1u, 6u, 12u, 24u, 48u, 200u}) {
    SCOPED_TRACE(at);
    in_all_modes([&](psx_test::RunMode mode) {
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      psx_test::interrupts_detach();
      cpu.cop0[12] = 0;
      psx_test::raise_line_after(at, 3);
      psx_devices_service_to_now();
      const u32 v0 = call(0x8013A000u, {0x8013A008u, kData});
      EXPECT_TRUE(v0 == 13u || v0 == 13u + 8u) << v0;
      psx_devices_service_to_now();
      psx_test::line_event_detach();
    });
  }
}

// The first case's block asks for its lines as it fetches them: run cold,
// then with each set of its lines dropped, inside and outside the nesting,
// with a deadline before the case, among its fills or after it, every
// mode leaves the guest's count, cycles, load state, tags and I_STAT.
TEST_F(KitSecondBodyTest, LinesColdOrHeldInsideAndOutsideTheNestingFillAsTheGuestFetchesThem) {
  const u32 lines[] = {0x8013A000u, 0x8013A010u, 0x8013A020u, 0x8013A030u, 0x8013A040u};
  for (const bool nested : {false, true})
  for (const u32 at : {1u, 20u, 45u, 200u})
  for (u32 mask = 0; mask < (1u << 5); ++mask) {
    SCOPED_TRACE(testing::Message() << (nested ? "inside" : "outside") << " the nesting, deadline " << at
                                    << ", lines dropped 0x" << std::hex << mask);
    std::vector<psx_test::RunEnd> ends;
    in_all_modes([&](psx_test::RunMode mode) {
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      psx_test::interrupts_detach();
      cpu.cop0[12] = 0;
      g_i_stat = 0;
      g_psx_cyc_bb_defer += nested;
      EXPECT_EQ(call(0x8013A000u, {0x8013A008u, kData}), 13u);
      for (u32 i = 0; i < 5; ++i)
        if ((mask >> i) & 1u)
          for (u32 w = 0; w < 4; ++w) g_psx_icache_tv[((lines[i] & 0xFF0u) >> 2) + w] = 1;
      psx_test::raise_line_after(at, 3);
      psx_devices_service_to_now();
      const u32 v0 = call(0x8013A000u, {0x8013A008u, kData});
      EXPECT_TRUE(v0 == 13u || v0 == 13u + 8u) << v0;
      ends.push_back(psx_test::RunEnd::of(cpu));
      g_psx_cyc_bb_defer -= nested;
      psx_devices_service_to_now();
      psx_test::line_event_detach();
    });
    psx_test::expect_same_run_ends(ends);
  }
}

// The second case loops on its own block with a plain store and one through
// the call (SWL) on each turn, with the bus's own store accessors (the call
// stores itself) and the harness's: a deadline before the case, on any turn
// or after it, and the words, the count and the line seen in I_STAT are
// what the guest's steps give, in every mode.
TEST_F(KitSecondBodyTest, ALoopOutsideTheNestingStoresAndMeetsTheDevicesDeadlineAsTheGuestsSteps) {
  let_loops_spin();
  for (const bool bus_accessors : {true, false})
  for (const u32 at : {1u, 8u, 20u, 33u, 47u, 60u, 75u, 90u, 130u, 400u, 5000u}) {
    SCOPED_TRACE(at);
    SCOPED_TRACE(bus_accessors ? "the bus's accessors" : "the harness's accessors");
    in_all_modes([&](psx_test::RunMode mode) {
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      const auto byte = cpu.write_byte;
      const auto half = cpu.write_half;
      const auto word_store = cpu.write_word;
      if (bus_accessors) {
        cpu.write_byte = psx_write_byte, cpu.write_half = psx_write_half, cpu.write_word = psx_write_word;
        psx_cpu_store_accessors_changed(&cpu);
      }
      psx_test::interrupts_detach();
      cpu.cop0[12] = 0;
      put_word((kData + 4) & PSX_RAM_MASK, 0);
      put_word((kData + 8) & PSX_RAM_MASK, 0xFFFFFFFFu);
      psx_test::raise_line_after(at, 3);
      psx_devices_service_to_now();
      const u32 v0 = call(0x8013A000u, {0x8013A048u, kData});
      // Turns add 1, 7 and 13 to the word; the count goes on by the loaded 5.
      EXPECT_EQ(word((kData + 4) & PSX_RAM_MASK), 21u);
      EXPECT_EQ(word((kData + 8) & PSX_RAM_MASK), 13u);
      if (at == 1u) { EXPECT_EQ(v0, 18u + 8u); }
      if (at == 5000u) { EXPECT_EQ(v0, 18u); }
      EXPECT_TRUE(v0 == 18u || v0 == 18u + 8u) << v0;
      cpu.write_byte = byte, cpu.write_half = half, cpu.write_word = word_store;
      psx_cpu_store_accessors_changed(&cpu);
      psx_devices_service_to_now();
      psx_test::line_event_detach();
    });
  }
}

// Inside a handler running with interrupts off, each edge's check only
// counts itself: the loop's line, enabled in I_MASK and SR's mask and
// raised before the case, on any turn or after it, stays pending in
// I_STAT and is never delivered, and every mode leaves the guest's steps'
// words, count and cycles, inside and outside the nesting.
TEST_F(KitSecondBodyTest, EdgesInsideAHandlerWithInterruptsOffOnlyCountTheirChecks) {
  let_loops_spin();
  for (const bool nested : {false, true})
  for (const u32 at : {1u, 8u, 20u, 47u, 90u, 5000u}) {
    SCOPED_TRACE(at);
    SCOPED_TRACE(nested ? "inside the nesting" : "outside the nesting");
    in_all_modes([&](psx_test::RunMode mode) {
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      psx_test::interrupts_detach();
      cpu.cop0[12] = 0x400u;
      g_i_mask = 1u << 3;
      g_irq.in_exception = 1;
      psx_irq_quiet_close(); // as the check that delivered leaves it
      g_psx_cyc_bb_defer += nested;
      put_word((kData + 4) & PSX_RAM_MASK, 0);
      put_word((kData + 8) & PSX_RAM_MASK, 0xFFFFFFFFu);
      psx_test::raise_line_after(at, 3);
      psx_devices_service_to_now();
      const u64 deliveries = g_irq_deliver_count;
      const u32 v0 = call(0x8013A000u, {0x8013A048u, kData});
      EXPECT_EQ(g_irq_deliver_count, deliveries) << "nothing delivered";
      EXPECT_EQ(word((kData + 4) & PSX_RAM_MASK), 21u);
      EXPECT_EQ(word((kData + 8) & PSX_RAM_MASK), 13u);
      EXPECT_TRUE(v0 == 18u || v0 == 18u + 8u) << v0;
      if (at == 1u) { EXPECT_EQ(v0, 18u + 8u); }
      if (v0 == 18u + 8u) { EXPECT_EQ(g_i_stat & (1u << 3), 1u << 3) << "the line stays pending"; }
      g_psx_cyc_bb_defer -= nested;
      g_irq.in_exception = 0;
      psx_devices_service_to_now();
      psx_test::line_event_detach();
    });
  }
}

} // namespace
