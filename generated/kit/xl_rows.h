// Private to generated/kit.
// Dispatch rows derived from the declarations: each function declares itself
// once with its block list, and that declaration yields its table rows, its
// continuation entries (BIOS) and its code range (game). The build ends every
// translated file with XL_FILE_END, which gathers the file's declarations;
// the collection (generated/kit/xl_tables.h) sorts every file's rows.
#pragma once

#include "core/dispatch/dispatch.h"
#include "generated/kit/xl_fn.h"

#include <vector>

// A game row before the collection numbers its code range.
struct XlGameRow {
  u32 address;
  u32 resume_pc;
  PsxCodeRange range;
  PsxNativeFn fn;
};

struct XlSink {
  std::vector<PsxBiosDispatchEntry> bios;
  std::vector<u32> bios_functions; // keys of the BIOS rows that are functions, not continuations
  std::vector<XlGameRow> game;
  u32 declared = 0; // functions that gave their rows
  u32 expected = 0; // functions the files' declarations name
};

// A translated file as the build lists it: its path and its rows.
struct XlFile {
  const char *path;
  void (*rows)(XlSink &s);
};

// Game rows sorted by masked address and numbered with one code range per
// function start (rows and ranges are appended to).
void xl_game_rows_build(std::vector<XlGameRow> &in, std::vector<PsxGameDispatchEntry> &rows,
                        std::vector<PsxCodeRange> &ranges);

// Rows of a game function: its entry, a row per resume point (blocks of the
// alias body resume through the first trampoline) and a function-entry row
// per extra entry point (its trampoline); all carry the whole function's
// code range. With no main body (null) its own rows are left out.
template <class Fn> void xl_add_game_rows(XlSink &s, PsxNativeFn main, const PsxNativeFn *trampolines) {
  const PsxCodeRange range = {Fn::entry, xl_fn_words<Fn>() * 4u};
  for (const XlBlock &b : Fn::blocks) {
    u32 c = 0;
    while (c < Fn::cases.size() && Fn::cases[c] != b.pc) ++c;
    if (b.pc == Fn::entry) {
      if (main) s.game.push_back({b.pc, 0u, range, main});
    } else if (c < Fn::cases.size()) {
      s.game.push_back({b.pc, 0u, range, trampolines[c]});
    } else {
      const PsxNativeFn fn = xl_is_alias<Fn>(b.pc) ? trampolines[0] : main;
      if (fn) s.game.push_back({b.pc, b.pc, range, fn});
    }
  }
  ++s.declared;
}

// Rows of a BIOS function: its key, then the key of each continuation entry.
template <class Fn> void xl_add_bios_rows(XlSink &s, PsxNativeFn fn, const PsxNativeFn *conts) {
  s.bios.push_back({Fn::key, fn});
  s.bios_functions.push_back(Fn::key);
  for (u32 i = 1; i < Fn::blocks.size(); ++i)
    s.bios.push_back({xl_bios_key(Fn::blocks[i].pc), conts[i - 1]});
  ++s.declared;
}

namespace {
// Declaration number N of this file; numbers that declare nothing add nothing.
template <int N> struct XlDecl {
  static constexpr bool declared = false;
  static void add(XlSink &) {}
};
template <int Lo, int Hi> void xl_add_range(XlSink &s) {
  if constexpr (Hi - Lo == 1) {
    XlDecl<Lo>::add(s);
  } else if constexpr (Hi - Lo > 1) {
    xl_add_range<Lo, Lo + (Hi - Lo) / 2>(s);
    xl_add_range<Lo + (Hi - Lo) / 2, Hi>(s);
  }
}
template <int Lo, int Hi> constexpr u32 xl_count_range() {
  if constexpr (Hi - Lo == 1)
    return XlDecl<Lo>::declared ? 1u : 0u;
  else if constexpr (Hi - Lo > 1)
    return xl_count_range<Lo, Lo + (Hi - Lo) / 2>() + xl_count_range<Lo + (Hi - Lo) / 2, Hi>();
  else
    return 0u;
}
} // namespace

// One declaration: `...` adds its rows to the sink s.
#define XL_DECL(...)                                                                                         \
  namespace {                                                                                                \
  template <> struct XlDecl<__COUNTER__> {                                                                   \
    static constexpr bool declared = true;                                                                   \
    static void add(XlSink &s) { __VA_ARGS__; }                                                              \
  };                                                                                                         \
  }

// The end of a translated file (the build appends it): `void
// xl_file_<id>(XlSink &)` adds the rows of every declaration above it and
// how many there are.
#define XL_FILE_END(id) XL_FILE_END_(id, __COUNTER__)
#define XL_FILE_END_(id, n)                                                                                  \
  void xl_file_##id(XlSink &s) {                                                                             \
    s.expected += xl_count_range<0, n>();                                                                    \
    xl_add_range<0, n>(s);                                                                                   \
  }
