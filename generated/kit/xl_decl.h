// Private to generated/kit.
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
#pragma once

#include "generated/kit/xl_frame.h"
#include "generated/kit/xl_rows.h"
#include "core/cpu/contract.h"
#include "core/dispatch/syscall.h"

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

// The description of the function T (see generated/kit/xl_fn.h).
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
