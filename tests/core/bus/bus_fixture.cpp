/*
 * Puts the memory map, timers and store diagnostics into a known state and fake devices in place
 * before a bus test. The base SetUp runs first and the base TearDown last, so the devices come and
 * go inside the core fixture's lifetime.
 */
#include "tests/core/bus/bus_fixture.h"

#include "core/bus/bus.h"
#include "core/interp/interp.h"
#include "core/interp/fntrace.h"
#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "core/bus/timers.h"
#include "core/diag/diag.h"

#include <cstring>

namespace core_test {

void BusTest::SetUp() {
  CoreTest::SetUp();
  std::memset(memory_get_bios_rom_ptr(), 0, PSX_BIOS_ROM_SIZE);
  timers_init();
  memory_set_sr_ptr(nullptr);
  fntrace_set_game_range(0);
  g_debug_last_store_pc = 0;
  debug_cpu_ptr = nullptr;
  FakeDevices::install();
}

void BusTest::TearDown() {
  FakeDevices::uninstall();
  memory_set_sr_ptr(nullptr);
  debug_cpu_ptr = nullptr;
  CoreTest::TearDown();
}

u32 BusTest::get_ram_word(u32 offset) { return psx_le_get32(memory_get_ram_ptr() + offset); }

} // namespace core_test
