// Private to translated/kit.
// The frame of a translated function: entry and resume, blocks, the edges
// between them and the ways out through the dispatcher.
//
// A body is one switch over its resume key with a case per block, each
// block in a scope of its own, so nothing declared in one block is seen in
// the next: a guest value lives in guest registers or memory across every
// block edge, where the dispatcher may leave and re-enter the function with
// nothing but CPUState. A jump to a block of the same body sets the key and
// re-enters the switch.
//
// Inside a block the kit follows the CPU's load state at compile time: each
// form names its record after its counter (xl_r_<n>) and finds the one
// before it by the counter before its own, so the timing of a block's
// instructions is constant and only the stores that write it back cost host
// code (core/cpu/cycles.h).
#pragma once

#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/irq/irq_regs.h"
#include "core/types/types.h"
#include "translated/kit/xl_pp.h"

// The structure of a translated function as its declaration lists it (its
// blocks with their sizes and the extra entry points of a computed jump) and
// what the kit derives from it at compile time: block and function sizes,
// resume keys, where a transfer lands and which instructions fetch a line.
//
// A function's description is a type with the static members kind, key (the
// number in its name), entry (the pc of its first instruction), blocks (in
// ascending order, the entry block first) and cases (the extra entry points).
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

// The targets of a translated function's transfers out of it, as the kit
// knows them at compile time: every call, jump, branch and fall-through
// whose target lies outside the body leaves one note in the section
// xl_edge_notes, a constant the compiler keeps although nothing reads it
// at run time. The closure check (tests/translated/kit/xl_closure.h) reads
// them all and looks each target up in the dispatch tables.
// What kind of transfer a note stands for.
enum XlEdgeKind : u32 {
  xl_edge_call = 1,       // JAL, BLTZAL, BGEZAL
  xl_edge_jump = 2,       // J, B and the taken branches
  xl_edge_next = 3,       // a branch not taken, to the instruction after its slot
  xl_edge_falls_into = 4, // XL_FALLS_INTO
  xl_edge_falls_out = 5,  // XL_FALLS_OUT
  xl_edge_case = 6,       // an entry of a JR_TABLE list
  xl_edge_guard = 7,      // a host guard's taken edge
};

// One note: 16 bytes and aligned to them, so the section is an array.
struct alignas(16) XlEdgeNote {
  u32 tag;  // xl_edge_tag(kind, bios)
  u32 from; // the pc of the transfer (the block's, for a guard)
  u32 to;   // its target as the code names it
  u32 fn;   // the key of the function the transfer lies in
};

constexpr u32 xl_edge_magic = 0x58450000u; // 'XE'
constexpr u32 xl_edge_tag(u32 kind, bool bios) { return xl_edge_magic | kind << 8 | (bios ? 1u : 0u); }
constexpr u32 xl_edge_kind(u32 tag) { return tag >> 8 & 0xFFu; }
constexpr bool xl_edge_bios(u32 tag) { return (tag & 1u) != 0; }
constexpr bool xl_edge_valid(u32 tag) { return (tag & 0xFFFF0000u) == xl_edge_magic; }

// The note of a transfer at `from` to `to`, inside a function body (xl_fn
// and xl_bios in scope). A statement of its own; it runs no code.
#define XL_NOTE_EDGE(kind, from, to)                                                                         \
  do {                                                                                                       \
    [[gnu::used, gnu::section("xl_edge_notes")]] static constexpr XlEdgeNote xl_note = {                     \
        xl_edge_tag((kind), xl_bios != 0), (from), (to), xl_fn::key};                                        \
  } while (0)

PSX_EXTERN_C_BEGIN
// Every note linked into the program (none: count 0).
const XlEdgeNote *xl_edge_notes(u32 *count);
PSX_EXTERN_C_END

// What translated code calls out of line: the test switches, the steps and
// accesses of a block that is not on its record, the rare ways out of one
// that is, and the slow halves of its edges. Defined in xl_calls.cpp.
#define XL_INLINE static inline __attribute__((always_inline))

// What a call that may change the modes hands back: the batch as it left it
// and whether the blocks may still step on their records.
struct XlBack {
  u32 batch;
  u32 ok;
};

// A read through the bus on a block's record: the value, the latency the
// load takes and the batch after it.
struct XlPortRead {
  u32 value, latency, batch;
};

PSX_EXTERN_C_BEGIN

// Test switch: 1, every interrupt check inside a function also leaves it,
// so the dispatcher re-enters it through the resume row of the target; 2,
// every block start leaves it too, fall-through edges included.
extern s32 g_xl_leave_at_checks;
void xl_leave_at_checks_set(s32 how);
// Test switch: non-zero, an endless guest loop leaves to the dispatcher
// after that many more turns instead of spinning on natively.
extern u32 g_xl_spin_turns;
// Test switch: when set, told of every load (kind = its width in bytes)
// and every GTE command (kind 0, the command field as value). Stores are
// seen through the CPUState write accessors.
typedef void (*XlTraceFn)(u32 kind, u32 address, u32 value);
extern XlTraceFn g_xl_trace;
void xl_trace_set(XlTraceFn fn);
// Test switch: when set, told of every game function entry that runs
// natively: a routine starting at its top, a case entry of a second body at
// its own block (however it was reached: dispatched, branched or run into).
typedef void (*XlEntryFn)(u32 address);
extern XlEntryFn g_xl_entry_watch;

// Whether blocks may step on their records (BIOS code is never sliced;
// the trace switch keeps every block off its record).
bool xl_modes_ok_for(bool bios);
// The answer when the word holds a reason: the load timing is read from the
// environment when nothing else says no.
bool xl_modes_ok_slow(bool bios);
// The same from every state g_psx_modes_off answers for, read one by one:
// what the word must agree with.
bool xl_modes_ok_read_all(bool bios);
// Checked builds: stops the program when the word's answer `ok` is not
// the one the states give.
void xl_modes_check(bool bios, bool ok);

// The exit's flush of the batch.
void xl_exit_flush(void);
// Exit bookkeeping, on every way out. Back at the outermost level (or
// already there) no charged cycle may stay in the batch.
void xl_exit(void);
// The commit of an edge on a block's record, the batch b with its charge,
// and the quiet interrupt check: 1 when the check was a quiet one, or a
// handler's own with interrupts off, which only counts itself.
int xl_edge_commit(CPUState *cpu, u32 b);
// The rest of an edge's interrupt check: the full check, after the commit
// and the quiet check when the block was not on its record.
void xl_edge_rest(CPUState *cpu, bool on, u32 target);
// The same for a branch inside the body, then the modes asked again: bit 0
// whether they allow the record, bit 1 when the function leaves instead
// (pc set to target, the exit bookkeeping done unless alias).
int xl_branch_rest(CPUState *cpu, bool on, u32 target, int alias, bool bios);

// The precise-slice preamble of a game block: 1 when the runtime ran it
// (the exit bookkeeping done unless alias). `how` holds the block's
// instruction count, the flag in bit 16 and alias in bit 17.
int xl_slice(CPUState *cpu, u32 block, u32 how);

// ---- a block off its record: the steps on CPUState -------------------------------
// The steps that `steps` holds (their count in bits 0-2, then per step
// three registers of five bits, 0 for none), then the fetch of the line at
// fetch_pc (0: none).
void xl_cpu_run(CPUState *cpu, u64 steps, u32 fetch_pc);
// The fetch of the line at pc with no step left to run: what
// xl_cpu_run(cpu, 0, pc) does, the lookup and a miss's fill.
void xl_fetch_line(CPUState *cpu, u32 pc);
// A block on its record whose line at pc is not held, where the fill's end
// of the load overlap changes nothing the record follows and CPUState holds
// the record's sink: the fill as off the record, with the batch `batch`
// (the record's charge included); the batch after it.
__attribute__((cold)) u32 xl_line_miss(CPUState *cpu, u32 pc, u32 batch);
// The same miss where the fill would end an overlap the record follows:
// the record (packed a, b, with its batch) written back, then the fill on
// CPUState, where the block goes on.
__attribute__((cold)) void xl_line_miss_leaving(CPUState *cpu, u64 a, u64 b, u32 batch, u32 pc);
// The loads tell the trace switch; the aligned word of LWL and LWR does not.
u32 xl_cpu_load_word(CPUState *cpu, u32 addr, u32 rt, u32 mask);
u32 xl_cpu_load_aligned(CPUState *cpu, u32 addr, u32 rt, u32 mask);
u32 xl_cpu_load_half(CPUState *cpu, u32 addr, u32 rt, u32 mask);
u32 xl_cpu_load_byte(CPUState *cpu, u32 addr, u32 rt, u32 mask);

// A load of n bytes at addr that is not plain RAM nor the scratchpad, read
// on a block's record: `batch` is the batch at the load's charge as RAM's,
// to which the latency's difference is added before the bus is read, as the
// timed load on CPUState charges it.
XlPortRead xl_port_read(u32 addr, u32 n, u32 batch);

// ---- accesses and operations that may change the modes -------------------------
// Each writes the record back first when it is given one (a != ~0): the
// packed state a, b and the batch.
XlBack xl_store_word(CPUState *cpu, u64 a, u64 b, u32 batch, u32 addr, u32 v);
XlBack xl_store_half(CPUState *cpu, u64 a, u64 b, u32 batch, u32 addr, u32 v);
XlBack xl_store_byte(CPUState *cpu, u64 a, u64 b, u32 batch, u32 addr, u32 v);
XlBack xl_store_left(CPUState *cpu, u64 a, u64 b, u32 batch, u32 addr, u32 v);
XlBack xl_store_right(CPUState *cpu, u64 a, u64 b, u32 batch, u32 addr, u32 v);

// The multiply and divide unit: HI/LO and its busy time.
void xl_mult(CPUState *cpu, u32 rs, u32 rt);
void xl_multu(CPUState *cpu, u32 rs, u32 rt);
void xl_div(CPUState *cpu, u32 rs, u32 rt);
void xl_divu(CPUState *cpu, u32 rs, u32 rt);

// Coprocessor instructions, each with its step on CPUState; the answer is
// whether the modes still allow the record.
void xl_mfc0(CPUState *cpu, u32 rt, u32 rd);
void xl_mtc0(CPUState *cpu, u32 rd, u32 v);
bool xl_rfe(CPUState *cpu, bool bios);
bool xl_mtc2(CPUState *cpu, u32 rd, u32 v, bool ctrl, bool bios);
bool xl_mfc2(CPUState *cpu, u32 rt, u32 rd, bool ctrl, bool bios);
bool xl_lwc2(CPUState *cpu, u32 rt, u32 addr, bool bios);
bool xl_swc2(CPUState *cpu, u32 pc, u32 rt, u32 addr, bool bios);
bool xl_cop2(CPUState *cpu, u32 command, bool bios);
// SYSCALL: bit 0 when the runtime moved pc (BIOS code leaves), bit 1 the modes.
int xl_syscall(CPUState *cpu, u32 pc, u32 code, bool bios);

PSX_EXTERN_C_END

// Pure waits: a loop whose pass changes nothing but a counter (a word in
// memory the pass steps, and the register that holds it, if any), or
// nothing at all, and reads only words no device changes between two of its
// events (RAM that an interrupt handler writes, I_STAT, a port's status
// between its events). At the top of the loop's head block the kit charges
// the passes that fit before the next device deadline at once, as they
// would have run, and leaves the counter where they would have left it
// (core/interp/wait_skip). Written before the function's declaration,
// naming the head block:
//   XL_PURE_WAIT(BFC07614)
//   XL_COUNTED_WAIT(8010628C, v1, 0x10, sp, -1, -1)  // v1 and 0x10(sp), down by 1, out at -1
//   XL_REG_COUNTED_WAIT(BFC07C34, s5, -1, -1)        // s5 alone, down by 1, out at -1
// (zero for the register: the word alone).
// A wait bounded by a time-out on a root counter, as the controller driver
// keeps one, reads the counter's count once a pass into a register: the
// count, plus the target (0x10000 without one) once it has restarted below
// the start; it leaves once that less the start, in units of 8 clocks
// (eighths of the count on the system clock), reaches the limit. Its passes
// are skipped up to the pass that finds the time-out run out, the counter
// reaching its target or wrapping, or the next device deadline; the start
// and the limit are registers or RAM words:
//   XL_TIMEOUT_WAIT(8012A600, a0, 2, a2, a3)                    // counter 2 into a0
//   XL_TIMEOUT_WAIT_WORDS(8012A6D8, a0, 2, 0x801B3078, 0x801B307C)
struct XlWait {
  u32 blk;  // the head block (0: none)
  u32 reg;  // the register that holds the counter, or a time-out's count (0: none)
  u32 base; // the register its word is addressed by (0: no word)
  s32 off;  // the word at off(base)
  s32 step; // what a pass adds to it: 1 or -1
  u32 exit; // the value the pass that leaves the loop would step it to
  // A time-out wait: 1 + the root counter it reads (0: none), and where its
  // start and limit are: a register (below 32) or a RAM word's address.
  u32 timer = 0, start = 0, limit = 0;
};

template <u32 blk> inline constexpr XlWait xl_wait = {0, 0, 0, 0, 0, 0};
#define XL_PURE_WAIT(B) template <> inline constexpr XlWait xl_wait<0x##B##u> = {0x##B##u, 0, 0, 0, 0, 0};
#define XL_TIMEOUT_WAIT(B, reg, timer, start, limit)                                                         \
  static_assert((timer) < 3 && xl_##reg != xl_zero, "a time-out's count is a root counter's, in a register"); \
  template <>                                                                                                \
  inline constexpr XlWait xl_wait<0x##B##u> = {0x##B##u, xl_##reg, 0, 0, 0, 0, (timer) + 1u, xl_##start, xl_##limit};
#define XL_TIMEOUT_WAIT_WORDS(B, reg, timer, start, limit)                                                   \
  static_assert((timer) < 3 && xl_##reg != xl_zero, "a time-out's count is a root counter's, in a register"); \
  static_assert((start) >= 32u && (limit) >= 32u && (start) % 4 == 0 && (limit) % 4 == 0, "RAM words");      \
  template <>                                                                                                \
  inline constexpr XlWait xl_wait<0x##B##u> = {0x##B##u, xl_##reg, 0, 0, 0, 0, (timer) + 1u, (start), (limit)};
#define XL_COUNTED_WAIT(B, reg, off, base, step, exit)                                                       \
  static_assert((step) == 1 || (step) == -1, "a wait's counter steps by one");                               \
  static_assert((off) % 4 == 0 && (off) >= -0x8000 && (off) < 0x8000, "a counter's word is a word");         \
  static_assert(xl_##base != xl_zero, "a counter's word has a base register");                               \
  template <> inline constexpr XlWait xl_wait<0x##B##u> = {0x##B##u, xl_##reg, xl_##base, (off), (step), (u32)(exit)};
#define XL_REG_COUNTED_WAIT(B, reg, step, exit)                                                              \
  static_assert((step) == 1 || (step) == -1, "a wait's counter steps by one");                               \
  static_assert(xl_##reg != xl_zero, "a counter without a word is a register");                              \
  template <> inline constexpr XlWait xl_wait<0x##B##u> = {0x##B##u, xl_##reg, 0, 0, (step), (u32)(exit)};

PSX_EXTERN_C_BEGIN
// At the top of a pass of wait w: the passes skipped (0 for none).
u32 xl_wait_pass(CPUState *cpu, const XlWait *w);
PSX_EXTERN_C_END

// The head block's preamble, with the batch it opened with read again.
#define XL_WAIT_TOP()                                                                                        \
  if constexpr (xl_wait<xl_blk>.blk != 0) {                                                                  \
    if (xl_fast && xl_wait_pass(cpu, &xl_wait<xl_blk>)) xl_b = g_psx_cyc_batch;                              \
  }

// The record a form steps on, and what the kit checks with it. Off the
// record a block steps on CPUState, but only where something reads the
// load state or the clock (a fetch, a load, a store, an edge, ...): the
// steps since hold their masks here and run there, in one call.
struct XlRec {
  PsxCycBlock s;
  u32 insns;   // instructions of the block stepped so far
  u32 last_pc; // the last of them
  u32 pn;      // steps off the record still to run on CPUState (at most a line's four)
  u32 pm[4];   // their register masks
  bool gone;   // every path has left the block (its way out ran)
};

constexpr XlRec xl_rec_opened() { return {psx_cyc_block_opened(), 0, 0, 0, {}, false}; }
// The record of the instruction at pc after its step (mask) or its RAM load;
// the RAM load runs on CPUState by itself.
constexpr XlRec xl_rec_stepped(XlRec r, u32 mask, u32 pc) {
  r.s = psx_cyc_block_step(r.s, mask);
  r.insns += 1;
  r.last_pc = pc;
  r.pm[r.pn++] = mask;
  return r;
}
// A load of a polling wait takes its latency when it runs (RAM's or a
// port's).
template <bool any> constexpr XlRec xl_rec_loaded(XlRec r, u32 rt, u32 mask, u32 pc) {
  r.s = psx_cyc_block_load(r.s, rt, mask, any);
  r.insns += 1;
  r.last_pc = pc;
  return r;
}
// After the steps off the record ran on CPUState.
constexpr XlRec xl_rec_flushed(XlRec r) {
  r.pn = 0;
  return r;
}
// Whether record S still has to write entry 32 with the latency the block
// opened with while it has set a latency of its own: a second write-back
// would take that one instead.
constexpr bool xl_opening_latency_due_of(const PsxCycBlock &s) {
  return ((s.dirty >> PSX_LOAD_REG_NONE) & 1u) && s.val[PSX_LOAD_REG_NONE] == PSX_CYC_BLOCK_OPEN_LATENCY && s.lat_d;
}
template <PsxCycBlock S> inline constexpr bool xl_opening_latency_due = xl_opening_latency_due_of(S);
// After a store, which leaves the record as it was: written back by the
// call or not at all by a plain one, so that entry 32 is the one field
// written now either way, where it holds the opening latency (above).
constexpr XlRec xl_rec_stored(XlRec r) {
  r = xl_rec_flushed(r);
  if (xl_opening_latency_due_of(r.s)) r.s.dirty &= ~(1ull << PSX_LOAD_REG_NONE);
  return r;
}
// After a way out that every path takes: nothing after it runs.
constexpr XlRec xl_rec_gone(XlRec r) {
  r.gone = true;
  return r;
}
// The latencies a polling wait's record knows only at run time: of its last
// load (P) and of the one before (Q).
struct XlLatencies {
  u32 last, before;
};
// The issue cycle of a step that spent a count P - k: charged when P <= k.
#define XL_FIX(R)                                                                                            \
  if constexpr (R.s.fix != 0) xl_b += xl_lat.last < R.s.fix ? 1u : 0u

// The steps to run in one word, as xl_cpu_run takes them: their count in
// bits 0-2, then per step the (at most three) registers its mask names,
// five bits each, 0 for none. One immediate at every call.
constexpr u64 xl_steps_of(const XlRec &r) {
  u64 w = r.pn;
  for (u32 i = 0; i < r.pn; ++i) {
    u32 k = 0;
    for (u32 reg = 1; reg < 32; ++reg) {
      if (!((r.pm[i] >> reg) & 1u)) continue;
      if (k == 3) throw "a step names more than three registers";
      w |= (u64)reg << (3 + 15 * i + 5 * k++);
    }
  }
  return w;
}
template <XlRec R> inline constexpr u64 xl_steps = xl_steps_of(R);

// The record names: the one of counter c, and the one before it.
#define XL_RN(c) XL_CAT(xl_r_, c)
#define XL_RP(c) XL_CAT(xl_r_, XL_DEC(c))
// A piece of a form that only needs the record: it hands it on unchanged.
#define XL_PASS(c) static constexpr XlRec XL_RN(c) = XL_RP(c)

// The resume key: pc as the dispatcher left it, then cleared.
XL_INLINE u32 xl_take_pc(CPUState *cpu) {
  const u32 k = cpu->pc;
  cpu->pc = 0;
  return k;
}

// Whether the blocks of a function may step on their record: normal time
// inside translated code, no recorder, the load-delay model on, and no test
// switch or precise slicing that asks at every edge and block. Asked on
// entry and after every call out of line that may change it, so it reads
// the one word of reasons against (BIOS code is never sliced); a reason in
// the word is answered out of line.
#if !defined(NDEBUG) || defined(PSX_SANITIZED)
#define XL_MODES_CHECKED 1
#else
#define XL_MODES_CHECKED 0
#endif
template <bool bios> XL_INLINE bool xl_modes_ok(void) {
  constexpr u32 asked = bios ? ~(u32)PSX_MODES_OFF_PRECISE_SLICE : ~0u;
  if (__builtin_expect((g_psx_modes_off & asked) != 0, 0)) return xl_modes_ok_slow(bios);
  const bool ok = g_psx_cyc_bb_defer > 0;
  if constexpr (XL_MODES_CHECKED) xl_modes_check(bios, ok);
  return ok;
}

// The most one step on the record charges: its issue cycle and a RAM load's
// latency with nothing retiring.
inline constexpr u32 xl_step_charge_max = psx_cyc_block_ram_load(psx_cyc_block_opened(), 1u, 1u << 1).c;
// Outside the nesting count (a second body entered from the dispatcher) a
// block of n instructions may still open its record where guest time plus
// all it can charge stays below the next device deadline: none of its
// charges could have run the catch-up, so keeping them in the batch is
// what charging them one by one would have done. Not for polling waits
// (their port reads charge more) or uncached code (its fetches commit).
// With `fills` line fetches that may miss on the record, each fill's
// cycles count too.
#define XL_MAY_OUTSIDE (xl_alias && !xl_polling<xl_fn::key> && xl_blk < 0xA0000000u)
inline constexpr u32 xl_fill_charge_max = 7u;
template <bool may, u32 n, u32 fills = 0> XL_INLINE bool xl_fits_outside(u32 b) {
  if constexpr (!may) {
    return false;
  } else {
    constexpr u64 most = (u64)xl_step_charge_max * n + (u64)xl_fill_charge_max * fills;
    return (g_psx_modes_off == 0) & (psx_cycle_count + b + most < psx_next_service_cycle);
  }
}

// Whether the block's cached lines are asked at each fetch on its record
// (and filled there) rather than all at its open: blocks of cached code of
// twelve instructions or more outside the polling waits. In shorter ones
// the fetch sites' code costs more text than the steps it keeps on the
// record save.
#define XL_FILLS_ON_RECORD                                                                                   \
  (!xl_polling<xl_fn::key> && xl_blk < 0xA0000000u && xl_n >= 12u && xl_n < PSX_ICACHE_WORDS)

// ---- writing the record back ------------------------------------------------------

// The state and the batch, while the block is on its record.
template <PsxCycBlock S> XL_INLINE void xl_put(CPUState *cpu, bool on, u32 b, XlLatencies lat) {
  if (on) {
    psx_cyc_block_put_state<S>(cpu, lat.last, lat.before);
    g_psx_cyc_batch = b + S.c;
  }
}

// The record S packed for a write-back through one call, as the constants
// xl_pa<S> and xl_pb<S>. Every record a block reaches packs: it knows at
// most one entry of a value other than 0 (the window of the last load),
// which the next load closes.
template <PsxCycBlock S> constexpr PsxCycPacked xl_packed() {
  constexpr PsxCycPacked p = psx_cyc_block_pack(S);
  static_assert(p.fits, "a block's load-delay record does not pack");
  return p;
}
template <PsxCycBlock S> inline constexpr u64 xl_pa = xl_packed<S>().a;
template <PsxCycBlock S> inline constexpr u64 xl_pb = xl_packed<S>().b;

// The block leaves its record: the state (packed pa, pb, and what only
// run time knows in rt) written back, or off it the steps still to run
// (`steps`) run on CPUState, and the rest of the block steps on
// CPUState.
XL_INLINE void xl_off(CPUState *cpu, bool &on, u32 batch, u64 pa, u64 pb, u64 rt, u64 steps) {
  if (on) {
    psx_cyc_block_put_packed(cpu, pa, pb, batch);
    psx_cyc_block_put_run_time(cpu, rt);
  } else if (steps) {
    xl_cpu_run(cpu, steps, 0);
  }
  on = false;
}
#define XL_RUN_TIME(S) psx_cyc_block_run_time<S>(xl_lat.last, xl_lat.before)
#define XL_LEAVING(R) xl_pa<R.s>, xl_pb<R.s>, XL_RUN_TIME(R.s), xl_steps<R>
#define XL_OFF(R) xl_off(cpu, xl_on, xl_b, XL_LEAVING(R))
// Off the record, the steps still to run run on CPUState.
#define XL_FLUSH(R)                                                                                          \
  if constexpr (R.pn > 0) {                                                                                  \
    if (!xl_on) xl_cpu_run(cpu, xl_steps<R>, 0);                                                             \
  }
// The state at a block's end: on the record written back, off it run.
#define XL_SETTLE(R) XL_FLUSH(R) xl_put<R.s>(cpu, xl_on, xl_b, xl_lat)

// ---- edges --------------------------------------------------------------------------

// The write-back, the commit and the quiet interrupt check of an edge in a
// block on its record: 1 when the check was a quiet one, which changes
// nothing the modes depend on. The commit and the check are one call but
// on a loop's edge back (`hot`), where they are inline.
template <PsxCycBlock S, bool hot = false> XL_INLINE int xl_edge_quiet(CPUState *cpu, u32 b, XlLatencies lat) {
  psx_cyc_block_put_state<S>(cpu, lat.last, lat.before);
  if constexpr (!hot) {
    return xl_edge_commit(cpu, b + S.c);
  } else {
    psx_cyc_block_commit(b + S.c);
    if (__builtin_expect(!psx_irq_quiet(cpu), 0)) return 0;
    --g_irq_quiet_left;
    return 1;
  }
}

template <PsxCycBlock S> XL_INLINE void xl_edge_check(CPUState *cpu, bool on, u32 b, XlLatencies lat, u32 target) {
  if (!(on && xl_edge_quiet<S>(cpu, b, lat))) xl_edge_rest(cpu, on, target);
}

// Commit, interrupt check and pc for a way out to `target`. Alias bodies
// leave without the exit bookkeeping, which their trampoline's caller owns.
template <PsxCycBlock S>
XL_INLINE void xl_leave(CPUState *cpu, bool on, u32 b, XlLatencies lat, u32 target, int alias) {
  xl_edge_check<S>(cpu, on, b, lat, target);
  cpu->pc = target;
  if (!alias) xl_exit();
}

// The BIOS return: ra is read again after the interrupt check.
template <PsxCycBlock S>
XL_INLINE void xl_leave_bios_return(CPUState *cpu, bool on, u32 b, XlLatencies lat, u32 target, int alias) {
  xl_edge_check<S>(cpu, on, b, lat, target);
  cpu->pc = cpu->gpr[31];
  if (!alias) xl_exit();
}

// A branch inside the body after a full check: 1 when the function must
// leave instead of continuing at `target` natively.
template <bool bios> XL_INLINE int xl_branch_full(CPUState *cpu, bool on, bool &fast, u32 target, int alias) {
  const int r = xl_branch_rest(cpu, on, target, alias, bios);
  fast = r & 1;
  return r >> 1;
}

// The turn of a branch to its own block: 1 when the loop must leave.
XL_INLINE int xl_spin_turn(CPUState *cpu, u32 a, int alias) {
  if (__builtin_expect(!g_xl_spin_turns, 1) || --g_xl_spin_turns) return 0;
  cpu->pc = a;
  if (!alias) xl_exit();
  return 1;
}

// Whether a quiet edge back to its own block may go on with the record it
// has, written back and committed: it holds what opening the block would
// read.
template <PsxCycBlock S> constexpr bool xl_carries = psx_cyc_block_canonical(psx_cyc_block_committed(psx_cyc_block_written(S)));

// Test switch 2 at a fall-through edge: leave with pc at the next block.
XL_INLINE int xl_fall_leave(CPUState *cpu, u32 a, int alias) {
  if (__builtin_expect(g_xl_leave_at_checks < 2, 1)) return 0;
  xl_exit_flush();
  cpu->pc = a;
  if (!alias) xl_exit();
  return 1;
}

// Entry of a main body: the nesting count, the BIOS key, the resume key
// (0 in a function without resume points, which never reads pc).
template <class Fn> XL_INLINE u32 xl_enter(CPUState *cpu) {
  g_psx_cyc_bb_defer += 1;
  if constexpr (Fn::kind == XlKind::bios) g_psx_last_fn_entry = Fn::key;
  if constexpr (xl_leaf<Fn>())
    return 0;
  else
    return xl_take_pc(cpu);
}
// The entry watch, told of a routine at its top and of a case block.
XL_INLINE void xl_entry_seen(u32 address) {
  if (__builtin_expect(g_xl_entry_watch != nullptr, 0)) g_xl_entry_watch(address);
}
// Game code names itself only when it starts at the top.
template <class Fn> XL_INLINE void xl_top(void) {
  if constexpr (Fn::kind == XlKind::game) {
    g_psx_last_fn_entry = Fn::key;
    xl_entry_seen(Fn::key);
  }
}
// Entry of an alias body: a resume key of one of its blocks wins, else the
// entry when it is an extra entry point; anything else starts nothing.
template <class Fn> XL_INLINE u32 xl_alias_start(CPUState *cpu, u32 entry) {
  const u32 k = xl_take_pc(cpu);
  if (xl_in_body<Fn>(k, true)) return k;
  return xl_is_case<Fn>(entry) ? entry : 0u;
}

// The precise-slice preamble of a game block: 1 when the runtime ran it.
template <class Fn> XL_INLINE int xl_sliced(CPUState *cpu, u32 block, u32 instructions, u32 flag, int alias) {
  if constexpr (Fn::kind == XlKind::game)
    return xl_slice(cpu, block, instructions | flag << 16 | (u32)alias << 17);
  else
    return 0;
}

// ---- bodies and blocks -------------------------------------------------------

// The scope state every block opens: its address, size and end, and the
// record its first instruction steps on.
#define XL_SCOPE(c, blk, n, rec)                                                                             \
  enum : u32 { xl_blk = (blk), xl_n = (n), xl_end = xl_blk + 4u * xl_n };                                    \
  static constexpr XlRec XL_RN(c) = rec

#define XL_MAIN_BODY(name, T) XL_MAIN_BODY_(name, T, __COUNTER__)
#define XL_MAIN_BODY_(name, T, c)                                                                            \
  extern "C" void name(CPUState *cpu) {                                                                      \
    using xl_fn = XlFn_##T;                                                                                  \
    enum : u32 { xl_alias = 0, xl_bios = xl_fn::kind == XlKind::bios };                                      \
    u32 xl_k = xl_enter<xl_fn>(cpu);                                                                         \
    bool xl_fast = xl_modes_ok<xl_bios>();                                                                   \
  xl_again:                                                                                                  \
    __attribute__((unused));                                                                                 \
    switch (xl_k) {                                                                                          \
    default:                                                                                                 \
      xl_top<xl_fn>();                                                                                       \
      {                                                                                                      \
        XL_SCOPE(c, xl_fn::entry, 0, xl_rec_opened());                                                       \
        bool xl_on = false;                                                                                  \
        u32 xl_b = 0;                                                                                        \
        [[maybe_unused]] XlLatencies xl_lat{PSX_CYC_RAM_LATENCY, PSX_CYC_RAM_LATENCY};

// The alias body of the function at F: the blocks from its first extra
// entry point on and its shared blocks.
#define XL_ALIAS_BODY(F) XL_ALIAS_BODY_(F, __COUNTER__)
#define XL_ALIAS_BODY_(F, c)                                                                                 \
  extern "C" void psx_alias_body_##F(CPUState *cpu, u32 entry) {                                             \
    using xl_fn = XlFn_##F;                                                                                  \
    enum : u32 { xl_alias = 1, xl_bios = 0 };                                                                \
    u32 xl_k = xl_alias_start<xl_fn>(cpu, entry);                                                            \
    bool xl_fast = xl_modes_ok<xl_bios>();                                                                   \
  xl_again:                                                                                                  \
    __attribute__((unused));                                                                                 \
    switch (xl_k) {                                                                                          \
    default:                                                                                                 \
      return;                                                                                                \
      {                                                                                                      \
        XL_SCOPE(c, xl_body_start<xl_fn>(true), 0, xl_rec_opened());                                         \
        bool xl_on = false;                                                                                  \
        u32 xl_b = 0;                                                                                        \
        [[maybe_unused]] XlLatencies xl_lat{PSX_CYC_RAM_LATENCY, PSX_CYC_RAM_LATENCY};

// The block that ends with record R holds the instructions its list gives.
#define XL_HOLDS(R, what)                                                                                    \
  static_assert(R.insns == xl_n, "the " what " does not hold as many instructions as its list gives");       \
  static_assert(!R.s.unknown, "the " what " reads a load-delay entry the kit does not follow")

// Closes the block before the one at a, whose last record is R: it holds the
// instructions its list gives and ends where a starts, past its data words
// (or one instruction later, when its delay slot is a's first instruction).
#define XL_CLOSE_BLOCK(R, a)                                                                                 \
  XL_HOLDS(R, "block before 0x" #a);                                                                         \
  static_assert(xl_end + 4u * xl_data_words<xl_fn>(xl_blk) == XL_HEX(a) ||                                   \
                    (xl_data_words<xl_fn>(xl_blk) == 0 && xl_end == XL_HEX(a) + 4u) ||                       \
                    (xl_n > 0 && xl_runs_across<xl_fn>(xl_blk) && xl_next_in_body<xl_fn>(xl_blk) == XL_HEX(a)), \
                "block 0x" #a " does not follow the block before it");                                      \
  XL_LEAVE_ACROSS(R)

// A block that runs into a block of the other body leaves through the
// dispatcher there.
#define XL_LEAVE_ACROSS(R)                                                                                   \
  if constexpr (xl_n > 0 && xl_runs_across<xl_fn>(xl_blk)) {                                                 \
    XL_SETTLE(R);                                                                                            \
    cpu->pc = xl_next_listed<xl_fn>(xl_blk);                                                                 \
    if (!xl_alias) xl_exit();                                                                                \
    return;                                                                                                  \
  }

// The block at a: a case of the switch, the precise-slice preamble (game
// code), the record opened, a pure wait's skip at its head block; its first
// instruction fetches the line.
#define XL_BLOCK(a) XL_BLOCK_(__COUNTER__, a, 0u)
// The same for the block that always asks the runtime to slice it.
#define XL_BLOCK_FORCE_SLICE(a) XL_BLOCK_(__COUNTER__, a, 1u)
#define XL_BLOCK_(c, a, flag)                                                                                \
  XL_CLOSE_BLOCK(XL_RP(c), a);                                                                               \
  XL_SETTLE(XL_RP(c));                                                                                       \
  }                                                                                                          \
  {                                                                                                          \
    __label__ xl_self;                                                                                       \
    static_assert(xl_in_body<xl_fn>(XL_HEX(a), xl_alias), "0x" #a " is no block of this body's list");       \
    XL_SCOPE(c, XL_HEX(a), xl_size<xl_fn>(XL_HEX(a)), xl_rec_opened());                                      \
    if constexpr (xl_blk != xl_fn::entry) {                                                                  \
      if (!xl_fast && xl_fall_leave(cpu, xl_blk, xl_alias)) return;                                          \
    }                                                                                                        \
  case xl_case_key<xl_fn>(XL_HEX(a)):                                                                        \
    if constexpr (xl_alias && xl_is_case<xl_fn>(XL_HEX(a))) xl_entry_seen(XL_HEX(a));                       \
    if (!xl_fast && xl_sliced<xl_fn>(cpu, xl_blk, xl_n, flag, xl_alias)) return;                             \
    u32 xl_b = g_psx_cyc_batch;                                                                              \
    constexpr u32 xl_fills = xl_fills_at<XL_FILLS_ON_RECORD, xl_blk, xl_end>;                                \
    bool xl_on = (xl_fast || xl_fits_outside<XL_MAY_OUTSIDE, xl_n, xl_fills>(xl_b)) &&                        \
                 psx_cyc_block_opens(cpu, xl_b) && xl_opening_lines<XL_FILLS_ON_RECORD, xl_blk, xl_end>();   \
    [[maybe_unused]] XlLatencies xl_lat{PSX_CYC_RAM_LATENCY, PSX_CYC_RAM_LATENCY};                           \
  xl_self:                                                                                                   \
    __attribute__((unused));                                                                                 \
    XL_WAIT_TOP()

// The end of a body: its last block ends where the list says, and leaves
// on every path (a transfer, a fall into the next function or a block of the
// other body), so no path runs off the end.
#define XL_END XL_END_(__COUNTER__)
#define XL_END_(c)                                                                                           \
  XL_HOLDS(XL_RP(c), "last block");                                                                          \
  static_assert(xl_body_ends_at<xl_fn>(xl_end, xl_alias), "the last block does not end where the list ends"); \
  static_assert(XL_RP(c).gone || (xl_n > 0 && xl_runs_across<xl_fn>(xl_blk)),                                \
                "the last block runs off the end of its function: end it with its transfer or XL_FALLS_INTO"); \
  XL_LEAVE_ACROSS(XL_RP(c))                                                                                  \
  }                                                                                                          \
  }                                                                                                          \
  }

// ---- edges ---------------------------------------------------------------

// An edge to t after a branch or jump at `from` (a note of kind), with
// record R: a block of this body continues natively after the interrupt
// check (its own block is an endless loop, bounded in tests); anything else
// leaves through the dispatcher, and its target is noted for the closure
// check. `why` is the error for an address inside the function that starts
// no block.
#define XL_EDGE(R, t, why, kind, from)                                                                       \
  do {                                                                                                       \
    static_assert(xl_has<xl_fn>(t) || !xl_inside<xl_fn>(t), why);                                            \
    static_assert(R.pn == 0, "an edge with steps still to run");                                             \
    if constexpr (xl_in_body<xl_fn>(t, xl_alias)) {                                                          \
      if (xl_on && xl_edge_quiet<R.s, ((t) <= xl_blk)>(cpu, xl_b, xl_lat)) {                                    \
        if constexpr ((t) == xl_blk) {                                                                       \
          if (xl_spin_turn(cpu, (t), xl_alias)) return;                                                      \
          if constexpr (xl_carries<R.s>) {                                                                   \
            /* outside the nesting the block opens again: its bound is asked anew */                        \
            if (!xl_alias || xl_fast) {                                                                      \
              xl_b = 0;                                                                                      \
              goto xl_self;                                                                                  \
            }                                                                                                \
          }                                                                                                  \
        }                                                                                                    \
        xl_k = xl_case_key<xl_fn>(t);                                                                        \
        goto xl_again;                                                                                       \
      }                                                                                                      \
      if (xl_branch_full<xl_bios>(cpu, xl_on, xl_fast, (t), xl_alias)) return;                               \
      if ((t) == xl_blk && xl_spin_turn(cpu, (t), xl_alias)) return;                                        \
      xl_k = xl_case_key<xl_fn>(t);                                                                          \
      goto xl_again;                                                                                         \
    } else {                                                                                                 \
      XL_NOTE_EDGE(kind, from, t);                                                                           \
      xl_leave<R.s>(cpu, xl_on, xl_b, xl_lat, (t), xl_alias);                                                \
      return;                                                                                                \
    }                                                                                                        \
  } while (0)
