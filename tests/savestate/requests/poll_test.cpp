// Requests and the safe-point poll, with an injected clock and a resume that
// records where the machine would go on.
#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/verbose/verbose.h"
#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "core/dispatch/dispatch.h"
#include "core/dispatch/scheduler.h"
#include "core/hooks/savestate_hooks/savestate_hooks.h"
#include "savestate/container/container.h"
#include "savestate/requests/requests.h"
#include "savestate/slots/slots.h"
#include "tests/savestate/machine_fixture.h"

namespace savestate_test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

// Stages saves and loads with the savestate_request functions, then lets savestate_poll carry them
// out at a pc hint the test chooses. The kRecording neighbours stand in for the clock, the resume
// and the front end: a load ends by adding its pc to s_resumed and returns to the test instead of
// jumping into the guest. Results are read from s_events, the messages on standard error, the slot
// files and the take functions, whose flags clear when read. The service and these records are
// shared by all tests in the process, so SetUp drains and clears them.
constexpr u32 kPc = 0x80012340u; // the distinctive machine's pc

double s_now;
std::vector<std::string> s_events;
std::vector<u32> s_resumed;

// In order: the clock in milliseconds, the resume, the outcome of a request (kind 0 is a save) and
// the front end's reset. The order in s_events is the order in which the poll made the calls.
const SavestateNeighbours kRecording = {
    [] { return s_now; },
    [](u32 pc) { s_resumed.push_back(pc); },
    [](int kind, u32 slot, int ok) {
      s_events.push_back(std::string(kind ? "load " : "save ") + std::to_string(slot) + (ok ? " ok" : " failed"));
    },
    [] { s_events.push_back("front end reset"); },
};

class SavestatePoll : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    s_now = 1000;
    s_events.clear();
    s_resumed.clear();
    psx_hle_scheduler_set_default(1);
    savestate_neighbours_install(&kRecording);
    savestate_service_install();
    savestate_configure(dir.path().string().c_str(), kBios, kEntry, "scph1001", 0);
    // Nothing left over from another test.
    savestate_run_poll(&cpu, 0x80010000u);
    // Reading a flag clears it, so these calls drop outcomes of earlier tests. The events are
    // cleared a second time because the poll above may have added some.
    savestate_take_load_completed();
    savestate_take_load_failed();
    savestate_take_save_failed();
    s_events.clear();
    s_resumed.clear();
  }
  void TearDown() override {
    savestate_neighbours_install(nullptr);
    savestate_hooks_install(nullptr);
    MachineTest::TearDown();
  }
  static std::string slot_file(unsigned slot, const char *ext = "pst") {
    char buf[600];
    savestate_slot_path(slot, buf, sizeof buf);
    std::string p = buf;
    // Swaps the three letters of the path's extension, so slot_file(4, "thumb") names the picture
    // beside slot 4's file. The path comes from the configuration, which must be set first.
    return p.substr(0, p.size() - 3) + ext;
  }
  // The pc stored in a slot file's CPU section.
  static u32 saved_pc(unsigned slot) {
    const std::string cpu_words = payload(parse(psx_test::read_file(slot_file(slot))).sections[0]);
    // The section starts with the 32 general registers of 4 bytes each, so the pc is the
    // little-endian word at byte 128.
    return psx_le_get32(reinterpret_cast<const u8 *>(cpu_words.data()) + 4 * 32);
  }
  std::string poll(u32 hint) {
    return stderr_of([&] { savestate_poll(&cpu, hint); });
  }
};

TEST_F(SavestatePoll, RequestsOutsideTheSlotsAreRefusedSilently) {
  int staged = -1;
  EXPECT_EQ(stderr_of([&] { staged = savestate_request_save(12); }), "");
  EXPECT_EQ(staged, 0);
  // Slots run from 0 to 11. As a signed 32-bit number this one would be -294967296, so a signed
  // check against the upper bound alone would let it through.
  EXPECT_EQ(stderr_of([&] { staged = savestate_request_load(4000000000u); }), "");
  EXPECT_EQ(staged, 0);
  EXPECT_EQ(savestate_pending(), 0);
  EXPECT_EQ(savestate_request_save(11), 1);
  EXPECT_EQ(savestate_pending(), 1);
  poll(kPc);
  EXPECT_EQ(savestate_pending(), 0);
  EXPECT_EQ(s_events, (std::vector<std::string>{"save 11 ok"}));
  EXPECT_TRUE(fs::exists(slot_file(11, "thumb")));
}

TEST_F(SavestatePoll, TheResumePcIsTheFirstUsableCandidate) {
  // The candidates are tried in the order hint, cpu.pc, return address. In the fourth row the hint
  // is not word-aligned and 0x80000000 is not usable either, so the return address 0x80030000 is
  // saved. A null `logged` means that no fallback line is looked for.
  struct Case {
    u32 hint, pc, ra;
    u32 saved;
    const char *logged;
  } cases[] = {
      {0x80020000u, kPc, 0, 0x80020000u, nullptr},
      {0x80000080u, kPc, 0, kPc, nullptr},
      {0xBFC00180u, kPc, 0, kPc, nullptr},
      {0x80020002u, 0x80000000u, 0x80030000u, 0x80030000u, nullptr},
      {0x80000048u, 0, 0x80030000u, 0x80030000u, nullptr},
      {0, kPc, 0, kPc, "savestate: slot 2 resume_pc was 0 \xE2\x80\x94 using fallback pc=0x80012340\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.hint);
    cpu.pc = c.pc;
    cpu.gpr[31] = c.ra;
    ASSERT_EQ(savestate_request_save(2), 1);
    // The fallback is a developer's line: on standard output with --verbose,
    // never on the player's standard error.
    plat_verbose_set(1);
    std::string err;
    testing::internal::CaptureStdout();
    err = poll(c.hint);
    const std::string out = testing::internal::GetCapturedStdout();
    plat_verbose_set(0);
    EXPECT_EQ(saved_pc(2), c.saved);
    EXPECT_EQ(savestate_last_save_pc(), c.saved);
    // The chosen pc goes into the file alone; cpu.pc keeps its value even when the hint was taken.
    EXPECT_EQ(cpu.pc, c.pc) << "the running machine is not changed";
    if (c.logged) {
      EXPECT_THAT(out, HasSubstr(c.logged));
    }
    EXPECT_THAT(err, Not(HasSubstr("resume_pc")));
    EXPECT_THAT(err, HasSubstr("vantrelix: savestate: SAVED slot 2 @ pc=0x"));
  }
}

TEST_F(SavestatePoll, WithoutAResumePcTheSaveWaitsTwoSecondsAndTheLoadWithIt) {
  ASSERT_EQ(savestate_request_save(0), 1);
  // Written directly while cpu.pc is still kPc, so slot 5 can be resumed after the registers are
  // zeroed below.
  ASSERT_EQ(boot_state_save(&cpu, kBios, kEntry, slot_file(5).c_str()), 1);
  ASSERT_EQ(savestate_request_load(5), 1);
  cpu.pc = 0;
  cpu.gpr[31] = 0;
  plat_verbose_set(1);
  testing::internal::CaptureStdout();
  EXPECT_EQ(poll(0), "");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "savestate: deferring slot 0 \xE2\x80\x94 no safe resume PC (hint=0x00000000)\n");
  plat_verbose_set(0);
  // The save was staged and first deferred at 1000, so 2999 is still inside the two seconds and
  // 3000 ends them. The poll that gives up on the save goes straight on to the waiting load.
  s_now = 2999;
  EXPECT_EQ(poll(0x80000080u), "");
  EXPECT_TRUE(s_resumed.empty()) << "the staged load waits";
  s_now = 3000;
  const std::string err = poll(0);
  EXPECT_THAT(err, HasSubstr("savestate: SAVE FAILED slot 0 \xE2\x80\x94 no safe resume PC (hint=0x00000000)\n"));
  EXPECT_FALSE(fs::exists(slot_file(0)));
  EXPECT_EQ(savestate_take_save_failed(), 1);
  EXPECT_EQ(savestate_take_save_failed(), 0);
  EXPECT_EQ(s_events, (std::vector<std::string>{"save 0 failed", "front end reset", "load 5 ok"}));
  EXPECT_EQ(s_resumed, (std::vector<u32>{kPc}));
}

// The player reads which slot was saved and loaded; where the machine
// resumes, and how long the load took, only with --verbose.
TEST_F(SavestatePoll, ASaveAndALoadStagedTogetherSaveFirst) {
  for (int verbose : {0, 1}) {
    SCOPED_TRACE(verbose);
    s_events.clear();
    s_resumed.clear();
    ASSERT_EQ(savestate_request_save(1), 1);
    ASSERT_EQ(savestate_request_load(1), 1);
    plat_verbose_set(verbose);
    const std::string err = poll(0x80020000u);
    plat_verbose_set(0);
    EXPECT_EQ(s_events, (std::vector<std::string>{"save 1 ok", "front end reset", "load 1 ok"}));
    EXPECT_EQ(s_resumed, (std::vector<u32>{0x80020000u})) << "resumes at the pc just saved";
    EXPECT_EQ(cpu.pc, 0x80020000u);
    if (verbose) {
      EXPECT_THAT(err, HasSubstr("vantrelix: savestate: SAVED slot 1 @ pc=0x80020000 -> " + slot_file(1) + "\n"));
      EXPECT_THAT(err, HasSubstr("vantrelix: savestate: LOADED slot 1 -> resuming pc=0x80020000 (boot="));
    } else {
      // Compared as a whole, so a pc or a load time in the plain output would fail here. The
      // verbose line is matched up to "(boot=" because the time after it varies.
      EXPECT_EQ(err, "vantrelix: savestate: SAVED slot 1 -> " + slot_file(1) + "\nvantrelix: savestate: LOADED slot 1\n");
    }
    EXPECT_EQ(savestate_take_load_completed(), 1);
    EXPECT_EQ(savestate_take_load_completed(), 0);
  }
}

TEST_F(SavestatePoll, ARejectedBlobIsFreedAndTheNextSlotLoadReadsTheFile) {
  ASSERT_EQ(boot_state_save(&cpu, kBios, kEntry, slot_file(3).c_str()), 1);
  const std::string junk(100, 'j');
  ASSERT_EQ(savestate_request_load_blob_protocol(junk.data(), junk.size()), 1);
  // An empty blob is refused and leaves the staged one alone: the poll below still reports 100
  // bytes. A blob's failure is recorded as slot 0.
  EXPECT_EQ(savestate_request_load_blob_protocol(junk.data(), 0), 0);
  EXPECT_THAT(poll(kPc), HasSubstr("savestate: LOAD FAILED blob (100 bytes, entry=80010000)"));
  EXPECT_EQ(savestate_take_load_failed(), 1);
  EXPECT_EQ(s_events, (std::vector<std::string>{"load 0 failed"}));

  ASSERT_EQ(savestate_request_load(3), 1);
  EXPECT_EQ(poll(kPc), "vantrelix: savestate: LOADED slot 3\n");
  EXPECT_EQ(s_resumed, (std::vector<u32>{kPc}));
}

TEST_F(SavestatePoll, LoadsThatCannotResume) {
  // Staging checks the slot number, not the file, so a missing file shows up in the poll.
  EXPECT_EQ(savestate_request_load(7), 1);
  EXPECT_THAT(poll(kPc), HasSubstr("savestate: LOAD FAILED slot 7 " + slot_file(7)));
  cpu.pc = 0x80000080u;
  // boot_state_save stores cpu.pc as it is, whereas a polled save would look for a usable
  // candidate. The file is readable, but the load is refused for its pc before anything resumes.
  ASSERT_EQ(boot_state_save(&cpu, kBios, kEntry, slot_file(7).c_str()), 1);
  EXPECT_EQ(savestate_request_load(7), 1);
  EXPECT_THAT(poll(kPc),
              HasSubstr("savestate: LOAD FAILED slot 7 \xE2\x80\x94 resume pc=0x80000080 (null/undispatchable)\n"));
  EXPECT_EQ(s_events, (std::vector<std::string>{"load 7 failed", "load 7 failed"}));
  EXPECT_TRUE(s_resumed.empty());

  // Without this scheduler a load is refused when requested, so no poll is needed to see the
  // message.
  psx_hle_scheduler_set_default(0);
  int staged = -1;
  EXPECT_EQ(stderr_of([&] { staged = savestate_request_load(7); }),
            "vantrelix: savestate: load requires the HLE scheduler (default); PSX_HLE_SCHEDULER=0 run cannot load states.\n");
  EXPECT_EQ(staged, 0);
  EXPECT_EQ(stderr_of([&] { staged = savestate_request_load_blob_protocol("x", 1); }),
            "savestate: load_blob requires the HLE scheduler\n");
  EXPECT_EQ(staged, 0);
  psx_hle_scheduler_set_default(1);
}

TEST_F(SavestatePoll, AFailedWriteKeepsTheOldSlotAndThumbnail) {
  ASSERT_EQ(savestate_request_save(4), 1);
  poll(kPc);
  const std::string slot = psx_test::read_file(slot_file(4)), thumb = psx_test::read_file(slot_file(4, "thumb"));
  const fs::path folder = fs::path(slot_file(4)).parent_path();
  // Lets another user pass through to the slot folder, whose own mode then forbids creating files
  // in it.
  chmod(dir.path().c_str(), 0755);
  chmod(folder.c_str(), 0555);
  make_distinctive(&cpu);
  // One register bit differs from the saved machine, so a write that got through would change the
  // slot's bytes and show in the comparison below.
  cpu.gpr[8] ^= 1;
  // Giving up root cannot be undone, so it happens in a child, and the request staged there never
  // reaches this process. Exit code 2 means the user could not be changed, 3 that staging was
  // refused, 4 that the message or the failure flag was missing.
  const int code = run_in_child([&] {
    // A root writer ignores the folder's mode: write as nobody.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 2;
    if (savestate_request_save(4) != 1) return 3;
    const std::string err = stderr_of([&] { savestate_poll(&cpu, kPc); });
    return err.find("SAVE FAILED slot 4") != std::string::npos && savestate_take_save_failed() ? 0 : 4;
  });
  // Restored before the checks, since removing the files in the folder needs write permission on
  // it.
  chmod(folder.c_str(), 0755);
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(psx_test::read_file(slot_file(4)) == slot);
  EXPECT_TRUE(psx_test::read_file(slot_file(4, "thumb")) == thumb);
}

TEST(SavestateRequests, NothingIsStagedBeforeTheConfiguration) {
  // The fixture would configure the service, and so may an earlier test in this process, hence a
  // plain TEST and a fresh process. The messages must come in call order.
  expect_in_fresh_process("PSX_SLOT_TEST", "1", [] {
    const std::string err = stderr_of([] {
      savestate_request_save(0);
      savestate_request_load(0);
      savestate_request_load_blob_protocol("x", 1);
    });
    return err == "vantrelix: savestate: not configured\nvantrelix: savestate: not configured\nsavestate: load_blob \xE2\x80\x94 not "
                  "configured\n" &&
           !savestate_pending();
  });
}

} // namespace
} // namespace savestate_test
