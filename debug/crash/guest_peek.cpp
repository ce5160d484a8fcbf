/*
 * Turns guest addresses into host pointers and prints the bytes found there as JSON. The jump
 * decoder and the member writer share one lookup, which clips the caller's count in place, so they
 * must go on with the count it leaves and not the one they passed.
 */
#include "debug/crash/report_text.h"
#include "debug/crash/guest_peek.h"

#include "core/bus/bus.h"

const u8 *guest_peek_bytes(u32 addr, int *count) {
  if ((addr & 0x1FFFFC00u) == 0x1F800000u) {
    const u8 *pad = memory_get_scratchpad_ptr();
    const u32 off = addr & 0x3FFu;
    if (!pad) *count = 0;
    else if (*count > static_cast<int>(1024 - off)) *count = static_cast<int>(1024 - off);
    return pad ? pad + off : nullptr;
  }
  if ((addr & 0x1FFFFFFFu) < 0x800000u && g_psx_ram) {
    // The 2 MiB of RAM repeat through the first 8 MiB, so 0x80200010 gives offset 0x10.
    const u32 off = addr & 0x1FFFFFu;
    if (*count > static_cast<int>(0x200000u - off)) *count = static_cast<int>(0x200000u - off);
    return g_psx_ram + off;
  }
  *count = 0;
  return nullptr;
}

int guest_peek_jump_target(u32 ra, u32 *target) {
  // Below 8 the subtraction would wrap to the top of the address space.
  if (ra <= 7) return 0;
  const u32 at = (ra & ~3u) - 8;
  int n = 4;
  const u8 *p = guest_peek_bytes(at, &n);
  if (!p || n != 4) return 0;
  const u32 word = static_cast<u32>(p[0]) | static_cast<u32>(p[1]) << 8 | static_cast<u32>(p[2]) << 16 |
                   static_cast<u32>(p[3]) << 24;
  const u32 op = word >> 26;
  // Opcodes 2 and 3 are MIPS J and JAL; a call through a register gives 0. The word 0x0C008000 at
  // 0x80010000 has opcode 3 and target 0x80020000.
  if (op != 2 && op != 3) return 0;
  *target = (at & 0xF0000000u) | ((word & 0x03FFFFFFu) << 2);
  return 1;
}

void guest_peek_member(ReportText *t, const char *name, u32 addr, int count, bool comma) {
  const u8 *p = guest_peek_bytes(addr, &count);
  report_text_begin(t);
  report_text_str(t, comma ? ",\"" : "\"");
  report_text_str(t, name);
  report_text_str(t, "\":{\"addr\":");
  report_text_hex32q(t, addr);
  report_text_str(t, ",\"len\":");
  report_text_sdec(t, count);
  report_text_str(t, ",\"hex\":\"");
  if (p) report_text_bytes(t, p, static_cast<size_t>(count));
  report_text_str(t, "\"}");
  report_text_end(t);
}
