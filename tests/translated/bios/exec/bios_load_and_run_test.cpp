// Load and run in every run mode, the guest code of load_and_run.s
// interpreted included, with the loader and the start as stubs: the name
// the loader gets, the stacks the start gets and the texts printed.
#include "core/bus/bus.h"
#include "translated/bios/exec/guest_bios_exec.h"
#include "tests/support/guest_harness.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using psx_test::RunMode;

// load_and_run.s is loaded at kLoadAndRun. The load, start and print routines are stubs, so each
// test decides whether a load succeeds.
constexpr u32 kLoadAndRun = 0xBFC0648Cu, kLoad = 0xBFC063E4u, kStart = 0xBFC06634u, kPrint = 0xBFC04F64u;
constexpr u32 kEndLoop = 0xBFC065D4u, kName = 0x80100000u;

class LoadAndRunTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("load_and_run.s"), kLoadAndRun);
    load_listing(PSX_LISTING("../system/system_info.s"), 0xBFC06220u);
    stub(kPrint, 0);
    stub(kStart, 1);
    // The service does not return to its caller. The tests therefore use enter() and stop at this
    // loop instead of using call().
    stop_at(kEndLoop);
    // The stack words as they stand before the service runs. They differ from the stack passed in
    // later, so a mix-up of saved and given values shows.
    put_word(bios_exec_info + BIOS_EXEC_STACK, 0x80170000u);
    put_word(bios_exec_info + BIOS_EXEC_STACK_SIZE, 0x1000u);
    // Interrupts start masked in but disabled (bit 0 clear), so finding 0x401 later proves that
    // the service enabled them itself.
    cpu.cop0[12] = 0x400u;
  }
  // The extra byte is the terminating zero, which also cuts off what is left of a longer earlier
  // name.
  void name(const std::string &n) { std::memcpy(memory_get_ram_ptr() + (kName & 0x1FFFFFu), n.c_str(), n.size() + 1); }
  // The loader stub, keeping the name it got; it loads when `loads`.
  void loader(bool loads) {
    stub(kLoad, loads, psx_test::kCallerSaved, [this](CPUState &m, const psx_test::StubCall &c) {
      std::string s;
      // The name is copied out during the call, so later changes to the guest buffer do not
      // matter. The limit of 64 ends the loop if the terminator is missing; the longest accepted
      // name has 35 characters.
      for (u32 a = c.gpr[4]; s.size() < 64 && m.read_byte(a); ++a) s += (char)m.read_byte(a);
      loaded_.push_back(s);
    });
  }
  std::vector<u32> printed() {
    std::vector<u32> texts;
    for (const psx_test::StubCall &c : stub_calls(kPrint)) texts.push_back(c.gpr[4]);
    return texts;
  }
  std::vector<std::string> loaded_;
  // The stack words found in the block at the moment of the start, noted by the start stub.
  std::pair<u32, u32> started_stack_;
};

TEST_F(LoadAndRunTest, TheNameIsUpperCasedFromItsColonAndGivenAVersion) {
  struct Case {
    const char *given, *loaded;
  };
  // Without a colon nothing is upper-cased, yet ";1" is still added. A ';' anywhere counts as a
  // version, even before the colon. Only a to z change, so braces and the byte E1 stay. The
  // 33-character name grows to exactly 35 with its version.
  const Case cases[] = {
      {"cdrom:\\psx.exe", "cdrom:\\PSX.EXE;1"},
      {"cdrom:\\psx.exe;2", "cdrom:\\PSX.EXE;2"},
      {"psx.exe", "psx.exe;1"},
      {"cd;x:\\a.exe", "cd;x:\\A.EXE"},
      {"CdRom:\\{z}_\xE1.exe", "CdRom:\\{Z}_\xE1.EXE;1"},
      {"cdrom:\\abcdefghijklmnopqrstuvwxyz", "cdrom:\\ABCDEFGHIJKLMNOPQRSTUVWXYZ;1"},   // 33 characters
      {"cdrom:\\abcdefghijklmnopqrstuvwxyz;9", "cdrom:\\ABCDEFGHIJKLMNOPQRSTUVWXYZ;9"}, // 35 with its ';'
  };
  // A failing load is enough here, as only the name handed over matters.
  loader(false);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.given);
    name(c.given);
    in_all_modes([&](RunMode) {
      // This vector belongs to the test, so it is emptied by hand for every mode; otherwise the
      // size check below would count earlier runs.
      loaded_.clear();
      cpu.gpr[4] = kName;
      enter(kLoadAndRun);
      EXPECT_EQ(stopped_at(), kEndLoop & 0x1FFFFFFFu);
      ASSERT_EQ(loaded_.size(), 1u) << "the second load has no name to load";
      EXPECT_EQ(loaded_[0], c.loaded);
      EXPECT_EQ(stub_calls(kLoad)[0].gpr[5], bios_exec_info);
    });
  }
}

TEST_F(LoadAndRunTest, ANameTooLongForTheBufferIsRefusedLikeAFailedLoad) {
  // The loader would succeed if asked, so the missing start can only come from refusing the name
  // first. The limit is 35 characters with the version: 34 plus ";1" makes 36.
  loader(true);
  // 34 characters, 36 with a ';', and one far too long.
  for (const char *given : {"cdrom:\\abcdefghijklmnopqrstuvwxyz0", "cdrom:\\abcdefghijklmnopqrstuvwxyz0;1",
                            "cdrom:\\abcdefghijklmnopqrstuvwxyz0123456789abcdef"}) {
    SCOPED_TRACE(given);
    name(given);
    in_all_modes([&](RunMode) {
      loaded_.clear();
      cpu.gpr[4] = kName;
      enter(kLoadAndRun);
      EXPECT_EQ(stopped_at(), kEndLoop & 0x1FFFFFFFu);
      EXPECT_TRUE(loaded_.empty());
      EXPECT_TRUE(stub_calls(kStart).empty());
      EXPECT_EQ(printed(), (std::vector<u32>{bios_text_load_failed, bios_text_program_ended, bios_text_reload_failed}));
      EXPECT_EQ(cpu.read_word(bios_exec_saved_stack_base), 0x80170000u) << "the stack words kept all the same";
      EXPECT_EQ(cpu.read_word(bios_exec_saved_stack_size), 0x1000u);
    });
  }
}

// The second load, with its null name, always answers 0: no second start.
TEST_F(LoadAndRunTest, TheLoadedProgramStartsWithTheGivenStackThenTheServiceStops) {
  name("cdrom:\\game.exe");
  struct Case {
    bool loads;
    std::vector<u32> texts;
  };
  // The text about the failed load is the only difference: the other two appear whether or not a
  // program ran.
  for (const Case &c : {Case{true, {bios_text_program_ended, bios_text_reload_failed}},
                        Case{false, {bios_text_load_failed, bios_text_program_ended, bios_text_reload_failed}}}) {
    SCOPED_TRACE(c.loads);
    put_word(bios_exec_info + BIOS_EXEC_STACK, 0x80170000u);
    put_word(bios_exec_info + BIOS_EXEC_STACK_SIZE, 0x1000u);
    loader(c.loads);
    // Replaces the fixture's plain stub in order to read the block while the start is being
    // called, when it must already hold the given stack.
    stub(kStart, 1, psx_test::kCallerSaved, [this](CPUState &m, const psx_test::StubCall &) {
      started_stack_ = {m.read_word(bios_exec_info + BIOS_EXEC_STACK), m.read_word(bios_exec_info + BIOS_EXEC_STACK_SIZE)};
    });
    in_all_modes([&](RunMode) {
      loaded_.clear();
      cpu.gpr[4] = kName;
      // a1 and a2 carry the stack base and size for the program. They must reach the block, while
      // the words set above go to the saved pair.
      cpu.gpr[5] = 0x801FFF00u;
      cpu.gpr[6] = 0x2000u;
      enter(kLoadAndRun);
      EXPECT_EQ(stopped_at(), kEndLoop & 0x1FFFFFFFu);
      EXPECT_EQ(printed(), c.texts);
      // When the load failed its text is printed first, which moves this one to index 1.
      EXPECT_EQ(stub_calls(kPrint)[c.loads ? 0 : 1].gpr[5], 0u) << "the end of the first program: a1 = 0";
      EXPECT_EQ(cpu.read_word(bios_exec_saved_stack_base), 0x80170000u);
      EXPECT_EQ(cpu.read_word(bios_exec_saved_stack_size), 0x1000u);
      EXPECT_EQ(cpu.cop0[12] & 0x401u, 0x401u) << "out of the critical section";
      const auto &started = stub_calls(kStart);
      ASSERT_EQ(started.size(), c.loads ? 1u : 0u);
      if (c.loads) {
        EXPECT_EQ(started[0].gpr[4], bios_exec_info);
        // The start hands its a1 and a2 on to the program as the first two arguments, so the
        // program receives 1 and 0.
        EXPECT_EQ(started[0].gpr[5], 1u);
        EXPECT_EQ(started[0].gpr[6], 0u);
        EXPECT_EQ(started_stack_, (std::pair<u32, u32>{0x801FFF00u, 0x2000u}));
      }
    });
  }
}

} // namespace
