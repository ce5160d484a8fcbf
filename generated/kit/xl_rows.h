// Dispatch rows derived from the functions: each function declares itself
// once, with its resume list, and that declaration yields its table rows,
// its continuation entries (BIOS) and its code range (game). XL_FILE at the
// end of a generated file gathers the file's declarations; the collection
// (generated/xl_tables.h) sorts every file's rows and refuses duplicates.
#pragma once

#include "core/dispatch/bios_backend.h"
#include "core/dispatch/dispatch_game.h"

#include <utility>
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
};

// Game rows sorted by masked address and numbered with one code range per
// function start (rows and ranges are appended to).
void xl_game_rows_build(std::vector<XlGameRow> &in, std::vector<PsxGameDispatchEntry> &rows,
                        std::vector<PsxCodeRange> &ranges);

// The dispatch key of a BIOS address: segment bits off, the kernel's ROM
// copy folded onto its RAM, the shell's RAM onto its ROM.
constexpr u32 xl_bios_key(u32 address) {
  u32 k = address & 0x1FFFFFFFu;
  if (k - 0x1FC1E4D4u < 0x46A0u) k -= 0x1FC1DFD4u;
  if (k - 0x30000u < 0x13D44u) k += 0x1FBDA500u;
  return k;
}

namespace {
// Declaration number N of this file; unused numbers add nothing.
template <int N> struct XlDecl {
  static void add(XlSink &) {}
};
template <int... I> void xl_add_all(XlSink &s, std::integer_sequence<int, I...>) {
  (XlDecl<I>::add(s), ...);
}
} // namespace

#define XL_GAME_ROW(F, a) s.game.push_back({0x##a##u, 0x##a##u, {0x##F##u, n_ * 4u}, func_##F});
// A game function with `instructions` guest instructions from F.
#define XL_GAME_FN(F, instructions, RESUMES)                         \
  extern "C" void func_##F(CPUState *cpu);                           \
  namespace {                                                        \
  template <> struct XlDecl<__COUNTER__> {                           \
    static void add(XlSink &s) {                                     \
      const u32 n_ = (instructions);                                 \
      s.game.push_back({0x##F##u, 0u, {0x##F##u, n_ * 4u}, func_##F}); \
      RESUMES(XL_GAME_ROW, F)                                        \
    }                                                                \
  };                                                                 \
  }                                                                  \
  extern "C" void func_##F(CPUState *cpu)
#define XL_NO_RESUMES(X, F)

// The alias body of the function at F: the blocks its computed jump reaches.
#define XL_ALIAS_BODY(F) extern "C" void psx_alias_body_##F(CPUState *cpu, u32 entry)
// The trampoline for case address C of F: its case row, and for the first
// trampoline the body's resume points (RESUMES), all with F's code range.
#define XL_TRAMP_ROW(F, a) s.game.push_back({0x##a##u, 0x##a##u, {0x##F##u, n_ * 4u}, fn_});
#define XL_TRAMPOLINE_FN(F, C, instructions, RESUMES)                \
  XL_ALIAS_BODY(F);                                                  \
  extern "C" void func_##C(CPUState *cpu);                           \
  namespace {                                                        \
  template <> struct XlDecl<__COUNTER__> {                           \
    static void add(XlSink &s) {                                     \
      const u32 n_ = (instructions);                                 \
      const PsxNativeFn fn_ = func_##C;                              \
      s.game.push_back({0x##C##u, 0u, {0x##F##u, n_ * 4u}, fn_});    \
      RESUMES(XL_TRAMP_ROW, F)                                       \
    }                                                                \
  };                                                                 \
  }                                                                  \
  XL_TRAMPOLINE(F, C)

// A BIOS function and its continuation entries, ReduZERE_func_F_cont_A.
#define XL_BIOS_CONT_DECL(F, A) extern "C" void ReduZERE_func_##F##_cont_##A(CPUState *cpu);
#define XL_BIOS_CONT_DEF(F, A)                                  \
  extern "C" void ReduZERE_func_##F##_cont_##A(CPUState *cpu) { \
    cpu->pc = 0x##A##u;                                         \
    ReduZERE_func_##F(cpu);                                     \
  }
#define XL_BIOS_ROW(F, A) s.bios.push_back({xl_bios_key(0x##A##u), ReduZERE_func_##F##_cont_##A});
#define XL_BIOS_FN(F, RESUMES)                              \
  extern "C" void ReduZERE_func_##F(CPUState *cpu);         \
  RESUMES(XL_BIOS_CONT_DEF, F)                              \
  namespace {                                               \
  template <> struct XlDecl<__COUNTER__> {                  \
    static void add(XlSink &s) {                            \
      s.bios.push_back({0x##F##u, ReduZERE_func_##F});      \
      s.bios_functions.push_back(0x##F##u);                 \
      RESUMES(XL_BIOS_ROW, F)                               \
    }                                                       \
  };                                                        \
  }                                                         \
  extern "C" void ReduZERE_func_##F(CPUState *cpu)

// Closes a generated file: `void xl_file_<name>(XlSink &)` adds its rows.
#define XL_FILE(name)                                                             \
  void xl_file_##name(XlSink &s) { xl_add_all(s, std::make_integer_sequence<int, __COUNTER__>{}); }
