// The shell's CD-ROM driver as the hand-off leaves it: the shipped image
// installed, the shell's data copied to its RAM, the driver's listing
// loaded, and A0 function 18h (the count-limited comparison) answered.
#pragma once

#include "generated/bios/guest_bios_shell.h"
#include "tests/support/guest_harness.h"
#include "tests/support/rom_builder.h"

namespace shell_test {

class ShellImageTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    static psx_test::RomImageBuilder s_rom = psx_test::RomImageBuilder::shipped();
    activate(s_rom.install());
    load_listing(PSX_LISTING("shell_cd.s"), 0x80030C84u);
    for (u32 a = shell_data; a < shell_vars; a += 4) put_word(a, word(a - shell_ram + 0xBFC0A500u));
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
};

} // namespace shell_test
