// A polling wait's port reads stay on the block's record: each charges the
// port's own latency, and the steps in its overlap window cost what they
// cost after a read of that latency. Each wait runs against its listing in
// the interpreter, cold and warm, so every cycle, access and value of the
// reads is compared.
#include "tests/support/guest_harness.h"
#include "tests/translated/kit/xl_fixture_rows.h"
#include "tests/support/guest_irq.h"

#include "core/bus/bus.h"
#include "core/bus/mmio_devices.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"

#include "translated/kit/xl_kit.h"

void xl_file_port_fixture(XlSink &s);

XL_POLLING(80130C00)
XL_GAME_FN(80130C00, 6, (80130C18, 5), (80130C2C, 14), (80130C64, 3))
XL_BLOCK(80130C00)
  LUI(80130C00, t0, 0x1F80);
  LW(80130C04, t2, 0x1814, t0);
  LUI(80130C08, t3, 0x8000);
  AND(80130C0C, t2, t2, t3);
  LHU(80130C10, t4, 0x1110, t0);
  NOP(80130C14);
XL_BLOCK(80130C18) // the field bit
  LW(80130C18, a1, 0x1814, t0);
  NOP(80130C1C);
  AND(80130C20, a1, a1, t3);
  BEQ(80130C24, a1, t2, 80130C18, ADDIU(80130C28, v0, v0, 1));
XL_BLOCK(80130C2C) // the count, on each pass
  LHU(80130C2C, a2, 0x1110, t0);
  SW(80130C30, v0, 0, a0);
  NOP(80130C34);
  NOP(80130C38);
  NOP(80130C3C);
  NOP(80130C40);
  SUBU(80130C44, a2, a2, t4);
  LW(80130C48, a3, 4, a0);
  SH(80130C4C, a2, 8, a0);
  ADDIU(80130C50, a3, a3, 1);
  SW(80130C54, a3, 4, a0);
  SLTIU(80130C58, a2, a3, 0x50);
  BNE(80130C5C, a2, zero, 80130C2C, NOP(80130C60));
XL_BLOCK(80130C64)
  LW(80130C64, v1, 0x1070, t0);
  JR(80130C68, ra, NOP(80130C6C));
XL_END

XL_POLLING(1FC7E100)
XL_BIOS_FN(1FC7E100, 4, (BFC7E110, 5), (BFC7E124, 2))
XL_BLOCK(BFC7E100)
  LUI(BFC7E100, t0, 0x1F80);
  LW(BFC7E104, t2, 0x1814, t0);
  LUI(BFC7E108, t3, 0x8000);
  AND(BFC7E10C, t2, t2, t3);
XL_BLOCK(BFC7E110)
  LW(BFC7E110, v1, 0x1814, t0);
  NOP(BFC7E114);
  AND(BFC7E118, v1, v1, t3);
  BEQ(BFC7E11C, v1, t2, BFC7E110, ADDIU(BFC7E120, v0, v0, 1));
XL_BLOCK(BFC7E124)
  JR(BFC7E124, ra, NOP(BFC7E128));
XL_END

XL_FILE_END(port_fixture)

namespace {

// The display's field bit turns every 160 cycles from the run's start, as
// the reads find it when the devices are brought up to their cycle; line 3
// comes up with the first turn a read sees.
MmioDevices s_ports;
u64 s_start = 0;
u32 field_status(void) {
  const u32 field = (u32)((psx_get_cycle_count() - s_start) / 160u) & 1u;
  if (field) psx_irq_raise(3, 0);
  return field << 31 | 0x1C000000u;
}

class KitPortTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    const auto &r = XlFixtureRows<xl_file_port_fixture>::get();
    set_bios_rows(r.sink.bios.data(), (u32)r.sink.bios.size());
    set_game_rows(r.game.data(), (u32)r.game.size(), r.ranges.data(), (u32)r.ranges.size());
    s_ports = *g_mmio_devices;
    s_ports.gpu_read_gpustat = field_status;
    mmio_devices_install(&s_ports);
    psx_test::interrupts_detach();
    cpu.cop0[12] = 0;
  }
  void TearDown() override {
    mmio_devices_install(nullptr);
    GuestHarness::TearDown();
  }
};

TEST_F(KitPortTest, AWaitOnTheFieldAndTheCounterCostsWhatTheGuestDoes) {
  load_listing(PSX_LISTING("xl_kit_port_wait.s"), 0x80130C00u);
  in_all_modes([&](psx_test::RunMode mode) {
    SCOPED_TRACE(psx_test::run_mode_name(mode));
    s_start = psx_get_cycle_count();
    psx_write_word(0x1F801070u, 0);
    put_word(0x1004u, 0x20u);
    cpu.gpr[2] = 0;
    call(0x80130C00u, {0x80001000u});
    EXPECT_GT(word(0x1000u), 1u) << "the field took some reads to turn";
    EXPECT_EQ(word(0x1004u), 0x50u) << "the passes";
    EXPECT_EQ(cpu.gpr[3], 8u) << "I_STAT as the wait read it at its end";
    EXPECT_EQ(g_i_stat, 8u);
  });
}

TEST_F(KitPortTest, RomCodeWaitingOnTheFieldCostsWhatTheGuestDoes) {
  load_listing(PSX_LISTING("xl_kit_port_rom.s"), 0xBFC7E100u);
  in_all_modes([&](psx_test::RunMode mode) {
    s_start = psx_get_cycle_count();
    cpu.gpr[2] = 0;
    EXPECT_GT(call(0xBFC7E100u, {}), 1u) << psx_test::run_mode_name(mode);
  });
}

} // namespace
