// The game's memory-card manager run as a whole on the shipped BIOS, the
// whole program headless on a synthetic disc (game_saves_disc.h): the
// start-up starts the manager as the game's main routine does, then game
// mode 0's handler, standing in for the disc's run-time code, calls the
// manager's entries from a table, one a frame, and collects what each
// operation reports. Every call goes through the translated manager, the
// translated BIOS, the card on port 1 and its card file on disk.
// Each step is checked by what the manager's own rules make of the card
// in the slot: the result of the call, the kind and result of the
// completion and what the completion callback is told; and the card by its
// format: the directory frames, the block chains, the bytes of the save,
// the card file on disk.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "core/bus/bus.h"
#include "devices/sio/memcard.h"
#include "devices/sio/memcard_state.h"
#include "generated/game/card_manager/guest_game_card_manager.h"
#include "tests/frontend/boot_e2e/boot_e2e_fixture.h"
#include "tests/frontend/boot_e2e/game_functions.h"
#include "tests/frontend/boot_e2e/game_saves_disc.h"
#include "tests/support/memcard_image.h"
#include "tests/support/test_env.h"
#include "tools/bios_image/rom_image.h"

namespace {

using namespace boot_e2e;
using game_saves::Row;
using psx_test::MemcardImage;

// The manager's entries.
constexpr uint32_t kStartLibrary = 0x80125D1Cu, kStartManager = 0x80125D68u, kStopLibrary = 0x80125D48u,
                   kStopManager = 0x80125DB8u, kCheck = 0x80125DF8u, kCheckLoad = 0x80126034u, kOpen = 0x801262D0u,
                   kCloseFile = 0x80126458u, kReadStart = 0x8012649Cu, kWriteStart = 0x80126690u,
                   kReadByName = 0x80126884u, kWriteByName = 0x80126AA4u, kList = 0x80126CC4u,
                   kSetCallback = 0x80126F24u, kCreate = 0x80127054u, kDelete = 0x8012725Cu, kFormat = 0x80127418u,
                   kErase = 0x801274A4u;
// The controller driver's install: its poll record first on the kernel's
// vertical-blank list.
constexpr uint32_t kControllerInstall = 0x8012967Cu;
// The records on the kernel's vertical-blank list: the card driver's frame
// service and the controller poll.
constexpr uint32_t kCardServiceRecord = 0xAECCu, kControllerRecord = 0x801B2DD8u;
constexpr uint32_t kChannel = 0x00;

// The table's texts.
constexpr uint32_t kNameOffset = 0x00, kPatternOffset = 0x40, kOtherOffset = 0x60;
const std::string kName = "BXSAVE-0001", kOther = "BXSAVE-0002";
constexpr uint32_t kNameText = game_saves::text_at(kNameOffset), kPattern = game_saves::text_at(kPatternOffset),
                   kOtherText = game_saves::text_at(kOtherOffset);
const std::vector<game_saves::Text> kTexts = {{kNameOffset, kName}, {kPatternOffset, "*"}, {kOtherOffset, kOther}};
// Where the open file's read of one block goes.
constexpr uint32_t kReadPart = 0x801E0000u;

constexpr uint32_t kNone = ~0u;

// One call and what the manager's rules say it gives.
struct Step {
  const char *name;
  Row row;
  uint32_t v0 = kNone;     // the call's result (kNone: not looked at)
  uint32_t kind = 0;       // an operation's: its kind and result at completion
  uint32_t result = kNone;
  bool snapshot = false;   // the card and its file are kept after the step
  // A listing's entries ("name size"); a read by name's bytes, the save of
  // this seed.
  std::vector<std::string> listed = {};
  uint8_t read_seed = 0;
};

Row call(uint32_t routine, std::vector<uint32_t> a = {}, std::vector<uint32_t> stack = {}) {
  Row r{routine, {0, 0, 0, 0}, {0, 0}};
  for (size_t i = 0; i < a.size() && i < 4; ++i) r.a[i] = a[i];
  for (size_t i = 0; i < stack.size() && i < 2; ++i) r.stack[i] = stack[i];
  return r;
}
Row operation(uint32_t routine, std::vector<uint32_t> a = {}, std::vector<uint32_t> stack = {}, bool blocking = false) {
  Row r = call(routine, std::move(a), std::move(stack));
  r.operation = true;
  r.blocking = blocking;
  return r;
}

// Steps every scenario uses.
Step set_callback() { return {"the completion callback is set", call(kSetCallback, {game_saves::kCallback}), 0}; }
Step check(const char *name, uint32_t result) { return {name, operation(kCheck, {kChannel}), 1, CARD_OP_CHECK, result}; }
Step check_load(const char *name, uint32_t result, bool blocking = false) {
  return {name, operation(kCheckLoad, {kChannel}, {}, blocking), 1, CARD_OP_CHECK_AND_LOAD, result};
}
Step list(const char *name, std::vector<std::string> listed) {
  return {name, call(kList, {kChannel, kPattern, game_saves::kDirectory, game_saves::kDirCount}, {0, 15}), 0, 0, kNone,
          false, std::move(listed)};
}
Step read_by_name(const char *name, uint32_t text, uint32_t result, uint8_t seed = 0) {
  return {name, operation(kReadByName, {kChannel, text, game_saves::kReadBack, 0}, {game_saves::kSaveBytes}, true), 1,
          CARD_OP_READ_BY_NAME, result, false, {}, seed};
}
Step create(const char *name, uint32_t text, uint32_t blocks, uint32_t v0) {
  return {name, call(kCreate, {kChannel, text, blocks}), v0};
}
std::string listed_entry(const std::string &name, uint32_t blocks) {
  return name + " " + std::to_string(blocks * game_saves::kBlockBytes);
}

// --- the child: what it watches ---------------------------------------------------

struct Watch {
  fs::path dir;
  std::vector<Step> steps;
  // Before the step of this index starts, the card in the slot is
  // replaced by this image, as a card just put in reports itself.
  size_t swap_before = kNone;
  std::vector<uint8_t> swap_in;
  uint32_t seen = 0; // steps whose completion the watch has taken
  std::vector<uint64_t> frames;
  std::vector<std::string> listings;
  uint64_t frame = 0;
  bool started = false, entered = false;
} s_w;

uint32_t state(uint32_t offset) { return ram_word(game_saves::kState + offset); }

void keep(const fs::path &p, const void *data, size_t bytes) {
  const uint8_t *b = static_cast<const uint8_t *>(data);
  psx_test::write_bytes(p, psx_test::Bytes(b, b + bytes));
}

// The three words the card library's stop writes back over the kernel's
// exception handler (at H + 0x70, H the C0 table's entry 6), which the
// game's executable carries at 0x8012821C, are the handler's own words,
// those the card driver's set-up replaced with its hook: the stop undoes
// the hook. They are taken from the kernel as the BIOS image holds it,
// before any set-up, and put in place before the table runs.
constexpr uint32_t kC0Table = 0x494Cu, kStopWords = 0x8012821Cu;

uint32_t kernel_image_word(uint32_t addr) {
  const uint8_t *rom = memory_get_bios_rom_ptr() + RomImage::kKernelRom + (addr - RomImage::kKernelRam);
  return rom[0] | rom[1] << 8 | rom[2] << 16 | (uint32_t)rom[3] << 24;
}

void put_ram_word(uint32_t addr, uint32_t v) {
  uint8_t *ram = memory_get_ram_ptr();
  for (int i = 0; i < 4; ++i) ram[(addr & 0x1FFFFCu) + i] = (uint8_t)(v >> (8 * i));
}

void watch_dispatch(uint32_t pc) {
  if (!s_w.started) {
    s_w.started = true;
    game_functions::watch_start();
  }
  if (pc == game_saves::kHandler && !s_w.entered) {
    s_w.entered = true;
    const uint32_t handler = kernel_image_word(kC0Table + 0x18);
    for (uint32_t k = 0; k < 3; ++k) put_ram_word(kStopWords + 4 * k, kernel_image_word(handler + 0x70 + 4 * k));
  }
  game_functions::watch_dispatch(pc);
}

bool watch_vblank(uint64_t frame) {
  Watch &w = s_w;
  w.frame = frame;
  for (const uint32_t next = state(4); w.seen < next && w.seen < w.steps.size(); ++w.seen) {
    w.frames.push_back(frame);
    std::string vblank = "vblank " + std::to_string(w.seen) + ":";
    uint32_t record = ram_word(ram_word(0x100) + 16); // the list heads' slot 2
    for (int n = 0; record && n < 8; ++n, record = ram_word(record)) vblank += " " + std::to_string(record);
    w.listings.push_back(vblank);
    const Step &step = w.steps[w.seen];
    if (step.row.routine == kList) {
      const uint32_t n = ram_word(game_saves::kDirCount);
      w.listings.push_back("listed " + std::to_string(w.seen) + " " + std::to_string(n));
      for (uint32_t e = 0; e < n && e < 15; ++e) {
        const uint32_t at = game_saves::kDirectory + game_saves::kDirEntryBytes * e;
        const char *name = reinterpret_cast<const char *>(memory_get_ram_ptr() + (at & 0x1FFFFFu));
        w.listings.push_back("entry " + std::to_string(w.seen) + " " + std::string(name, strnlen(name, 20)) + " " +
                             std::to_string(ram_word(at + 24)));
      }
    }
    if (step.read_seed)
      keep(w.dir / ("read_" + std::to_string(w.seen) + ".bin"),
           memory_get_ram_ptr() + (game_saves::kReadBack & 0x1FFFFFu), game_saves::kSaveBytes);
    if (!step.snapshot) continue;
    std::vector<uint8_t> card(MEMCARD_SIZE);
    if (memcard_export_raw(0, card.data()) == 0)
      keep(w.dir / ("card_" + std::to_string(w.seen) + ".bin"), card.data(), card.size());
    const char *path = nullptr;
    if (memcard_debug_info(0, &path, nullptr, nullptr, nullptr) == 0 && path && fs::exists(path))
      fs::copy_file(path, w.dir / ("disk_" + std::to_string(w.seen) + ".bin"), fs::copy_options::overwrite_existing);
  }
  if (w.seen == w.swap_before && state(8) == 0 && !w.swap_in.empty()) {
    memcard_import_raw(0, w.swap_in.data());
    g_mc.ctx[0].flag = MC_FLAG_START_UP;
    w.swap_in.clear();
  }
  return state(0) == game_saves::kDone;
}

void watch_report(std::ostream &out) {
  out << "done_frame_saves " << s_w.frame << '\n';
  const uint8_t *ram = memory_get_ram_ptr();
  keep(s_w.dir / "saves.bin", ram + (game_saves::kState & 0x1FFFFFu), game_saves::kSaveData - game_saves::kState);
  keep(s_w.dir / "read_part.bin", ram + (kReadPart & 0x1FFFFFu), game_saves::kBlockBytes);
  std::ofstream side(s_w.dir / "saves.txt");
  for (size_t i = 0; i < s_w.frames.size(); ++i) side << "frame " << i << ' ' << s_w.frames[i] << '\n';
  for (const std::string &l : s_w.listings) side << l << '\n';
  for (uint32_t f : game_functions::entered()) side << "entered " << f << '\n';
}

// --- the parent: one run and what it left ------------------------------------------

struct SavesRun {
  psx_test::TempDir dir;
  int exit_code = -1;
  Report report;
  std::string err;
  std::vector<uint8_t> saves, read_part;
  std::vector<std::string> side;
  std::vector<Step> steps;
  fs::path card_file() const { return dir.path() / "cards" / "card1.mcd"; }
  uint32_t word(uint32_t address) const {
    const uint32_t o = address - game_saves::kState;
    if (o + 4 > saves.size()) return 0xDEADDEADu;
    return saves[o] | saves[o + 1] << 8 | saves[o + 2] << 16 | (uint32_t)saves[o + 3] << 24;
  }
  game_saves::RowResult result(size_t i) const {
    const uint32_t r = game_saves::kResults + game_saves::kRowBytes * (uint32_t)i;
    return {word(r), word(r + 4), word(r + 8), word(r + 12), word(r + 16), word(r + 20)};
  }
  std::vector<std::pair<uint32_t, uint32_t>> told() const {
    std::vector<std::pair<uint32_t, uint32_t>> v;
    const uint32_t n = word(game_saves::kState + 12);
    for (uint32_t i = 0; i < n && i < game_saves::kLogRows; ++i)
      v.push_back({word(game_saves::kLog + 8 * i), word(game_saves::kLog + 8 * i + 4)});
    return v;
  }
  std::vector<std::string> lines(const std::string &head) const {
    std::vector<std::string> v;
    for (const std::string &l : side)
      if (l.compare(0, head.size(), head) == 0) v.push_back(l);
    return v;
  }
  // The card as it was after step i (a snapshot step) and its file then.
  std::optional<MemcardImage> card_after(size_t i) const {
    return MemcardImage::parse(MemcardImage::file_bytes(dir.path() / ("card_" + std::to_string(i) + ".bin")));
  }
  std::vector<uint8_t> disk_after(size_t i) const {
    return MemcardImage::file_bytes(dir.path() / ("disk_" + std::to_string(i) + ".bin"));
  }
  // What the listing of step i copied, and what the read of step i read.
  std::vector<std::string> listed(size_t i) const {
    std::vector<std::string> v;
    const std::string head = "entry " + std::to_string(i) + " ";
    for (const std::string &l : lines(head)) v.push_back(l.substr(head.size()));
    if (lines("listed " + std::to_string(i) + " ").empty()) v.push_back("(no listing)");
    return v;
  }
  // The kernel's vertical-blank list, first record first, once step i was done.
  std::vector<uint32_t> vblank_list(size_t i) const {
    const std::string head = "vblank " + std::to_string(i) + ":";
    std::vector<uint32_t> v;
    for (const std::string &l : lines(head)) {
      std::istringstream in(l.substr(head.size()));
      for (uint32_t record; in >> record;) v.push_back(record);
    }
    return v;
  }
  std::vector<uint8_t> read_by(size_t i) const {
    return MemcardImage::file_bytes(dir.path() / ("read_" + std::to_string(i) + ".bin"));
  }
};

constexpr uint32_t kFrameBudget = 30000;

// The card file the run starts with: none (the card device makes a
// formatted one), or these bytes.
struct Setup {
  std::vector<Step> steps;
  std::optional<std::vector<uint8_t>> card;
  uint8_t save_seed = 0x31;
  size_t swap_before = kNone;
  std::vector<uint8_t> swap_in = {};
};

SavesRun *run_saves(const Setup &setup, const fs::path &card_from = {}) {
  SavesRun *run = new SavesRun;
  run->steps = setup.steps;
  const game_start::GameExe game = game_start::shipped_game();
  std::vector<Row> rows;
  for (const Step &s : setup.steps) rows.push_back(s.row);
  psx_test::write_bytes(run->dir.path() / "game.iso", game_saves::saves_disc(game, rows, kTexts, setup.save_seed).cooked());
  fs::create_directories(run->dir.path() / "cards");
  if (!card_from.empty()) fs::copy_file(card_from, run->card_file());
  if (setup.card) psx_test::write_bytes(run->card_file(), psx_test::Bytes(setup.card->begin(), setup.card->end()));
  s_w = Watch{};
  s_w.dir = run->dir.path();
  s_w.steps = setup.steps;
  s_w.swap_before = setup.swap_before;
  s_w.swap_in = setup.swap_in;
  RunSpec how;
  how.args = {"--headless", "--game", game_start::shipped_game_toml(), "--disc", (run->dir.path() / "game.iso").string(),
              "--memcard-dir", (run->dir.path() / "cards").string()};
  how.frame_budget = kFrameBudget;
  how.serial_port = true; // the kernel's text output: the manager's messages
  how.watch_dispatch = watch_dispatch;
  how.watch_vblank = watch_vblank;
  how.watch_report = watch_report;
  const fs::path err = run->dir.path() / "stderr.txt";
  const pid_t pid = fork();
  if (pid == 0) {
    if (!std::freopen(err.c_str(), "w", stderr)) std::_Exit(93);
    run_program(run->dir.path(), how);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  run->exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run->report = read_report(run->dir.path());
  run->err = psx_test::read_file(err);
  run->saves = MemcardImage::file_bytes(run->dir.path() / "saves.bin");
  run->read_part = MemcardImage::file_bytes(run->dir.path() / "read_part.bin");
  std::ifstream in(run->dir.path() / "saves.txt");
  for (std::string l; std::getline(in, l);) run->side.push_back(l);
  return run;
}

// --- the steps' checks ----------------------------------------------------------------

std::string hex(uint32_t v) {
  char b[16];
  std::snprintf(b, sizeof b, "0x%X", v);
  return b;
}

// Every step against what it should give, each failure naming its step;
// then what the completion callback was told: every operation that
// completed while it was set, in order (the start-up and the card library's
// start clear it).
std::string step_failures(const SavesRun &r) {
  std::string out;
  std::vector<std::pair<uint32_t, uint32_t>> want_told;
  bool callback = false;
  for (size_t i = 0; i < r.steps.size(); ++i) {
    const Step &s = r.steps[i];
    const game_saves::RowResult got = r.result(i);
    const std::string head = "step " + std::to_string(i) + " (" + s.name + "): ";
    if (s.v0 != kNone && got.v0 != s.v0) out += head + "the call gave " + hex(got.v0) + ", want " + hex(s.v0) + "\n";
    if (s.row.operation && s.result != kNone) {
      if (got.wait != 1) out += head + "no completion was reported (the wait gave " + hex(got.wait) + ")\n";
      else if (got.kind != s.kind || got.result != s.result)
        out += head + "kind " + hex(got.kind) + " result " + hex(got.result) + ", want kind " + hex(s.kind) +
               " result " + hex(s.result) + "\n";
    }
    if (s.row.routine == kList && got.v0 == 0 && r.listed(i) != s.listed) {
      out += head + "listed";
      for (const std::string &l : r.listed(i)) out += " [" + l + "]";
      out += "\n";
    }
    if (s.read_seed && got.result == 0 && r.read_by(i) != game_saves::save_bytes(s.read_seed))
      out += head + "the bytes read are not the save's\n";
    if (s.row.routine == kSetCallback) callback = s.row.a[0] == game_saves::kCallback;
    if (s.row.routine == kStartLibrary) callback = false;
    if (callback && s.row.operation && s.result != kNone) want_told.push_back({s.kind, s.result});
  }
  const auto told = r.told();
  if (told != want_told) {
    out += "the callback was told:";
    for (const auto &t : told) out += " (" + hex(t.first) + ", " + hex(t.second) + ")";
    out += "; want:";
    for (const auto &t : want_told) out += " (" + hex(t.first) + ", " + hex(t.second) + ")";
    out += "\n";
  }
  return out;
}

// The card holds the save by the card's format: its first entry in use
// with the name and the size, a chain of live blocks, sealed frames, the
// bytes of the save; and the blocks in use as the card device's own
// summary of the file reads them.
std::string save_failures(const MemcardImage &card, const std::string &name, const std::vector<uint8_t> &bytes,
                          const fs::path &file) {
  std::string out;
  std::optional<uint32_t> first;
  for (uint32_t e = 0; e < MemcardImage::kBlocks; ++e)
    if (card.entry(e).state == MemcardImage::kFirst && card.entry(e).name == name) first = e;
  if (!first) return "no first entry of " + name + "\n";
  const MemcardImage::Entry head = card.entry(*first);
  if (head.size != (int32_t)bytes.size()) out += name + ": size " + std::to_string(head.size) + "\n";
  const std::vector<uint32_t> chain = card.chain(*first);
  if (chain.size() != bytes.size() / game_saves::kBlockBytes) out += name + ": a chain of " + std::to_string(chain.size()) + " blocks\n";
  for (size_t i = 1; i < chain.size(); ++i)
    if (card.entry(chain[i]).state != (i + 1 == chain.size() ? MemcardImage::kLast : MemcardImage::kMiddle))
      out += name + ": block " + std::to_string(i) + " in entry " + std::to_string(chain[i]) + " has state " +
             hex(card.entry(chain[i]).state) + "\n";
  for (uint32_t f = 0; f < 16; ++f)
    if (!card.sealed(f)) out += "frame " + std::to_string(f) + " is not sealed\n";
  if (card.file_data(*first) != bytes) out += name + ": the blocks do not hold the save's bytes\n";
  MemcardSummary summary{};
  memcard_summary_path(file.string().c_str(), &summary);
  for (uint32_t e : chain)
    if (!summary.block_used[e]) out += "the card file's summary has block " + std::to_string(e) + " free\n";
  return out;
}

std::vector<uint8_t> slice(const std::vector<uint8_t> &b, size_t from, size_t n) {
  return {b.begin() + (long)from, b.begin() + (long)(from + n)};
}

// --- the scenarios --------------------------------------------------------------------

constexpr uint8_t kSeed = 0x31, kOtherSeed = 0x52;

// A new card: the card device makes the file, formatted; the save is made,
// written, listed and read back two ways, refusals on the way; the
// manager and the card library are stopped and started again.
// The card driver's start puts its frame service first on the kernel's
// vertical-blank list, ahead of the controller poll the game installed
// after it; the poll then resets the serial port under the transfer the
// service has just begun, so every card check times out until the
// controller driver is installed again and its poll runs first once more.
std::vector<Step> first_run_steps() {
  using namespace game_saves;
  return {
      set_callback(),
      check("a card check of a card new to the manager reports a new card", 3),
      check_load("the check with directory load takes the new card in", 3),
      check("a card check of the card taken in", 0),
      check_load("the check with directory load of the known card", 0, true),
      list("the listing of the empty card", {}),
      create("the save is created, three blocks", kNameText, kSaveBlocks, 0),
      create("a create of the same name finds it", kNameText, 1, 6),
      {"the save is opened for writing", call(kOpen, {kChannel, kNameText, 2}), 0, 0, kNone, true},
      {"a second open is refused", call(kOpen, {kChannel, kNameText, 2}), (uint32_t)-1},
      {"a write at an offset not in sectors is refused", call(kWriteStart, {kSaveData, 0x40, 0x80}), 0},
      {"a write of a count not in sectors is refused", call(kWriteStart, {kSaveData, 0, 0x40}), 0},
      {"the save's three blocks are written", operation(kWriteStart, {kSaveData, 0, kSaveBytes}), 1, CARD_OP_WRITE, 0, true},
      {"the file is closed", call(kCloseFile), kNone, 0, kNone, true},
      {"a read with no file open is refused", call(kReadStart, {kReadBack, 0, 128}), 0},
      list("the listing shows the save", {listed_entry(kName, kSaveBlocks)}),
      read_by_name("the save is read back by name", kNameText, 0, kSeed),
      {"the save is opened for reading", call(kOpen, {kChannel, kNameText, 1}), 0},
      {"its second block is read on the open file", operation(kReadStart, {kReadPart, kBlockBytes, kBlockBytes}), 1, CARD_OP_READ, 0},
      {"the file is closed again", call(kCloseFile)},
      {"a write by name of a file that is not there fails the open", operation(kWriteByName, {kChannel, kOtherText, kSaveData, 0}, {128}), 1, CARD_OP_WRITE_BY_NAME, 5},
      {"the manager is stopped", call(kStopManager)},
      {"the card library is stopped", call(kStopLibrary)},
      {"the card library is started again", call(kStartLibrary, {1})},
      {"the manager is started again", call(kStartManager)},
      {"the completion callback is set again, the start having cleared it", call(kSetCallback, {game_saves::kCallback}), 0},
      check("a card check after the restart times out", 1),
      {"the controller driver is installed again", call(kControllerInstall), 1},
      check("the card check reports the card as new, the start having forgotten it", 3),
      check_load("the check with directory load takes the card in again", 3),
      list("the listing after the restart shows the save", {listed_entry(kName, kSaveBlocks)}),
      read_by_name("the save is read back by name after the restart", kNameText, 0, kSeed),
      {"the manager is stopped again", call(kStopManager)},
  };
}
constexpr size_t kOpenStep = 8, kWriteStep = 12, kCloseStep = 13, kLibraryStopStep = 22, kRestartStep = 23, kReinstallStep = 27;

// The next run on the card file the first left: its manager finds the
// save, reads it back and deletes it.
std::vector<Step> next_run_steps() {
  return {
      set_callback(),
      check_load("the next run takes the card in", 3),
      list("the listing shows the save the first run left", {listed_entry(kName, game_saves::kSaveBlocks)}),
      read_by_name("the save is read back by name", kNameText, 0, kSeed),
      {"the save is deleted", call(kDelete, {kChannel, kNameText}), 0, 0, kNone, true},
      {"a second delete finds no such file", call(kDelete, {kChannel, kNameText}), 5},
      list("the listing of the emptied card", {}),
      {"an open of the deleted save finds no such file", call(kOpen, {kChannel, kNameText, 1}), 5},
      {"the manager is stopped", call(kStopManager)},
  };
}
constexpr size_t kDeleteStep = 4;

// Cards the error roads start with.
std::vector<uint8_t> card_of(const std::vector<std::pair<std::string, std::vector<uint32_t>>> &files, uint8_t seed) {
  MemcardImage card;
  for (const auto &[name, entries] : files)
    card.add_file(name, entries, std::vector<uint8_t>(entries.size() * MemcardImage::kBlockSize, seed++));
  return card.bytes();
}

Setup unformatted_setup() {
  using namespace game_saves;
  return {{
              set_callback(),
              check_load("the directory load of an unformatted card keeps giving the new-card code", 4),
              list("the listing of an unformatted card finds nothing", {}),
              create("a create on the unformatted card gives the card check's code", kNameText, kSaveBlocks, 4),
              {"the card is formatted", call(kFormat, {kChannel}), 0},
              check_load("the formatted card's directory loads", 0),
              create("the save is created on the formatted card", kNameText, kSaveBlocks, 0),
              list("the listing shows it", {listed_entry(kName, kSaveBlocks)}),
              {"the card is erased", call(kErase, {kChannel}), 1, 0, kNone, true},
              check_load("the erased card's directory load gives the new-card code", 4),
          },
          std::vector<uint8_t>(MEMCARD_SIZE, 0)};
}

Setup no_card_setup() {
  using namespace game_saves;
  return {{
              set_callback(),
              check("a card check with no card gives the time-out", 1),
              check_load("so does the check with directory load", 1),
              {"the listing with no card gives the card check's time-out",
               call(kList, {kChannel, kPattern, kDirectory, kDirCount}, {0, 15}), 1},
              create("a create with no card gives the card check's time-out", kNameText, kSaveBlocks, 1),
              {"an open with no card gives it too", call(kOpen, {kChannel, kNameText, 1}), 1},
              read_by_name("a read by name ends with the card check's time-out", kNameText, 1),
              {"a format with no card gives the time-out", call(kFormat, {kChannel}), 1},
          },
          std::vector<uint8_t>(1000, 0)};
}

// Four files of three blocks: three blocks left, the save's.
Setup full_setup() {
  using namespace game_saves;
  return {{
              set_callback(),
              check_load("the card with four files is taken in", 3),
              list("the listing shows the four", {listed_entry("BXFILL-0001", 3), listed_entry("BXFILL-0002", 3),
                                                  listed_entry("BXFILL-0003", 3), listed_entry("BXFILL-0004", 3)}),
              create("the save takes the card's last three blocks", kNameText, kSaveBlocks, 0),
              {"the save is opened for writing", call(kOpen, {kChannel, kNameText, 2}), 0},
              {"the save's three blocks are written", operation(kWriteStart, {kSaveData, 0, kSaveBytes}), 1, CARD_OP_WRITE, 0},
              {"the file is closed", call(kCloseFile)},
              create("a create on the full card fails with the card in order", kOtherText, 1, 7),
              read_by_name("the save is read back by name", kNameText, 0, kSeed),
              {"the manager is stopped", call(kStopManager), kNone, 0, kNone, true},
          },
          card_of({{"BXFILL-0001", {0, 1, 2}}, {"BXFILL-0002", {3, 4, 5}}, {"BXFILL-0003", {6, 7, 8}},
                   {"BXFILL-0004", {9, 10, 11}}},
                  0x70)};
}

// Two files, the second's directory frame with a wrong check byte: the
// directory load passes over that frame, so the file is not there.
Setup damaged_setup() {
  using namespace game_saves;
  MemcardImage card = *MemcardImage::parse(card_of({{kOther, {0, 1}}}, 0x60));
  card.add_file(kName, {2}, std::vector<uint8_t>(MemcardImage::kBlockSize, 0x44));
  card.frame(3)[MemcardImage::kFrameSize - 1] ^= 0x5A;
  return {{
              set_callback(),
              check_load("the card with a damaged directory frame is taken in", 3),
              list("the listing shows the file whose frames are whole", {listed_entry(kOther, 2)}),
              read_by_name("a read of the damaged entry's file finds no such file", kNameText, 5),
              create("the save is created again over the damaged entry", kNameText, kSaveBlocks, 0),
              {"the save is opened for writing", call(kOpen, {kChannel, kNameText, 2}), 0},
              {"the save's three blocks are written", operation(kWriteStart, {kSaveData, 0, kSaveBytes}), 1, CARD_OP_WRITE, 0},
              {"the file is closed", call(kCloseFile), kNone, 0, kNone, true},
              list("the listing shows both", {listed_entry(kOther, 2), listed_entry(kName, kSaveBlocks)}),
          },
          card.bytes()};
}

// A card with one file, swapped after its listing for one holding the save.
Setup swap_setup() {
  Setup s{{
              set_callback(),
              check_load("the first card is taken in", 3),
              list("the first card's listing", {listed_entry(kOther, 2)}),
              check("the card check after the swap reports a new card", 3),
              check_load("the check with directory load of the swapped card", 0),
              list("the swapped card's listing", {listed_entry(kName, game_saves::kSaveBlocks)}),
              read_by_name("the first card's file is not on the swapped card", kOtherText, 5),
              read_by_name("the swapped card's save is read by name", kNameText, 0, kOtherSeed),
          },
          card_of({{kOther, {0, 1}}}, 0x60)};
  MemcardImage swapped;
  swapped.add_file(kName, {0, 1, 2}, game_saves::save_bytes(kOtherSeed));
  s.swap_before = 3;
  s.swap_in = swapped.bytes();
  return s;
}

// The error roads, each on the card it needs; what each step must give is
// the manager's own answer to that card.
struct Road {
  const char *name;
  Setup (*setup)();
};
const Road kRoads[] = {
    {"an unformatted card", unformatted_setup}, {"no card", no_card_setup},
    {"a card full to its last block", full_setup}, {"a damaged directory frame", damaged_setup},
    {"a card swapped mid-run", swap_setup},
};
constexpr size_t kRoadCount = std::size(kRoads);

class GameSavesE2E : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    first_ = run_saves({first_run_steps(), std::nullopt});
    next_ = run_saves({next_run_steps(), std::nullopt}, first_->card_file());
    for (size_t i = 0; i < kRoadCount; ++i) roads_[i] = run_saves(kRoads[i].setup());
  }
  static void TearDownTestSuite() {
    delete first_;
    delete next_;
    first_ = next_ = nullptr;
    for (SavesRun *&r : roads_) {
      delete r;
      r = nullptr;
    }
  }
  // Plain pointers: a run's child ends with the process's exit handlers,
  // which must neither remove the runs before it nor leave them unowned.
  static SavesRun *first_, *next_;
  static SavesRun *roads_[kRoadCount];
};
SavesRun *GameSavesE2E::roads_[kRoadCount] = {};
SavesRun *GameSavesE2E::first_ = nullptr;
SavesRun *GameSavesE2E::next_ = nullptr;

std::string ran(const SavesRun &r) {
  std::string out;
  if (r.exit_code != 0) out += "the run ended with " + std::to_string(r.exit_code) + "\n" + r.err;
  if (r.word(game_saves::kState) != game_saves::kDone)
    out += "the table did not run to its end: at step " + std::to_string(r.word(game_saves::kState + 4)) + "\n";
  return out;
}

TEST_F(GameSavesE2E, EveryStepOfTheFirstRunGivesWhatTheManagerReports) {
  EXPECT_EQ(ran(*first_), "");
  EXPECT_EQ(step_failures(*first_), "");
}

TEST_F(GameSavesE2E, TheSaveIsOnTheCardAndInItsFileAsWritten) {
  const auto opened = first_->card_after(kOpenStep), card = first_->card_after(kWriteStep);
  ASSERT_TRUE(opened && card) << "no card after the open or the write";
  EXPECT_EQ(save_failures(*card, kName, game_saves::save_bytes(kSeed), first_->dir.path() / "disk_13.bin"), "");
  // The save is whole once its file is closed; till then its file holds
  // the card as the open found it.
  EXPECT_EQ(first_->disk_after(kWriteStep), opened->bytes()) << "the card file after the write, the file open";
  EXPECT_EQ(first_->disk_after(kCloseStep), card->bytes()) << "the card file after the close";
  EXPECT_EQ(MemcardImage::file_bytes(first_->card_file()), card->bytes()) << "the card file at the end";
}

TEST_F(GameSavesE2E, TheOpenFilesReadGivesItsBlock) {
  const std::vector<uint8_t> save = game_saves::save_bytes(kSeed);
  EXPECT_EQ(first_->read_part, slice(save, game_saves::kBlockBytes, game_saves::kBlockBytes));
}

// The order on the vertical-blank list that times the restarted card checks
// out: the controller poll ahead of the card service from the start-up on,
// behind it once the card library has started again, ahead again once the
// controller driver is installed again.
TEST_F(GameSavesE2E, TheRestartedCardServiceRunsAheadOfTheControllerPollUntilItIsInstalledAgain) {
  using List = std::vector<uint32_t>;
  EXPECT_EQ(first_->vblank_list(0), (List{kControllerRecord, kCardServiceRecord}));
  EXPECT_EQ(first_->vblank_list(kLibraryStopStep), (List{kControllerRecord}));
  EXPECT_EQ(first_->vblank_list(kRestartStep), (List{kCardServiceRecord, kControllerRecord}));
  EXPECT_EQ(first_->vblank_list(kReinstallStep), (List{kControllerRecord, kCardServiceRecord}));
}

TEST_F(GameSavesE2E, TheNextRunReadsTheSaveAndDeletesIt) {
  EXPECT_EQ(ran(*next_), "");
  EXPECT_EQ(step_failures(*next_), "");
  const auto card = next_->card_after(kDeleteStep);
  ASSERT_TRUE(card);
  for (uint32_t e = 0; e < MemcardImage::kBlocks; ++e) EXPECT_NE(card->entry(e).state & 0xF0, 0x50) << "entry " << e;
  EXPECT_EQ(MemcardImage::file_bytes(next_->card_file()), card->bytes()) << "the card file at the end";
}

TEST_F(GameSavesE2E, TheRefusalsPrintTheirMessages) {
  for (const char *m : {"card: a file is open", "card: offset not in sectors", "card: count not in sectors",
                        "card: no file open"})
    EXPECT_NE(first_->report.serial.find(m), std::string::npos) << m << "\n" << first_->report.serial;
}

TEST_F(GameSavesE2E, EachErrorRoadGivesWhatTheManagerReports) {
  for (size_t i = 0; i < kRoadCount; ++i) EXPECT_EQ(ran(*roads_[i]) + step_failures(*roads_[i]), "") << kRoads[i].name;
}

// The full card: the save in its last three blocks, every block in use
// by the card file's summary. The damaged frame: the save created again
// over its entry, the frame sealed, the other file's chain untouched.
TEST_F(GameSavesE2E, TheErrorRoadsLeaveTheirCardsByTheCardsFormat) {
  const SavesRun &full = *roads_[2], &damaged = *roads_[3];
  const auto full_card = full.card_after(9);
  ASSERT_TRUE(full_card);
  EXPECT_EQ(save_failures(*full_card, kName, game_saves::save_bytes(kSeed), full.card_file()), "");
  EXPECT_EQ(full_card->chain(12), (std::vector<uint32_t>{12, 13, 14}));
  MemcardSummary summary{};
  memcard_summary_path(full.card_file().string().c_str(), &summary);
  EXPECT_EQ(summary.blocks_used, 15u);
  const auto card = damaged.card_after(7);
  ASSERT_TRUE(card);
  EXPECT_EQ(save_failures(*card, kName, game_saves::save_bytes(kSeed), damaged.card_file()), "");
  EXPECT_EQ(card->chain(0), (std::vector<uint32_t>{0, 1}));
  EXPECT_EQ(card->file_data(0), std::vector<uint8_t>(2 * MemcardImage::kBlockSize, 0x60));
}

// What the suite's runs entered together, of every function entry of the
// game's table: the count and each entered subsystem's share are printed.
constexpr size_t kManagerLowFloor = 80;

TEST_F(GameSavesE2E, TheGameFunctionsEnteredReachTheFloor) {
  std::set<uint32_t> entered;
  std::vector<const SavesRun *> runs = {first_, next_};
  runs.insert(runs.end(), std::begin(roads_), std::end(roads_));
  for (const SavesRun *r : runs)
    for (const std::string &l : r->lines("entered ")) entered.insert((uint32_t)std::stoul(l.substr(8)));
  size_t low = 0;
  for (const std::string &l : game_functions::report_lines(entered)) {
    if (l.find(": 0 of") == std::string::npos) std::printf("%s\n", l.c_str());
    if (l.compare(0, 15, "  subsystem 18:") == 0) low = std::stoul(l.substr(15));
  }
  EXPECT_GE(low, kManagerLowFloor) << "the manager's low layer";
}

} // namespace
