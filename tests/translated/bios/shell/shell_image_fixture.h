// The shell's CD-ROM driver as the hand-off leaves it: the shipped image
// installed, the shell's data copied to its RAM, the driver's listing
// loaded, and A0 function 18h (the count-limited comparison) answered;
// and the same on the machine's own devices with a disc in the drive.
#pragma once

#include "core/bus/bus.h"
#include "core/bus/device_clocks.h"
#include "core/bus/mmio_devices.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "devices/dma/dma.h"
#include "devices/machine/machine.h"
#include "disc/cdrom/cdrom.h"
#include "translated/bios/shell/guest_bios_shell.h"
#include "tests/support/guest_harness.h"
#include "tests/support/rom_builder.h"
#include "tests/support/test_env.h"

#include <filesystem>

namespace shell_test {

class ShellImageTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    static psx_test::RomImageBuilder s_rom = psx_test::RomImageBuilder::shipped();
    activate(s_rom.install());
    load_listing(PSX_LISTING("shell_cd.s"), 0x80030C84u);
    copy_shell_data();
    cpu.gpr[29] = 0x801FFF00u;
    kernel_call(0xA0, 0x18, 0, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &c) {
      u32 r = 0;
      for (u32 i = 0; i < c.gpr[6] && !r; ++i) {
        const u32 x = m.read_byte(c.gpr[4] + i) & 0xFF, y = m.read_byte(c.gpr[5] + i) & 0xFF;
        r = x != y;
        if (!x) break;
      }
      m.gpr[2] = r;
    });
  }
  // The shell's initialised data from the ROM, as the boot code copies it.
  void copy_shell_data() {
    for (u32 a = shell_data; a < shell_vars; a += 4) put_word(a, word(a - shell_ram + 0xBFC0A500u));
  }
};

// The machine's own devices wired in, a temporary folder for the disc.
class ShellMachineTest : public ShellImageTest {
 protected:
  void SetUp() override {
    ShellImageTest::SetUp();
    machine_wiring_install();
    set_step_budget(50'000'000);
  }
  void TearDown() override {
    interrupts_init();
    interrupts_devices_install(nullptr);
    interrupts_sio_link_install(nullptr);
    psx_device_clocks_install(nullptr, 0);
    mmio_devices_install(nullptr);
    ShellImageTest::TearDown();
  }
  // Power-on for the drive and DMA with `image` in the drive; guest
  // interrupts off, as in the shell, and the shell's variables cleared.
  void start_mode(const std::filesystem::path &image) {
    interrupts_init();
    dma_init();
    cdrom_init(image.string().c_str());
    ASSERT_TRUE(cdrom_has_disc());
    g_i_mask = 0;
    g_i_stat = 0;
    cpu.cop0[12] = 0;
    for (u32 a = shell_vars; a < shell_vars_end; a += 4) put_word(a, 0);
  }
  psx_test::TempDir dir_;
};

} // namespace shell_test
