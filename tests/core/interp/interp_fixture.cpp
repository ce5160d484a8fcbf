/*
 * Resets the global state the interpreter tests depend on and copies assembled programs straight
 * into the RAM array, around the bus, then reports the range as a host write so that instructions
 * decoded there earlier are not run again.
 */
#include "tests/core/interp/interp_fixture.h"

#include "core/bus/bus.h"
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "tests/support/mips_asm.h"

namespace core_test {

void InterpTest::SetUp() {
  IrqTest::SetUp();
  g_overlay_region_floor = 0x98000u;
  dirty_ram_reset_for_boot();
  dirty_ram_ld_delay_discard();
  g_unsupported_seen = 0;
  g_unsupported_reason = nullptr;
}

u32 InterpTest::load_program(const char *name, u32 address) {
  const psx_test::MipsProgram p = psx_test::assemble_mips(std::string(PSX_CORE_ASM_DIR "/") + name, address);
  EXPECT_EQ(p.error, "");
  u8 *ram = memory_get_ram_ptr();
  for (size_t i = 0; i < p.words.size(); ++i) psx_le_put32(ram + ((address + 4 * i) & PSX_RAM_MASK), p.words[i]);
  dirty_ram_note_host_write(address & PSX_RAM_MASK, 4 * (u32)p.words.size());
  // Trailing padding words are not part of the program.
  size_t n = p.words.size();
  while (n && p.words[n - 1] == 0) --n;
  // A program that ends in a NOP loses it here too: its end is the address of that NOP.
  return address + 4 * (u32)n;
}

} // namespace core_test
