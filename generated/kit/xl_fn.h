// Private to generated/kit.
// The structure of a translated function as its declaration lists it (its
// blocks with their sizes and the extra entry points of a computed jump) and
// what the kit derives from it at compile time: block and function sizes,
// resume keys, where a transfer lands and which instructions fetch a line.
//
// A function's description is a type with the static members kind, key (the
// number in its name), entry (the pc of its first instruction), blocks (in
// ascending order, the entry block first) and cases (the extra entry points).
#pragma once

#include "core/types/types.h"

// A list the kit fills at compile time (a function's blocks, its extra entry
// points, the lines of a block), in place of the standard array, whose
// header would be a third of what a translated file reads.
template <class T, u32 N> struct XlList {
  T v[N ? N : 1];
  static constexpr u32 size() { return N; }
  static constexpr bool empty() { return N == 0; }
  constexpr T &operator[](u32 i) { return v[i]; }
  constexpr const T &operator[](u32 i) const { return v[i]; }
  constexpr const T *begin() const { return v; }
  constexpr const T *end() const { return v + N; }
  constexpr const T &back() const { return v[N - 1]; }
};
template <class T, size_t N> constexpr XlList<T, (u32)N> xl_list(T (&&a)[N]) {
  XlList<T, (u32)N> l{};
  for (u32 i = 0; i < N; ++i) l.v[i] = a[i];
  return l;
}

struct XlBlock {
  u32 pc;       // guest address of the block's first instruction
  u32 n;        // instructions
  u32 data = 0; // data words between its instructions and the next block
};

enum class XlKind { game, bios };

// A polling wait, or a routine each of its passes calls, by the number in
// its name: its blocks, once off their record (a port read, a block opening
// in a load's shadow), take it up again as soon as the load state allows
// (xl_ops.h). Written before the function's declaration:
// XL_POLLING(80107C18).
template <u32 key> inline constexpr bool xl_polling = false;
#define XL_POLLING(F) template <> inline constexpr bool xl_polling<0x##F##u> = true;

// A physical address in the shell's RAM copy at 0x30000 moved onto its place
// in the ROM; any other address unchanged.
constexpr u32 xl_bios_shell_fold(u32 k) { return k - 0x30000u < 0x13D44u ? k + 0x1FBDA500u : k; }

// The dispatch key of a BIOS address: segment bits off, the kernel's ROM
// copy folded onto its RAM, the shell's RAM onto its ROM.
constexpr u32 xl_bios_key(u32 address) {
  u32 k = address & 0x1FFFFFFFu;
  if (k - 0x1FC1E4D4u < 0x46A0u) k -= 0x1FC1DFD4u;
  return xl_bios_shell_fold(k);
}

constexpr bool xl_bios_kernel_key(u32 key) { return key - 0x500u < 0x46A0u; }
constexpr bool xl_bios_shell_key(u32 key) { return key - 0x1FC0A500u < 0x13D44u; }

// The pc a BIOS trap reports: the shell's in its uncached ROM form, as its
// keys are, every other pc as it runs.
constexpr u32 xl_bios_trap_pc(u32 pc) {
  const u32 k = xl_bios_shell_fold(pc & 0x1FFFFFFFu);
  return xl_bios_shell_key(k) ? k | 0xA0000000u : pc;
}

// Where BIOS code with this key runs: the kernel from RAM, the shell from
// its RAM copy at 0x80030000, the rest from the uncached ROM.
constexpr u32 xl_bios_pc(u32 key) {
  if (xl_bios_kernel_key(key)) return key;
  if (xl_bios_shell_key(key)) return key - 0x1FC0A500u + 0x80030000u;
  return key | 0xA0000000u;
}

// The resume key of a BIOS block: its place in the ROM image, uncached
// (0xBFC1E51C for the kernel block at 0x548).
constexpr u32 xl_bios_resume_form(u32 pc) {
  u32 k = xl_bios_key(pc);
  if (xl_bios_kernel_key(k)) k += 0x1FC1DFD4u;
  return k | 0xA0000000u;
}

// The pc of a block as the declaration names it: BIOS resume points are
// listed in their resume form.
template <class Fn> constexpr u32 xl_listed_pc(u32 a) {
  return Fn::kind == XlKind::bios ? xl_bios_pc(xl_bios_key(a)) : a;
}

template <class Fn> constexpr int xl_index(u32 pc) {
  for (u32 i = 0; i < Fn::blocks.size(); ++i)
    if (Fn::blocks[i].pc == pc) return (int)i;
  return -1;
}
template <class Fn> constexpr bool xl_has(u32 pc) { return xl_index<Fn>(pc) >= 0; }
// Instructions of the block at pc (1 for no block, so that only the first
// error shows).
template <class Fn> constexpr u32 xl_size(u32 pc) {
  const int i = xl_index<Fn>(pc);
  return i < 0 ? 1u : Fn::blocks[(u32)i].n;
}
// The address after the function's last instruction.
template <class Fn> constexpr u32 xl_fn_end() { return Fn::blocks.back().pc + 4u * Fn::blocks.back().n; }
template <class Fn> constexpr u32 xl_fn_words() { return (xl_fn_end<Fn>() - Fn::entry) / 4u; }
// An address of the function's own code: the data words between its blocks
// are not (another function's code may lie there).
template <class Fn> constexpr bool xl_inside(u32 a) {
  if (a - Fn::entry >= xl_fn_end<Fn>() - Fn::entry) return false;
  for (const XlBlock &b : Fn::blocks)
    if (a - (b.pc + 4u * b.n) < 4u * b.data) return false;
  return true;
}

// Data words that follow the instructions of the block at pc.
template <class Fn> constexpr u32 xl_data_words(u32 pc) {
  const int i = xl_index<Fn>(pc);
  return i < 0 ? 0u : Fn::blocks[(u32)i].data;
}

// A block starts where the one before it ends (past its data words), or one
// instruction earlier when that one ends in a transfer whose delay slot is
// this block's first instruction.
template <class Fn> constexpr bool xl_follows(u32 pc) {
  const int i = xl_index<Fn>(pc);
  if (i <= 0) return i == 0;
  const XlBlock &b = Fn::blocks[(u32)i - 1];
  const u32 end = b.pc + 4u * b.n;
  return b.n > 0 && (pc == end + 4u * b.data || (b.data == 0 && pc + 4u == end));
}

template <class Fn> constexpr bool xl_is_case(u32 pc) {
  for (u32 c : Fn::cases)
    if (c == pc) return true;
  return false;
}
template <class Fn> constexpr u32 xl_first_case() { return Fn::cases.empty() ? xl_fn_end<Fn>() : Fn::cases[0]; }
// The extra entry points ascend after the entry, and each starts a block.
template <class Fn> constexpr bool xl_cases_ok() {
  u32 last = Fn::entry;
  for (u32 c : Fn::cases) {
    if (c <= last || !xl_has<Fn>(c)) return false;
    last = c;
  }
  return true;
}

// The shared blocks lie between the entry and the first extra entry point,
// in ascending order, and each starts a block.
template <class Fn> constexpr bool xl_also_ok() {
  u32 last = Fn::entry;
  for (u32 c : Fn::alias_also) {
    if (c <= last || c >= xl_first_case<Fn>() || !xl_has<Fn>(c)) return false;
    last = c;
  }
  return true;
}

// A function with extra entry points has two bodies: the alias body holds
// the blocks from the first of them to the end and the shared blocks, the
// main one every other block.
template <class Fn> constexpr bool xl_is_alias(u32 a) {
  if (Fn::cases.empty()) return false;
  if (a >= xl_first_case<Fn>()) return true;
  for (u32 c : Fn::alias_also)
    if (c == a) return true;
  return false;
}
template <class Fn> constexpr bool xl_in_body(u32 a, bool alias) {
  return xl_has<Fn>(a) && xl_is_alias<Fn>(a) == alias;
}
// The first block of a body.
template <class Fn> constexpr u32 xl_body_start(bool alias) {
  for (const XlBlock &b : Fn::blocks)
    if (xl_is_alias<Fn>(b.pc) == alias) return b.pc;
  return xl_fn_end<Fn>();
}
// The block the list gives after the one at pc (the function's end after
// the last).
template <class Fn> constexpr u32 xl_next_listed(u32 pc) {
  const int i = xl_index<Fn>(pc);
  return i >= 0 && (u32)i + 1u < Fn::blocks.size() ? Fn::blocks[(u32)i + 1u].pc : xl_fn_end<Fn>();
}
// The block at pc runs into a block of the other body.
template <class Fn> constexpr bool xl_runs_across(u32 pc) {
  const u32 next = xl_next_listed<Fn>(pc);
  return xl_has<Fn>(pc) && xl_has<Fn>(next) && xl_is_alias<Fn>(next) != xl_is_alias<Fn>(pc);
}
// The block of the same body that the list gives next after the one at pc.
template <class Fn> constexpr u32 xl_next_in_body(u32 pc) {
  const bool alias = xl_is_alias<Fn>(pc);
  for (u32 a = xl_next_listed<Fn>(pc); xl_has<Fn>(a); a = xl_next_listed<Fn>(a))
    if (xl_is_alias<Fn>(a) == alias) return a;
  return xl_fn_end<Fn>();
}
// The body ends with its last block.
template <class Fn> constexpr bool xl_body_ends_at(u32 end, bool alias) {
  u32 last_end = 0;
  for (const XlBlock &b : Fn::blocks)
    if (xl_is_alias<Fn>(b.pc) == alias) last_end = b.pc + 4u * b.n;
  return end == last_end;
}
// A main body with a single block has no resume point: it never reads pc.
template <class Fn> constexpr bool xl_leaf() {
  u32 main = 0;
  for (const XlBlock &b : Fn::blocks) main += xl_is_alias<Fn>(b.pc) ? 0u : 1u;
  return main == 1;
}

// The value that resumes the block at pc in its body's switch: the pc for
// game code, the resume form for BIOS code. The entry block is reached only
// from the top; its value (odd) is no resume key.
template <class Fn> constexpr u32 xl_case_key(u32 pc) {
  if (pc == Fn::entry) return pc | 1u;
  return Fn::kind == XlKind::bios ? xl_bios_resume_form(pc) : pc;
}

// A call returns to a block of its function, or to its end when nothing
// follows the call.
template <class Fn> constexpr bool xl_returns_to(u32 a) { return xl_has<Fn>(a) || a == xl_fn_end<Fn>(); }

// The instruction at pc fetches its line: the first of its block, the first
// of a 16-byte line, and every instruction of uncached code (which keeps no
// line). Kernel code keeps the lines of the ROM copy it was translated from:
// it fetches where the ROM form starts a line, at RAM addresses ending in C.
constexpr bool xl_fetches(u32 pc, u32 block) {
  const u32 line_start = xl_bios_kernel_key(pc) ? 12u : 0u;
  return pc == block || (pc & 15u) == line_start || pc >= 0xA0000000u;
}
