#include "tests/frontend/boot_e2e/game_functions.h"

#include <map>

#include "translated/kit/xl_frame.h"
#include "translated/kit/xl_tables.h"

namespace game_functions {

namespace {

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

// The game text window by word: its entries, and those a run entered.
constexpr uint32_t kTextLo = 0xDF000u, kTextWords = 0x5C800u / 4;

struct Table {
  std::set<uint32_t> entries, entered;
  std::vector<uint8_t> word; // 1: an entry, 2: one entered
};

// Built once and kept to the end: the report is written from an exit
// handler, after the statics made later than its registration are gone.
Table &table() {
  static Table &s_table = *[] {
    Table *t = new Table;
    t->word.assign(kTextWords, 0);
    u32 count = 0, range_count = 0;
    const PsxCodeRange *ranges = nullptr;
    const PsxGameDispatchEntry *rows = xl_game_rows(&count, &ranges, &range_count);
    for (u32 i = 0; i < count; ++i)
      if (rows[i].resume_pc == 0) {
        t->entries.insert(rows[i].address);
        const uint32_t w = ((rows[i].address & 0x1FFFFFFFu) - kTextLo) / 4;
        if (w < kTextWords) t->word[w] = 1;
      }
    return t;
  }();
  return s_table;
}

// Told of every native entry too, so a word already seen costs one look.
void enter(uint32_t address) {
  Table &t = table();
  const uint32_t w = ((address & 0x1FFFFFFFu) - kTextLo) / 4;
  if (w >= kTextWords || t.word[w] != 1 || (address & 3)) return;
  t.word[w] = 2;
  t.entered.insert((address & 0x1FFFFFFFu) | 0x80000000u);
}

} // namespace

const std::set<uint32_t> &all() { return table().entries; }

int subsystem_of(uint32_t address) {
  for (const Area &a : kAreas)
    if (address >= a.from && address < a.to) return a.subsystem;
  return 0;
}

void watch_start() {
  table();
  g_xl_entry_watch = enter;
}

// A dispatched entry runs its first block, translated or interpreted.
void watch_dispatch(uint32_t pc) { enter(pc); }

const std::set<uint32_t> &entered() { return table().entered; }

std::vector<std::string> report_lines(const std::set<uint32_t> &entered) {
  std::map<int, std::pair<size_t, size_t>> n; // subsystem -> entered, all
  size_t in = 0;
  for (uint32_t f : all()) {
    auto &c = n[subsystem_of(f)];
    c.first += entered.count(f);
    in += entered.count(f);
    ++c.second;
  }
  std::vector<std::string> out = {"game functions entered: " + std::to_string(in) + " of " + std::to_string(all().size())};
  for (const auto &[subsystem, c] : n)
    out.push_back("  subsystem " + std::to_string(subsystem) + ": " + std::to_string(c.first) + " of " +
                  std::to_string(c.second) + " entered");
  return out;
}

} // namespace game_functions
