#include "core/dispatch/dispatch.h"
#include "core/dispatch/dispatch_game.h"

#include "core/dispatch/addr_index.h"
#include "core/irq/irq.h"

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
// Rows in the game text window are looked up by word (g_game_text_rows), so
// that a call costs one look-up whatever the table's size; rows elsewhere,
// and every row of a table too long for the map, are in s_index.
// Constant-initialised: the translated code's tables arrive from static
// constructors of other files.
static const u16 k_no_words[PSX_GAME_TEXT_WORDS] = {};
static std::vector<u16> s_by_word;
PsxGameTextRows g_game_text_rows = {k_no_words, PSX_GEN_BITS_INIT, nullptr};

static void build_text_map(const std::vector<u32> &keys) {
  s_by_word.clear();
  if (keys.size() < 0xFFFFu) s_by_word.resize(PSX_GAME_TEXT_WORDS, 0);
  for (u32 i = 0; !s_by_word.empty() && i < keys.size(); ++i) {
    const u32 w = psx_game_text_word(keys[i]);
    if (w < PSX_GAME_TEXT_WORDS && !s_by_word[w]) s_by_word[w] = (u16)(i + 1);
  }
  // Without room for the verdicts every call checks the bytes again.
  (void)psx_gen_bits_size(&g_game_text_rows.known, (u32)keys.size());
  g_game_text_rows.by_word = s_by_word.empty() ? k_no_words : s_by_word.data();
  g_game_text_rows.rows = s_rows;
}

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
  build_text_map(keys);
}

static inline s32 row_index(u32 key) {
  const u32 w = psx_game_text_word(key);
  if (w < PSX_GAME_TEXT_WORDS && !s_by_word.empty()) return (s32)s_by_word[w] - 1;
  return psx_addr_index_find(&s_index, key);
}

static const PsxGameDispatchEntry *find_row(u32 address) {
  const s32 i = row_index(address & 0x1FFFFFFFu);
  return i < 0 ? nullptr : &s_rows[i];
}

// Whether the row's code, from `address` on or over its whole ranges, still
// equals the image; a yes from `address` on that rests on bytes known equal
// is kept until the guard's generation moves.
__attribute__((noinline)) static const PsxGameDispatchEntry *check_row(u32 address, s32 i, int whole) {
  const PsxGameDispatchEntry *row = &s_rows[i];
  if (row->range_count == 0) return nullptr;
  // A row that points past the range table has no code to vouch for it.
  if (row->first_range >= s_range_count || row->range_count > s_range_count - row->first_range)
    return nullptr;
  const u32 *pairs = &s_ranges[row->first_range].start;
  if (whole) return dirty_ram_text_native_ok_ranges(pairs, row->range_count) ? row : nullptr;
  int settled;
  if (!dirty_ram_text_native_ok_ranges_settled(pairs, row->range_count, address, &settled)) return nullptr;
  if (settled) psx_gen_bits_set(&g_game_text_rows.known, g_text_guard_gen, (u32)i + 1);
  return row;
}

// The row for `address` when its code is intact from `address` on, or over
// the whole ranges. A hot function costs one look-up and one bit.
static inline const PsxGameDispatchEntry *intact_row(u32 address, int whole) {
  const s32 i = row_index(address & 0x1FFFFFFFu);
  if (i < 0) return nullptr;
  if (!whole && psx_game_row_known_intact((u32)i + 1)) return &s_rows[i];
  return check_row(address, i, whole);
}

extern "C" const PsxGameDispatchEntry *psx_game_intact_row_slow(u32 address) { return intact_row(address, 0); }

extern "C" int psx_dispatch_game_compiled(CPUState *cpu, u32 address) {
  const PsxGameDispatchEntry *row = intact_row(address, 0);
  if (!row) return 0;
  psx_game_run_row(cpu, address, row);
  return 1;
}

extern "C" int psx_game_text_native_ok(u32 address) { return intact_row(address, 0) != nullptr; }

extern "C" int psx_game_text_native_ok_full(u32 address) { return intact_row(address, 1) != nullptr; }

extern "C" int psx_game_is_function_entry(u32 address) { return find_row(address) != nullptr; }
