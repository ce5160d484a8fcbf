// The branch-sides check over the translated tree: every conditional
// branch's taken and not-taken side, every entry of a jump table and every
// signed load, arithmetic shift and signed divide of every translated
// routine, against what the cases' runs took (the records
// tests/support/guest_sides.cpp writes: the interpreted runs' sides, the
// translated runs' block edges) and the two lists of sides not
// taken: the exceptions (no input can take them, each with its reason)
// and the baseline (not covered yet). Both lists only shrink.
#pragma once

#include "core/types/types.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace xl_sides {

// One side of one instruction: "taken", "not-taken", "entry:XXXXXXXX",
// "negative".
struct Side {
  std::string routine; // the function's key, as its file writes it
  std::string area;    // game/<area>, bios/<area>
  u32 pc;              // physical: the low 29 bits
  std::string side;
  u32 at;              // the pc as the translation writes it
  // The edge a translated run that leaves at every block takes for this
  // side: its block's start and where it goes (physical; 0, 0 when the
  // edge cannot tell the side: a negative input, a branch whose two ways
  // meet, a guard that leaves its block for the same place).
  u32 from = 0, to = 0;
  // A signed load's place among the loads of its block, how many that
  // block makes and its width: a translated run's record of that block
  // tells its sign (count 0 when it cannot).
  u32 loads = 0, place = 0, width = 0;
  bool operator<(const Side &o) const { return pc != o.pc ? pc < o.pc : side < o.side; }
};

// The sides of one translated source text, added to out (a pc's side once).
void add_sides(const std::string &text, const std::string &area, std::vector<Side> *out);
// The sides of the translated files under the dirs.
std::vector<Side> sides_of(const std::vector<std::string> &dirs);

// What the records took, as "XXXXXXXX side" keys: the sides the
// interpreted runs noted and those whose edge a translated run took.
std::set<std::string> taken_in(const std::vector<std::string> &record_files, const std::vector<Side> &sides);
std::string key_of(u32 pc, const std::string &side);
// "XXXXXXXX side" with the pc as the translation writes it.
std::string shown(const Side &s);

// A list's entries by key; each line "routine pc side [reason]".
struct Entry {
  std::string routine, reason;
  int line;
};
std::map<std::string, Entry> read_list(const std::string &path, bool with_reason, std::vector<std::string> *errors);

struct Result {
  std::vector<std::string> findings;
  std::string report; // per area counts, then per routine its sides not taken
  size_t exceptions = 0, baseline = 0;
};
Result check(const std::vector<Side> &sides, const std::set<std::string> &taken,
             const std::map<std::string, Entry> &exceptions, const std::map<std::string, Entry> &baseline);

} // namespace xl_sides
