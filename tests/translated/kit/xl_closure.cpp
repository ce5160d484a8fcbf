/*
 * Follows the register values that the translated forms fix through each function's blocks, and
 * uses them to find kernel calls with their numbers, jumps through registers and code addresses
 * kept as data. scan_function first repeats the blocks until their entry states settle, then runs
 * them once more to record into a Scan, which can gather many sources. check() compares that Scan,
 * the kit's edge notes and the kernel slots of the image with the dispatch tables, and returns a
 * message for each address that no usable row serves. The Scan has to be filled before check() or
 * kernel_call_summary() is called, since both only read it.
 */
#include "tests/translated/kit/xl_closure.h"

#include "translated/kit/xl_frame.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <deque>
#include <optional>

namespace xl_closure {
namespace {

const char *const kRegNames[32] = {"zero", "at", "v0", "v1", "a0", "a1", "a2", "a3", "t0", "t1", "t2",
                                   "t3",   "t4", "t5", "t6", "t7", "s0", "s1", "s2", "s3", "s4", "s5",
                                   "s6",   "s7", "t8", "t9", "k0", "k1", "gp", "sp", "fp", "ra"};
constexpr int kT1 = 9, kRa = 31;

// Gives the index in kRegNames, or -1 for a text that is no register name, which the callers treat
// as an unknown value.
int reg_of(const std::string &s) {
  for (int i = 0; i < 32; ++i)
    if (s == kRegNames[i]) return i;
  return -1;
}

// A number as a form writes an immediate: decimal or 0x hex, a sign, a u
// suffix; anything else (a name, an expression) is not followed.
std::optional<s64> number_of(std::string s) {
  while (!s.empty() && s.front() == ' ') s.erase(s.begin());
  while (!s.empty() && (s.back() == ' ' || s.back() == 'u' || s.back() == 'U')) s.pop_back();
  bool neg = false;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
    neg = s[0] == '-';
    s.erase(s.begin());
  }
  if (s.empty()) return std::nullopt;
  int base = 10;
  size_t i = 0;
  // Needs a digit after the prefix: a bare "0x" stays decimal and is refused at its x.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) base = 16, i = 2;
  s64 v = 0;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    // 99 is above either base, so the test below refuses the character; a hex letter in a decimal
    // number is refused the same way.
    int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : 99;
    if (d >= base) return std::nullopt;
    v = v * base + d;
    // Tested after each digit, so v stays far from overflowing an s64 however long the text is.
    if (v > 0xFFFFFFFFll) return std::nullopt;
  }
  // The sign is kept here, and the callers cut the result to 32 bits: "-0x5DE8" gives -24040,
  // which becomes 0xFFFFA218 as a u32.
  return neg ? -v : v;
}

using xl_lint::hex8;

// Registers with a value the forms fix, -1 for one they do not.
using State = std::array<s64, 32>;
// Known values are held as a u32 widened to s64, so they are never negative and -1 cannot be
// confused with 0xFFFFFFFF. Register 0 is known to be 0 from the start.
State unknown_state() {
  State s;
  s.fill(-1);
  s[0] = 0;
  return s;
}
// Where two paths meet, a register keeps only a value both agree on.
bool meet(State &into, const State &from) {
  // A register can only fall from known to unknown, at most once per block, so repeating the
  // blocks comes to an end. With a0 = 5 on one path and 6 on the other, a0 becomes -1 and the
  // change is reported so that the block runs again.
  bool changed = false;
  for (int i = 1; i < 32; ++i)
    if (into[i] != from[i] && into[i] != -1) into[i] = -1, changed = true;
  return changed;
}

// The forms run() treats as transfers of control; a name missing here is taken as a plain form
// whose block simply goes on.
const std::set<std::string> kTransfers = {"BEQ", "BNE", "BLEZ", "BGTZ", "BLTZ", "BGEZ", "BEQ_OVER", "J", "B", "JAL",
                                          "JALR", "BLTZAL", "BGEZAL", "JR", "JR_RESTORED", "JR_TABLE", "JR_IF_SET",
                                          "JALR_IF_SET"};
// After these the code comes back at pc + 8 with the caller-saved registers lost. Each is in
// kTransfers too, which is tested first.
const std::set<std::string> kCalls = {"JAL", "JALR", "BLTZAL", "BGEZAL", "JALR_IF_SET"};
// Forms after which the block does not run on.
const std::set<std::string> kGone = {"J", "B", "JR", "JR_RESTORED", "JR_TABLE", "JR_IF_SET"};

std::string hex32(u32 v) {
  char s[12];
  std::snprintf(s, sizeof s, "0x%08X", v);
  return s;
}
// Writes a table or number as "A0h"; callers that want the bare "A0" cut it to two characters.
std::string hex2(u32 v) {
  char s[12];
  std::snprintf(s, sizeof s, "%02Xh", v);
  return s;
}

// The value the form leaves in the register it writes, from the state
// before it.
s64 value_of(const xl_lint::Form &f, const State &st) {
  // Both readers turn a missing or unreadable argument into "unknown", so an odd form loses a
  // value and never invents one.
  auto r = [&](size_t i) -> s64 {
    if (i >= f.args.size()) return -1;
    const int n = reg_of(f.args[i]);
    return n < 0 ? -1 : st[(size_t)n];
  };
  auto imm = [&](size_t i) -> std::optional<s64> { return i < f.args.size() ? number_of(f.args[i]) : std::nullopt; };
  const std::string &n = f.name;
  if (n == "LI") {
    auto v = imm(1);
    // Through u32 first, so that LI of -1 is the known value 0xFFFFFFFF and not the mark for
    // unknown.
    return v ? (s64)(u32)*v : -1;
  }
  if (n == "LUI") {
    auto v = imm(1);
    return v ? (s64)(u32)((u32)*v << 16) : -1;
  }
  if (n == "MOVE") return r(1);
  if (n == "ADDIU" || n == "ADDI" || n == "ORI" || n == "ANDI" || n == "XORI") {
    const s64 a = r(1);
    auto v = imm(2);
    if (a < 0 || !v) return -1;
    const u32 x = (u32)a, y = (u32)*v;
    // The immediate has its sign and the sum wraps at 32 bits: LUI 0x8011 followed by ADDIU
    // -0x5DE8 gives 0x8010A218.
    if (n == "ADDIU" || n == "ADDI") return (s64)(u32)(x + y);
    // The logical immediates are zero-extended, so only their low 16 bits count, unlike ADDIU's.
    if (n == "ORI") return (s64)(x | (y & 0xFFFFu));
    if (n == "ANDI") return (s64)(x & y & 0xFFFFu);
    return (s64)(x ^ (y & 0xFFFFu));
  }
  if (n == "ADDU" || n == "ADD" || n == "SUBU" || n == "SUB" || n == "AND" || n == "OR" || n == "XOR" || n == "NOR") {
    const s64 a = r(1), b = r(2);
    if (a < 0 || b < 0) return -1;
    const u32 x = (u32)a, y = (u32)b;
    if (n == "ADDU" || n == "ADD") return (s64)(u32)(x + y);
    if (n == "SUBU" || n == "SUB") return (s64)(u32)(x - y);
    if (n == "AND") return (s64)(x & y);
    if (n == "OR") return (s64)(x | y);
    if (n == "XOR") return (s64)(x ^ y);
    return (s64)(u32)~(x | y);
  }
  if (n == "SLL" || n == "SRL" || n == "SRA") {
    const s64 a = r(1);
    auto v = imm(2);
    // Shift amounts outside 0 to 31 are refused before the C++ shift, which would be undefined for
    // them.
    if (a < 0 || !v || *v < 0 || *v > 31) return -1;
    const u32 x = (u32)a;
    if (n == "SLL") return (s64)(u32)(x << *v);
    if (n == "SRL") return (s64)(u32)(x >> *v);
    // Shifts as s32 to copy the sign bit down, then goes back through u32 so that the result is
    // not negative.
    return (s64)(u32)((s32)x >> *v);
  }
  // Any other form, a load for instance, leaves a value that cannot be known here.
  return -1;
}

// The effect of one plain form on the state.
void step(const xl_lint::Form &f, State &st) {
  if (f.name == "SYSCALL") st[2] = -1; // the host's answer in v0
  if (!xl_lint::writes_first(f.name) || f.args.empty()) return;
  const int rd = reg_of(f.args[0]);
  // Writes to register 0 are dropped, which keeps it at 0; a first argument that is no register is
  // passed over as well.
  if (rd <= 0) return;
  // The linking jumps write their return address, 8 past the jump because the delay slot lies
  // between.
  st[(size_t)rd] = f.name == "JALR" || f.name == "JALR_IF_SET" ? (s64)(f.pc + 8u) : value_of(f, st);
}

// What a call leaves: the registers a callee may change are unknown.
void clobber(State &st) {
  // Leaves out s0 to s7, gp, sp and fp, which the MIPS calling convention has a callee preserve; a
  // value kept there is still known after the call.
  for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 24, 25, 26, 27, 31}) st[(size_t)i] = -1;
}

// The walk over one function. `in` holds the state at each block's entry, empty until some path
// gets there, and the same run() serves both the settling and the recording pass.
struct Flow {
  const xl_lint::Function &f;
  const std::string &file;
  Scan &out;
  std::vector<std::optional<State>> in; // per block

  // Gives -1 when no block starts at the pc, and reach() ignores that, so edges leaving the
  // function need no test of their own.
  int block_at(u32 pc) const {
    for (size_t i = 0; i < f.blocks.size(); ++i)
      if (f.blocks[i] == pc) return (int)i;
    return -1;
  }
  Site site(const xl_lint::Form &x) const { return {file, f.key, f.bios, x.pc, x.line}; }

  // The first arrival copies its state; later ones are merged in, and the block is queued again
  // only if the merge lost a value.
  void reach(int b, const State &st, std::deque<int> &work) {
    if (b < 0) return;
    if (!in[(size_t)b]) {
      in[(size_t)b] = st;
      work.push_back(b);
    } else if (meet(*in[(size_t)b], st)) {
      work.push_back(b);
    }
  }

  // Runs block b from its in-state; with `record` it reports what it finds.
  void run(int b, std::deque<int> &work, bool record) {
    // Works on a copy, because a block that loops to itself merges into its own entry state while
    // it runs.
    State st = *in[(size_t)b];
    const size_t first = f.first[(size_t)b];
    const size_t end = (size_t)b + 1 < f.blocks.size() ? f.first[(size_t)b + 1] : f.forms.size();
    bool runs_on = true;
    for (size_t i = first; i < end; ++i) {
      for (const xl_lint::GuardEdge &g : f.guards)
        if (g.before == i) reach(block_at(g.target), unknown_state(), work);
      const xl_lint::Form &x = f.forms[i];
      if (x.slot) continue; // run with its transfer or load
      const bool has_slot = i + 1 < end && f.forms[i + 1].slot;
      const xl_lint::Form *slot = has_slot ? &f.forms[i + 1] : nullptr;
      // A word stored: a callback kept in memory (also from a delay slot).
      auto stored = [&](const xl_lint::Form &y) {
        if (!record || y.name != "SW" || y.args.empty()) return;
        const int rt = reg_of(y.args[0]);
        // The value is read before the store's slot runs. Register 0 is passed over, as storing
        // zero names no code.
        if (rt > 0 && st[(size_t)rt] >= 0) out.constants.push_back({site(y), (u32)st[(size_t)rt], "stored from " + y.args[0]});
      };
      auto run_slot = [&] {
        if (!slot) return;
        stored(*slot);
        step(*slot, st);
      };
      if (!kTransfers.count(x.name)) {
        stored(x);
        if (slot && x.name.find("_DS") != std::string::npos) {
          run_slot(); // the slot sees the old value, the load lands after it
          step(x, st);
        } else {
          // Without a load delay to model, the form takes effect first and its slot follows.
          step(x, st);
          run_slot();
        }
        continue;
      }
      // A transfer: its target is read before the slot, t1 after it.
      s64 target = -1;
      std::string through;
      if ((x.name == "J" || x.name == "JAL") && !x.args.empty() && hex8(x.args[0])) {
        // hex8 is asked first, so stoul meets only a text of hex digits; a target written as a
        // name stays unknown.
        target = std::stoul(x.args[0], nullptr, 16);
      } else if (x.name == "JR" || x.name == "JR_IF_SET" || x.name == "JR_RESTORED" || x.name == "JR_TABLE") {
        through = x.args.empty() ? "" : x.args[0];
      } else if (x.name == "JALR" || x.name == "JALR_IF_SET") {
        through = x.args.size() > 1 ? x.args[1] : "";
      }
      if (!through.empty()) {
        const int r = reg_of(through);
        // Has to come before run_slot(), since the slot may overwrite the register the jump has
        // already read.
        target = r < 0 ? -1 : st[(size_t)r];
      }
      run_slot();
      const bool call = kCalls.count(x.name) > 0;
      // A code address handed back to the caller.
      if (record && through == "ra" && !call && st[2] >= 0) out.constants.push_back({site(x), (u32)st[2], "returned in v0"});
      if (record && target >= 0) {
        // Drops the segment bits, so that 0x800000A0 and 0xA00000A0 are both seen as the table
        // address 0xA0.
        const u32 phys = (u32)target & 0x1FFFFFFFu;
        if (phys == 0xA0u || phys == 0xB0u || phys == 0xC0u) {
          // t1 is read after the slot, where the function number is free to be set; -1 goes into
          // the record when the forms do not fix it.
          out.kernel_calls.push_back({site(x), phys, st[kT1], call});
        } else if (!through.empty() && through != "ra") {
          // A jump through ra is left out as a return; its target belongs to the caller.
          out.jumps.push_back({site(x), (u32)target, "jump through " + through});
        }
      }
      // a0 to a3 as the callee sees them, with the slot's effect included. A callback passed by
      // address is found this way.
      if (record && call)
        for (int a = 4; a <= 7; ++a)
          if (st[(size_t)a] >= 0) out.constants.push_back({site(x), (u32)st[(size_t)a], std::string(kRegNames[a]) + " of the call"});
      // The edges inside the function.
      const u32 after = x.pc + 8u;
      if (call) {
        // The state after the slot, less what the callee may change, is what holds at the return
        // point. The function called is not followed.
        State back = st;
        clobber(back);
        reach(block_at(after), back, work);
        runs_on = false;
      } else if (x.name == "JR_TABLE") {
        // The slot has already run, so every block of the table is entered with the same state.
        for (u32 t : xl_lint::table_targets(x)) reach(block_at(t), st, work);
        runs_on = false;
      } else {
        if (x.name != "JR" && x.name != "JR_IF_SET" && x.name != "JR_RESTORED") {
          // J and B have the target as their first argument, the branches as their last, after the
          // registers they compare.
          const std::string &t = x.name == "J" || x.name == "B" ? x.args[0] : x.args.back();
          if (hex8(t)) reach(block_at((u32)std::stoul(t, nullptr, 16)), st, work);
        }
        // An unconditional transfer has no way on; a branch also reaches the block 8 bytes on,
        // with its slot's effect kept.
        if (kGone.count(x.name))
          runs_on = false;
        else
          reach(block_at(after), st, work);
      }
      // A branch that is not taken runs on past its slot within the block
      // only for BEQ_OVER; any other transfer ends its block.
      if (x.name != "BEQ_OVER") {
        runs_on = false;
        break;
      }
    }
    // A block that ends without a transfer falls into the next one listed, and the last block has
    // none to fall into.
    if (runs_on && (size_t)b + 1 < f.blocks.size()) reach(b + 1, st, work);
  }
};

} // namespace

// BIOS and game code have separate keys: xl_bios_key for the first, the physical address for the
// second, so 0x80160000 of the game becomes 0x00160000.
u32 key_of(u32 address, bool bios) { return bios ? xl_bios_key(address) : address & 0x1FFFFFFFu; }

// Adds one function's extents, calls, jumps, constants and problems to `out`, which is never
// cleared here.
void scan_function(const xl_lint::Function &f, const std::string &file, Scan &out) {
  for (size_t i = 0; i < f.blocks.size(); ++i) {
    const u32 from = key_of(f.blocks[i], f.bios), to = from + 4u * f.sizes[i];
    // Neighbouring blocks of the same function are joined, with sizes counted in words of 4 bytes.
    // Blocks of two words at 80160000, 80160008 and 80160010 become one extent from 0x160000 to
    // 0x160018.
    if (!out.extents.empty() && out.extents.back().fn == f.key && out.extents.back().to == from)
      out.extents.back().to = to;
    else
      out.extents.push_back({from, to, f.key, f.bios});
  }
  Flow flow{f, file, out, std::vector<std::optional<State>>(f.blocks.size())};
  std::deque<int> work;
  // The starts can be entered from outside the function, so nothing but register 0 is known there.
  for (u32 s : f.starts) flow.reach(flow.block_at(s), unknown_state(), work);
  if (f.alias && !f.blocks.empty() && flow.block_at(f.blocks[0]) >= 0) flow.reach(0, unknown_state(), work);
  size_t turns = 0;
  while (!work.empty()) {
    const int b = work.front();
    work.pop_front();
    // Does not record yet: a value known now may be lost when another path arrives, and a block
    // can run several times.
    flow.run(b, work, false);
    // A stop for a walk that goes on too long; it is reported as a problem, which check() passes
    // on.
    if (++turns > 100000) {
      out.problems.push_back(file + ": " + f.key + ": the register values do not settle");
      break;
    }
  }
  // Blocks nothing in the function reaches are entered by the dispatcher
  // alone (a resume key): nothing known there.
  for (size_t b = 0; b < f.blocks.size(); ++b)
    if (!flow.in[b]) {
      // Starting such a block may lower the states of blocks behind it, so the queue is emptied
      // before the next block is looked at.
      flow.reach((int)b, unknown_state(), work);
      while (!work.empty()) {
        const int w = work.front();
        work.pop_front();
        flow.run(w, work, false);
      }
    }
  // Now that each block has an entry state, each is run once to record. With the states settled,
  // reach() changes nothing and this queue stays empty.
  std::deque<int> none;
  for (size_t b = 0; b < f.blocks.size(); ++b) flow.run((int)b, none, true);
}

void scan_source(const std::string &text, const std::string &file, Scan &out) {
  for (const xl_lint::Function &f : xl_lint::functions_of(text)) scan_function(f, file, out);
}

// Reads the three kernel tables out of the image as it lies in ROM, keyed by the address a kernel
// call jumps to.
std::map<u32, std::vector<u32>> image_slots(const std::vector<u8> &rom) {
  std::map<u32, std::vector<u32>> out;
  auto words = [&](u32 ram, u32 count) {
    std::vector<u32> w;
    for (u32 i = 0; i < count; ++i) {
      // Turns a RAM address into an image offset: RAM 0x500 lies at 0x1E4D4, so the A0 table at
      // 0x464C is read from 0x22620.
      const size_t o = 0x1E4D4u + (ram - 0x500u) + 4u * i;
      // Puts the word together from its little-endian bytes; a word beyond the end of a short
      // image reads as 0.
      w.push_back(o + 4 <= rom.size() ? (u32)rom[o] | (u32)rom[o + 1] << 8 | (u32)rom[o + 2] << 16 | (u32)rom[o + 3] << 24 : 0u);
    }
    return w;
  };
  out[0xA0u] = words(0x464Cu, 192);
  out[0xC0u] = words(0x494Cu, 32);
  out[0xB0u] = words(0x49CCu, 96);
  return out;
}

namespace {

// Kernel calls whose function number the forms compute or receive from the
// function that runs into them, with the numbers those callers can pass.
struct KnownNumbers {
  // Compared as text with the scanned function's key, so it has to be spelled the same way,
  // without a prefix.
  const char *fn;
  u32 pc;
  u32 table;
  // The numbers that stand in for the unknown t1; resolved_calls makes one kernel call of each.
  std::vector<u32> numbers;
  const char *why;
};
// Kept by hand beside the translated code. resolved_calls reports an entry whose call has gone,
// has moved to another table, or now has a number the forms fix.
const KnownNumbers kKnownNumbers[] = {
    {"1FC04B84", 0xBFC04BCCu, 0xA0u, {0x98u, 0x99u},
     "the console start-up calls A0 99h for kind 0 and 98h for kind 1 (t1 = 0x99 - kind, kind below 2 checked)"},
    {"0000070C", 0x00000718u, 0xB0u, {0x20u},
     "event reset A sets t1 = 20h at 0x6FC and runs into 0x70C, whose first call is that B0 20h"},
};

// RAM outside the game's text window (psx_game_address_in_text) and the
// kernel's code: code the game loads or writes there at run time, which no
// translated row can stand for; the dispatcher runs it as RAM code.
bool run_time_code(u32 address) {
  const u32 p = address & 0x1FFFFFFFu;
  if (p >= 0x200000u) return false;
  // The subtraction is unsigned: an address below 0x500 wraps to a huge value, so one comparison
  // picks out 0x500 to 0x4B9F.
  if (p - 0x500u < 0x46A0u) return false;
  // The same wrap, after rounding down to 2 KB: 0xDF000 up to 0x13B800 is the window, and
  // addresses on either side count as run-time code. 0x80160000 leaves 0x81000, which is not below
  // 0x5C800, so it does.
  return (p & 0x1FFFF800u) - 0xDF000u >= 0x5C800u;
}

std::string where(const Site &s) {
  return s.file + ":" + std::to_string(s.line) + ": " + (s.bios ? "ReduZERE_func_" : "func_") + s.fn + " at " + hex32(s.pc);
}

// A BIOS row with code, or a game row.
bool served(const Tables &t, u32 address, bool from_bios, std::string *why) {
  const u32 bk = xl_bios_key(address), gk = address & 0x1FFFFFFFu;
  // Holds for callers in the game only; a BIOS caller or a kernel slot that names such an address
  // still needs a row.
  if (!from_bios && run_time_code(address)) return true;
  // The BIOS rows come first, and a row without code ends the search there instead of trying the
  // game's. `why` is filled only on failure and may be null.
  if (t.bios_rows.count(bk)) {
    if (t.bios_no_code.count(bk)) {
      if (why) *why = "its row " + hex32(bk) + " has no code";
      return false;
    }
    return true;
  }
  if (t.game_rows.count(gk)) return true;
  if (why) *why = "no row of the dispatch tables";
  return false;
}

// The kernel calls with the numbers of kKnownNumbers filled in; what does
// not fit the list goes to `out`.
std::vector<KernelCall> resolved_calls(const Scan &scan, std::vector<std::string> &out) {
  std::vector<KernelCall> calls;
  for (const KernelCall &k : scan.kernel_calls) {
    const KnownNumbers *known = nullptr;
    for (const KnownNumbers &n : kKnownNumbers)
      if (k.at.fn == n.fn && k.at.pc == n.pc) known = &n;
    // An entry is meant for a number the forms leave open. If they now fix one, or the call goes
    // to another table, the entry no longer fits, so it is reported and the call is left out of
    // the result.
    if (known && (k.number >= 0 || k.table != known->table)) {
      out.push_back(where(k.at) + ": the check lists numbers for this kernel call, but the forms fix " +
                    hex2(k.table).substr(0, 2) + " " + (k.number < 0 ? std::string("no number") : hex2((u32)k.number)));
      continue;
    }
    if (!known) {
      calls.push_back(k);
      continue;
    }
    // One call for each listed number: the entry for 1FC04B84 becomes A0 98h and A0 99h, and both
    // are checked as ordinary calls.
    for (u32 n : known->numbers) {
      KernelCall c = k;
      c.number = n;
      calls.push_back(c);
    }
  }
  for (const KnownNumbers &n : kKnownNumbers) {
    bool scanned = false; // a scan of part of the tree need not hold it
    for (const Extent &e : scan.extents) scanned = scanned || e.fn == n.fn;
    if (!scanned) continue;
    bool found = false;
    // The other direction: a function that was scanned but makes no kernel call at the listed pc
    // leaves the entry without use.
    for (const KernelCall &k : scan.kernel_calls) found = found || (k.at.fn == n.fn && k.at.pc == n.pc);
    if (!found)
      out.push_back(std::string("the check lists kernel numbers for func ") + n.fn + " at " + hex32(n.pc) +
                    ", which makes no kernel call there");
  }
  return calls;
}

const char *kind_name(u32 kind) {
  switch (kind) {
  case xl_edge_call: return "call";
  case xl_edge_jump: return "jump";
  case xl_edge_next: return "way on past a branch";
  case xl_edge_falls_into: return "XL_FALLS_INTO";
  case xl_edge_falls_out: return "XL_FALLS_OUT";
  case xl_edge_case: return "case-table entry";
  case xl_edge_guard: return "guard";
  default: return "transfer";
  }
}

// The routine a slot names, for the summary and the messages.
std::string slot_text(const Tables &t, u32 table, s64 number) {
  auto it = t.slots.find(table);
  // The negative mark for unknown has to be caught before the cast, which would turn it into a
  // huge index.
  if (it == t.slots.end() || number < 0 || (size_t)number >= it->second.size()) return "outside the table";
  const u32 w = it->second[(size_t)number];
  return w == kUnserved ? std::string("0x2AFC (unserved)") : hex32(w);
}

} // namespace

// Returns the messages, empty when everything is served, starting with the problems the scan
// itself met. It goes through the edge notes, the register jumps, the kernel calls, all the table
// slots and last the code addresses.
std::vector<std::string> check(const Tables &t, const XlEdgeNote *notes, u32 note_count, const Scan &scan) {
  std::vector<std::string> out = scan.problems;
  // The sites of the kernel calls, to match the kit's notes to the table
  // addresses.
  std::set<std::pair<bool, u32>> kernel_sites;
  // The BIOS flag is part of the key, as it is for the notes, so a game pc cannot match a BIOS
  // call.
  for (const KernelCall &k : scan.kernel_calls) kernel_sites.insert({k.at.bios, k.at.pc});
  for (u32 i = 0; i < note_count; ++i) {
    const XlEdgeNote &n = notes[i];
    if (!xl_edge_valid(n.tag)) {
      out.push_back("edge note " + std::to_string(i) + " is no note (tag " + hex32(n.tag) + ")");
      continue;
    }
    const bool bios = xl_edge_bios(n.tag);
    // Only the tree's own functions (a test program links fixtures too).
    if (bios ? !t.bios_functions.count(n.fn) : !t.game_functions.count(n.fn & 0x1FFFFFFFu)) continue;
    const std::string caller = std::string(bios ? "ReduZERE_func_" : "func_") + hex32(n.fn).substr(2) + " at " + hex32(n.from);
    const u32 phys = n.to & 0x1FFFFFFFu;
    if (phys == 0xA0u || phys == 0xB0u || phys == 0xC0u) {
      // A note shows that control goes to a table address but not with which number; without a
      // scanned call at the same place, that number would go unchecked.
      if (!kernel_sites.count({bios, n.from}))
        out.push_back(caller + ": " + kind_name(xl_edge_kind(n.tag)) + " to the table address " + hex32(n.to) +
                      ", whose function number the forms do not show");
      continue;
    }
    std::string why;
    if (!served(t, n.to, bios, &why))
      out.push_back(caller + ": " + kind_name(xl_edge_kind(n.tag)) + " to " + hex32(n.to) + " reaches " + why);
  }
  for (const Constant &j : scan.jumps) {
    std::string why;
    if (!served(t, j.value, j.at.bios, &why)) out.push_back(where(j.at) + ": " + j.how + " to " + hex32(j.value) + " reaches " + why);
  }
  // Appends its own messages about the hand-kept list to `out` before the calls are judged.
  const std::vector<KernelCall> calls = resolved_calls(scan, out);
  for (const KernelCall &k : calls) {
    const std::string name = hex2(k.table).substr(0, 2);
    // Also guards the casts to size_t below, which would make a large index of -1.
    if (k.number < 0) {
      out.push_back(where(k.at) + ": kernel call through " + name + "h with a function number (t1) the forms do not fix");
      continue;
    }
    auto it = t.slots.find(k.table);
    if (it == t.slots.end() || (size_t)k.number >= it->second.size()) {
      out.push_back(where(k.at) + ": kernel call " + name + " " + hex2((u32)k.number) + " lies outside its table");
      continue;
    }
    const u32 w = it->second[(size_t)k.number];
    if (w == kUnserved) {
      out.push_back(where(k.at) + ": kernel call " + name + " " + hex2((u32)k.number) +
                    " has no slot in the image's tables (it reports and halts at 0x2AFC)");
      continue;
    }
    std::string why;
    // Passes true for the BIOS, so the leave given to run-time code does not apply. A row alone is
    // not enough either: the slot has to name the start of a function, because a resume point is
    // the middle of one.
    if (!served(t, w, true, &why))
      out.push_back(where(k.at) + ": kernel call " + name + " " + hex2((u32)k.number) + ": its slot names " + hex32(w) +
                    ", which reaches " + why);
    else if (!t.bios_functions.count(xl_bios_key(w)) && !t.game_functions.count(w & 0x1FFFFFFFu))
      out.push_back(where(k.at) + ": kernel call " + name + " " + hex2((u32)k.number) + ": its slot names " + hex32(w) +
                    ", a resume point, not a translated routine");
  }
  // Every slot is checked, called by a scanned form or not, since a table can also be reached with
  // a number the scan never sees.
  for (const auto &[table, words] : t.slots)
    for (size_t i = 0; i < words.size(); ++i) {
      if (words[i] == kUnserved) continue;
      std::string why;
      const std::string slot = "slot " + hex2(table).substr(0, 2) + " " + hex2((u32)i) + " of the image's tables";
      if (!served(t, words[i], true, &why))
        out.push_back(slot + " names " + hex32(words[i]) + ", which reaches " + why);
      else if (!t.bios_functions.count(xl_bios_key(words[i])) && !t.game_functions.count(words[i] & 0x1FFFFFFFu))
        out.push_back(slot + " names " + hex32(words[i]) + ", a resume point, not a translated routine");
    }
  // Code addresses put in registers: a value inside a translated function's
  // code names one of its blocks.
  auto inside = [&](u32 value, bool bios) -> const Extent * {
    const u32 k = key_of(value, bios);
    // `to` is the first address after the code, so it belongs to the next extent.
    for (const Extent &e : scan.extents)
      if (e.bios == bios && k >= e.from && k < e.to) return &e;
    return nullptr;
  };
  for (const Constant &c : scan.constants) {
    if (c.value < 0x80000000u) continue; // a number, or kernel RAM named by its physical address
    // The value does not tell which of the two code spaces it means, so it is looked up in both,
    // each with its own keys.
    for (bool bios : {true, false}) {
      const Extent *e = inside(c.value, bios);
      // Instructions lie on 4-byte bounds, so any other value inside an extent is taken as a plain
      // number.
      if (!e || (c.value & 3u)) continue;
      std::string why;
      if (!served(t, c.value, bios, &why))
        out.push_back(where(c.at) + ": the code address " + hex32(c.value) + " (" + c.how + ") lies in " +
                      (e->bios ? "ReduZERE_func_" : "func_") + e->fn + " but starts no block: " + why);
    }
  }
  return out;
}

// Lists each kernel call once, as table, number, routine and callers, in order of table and number
// because the map sorts its keys.
std::vector<std::string> kernel_call_summary(const Tables &t, const Scan &scan) {
  std::map<std::pair<u32, s64>, std::vector<std::string>> by;
  // The messages are dropped here because check() reports the same ones.
  std::vector<std::string> ignored;
  for (const KernelCall &k : resolved_calls(scan, ignored))
    by[{k.table, k.number}].push_back((k.at.bios ? "ReduZERE_func_" : "func_") + k.at.fn);
  std::vector<std::string> out;
  for (auto &[key, callers] : by) {
    // unique() removes only neighbours, so the sort has to come first; a function that makes the
    // same call twice is then named once.
    std::sort(callers.begin(), callers.end());
    callers.erase(std::unique(callers.begin(), callers.end()), callers.end());
    std::string line = hex2(key.first).substr(0, 2) + " " + (key.second < 0 ? std::string("??") : hex2((u32)key.second)) +
                       " -> " + slot_text(t, key.first, key.second) + ":";
    for (const std::string &c : callers) line += " " + c;
    out.push_back(line);
  }
  return out;
}

} // namespace xl_closure
