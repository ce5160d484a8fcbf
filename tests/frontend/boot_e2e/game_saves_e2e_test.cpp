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
// the card file on disk. Saves cut by exit signals at points of the
// manager's save leave the card file with the save wholly old or wholly
// new, and the next run's manager reads it back so.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/bus/bus.h"
#include "devices/sio/memcard.h"
#include "devices/sio/memcard_proto.h"
#include "devices/sio/memcard_state.h"
#include "translated/game/card_manager/guest_game_card_manager.h"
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
  // A listing's entries ("name size"); the bytes a read by name gives.
  std::vector<std::string> listed = {};
  std::vector<uint8_t> read = {};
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
// A read by name of `count` bytes, which should be `bytes` (any when none).
Step read_by_name_of(const char *name, uint32_t text, uint32_t result, uint32_t count, std::vector<uint8_t> bytes) {
  return {name, operation(kReadByName, {kChannel, text, game_saves::kReadBack, 0}, {count}, true), 1,
          CARD_OP_READ_BY_NAME, result, false, {}, std::move(bytes)};
}
// A save's read by name, which gives the save of `seed` when that is not 0.
Step read_by_name(const char *name, uint32_t text, uint32_t result, uint8_t seed = 0) {
  std::vector<uint8_t> bytes = seed ? game_saves::save_bytes(seed) : std::vector<uint8_t>();
  return read_by_name_of(name, text, result, game_saves::kSaveBytes, std::move(bytes));
}
// A read by name of these bytes, the whole file.
Step read_back(const char *name, uint32_t text, std::vector<uint8_t> bytes) {
  const uint32_t count = (uint32_t)bytes.size();
  return read_by_name_of(name, text, 0, count, std::move(bytes));
}
Step create(const char *name, uint32_t text, uint32_t blocks, uint32_t v0) {
  return {name, call(kCreate, {kChannel, text, blocks}), v0};
}
std::string listed_entry(const std::string &name, uint32_t blocks) {
  return name + " " + std::to_string(blocks * game_saves::kBlockBytes);
}

// An exit signal the run sends itself at a vertical blank once the table
// is at step `step` (the row it runs or waits on) and that step has
// written `writes` sectors on the card; with `file_open`, once the manager
// also holds its file open.
struct Signal {
  int signo;
  size_t step;
  uint32_t writes;
  bool file_open = false;
};

// --- the child: what it watches ---------------------------------------------------

struct Watch {
  fs::path dir;
  std::vector<Step> steps;
  // Before the step of this index starts, the card in the slot is
  // replaced by this image, as a card just put in reports itself.
  size_t swap_before = kNone;
  std::vector<uint8_t> swap_in;
  uint32_t seen = 0; // steps whose completion the watch has taken
  std::vector<Signal> signals;
  size_t sent = 0;
  uint64_t sent_frame = 0;
  // The step the table is at, the sectors it has written on the card (by
  // the card's command log) and the log's records counted.
  uint32_t row = 0, row_writes = 0, txns = 0;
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

// Sector writes the card completed, each counted to the step the table
// was at.
void count_writes() {
  Watch &w = s_w;
  const SioCardTxn *log = nullptr;
  const uint32_t closed = sio_get_card_txns(&log, nullptr, nullptr);
  if (state(4) != w.row) {
    w.row = state(4);
    w.row_writes = 0;
  }
  for (; w.txns != closed; ++w.txns) {
    const SioCardTxn &t = log[w.txns % SIO_CARD_TXN_CAPACITY];
    if (t.port == 0 && t.cmd == 'W' && t.outcome == SIO_TXN_COMPLETED) ++w.row_writes;
  }
}

void watch_dispatch(uint32_t pc) {
  if (!s_w.signals.empty()) count_writes();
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

// What the table and the watch hold: at the end, and before each signal
// (a second one ends the process at once).
void keep_results() {
  const uint8_t *ram = memory_get_ram_ptr();
  keep(s_w.dir / "saves.bin", ram + (game_saves::kState & 0x1FFFFFu), game_saves::kSaveData - game_saves::kState);
  keep(s_w.dir / "read_part.bin", ram + (kReadPart & 0x1FFFFFu), game_saves::kBlockBytes);
  std::ofstream side(s_w.dir / "saves.txt");
  for (size_t i = 0; i < s_w.frames.size(); ++i) side << "frame " << i << ' ' << s_w.frames[i] << '\n';
  for (const std::string &l : s_w.listings) side << l << '\n';
  for (uint32_t f : game_functions::entered()) side << "entered " << f << '\n';
}

// Frames an exit may take once asked for: the longest wait for a save
// (40 s of game time) and a little more.
constexpr uint64_t kExitFrames = 2600;

// The signals whose moment has come are sent; whether any has been. A run
// asked to exit ends by itself, or fails.
bool send_signals(uint64_t frame) {
  Watch &w = s_w;
  while (w.sent < w.signals.size()) {
    const Signal &s = w.signals[w.sent];
    if (w.row < s.step || (w.row == s.step && w.row_writes < s.writes)) break;
    if (s.file_open && ram_word(guest_card_file_fd) >= 16) break;
    if (w.sent++ == 0) w.sent_frame = frame;
    w.listings.push_back("signal " + std::to_string(w.row) + " " + std::to_string(w.row_writes));
    keep_results();
    kill(getpid(), s.signo);
  }
  if (w.sent && frame - w.sent_frame > kExitFrames) std::_Exit(95);
  return w.sent != 0;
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
    if (!step.read.empty())
      keep(w.dir / ("read_" + std::to_string(w.seen) + ".bin"),
           memory_get_ram_ptr() + (game_saves::kReadBack & 0x1FFFFFu), step.read.size());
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
  const bool cut = send_signals(frame);
  return !cut && state(0) == game_saves::kDone;
}

void watch_report(std::ostream &out) {
  out << "done_frame_saves " << s_w.frame << '\n';
  keep_results();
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
  std::vector<Signal> signals = {};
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
  s_w.signals = setup.signals;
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
std::string step_failures(const SavesRun &r, size_t upto = kNone) {
  std::string out;
  std::vector<std::pair<uint32_t, uint32_t>> want_told;
  bool callback = false;
  for (size_t i = 0; i < r.steps.size() && i < upto; ++i) {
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
    if (!s.read.empty() && got.result == 0 && r.read_by(i) != s.read)
      out += head + "the bytes read are not the save's\n";
    if (s.row.routine == kSetCallback) callback = s.row.a[0] == game_saves::kCallback;
    if (s.row.routine == kStartLibrary) callback = false;
    if (callback && s.row.operation && s.result != kNone) want_told.push_back({s.kind, s.result});
  }
  auto told = r.told();
  if (upto < r.steps.size()) told.resize(std::min(told.size(), want_told.size()));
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
constexpr size_t kOpenStep = 8, kWriteStep = 12, kCloseStep = 13;
constexpr size_t kLibraryStopStep = 22, kRestartStep = 23, kReinstallStep = 27;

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

// --- saves cut by an exit ------------------------------------------------------------

// The cut runs follow one another on one card, each started on the card
// file the one before left. Each takes the card in, lists it and reads its
// save back as the cut before left it, then saves anew, with a seed of its
// own, and is cut by its signals at a point of that save. The card holds
// another file of one block all along, saved before the first run.
enum class Flow { Create, Open, ByName };
// What the card file keeps of the cut save: the save (new), the one before
// it (old), or the file the create made, its blocks as they were.
enum class Keeps { New, Old, Created };

struct Cut {
  const char *where;
  Flow flow;
  std::vector<Signal> signals; // their steps counted from the save's first
  Keeps keeps;
  bool in_save; // the first signal comes while the save is open
};

// The cuts, in the order of their runs: each signal at a point of the
// save, by the save's sectors written. The save is of two blocks.
constexpr uint32_t kCutBlocks = 2, kCutBytes = kCutBlocks * game_saves::kBlockBytes, kCutWrites = kCutBytes / 128;
constexpr uint32_t kSecondBlockMiddle = 64 + 32;
const Cut kCuts[] = {
    {"SIGTERM just after the create", Flow::Create, {{SIGTERM, 1, 0}}, Keeps::Created, false},
    {"SIGINT just after the open", Flow::Open, {{SIGINT, 1, 0}}, Keeps::New, true},
    {"SIGTERM after the first sector", Flow::Open, {{SIGTERM, 1, 1}}, Keeps::New, true},
    {"SIGHUP mid-write of the second block", Flow::Open, {{SIGHUP, 1, kSecondBlockMiddle}}, Keeps::New, true},
    {"SIGTERM after the last sector, before the close", Flow::Open, {{SIGTERM, 1, kCutWrites}}, Keeps::New, true},
    {"SIGTERM just after the close", Flow::Open, {{SIGTERM, 3, 0}}, Keeps::New, false},
    {"SIGTERM mid-write of the second block, a second after the last sector", Flow::Open,
     {{SIGTERM, 1, kSecondBlockMiddle}, {SIGTERM, 1, kCutWrites}}, Keeps::Old, true},
    {"SIGTERM just after the write by name's open", Flow::ByName, {{SIGTERM, 0, 0, true}}, Keeps::New, true},
    {"SIGTERM mid-write by name", Flow::ByName, {{SIGTERM, 0, kSecondBlockMiddle}}, Keeps::New, true},
    {"SIGTERM after the first sector of a write by name, a second mid-write of its second block", Flow::ByName,
     {{SIGTERM, 0, 1}, {SIGTERM, 0, kSecondBlockMiddle}}, Keeps::Old, true},
    {"two SIGTERMs just after the close", Flow::Open, {{SIGTERM, 3, 0}, {SIGTERM, 3, 0}}, Keeps::New, false},
};
constexpr size_t kCutCount = std::size(kCuts);

constexpr uint8_t kCutOtherSeed = 0x66;
uint8_t cut_seed(size_t k) { return (uint8_t)(0x41 + 0x0B * k); }
std::vector<uint8_t> other_block() { return slice(game_saves::save_bytes(kCutOtherSeed), 0, game_saves::kBlockBytes); }
// The created file's blocks, as a formatted card leaves them.
std::vector<uint8_t> created_bytes() { return std::vector<uint8_t>(kCutBytes, 0xFF); }

// The save's bytes on the card once cut k is over.
std::vector<uint8_t> kept_after(size_t k) {
  switch (kCuts[k].keeps) {
  case Keeps::New: return slice(game_saves::save_bytes(cut_seed(k)), 0, kCutBytes);
  case Keeps::Created: return created_bytes();
  case Keeps::Old: break;
  }
  return kept_after(k - 1);
}

// What a run started on the card cut k left finds there: the other file,
// and the save as the cut left it (none before the first).
std::vector<Step> reads_what_cut_left(size_t before) {
  using namespace game_saves;
  std::vector<Step> v = {set_callback(), check_load("the run takes the card in", 3)};
  if (before == kNone) {
    v.push_back(list("the listing shows the other file", {listed_entry(kOther, 1)}));
    return v;
  }
  v.push_back(
      list("the listing shows the save the cut left", {listed_entry(kOther, 1), listed_entry(kName, kCutBlocks)}));
  v.push_back(read_back("the save is read back as the cut left it", kNameText, kept_after(before)));
  return v;
}

// The save's steps: the create, the open for writing, the write of its
// two blocks and the close; or one write by name.
std::vector<Step> save_steps(Flow flow) {
  using namespace game_saves;
  const Step open{"the save is opened for writing", call(kOpen, {kChannel, kNameText, 2}), 0};
  const Step write{"the save's two blocks are written", operation(kWriteStart, {kSaveData, 0, kCutBytes}), 1,
                   CARD_OP_WRITE, 0};
  const Step close{"the file is closed", call(kCloseFile)};
  switch (flow) {
  case Flow::Create: return {create("the save is created", kNameText, kCutBlocks, 0), open, write, close};
  case Flow::Open: return {open, write, close};
  case Flow::ByName: break;
  }
  return {{"the save is written by name", operation(kWriteByName, {kChannel, kNameText, kSaveData, 0}, {kCutBytes}), 1,
           CARD_OP_WRITE_BY_NAME, 0}};
}

Setup cut_setup(size_t k) {
  Setup s{reads_what_cut_left(k == 0 ? kNone : k - 1), std::nullopt, cut_seed(k)};
  const size_t first = s.steps.size();
  for (const Step &step : save_steps(kCuts[k].flow)) s.steps.push_back(step);
  for (Signal signal : kCuts[k].signals) {
    signal.step += first;
    s.signals.push_back(signal);
  }
  if (k == 0) {
    MemcardImage card;
    card.add_file(kOther, {0}, other_block());
    s.card = card.bytes();
  }
  return s;
}

// The run after the last cut: the save as that cut left it, and the other
// file whole.
Setup after_cuts_setup() {
  Setup s{reads_what_cut_left(kCutCount - 1), std::nullopt};
  s.steps.push_back(read_back("the other file is read back", kOtherText, other_block()));
  s.steps.push_back({"the manager is stopped", call(kStopManager)});
  return s;
}

class GameSavesE2E : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    first_ = run_saves({first_run_steps(), std::nullopt});
    next_ = run_saves({next_run_steps(), std::nullopt}, first_->card_file());
    for (size_t i = 0; i < kRoadCount; ++i) roads_[i] = run_saves(kRoads[i].setup());
    for (size_t k = 0; k < kCutCount; ++k)
      cuts_[k] = run_saves(cut_setup(k), k ? cuts_[k - 1]->card_file() : fs::path());
    after_cuts_ = run_saves(after_cuts_setup(), cuts_[kCutCount - 1]->card_file());
  }
  static void TearDownTestSuite() {
    delete first_;
    delete next_;
    first_ = next_ = nullptr;
    for (SavesRun *&r : roads_) {
      delete r;
      r = nullptr;
    }
    for (SavesRun *&r : cuts_) {
      delete r;
      r = nullptr;
    }
    delete after_cuts_;
    after_cuts_ = nullptr;
  }
  // Plain pointers: a run's child ends with the process's exit handlers,
  // which must neither remove the runs before it nor leave them unowned.
  static SavesRun *first_, *next_;
  static SavesRun *roads_[kRoadCount];
  static SavesRun *cuts_[kCutCount], *after_cuts_;
};
SavesRun *GameSavesE2E::roads_[kRoadCount] = {};
SavesRun *GameSavesE2E::first_ = nullptr;
SavesRun *GameSavesE2E::next_ = nullptr;
SavesRun *GameSavesE2E::cuts_[kCutCount] = {};
SavesRun *GameSavesE2E::after_cuts_ = nullptr;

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

// The cut came where its case puts it: at its step, after as many sector
// writes: none for a cut before the first, and mid-write only while
// sectors remain.
std::string cut_failures(const SavesRun &r, const Cut &c, size_t first) {
  std::string out;
  const std::vector<std::string> sent = r.lines("signal ");
  if (sent.size() != c.signals.size()) out += std::to_string(sent.size()) + " signals sent\n";
  for (size_t i = 0; i < sent.size() && i < c.signals.size(); ++i) {
    const Signal &s = c.signals[i];
    std::istringstream in(sent[i].substr(7));
    size_t row = 0;
    uint32_t writes = 0;
    in >> row >> writes;
    const bool at_writes = s.writes == 0           ? writes == 0
                           : s.writes < kCutWrites ? writes >= s.writes && writes < kCutWrites
                                                   : writes >= s.writes;
    if (row != first + s.step || !at_writes)
      out += "signal " + std::to_string(i) + " at step " + std::to_string(row) + " after " + std::to_string(writes) +
             " sector writes\n";
  }
  return out;
}

// The card file by the card's format: the save wholly the new one, the one
// before or the created file, never a mix; the other file whole; nothing
// else in use.
std::string kept_failures(const SavesRun &r, size_t k) {
  const auto card = MemcardImage::parse(MemcardImage::file_bytes(r.card_file()));
  if (!card) return "the card file is not a card\n";
  std::string out = save_failures(*card, kName, kept_after(k), r.card_file());
  if (card->entry(0) != MemcardImage::Entry{MemcardImage::kFirst, (int32_t)game_saves::kBlockBytes, -1, kOther} ||
      card->file_data(0) != other_block())
    out += "the other file is not whole\n";
  for (uint32_t e = 1 + kCutBlocks; e < MemcardImage::kBlocks; ++e)
    if (card->entry(e).state != MemcardImage::kFree) out += "entry " + std::to_string(e) + " is in use\n";
  return out;
}

TEST_F(GameSavesE2E, EveryCutLeavesTheCardFileWithTheSaveWhollyOldOrWhollyNew) {
  for (size_t k = 0; k < kCutCount; ++k) {
    SCOPED_TRACE(kCuts[k].where);
    const SavesRun &r = *cuts_[k];
    const size_t first = reads_what_cut_left(k ? k - 1 : kNone).size();
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(cut_failures(r, kCuts[k], first), "");
    EXPECT_EQ(kept_failures(r, k), "");
    // The steps the table ran: those before the cut at least.
    const size_t ran_steps = r.word(game_saves::kState + 4);
    EXPECT_GE(ran_steps, first);
    EXPECT_EQ(step_failures(r, ran_steps), "");
  }
}

// What the exit says: whether it waited for the save and by which rule the
// save ended, or that a second signal left it out.
TEST_F(GameSavesE2E, EveryCutsExitSaysWhatDecided) {
  const std::string waits = "vantrelix: the game is writing a memory card; the exit waits for it to finish",
                    finished = "vantrelix: memory card 1: the game's save finished (its file was closed); the card "
                               "holds it whole",
                    second = "vantrelix: a second exit signal; the program ends now",
                    left_out = "vantrelix: memory card 1: the game's save in progress is left out; the card is kept "
                               "as it was before the save";
  // The lines any run says are not the exit's.
  std::set<std::string> any;
  std::istringstream uncut(first_->err);
  for (std::string l; std::getline(uncut, l);) any.insert(l);
  for (size_t k = 0; k < kCutCount; ++k) {
    const Cut &c = kCuts[k];
    SCOPED_TRACE(c.where);
    std::vector<std::string> want;
    if (c.in_save) want.push_back(waits);
    if (c.signals.size() > 1) want.push_back(second);
    if (c.in_save) want.push_back(c.signals.size() > 1 ? left_out : finished);
    std::vector<std::string> said;
    std::istringstream in(cuts_[k]->err);
    for (std::string l; std::getline(in, l);)
      if (!any.count(l)) said.push_back(l);
    EXPECT_EQ(said, want);
  }
}

// The next run, a fresh process on the card file the cut left, lists the
// save and reads it back as the cut left it.
TEST_F(GameSavesE2E, TheRunAfterEachCutReadsTheSaveAsTheCutLeftIt) {
  for (size_t k = 1; k < kCutCount; ++k) {
    SCOPED_TRACE(std::string("after: ") + kCuts[k - 1].where);
    EXPECT_EQ(step_failures(*cuts_[k], reads_what_cut_left(k - 1).size()), "");
  }
  SCOPED_TRACE(std::string("after: ") + kCuts[kCutCount - 1].where);
  EXPECT_EQ(ran(*after_cuts_) + step_failures(*after_cuts_), "");
}

// What the suite's runs entered together, of every function entry of the
// game's table: the count and each entered subsystem's share are printed.
constexpr size_t kManagerLowFloor = 80;

TEST_F(GameSavesE2E, TheGameFunctionsEnteredReachTheFloor) {
  std::set<uint32_t> entered;
  std::vector<const SavesRun *> runs = {first_, next_};
  runs.reserve(3 + kRoadCount + kCutCount); // at once: GCC 12 misreads the growth in steps
  runs.insert(runs.end(), std::begin(roads_), std::end(roads_));
  runs.insert(runs.end(), std::begin(cuts_), std::end(cuts_));
  runs.push_back(after_cuts_);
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
