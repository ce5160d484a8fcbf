// The file loaders in every run mode: whole sectors read where the load
// address or the caller says, the address advanced by the exact size, each
// failing step repeated alone, the seek again after a failed read, the
// loading-screen hook, the sector loader's own retry rule; and the stop
// when one step of a load keeps failing.
#include "translated/game/cd_music/guest_game_cd_music.h"
#include "translated/game/loading/guest_game_loading.h"
#include "translated/game/player_motion/guest_game_player_motion.h"
#include "tests/support/scripted_cd_library.h"

namespace {

using psx_test::RunMode;

constexpr u32 kReset = 0x800E39D4u, kSpeed = 0x800E39E8u, kEmptyHook = 0x800E3A28u, kSectors = 0x800E3A30u,
              kHook = 0x800E3ACCu, kByNumber = 0x800E3AFCu, kByName = 0x800E3BF4u, kToAddress = 0x800E3CDCu;
constexpr u32 kVsync = 0x801060ECu, kLoadingScreen = 0x800FC0F0u;
constexpr u32 kName = 0x80120000u, kFileNumber = 7;
constexpr u32 kFileSector = 1000; // 00:15:25 with the 150 lead-in sectors

class FileLoadersTest : public psx_test::ScriptedCdHarness {
 protected:
  void SetUp() override {
    ScriptedCdHarness::SetUp();
    cpu.gpr[28] = guest_game_gp;
    install_cd_script();
    stub(kVsync, 0);
    stub(kHook, 0);
    stub(kLoadingScreen, 0);
    put_word(guest_file_name_table + 4 * kFileNumber, kName);
    const char name[] = "\\DATA\\STAGE.BIN;1";
    for (u32 i = 0; i < sizeof name; ++i) cpu.write_byte(kName + i, (u8)name[i]);
  }
  void use_listing() { load_listing(PSX_LISTING("disc_loads.s"), kReset); }

  // The read start as the drive does it: every sector of the count lands at
  // the destination (its bytes 0xA0 + sector), once the start succeeds.
  void read_whole_sectors() {
    stub(kCdReadStart, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &at) {
      read_starts.push_back({at.gpr[4], at.gpr[5], at.gpr[6]});
      c.gpr[2] = read_start_answers[std::min(read_start_cursor++, read_start_answers.size() - 1)];
      if (c.gpr[2] == 0) return;
      for (u32 i = 0; i < at.gpr[4] * 2048; ++i) c.write_byte(at.gpr[5] + i, 0xA0 + i / 2048);
    });
  }
  void restart() {
    restart_script();
    read_start_cursor = 0;
  }
  std::vector<u32> hook_values() {
    std::vector<u32> v;
    for (const auto &c : stub_calls(kHook)) v.push_back(c.gpr[4]);
    return v;
  }
  size_t read_start_cursor = 0;
};

const std::vector<u8> kPosition = {0x00, 0x15, 0x25};

TEST_F(FileLoadersTest, ReadsWholeSectorsAndAdvancesByTheExactSize) {
  use_listing();
  read_whole_sectors();
  constexpr u32 kLoad = 0x80100000u, kDest = 0x80150000u;
  const struct {
    u32 routine, a0, a1, size, sectors, dest, advance;
  } cases[] = {
      {kByNumber, kFileNumber, 1, 2049, 2, kLoad, 2049}, {kByNumber, kFileNumber, 0, 2049, 2, kLoad, 0},
      {kByName, kName, 1, 2048, 1, kLoad, 2048},         {kByName, kName, 0, 2049, 2, kLoad, 0},
      {kToAddress, kName, kDest, 2049, 2, kDest, 0},     {kToAddress, kName, kDest, 1, 1, kDest, 0},
  };
  for (const auto &c : cases) {
    disc_files = {{kName, {kFileSector, c.size}}};
    put_word(guest_load_address, kLoad);
    for (u32 i = 0; i < 4; ++i) put_word(c.dest + c.sectors * 2048 + 4 * i, 0x5A5A5A5Au);
    in_all_modes([&](RunMode mode) {
      restart();
      call(c.routine, {c.a0, c.a1});
      SCOPED_TRACE(run_mode_name(mode));
      EXPECT_EQ(commands, (std::vector<Command>{{0x0E, {0x80, 0, 0}}, {0x02, kPosition}}));
      ASSERT_EQ(read_starts.size(), 1u);
      EXPECT_EQ(read_starts[0], (ReadStart{c.sectors, c.dest, 0x80}));
      EXPECT_EQ(progress_modes, std::vector<u32>{0});
      EXPECT_EQ(searches, std::vector<u32>{kName});
      // Whole sectors at the destination, nothing past them.
      EXPECT_EQ(cpu.read_byte(c.dest + c.sectors * 2048 - 1), 0xA0u + c.sectors - 1);
      EXPECT_EQ(word(c.dest + c.sectors * 2048), 0x5A5A5A5Au);
      EXPECT_EQ(word(guest_load_address), kLoad + c.advance);
      EXPECT_EQ(hook_values(), (std::vector<u32>{1, 0}));
      const auto &w = stub_calls(kVsync);
      ASSERT_EQ(w.size(), 1u);
      EXPECT_EQ(w[0].gpr[4], 4u);
    });
  }
}

TEST_F(FileLoadersTest, EachFailingStepRepeatsOnlyItselfAndAFailedReadSeeksAgain) {
  use_listing();
  read_whole_sectors();
  disc_files = {{kName, {kFileSector, 5000}}};
  // Set mode refused twice, the seek once; two read starts refused, and
  // the load address moved between them; two failed syncs (any non-zero).
  command_answers = {0, 0, 1, 0, 1};
  read_start_answers = {0, 0, 1};
  progress_answers = {0xFFFFFFFFu, 3, 0};
  for (const u32 routine : {kByNumber, kByName, kToAddress}) {
    put_word(guest_load_address, 0x80100000u);
    in_all_modes([&](RunMode mode) {
      restart();
      stub(kCdReadStart, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &at) {
        read_starts.push_back({at.gpr[4], at.gpr[5], at.gpr[6]});
        c.gpr[2] = read_starts.size() >= 3 ? 1 : 0;
        c.write_word(guest_load_address, 0x80110000u + 0x1000u * (u32)read_starts.size());
      });
      call(routine, {routine == kByNumber ? kFileNumber : kName, routine == kToAddress ? 0x80160000u : 0});
      SCOPED_TRACE(run_mode_name(mode));
      const Command mode_cmd{0x0E, {0x80, 0, 0}}, seek{0x02, kPosition};
      // Two refused set modes, the seek refused once, then one seek after
      // each failed sync.
      EXPECT_EQ(commands, (std::vector<Command>{mode_cmd, mode_cmd, mode_cmd, seek, seek, seek, seek}));
      EXPECT_EQ(searches.size(), 1u);
      EXPECT_EQ(progress_modes.size(), 3u);
      // Three attempts before the first sync, one after each failed one.
      ASSERT_EQ(read_starts.size(), 5u);
      for (size_t i = 0; i < read_starts.size(); ++i) {
        const u32 dest = routine == kToAddress ? 0x80160000u : i == 0 ? 0x80100000u : 0x80110000u + 0x1000u * (u32)i;
        EXPECT_EQ(read_starts[i], (ReadStart{3, dest, 0x80})) << i;
      }
      EXPECT_EQ(hook_values(), (std::vector<u32>{1, 0}));
    });
  }
}

TEST_F(FileLoadersTest, SearchRepeatsUntilTheFileIsFound) {
  use_listing();
  read_whole_sectors();
  for (const u32 routine : {kByNumber, kByName, kToAddress}) {
    in_all_modes([&](RunMode mode) {
      restart();
      disc_files.clear();
      stub(kCdSearch, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &at) {
        searches.push_back(at.gpr[5]);
        if (searches.size() < 4) return;
        c.write_byte(at.gpr[4], 0x00), c.write_byte(at.gpr[4] + 1, 0x15), c.write_byte(at.gpr[4] + 2, 0x25);
        c.write_word(at.gpr[4] + 4, 100);
        c.gpr[2] = 1;
      });
      call(routine, {routine == kByNumber ? kFileNumber : kName, routine == kToAddress ? 0x80160000u : 1});
      EXPECT_EQ(searches, std::vector<u32>(4, kName)) << std::hex << routine << " " << run_mode_name(mode);
      EXPECT_EQ(commands.size(), 2u);
    });
  }
}

TEST_F(FileLoadersTest, SectorLoaderSeeksAgainOnlyOnMinusOne) {
  use_listing();
  read_whole_sectors();
  put_word(guest_sector_base, 900);
  const struct {
    std::vector<u32> syncs;
    u32 result, seeks;
    std::vector<u32> starts = {1};
    u32 start_calls = 0; // read starts when not one per seek
  } cases[] = {
      {{0}, 0, 1},
      {{0xFFFFFFFFu, 0}, 0, 2},
      {{0xFFFFFFFFu, 0xFFFFFFFEu}, 0xFFFFFFFEu, 2},
      {{7}, 7, 1},
      {{0}, 0, 1, {0, 0, 1}, 3}, // a refused read start repeats only itself
  };
  for (const auto &c : cases) {
    progress_answers = c.syncs;
    read_start_answers = c.starts;
    command_answers = {0, 1};
    in_all_modes([&](RunMode mode) {
      restart();
      const u32 v0 = call(kSectors, {100, 3, 0x80170000u});
      SCOPED_TRACE(run_mode_name(mode));
      EXPECT_EQ(v0, c.result);
      // Sector 1000: no set mode, the refused seek repeated.
      EXPECT_EQ(commands, std::vector<Command>(c.seeks + 1, Command{0x02, kPosition}));
      EXPECT_EQ(read_starts,
                std::vector<ReadStart>(c.start_calls ? c.start_calls : c.seeks, ReadStart{3, 0x80170000u, 0x80}));
      EXPECT_TRUE(stub_calls(kHook).empty());
      EXPECT_TRUE(stub_calls(kVsync).empty());
    });
  }
}

TEST_F(FileLoadersTest, HookShowsTheIndicatorOnlyOnTheLoadingScreen) {
  use_listing();
  unstub(kHook);
  const struct {
    u32 flag, value;
    bool drawn;
  } cases[] = {{0, 1, false}, {0, 0, false}, {5, 1, true}, {1, 0, true}};
  for (const auto &c : cases) {
    put_word(guest_loading_screen_flag, c.flag);
    put_word(guest_loading_indicator, 0xDEADBEEFu);
    in_all_modes([&](RunMode mode) {
      call(kHook, {c.value});
      SCOPED_TRACE(run_mode_name(mode));
      EXPECT_EQ(word(guest_loading_indicator), c.drawn ? c.value : 0xDEADBEEFu);
      EXPECT_EQ(stub_calls(kLoadingScreen).size(), c.drawn ? 1u : 0u);
    });
  }
}

TEST_F(FileLoadersTest, ResetSpeedAndTheEmptyHook) {
  use_listing();
  command_answers = {0, 0, 1};
  in_all_modes([&](RunMode mode) {
    restart();
    put_word(guest_load_address, 0x80123456u);
    call(kReset);
    EXPECT_EQ(word(guest_load_address), 0x80010000u) << run_mode_name(mode);
    call(kSpeed, {0x1234});
    EXPECT_EQ(commands, std::vector<Command>(3, Command{0x0E, {0x80, 0, 0}}));
    ASSERT_EQ(stub_calls(kVsync).size(), 1u);
    EXPECT_EQ(stub_calls(kVsync)[0].gpr[4], 4u);
    for (u32 r = 1; r < 32; ++r) cpu.gpr[r] = r == 31 ? cpu.gpr[r] : 0x1000u + r;
    const auto before = cpu.gpr;
    call(kEmptyHook, {0x800E19D4u});
    for (u32 r = 1; r < 31; ++r) EXPECT_EQ(cpu.gpr[r], before[r]) << r;
  });
}

// The bound of each step, translated only (the guest words have no count):
// 29 failures of every step still load; the 30th of one stops the run with
// the file's name.
class FileLoadBoundTest : public FileLoadersTest {};

TEST_F(FileLoadBoundTest, TwentyNineFailuresOfEveryStepStillLoad) {
  read_whole_sectors();
  disc_files = {{kName, {kFileSector, 4096}}};
  std::vector<u32> refusals(29, 0);
  command_answers = refusals;
  command_answers.push_back(1);                                  // set mode
  command_answers.insert(command_answers.end(), refusals.begin(), refusals.end());
  command_answers.push_back(1);                                  // the seek, then every later one
  read_start_answers = refusals;
  read_start_answers.push_back(1);
  progress_answers = std::vector<u32>(29, 0xFFFFFFFFu);
  progress_answers.push_back(0);
  in_all_modes([&](RunMode mode) {
    restart();
    u32 searched = 0;
    stub(kCdSearch, 0, psx_test::kCallerSaved, [&](CPUState &c, const psx_test::StubCall &at) {
      if (++searched < 30) return;
      c.write_byte(at.gpr[4], 0x00), c.write_byte(at.gpr[4] + 1, 0x15), c.write_byte(at.gpr[4] + 2, 0x25);
      c.write_word(at.gpr[4] + 4, 4096);
      c.gpr[2] = 1;
    });
    put_word(guest_load_address, 0x80100000u);
    call(kByName, {kName, 1});
    SCOPED_TRACE(run_mode_name(mode));
    EXPECT_EQ(searched, 30u);
    EXPECT_EQ(progress_modes.size(), 30u);
    EXPECT_EQ(word(guest_load_address), 0x80101000u);
    // A new load counts from 0 again: the same failures once more.
    const size_t first = commands.size();
    restart();
    searched = 0;
    call(kToAddress, {kName, 0x80160000u});
    EXPECT_EQ(commands.size(), first);
    EXPECT_EQ(searched, 30u);
  });
}

TEST_F(FileLoadBoundTest, ThirtiethFailureOfOneStepStopsTheRun) {
  read_whole_sectors();
  disc_files = {{kName, {kFileSector, 4096}}};
  const char *steps[] = {"set mode", "search", "seek", "read start", "sync"};
  for (u32 step = 0; step < 5; ++step) {
    command_answers = step == 0 ? std::vector<u32>{0} : step == 2 ? std::vector<u32>{1, 0} : std::vector<u32>{1};
    read_start_answers = {step == 3 ? 0u : 1u};
    progress_answers = {step == 4 ? 0xFFFFFFFFu : 0u};
    if (step == 1) disc_files.clear();
    const u32 routine = step == 4 ? kByNumber : step == 3 ? kToAddress : kByName;
    const u32 a1 = routine == kToAddress ? 0x80160000u : 0;
    // A load by number names the number too.
    const char *stop = routine == kByNumber
                           ? "FATAL: file 7 \\(\\\\DATA\\\\STAGE\\.BIN;1\\) missing or unreadable on the disc"
                           : "FATAL: file \\\\DATA\\\\STAGE\\.BIN;1 missing or unreadable on the disc";
    EXPECT_EXIT(call(routine, {routine == kByNumber ? kFileNumber : kName, a1}), testing::ExitedWithCode(1), stop)
        << steps[step];
    disc_files = {{kName, {kFileSector, 4096}}};
  }
}

// A number whose word of the file-name table is 0: the stop names the
// number and says the name is missing.
TEST_F(FileLoadBoundTest, ANumberWithoutANameStopsNamingTheNumber) {
  disc_files.clear();
  command_answers = {1};
  EXPECT_EXIT(call(kByNumber, {265, 0}), testing::ExitedWithCode(1),
              "FATAL: file 265 \\(no name\\) missing or unreadable on the disc");
}

} // namespace
