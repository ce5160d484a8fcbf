#include "core/dispatch/dispatch_game.h"

#include "core/interp/code_integrity.h"
#include "core/irq/irq.h"
#include "core/hle/vsync_query.h"

// SEAM: xlate-kit replaces this
// The generated game tables are not in the tree yet: no compiled game code.
static const PsxGameDispatchEntry *const k_default_rows = nullptr;
static const u32 k_default_row_count = 0;
static const PsxCodeRange *const k_default_ranges = nullptr;
static const u32 k_default_range_count = 0;

static const PsxGameDispatchEntry *s_rows = k_default_rows;
static u32 s_row_count = k_default_row_count;
static const PsxCodeRange *s_ranges = k_default_ranges;
static u32 s_range_count = k_default_range_count;

extern "C" void psx_game_dispatch_tables_set(const PsxGameDispatchEntry *rows, u32 row_count,
                                             const PsxCodeRange *ranges, u32 range_count) {
  s_rows = rows ? rows : k_default_rows;
  s_row_count = rows ? row_count : k_default_row_count;
  s_ranges = rows ? ranges : k_default_ranges;
  s_range_count = rows ? range_count : k_default_range_count;
}

static const PsxGameDispatchEntry *find_row(u32 address) {
  const u32 key = address & 0x1FFFFFFFu;
  u32 lo = 0, hi = s_row_count;
  while (lo < hi) {
    u32 mid = lo + (hi - lo) / 2;
    u32 k = s_rows[mid].address & 0x1FFFFFFFu;
    if (k == key) return &s_rows[mid];
    if (k < key)
      lo = mid + 1;
    else
      hi = mid;
  }
  return nullptr;
}

// The row for `address` when its code is intact from `address` on, or over
// the whole ranges.
static const PsxGameDispatchEntry *intact_row(u32 address, int whole) {
  const PsxGameDispatchEntry *row = find_row(address);
  if (!row || row->range_count == 0) return nullptr;
  // A row that points past the range table has no code to vouch for it.
  if (row->first_range >= s_range_count || row->range_count > s_range_count - row->first_range)
    return nullptr;
  const u32 *pairs = &s_ranges[row->first_range].start;
  int ok = whole ? dirty_ram_text_native_ok_ranges(pairs, row->range_count)
                 : dirty_ram_text_native_ok_ranges_from(pairs, row->range_count, address);
  return ok ? row : nullptr;
}

extern "C" int psx_dispatch_game_compiled(CPUState *cpu, u32 address) {
  const PsxGameDispatchEntry *row = intact_row(address, 0);
  if (!row) return 0;
  psx_check_interrupts_dispatch_entry(cpu, address);
  cpu->pc = row->resume_pc;
  if (psx_vsync_query_hle_try(cpu, address)) return 1;
  row->fn(cpu);
  return 1;
}

extern "C" int psx_game_text_native_ok(u32 address) { return intact_row(address, 0) != nullptr; }

extern "C" int psx_game_text_native_ok_full(u32 address) { return intact_row(address, 1) != nullptr; }

extern "C" int psx_game_is_function_entry(u32 address) { return find_row(address) != nullptr; }

extern "C" int psx_game_address_in_text(u32 address) {
  return (address & 0x1FFFF800u) - 0xDF000u < 0x5C800u;
}
