// The closure check over the translated code: every way out of a translated
// function reaches a row of the dispatch tables, every kernel table call has
// a slot in the shipped image's tables naming a translated routine, and
// every slot names an address with a row.
//
// Direct targets (JAL, J, branches out of a function, XL_FALLS_INTO and
// XL_FALLS_OUT, the entries of a JR_TABLE list, the guards' edges) are the
// kit's own compile-time notes (translated/kit/xl_frame.h). What the kit
// cannot know, the value a register holds at a jump through it (the kernel
// calls' table address and function number in t1, and code addresses put in
// a register and stored or passed on: the callbacks a routine registers),
// comes from following the constants each function's forms put in its
// registers, block by block, as the lint reads them.
#pragma once

#include "core/types/types.h"
#include "translated/kit/xl_frame.h"
#include "tests/translated/kit/xl_lint.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace xl_closure {

// Where a form lies: its file, its function and its line.
struct Site {
  std::string file;
  std::string fn; // the function's number as written
  bool bios;
  u32 pc;
  int line;
};

// A jump or call to the kernel's table address 0xA0, 0xB0 or 0xC0.
struct KernelCall {
  Site at;
  u32 table;     // 0xA0, 0xB0, 0xC0
  s64 number;    // t1 as the service sees it, -1 when the forms do not fix it
  bool call;     // a call (ra set) rather than a tail jump
};

// A value a form puts in a register that the code then jumps through,
// stores or passes on in a0-a3.
struct Constant {
  Site at;
  u32 value;
  std::string how; // "jump through t9", "stored", "a0 of the call", ...
};

// The code a function's blocks hold (data words between them excluded), in
// dispatch-key form.
struct Extent {
  u32 from, to; // [from, to)
  std::string fn;
  bool bios;
};

struct Scan {
  std::vector<KernelCall> kernel_calls;
  std::vector<Constant> jumps;     // register jumps with a known target, not to a table address
  std::vector<Constant> constants; // values stored or passed on
  std::vector<Extent> extents;
  std::vector<std::string> problems; // what the scan itself could not read
};

// Follows the register constants of one function of `file`.
void scan_function(const xl_lint::Function &f, const std::string &file, Scan &out);
// Every function of one source text.
void scan_source(const std::string &text, const std::string &file, Scan &out);

// The dispatch key of an address: BIOS rows as the dispatcher folds them
// (translated/kit/xl_frame.h), game rows by their physical address.
u32 key_of(u32 address, bool bios);

// What the check compares with.
struct Tables {
  std::set<u32> bios_rows;      // every BIOS row key
  std::set<u32> bios_functions; // the keys that are functions, not continuations
  std::set<u32> bios_no_code;   // rows that stand for bytes with no code
  std::set<u32> game_rows;      // every game row, physical address
  std::set<u32> game_functions; // the rows that are function entries
  // The image's table words: A0 (its master copy), B0, C0.
  std::map<u32, std::vector<u32>> slots;
};

constexpr u32 kUnserved = 0x2AFCu; // the kernel's report of a call with no service

// The table words of the BIOS image `rom` (512 KiB): the A0 table's master
// copy at 0x464C, the C0 table at 0x494C and the B0 table at 0x49CC.
std::map<u32, std::vector<u32>> image_slots(const std::vector<u8> &rom);

// The findings: each names the caller (or the slot), the address or number
// and what is missing. Empty when everything closes.
std::vector<std::string> check(const Tables &t, const XlEdgeNote *notes, u32 note_count, const Scan &scan);

// The kernel numbers the tree calls, one line per table and number with
// the slot's routine and the callers.
std::vector<std::string> kernel_call_summary(const Tables &t, const Scan &scan);

} // namespace xl_closure
