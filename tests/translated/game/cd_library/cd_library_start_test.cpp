// Starting the library: the attempts, the default callbacks, the reset
// entries by mode and the events the defaults deliver.
#include "tests/translated/game/cd_library/cd_fixture.h"

#include <gtest/gtest.h>

namespace cd_test {
namespace {

// Runs the start and reset entries with the drive's initialisation stubbed, so that each attempt
// takes its result from a list in guest memory. A start repeats the initialisation until it
// returns 0, up to five times, and then runs the audio defaults and stores the default callbacks.
// The reset entries choose by mode between hooking the handler, initialising, and initialising
// with audio. init_results() has to come before each run, as it resets the attempt counter and
// plants markers in the callback words.
constexpr u32 kListing = 0x80106DACu, kStart = 0x80106DDCu, kInitAndAudio = 0x80106E6Cu, kResetEntry = 0x80106F68u,
              kInit = 0x80108804u, kDefaults = 0x801086C8u, kInstallHandler = 0x801087B8u,
              kDeliverEvent = 0x80128C4Cu;
constexpr u32 kSyncDefault = 0x80106EA8u, kReadyDefault = 0x80106ED0u, kReadDefault = 0x80106EF8u;
constexpr u32 kResults = 0x800F0300u, kCount = 0x800F02F0u; // the initialisation's results, one a call

class CdLibraryStartTest : public CdLibraryTest {
 protected:
  void SetUp() override {
    CdLibraryTest::SetUp();
    load_listing(PSX_LISTING("cd_library_entries.s"), kListing);
    // The initialisation clears both callback words, as the real one does.
    stub(kInit, 0, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &) {
      const u32 n = m.read_word(kCount);
      m.write_word(kCount, n + 1);
      // Because an attempt wipes these two words, the start has to store its defaults after the
      // successful one; stored earlier they would be lost.
      m.write_word(guest_cd_sync_callback, 0);
      m.write_word(guest_cd_ready_callback, 0);
      m.gpr[2] = m.read_word(kResults + 4 * n);
    });
    stub(kDefaults, 0);
    stub(kInstallHandler, 0x99);
  }
  void init_results(const std::vector<s32> &r) {
    put_word(kCount, 0);
    // Entries past the given results read -1, so an attempt too many fails instead of picking up a
    // result from an earlier case.
    for (u32 i = 0; i < 8; ++i) put_word(kResults + 4 * i, i < r.size() ? (u32)r[i] : (u32)-1);
    // Four different markers, so that a word left alone can be told from one that was cleared or
    // given a default.
    put_word(guest_cd_sync_callback, 0x11111111u);
    put_word(guest_cd_ready_callback, 0x22222222u);
    put_word(guest_cd_read_callback, 0x33333333u);
    put_word(guest_cd_read_flags, 0x44444444u);
  }
};

TEST_F(CdLibraryStartTest, ADriveAnsweringAtTheThirdAttemptGetsTheDefaults) {
  // Two failures and a success make three attempts, and the audio defaults run once, after the
  // last.
  init_results({-1, -1, 0});
  each_mode([&](RunMode mode) {
    record_stores();
    EXPECT_EQ(call(kStart), 1u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(stub_calls(kInit).size(), 3u);
    EXPECT_EQ(stub_calls(kDefaults).size(), 1u);
    EXPECT_TRUE(stub_calls(kPrintf).empty());
    std::vector<std::pair<u32, u32>> defaults;
    for (const psx_test::Access &s : stores())
      if (s.address == guest_cd_sync_callback || s.address == guest_cd_ready_callback ||
          s.address == guest_cd_read_callback || s.address == guest_cd_read_flags)
        defaults.push_back({s.address, s.value});
    // The log may also hold the initialisation's own clearing of the callback words, so the last
    // four stores are the ones compared, in order.
    ASSERT_GE(defaults.size(), 4u);
    const std::vector<std::pair<u32, u32>> last(defaults.end() - 4, defaults.end());
    EXPECT_EQ(last, (std::vector<std::pair<u32, u32>>{{guest_cd_sync_callback, kSyncDefault},
                                                      {guest_cd_ready_callback, kReadyDefault},
                                                      {guest_cd_read_callback, kReadDefault},
                                                      {guest_cd_read_flags, 0}}));
  });
}

TEST_F(CdLibraryStartTest, ADriveThatNeverAnswersIsTriedFiveTimes) {
  // The sixth result is a success, so a start that tried once more would return 1 and be caught.
  init_results({-1, -1, -1, -1, -1, 0});
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kStart), 0u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(stub_calls(kInit).size(), 5u);
    EXPECT_TRUE(stub_calls(kDefaults).empty());
    ASSERT_EQ(stub_calls(kPrintf).size(), 1u);
    EXPECT_EQ(stub_calls(kPrintf)[0].gpr[4], guest_cd_no_drive_text);
    // These two are 0 from the initialisation itself, while the read callback and flags keep their
    // markers: a failed start installs no defaults.
    EXPECT_EQ(word(guest_cd_sync_callback), 0u);
    EXPECT_EQ(word(guest_cd_ready_callback), 0u);
    EXPECT_EQ(word(guest_cd_read_callback), 0x33333333u);
    EXPECT_EQ(word(guest_cd_read_flags), 0x44444444u);
  });
}

// The reset entries: what runs for each mode and initialisation result.
struct ResetCase {
  const char *name;
  u32 routine, mode;
  // What the stubs return: 0 from the initialisation is success and -1 failure, and anything but 0
  // from the audio defaults is a failure.
  s32 init, defaults;
  // Expected number of calls to each stub, then the entry's result, which is 1 or 0 and not the
  // stub's own value.
  u32 installs, inits, audio, v0;
};

TEST_F(CdLibraryStartTest, TheResetEntriesByModeAndResult) {
  // The mode is compared as a whole word: 0x102 has the low byte 2 but takes the plain
  // initialisation path. In mode 2 the handler's 0x99 is dropped and 1 returned. If the
  // initialisation fails, the audio defaults are not run.
  const ResetCase cases[] = {
      {"init and audio", kInitAndAudio, 0, 0, 0, 0, 1, 1, 1},
      {"init and audio, init fails", kInitAndAudio, 0, -1, 0, 0, 1, 0, 0},
      {"init and audio, audio fails", kInitAndAudio, 0, 0, 1, 0, 1, 1, 0},
      {"mode 2: the handler only, whatever it returns", kResetEntry, 2, 0, 0, 1, 0, 0, 1},
      {"mode 1: init and audio", kResetEntry, 1, 0, 0, 0, 1, 1, 1},
      {"mode 1, audio fails", kResetEntry, 1, 0, 3, 0, 1, 1, 0},
      {"mode 0: init only", kResetEntry, 0, 0, 0, 0, 1, 0, 1},
      {"mode 3: init only", kResetEntry, 3, 0, 0, 0, 1, 0, 1},
      {"mode 0x102 is no mode 2", kResetEntry, 0x102, 0, 0, 0, 1, 0, 1},
      {"mode 1, init fails", kResetEntry, 1, -1, 0, 0, 1, 0, 0},
  };
  for (const ResetCase &c : cases) {
    SCOPED_TRACE(c.name);
    init_results({c.init});
    stub(kDefaults, (u32)c.defaults);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(c.routine, {c.mode}), c.v0) << psx_test::run_mode_name(mode);
      EXPECT_EQ(stub_calls(kInstallHandler).size(), c.installs);
      EXPECT_EQ(stub_calls(kInit).size(), c.inits);
      EXPECT_EQ(stub_calls(kDefaults).size(), c.audio);
      for (const psx_test::StubCall &s : stub_calls(kInit)) EXPECT_EQ(s.gpr[4], c.mode) << "a0 still the mode";
      // The word is 0 wherever the initialisation ran, so these entries don't install the default
      // callbacks as the start does; in mode 2 the marker survives.
      EXPECT_EQ(word(guest_cd_sync_callback), c.inits ? 0u : 0x11111111u);
      EXPECT_TRUE(ScriptedPorts::log().empty());
    });
  }
}

TEST_F(CdLibraryStartTest, TheDefaultCallbacksDeliverTheirEvents) {
  // The ready and read defaults deliver the same spec, 0x40, so a waiter can't tell the two apart
  // by it.
  const std::pair<u32, u32> callbacks[] = {{kSyncDefault, 0x20}, {kReadyDefault, 0x40}, {kReadDefault, 0x40}};
  stub(kDeliverEvent, 0x6B);
  for (const auto &[callback, spec] : callbacks) {
    SCOPED_TRACE(callback);
    each_mode([&](RunMode mode) {
      // The status and record address passed in are not forwarded: a0 and a1 are replaced by the
      // event's own pair, and the delivery's result comes back unchanged.
      EXPECT_EQ(call(callback, {2, guest_cd_sync_result}), 0x6Bu) << psx_test::run_mode_name(mode);
      ASSERT_EQ(stub_calls(kDeliverEvent).size(), 1u);
      EXPECT_EQ(stub_calls(kDeliverEvent)[0].gpr[4], 0xF0000003u);
      EXPECT_EQ(stub_calls(kDeliverEvent)[0].gpr[5], spec);
    });
  }
}

} // namespace
} // namespace cd_test
