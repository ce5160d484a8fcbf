// Start-up of guest memory: everything cleared, then the BIOS image read.
#include "core/bus/bus.h"
#include "core/bus/code_integrity.h"
#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "core/bus/mmio.h"
#include "platform/fatal_halt/fatal_halt.h"
#include "platform/file_kind/file_kind.h"

#include <cstdio>
#include <cstring>

static u32 s_bios_checksum = 0;

extern "C" u32 memory_get_bios_checksum(void) { return s_bios_checksum; }

static u32 checksum_of(const u8 *rom) {
  u32 sum = 0;
  for (u32 i = 0; i < PSX_BIOS_ROM_SIZE; i += 4) sum += psx_le_get32(rom + i);
  return sum;
}

extern "C" void memory_reset(void) {
  std::memset(memory_get_ram_ptr(), 0, PSX_RAM_SIZE);
  std::memset(memory_get_scratchpad_ptr(), 0, PSX_SCRATCHPAD_SIZE);
  mmio_reset_registers();
  dirty_ram_reset_for_boot();
  psx_kernel_bless_reset_for_boot();
}

extern "C" void memory_init(const char *bios_path) {
  memory_reset();
  const char *path = bios_path ? bios_path : "";
  // Only the image's first 512 KiB are read, so its size needs no bound.
  PlatFileKind kind = PLAT_FILE_MISSING;
  std::FILE *f = plat_fopen_regular_file(path, &kind);
  char text[4096];
  if (kind == PLAT_FILE_FOLDER || kind == PLAT_FILE_SPECIAL) {
    std::snprintf(text, sizeof text, "BIOS file %s is %s", path, plat_file_kind_text(kind));
    psx_fatal_halt(text);
  }
  if (!f) {
    std::snprintf(text, sizeof text, "cannot open BIOS file: %s", path);
    psx_fatal_halt(text);
  }
  u8 *rom = memory_get_bios_rom_ptr();
  size_t got = std::fread(rom, 1, PSX_BIOS_ROM_SIZE, f);
  std::fclose(f);
  if (got != PSX_BIOS_ROM_SIZE) {
    std::snprintf(text, sizeof text, "BIOS file %s is %zu bytes (expected %d)", path, got,
                  (int)PSX_BIOS_ROM_SIZE);
    psx_fatal_halt(text);
  }
  s_bios_checksum = checksum_of(rom);
}
