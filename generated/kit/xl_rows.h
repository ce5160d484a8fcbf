// Private to generated/kit.
// Dispatch rows derived from the declarations: each function declares itself
// once with its block list, and that declaration yields its table rows, its
// continuation entries (BIOS) and its code range (game). The build ends every
// translated file with XL_FILE_END, which gathers the file's declarations;
// the collection (generated/kit/xl_tables.h) sorts every file's rows.
#pragma once

#include "core/cpu/cpu.h"
#include "generated/kit/xl_fn.h"

// Where a file's declarations put their rows (generated/kit/xl_sink.h): the
// rows are added once, at the collection, through these calls, so that a
// translated file compiles none of the containers.
struct XlSink;
void xl_sink_game_row(XlSink &s, u32 address, u32 resume_pc, u32 range_start, u32 range_length,
                      void (*fn)(CPUState *));
void xl_sink_bios_row(XlSink &s, u32 key, void (*fn)(CPUState *));
void xl_sink_bios_function(XlSink &s, u32 key);
void xl_sink_declared(XlSink &s);
void xl_sink_expect(XlSink &s, u32 functions);

// A translated file as the build lists it: its path and its rows.
struct XlFile {
  const char *path;
  void (*rows)(XlSink &s);
};

// Rows of a game function: its entry, a row per resume point (blocks of the
// alias body resume through the first trampoline) and a function-entry row
// per extra entry point (its trampoline); all carry the whole function's
// code range. With no main body (null) its own rows are left out.
typedef void (*XlNative)(CPUState *cpu);
template <class Fn> void xl_add_game_rows(XlSink &s, XlNative main, const XlNative *trampolines) {
  const u32 length = xl_fn_words<Fn>() * 4u;
  for (const XlBlock &b : Fn::blocks) {
    u32 c = 0;
    while (c < Fn::cases.size() && Fn::cases[c] != b.pc) ++c;
    if (b.pc == Fn::entry) {
      if (main) xl_sink_game_row(s, b.pc, 0u, Fn::entry, length, main);
    } else if (c < Fn::cases.size()) {
      xl_sink_game_row(s, b.pc, 0u, Fn::entry, length, trampolines[c]);
    } else {
      const XlNative fn = xl_is_alias<Fn>(b.pc) ? trampolines[0] : main;
      if (fn) xl_sink_game_row(s, b.pc, b.pc, Fn::entry, length, fn);
    }
  }
  xl_sink_declared(s);
}

// Rows of a BIOS function: its key, then the key of each continuation entry.
template <class Fn> void xl_add_bios_rows(XlSink &s, XlNative fn, const XlNative *conts) {
  xl_sink_bios_row(s, Fn::key, fn);
  xl_sink_bios_function(s, Fn::key);
  for (u32 i = 1; i < Fn::blocks.size(); ++i) xl_sink_bios_row(s, xl_bios_key(Fn::blocks[i].pc), conts[i - 1]);
  xl_sink_declared(s);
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
    xl_sink_expect(s, xl_count_range<0, n>());                                                               \
    xl_add_range<0, n>(s);                                                                                   \
  }
