// SEAM: core-interp replaces this file.
// Nothing is tracked yet, so every store leaves the native code trusted.
#include "core/code_integrity.h"

#include "core/bus.h"

#include <string.h>

extern "C" void dirty_ram_reset_for_boot(void) {}
extern "C" void psx_kernel_bless_reset_for_boot(void) {}
extern "C" void dirty_ram_note_cpu_store(u32, u32, u32) {}
extern "C" void dirty_ram_mark_executable_range(u32, u32) {}
extern "C" int dirty_ram_is_dirty(u32) { return 0; }
extern "C" int psx_kernel_bless_dispatchable(u32) { return 1; }

// The text guard without its page bitmaps and statistics: every question is
// answered by comparing RAM with the registered image.
static const u8 *s_text_image = nullptr;
static u32 s_text_lo = 0, s_text_hi = 0;

extern "C" void dirty_ram_register_text_image(u32 a, const u8 *image, u32 size) {
  if (a > PSX_RAM_MASK || !image || size == 0) return;
  s_text_image = image;
  s_text_lo = a;
  s_text_hi = a + (size < PSX_RAM_SIZE - a ? size : PSX_RAM_SIZE - a);
}

extern "C" int dirty_ram_text_native_ok_ranges_from(const u32 *ranges, u32 count, u32 from) {
  if (!ranges || count == 0 || !s_text_image) return 0;
  from &= 0x1FFFFFFFu;
  int compared = 0;
  for (u32 i = 0; i < count; ++i) {
    u32 start = ranges[2 * i] & 0x1FFFFFFFu, len = ranges[2 * i + 1];
    if (len == 0 || start < s_text_lo || start >= s_text_hi || len > s_text_hi - start) return 0;
    u32 end = start + len;
    if (end <= from) continue;
    u32 lo = start > from ? start : from;
    if (memcmp(g_psx_ram + lo, s_text_image + (lo - s_text_lo), end - lo) != 0) return 0;
    compared = 1;
  }
  return compared;
}

extern "C" int dirty_ram_text_native_ok_ranges(const u32 *ranges, u32 count) {
  return dirty_ram_text_native_ok_ranges_from(ranges, count, 0);
}
