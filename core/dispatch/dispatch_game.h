// Private to core/dispatch; include dispatch.h.
// The game's compiled-code table: guest address to translated function, with
// the guest code each function was compiled from, so that native code runs
// only while those bytes are intact.
#pragma once

#include "core/bus/code_integrity.h"
#include "core/dispatch/bios_backend.h"
#include "core/dispatch/gen_bits.h"
#include "core/irq/irq.h"

PSX_EXTERN_C_BEGIN

typedef struct PsxGameDispatchEntry {
  u32 address;     // function entry or resume point
  u32 resume_pc;   // 0 for an entry; the address itself for a resume point
  u32 first_range; // index into the code ranges
  u32 range_count;
  PsxNativeFn fn;
} PsxGameDispatchEntry;

// Guest code [start, start + length) a native function was compiled from.
typedef struct PsxCodeRange {
  u32 start;
  u32 length;
} PsxCodeRange;

// Puts a table in place: `rows` ascending by address & 0x1FFFFFFF. Null rows
// put the translated table back.
void psx_game_dispatch_tables_set(const PsxGameDispatchEntry *rows, u32 row_count,
                                  const PsxCodeRange *ranges, u32 range_count);

// 1 when intact compiled code ran for `address` (or the vsync-query
// accelerator stood in for it), 0 when there is none.
int psx_dispatch_game_compiled(CPUState *cpu, u32 address);
// The same in two halves, for callers that ask first and run later:
// psx_game_intact_row (the row whose code is intact from `address` on, null:
// none) and psx_game_run_row, both below. The slow half checks the guest
// bytes and keeps the verdict; the inline one answers from it.
const PsxGameDispatchEntry *psx_game_intact_row_slow(u32 address);

// What a call into game text finds its row and verdict in: the rows by word
// of the game text window (row + 1, 0: none), and a bit for each such
// number, set when the row's code was found intact from its address on, at
// the text guard's generation.
typedef struct PsxGameTextRows {
  const u16 *by_word;
  PsxGenBits known;
  const PsxGameDispatchEntry *rows;
} PsxGameTextRows;
extern PsxGameTextRows g_game_text_rows;
#define PSX_GAME_TEXT_LO 0xDF000u
#define PSX_GAME_TEXT_WORDS (0x5C800u / 4u)
// The word of the window, or a number past it (also for an odd address).
PSX_INLINE u32 psx_game_text_word(u32 key) {
  const u32 off = key - PSX_GAME_TEXT_LO;
  return off >> 2 | off << 30;
}

// Whether row number r (row + 1) was found intact at the guard's current
// generation.
PSX_INLINE int psx_game_row_known_intact(u32 r) {
  return psx_gen_bits_test(&g_game_text_rows.known, g_text_guard_gen, r);
}

PSX_INLINE const PsxGameDispatchEntry *psx_game_intact_row(u32 address) {
  const u32 w = psx_game_text_word(address & 0x1FFFFFFFu);
  if (w < PSX_GAME_TEXT_WORDS) {
    const u32 r = g_game_text_rows.by_word[w];
    if (psx_game_row_known_intact(r)) return g_game_text_rows.rows + (r - 1);
  }
  return psx_game_intact_row_slow(address);
}
PSX_INLINE void psx_game_run_row(CPUState *cpu, u32 address, const PsxGameDispatchEntry *row) {
  psx_check_interrupts_dispatch_entry(cpu, address);
  cpu->pc = row->resume_pc;
  if (psx_vsync_query_hle_try(cpu, address)) return;
  row->fn(cpu);
}
// Whether the row exists and its code is intact from `address` on...
int psx_game_text_native_ok(u32 address);
// ...or over its whole ranges.
int psx_game_text_native_ok_full(u32 address);
int psx_game_is_function_entry(u32 address);
// Whether the address lies in the game text window (pages 0xDF000-0x13B000).
PSX_INLINE int psx_game_address_in_text(u32 address) { return (address & 0x1FFFF800u) - 0xDF000u < 0x5C800u; }

PSX_EXTERN_C_END

#ifdef __cplusplus
static_assert(sizeof(PsxCodeRange) == 2 * sizeof(u32), "ranges are read as (start, length) pairs");
#endif
