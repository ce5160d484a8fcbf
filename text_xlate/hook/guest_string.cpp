/*
 * Tests whether a guest RAM address holds a Japanese string. The scan copies the bytes up to a
 * terminator and counts characters, the start test looks at the bytes just before the address, and
 * the last test judges copied bytes by their Shift-JIS codes. Nothing here writes to RAM or keeps
 * state between calls.
 */
#include "text_xlate/hook/hook.h"

#include "text_xlate/sjis/sjis.h"
#include "text_xlate/state/state.h"

bool xlate_scan_string(const u8 *ram, u32 t, XlateGuestString *out) {
  out->chars = out->dbl = 0;
  out->stray_control = false;
  u32 m = 0;
  for (;;) {
    const u32 a = t + m;
    const u8 c = (a & 0x800000u) ? 0 : xlate_ram_byte(ram, a);
    const u8 next = xlate_ram_byte(ram, a + 1);
    if (c == 0 || (c == 0xFF && next == 0xFF)) {
      out->term = c == 0 ? XLATE_TERM_NUL : XLATE_TERM_FFFF;
      out->len = m;
      return true;
    }
    // Offset 511 may hold a terminator but no text byte, so the copy stays inside bytes[512].
    if (m >= 511) return false;
    if (xlate_sjis_lead(c) && xlate_sjis_trail(next)) {
      if (m >= 510) return false;
      out->bytes[m] = c;
      out->bytes[m + 1] = next;
      ++out->chars;
      ++out->dbl;
      m += 2;
      continue;
    }
    out->bytes[m++] = c;
    if (xlate_ascii_printable(c) || xlate_halfwidth_kana(c)) ++out->chars;
    else if (c < 0x20 && c != 0x0A && c != 0x10) out->stray_control = true;
  }
}

bool xlate_begins_string(const u8 *ram, u32 t) {
  const u32 before = t - 1;
  if (!xlate_is_ram(before)) return true;
  const u8 b = xlate_ram_byte(ram, before);
  return b == 0x00 || (b == 0xFF && xlate_ram_byte(ram, before - 1) == 0xFF);
}

bool xlate_looks_japanese(const u8 *bytes, u32 len) {
  u32 dbl = 0, common = 0, common_bytes = 0, kana = 0;
  for (u32 i = 0; i + 1 < len;) {
    const u8 lead = bytes[i], trail = bytes[i + 1];
    if (!xlate_sjis_lead(lead) || !xlate_sjis_trail(trail)) {
      ++i;
      continue;
    }
    ++dbl;
    if ((lead >= 0x81 && lead <= 0x83) || (lead >= 0x88 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xEA)) {
      ++common;
      common_bytes += 2;
    }
    if ((lead == 0x82 && trail >= 0x4F) || lead == 0x83) ++kana;
    i += 2;
  }
  // Of 5 double-byte characters at least 4 must be common (5 * 4 >= 4 * 5), and the common ones
  // must fill half the bytes: 4 of them pass in 16 bytes but fail in 17.
  return kana >= 2 && dbl >= 1 && 5 * common >= 4 * dbl && 2 * common_bytes >= len;
}
