// The collection of every translated file's rows into the dispatch tables.
#include "translated/kit/xl_tables.h"

#include "platform/fatal_halt/fatal_halt.h"

#include <algorithm>
#include <cstdio>
#include <map>

// Gathers the rows of the translated files into one sink, sorts them and turns them into the BIOS
// and game dispatch tables. xl_collect calls each file's rows function, which reports back through
// the xl_sink_ functions, and then sorts before it checks, because the check compares only
// neighbouring rows. The extern "C" getters at the end share one collection, built by whichever is
// called first. A duplicate key or a file with missing rows halts the program instead of yielding
// a table.
template <class Row, class Key> static s32 first_bad(const Row *rows, u32 count, Key key) {
  // Starting at 1 makes an empty or one-row table pass with -1.
  for (u32 i = 1; i < count; ++i)
    if (key(rows[i]) <= key(rows[i - 1])) return (s32)i;
  return -1;
}

extern "C" s32 xl_bios_rows_check(const PsxBiosDispatchEntry *rows, u32 count) {
  return first_bad(rows, count, [](const PsxBiosDispatchEntry &r) { return r.key; });
}

extern "C" s32 xl_game_rows_check(const PsxGameDispatchEntry *rows, u32 count) {
  // The mask drops the segment bits: 0x8010AEC8 and 0x0010AEC8 both compare as 0x0010AEC8, so
  // declaring both counts as a duplicate.
  return first_bad(rows, count, [](const PsxGameDispatchEntry &r) { return r.address & 0x1FFFFFFFu; });
}

[[noreturn]] static void refuse(const char *table, u32 key) {
  char msg[96];
  std::snprintf(msg, sizeof msg, "translated %s table: key 0x%08X declared twice", table, key);
  psx_fatal_halt(msg);
}

void xl_sink_game_row(XlSink &s, u32 address, u32 resume_pc, u32 range_start, u32 range_length,
                      void (*fn)(CPUState *)) {
  s.game.push_back({address, resume_pc, {range_start, range_length}, fn});
}
void xl_sink_bios_row(XlSink &s, u32 key, void (*fn)(CPUState *)) { s.bios.push_back({key, fn}); }
void xl_sink_bios_function(XlSink &s, u32 key) { s.bios_functions.push_back(key); }
void xl_sink_declared(XlSink &s) { ++s.declared; }
void xl_sink_expect(XlSink &s, u32 functions) { s.expected += functions; }

void xl_game_rows_build(std::vector<XlGameRow> &in, std::vector<PsxGameDispatchEntry> &rows,
                       std::vector<PsxCodeRange> &ranges) {
  std::sort(in.begin(), in.end(), [](const XlGameRow &a, const XlGameRow &b) {
    return (a.address & 0x1FFFFFFFu) < (b.address & 0x1FFFFFFFu);
  });
  std::map<u32, u32> range_of;
  for (const XlGameRow &r : in) {
    // The size before the push is the index the new range will get. Later rows with the same start
    // reuse that index, and the range length kept is that of the first row in sorted order.
    auto [it, fresh] = range_of.try_emplace(r.range.start, (u32)ranges.size());
    if (fresh) ranges.push_back(r.range);
    rows.push_back({r.address, r.resume_pc, it->second, 1u, r.fn});
  }
}

void xl_collect(const XlFile *files, u32 count, XlCollection &out) {
  XlSink s;
  for (u32 i = 0; i < count; ++i) {
    // The sink's counters run on across files, so the values from before the call are needed to
    // find this file's own share.
    const u32 expected = s.expected, declared = s.declared;
    files[i].rows(s);
    if (s.expected - expected != s.declared - declared) {
      char msg[200];
      std::snprintf(msg, sizeof msg, "translated file %s: %u functions declared, %u gave their rows",
                    files[i].path, s.expected - expected, s.declared - declared);
      psx_fatal_halt(msg);
    }
  }
  std::sort(s.bios.begin(), s.bios.end(),
            [](const PsxBiosDispatchEntry &a, const PsxBiosDispatchEntry &b) { return a.key < b.key; });
  // Once sorted, a row that fails the strict ascent can only equal its predecessor, so the message
  // can say declared twice.
  if (s32 i = xl_bios_rows_check(s.bios.data(), (u32)s.bios.size()); i >= 0) refuse("BIOS", s.bios[i].key);
  out.bios = std::move(s.bios);
  std::sort(s.bios_functions.begin(), s.bios_functions.end());
  out.bios_functions = std::move(s.bios_functions);
  xl_game_rows_build(s.game, out.game, out.ranges);
  if (s32 i = xl_game_rows_check(out.game.data(), (u32)out.game.size()); i >= 0)
    refuse("game", out.game[i].address);
}

static const XlCollection &collected() {
  static const XlCollection c = [] {
    XlCollection out;
    xl_collect(xl_files, xl_files_count, out);
    return out;
  }();
  // The collection is const and lives until exit, so pointers into its vectors stay valid after
  // the getters return.
  return c;
}

extern "C" const PsxBiosDispatchEntry *xl_bios_rows(u32 *count) {
  *count = (u32)collected().bios.size();
  return collected().bios.data();
}

extern "C" const u32 *xl_bios_function_keys(u32 *count) {
  *count = (u32)collected().bios_functions.size();
  return collected().bios_functions.data();
}

extern "C" const PsxGameDispatchEntry *xl_game_rows(u32 *count, const PsxCodeRange **ranges, u32 *range_count) {
  const XlCollection &c = collected();
  *count = (u32)c.game.size();
  *ranges = c.ranges.data();
  *range_count = (u32)c.ranges.size();
  return c.game.data();
}

extern "C" void xl_game_tables_install(void) {
  u32 n, rn;
  const PsxCodeRange *ranges;
  const PsxGameDispatchEntry *rows = xl_game_rows(&n, &ranges, &rn);
  psx_game_dispatch_tables_set(rows, n, ranges, rn);
}
