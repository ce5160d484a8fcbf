// Save states and rewind on a running machine with the shipped game.toml:
// the slot menu's save and load requests (what F7 then S and L stage) and
// the rewind browser's steps (F8, left, Enter) restore the machine as it
// was, while the translated game's start-up runs on the game-start disc.
// Each run is the whole program in a child process, ended by an observer on
// the machine's vblank hook.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "core/bus/bus.h"
#include "core/checksum/checksum.h"
#include "config/config.h"
#include "core/hooks/mod_runtime/mod_runtime.h"
#include "frontend/host_savestate/host_savestate.h"
#include "gpu/gpu.h"
#include "savestate/requests/requests.h"
#include "savestate/rewind/rewind.h"
#include "savestate/slots/slots.h"
#include "tests/frontend/boot_e2e/boot_e2e_fixture.h"
#include "tests/frontend/boot_e2e/game_start_disc.h"
#include "tests/frontend/frontend_test_util.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;
using namespace boot_e2e;

uint32_t vram_digest() { return crc32_compute(gpu_get_vram(), 1024u * 512u * 2u); }

// The machine's RAM and picture memory as one number.
uint32_t machine_digest() { return crc32_compute(memory_get_ram_ptr(), 2u << 20) ^ (vram_digest() * 0x9E3779B1u); }

enum class Scenario { SlotSaveLoad, Rewind };

struct Observer {
  Scenario scenario;
  fs::path dir;
  uint32_t frame = 0;
  uint32_t vsync_counter = 0; // the game's vertical-blank count (game.toml)
  // The slot: the game's count and the picture at the first vblank after the
  // save, and the count when the load is asked.
  uint32_t saved_by = 0, saved_count = 0, saved_vram = 0, count_at_load = 0;
  std::map<uint32_t, uint32_t> seen; // digests at the vblanks before a rewind
  uint32_t restore_asked = 0;
  std::string log;
};
Observer s_obs;

[[noreturn]] void finish(const char *how) {
  Observer &o = s_obs;
  o.log += how;
  psx_test::write_file(o.dir / "observer.txt", o.log);
  std::fflush(stdout);
  std::exit(0);
}

uint32_t ram_word(uint32_t addr) {
  const uint8_t *ram = memory_get_ram_ptr() + (addr & 0x1FFFFCu);
  return ram[0] | ram[1] << 8 | ram[2] << 16 | (uint32_t)ram[3] << 24;
}

void note(const char *what, uint32_t value) {
  char line[96];
  std::snprintf(line, sizeof line, "%s %u @%u\n", what, value, s_obs.frame);
  s_obs.log += line;
}

// Frames: the game's start-up runs for a while, the state is taken, the
// machine runs on, then the restore is asked; the first vblank after it must
// show the kept state's successor again.
constexpr uint32_t kTakeAt = 160, kRestoreAt = 260, kGiveUpAt = 290;

// A staged request runs at the first safe point the running code reaches,
// which may lie a frame or more later.
void slot_save_load() {
  Observer &o = s_obs;
  if (o.frame == kTakeAt) note("save_staged", (uint32_t)savestate_request_save(0));
  if (o.frame > kTakeAt && !o.saved_by && savestate_slot_exists(0)) {
    o.saved_by = o.frame;
    o.saved_count = ram_word(o.vsync_counter);
    o.saved_vram = vram_digest();
    note("saved_by", o.frame);
  }
  if (o.frame == kRestoreAt) {
    o.count_at_load = ram_word(o.vsync_counter);
    note("counted_on", (uint32_t)(o.count_at_load > o.saved_count));
    note("load_staged", (uint32_t)savestate_request_load(0));
    o.restore_asked = o.frame;
  }
}

void rewind_steps() {
  Observer &o = s_obs;
  // The windowed turn notes every frame; this run has no window.
  psx_rewind_note_frame();
  if (o.frame + 10 >= kRestoreAt && o.frame < kRestoreAt) o.seen[o.frame] = machine_digest();
  if (o.frame == kRestoreAt) {
    note("opened", (uint32_t)psx_rewind_toggle());
    psx_rewind_move(-1); // one snapshot back from the newest
    note("accepted", (uint32_t)psx_rewind_accept());
    o.restore_asked = o.frame;
  }
}

void on_vblank() {
  Observer &o = s_obs;
  ++o.frame;
  const bool restored = o.scenario == Scenario::SlotSaveLoad ? o.restore_asked && savestate_take_load_completed()
                                                              : o.restore_asked && o.frame == o.restore_asked + 1;
  if (restored && o.scenario == Scenario::SlotSaveLoad) {
    // After a slot load the drive runs its post-load boost, so RAM may differ
    // in its buffers; the game's own count and the picture may not.
    note("count_back", (uint32_t)(ram_word(o.vsync_counter) == o.saved_count));
    note("picture_back", (uint32_t)(vram_digest() == o.saved_vram));
    finish("end\n");
  }
  if (restored) {
    const uint32_t now = machine_digest();
    for (const auto &[frame, digest] : o.seen)
      if (digest == now) note("rewound_to", frame);
    finish("end\n");
  }
  if (o.scenario == Scenario::SlotSaveLoad) slot_save_load();
  else rewind_steps();
  if (o.frame >= kGiveUpAt) finish("budget\n");
}

void on_dispatch(uint32_t) {}
int no_patch(uint32_t, int, uint8_t *, int) { return 0; }
int no_margin() { return 0; }
const ModRuntimeHooks kObserver = {on_dispatch, on_vblank, no_patch, no_margin};

[[noreturn]] void run(const fs::path &dir, Scenario scenario, std::vector<std::string> args) {
  s_obs.scenario = scenario;
  s_obs.dir = dir;
  s_obs.vsync_counter = VantrelixV4::load_game_config(game_start::shipped_game_toml()).vsync_query_counter_addr;
  const int code = fe_test::run_main_in(dir, std::move(args), bios_registry_compiled(),
                                        [] { mod_runtime_hooks_install(&kObserver); });
  std::fflush(stdout);
  std::_Exit(code == 0 ? 92 : code);
}

class SavestateE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(game_start::shipped_game_toml(), dir_ / "game.toml");
    // The game-start disc: the translated game's start-up and frame loop
    // run from about frame 140 until the first game-mode handler (about
    // frame 300), which this disc does not hold.
    psx_test::write_bytes(dir_ / "game.iso", game_start::game_disc(game_start::shipped_game()).cooked());
  }
  std::vector<std::string> args() const {
    return {"--headless", "--game", (dir_ / "game.toml").string(), "--disc", (dir_ / "game.iso").string(),
            "--memcard-dir", (dir_ / "cards").string()};
  }
  std::string observed() const { return psx_test::read_file(dir_ / "observer.txt"); }
  psx_test::TempDir dir_;
};

TEST_F(SavestateE2E, SlotSaveThenLoadRestoresTheMachine) {
  // Rewind stays out of the way: only the slot brings the state back.
  psx_test::ScopedEnv no_rewind("PSX_REWIND", std::string("0"));
  EXPECT_EXIT(run(dir_.path(), Scenario::SlotSaveLoad, args()), testing::ExitedWithCode(0),
              "savestate: SAVED slot 0 -> (.|\n)*savestate: LOADED slot 0\n");
  const std::string seen = observed();
  EXPECT_NE(seen.find("save_staged 1 @160\n"), std::string::npos) << seen;
  EXPECT_NE(seen.find("saved_by 16"), std::string::npos) << "saved within a few frames\n" << seen;
  EXPECT_NE(seen.find("counted_on 1 @260\n"), std::string::npos) << "the game moved on\n" << seen;
  EXPECT_NE(seen.find("load_staged 1 @260\n"), std::string::npos) << seen;
  EXPECT_NE(seen.find("count_back 1 @26"), std::string::npos) << seen;
  EXPECT_NE(seen.find("picture_back 1 @26"), std::string::npos) << seen;
  char slot_file[40];
  std::snprintf(slot_file, sizeof slot_file, "state_%08X_slot00.pst", game_start::shipped_game().entry);
  bool found = false;
  for (const fs::directory_entry &e : fs::recursive_directory_iterator(dir_ / "cards"))
    found = found || e.path().filename() == slot_file;
  EXPECT_TRUE(found) << "the slot file is keyed to game.toml's entry: " << slot_file;
}

TEST_F(SavestateE2E, RewindGoesBackToASnapshot) {
  psx_test::ScopedEnv every_frame("PSX_REWIND_INTERVAL", std::string("1"));
  EXPECT_EXIT(run(dir_.path(), Scenario::Rewind, args()), testing::ExitedWithCode(0), "");
  const std::string seen = observed();
  EXPECT_NE(seen.find("opened 1 @260\n"), std::string::npos) << seen;
  EXPECT_NE(seen.find("accepted 1 @260\n"), std::string::npos) << seen;
  // A snapshot a frame or two before the request: the next vblank shows
  // what the vblank after that snapshot showed the first time.
  EXPECT_TRUE(seen.find("rewound_to 258 @261\n") != std::string::npos ||
              seen.find("rewound_to 259 @261\n") != std::string::npos)
      << seen;
}

} // namespace
