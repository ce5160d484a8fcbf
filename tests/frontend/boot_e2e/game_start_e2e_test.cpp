// The translated game's own start-up on the shipped BIOS, the whole program
// headless with nothing stubbed: a synthetic disc (game_start_disc.h) and
// the shipped game.toml. The BIOS boots the disc's executable; the game's
// start-up and main routine then run natively.
// Each step is observed by its effect on the machine, taken when the main
// routine goes on to its next step, to a frame budget, up to the place where
// the game needs what only its own disc holds: the game-mode handler tables,
// whose first entry the frame loop calls with a register jump.
// The executable's data holds 0 there, so the call leaves for guest address
// 0 and the program stops with its own message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "core/bus/bus.h"
#include "core/interp/interp.h"
#include "core/interp/fntrace.h"
#include "devices/sio/sio.h"
#include "devices/sio/pad.h"
#include "devices/spu/spu.h"
#include "disc/cdrom/cdrom_debug.h"
#include "gpu/gpu.h"
#include "tests/frontend/boot_e2e/boot_e2e_fixture.h"
#include "tests/frontend/boot_e2e/game_functions.h"
#include "tests/frontend/boot_e2e/game_start_disc.h"
#include "tests/support/test_env.h"

namespace {

using namespace boot_e2e;
using namespace game_start;

void put_ram_word(uint32_t addr, uint32_t v) {
  uint8_t *ram = memory_get_ram_ptr();
  const uint32_t o = addr & 0x1FFFFCu;
  for (int i = 0; i < 4; ++i) ram[o + i] = (uint8_t)(v >> (8 * i));
}

// Guest addresses the steps are seen at.
constexpr uint32_t kStartup = 0x80105ECCu, kMain = 0x800E31B8u, kCdInit = 0x80106DDCu, kCardInit = 0x80125D1Cu,
                   kGpuReset = 0x80121FACu, kPadInit = 0x800E4F84u, kClear = 0x800E5230u, kFirstLoad = 0x800E3CDCu,
                   kCamera = 0x800E3E98u, kSpeed = 0x800E39E8u, kFileTable = 0x800F6FDCu, kHook = 0x800E3A28u,
                   kScreen = 0x800E35A8u, kClock = 0x800FB2D4u, kLoopHead = 0x800E32C0u, kPadRead = 0x800E3880u,
                   kRandom = 0x801282BCu, kPadOut = 0x800E504Cu, kFirstHandler = 0x800E33A4u,
                   kSecondHandler = 0x800E33C4u;
// Words the observations read.
constexpr uint32_t kManagerStarted = 0x80132B84u, kManagerHandlers = 0x80132B88u;
constexpr uint32_t kPlayerRecords = 0x8017F958u, kPlayerBytes = 5504;
constexpr uint32_t kPadRecord0 = 0x801B2E98u, kPadHandlerRecord = 0x801B2DD8u;
constexpr uint32_t kFileSector = 0x80184858u, kFileSize = 0x80184890u;
constexpr uint32_t kFrameAreas = 0x80143188u, kCurrentArea = 0x8013BA30u, kNextPrimitive = 0x801ACDB0u;
constexpr uint32_t kModeHandlersFirst = 0x8012D434u, kGameMode = 0x8013B9D4u;
constexpr uint32_t kPadBuffer0 = 0x8017D6F0u, kPadHeld0 = 0x801842F0u;
// Start and cross held on the first pad from the main routine on: the
// button word of the controller protocol, active low.
constexpr uint16_t kPressed = 0xFFFFu & ~0x0008u & ~0x4000u;

struct GameWatch {
  std::map<uint32_t, uint64_t> reached; // guest address -> frame of its first dispatch
  std::map<std::string, uint64_t> seen; // observations
  uint64_t frame = 0, cd_mark = 0, polls = 0, poll_frames = 0;
  uint32_t sio_seq_at_frame = 0;
  std::string poll_pattern;
  bool in_game = false;
} s_game;

void see(const char *key, uint64_t v) { s_game.seen[key] = v; }

// CD commands issued since the last mark, one bit per command code.
uint64_t cd_commands_since_mark() {
  const CdromCommandRecord *ring = nullptr;
  const uint64_t n = cdrom_debug_get_command_history(&ring);
  uint64_t codes = 0;
  for (uint64_t i = std::max(s_game.cd_mark, n > CDROM_COMMAND_HISTORY_SIZE ? n - CDROM_COMMAND_HISTORY_SIZE : 0);
       i < n; ++i) {
    const CdromCommandRecord &r = ring[i % CDROM_COMMAND_HISTORY_SIZE];
    if (r.kind == 'C' && r.command < 64) codes |= 1ull << r.command;
  }
  return codes;
}
void mark_cd() { s_game.cd_mark = cdrom_debug_get_command_history(nullptr); }

uint32_t nonzero_words(uint32_t from, uint32_t to, uint32_t except) {
  uint32_t n = 0;
  for (uint32_t a = from; a < to; a += 4) n += a != except && ram_word(a) != 0;
  return n;
}

// Called once per step, when its routine is first dispatched: what the
// step before it left.
void on_step(uint32_t pc) {
  switch (pc) {
  case kStartup:
    s_game.in_game = true;
    see("gpustat_at_entry", gpu_read_gpustat());
    see("spu_cd_volume_at_entry", spu_read(0x1F801DB0u));
    mark_cd();
    break;
  case kMain:
    // The start-up's clear and stack: the zero area holds
    // nothing but the saved return address.
    see("zero_area_nonzero", nonzero_words(0x8013B7F0u, 0x801B3080u, 0x8013BD40u));
    see("main_sp", g_disp_tail[(g_disp_tail_seq - 1) % DISP_TAIL_SIZE].sp);
    see("heap_base", ram_word(0x80132AE4u));
    see("heap_size", ram_word(0x80132AE8u));
    // The start-up's clear must zero the player records: dirty them.
    for (uint32_t a = kPlayerRecords; a < kPlayerRecords + kPlayerBytes; a += 4) put_ram_word(a, 0x5EEDF00Du);
    break;
  case kCdInit:
    see("irq_started", ram_half(kManagerStarted));
    mark_cd();
    break;
  case kCardInit:
    see("cd_init_commands", cd_commands_since_mark());
    see("irq_cd_handler", ram_word(kManagerHandlers + 4 * 2));
    see("spucnt_after_cd", spu_read(0x1F801DAAu));
    see("spu_cd_volume_left", spu_read(0x1F801DB0u));
    see("spu_cd_volume_right", spu_read(0x1F801DB2u));
    break;
  case kGpuReset:
    see("irq_vblank_handler", ram_word(kManagerHandlers + 4 * 0));
    break;
  case kPadInit:
    see("gpustat_after_reset", gpu_read_gpustat());
    break;
  case kClear:
    see("pad_buffer0", ram_word(kPadRecord0 + 48));
    see("pad_buffer1", ram_word(kPadRecord0 + 240 + 48));
    see("pad_handler", ram_word(kPadHandlerRecord + 4));
    see("pad_verifier", ram_word(kPadHandlerRecord + 8));
    break;
  case kFirstLoad:
    see("players_nonzero", nonzero_words(kPlayerRecords, kPlayerRecords + kPlayerBytes, 0));
    mark_cd();
    break;
  case kRuntimeEntries[0]: {
    see("first_load_commands", cd_commands_since_mark());
    const psx_test::Bytes want = first_file();
    see("first_file_equal", std::memcmp(memory_get_ram_ptr() + (kFirstFileAt & 0x1FFFFFu), want.data(), want.size()) == 0);
    break;
  }
  case kSpeed:
    see("camera_link", ram_word(0x801843C0u));
    see("camera_z", ram_half(0x8013B8ECu));
    break;
  case kHook:
    see("file_sector", ram_word(kFileSector));
    see("file_size", ram_word(kFileSize));
    break;
  case kClock:
    see("area0_display_xy", ram_word(kFrameAreas));
    see("area0_display_wh", ram_word(kFrameAreas + 4));
    see("area1_display_xy", ram_word(kFrameAreas + 0x1D274u));
    see("area0_draw_offset", ram_word(kFrameAreas + 20 + 12));
    break;
  case kPadRead:
    see("turn_area", ram_word(kCurrentArea));
    see("turn_next_primitive", ram_word(kNextPrimitive));
    see("ot_first", ram_word(kFrameAreas + 244));
    see("ot_second", ram_word(kFrameAreas + 248));
    see("ot_last", ram_word(kFrameAreas + 244 + 4 * 4095));
    break;
  case kFirstHandler:
    see("pad_reply", ram_word(kPadBuffer0));
    see("pad_held", ram_word(kPadHeld0));
    see("game_mode", ram_word(kGameMode));
    see("handler_word", ram_word(kModeHandlersFirst + 4 * ram_word(kGameMode)));
    break;
  default:
    break;
  }
}

constexpr uint32_t kSteps[] = {kStartup, kMain, kCdInit, kCardInit, kGpuReset, kPadInit, kClear, kFirstLoad,
                               kRuntimeEntries[0], kRuntimeEntries[1], kCamera, kSpeed, kFileTable, kHook,
                               kRuntimeEntries[2], kScreen, kClock, kLoopHead, kPadRead, kRandom, kPadOut,
                               kFirstHandler, kSecondHandler};

void watch_dispatch(uint32_t pc) {
  GameWatch &w = s_game;
  if (w.reached.empty() && pc == kStartup) game_functions::watch_start();
  if (!w.reached.empty()) game_functions::watch_dispatch(pc);
  if (w.reached.size() >= 4) sio_set_pad_state_slot(0, kPressed); // from the main routine on
  for (uint32_t step : kSteps)
    if (pc == step && !w.reached.count(step)) {
      w.reached[step] = w.frame + 1;
      on_step(pc);
    }
}

// The controller driver's exchanges with the emulated pads: the address
// bytes (0x01) sent on the serial port per vertical blank, once it is set up.
bool watch_vblank(uint64_t frame) {
  GameWatch &w = s_game;
  w.frame = frame;
  const SioTraceEntry *buf = nullptr;
  uint32_t idx = 0;
  const uint32_t seq = sio_get_trace(&buf, &idx);
  if (w.reached.count(kClear)) {
    uint32_t polls = 0;
    for (uint32_t s = w.sio_seq_at_frame; s < seq && seq - s <= SIO_TRACE_CAPACITY; ++s)
      polls += buf[s % SIO_TRACE_CAPACITY].tx == 0x01; // a frame's address byte
    w.polls += polls;
    w.poll_frames += polls > 0;
    w.poll_pattern += (char)('0' + std::min(polls, 9u));
    ++w.seen["frames_after_pad_setup"];
  }
  w.sio_seq_at_frame = seq;
  return false;
}

void watch_report(std::ostream &out) {
  for (const auto &[pc, frame] : s_game.reached) {
    char key[32];
    std::snprintf(key, sizeof key, "reached_%08X", pc);
    out << key << ' ' << frame << '\n';
  }
  for (const auto &[key, v] : s_game.seen) out << key << ' ' << v << '\n';
  out << "pad_polls " << s_game.polls << '\n';
  out << "pad_poll_frames " << s_game.poll_frames << '\n';
  std::fprintf(stderr, "pad polls per frame: %s\n", s_game.poll_pattern.c_str());
  // The game functions the start-up entered.
  for (const std::string &l : game_functions::report_lines(game_functions::entered()))
    std::fprintf(stderr, "%s\n", l.c_str());
  out << "functions_entered " << game_functions::entered().size() << '\n';
}

uint64_t bit(uint32_t code) { return 1ull << code; }

class GameStartE2E : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    game_ = new GameExe(shipped_game());
    dir_ = new psx_test::TempDir;
    const psx_test::DiscBuilder disc = game_disc(*game_);
    table_lba_ = disc.lba_of(kTableFileName);
    psx_test::write_bytes(dir_->path() / "game.iso", disc.cooked());
    RunSpec run;
    run.args = {"--headless", "--game", shipped_game_toml(), "--disc", (dir_->path() / "game.iso").string(),
                "--memcard-dir", (dir_->path() / "cards").string()};
    run.frame_budget = 900;
    run.watch_dispatch = watch_dispatch;
    run.watch_vblank = watch_vblank;
    run.watch_report = watch_report;
    // The child's standard error, for the stop's own message.
    const fs::path err = dir_->path() / "stderr.txt";
    const pid_t pid = fork();
    if (pid == 0) {
      if (!std::freopen(err.c_str(), "w", stderr)) std::_Exit(93);
      run_program(dir_->path(), run);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    report_ = new Report(read_report(dir_->path()));
    stderr_ = new std::string(psx_test::read_file(err));
  }
  static void TearDownTestSuite() {
    delete report_;
    delete stderr_;
    delete dir_;
    delete game_;
  }
  static uint64_t reached(uint32_t pc) {
    char key[32];
    std::snprintf(key, sizeof key, "reached_%08X", pc);
    return (*report_)[key];
  }
  static uint64_t seen(const char *key) { return (*report_)[key]; }

  static GameExe *game_;
  static psx_test::TempDir *dir_;
  static Report *report_;
  static std::string *stderr_;
  static int exit_code_;
  static uint32_t table_lba_;
};
GameExe *GameStartE2E::game_ = nullptr;
psx_test::TempDir *GameStartE2E::dir_ = nullptr;
Report *GameStartE2E::report_ = nullptr;
std::string *GameStartE2E::stderr_ = nullptr;
int GameStartE2E::exit_code_ = -1;
uint32_t GameStartE2E::table_lba_ = 0;

constexpr uint64_t kNever = ~0ull;

TEST_F(GameStartE2E, TheShippedBiosBootsTheGamesExecutableFromTheShippedGameToml) {
  EXPECT_EQ(game_->name, "Gorbuzzle Vezidodovi");
  EXPECT_NE(reached(kStartup), kNever) << "the BIOS never started the game's entry " << std::hex << game_->entry
                                       << "\n" << *stderr_;
  EXPECT_EQ(seen("zero_area_nonzero"), 0u) << "the start-up clears 0x8013B7F0..0x801B3080";
  EXPECT_EQ(seen("main_sp"), 0x801FFFF8u) << "the stack below the memory top";
  EXPECT_EQ(seen("heap_base"), 0x801B3080u) << "the heap after the zero area";
  EXPECT_EQ(seen("heap_size"), 0x44F78u) << "the heap handed to the kernel";
}

TEST_F(GameStartE2E, TheLibrariesStart) {
  // The interrupt and callback manager: started, owning the
  // vertical blank and, once the CD library is in, the CD source.
  EXPECT_EQ(seen("irq_started"), 1u) << "the interrupt manager's started flag";
  EXPECT_EQ(seen("irq_vblank_handler"), 0x80106A14u) << "the manager's vertical-blank dispatcher on source 0";
  EXPECT_NE(seen("irq_cd_handler"), 0u) << "the CD library's handler on source 2";
  // The CD library initialises the drive: Init is the command
  // the drive saw from it.
  EXPECT_TRUE(seen("cd_init_commands") & bit(0x0A)) << "CD library start: the drive's Init command, seen "
                                                    << std::hex << seen("cd_init_commands");
  // The sound side as the start-up sets it: the CD library's CD-audio
  // defaults switch the SPU on, unmuted, with CD audio in at
  // volume 0x3FFF. (The sound driver's own start is not one of the main
  // routine's start-up calls; its tick runs in the frame loop.)
  EXPECT_EQ(seen("spucnt_after_cd"), 0xC001u) << "SPUCNT " << std::hex << seen("spucnt_after_cd");
  EXPECT_NE(seen("spu_cd_volume_at_entry"), 0x3FFFu);
  EXPECT_EQ(seen("spu_cd_volume_left"), 0x3FFFu);
  EXPECT_EQ(seen("spu_cd_volume_right"), 0x3FFFu);
  // The GPU library's full reset: the GPU reset leaves the
  // display off.
  EXPECT_NE(seen("gpustat_after_reset"), kNever);
  EXPECT_TRUE(seen("gpustat_after_reset") & 0x00800000u) << "GPUSTAT " << std::hex << seen("gpustat_after_reset");
  // The memory cards: the card manager's start-up went through the
  // kernel's card driver; both card images are there.
  EXPECT_TRUE(fs::exists(dir_->path() / "cards" / "card1.mcd"));
  EXPECT_TRUE(fs::exists(dir_->path() / "cards" / "card2.mcd"));
}

TEST_F(GameStartE2E, TheControllersAreSetUpAndThePadDriverReadsTheEmulatedPad) {
  // The controllers, set up through the controller library.
  EXPECT_EQ(seen("pad_buffer0"), 0x8017D6F0u) << "port 0's receive buffer";
  EXPECT_EQ(seen("pad_buffer1"), 0x8017D712u) << "port 1's receive buffer";
  EXPECT_EQ(seen("pad_handler"), 0x80129CB8u) << "the driver's handler record in the kernel's list";
  EXPECT_EQ(seen("pad_verifier"), 0x80129C50u);
  const uint64_t frames = seen("frames_after_pad_setup"), poll_frames = seen("pad_poll_frames");
  EXPECT_GT(frames, 2u);
  const size_t at = stderr_->find("pad polls per frame: ");
  const std::string pattern = at == std::string::npos ? "" : stderr_->substr(at, stderr_->find('\n', at) - at);
  // Most vertical blanks carry an exchange with each port; some carry
  // none while the start-up's loads run (see the pattern).
  EXPECT_GE(poll_frames * 3, frames * 2) << "exchanges in " << poll_frames << " of " << frames
                                         << " vertical blanks; " << pattern;
  std::printf("%s\n", pattern.c_str());
  EXPECT_GE(seen("pad_polls"), poll_frames);
  // The emulated pad's buttons reached the game's receive buffer: status
  // 0 (a valid reply), then the ID and the two button bytes, active low.
  const uint32_t reply = (uint32_t)seen("pad_reply");
  EXPECT_EQ(reply & 0xFF, 0u) << std::hex << reply;
  EXPECT_EQ(reply >> 8 & 0xFF, 0x41u) << "a digital pad's ID, " << std::hex << reply;
  EXPECT_EQ(reply >> 16, (uint32_t)kPressed) << "the buttons held, " << std::hex << reply;
  // The controller read: start (bit 11) and cross (bit 6).
  EXPECT_EQ(seen("pad_held"), 0x0840u) << std::hex << seen("pad_held");
}

TEST_F(GameStartE2E, MemoryIsClearedAndTheFirstFileLoaded) {
  EXPECT_EQ(seen("players_nonzero"), 0u) << "the start-up memory clear zeroes both player records";
  // Double speed, the position, the read.
  const uint64_t commands = seen("first_load_commands");
  EXPECT_TRUE(commands & bit(0x0E)) << "Setmode, seen " << std::hex << commands;
  EXPECT_TRUE(commands & bit(0x02)) << "Setloc, seen " << std::hex << commands;
  EXPECT_TRUE(commands & bit(0x06)) << "ReadN, seen " << std::hex << commands;
  EXPECT_EQ(seen("first_file_equal"), 1u) << "the first file's bytes at its destination";
  for (int i = 0; i < 3; ++i)
    EXPECT_NE(reached(kRuntimeEntries[i]), kNever) << "run-time-loaded entry " << std::hex << kRuntimeEntries[i];
  // The file table.
  EXPECT_EQ(seen("file_sector"), table_lba_) << "the file table's first sector";
  EXPECT_EQ(seen("file_size"), 2048u);
}

TEST_F(GameStartE2E, TheCameraAndTheScreenAreSetUp) {
  EXPECT_EQ(seen("camera_link"), 0x8013FA38u) << "the view record's coordinate record";
  EXPECT_EQ(seen("camera_z"), 0xF830u) << "the camera at z -2000";
  // Screen mode 0: area 0 shows (0, 240), area 1 (0, 0), both
  // 320 x 240; area 0 draws with the offset (160, 120).
  EXPECT_EQ(seen("area0_display_xy"), 240u << 16);
  EXPECT_EQ(seen("area0_display_wh"), 240u << 16 | 320u);
  EXPECT_EQ(seen("area1_display_xy"), 0u);
}

TEST_F(GameStartE2E, TheFrameLoopTurnsUpToTheGameModeHandlerOnlyTheDiscHolds) {
  // The first turn: area 0, its primitive buffer, its first
  // ordering table cleared in reverse by DMA channel 6.
  EXPECT_EQ(seen("turn_area"), kFrameAreas);
  EXPECT_EQ(seen("turn_next_primitive"), kFrameAreas + 33012);
  EXPECT_EQ(seen("ot_first") & 0x00FFFFFFu, 0x0013A5DCu) << "the first slot links to the list terminator, "
                                                          << std::hex << seen("ot_first");
  EXPECT_EQ(seen("ot_second") & 0x00FFFFFFu, (kFrameAreas + 244) & 0x00FFFFFFu) << std::hex << seen("ot_second");
  EXPECT_EQ(seen("ot_last") & 0x00FFFFFFu, (kFrameAreas + 244 + 4 * 4094) & 0x00FFFFFFu);
  EXPECT_NE(reached(kPadRead), kNever);
  EXPECT_NE(reached(kRandom), kNever);
  EXPECT_NE(reached(kPadOut), kNever);
  // The first handler: game mode 0, and the table's word (game data only
  // the disc holds) is 0.
  ASSERT_NE(reached(kFirstHandler), kNever) << *stderr_;
  EXPECT_EQ(seen("game_mode"), 0u);
  EXPECT_EQ(seen("handler_word"), 0u);
  EXPECT_EQ(reached(kSecondHandler), kNever) << "nothing runs after the first handler's call";
  std::printf("start-up: the game's entry at frame %llu, the first handler's call at frame %llu\n",
              (unsigned long long)reached(kStartup), (unsigned long long)reached(kFirstHandler));
}

TEST_F(GameStartE2E, TheGameFunctionsItEnteredAreCounted) {
  // The line, then each subsystem's share.
  const size_t at = stderr_->find("game functions entered: ");
  ASSERT_NE(at, std::string::npos) << *stderr_;
  const size_t end = stderr_->find('\n', at);
  std::string lines = stderr_->substr(at, end - at) + "\n";
  for (size_t p = stderr_->find("\n  subsystem ", end); p != std::string::npos; p = stderr_->find("\n  subsystem ", p + 1))
    lines += stderr_->substr(p + 1, stderr_->find('\n', p + 1) - p - 1) + "\n";
  std::printf("%s", lines.c_str());
  // The start-up enters the main routine and the libraries it starts.
  EXPECT_GT(seen("functions_entered"), 100u);
  EXPECT_NE(seen("functions_entered"), kNever);
}

TEST_F(GameStartE2E, TheRunStopsThereWithTheProgramsOwnMessageAndNothingUnservedBefore) {
  EXPECT_EQ(exit_code_, 1) << *stderr_;
  EXPECT_NE(stderr_->find("vantrelix: play stopped abnormally: the guest's code ran out at address 0x00000000"),
            std::string::npos)
      << *stderr_;
  EXPECT_EQ(stderr_->find("unknown call"), std::string::npos) << "an unserved kernel call:\n" << *stderr_;
  EXPECT_EQ(stderr_->find("FAIL-FAST unknown dispatch"), std::string::npos) << *stderr_;
  EXPECT_EQ((*report_)["unknown_dispatches"], 0u);
  EXPECT_LT((*report_)["frames"], 900u) << "the stop came before the frame budget";
}

} // namespace
