// Everything a translated source file needs: the declarations of its
// functions, their blocks, one form per guest instruction and the
// transfers. Include it after any other header: the forms are named by
// their mnemonics (ADDIU, LW, BEQ, JR, ...). docs/translated-code.md shows
// how a function is written with them.
#pragma once

#include "core/cpu/cpu.h"
#include "core/dispatch/syscall.h"
#include "translated/kit/xl_frame.h"
#include "translated/kit/xl_ops.h"


// Dispatch rows derived from the declarations: each function declares itself
// once with its block list, and that declaration yields its table rows, its
// continuation entries (BIOS) and its code range (game). The build ends every
// translated file with XL_FILE_END, which gathers the file's declarations;
// the collection (translated/kit/xl_tables.h) sorts every file's rows.
// Where a file's declarations put their rows (translated/kit/xl_sink.h): the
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

// The declaration of a translated function: its number, the size of its
// first block and its resume points with their blocks' sizes, as its Part
// gives them. The declaration opens the function's body; XL_END closes it.
//
//   XL_GAME_FN(8010AEC8, 3, (8010AED4, 2), (8010AEDC, 5), ...)
//   XL_BIOS_FN(00000540, 2, (BFC1E51C, 3))      // resume points in ROM form
//
// A third number in a pair counts the data words (a table the code reads)
// between that block's instructions and the next block: (BFC1E540, 15, 4).
//
// The kit checks that each block starts where the one before it ends; it
// derives the function's size, its table rows, its continuation entries
// (BIOS) and its code range (game) from the list.
#define XL_GAME_ROW_(a, n, ...) , {XL_HEX(a), (n) __VA_OPT__(, __VA_ARGS__)}
#define XL_BIOS_ROW_(a, n, ...) , {xl_bios_pc(xl_bios_key(XL_HEX(a))), (n) __VA_OPT__(, __VA_ARGS__)}
#define XL_ROW_game(T, p) XL_APPLY(XL_GAME_ROW_, p)
#define XL_ROW_bios(T, p) XL_APPLY(XL_BIOS_ROW_, p)
#define XL_LISTED(T, p) XL_APPLY(XL_LISTED_, (T, XL_UNPAREN p))
#define XL_LISTED_(T, a, n, ...)                                                                             \
  static_assert((n) > 0, "block 0x" #a " has no instructions");                                              \
  static_assert(xl_follows<XlFn_##T>(xl_listed_pc<XlFn_##T>(XL_HEX(a))),                                     \
                "block 0x" #a " does not start where the block before it ends");                            \
  static_assert(XlFn_##T::kind == XlKind::game || XL_HEX(a) == xl_bios_resume_form(xl_bios_pc(xl_bios_key(XL_HEX(a)))), \
                "resume point 0x" #a " is not written in its uncached ROM form");

// The description of the function T (see translated/kit/xl_frame.h).
#define XL_FN_LIST(T, kind_, entry_pc, n, CASES, ALSO, ...)                                                  \
  namespace {                                                                                                \
  struct XlFn_##T {                                                                                          \
    static constexpr XlKind kind = XlKind::kind_;                                                            \
    static constexpr u32 key = XL_HEX(T);                                                                    \
    static constexpr u32 entry = (entry_pc);                                                                 \
    static constexpr auto blocks =                                                                           \
        xl_list<XlBlock>({{entry, (n)} __VA_OPT__(XL_EACH(XL_ROW_##kind_, T, __VA_ARGS__))});                \
    static constexpr auto cases = CASES;                                                                     \
    static constexpr auto alias_also = ALSO;                                                                 \
  };                                                                                                         \
  static_assert((n) > 0, "the first block of 0x" #T " has no instructions");                                 \
  __VA_OPT__(XL_EACH(XL_LISTED, T, __VA_ARGS__))                                                             \
  static_assert(xl_cases_ok<XlFn_##T>(), "the extra entry points of 0x" #T " do not ascend through its blocks"); \
  static_assert(xl_also_ok<XlFn_##T>(), "the shared blocks of 0x" #T " are no blocks between its entry and its first entry point"); \
  static_assert(XlFn_##T::blocks.back().data == 0, "the data words of 0x" #T " are followed by no block");      \
  }
#define XL_NO_CASES XlList<u32, 0>{}

// ---- game code ----------------------------------------------------------------

#define XL_GAME_FN(F, n, ...)                                                                                \
  XL_FN_LIST(F, game, XL_HEX(F), n, XL_NO_CASES, XL_NO_CASES __VA_OPT__(, ) __VA_ARGS__)                                  \
  extern "C" void func_##F(CPUState *cpu);                                                                   \
  XL_DECL(xl_add_game_rows<XlFn_##F>(s, func_##F, nullptr))                                                  \
  XL_MAIN_BODY(func_##F, F)

// A game function whose computed jump reaches the extra entry points CASES,
// a parenthesised list: the blocks from the first of them on form its alias
// body (XL_ALIAS_BODY), and each gets an entry trampoline with a row of its
// own.
#define XL_GAME_SWITCH_FN(F, CASES, n, ...)                                                                  \
  XL_FN_LIST(F, game, XL_HEX(F), n, xl_list<u32>({XL_EACH(XL_CASE_HEX, F, XL_UNPAREN CASES)}),               \
             XL_NO_CASES, __VA_ARGS__)                                                                       \
  XL_SWITCH_ENTRIES(F, CASES)
// The same where the alias body also holds ALSO, a parenthesised list of
// blocks between the entry and the first extra entry point (code the cases
// share, laid out among the main body's blocks). A block of either body that
// runs into a block of the other leaves through the dispatcher there.
#define XL_GAME_SWITCH_FN_SHARED(F, CASES, ALSO, n, ...)                                                     \
  XL_FN_LIST(F, game, XL_HEX(F), n, xl_list<u32>({XL_EACH(XL_CASE_HEX, F, XL_UNPAREN CASES)}),               \
             xl_list<u32>({XL_EACH(XL_CASE_HEX, F, XL_UNPAREN ALSO)}), __VA_ARGS__)                          \
  XL_SWITCH_ENTRIES(F, CASES)
// The alias body alone of such a function whose main body is not translated
// yet: the same declaration, the entry trampolines and every row but the
// main body's; XL_ALIAS_BODY(F) follows it directly.
#define XL_GAME_SWITCH_ALIAS_ONLY(F, CASES, ALSO, n, ...)                                                    \
  XL_FN_LIST(F, game, XL_HEX(F), n, xl_list<u32>({XL_EACH(XL_CASE_HEX, F, XL_UNPAREN CASES)}),               \
             xl_list<u32>({XL_EACH(XL_CASE_HEX, F, XL_UNPAREN ALSO)}), __VA_ARGS__)                          \
  extern "C" void psx_alias_body_##F(CPUState *cpu, u32 entry);                                              \
  XL_EACH(XL_TRAMPOLINE, F, XL_UNPAREN CASES)                                                                \
  XL_DECL(static constexpr XlNative trampolines[] = {XL_EACH(XL_TRAMPOLINE_FN, F, XL_UNPAREN CASES)};        \
          xl_add_game_rows<XlFn_##F>(s, nullptr, trampolines))
#define XL_SWITCH_ENTRIES(F, CASES)                                                                          \
  extern "C" void func_##F(CPUState *cpu);                                                                   \
  extern "C" void psx_alias_body_##F(CPUState *cpu, u32 entry);                                              \
  XL_EACH(XL_TRAMPOLINE, F, XL_UNPAREN CASES)                                                                \
  XL_DECL(static constexpr XlNative trampolines[] = {XL_EACH(XL_TRAMPOLINE_FN, F, XL_UNPAREN CASES)};        \
          xl_add_game_rows<XlFn_##F>(s, func_##F, trampolines))                                              \
  XL_MAIN_BODY(func_##F, F)
#define XL_CASE_HEX(F, C) XL_HEX(C),
#define XL_TRAMPOLINE_FN(F, C) func_##C,
#define XL_TRAMPOLINE(F, C)                                                                                  \
  extern "C" void func_##C(CPUState *cpu) {                                                                  \
    g_psx_last_fn_entry = XL_HEX(C);                                                                         \
    psx_alias_body_##F(cpu, XL_HEX(C));                                                                      \
  }

// ---- BIOS code ----------------------------------------------------------------

// K is the function's dispatch key (the address with the top three bits
// clear); its code runs at xl_bios_pc(K), where its blocks and instructions
// are named. Resume points are listed in their uncached ROM form, each
// getting its continuation entry ReduZERE_func_K_cont_A.
#define XL_BIOS_FN(K, n, ...)                                                                                \
  XL_FN_LIST(K, bios, xl_bios_pc(XL_HEX(K)), n, XL_NO_CASES, XL_NO_CASES __VA_OPT__(, ) __VA_ARGS__)                      \
  extern "C" void ReduZERE_func_##K(CPUState *cpu);                                                          \
  __VA_OPT__(XL_EACH(XL_BIOS_CONT, K, __VA_ARGS__))                                                          \
  XL_DECL(static constexpr XlNative conts[] = {nullptr __VA_OPT__(XL_EACH(XL_BIOS_CONT_FN, K, __VA_ARGS__))}; \
          xl_add_bios_rows<XlFn_##K>(s, ReduZERE_func_##K, conts + 1))                                       \
  XL_MAIN_BODY(ReduZERE_func_##K, K)
#define XL_BIOS_CONT(K, p) XL_APPLY(XL_BIOS_CONT_, (K, XL_UNPAREN p))
#define XL_BIOS_CONT_(K, A, n, ...)                                                                          \
  extern "C" void ReduZERE_func_##K##_cont_##A(CPUState *cpu) {                                              \
    cpu->pc = XL_HEX(A);                                                                                     \
    ReduZERE_func_##K(cpu);                                                                                  \
  }
#define XL_BIOS_CONT_FN(K, p) XL_APPLY(XL_BIOS_CONT_FN_, (K, XL_UNPAREN p))
#define XL_BIOS_CONT_FN_(K, A, n, ...) , ReduZERE_func_##K##_cont_##A

// A game address with no routine and no row (the word after the last
// routine of the game text): the miss handler gets it and its physical form.
#define XL_GAME_NO_CODE(F)                                                                                   \
  extern "C" void func_##F(CPUState *cpu) { psx_unknown_dispatch(cpu, XL_HEX(F), XL_HEX(F) & 0x1FFFFFFFu); }

// A table row with no code: the miss handler gets the ROM location of the
// bytes and the row's key.
#define XL_BIOS_NO_CODE(K, rom)                                                                              \
  extern "C" void ReduZERE_func_##K(CPUState *cpu) { psx_unknown_dispatch(cpu, XL_HEX(rom), XL_HEX(K)); }    \
  XL_DECL(xl_sink_bios_row(s, XL_HEX(K), ReduZERE_func_##K); xl_sink_bios_function(s, XL_HEX(K)); xl_sink_declared(s))
