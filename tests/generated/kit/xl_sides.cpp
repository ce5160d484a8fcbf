/*
 * Lists the outcomes that instructions in translated sources can have, such as a branch taken or
 * not, and reports the ones no recorded run has shown. sides_of gathers them from the files,
 * taken_in reads the recorded ones, read_list reads the exceptions and the baseline, and check
 * compares the results. They meet in the key that key_of builds from the pc without its top three
 * bits and the side's name, so both producers must spell a side alike.
 */
#include "tests/generated/kit/xl_sides.h"

#include "tests/generated/kit/xl_lint.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace xl_sides {

static std::string hex8(u32 v) {
  char b[12];
  std::snprintf(b, sizeof b, "%08X", v);
  return b;
}

// The mask makes the mirrored addresses of one instruction equal: 0xBFC00200 and 0x9FC00200 both
// give "1FC00200 taken".
std::string key_of(u32 pc, const std::string &side) { return hex8(pc & 0x1FFFFFFFu) + " " + side; }
// Shows the pc as the source writes it, not the masked one. check relies on the space being at
// index 8.
std::string shown(const Side &s) { return hex8(s.at) + " " + s.side; }

// game/<area> or bios/<area> of a translated file's path.
static std::string area_of(const std::string &file) {
  // The later of the two folder names in the path wins, so a parent directory called game or bios
  // does not mislead it.
  const size_t g = file.rfind("/game/"), b = file.rfind("/bios/");
  const size_t at = g == std::string::npos ? b : b == std::string::npos ? g : std::max(g, b);
  if (at == std::string::npos) return "?";
  const std::string rest = file.substr(at + 1);
  // Searching from 5 skips the slash after the four-letter folder name: "game/x/y.cpp" gives
  // "game/x".
  const size_t end = rest.find('/', 5);
  return end == std::string::npos ? rest : rest.substr(0, end);
}

static bool conditional(const xl_lint::Form &f) {
  if (f.name == "BEQ" || f.name == "BNE" || f.name == "BEQ_OVER")
    return f.args.size() >= 2 && f.args[0] != f.args[1]; // the same register twice decides nothing
  return f.name == "BLEZ" || f.name == "BGTZ" || f.name == "BLTZ" || f.name == "BGEZ" || f.name == "BLTZAL" ||
         f.name == "BGEZAL";
}

// Operations that treat the sign bit specially: sign-extending loads, arithmetic shifts and signed
// division.
static bool signed_input(const std::string &n) {
  return n == "LB" || n == "LH" || n == "LB_DS" || n == "LH_DS" || n == "SRA" || n == "SRAV" || n == "DIV";
}

void add_sides(const std::string &text, const std::string &area, std::vector<Side> *out) {
  // Starts from what the caller already holds, so a side met again in a later file is not added
  // twice, while the order of discovery is kept.
  std::set<Side> seen(out->begin(), out->end());
  const auto add = [&](const Side &s) {
    if (seen.insert(s).second) out->push_back(s);
  };
  {
    for (const xl_lint::Function &fn : xl_lint::functions_of(text))
      for (const xl_lint::Form &f : fn.forms) {
        const u32 pc = f.pc & 0x1FFFFFFFu;
        if (conditional(f)) {
          add({fn.key, area, pc, "taken", f.pc});
          add({fn.key, area, pc, "not-taken", f.pc});
        } else if (f.name == "JR_TABLE") {
          for (u32 t : xl_lint::table_targets(f)) add({fn.key, area, pc, "entry:" + hex8(t & 0x1FFFFFFFu), f.pc});
        } else if (signed_input(f.name)) {
          add({fn.key, area, pc, "negative", f.pc});
        }
      }
  }
}

std::vector<Side> sides_of(const std::vector<std::string> &dirs) {
  std::vector<Side> out;
  for (const std::string &file : xl_lint::translated_files(dirs)) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    add_sides(text.str(), area_of(file), &out);
  }
  return out;
}

std::set<std::string> taken_in(const std::vector<std::string> &record_files) {
  std::set<std::string> out;
  for (const std::string &path : record_files) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
      std::istringstream l(line);
      std::string pc, kind, target;
      l >> pc >> kind >> target;
      // Skips blank lines and others whose first field is no full address. The target of a J line
      // is compared as text, so it must have upper-case digits and the top three bits clear, as
      // add_sides writes it.
      if (pc.size() != 8) continue;
      const u32 at = (u32)std::stoul(pc, nullptr, 16);
      if (kind == "T") out.insert(key_of(at, "taken"));
      else if (kind == "N") out.insert(key_of(at, "not-taken"));
      else if (kind == "S") out.insert(key_of(at, "negative"));
      else if (kind == "J" && target.size() == 8) out.insert(key_of(at, "entry:" + target));
    }
  }
  return out;
}

std::map<std::string, Entry> read_list(const std::string &path, bool with_reason, std::vector<std::string> *errors) {
  std::map<std::string, Entry> out;
  std::ifstream in(path);
  if (!in) {
    errors->push_back(path + ": cannot be read");
    return out;
  }
  int n = 0;
  for (std::string line; std::getline(in, line);) {
    // Counts blank and comment lines too, so that messages give the real line of the file.
    ++n;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream l(line);
    std::string routine, pc, side, reason;
    l >> routine >> pc >> side;
    std::getline(l, reason);
    while (!reason.empty() && reason[0] == ' ') reason.erase(0, 1);
    const std::string where = path + ":" + std::to_string(n) + ": ";
    if (!xl_lint::hex8(routine) || !xl_lint::hex8(pc) || side.empty()) {
      errors->push_back(where + "not \"routine pc side\"");
      continue;
    }
    // The entry is still stored after this error, so check does not report its side as unlisted as
    // well.
    if (with_reason && reason.empty()) errors->push_back(where + "an exception needs its reason");
    if (!with_reason && !reason.empty()) errors->push_back(where + "the baseline gives no reasons");
    const std::string key = key_of(xl_lint::hex(pc), side);
    // The routine is not part of the key, so the same pc and side under two routines counts as a
    // repeat; the first entry stays.
    if (!out.emplace(key, Entry{routine, reason, n}).second) errors->push_back(where + "listed twice");
  }
  return out;
}

Result check(const std::vector<Side> &sides, const std::set<std::string> &taken,
             const std::map<std::string, Entry> &exceptions, const std::map<std::string, Entry> &baseline) {
  Result r;
  struct Count {
    size_t sides = 0, open = 0, excepted = 0, baseline = 0;
  };
  std::map<std::string, Count> areas;
  std::map<std::string, std::vector<std::string>> open_by_routine; // "area routine" -> lines
  std::set<std::string> known;
  for (const Side &s : sides) {
    const std::string key = key_of(s.pc, s.side);
    known.insert(key);
    Count &c = areas[s.area];
    ++c.sides;
    const bool hit = taken.count(key) != 0;
    const auto ex = exceptions.find(key);
    const auto base = baseline.find(key);
    const bool in_ex = ex != exceptions.end(), in_base = base != baseline.end();
    const std::string what = "routine " + s.routine + ": pc " + shown(s).replace(8, 1, ", side ");
    if (in_ex && in_base) r.findings.push_back(what + " is on both lists");
    // A side that was taken must leave the lists, and it does not count as open.
    if (hit) {
      if (in_ex) r.findings.push_back(what + " is taken now: take it off the exceptions");
      if (in_base) r.findings.push_back(what + " is taken now: take it off the baseline");
      continue;
    }
    ++c.open;
    std::string mark = "";
    // The exceptions come first, so a side on both lists is counted once.
    if (in_ex) {
      ++c.excepted;
      ++r.exceptions;
      mark = "  (exception: " + ex->second.reason + ")";
    } else if (in_base) {
      ++c.baseline;
      ++r.baseline;
      mark = "  (not yet covered)";
    } else {
      r.findings.push_back(what + " is neither taken by a case nor listed");
    }
    open_by_routine[s.area + " " + s.routine].push_back("  " + shown(s) + mark);
  }
  // Finds entries whose instruction is gone or has changed, which the loop over the sides cannot
  // meet.
  for (const auto *list : {&exceptions, &baseline})
    for (const auto &[key, e] : *list)
      if (!known.count(key))
        r.findings.push_back("routine " + e.routine + ": " + key + " (line " + std::to_string(e.line) +
                             " of the " + (list == &exceptions ? "exceptions" : "baseline") +
                             ") is no side of a translated routine: take it off");
  std::ostringstream o;
  o << "# area: sides, never taken (exceptions, not yet covered)\n";
  // A line such as "game/x: 10, 4 (1, 2)" means 4 of 10 sides were not taken, and 4 - 1 - 2 = 1 of
  // them is on neither list.
  for (const auto &[area, c] : areas)
    o << area << ": " << c.sides << ", " << c.open << " (" << c.excepted << ", " << c.baseline << ")\n";
  o << "\n# per routine: the sides never taken\n";
  for (const auto &[routine, lines] : open_by_routine) {
    o << routine << "\n";
    for (const std::string &l : lines) o << l << "\n";
  }
  r.report = o.str();
  return r;
}

} // namespace xl_sides
