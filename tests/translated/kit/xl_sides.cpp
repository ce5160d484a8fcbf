/*
 * Finds the ways translated code can go and checks that recorded runs went each of them. Parsed
 * forms become sides: a branch taken or not, a jump table entry, a negative input to a signed
 * operation. The records are then turned into the keys of the sides they prove, by pc or through a
 * block edge or load tied to the side beforehand, so the sides must be collected first. The check
 * weighs those keys against the exceptions and the baseline and gives findings and a report.
 * Sides, records and lists meet only through the key of masked address and side name.
 */
#include "tests/translated/kit/xl_sides.h"

#include "tests/translated/kit/xl_lint.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <tuple>

namespace xl_sides {

static std::string hex8(u32 v) {
  char b[12];
  std::snprintf(b, sizeof b, "%08X", v);
  return b;
}

// The mask drops the top three address bits, so 0x80012340 and 0xA0012340 both give "00012340
// taken" for the side "taken".
std::string key_of(u32 pc, const std::string &side) { return hex8(pc & 0x1FFFFFFFu) + " " + side; }
// For messages: the pc as the form writes it, unmasked, so this text is not a key.
std::string shown(const Side &s) { return hex8(s.at) + " " + s.side; }

// game/<area> or bios/<area> of a translated file's path.
static std::string area_of(const std::string &file) {
  const size_t g = file.rfind("/game/"), b = file.rfind("/bios/");
  // The later of the two folders in the path wins, so a parent directory with the same name does
  // not decide the area.
  const size_t at = g == std::string::npos ? b : b == std::string::npos ? g : std::max(g, b);
  if (at == std::string::npos) return "?";
  const std::string rest = file.substr(at + 1);
  // "game/" and "bios/" are both five characters, so the search starts behind that slash:
  // "game/foo/bar.cpp" gives "game/foo".
  const size_t end = rest.find('/', 5);
  return end == std::string::npos ? rest : rest.substr(0, end);
}

static bool conditional(const xl_lint::Form &f) {
  if (f.name == "BEQ" || f.name == "BNE" || f.name == "BEQ_OVER")
    return f.args.size() >= 2 && f.args[0] != f.args[1]; // the same register twice decides nothing
  return f.name == "BLEZ" || f.name == "BGTZ" || f.name == "BLTZ" || f.name == "BGEZ" || f.name == "BLTZAL" ||
         f.name == "BGEZAL";
}

// Forms that treat an input as signed, so a run with a negative value tells something a positive
// one does not.
static bool signed_input(const std::string &n) {
  return n == "LB" || n == "LH" || n == "LB_DS" || n == "LH_DS" || n == "SRA" || n == "SRAV" || n == "DIV";
}

void add_sides(const std::string &text, const std::string &area, std::vector<Side> *out) {
  // Seeded with what earlier calls appended, so a side met again in a later file is not added
  // twice.
  std::set<Side> seen(out->begin(), out->end());
  const auto add = [&](const Side &s) {
    if (seen.insert(s).second) out->push_back(s);
  };
  for (const xl_lint::Function &fn : xl_lint::functions_of(text)) {
    // Each form's block: its start, and whether a host guard in it leaves
    // for a given place.
    std::vector<size_t> block_of(fn.forms.size(), 0);
    // Each later block overwrites the tail from its first form on, so a form ends up with the last
    // block starting at or before it. This relies on the blocks standing in ascending order.
    for (size_t b = 0; b < fn.first.size(); ++b)
      for (size_t i = fn.first[b]; i < fn.forms.size(); ++i) block_of[i] = b;
    // Kept unmasked, because the delay slot's address is looked up here as the form writes it.
    const std::set<u32> starts(fn.blocks.begin(), fn.blocks.end());
    // The loads a translated run reports, in the block's order: each one's
    // place, and their count per block; a block with an access the report
    // leaves out or may not give (LWL, LWR, SWL, SWR, LWC2) tells nothing.
    std::vector<u32> place(fn.forms.size(), 0), loads(fn.first.size(), 0);
    for (size_t i = 0; i < fn.forms.size(); ++i) {
      const std::string &n = fn.forms[i].name;
      // Cutting at the underscore makes a variant such as LH_DS count as its plain load.
      const std::string base = n.substr(0, n.find('_'));
      // ~0u marks the block as unusable for good: later loads in it are no longer counted, and its
      // signed loads get no load key.
      if (base == "LWL" || base == "LWR" || base == "SWL" || base == "SWR" || base == "LWC2") loads[block_of[i]] = ~0u;
      else if ((base == "LW" || base == "LH" || base == "LHU" || base == "LB" || base == "LBU") && loads[block_of[i]] != ~0u)
        place[i] = loads[block_of[i]]++;
    }
    // If a host guard in the block leaves for the same place, seeing that edge does not prove
    // which way the branch went.
    const auto guarded = [&](size_t b, u32 to) {
      for (const xl_lint::GuardEdge &g : fn.guards)
        if (g.before < fn.forms.size() && block_of[g.before] == b && (g.target & 0x1FFFFFFFu) == to) return true;
      return false;
    };
    for (size_t i = 0; i < fn.forms.size(); ++i) {
      const xl_lint::Form &f = fn.forms[i];
      const u32 pc = f.pc & 0x1FFFFFFFu;
      const size_t b = block_of[i];
      const u32 from = fn.blocks.empty() ? 0 : fn.blocks[b] & 0x1FFFFFFFu;
      // The edge a side takes, where the block's two ways part.
      const auto edge = [&](Side s, u32 to) {
        // Zero for either end means no usable edge. The side then stays without one and needs a
        // record naming its own pc.
        if (from && to && !guarded(b, to)) s.from = from, s.to = to;
        return s;
      };
      if (conditional(f)) {
        const u32 target = f.args.empty() || !xl_lint::hex8(f.args.back()) ? 0 : xl_lint::hex(f.args.back()) & 0x1FFFFFFFu;
        // The fall-through lies past the branch and its delay slot.
        const u32 next = pc + 8;
        // The edge tells the two ways apart only if they lead to different places. A branch to pc
        // + 8 has one successor for both, and a delay slot that starts a block of its own also
        // rules the edge out.
        const bool apart = f.name != "BEQ_OVER" && target != next && !starts.count(f.pc + 4);
        add(edge({fn.key, area, pc, "taken", f.pc}, apart ? target : 0));
        add(edge({fn.key, area, pc, "not-taken", f.pc}, apart ? next : 0));
      } else if (f.name == "JR_TABLE") {
        for (u32 t : xl_lint::table_targets(f))
          add(edge({fn.key, area, pc, "entry:" + hex8(t & 0x1FFFFFFFu), f.pc}, t & 0x1FFFFFFFu));
      } else if (signed_input(f.name)) {
        Side s{fn.key, area, pc, "negative", f.pc};
        const std::string base = f.name.substr(0, f.name.find('_'));
        // The counting loop has finished, so loads[b] is the block's total. In a block of LW, LH,
        // LB the LH gets loads 3, place 1, width 2. The shifts and DIV get no load key and need a
        // record at their pc.
        if ((base == "LB" || base == "LH") && loads[b] != ~0u)
          s.from = from, s.loads = loads[b], s.place = place[i], s.width = base == "LB" ? 1 : 2;
        add(s);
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

// A kernel block's resume key is its ROM copy's address: the block's own
// RAM address, as the translation writes it.
static u32 ram_form(u32 at) {
  // The subtraction is unsigned, so an address below kRom wraps to a huge value and fails the one
  // comparison. 0x1FC1E4E4 is 0x10 into the range and becomes 0x510; addresses outside come back
  // unchanged.
  constexpr u32 kRom = 0x1FC1E4D4u, kRam = 0x500u, kSize = 0x46A0u;
  return at - kRom < kSize ? at - kRom + kRam : at;
}

std::set<std::string> taken_in(const std::vector<std::string> &record_files, const std::vector<Side> &sides) {
  std::set<std::string> out;
  // Both maps point into `sides`, which must stay unchanged while they are in use. Several sides
  // may share an edge, and a record of it proves them all.
  std::map<std::pair<u32, u32>, std::vector<const Side *>> by_edge;
  std::map<std::tuple<u32, u32, u32, u32>, const Side *> by_load;
  // A counted load includes itself, so a nonzero `loads` marks a load side; sides with neither key
  // are reached by pc alone.
  for (const Side &s : sides)
    if (s.loads) by_load[{s.from, s.loads, s.place, s.width}] = &s;
    else if (s.from) by_edge[{s.from, s.to}].push_back(&s);
  for (const std::string &path : record_files) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
      std::istringstream l(line);
      std::string pc, kind, target;
      l >> pc >> kind >> target;
      // Skips blank lines and others whose first word is not eight characters long. An
      // eight-character word must be hex, as stoul throws otherwise.
      if (pc.size() != 8) continue;
      const u32 at = (u32)std::stoul(pc, nullptr, 16);
      if (kind == "T") out.insert(key_of(at, "taken"));
      else if (kind == "N") out.insert(key_of(at, "not-taken"));
      else if (kind == "S") out.insert(key_of(at, "negative"));
      else if (kind == "J" && target.size() == 8) out.insert(key_of(at, "entry:" + target));
      else if (kind == "L") {
        u32 count = 0, place = 0, width = 0;
        // Eight digits, a space, the kind and a space make 11 characters, so the fields must be
        // separated by single spaces. "00012340 L 3 1 2" reads as three loads, place 1, width 2.
        std::istringstream rest(line.substr(11));
        rest >> count >> place >> width;
        const auto s = by_load.find({ram_form(at), count, place, width});
        if (s != by_load.end()) out.insert(key_of(s->second->pc, s->second->side));
      } else if (kind == "E" && target.size() == 8) {
        // Edge ends are compared without key_of's mask, so records must give them as physical
        // addresses.
        const auto e = by_edge.find({ram_form(at), ram_form((u32)std::stoul(target, nullptr, 16))});
        if (e != by_edge.end())
          for (const Side *s : e->second) out.insert(key_of(s->pc, s->side));
      }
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
    ++n;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream l(line);
    std::string routine, pc, side, reason;
    l >> routine >> pc >> side;
    // The rest of the line is the reason, which may hold spaces.
    std::getline(l, reason);
    while (!reason.empty() && reason[0] == ' ') reason.erase(0, 1);
    const std::string where = path + ":" + std::to_string(n) + ": ";
    if (!xl_lint::hex8(routine) || !xl_lint::hex8(pc) || side.empty()) {
      errors->push_back(where + "not \"routine pc side\"");
      continue;
    }
    // This is reported, but the entry is still kept, so its side does not also show up as
    // unlisted.
    if (with_reason && reason.empty()) errors->push_back(where + "an exception needs its reason");
    if (!with_reason && !reason.empty()) errors->push_back(where + "the baseline gives no reasons");
    // The routine is not part of the key; it only serves the message about a stale entry.
    const std::string key = key_of(xl_lint::hex(pc), side);
    // On a duplicate the first entry stays, with its line number.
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
    // Index 8 is the space behind the eight digits: "80012340 taken" becomes "80012340, side
    // taken".
    const std::string what = "routine " + s.routine + ": pc " + shown(s).replace(8, 1, ", side ");
    if (in_ex && in_base) r.findings.push_back(what + " is on both lists");
    if (hit) {
      if (in_ex) r.findings.push_back(what + " is taken now: take it off the exceptions");
      if (in_base) r.findings.push_back(what + " is taken now: take it off the baseline");
      continue;
    }
    // Open counts the listed sides too, so open less excepted and baseline is the number of
    // unlisted ones.
    ++c.open;
    std::string mark = "";
    // A side on both lists is counted as an exception, not in the baseline as well.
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
  // The other direction: a list entry whose key matches no side is stale, for example after its
  // routine changed.
  for (const auto *list : {&exceptions, &baseline})
    for (const auto &[key, e] : *list)
      if (!known.count(key))
        r.findings.push_back("routine " + e.routine + ": " + key + " (line " + std::to_string(e.line) +
                             " of the " + (list == &exceptions ? "exceptions" : "baseline") +
                             ") is no side of a translated routine: take it off");
  std::ostringstream o;
  o << "# area: sides, never taken (exceptions, not yet covered)\n";
  // An area line "game/foo: 40, 5 (3, 1)" means 35 sides taken, 5 open, and one of those on
  // neither list.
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
