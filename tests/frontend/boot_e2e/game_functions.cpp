#include "tests/frontend/boot_e2e/game_functions.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "core/cpu/cpu.h"
#include "core/cpu/contract.h"
#include "core/interp/interp.h"
#include "core/interp/callret_ring.h"
#include "generated/kit/xl_edges.h"
#include "generated/kit/xl_tables.h"

namespace game_functions {

namespace {

constexpr uint32_t kPhys = 0x1FFFFFFFu;

// The game text's subsystems by address, as the program's layout gives
// them.
struct Area {
  int subsystem;
  uint32_t from, to;
};
constexpr Area kAreas[] = {
    {33, 0x800E31B8u, 0x800E5E34u}, {35, 0x800E5E34u, 0x800E7CC4u}, {36, 0x800E7CC4u, 0x800EB05Cu},
    {37, 0x800EB05Cu, 0x800EE3C8u}, {38, 0x800EE3C8u, 0x800F0BA8u}, {39, 0x800F0BA8u, 0x800F3FF4u},
    {40, 0x800F3FF4u, 0x800F6FDCu}, {41, 0x800F6FDCu, 0x800F9E8Cu}, {34, 0x800F9E8Cu, 0x800FC8BCu},
    {32, 0x800FC8BCu, 0x800FE1FCu}, {30, 0x800FE1FCu, 0x80101AFCu}, {31, 0x80101AFCu, 0x80105ECCu},
    {16, 0x80105ECCu, 0x80106DACu}, {29, 0x80106DACu, 0x8010AE8Cu}, {21, 0x8010AE8Cu, 0x8010CBACu},
    {24, 0x8010CBACu, 0x8011007Cu}, {22, 0x8011007Cu, 0x80111E8Cu}, {23, 0x80111E8Cu, 0x8011528Cu},
    {25, 0x8011528Cu, 0x8011850Cu}, {26, 0x8011850Cu, 0x80119F0Cu}, {27, 0x80119F0Cu, 0x8011C3ACu},
    {28, 0x8011C3ACu, 0x8011FF1Cu}, {20, 0x8011FF1Cu, 0x80123448u}, {19, 0x80123448u, 0x80126554u},
    {18, 0x80126554u, 0x80128C0Cu}, {17, 0x80128C0Cu, 0x8012C31Cu},
};

// The game table: each row's address, whether it is a function entry, and
// the function its code belongs to (the first address of its range: the
// routine whose second body a case entry enters).
struct Row {
  uint32_t address;
  bool entry;
  bool in_main_body; // a resume point of the routine's own body
  uint32_t family;
};

struct Table {
  std::vector<Row> rows; // ascending by physical address
  std::set<uint32_t> entries;
  std::set<uint32_t> mains;                        // families with a main body row
  std::map<uint32_t, std::vector<uint32_t>> exits; // family -> targets of its notes
  std::map<uint32_t, uint32_t> falls_into;         // family -> the function it runs into
};

const Row *row_at(const Table &t, uint32_t address) {
  const uint32_t p = address & kPhys;
  auto it = std::lower_bound(t.rows.begin(), t.rows.end(), p,
                             [](const Row &r, uint32_t a) { return (r.address & kPhys) < a; });
  return it != t.rows.end() && (it->address & kPhys) == p ? &*it : nullptr;
}

// Built once and kept to the end: the report is written from an exit
// handler, after the statics made later than its registration are gone.
const Table &table() {
  static const Table &s_table = *[] {
    Table *made = new Table;
    Table &t = *made;
    u32 count = 0, range_count = 0;
    const PsxCodeRange *ranges = nullptr;
    const PsxGameDispatchEntry *rows = xl_game_rows(&count, &ranges, &range_count);
    std::map<uint32_t, PsxNativeFn> main_fn;
    for (u32 i = 0; i < count; ++i) {
      const PsxGameDispatchEntry &r = rows[i];
      const uint32_t family = r.range_count ? ranges[r.first_range].start : r.address;
      if (r.resume_pc == 0 && r.address == family) main_fn[family] = r.fn;
    }
    for (u32 i = 0; i < count; ++i) {
      const PsxGameDispatchEntry &r = rows[i];
      const uint32_t family = r.range_count ? ranges[r.first_range].start : r.address;
      auto m = main_fn.find(family);
      const bool main_body = m != main_fn.end() && m->second == r.fn;
      t.rows.push_back({r.address, r.resume_pc == 0, r.resume_pc != 0 && main_body, family});
      if (r.resume_pc == 0) t.entries.insert(r.address);
      if (main_body && r.resume_pc == 0) t.mains.insert(family);
    }
    u32 note_count = 0;
    const XlEdgeNote *notes = xl_edge_notes(&note_count);
    for (u32 i = 0; i < note_count; ++i) {
      const XlEdgeNote &n = notes[i];
      if (!xl_edge_valid(n.tag) || xl_edge_bios(n.tag)) continue;
      t.exits[n.fn].push_back(n.to);
      if (xl_edge_kind(n.tag) == xl_edge_falls_into) t.falls_into[n.fn] = n.to;
    }
    return made;
  }();
  return s_table;
}

// The function a transfer to `target` enters: an entry itself, else the
// routine whose body holds the row there (0: run-time code, the kernel, no
// function).
uint32_t function_at(const Table &t, uint32_t target) {
  const Row *r = row_at(t, target);
  if (!r) return 0;
  if (r->entry) return r->address;
  return r->in_main_body && t.mains.count(r->family) ? r->family : 0;
}

uint32_t family_of(const Table &t, uint32_t address) {
  const Row *r = row_at(t, address);
  return r ? r->family : 0;
}

struct Watch {
  std::set<uint32_t> entered;
  uint32_t last_family = 0;
  uint64_t callret_seen = 0;
} s_watch;

void enter(uint32_t f) {
  if (f) s_watch.entered.insert(f);
}

} // namespace

const std::set<uint32_t> &all() { return table().entries; }

std::set<uint32_t> reachable(const std::vector<uint32_t> &roots) {
  const Table &t = table();
  std::set<uint32_t> seen;
  std::vector<uint32_t> work;
  for (uint32_t r : roots)
    if (t.entries.count(r) && seen.insert(r).second) work.push_back(r);
  while (!work.empty()) {
    const uint32_t f = work.back();
    work.pop_back();
    const uint32_t family = family_of(t, f);
    auto it = t.exits.find(family);
    if (it != t.exits.end())
      for (uint32_t to : it->second) {
        const uint32_t g = function_at(t, to);
        if (g && seen.insert(g).second) work.push_back(g);
      }
    // The case entries of its computed jumps.
    for (const Row &r : t.rows)
      if (r.entry && r.family == family && seen.insert(r.address).second) work.push_back(r.address);
  }
  return seen;
}

int subsystem_of(uint32_t address) {
  for (const Area &a : kAreas)
    if (address >= a.from && address < a.to) return a.subsystem;
  return 0;
}

void watch_start() {
  // Calls out of interpreted code into the game text are kept in the
  // call ring; the watch reads them at each dispatch.
  g_callret_lo = 0x800E31B8u;
  g_callret_hi = 0x8012C31Cu;
  s_watch.callret_seen = g_callret_seq;
}

void watch_dispatch(uint32_t pc) {
  const Table &t = table();
  Watch &w = s_watch;
  for (; w.callret_seen < g_callret_seq; ++w.callret_seen)
    if (g_callret_seq - w.callret_seen <= CALLRET_RING_SIZE)
      enter(function_at(t, g_callret_ring[w.callret_seen % CALLRET_RING_SIZE].target));
  // The last function that started at its top: one run into natively by
  // the function dispatched before, through every function between them.
  const uint32_t last = g_psx_last_fn_entry;
  if (t.entries.count(last)) {
    enter(last);
    uint32_t f = w.last_family;
    for (int steps = 0; f && f != last && steps < 16; ++steps) {
      auto next = t.falls_into.find(f);
      if (next == t.falls_into.end()) break;
      f = next->second;
      if (f == last) {
        for (uint32_t g = t.falls_into.at(w.last_family); g != last; g = t.falls_into.at(g)) enter(g);
        break;
      }
    }
  }
  enter(function_at(t, pc));
  w.last_family = family_of(t, pc);
}

const std::set<uint32_t> &entered() { return s_watch.entered; }

void note_entered(uint32_t f) {
  if (table().entries.count(f)) enter(f);
}

std::vector<std::string> report_lines(const std::set<uint32_t> &reachable, const std::set<uint32_t> &entered) {
  std::vector<std::string> out;
  size_t n = 0;
  for (uint32_t f : reachable) n += entered.count(f);
  char line[96];
  std::snprintf(line, sizeof line, "game functions entered: %zu of %zu reachable", n, reachable.size());
  out.push_back(line);
  std::map<int, std::vector<uint32_t>> missed;
  for (uint32_t f : reachable)
    if (!entered.count(f)) missed[subsystem_of(f)].push_back(f);
  for (const auto &[subsystem, fns] : missed) {
    std::string s = "  subsystem " + std::to_string(subsystem) + ": " + std::to_string(fns.size()) + " not entered:";
    for (uint32_t f : fns) {
      std::snprintf(line, sizeof line, " %08X", f);
      s += line;
    }
    out.push_back(s);
  }
  return out;
}

std::vector<std::string> subsystem_lines(const std::set<uint32_t> &reachable, const std::set<uint32_t> &entered) {
  std::map<int, std::pair<size_t, size_t>> n; // subsystem -> entered, reachable
  for (uint32_t f : reachable) {
    auto &c = n[subsystem_of(f)];
    c.first += entered.count(f);
    ++c.second;
  }
  std::vector<std::string> out;
  for (const auto &[subsystem, c] : n)
    out.push_back("  subsystem " + std::to_string(subsystem) + ": " + std::to_string(c.first) + " of " +
                  std::to_string(c.second) + " reachable entered");
  return out;
}

} // namespace game_functions
