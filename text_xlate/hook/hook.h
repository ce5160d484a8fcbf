// The per-call hook: the fixed-address items written once their expected
// bytes appear, and the argument strings pointed at translations.
#pragma once

#include "core/bus/bus.h"
#include "core/types/types.h"

#include <vector>

typedef struct CPUState CPUState;

// A main-RAM address: 2 MiB and its mirrors in any segment. Its byte lies
// at (address AND PSX_RAM_MASK) of the RAM array.
inline bool xlate_is_ram(u32 a) { return (a & 0x1F800000u) == 0; }
// Whether `len` bytes from `a` lie in one run of the RAM array, so neither
// a read nor a write can leave it.
inline bool xlate_ram_span_ok(u32 a, u64 len) {
  return xlate_is_ram(a) && (u64)(a & PSX_RAM_MASK) + len <= PSX_RAM_SIZE;
}
inline u8 xlate_ram_byte(const u8 *ram, u32 a) { return xlate_is_ram(a) ? ram[a & PSX_RAM_MASK] : 0; }

// The installed dispatch entry.
void xlate_on_dispatch(CPUState *cpu, u32 pc);

// The fixed-address passes; the caller holds g_mtx. Each leaves its pending
// counter at the number of items still waiting.
void xlate_glyph_labels_patch_locked(u8 *ram);
void xlate_msg_inplace_patch_locked(u8 *ram);
void msg_seps_patch_locked(u8 *ram);

// A scanned argument string.
struct XlateGuestString {
  u8 bytes[512];
  u32 len;   // terminator excluded
  s32 term;  // XLATE_TERM_NUL or XLATE_TERM_FFFF
  u32 chars; // printable ASCII, half-width katakana and double-byte characters
  u32 dbl;   // double-byte characters
  bool stray_control; // a byte below 0x20 other than 0x0A and 0x10 outside double-byte characters
};

// Scans the string at guest address t; false when it is not ended by
// offset 511 or a double-byte character would begin at 510.
bool xlate_scan_string(const u8 *ram, u32 t, XlateGuestString *out);
// Whether t begins a string: the byte before it is not RAM, is 0x00, or is
// the second 0xFF of an end code.
bool xlate_begins_string(const u8 *ram, u32 t);
// Whether the bytes read as Japanese text: mostly common double-byte
// characters with at least two kana.
bool xlate_looks_japanese(const u8 *bytes, u32 len);

// Records a Japanese string in the capture inventory.
void xlate_capture(const XlateGuestString &s, u64 hash, u32 addr, u32 pc, u32 ra);
