// Blocks of polling waits that leave their record at their start or on the
// way take it up again as soon as the load state is the one the record
// follows: after a line fetch (in ROM code every fetch ends a load's
// overlap), a store or the steps before an edge that find it so; blocks of
// other routines at their first line fetch after their start. Each case
// runs against its listing in the interpreter, cold and warm, so every cycle
// of the shadows is compared.
#include "tests/support/guest_harness.h"
#include "tests/translated/kit/xl_fixture_rows.h"
#include "tests/support/guest_irq.h"

#include "core/bus/bus.h"
#include "core/bus/device_clocks.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"

#include <vector>

#include "translated/kit/xl_kit.h"

void xl_file_rejoin_fixture(XlSink &s);

// The caller loads its callee's argument just before the call.
XL_POLLING(80130800)
XL_GAME_FN(80130800, 5, (80130814, 3))
XL_BLOCK(80130800)
  ADDIU(80130800, sp, sp, -24);
  SW(80130804, ra, 16, sp);
  LW(80130808, a0, 0, a1);
  JAL(8013080C, 80130840, NOP(80130810));
XL_BLOCK(80130814)
  LW(80130814, ra, 16, sp);
  JR(80130818, ra, ADDIU(8013081C, sp, sp, 24));
XL_END

// The callee opens with the argument's overlap window still open: its
// first steps are free until it touches a0.
XL_POLLING(80130840)
XL_GAME_FN(80130840, 8)
XL_BLOCK(80130840)
  ADDIU(80130840, sp, sp, -8);
  SW(80130844, s0, 0, sp);
  SW(80130848, s1, 4, sp);
  ADDU(8013084C, v0, a0, zero);
  LW(80130850, s1, 4, sp);
  LW(80130854, s0, 0, sp);
  JR(80130858, ra, ADDIU(8013085C, sp, sp, 8));
XL_END

// A root counter read through the bus, whose overlap window is shorter than
// a RAM load's: the block stays on its record, the store before the one
// that touches the count written back with the count's window open.
XL_POLLING(80130900)
XL_GAME_FN(80130900, 11)
XL_BLOCK(80130900)
  LUI(80130900, t0, 0x1F80);
  LHU(80130904, t1, 0x1110, t0);
  SW(80130908, zero, 0, a0);
  NOP(8013090C);
  NOP(80130910);
  NOP(80130914);
  NOP(80130918);
  SW(8013091C, t1, 4, a0);
  ADDIU(80130920, v0, t1, 1);
  JR(80130924, ra, NOP(80130928));
XL_END

// ROM code: the branch's delay slot loads, the target opens with that load
// pending, and the blocks it runs into with the last load pending or its
// window open.
XL_POLLING(1FC7E000)
XL_BIOS_FN(1FC7E000, 4, (BFC7E010, 2), (BFC7E018, 4), (BFC7E028, 1), (BFC7E02C, 4))
XL_BLOCK(BFC7E000)
  LW(BFC7E000, v1, 0, a0);
  NOP(BFC7E004);
  BEQ(BFC7E008, v1, zero, BFC7E018, LW(BFC7E00C, t3, 4, a0));
XL_BLOCK(BFC7E010)
  JR(BFC7E010, ra, LI(BFC7E014, v0, 1));
XL_BLOCK(BFC7E018)
  NOP(BFC7E018);
  LW(BFC7E01C, t0, 8, a0);
  LW(BFC7E020, t1, 12, a0);
  LW(BFC7E024, t2, 16, a0);
XL_BLOCK(BFC7E028)
  OR(BFC7E028, t0, t0, t1);
XL_BLOCK(BFC7E02C)
  OR(BFC7E02C, t2, t2, t3);
  OR(BFC7E030, v0, t0, t2);
  JR(BFC7E034, ra, NOP(BFC7E038));
XL_END

// A polling wait: the flag in RAM, I_STAT in the branch's delay slot, so
// the block after the branch opens in the port read's shadow.
XL_POLLING(80130A00)
XL_GAME_FN(80130A00, 2, (80130A08, 4), (80130A18, 5), (80130A2C, 2))
XL_BLOCK(80130A00)
  LUI(80130A00, t0, 0x1F80);
  NOP(80130A04);
XL_BLOCK(80130A08)
  LW(80130A08, v1, 0, a0);
  NOP(80130A0C);
  BNE(80130A10, v1, zero, 80130A2C, LW(80130A14, t1, 0x1070, t0));
XL_BLOCK(80130A18)
  ANDI(80130A18, t1, t1, 8);
  NOP(80130A1C);
  NOP(80130A20);
  BEQ(80130A24, t1, zero, 80130A08, ADDIU(80130A28, v0, v0, 1));
XL_BLOCK(80130A2C)
  JR(80130A2C, ra, NOP(80130A30));
XL_END

// The branch's delay slot loads an address that the block it reaches reads
// through right after its first step, which retired that load: in ROM code
// the uncached fetch of the read has closed the load's window; in cached
// code a line fill does, while a line held leaves the window open.
XL_POLLING(1FC7E200)
XL_BIOS_FN(1FC7E200, 5, (BFC7E214, 2), (BFC7E21C, 4))
XL_BLOCK(BFC7E200)
  LW(BFC7E200, v1, 0, a0);
  NOP(BFC7E204);
  NOP(BFC7E208);
  BEQ(BFC7E20C, v1, zero, BFC7E21C, LW(BFC7E210, t3, 4, a0));
XL_BLOCK(BFC7E214)
  JR(BFC7E214, ra, LI(BFC7E218, v0, 1));
XL_BLOCK(BFC7E21C)
  NOP(BFC7E21C);
  LW(BFC7E220, v0, 0, t3);
  JR(BFC7E224, ra, NOP(BFC7E228));
XL_END

XL_POLLING(80130D00)
XL_GAME_FN(80130D00, 5, (80130D14, 2), (80130D1C, 4))
XL_BLOCK(80130D00)
  LW(80130D00, v1, 0, a0);
  NOP(80130D04);
  NOP(80130D08);
  BEQ(80130D0C, v1, zero, 80130D1C, LW(80130D10, t3, 4, a0));
XL_BLOCK(80130D14)
  JR(80130D14, ra, LI(80130D18, v0, 1));
XL_BLOCK(80130D1C)
  NOP(80130D1C);
  LW(80130D20, v0, 0, t3);
  JR(80130D24, ra, NOP(80130D28));
XL_END

// An ordinary routine (no polling wait): the block run into opens with the
// last load pending, and so do both sides of the branch, whose delay slot
// loads. Each reads the loaded register in its first line and takes its
// record up at its next line.
XL_GAME_FN(80131000, 2, (80131008, 11), (80131034, 4), (80131044, 11))
XL_BLOCK(80131000)
  LW(80131000, t0, 0, a0);
  LW(80131004, t1, 4, a0);
XL_BLOCK(80131008)
  NOP(80131008);
  ADDU(8013100C, v0, t0, t1);
  SLL(80131010, v0, v0, 1);
  LW(80131014, t2, 8, a0);
  NOP(80131018);
  SUBU(8013101C, v0, v0, t2);
  NOP(80131020);
  NOP(80131024);
  NOP(80131028);
  BNE(8013102C, a1, zero, 80131044, LW(80131030, t3, 12, a0));
XL_BLOCK(80131034)
  NOP(80131034);
  ADDU(80131038, v0, v0, t3);
  JR(8013103C, ra, NOP(80131040));
XL_BLOCK(80131044)
  NOP(80131044);
  XOR(80131048, v0, v0, t3);
  NOP(8013104C);
  SLL(80131050, v0, v0, 2);
  ADDIU(80131054, v0, v0, 3);
  NOP(80131058);
  NOP(8013105C);
  NOP(80131060);
  NOP(80131064);
  JR(80131068, ra, NOP(8013106C));
XL_END

XL_FILE_END(rejoin_fixture)

namespace {

// A device event some cycles into the wait: it writes the flag through the
// bus, as a DMA writes RAM, or raises an interrupt line. It schedules no
// deadline of its own, so it lands where the devices are next brought up to
// time: at the wait's next port read, the same guest cycle in every mode.
constexpr u32 kFlag = 0x80001000u;
struct DeviceEvent {
  u64 at = 0;
  int line = -1; // -1: the flag's write
  bool done = false;
};
DeviceEvent s_event;
u32 event_cycles(void) { return 0xFFFFFFFFu; }
void event_advance(u32) {
  if (s_event.done || psx_cycle_count < s_event.at) return;
  s_event.done = true;
  if (s_event.line < 0)
    psx_write_word(kFlag, 1);
  else
    psx_irq_raise(s_event.line, 0);
}
const PsxDeviceClock kEventClock[] = {{event_cycles, event_advance, nullptr}};

class KitRejoinTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    const auto &r = XlFixtureRows<xl_file_rejoin_fixture>::get();
    set_bios_rows(r.sink.bios.data(), (u32)r.sink.bios.size());
    set_game_rows(r.game.data(), (u32)r.game.size(), r.ranges.data(), (u32)r.ranges.size());
  }
  void TearDown() override {
    psx_device_clocks_install(nullptr, 0);
    psx_test::interrupts_detach();
    GuestHarness::TearDown();
  }
};

TEST_F(KitRejoinTest, ACalleeOpeningInItsArgumentsLoadShadowCostsWhatTheGuestDoes) {
  load_listing(PSX_LISTING("xl_kit_rejoin_calls.s"), 0x80130800u);
  put_word(0x1000u, 0x1234u);
  in_all_modes([&](psx_test::RunMode mode) {
    EXPECT_EQ(call(0x80130800u, {0, 0x80001000u}), 0x1234u) << psx_test::run_mode_name(mode);
  });
}

// The sums show a load landing late or a step out of order; the cycles of
// every shadow are compared with the interpreter's, cold and warm.
TEST_F(KitRejoinTest, BlocksRunIntoOrBranchedToInALoadsShadowCostWhatTheGuestDoes) {
  load_listing(PSX_LISTING("xl_kit_rejoin_shadow.s"), 0x80131000u);
  const u32 words[] = {0x10, 0x20, 0x08, 0x05};
  for (u32 i = 0; i < 4; ++i) put_word(0x1000u + 4 * i, words[i]);
  const struct {
    u32 a1, v0;
  } cases[] = {{0, ((0x10u + 0x20u) << 1) - 0x08u + 0x05u}, {1, (((((0x10u + 0x20u) << 1) - 0x08u) ^ 0x05u) << 2) + 3u}};
  for (const auto &c : cases)
    in_all_modes([&](psx_test::RunMode mode) {
      EXPECT_EQ(call(0x80131000u, {0x80001000u, c.a1}), c.v0) << psx_test::run_mode_name(mode) << ", a1 " << c.a1;
    });
}

TEST_F(KitRejoinTest, APortReadsShorterWindowTakesTheRecordUpOnlyOnceClosed) {
  load_listing(PSX_LISTING("xl_kit_rejoin_port.s"), 0x80130900u);
  in_all_modes([&](psx_test::RunMode mode) {
    const u32 v0 = call(0x80130900u, {0x80001000u});
    EXPECT_EQ(v0, word(0x1004u) + 1u) << psx_test::run_mode_name(mode);
  });
}

TEST_F(KitRejoinTest, RomBlocksOpeningWithALoadPendingCostWhatTheGuestDoes) {
  load_listing(PSX_LISTING("xl_kit_rejoin_rom.s"), 0xBFC7E000u);
  const u32 words[] = {0, 0x10, 0x01, 0x02, 0x04};
  for (u32 i = 0; i < 5; ++i) put_word(0x1000u + 4 * i, words[i]);
  in_all_modes([&](psx_test::RunMode mode) {
    EXPECT_EQ(call(0xBFC7E000u, {0x80001000u}), 0x17u) << psx_test::run_mode_name(mode);
  });
  put_word(0x1000u, 1);
  in_all_modes([&](psx_test::RunMode mode) {
    EXPECT_EQ(call(0xBFC7E000u, {0x80001000u}), 1u) << psx_test::run_mode_name(mode);
  });
}

// The wait ends when its flag or its line changes: from an interrupt
// handler's store (the vector leading there through the kernel's stub or a
// plain jump), a DMA's write and a device's line, each some passes in.
// Every mode leaves it at the cycle, with the registers, memory and
// interrupt state, of the interpreter's run one instruction at a time.
TEST_F(KitRejoinTest, APollingWaitEndsOnItsFlagAtTheCycleTheGuestDoes) {
  constexpr u32 kHandler = 0x80100400u;
  load_listing(PSX_LISTING("xl_kit_poll_wait.s"), 0x80130A00u);
  put_code(PSX_LISTING("../bios/events/event_delivery.s"), kHandler);
  allow_ram_code(0x80000080u, 0x80000090u); // the vector, when it is not the kernel's stub
  put_word(0x000FFF00u, kFlag); // where the handler stores, and what
  put_word(0x000FFF04u, 1);
  const struct {
    const char *name;
    int line;        // the event's line, -1 for the flag's write
    bool handler;    // line 0 delivered to the handler, which sets the flag
    u32 stat;        // I_STAT at the end
    psx_test::Vector vector = psx_test::Vector::kernel_stub;
  } cases[] = {{"an interrupt's handler", 0, true, 0},
               {"an interrupt's handler through a plain jump", 0, true, 0, psx_test::Vector::plain_jump},
               {"a DMA", -1, false, 0},
               {"a device's line", 3, false, 8}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    in_all_modes([&](psx_test::RunMode mode) {
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      put_word(kFlag & 0x1FFFFFu, 0);
      put_word(psx_test::kVectorSlotWord & 0x1FFFFFu, 0xFFFFFFFFu);
      if (c.handler) {
        psx_test::pend_interrupt(cpu, kHandler, 1, c.vector);
        psx_write_word(0x1F801070u, 0); // acknowledged: the line comes with the event
      } else {
        psx_test::interrupts_detach();
        cpu.cop0[12] = 0;
      }
      s_event = {psx_get_cycle_count() + 3000u, c.line, false};
      psx_device_clocks_install(kEventClock, 1);
      cpu.gpr[2] = 0;
      EXPECT_GT(call(0x80130A00u, {kFlag}), 100u) << "the wait polled until the event";
      psx_device_clocks_install(nullptr, 0);
      EXPECT_TRUE(s_event.done);
      EXPECT_EQ(word(kFlag & 0x1FFFFFu), c.line == 3 ? 0u : 1u);
      EXPECT_EQ(g_i_stat, c.stat);
      const u32 slot = c.vector == psx_test::Vector::plain_jump ? 0u : 0xFFFFFFFFu;
      EXPECT_EQ(word(psx_test::kVectorSlotWord & 0x1FFFFFu), slot) << "the jump's delay slot ran on the way";
    });
  }
}

// The block after the branch reads through the register its delay slot
// loaded, from RAM and from I_STAT, at the instruction whose fetch finds
// the last load register still naming that load: the record is taken up
// there where the load's window has closed, and every mode agrees with the
// interpreter on the cycles, the registers, memory, the loads and I_STAT.
TEST_F(KitRejoinTest, ReadingThroughTheLastLoadsRegisterAtTheTakeUpCostsWhatTheGuestDoes) {
  load_listing(PSX_LISTING("xl_kit_rejoin_dead.s"), 0xBFC7E200u);
  load_listing(PSX_LISTING("xl_kit_rejoin_dead.s"), 0x80130D00u);
  put_word(0x1000u, 0);
  put_word(0x1010u, 0x4321u);
  const struct {
    const char *name;
    u32 fn, from, value;
  } cases[] = {{"ROM code, RAM", 0xBFC7E200u, 0x80001010u, 0x4321u},
               {"ROM code, I_STAT", 0xBFC7E200u, 0x1F801070u, 0x5u},
               {"cached code, RAM", 0x80130D00u, 0x80001010u, 0x4321u},
               {"cached code, I_STAT", 0x80130D00u, 0x1F801070u, 0x5u}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    put_word(0x1004u, c.from);
    in_all_modes([&](psx_test::RunMode mode) {
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      cpu.cop0[12] = 0;
      psx_irq_raise(0, 0);
      psx_irq_raise(2, 0);
      EXPECT_EQ(call(c.fn, {0x80001000u}), c.value);
      EXPECT_EQ(g_i_stat, 0x5u);
    });
  }
}

// When the record is taken up again: CPUState holds every part of the load
// state the record reads or writes back, the modes allow it, the batch is
// below 2^31 and the block's later lines are held. At a line fetch the last
// load register is not asked for: the fetched instruction's step writes it
// before anything reads it. After the steps before an edge it is, since the
// edge writes the record back.
TEST(KitRejoin, TakesTheRecordUpOnlyWhenCPUStateHoldsIt) {
  // A RAM load into t0 (base a0) from a block's usual opening: t0 pending
  // for 5 cycles, the sink 0, entry 32 the opening latency, 8 cycles charged.
  static constexpr PsxCycBlock S = psx_cyc_block_ram_load(psx_cyc_block_opened(), 8, 1u << 4);
  constexpr u32 kBlk = 0x80130B00u, kEnd = 0x80130B14u, kLine = 0x80130B10u;
  struct Case {
    const char *name;
    void (*change)(CPUState &, bool &fast, u32 &batch, bool &held);
    bool rejoins, at_fetch; // after the steps before an edge, and at a line fetch
  };
  const Case cases[] = {
      {"as the record has it", [](CPUState &, bool &, u32 &, bool &) {}, true, true},
      {"another load pending", [](CPUState &c, bool &, u32 &, bool &) { c.pending_load_reg = 9; }, false, false},
      {"a port read's latency", [](CPUState &c, bool &, u32 &, bool &) { c.pending_latency = 3; }, false, false},
      {"a count left at the sink", [](CPUState &c, bool &, u32 &, bool &) { c.load_stall[0] = 1; }, false, false},
      {"another sink", [](CPUState &c, bool &, u32 &, bool &) { c.load_sink = 4; }, false, false},
      {"a known entry's count", [](CPUState &c, bool &, u32 &, bool &) { c.load_stall[4] = 2; }, false, false},
      {"entry 32", [](CPUState &c, bool &, u32 &, bool &) { c.load_stall[32] = 3; }, false, false},
      {"the last load", [](CPUState &c, bool &, u32 &, bool &) { c.last_load_reg = 8; }, false, true},
      {"an entry the record does not know", [](CPUState &c, bool &, u32 &, bool &) { c.load_stall[9] = 4; }, true,
       true},
      {"modes off", [](CPUState &, bool &f, u32 &, bool &) { f = false; }, false, false},
      {"a batch of 2^31", [](CPUState &, bool &, u32 &b, bool &) { b = 0x80000000u; }, false, false},
      {"a later line missing", [](CPUState &, bool &, u32 &, bool &h) { h = false; }, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    CPUState cpu{};
    cpu.pending_load_reg = 8;
    cpu.pending_latency = 5;
    cpu.load_sink = 0;
    cpu.load_stall[32] = 5;
    cpu.last_load_reg = PSX_LOAD_REG_NONE;
    bool fast = true, held = true;
    u32 batch = 100;
    c.change(cpu, fast, batch, held);
    const u32 tag = g_psx_icache_tv[(kLine & 0xFFCu) >> 2];
    g_psx_icache_tv[(kLine & 0xFFCu) >> 2] = held ? kLine : 0;
    const u32 saved = g_psx_cyc_batch;
    g_psx_cyc_batch = batch;
    for (const bool fetched : {false, true}) {
      SCOPED_TRACE(fetched ? "at a line fetch" : "after the steps before an edge");
      bool on = false;
      u32 b = 0;
      XlLatencies lat{5u, 5u};
      if (fetched)
        xl_rejoin<S, kBlk, kBlk, kEnd, true>(&cpu, on, fast, b, lat);
      else
        xl_rejoin<S, kBlk, kBlk, kEnd>(&cpu, on, fast, b, lat);
      const bool rejoins = fetched ? c.at_fetch : c.rejoins;
      EXPECT_EQ(on, rejoins);
      if (rejoins) { EXPECT_EQ(b, batch - S.c) << "the batch holds the record's charge"; }
    }
    g_psx_cyc_batch = saved;
    g_psx_icache_tv[(kLine & 0xFFCu) >> 2] = tag;
  }
}

// A polling wait's record takes the latency of its last load from CPUState,
// whatever it read, and holds the count of its window to it.
TEST(KitRejoin, APollingWaitsRecordTakesTheLastLoadsLatencyFromCPUState) {
  static constexpr PsxCycBlock S = psx_cyc_block_load(psx_cyc_block_opened(), 8, 1u << 4, true);
  static constexpr PsxCycBlock W = psx_cyc_block_step(psx_cyc_block_step(S, 0), 0);
  constexpr u32 kBlk = 0x80130B00u, kEnd = 0x80130B14u, kLine = 0x80130B10u;
  struct Case {
    const char *name;
    bool window;     // W, two steps on: the count at t0 is P - 1
    u32 latency, count;
    bool rejoins;
  };
  const Case cases[] = {{"a port's latency pending", false, 3, 0, true},
                        {"RAM's latency pending", false, 5, 0, true},
                        {"a port's window", true, 3, 2, true},
                        {"a window run out", true, 1, 0, true},
                        {"a count the latency does not give", true, 3, 4, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    CPUState cpu{};
    cpu.pending_load_reg = c.window ? PSX_LOAD_REG_NONE : 8;
    cpu.pending_latency = c.latency;
    cpu.load_sink = c.window ? 8 : 0;
    cpu.load_stall[8] = (u8)c.count;
    cpu.load_stall[32] = (u8)c.latency; // the latency before, as the block opened (S), or P (W)
    cpu.last_load_reg = PSX_LOAD_REG_NONE;
    const u32 tag = g_psx_icache_tv[(kLine & 0xFFCu) >> 2];
    g_psx_icache_tv[(kLine & 0xFFCu) >> 2] = kLine;
    const u32 saved = g_psx_cyc_batch;
    g_psx_cyc_batch = 100;
    bool on = false;
    u32 b = 0;
    XlLatencies lat{0u, 0u};
    if (c.window)
      xl_rejoin<W, kBlk, kBlk, kEnd>(&cpu, on, true, b, lat);
    else
      xl_rejoin<S, kBlk, kBlk, kEnd>(&cpu, on, true, b, lat);
    g_psx_cyc_batch = saved;
    g_psx_icache_tv[(kLine & 0xFFCu) >> 2] = tag;
    EXPECT_EQ(on, c.rejoins);
    if (c.rejoins) {
      EXPECT_EQ(lat.last, c.latency);
    }
  }
}

} // namespace
