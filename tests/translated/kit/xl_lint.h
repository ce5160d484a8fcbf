// A lint over translated source files: what the compiler does not check,
// as far as a pattern can see. A translated file holds nothing but the
// kit's includes, declarations and forms: no host code (so no host value
// carried across a check and no static), no macros of its own, no line
// fetches of its own. Each body's instructions follow each other four bytes
// apart through blocks of the sizes its declaration lists, every address
// written as eight upper-case hex digits; in BIOS code a load whose delay
// slot names its destination uses the _DS form, and game code, whose loads
// run undelayed, has no such load. A GTE move into a general register
// (MFC2, CFC2) lands late too, and no form delays it: its next instruction
// never reads what it writes. Across files: no load's or GTE move's next
// instruction past a transfer or its body's end reads its destination.
#pragma once

#include "core/types/types.h"

#include <string>
#include <vector>

namespace xl_lint {

struct Finding {
  int line;
  std::string message;
};

// One instruction form of a translated function as the file writes it: its
// name, pc, operands (the delay slot not among them) and whether it is the
// delay slot of the form before it.
struct Form {
  std::string name;
  u32 pc;
  std::vector<std::string> args; // after the pc
  bool slot;
  int line;
};

// A host guard's taken edge: to `target`, checked before the form `before`.
struct GuardEdge {
  size_t before;
  u32 target;
};

// One body of a translated function as the file declares and writes it.
struct Function {
  std::string key; // the number in its name, as written (8010AEC8, 1FC08338)
  bool bios;
  bool alias;               // the alias body of a function with extra entry points
  u32 entry;                // the pc its entry block runs at
  std::vector<u32> starts;  // blocks entered from outside: the entry, extra entry points
  std::vector<u32> blocks;  // the pcs of this body's blocks, in order
  std::vector<u32> sizes;   // their instructions
  std::vector<u32> data;    // the data words after each
  std::vector<size_t> first; // index of each block's first form
  std::vector<Form> forms;
  std::vector<GuardEdge> guards;
  int line;
};

// The findings for one source text, and its functions when asked.
std::vector<Finding> lint_source(const std::string &text, std::vector<Function> *functions = nullptr);

// The functions of one source text, as far as it reads them.
std::vector<Function> functions_of(const std::string &text);

// Eight upper-case hex digits, as the files write addresses, and their value.
bool hex8(const std::string &s);
u32 hex(const std::string &s);
// The listed entries of a JR_TABLE form.
std::vector<u32> table_targets(const Form &jr_table);

// Whether a form's first operand is the register it writes; whether a form
// reads a register.
bool writes_first(const std::string &form);
bool reads(const Form &f, const std::string &reg);

// The functions of one translated file.
struct Unit {
  std::string file;
  std::vector<Function> functions;
};
struct PathFinding {
  size_t unit; // index into the units
  int line;
  std::string message;
};

// Loads whose next instruction lies across a transfer (its target, a
// table's entries), a host guard or past the end of their body (the fall
// into the next function), wherever in the units that instruction is: one
// that reads the load's destination is a finding, and so is a load in the
// slot of a jump through a register or one whose next pc has no form.
std::vector<PathFinding> path_findings(const std::vector<Unit> &units);

// The translated files under the dirs (in their area folders), as the build
// collects them.
std::vector<std::string> translated_files(const std::vector<std::string> &dirs);

} // namespace xl_lint
