// The sample transfer and its completion test in every run mode, with the
// driver's transfer and address routines and the kernel's event test as
// stubs: the event answers from a script kept in guest memory.
#include "translated/game/sound_voices/guest_game_sound_voices.h"
#include "tests/support/guest_harness.h"

#include <vector>

namespace {

using psx_test::RunMode;

constexpr u32 kStart = 0x80105C3Cu, kOne = 0x80105CFCu, kAddress = 0x80105D5Cu, kMode = 0x80105DBCu;
constexpr u32 kWait = 0x80105DECu, kTest = 0x80105E1Cu;
constexpr u32 kTransfer = 0x800FFD10u, kUnits = 0x800FFE3Cu, kEventTest = 0x80128C8Cu;
constexpr u32 kAlignOn = 0x80132344u, kBlock = 0x8013234Cu;
// The script area holds the number of answers already given, then the script's length, then the
// answers from offset 8 on.
constexpr u32 kScript = 0x80090000u, kEvent = 0xF1000004u, kSource = 0x80040000u;

class SampleTransferTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("memory_setup.s"), 0x8010377Cu);
    load_listing(PSX_LISTING("sample_transfer.s"), kStart);
    put_word(guest_sound_addr_shift, 3);
    put_word(guest_sound_addr_mask, 7);
    put_word(kAlignOn, 1);
    put_word(kBlock, 8);
    put_word(transfer_event, kEvent);
    put_word(transfer_done_hook, 0);
    put_word(transfer_mode, 0);
    put_word(transfer_idle, 0);
    // The marker is no start value that the cases expect from an accepted address, so a refused
    // start can be seen to leave the word alone.
    put_half(transfer_start, 0x7777);
    // The stub hands its second argument, the size, back as the result. The size a routine reports
    // can so be compared with the size it passed on.
    stub(kTransfer, 0, psx_test::kCallerSaved,
         [](CPUState &c, const psx_test::StubCall &at) { c.gpr[2] = at.gpr[5]; });
    // Bytes to units as the driver does: rounded up to its block when the
    // switch is on, selector -1 writing nothing.
    stub(kUnits, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &at) {
      u32 a = at.gpr[5];
      const u32 block = word(kBlock), mask = word(guest_sound_addr_mask);
      // Adding the block and masking rounds up, because multiples of the block are skipped. 0x1011
      // becomes 0x1019 and then 0x1018, which is unit 0x203. With the switch off it is only
      // shifted down, to unit 0x202.
      if (word(kAlignOn) != 0 && a % block != 0) a = (a + block) & ~mask;
      c.gpr[2] = (a >> word(guest_sound_addr_shift)) & 0xFFFFu;
    });
    script({1});
    stub(kEventTest, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &) {
      // The tests write the script once and expect the same answers in every mode, so the position
      // is kept in guest memory with the rest of the state and not in a C++ variable.
      const u32 n = word(kScript), left = word(kScript + 4);
      // Once the script is used up, the entry at length - 1 is repeated. The script must therefore
      // hold at least one answer.
      c.gpr[2] = word(kScript + 8 + 4 * (n < left ? n : left - 1));
      put_word(kScript, n + 1);
    });
  }
  // The event test's answers in turn, the last one repeated.
  void script(const std::vector<u32> &answers) {
    put_word(kScript, 0);
    put_word(kScript + 4, (u32)answers.size());
    for (u32 i = 0; i < answers.size(); ++i) put_word(kScript + 8 + 4 * i, answers[i]);
  }
  // Makes the given bank the one that awaits its samples and sets the state byte of every other
  // bank to 1, so a start that picks the wrong slot does not find a pending bank.
  void open_bank(u32 id, u32 sound_addr, u32 size) {
    for (u32 i = 0; i < SOUND_BANKS; ++i) cpu.write_byte(bank_state + i, 1);
    cpu.write_byte(bank_state + id, BANK_STATE_PENDING);
    put_word(bank_sound_addr + 4 * id, sound_addr);
    put_word(bank_data_size + 4 * id, size);
  }
  u32 state(u32 id) { return cpu.read_byte(bank_state + id) & 0xFFu; }
};

// The start sign-extends its id only after the test that its low half is
// below 16: never negative.
TEST_F(SampleTransferTest, StartMovesTheBankOnce) {
  const struct {
    // The second size exceeds the limit and is cut to 0x7EFF0. The third address is off the 8-byte
    // grid, so the start lands one unit higher, at 0x203.
    u32 at, size, moved, start;
  } cases[] = {{0x1010u, 0x800u, 0x800u, 0x202u}, {0x2000u, 0x90000u, 0x7EFF0u, 0x400u}, {0x1011u, 8, 8, 0x203u}};
  for (const auto &c : cases) {
    open_bank(4, c.at, c.size);
    // The mode begins as 1, so the zeros expected below prove that the start itself switches the
    // mode back.
    put_word(transfer_mode, 1);
    put_word(transfer_idle, 0);
    in_all_modes([&](RunMode mode) {
      // Only the low half of the id counts: 0x10004 names bank 4, and 4 comes back.
      EXPECT_EQ(call(kStart, {kSource, 0x10004}), 4u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(state(4), BANK_STATE_LOADED);
      ASSERT_EQ(stub_calls(kTransfer).size(), 1u);
      EXPECT_EQ(stub_calls(kTransfer)[0].gpr[4], kSource);
      EXPECT_EQ(stub_calls(kTransfer)[0].gpr[5], c.moved);
      EXPECT_EQ(half(transfer_start), c.start);
      EXPECT_EQ(word(transfer_mode), 0u);
      EXPECT_EQ(word(transfer_port_mode), 0u);
      // The word stays 0 here because the transfer is now under way.
      EXPECT_EQ(word(transfer_idle), 0u);
      // The first start moved the bank from pending to loaded, so the same call is now refused.
      // The refusal sets the idle word to 1, and the transfer count stays at one.
      EXPECT_EQ(call(kStart, {kSource, 4}), 0xFFFFFFFFu) << "a second start";
      EXPECT_EQ(word(transfer_idle), 1u);
      EXPECT_EQ(stub_calls(kTransfer).size(), 1u);
    });
  }
}

TEST_F(SampleTransferTest, RefusedStartsMarkTheLibraryIdle) {
  const struct {
    const char *what;
    // Each row breaks one condition and keeps the others valid. The addresses sit just outside the
    // accepted range: 0x1010 is the lowest, and 0x7FFF8, which is unit 0xFFFF at a shift of 3, the
    // highest.
    u32 id, state, at;
  } cases[] = {
      {"id 16", 16, BANK_STATE_PENDING, 0x1010}, {"id -1", 0xFFFF, BANK_STATE_PENDING, 0x1010},
      {"a free slot", 2, 0, 0x1010}, {"a loaded bank", 2, BANK_STATE_LOADED, 0x1010},
      {"address below sound memory's managed part", 2, BANK_STATE_PENDING, 0x100F},
      {"address past the last unit", 2, BANK_STATE_PENDING, 0x7FFF9},
  };
  for (const auto &c : cases) {
    open_bank(2, c.at, 0x100);
    // This has to follow open_bank, which always leaves the bank pending.
    cpu.write_byte(bank_state + 2, (u8)c.state);
    put_word(transfer_idle, 0);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kStart, {kSource, c.id}), 0xFFFFFFFFu) << c.what << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(state(2), c.state) << c.what;
      EXPECT_EQ(word(transfer_idle), 1u) << c.what;
      EXPECT_TRUE(stub_calls(kTransfer).empty()) << c.what;
      EXPECT_EQ(half(transfer_start), 0x7777u) << c.what;
    });
  }
}

TEST_F(SampleTransferTest, StartAddressAndModeSettings) {
  const struct {
    // An accepted address comes back as its unit shifted up again, so the result shows the
    // rounding: 0x1011 gives 0x1018 with the switch on and 0x1010 with it off. A refused one gives
    // 0 and leaves the start word alone.
    u32 address, result, start, align;
  } addresses[] = {
      {0x100F, 0, 0x7777, 1}, {0x7FFF9, 0, 0x7777, 1}, {0xFFFFFFFFu, 0, 0x7777, 1}, {0x1010, 0x1010, 0x202, 1},
      {0x7FFF8, 0x7FFF8, 0xFFFF, 1}, {0x1011, 0x1018, 0x203, 1}, {0x1011, 0x1010, 0x202, 0},
  };
  for (const auto &c : addresses) {
    put_word(kAlignOn, c.align);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kAddress, {c.address}), c.result) << psx_test::run_mode_name(mode) << " 0x" << std::hex << c.address;
      EXPECT_EQ(half(transfer_start), c.start);
    });
  }
  const struct {
    // The mode word is stored whole, but the flag is 1 only if the whole word equals 1. 0x10001
    // keeps its value and gives a flag of 0.
    u32 mode, flag;
  } modes[] = {{0, 0}, {1, 1}, {2, 0}, {0x10001, 0}};
  for (const auto &c : modes) {
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kMode, {c.mode}), c.flag) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(transfer_mode), c.mode);
      EXPECT_EQ(word(transfer_port_mode), c.flag);
    });
  }
}

TEST_F(SampleTransferTest, OneTransferIsClampedAndMarksBusyWithoutAHook) {
  const struct {
    // The limit is 0x80000 - 0x1010 = 0x7EFF0, compared unsigned, so 0xFFFFFFFF is cut down
    // instead of passing as -1. The last row has a hook, and the idle word then keeps its 1.
    u32 size, moved, hook, idle;
  } cases[] = {{0x7EFF0u, 0x7EFF0u, 0, 0}, {0x7EFF1u, 0x7EFF0u, 0, 0}, {0xFFFFFFFFu, 0x7EFF0u, 0, 0},
               {0x20, 0x20, 0x80107000u, 1}};
  for (const auto &c : cases) {
    put_word(transfer_done_hook, c.hook);
    put_word(transfer_idle, 1);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kOne, {kSource, c.size}), c.moved) << psx_test::run_mode_name(mode);
      EXPECT_EQ(stub_calls(kTransfer).at(0).gpr[5], c.moved);
      EXPECT_EQ(word(transfer_idle), c.idle);
    });
  }
}

TEST_F(SampleTransferTest, CompletionTestWithoutWaiting) {
  // The two zeros serve the first two calls and the 1 serves the third. The second call passes 2,
  // which does not wait either. The fourth call finds the idle word set and answers 1 without
  // using the script.
  script({0, 0, 1});
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(call(kTest, {0}), 0u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(call(kTest, {2}), 0u);
    EXPECT_EQ(word(transfer_idle), 0u);
    EXPECT_EQ(call(kTest, {0}), 1u) << "the event arrived";
    EXPECT_EQ(word(transfer_idle), 1u);
    EXPECT_EQ(call(kTest, {0}), 1u);
    ASSERT_EQ(stub_calls(kEventTest).size(), 3u) << "no test once idle";
    EXPECT_EQ(stub_calls(kEventTest)[0].gpr[4], kEvent);
  });
}

TEST_F(SampleTransferTest, WaitReturnsOnlyAfterTheEvent) {
  // Only the low half of the flag is compared, so 0x10001 waits just as 1 does.
  for (const u32 flag : {1u, 0x10001u}) {
    script({0, 0, 1});
    put_word(transfer_idle, 0);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kWait, {flag}), 1u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(stub_calls(kEventTest).size(), 3u);
      EXPECT_EQ(word(transfer_idle), 1u);
    });
  }
}

// A flag of -1 is not 1: one test, no wait. The answer is 0 or 1, so its
// sign extension on the way out never sees a negative value.
TEST_F(SampleTransferTest, ANegativeFlagDoesNotWait) {
  // A routine that waited would go on to the second answer and return 1. The expected 0 and the
  // single event test show that it stopped after the first.
  script({0, 1});
  put_word(transfer_idle, 0);
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(call(kWait, {0xFFFF}), 0u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(stub_calls(kEventTest).size(), 1u);
    EXPECT_EQ(word(transfer_idle), 0u);
  });
}

TEST_F(SampleTransferTest, NoEventTestInPortModeOrWithAHook) {
  const struct {
    const char *what;
    // Both cases answer 1 at once but differ in the idle word: port mode leaves it at 0, while an
    // installed hook has it set to 1.
    u32 mode, hook, idle_after;
  } cases[] = {{"port mode", 1, 0, 0}, {"hook installed", 0, 0x80107000u, 1}};
  for (const auto &c : cases) {
    // The scripted event never arrives, so a wait that did ask for it would loop forever. The step
    // budget ends such a run, and budget_spent reports it.
    script({0});
    put_word(transfer_mode, c.mode);
    put_word(transfer_done_hook, c.hook);
    put_word(transfer_idle, 0);
    set_step_budget(10000);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kWait, {1}), 1u) << c.what << " " << psx_test::run_mode_name(mode);
      EXPECT_FALSE(budget_spent()) << c.what;
      EXPECT_TRUE(stub_calls(kEventTest).empty()) << c.what;
      EXPECT_EQ(word(transfer_idle), c.idle_after) << c.what;
    });
  }
}

}  // namespace
