// The plain RAM store: what the bus's write accessors do with a store into
// RAM that no recorder, diagnostic or page watch sees, with the cache not
// isolated and none of the words the bus treats apart. The bus takes it
// first; the interpreter inlines it. Beside it, the same answer read from
// the store gate, and the scratchpad's, for the stores translated code and
// the ordering-table clear make out of line.
#pragma once

#include "core/bus/bus.h"
#include "core/bus/scratchpad.h"
#include "core/bus/raw_access.h"
#include "core/diag/diag.h"
#include "core/bus/store_diag/store_diag.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "core/bus/code_integrity.h"
#include "core/types/types.h"

#include <string.h>

PSX_EXTERN_C_BEGIN

// The SR whose isolate-cache bit drops stores (memory_set_sr_ptr); null
// while none is given.
extern u32 *g_psx_bus_sr;

// The store gate's whole-machine reasons (PSX_STORE_GATE_*), one word.
extern u32 g_psx_store_gate_reasons;

// A store of `width` bytes at RAM offset d that is nothing but its bytes.
PSX_INLINE int psx_ram_store_offset_plain(u32 d, u32 v, u32 width) {
  if (width == 4 && (d <= 15u || v == 0x2000u || d == PSX_D44_OFFSET)) return 0;
  return !g_psx_store_diag_armed && !dirty_ram_store_watched(d, width);
}

// The whole store at guest address a, when plain: counted and written, 1.
// 0, with nothing done, when it must go through the accessor.
PSX_INLINE int psx_ram_store_plain(u32 a, u32 v, u32 width) {
  if ((a & 0x1F800000u) || a >= 0xC0000000u) return 0;
  if ((g_ls_mode | g_ds_recording) || g_overlay_flush_pending_cycles) return 0;
  if (g_psx_bus_sr && (*g_psx_bus_sr & 0x10000u)) return 0;
  const u32 d = a & PSX_RAM_MASK;
  if (!psx_ram_store_offset_plain(d, v, width)) return 0;
  ++g_guest_store_count;
  memcpy(g_psx_ram + d, &v, width);
  return 1;
}

// The store site of the kernel's card event reset, which the bus may drop.
#define PSX_CARD_EVENT_RESET_PC 0xBFC117E4u

// The RAM bytes under a store of `width` bytes at guest address a that may
// land without the accessor where a chunk map leaves it open: aligned, with
// no recorder and not from the card event reset's site; null when it must
// go through the accessor.
PSX_INLINE u8 *psx_ram_store_bytes(u32 a, u32 width) {
  if ((a & (0x1F800000u | (width - 1u))) || a >= 0xC0000000u) return NULL;
  if (((u32)g_ls_mode | (u32)g_ds_recording) || g_debug_last_store_pc == PSX_CARD_EVENT_RESET_PC) return NULL;
  return g_psx_ram + (a & PSX_RAM_MASK);
}

// Whether the chunk map `gate` leaves RAM offset d open.
PSX_INLINE int psx_store_gate_open(const u8 *gate, u32 d) { return !gate[d >> PSX_STORE_GATE_SHIFT]; }

// Those bytes where the chunk map `gate` leaves them open.
PSX_INLINE u8 *psx_ram_store_past(const u8 *gate, u32 a, u32 width) {
  u8 *p = psx_ram_store_bytes(a, width);
  return p && psx_store_gate_open(gate, (u32)(p - g_psx_ram)) ? p : NULL;
}

// The same where the store gate shows the store to be nothing but its
// bytes (an open chunk answers for the whole-machine reasons too). The
// caller counts the store.
PSX_INLINE u8 *psx_ram_store_at(u32 a, u32 width) { return psx_ram_store_past(g_psx_store_gate, a, width); }

// The store gate's chunk map past the card data watch: while that watch is
// the one store diagnostic armed, the chunks open but for the diagnostics'
// reason; all closed otherwise.
extern const u8 *g_psx_store_gate_past_card_watch;

// The card data watch's byte (card_data_writes_arm).
extern u8 g_card_data_watch_byte;

// Whether a store of v at RAM offset d (its bytes as psx_ram_store_bytes
// gives them) is nothing to the card data watch: its low byte is not the
// watch's and the chunk is open past the watch. The caller then counts it,
// shows it to the notes as the bus would and writes it.
PSX_INLINE int psx_ram_store_past_card_watch(u32 d, u32 v) {
  return (u8)v != g_card_data_watch_byte && psx_store_gate_open(g_psx_store_gate_past_card_watch, d);
}

// The text image's RAM range [lo, hi); both 0 without one.
extern u32 g_text_ref_lo, g_text_ref_hi;
// Whether a store of `width` bytes at RAM offset d reaches a byte of it.
PSX_INLINE int dirty_ram_text_reached(u32 d, u32 width) { return d < g_text_ref_hi && d + width > g_text_ref_lo; }

// Whether the notes only count a store of `width` bytes at RAM offset d
// into a chunk the store gate leaves open but for the diagnostics: one past
// the low pages and the text image (such a chunk holds no executed page and
// no overlay's watch page).
PSX_INLINE int dirty_ram_store_only_counted(u32 d, u32 width) {
  return d >= 0x10000u && !dirty_ram_text_reached(d, width);
}

// The scratchpad's bytes under a store of `width` bytes at guest address a
// that is nothing but its bytes: aligned, below KSEG2, with no recorder and
// none of the store gate's reasons (no mod window reaches the scratchpad);
// null when it must go through the accessor. The caller counts the store.
PSX_INLINE u8 *psx_scratch_store_at(u32 a, u32 width) {
  if ((a & (0x1FFFFC00u | (width - 1u))) != 0x1F800000u || a >= 0xC0000000u) return NULL;
  if (g_psx_store_gate_reasons | (u32)g_ls_mode | (u32)g_ds_recording) return NULL;
  return g_psx_scratchpad + (a & (PSX_SCRATCHPAD_SIZE - 1u));
}

PSX_EXTERN_C_END
