#include "core/dispatch/dispatch_game.h"

#include "core/dispatch/addr_index.h"
#include "core/interp/code_integrity.h"
#include "core/irq/irq.h"
#include "core/hle/vsync_query.h"

#include <vector>

// Until the translated code hands over its tables (psx_game_dispatch_tables_set):
// no compiled game code.
static const PsxGameDispatchEntry *const k_default_rows = nullptr;
static const u32 k_default_row_count = 0;
static const PsxCodeRange *const k_default_ranges = nullptr;
static const u32 k_default_range_count = 0;

static const PsxGameDispatchEntry *s_rows = k_default_rows;
static u32 s_row_count = k_default_row_count;
static const PsxCodeRange *s_ranges = k_default_ranges;
static u32 s_range_count = k_default_range_count;
static PsxAddrIndex s_index = PSX_ADDR_INDEX_INIT;
// Per row, the text-guard generation at which its code was last found intact
// from the row's address on (0: not known).
static std::vector<u64> s_intact_gen;
// The same verdicts by address, direct-mapped: a hot call finds its row
// and verdict in one place, without the index.
typedef struct IntactMemo {
  u32 key, row;
  u64 gen;
} IntactMemo;
#define INTACT_MEMO_SLOTS 1024u
static IntactMemo s_intact_memo[INTACT_MEMO_SLOTS];
static inline IntactMemo &memo_slot(u32 key) { return s_intact_memo[(key >> 2) & (INTACT_MEMO_SLOTS - 1)]; }

extern "C" void psx_game_dispatch_tables_set(const PsxGameDispatchEntry *rows, u32 row_count,
                                             const PsxCodeRange *ranges, u32 range_count) {
  s_rows = rows ? rows : k_default_rows;
  s_row_count = rows ? row_count : k_default_row_count;
  s_ranges = rows ? ranges : k_default_ranges;
  s_range_count = rows ? range_count : k_default_range_count;
  std::vector<u32> keys(s_row_count);
  for (u32 i = 0; i < s_row_count; ++i) keys[i] = s_rows[i].address & 0x1FFFFFFFu;
  // Without the index nothing is found: no native code runs, nothing breaks.
  psx_addr_index_build(&s_index, keys.data(), s_row_count);
  s_intact_gen.assign(s_row_count, 0);
  for (IntactMemo &m : s_intact_memo) m = IntactMemo{0, 0, 0};
}

static const PsxGameDispatchEntry *find_row(u32 address) {
  const s32 i = psx_addr_index_find(&s_index, address & 0x1FFFFFFFu);
  return i < 0 ? nullptr : &s_rows[i];
}

// The row for `address` when its code is intact from `address` on, or over
// the whole ranges. A yes that rests on bytes known equal to the image is
// kept until the guard's generation moves, so a hot function costs no
// comparison.
static const PsxGameDispatchEntry *intact_row(u32 address, int whole) {
  const u32 key = address & 0x1FFFFFFFu;
  IntactMemo &memo = memo_slot(key);
  if (!whole && memo.key == key && memo.gen == g_text_guard_gen) return &s_rows[memo.row];
  const s32 i = psx_addr_index_find(&s_index, key);
  if (i < 0) return nullptr;
  const PsxGameDispatchEntry *row = &s_rows[i];
  if (!whole && s_intact_gen[i] == g_text_guard_gen) return row;
  if (row->range_count == 0) return nullptr;
  // A row that points past the range table has no code to vouch for it.
  if (row->first_range >= s_range_count || row->range_count > s_range_count - row->first_range)
    return nullptr;
  const u32 *pairs = &s_ranges[row->first_range].start;
  if (whole) return dirty_ram_text_native_ok_ranges(pairs, row->range_count) ? row : nullptr;
  int settled;
  if (!dirty_ram_text_native_ok_ranges_settled(pairs, row->range_count, address, &settled)) return nullptr;
  if (settled) {
    s_intact_gen[i] = g_text_guard_gen;
    memo = IntactMemo{key, (u32)i, g_text_guard_gen};
  }
  return row;
}

extern "C" const PsxGameDispatchEntry *psx_game_intact_row(u32 address) { return intact_row(address, 0); }

extern "C" int psx_dispatch_game_compiled(CPUState *cpu, u32 address) {
  const PsxGameDispatchEntry *row = intact_row(address, 0);
  if (!row) return 0;
  psx_game_run_row(cpu, address, row);
  return 1;
}

extern "C" int psx_game_text_native_ok(u32 address) { return intact_row(address, 0) != nullptr; }

extern "C" int psx_game_text_native_ok_full(u32 address) { return intact_row(address, 1) != nullptr; }

extern "C" int psx_game_is_function_entry(u32 address) { return find_row(address) != nullptr; }
