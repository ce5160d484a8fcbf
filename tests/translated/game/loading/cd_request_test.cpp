// The CD request machine in every run mode: the stages on drives with and
// without double speed, retries and their limit, unacknowledged commands,
// states it ignores, and steps after completion.
#include "translated/game/loading/guest_game_loading.h"
#include "tests/translated/game/loading/loading_fixture.h"

namespace {

using psx_test::RunMode;

// One step's result and the state it left.
struct Step {
  // Read as signed: 1 while busy, 0 once finished, -1 when an error takes the retry count past the
  // limit.
  s32 result;
  u32 state;
  bool operator==(const Step &) const = default;
};

class CdRequestTest : public psx_test::LoadingHarness {
 protected:
  // Steps until the machine returns 0 or `limit` steps were taken.
  std::vector<Step> drive(u32 retry_limit, u32 limit) {
    // Only a 0 ends the loop early; a -1 is recorded and stepping goes on. The finishing step is
    // recorded too, which is why the state lists of completed requests end in 8, 8: one step
    // enters state 8 and the next finds it.
    std::vector<Step> steps;
    while (steps.size() < limit) {
      const s32 r = (s32)call(kStep, {retry_limit});
      steps.push_back({r, word(guest_cd_req_state)});
      if (r == 0) break;
    }
    return steps;
  }
  std::vector<u32> hook_values() {
    // Register 4 is a0, the first argument in the MIPS calling convention.
    std::vector<u32> v;
    for (const auto &c : stub_calls(kProgressHook)) v.push_back(c.gpr[4]);
    return v;
  }
};

std::vector<u32> states_of(const std::vector<Step> &steps) {
  std::vector<u32> v;
  for (const auto &s : steps) v.push_back(s.state);
  return v;
}

TEST_F(CdRequestTest, RunsTheStagesTheDriveSpeedAsks) {
  // At 75 sectors a second, 1593 is 21 * 75 + 18. Each part is sent as a BCD byte, so 21 seconds
  // is 0x21 and not 0x15.
  constexpr u32 kSector = 0x5A3, kCount = 7, kDest = 0x80123450u;
  // Sector 0x5A3 + 150 = 1593 = 00:21:18.
  const std::vector<u8> position = {0x00, 0x21, 0x18};
  // Bit 0x80 of the drive's mode decides the path. With it set, state 2 goes straight to 5 and the
  // settle count keeps its old value. Without it, states 3 and 4 come in between: the 0x0E command
  // is sent, the settle count restarts, and one step in state 4 leaves it at 1.
  const struct {
    u8 mode;
    std::vector<u32> states;
    std::vector<Command> commands;
    u32 settle;
  } cases[] = {
      {0x80, {1, 2, 5, 6, 7, 7, 8, 8}, {{0x0F, {}}, {0x02, position}}, 0xABCD0123u},
      {0xC0, {1, 2, 5, 6, 7, 7, 8, 8}, {{0x0F, {}}, {0x02, position}}, 0xABCD0123u},
      {0x20, {1, 2, 3, 4, 5, 6, 7, 7, 8, 8}, {{0x0F, {}}, {0x0E, {0x80, 0xEE, 0xEE}}, {0x02, position}}, 1},
  };
  for (const auto &c : cases) {
    drive_mode = c.mode;
    // One poll that leaves the read in state 7, then one that completes it, hence the 7, 7, 8 in
    // the state lists.
    progress_answers = {2, 0};
    // Both counts start from junk, so that a count left alone can be told from one that was
    // cleared.
    put_word(guest_cd_settle_count, 0xABCD0123u);
    put_word(guest_cd_retry_count, 0x55);
    in_all_modes([&](RunMode mode) {
      restart_script();
      EXPECT_EQ(call(kPost, {kSector, kCount, kDest}), 1u);
      // Filler for the parameter bytes. The mode command writes only the first, so its other two
      // go out as 0xEE; the position fills three and leaves the fourth.
      for (u32 i = 0; i < 4; ++i) cpu.write_byte(guest_cd_param + i, 0xEE);
      const auto steps = drive(10, 20);
      EXPECT_EQ(states_of(steps), c.states) << run_mode_name(mode);
      // Every step busy but the one that finds state 8; the 7-to-8 step too.
      for (size_t i = 0; i + 1 < steps.size(); ++i) EXPECT_EQ(steps[i].result, 1) << i;
      EXPECT_EQ(steps.back().result, 0);
      EXPECT_EQ(commands, c.commands) << run_mode_name(mode);
      EXPECT_EQ(read_starts, (std::vector<ReadStart>{{kCount, kDest, 0x80}}));
      EXPECT_EQ(word(guest_cd_settle_count), c.settle);
      EXPECT_EQ(word(guest_cd_retry_count), 0u);
      EXPECT_EQ(byte(guest_cd_param + 3), 0xEE); // never written
      EXPECT_EQ(hook_values(), (std::vector<u32>{1, 0}));
      EXPECT_EQ(sync_modes, std::vector<u32>(4, 1u)); // states 0, 2 twice, 6; never waiting
      EXPECT_EQ(progress_modes, std::vector<u32>(2, 1u));
      EXPECT_EQ(bytes(guest_cd_result, 8), (std::vector<u8>{0x02, c.mode, 0x13, 0x24, 0x35, 0x46, 0x57, 0x68}));
      // Finished: every further step calls the hook with 0 and returns 0.
      for (u32 i = 0; i < 2; ++i) EXPECT_EQ(call(kStep, {10}), 0u);
      EXPECT_EQ(hook_values(), (std::vector<u32>{1, 0, 0, 0}));
      EXPECT_EQ(word(guest_cd_req_state), 8u);
    });
  }
}

TEST_F(CdRequestTest, WaitsWhileTheDriveGivesNoAnswer) {
  // Silent drive in states 0, 2 (second query) and 6, a command refused in
  // 1, 5 and a read refused in 6: each stays in its state and returns 1.
  sync_answers = {0, 2, 2, 0, 2, 2, 0, 2, 2};
  command_answers = {0, 1, 0, 1};
  read_start_answers = {0, 1};
  progress_answers = {3, 1, 0};
  in_all_modes([&](RunMode mode) {
    restart_script();
    call(kPost, {100, 2, 0x80100000u});
    const auto steps = drive(10, 30);
    // State 0 uses up the sync answers 0, 2; the two steps in state 2 take 2, 0 and then 2, 2; the
    // three in state 6 take 0, 2, 2. The middle one of those gets past the sync, but its read is
    // refused, so it must query again on the next step.
    EXPECT_EQ(states_of(steps), (std::vector<u32>{0, 1, 1, 2, 2, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8}))
        << run_mode_name(mode);
    EXPECT_EQ(steps.back().result, 0);
    // Refused attempts are counted as well: two sends for each of the two commands, and two read
    // starts below.
    EXPECT_EQ(commands.size(), 4u);
    EXPECT_EQ(read_starts.size(), 2u);
    EXPECT_EQ(hook_values(), (std::vector<u32>{1, 0}));
  });
}

TEST_F(CdRequestTest, DiskErrorsCountUpToTheLimit) {
  // Eleven disk errors on the parameter command in a row.
  sync_answers = {2, 5};
  in_all_modes([&](RunMode mode) {
    restart_script();
    call(kPost, {16, 1, 0x80100000u});
    ASSERT_EQ(call(kStep, {10}), 1u); // 0 -> 1, retry count cleared
    for (u32 n = 1; n <= 11; ++n) {
      ASSERT_EQ(call(kStep, {10}), 1u) << n; // 1 -> 2
      const s32 r = (s32)call(kStep, {10});
      // The count is raised before it is compared, and only a count above the limit fails: with a
      // limit of 10, the tenth error still returns 1 and the eleventh returns -1. The state goes
      // back to 1 in both cases.
      EXPECT_EQ(r, n <= 10 ? 1 : -1) << n << " " << run_mode_name(mode);
      EXPECT_EQ(word(guest_cd_req_state), 1u);
      EXPECT_EQ(word(guest_cd_retry_count), n);
    }
    EXPECT_EQ(commands.size(), 11u);
  });
}

TEST_F(CdRequestTest, AFailedReadStartsOverFromThePosition) {
  // With a limit of 0 the first failure already exceeds it, 1 against 0; with a limit of 1 it does
  // not.
  const struct {
    u32 limit;
    s32 result;
  } cases[] = {{0, -1}, {1, 1}, {10, 1}};
  for (const auto &c : cases) {
    progress_answers = {0xFFFFFFFFu, 0};
    in_all_modes([&](RunMode mode) {
      restart_script();
      call(kPost, {16, 4, 0x80100000u});
      // The five steps pass through states 1, 2, 5, 6 and 7, with no mode change on the way.
      for (u32 i = 0; i < 5; ++i) call(kStep, {c.limit}); // up to state 7
      ASSERT_EQ(word(guest_cd_req_state), 7u);
      EXPECT_EQ((s32)call(kStep, {c.limit}), c.result) << c.limit << " " << run_mode_name(mode);
      // The retry re-enters at the position command and does not repeat states 0 to 2. This holds
      // for the step that returns -1 too.
      EXPECT_EQ(word(guest_cd_req_state), 5u);
      EXPECT_EQ(word(guest_cd_retry_count), 1u);
      EXPECT_EQ(call(kStep, {c.limit}), 1u); // the position again clears the count
      EXPECT_EQ(word(guest_cd_retry_count), 0u);
      const auto steps = drive(c.limit, 10);
      EXPECT_EQ(states_of(steps), (std::vector<u32>{7, 8, 8}));
      EXPECT_EQ(read_starts.size(), 2u);
    });
  }
}

TEST_F(CdRequestTest, TheModeChangeWaitsForItsAnswerAndSettlesBelowFive) {
  command_answers = {0};
  in_all_modes([&](RunMode mode) {
    restart_script();
    // The state is planted directly, so this stage runs without the ones before it.
    put_word(guest_cd_req_state, 3);
    put_word(guest_cd_settle_count, 7);
    EXPECT_EQ(call(kStep, {10}), 1u) << run_mode_name(mode);
    EXPECT_EQ(word(guest_cd_req_state), 3u);
    // A refused command must not clear the settle count; that belongs to the step whose command is
    // accepted.
    EXPECT_EQ(word(guest_cd_settle_count), 7u);
    EXPECT_EQ(commands.size(), 1u);
  });
  // The new count, unsigned, below 5 moves on to the position.
  const struct {
    // The count is raised first and then compared: 3 becomes 4 and moves on, 4 becomes 5 and
    // stays. 0xFFFFFFFF wraps to 0 and moves on, while 0x7FFFFFFF becomes 0x80000000, which only
    // an unsigned comparison keeps in state 4.
    u32 count, state;
  } cases[] = {{0, 5}, {3, 5}, {4, 4}, {0x7FFFFFFFu, 4}, {0xFFFFFFFFu, 5}};
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      restart_script();
      put_word(guest_cd_req_state, 4);
      put_word(guest_cd_settle_count, c.count);
      EXPECT_EQ(call(kStep, {10}), 1u) << c.count << " " << run_mode_name(mode);
      EXPECT_EQ(word(guest_cd_req_state), c.state);
      EXPECT_EQ(word(guest_cd_settle_count), c.count + 1);
      EXPECT_TRUE(commands.empty() && sync_modes.empty());
    });
  }
}

TEST_F(CdRequestTest, IgnoresStatesOutsideTheTable) {
  // 9 is the first value past the last state, 8. 0xFFFFFFFF would slip through an upper bound
  // check done signed.
  for (const u32 state : {9u, 0x10u, 0xFFFFFFFFu}) {
    // Ten words from the state onwards get distinct values, and the next line replaces the first.
    // Comparing all 40 bytes then reveals a write to any of them.
    for (u32 i = 0; i < 10; ++i) put_word(guest_cd_req_state + 4 * i, 0x3100u + 17 * i);
    put_word(guest_cd_req_state, state);
    const std::vector<u8> before = bytes(guest_cd_req_state, 40);
    in_all_modes([&](RunMode mode) {
      restart_script();
      EXPECT_EQ(call(kStep, {10}), 1u) << state << " " << run_mode_name(mode);
      EXPECT_EQ(bytes(guest_cd_req_state, 40), before);
      EXPECT_TRUE(commands.empty() && sync_modes.empty());
      EXPECT_TRUE(stub_calls(kProgressHook).empty());
    });
  }
}

TEST_F(CdRequestTest, PostLeavesTheCountsAlone) {
  put_word(guest_cd_req_state, 8);
  put_word(guest_cd_settle_count, 0x1234);
  put_word(guest_cd_retry_count, 0x5678);
  in_all_modes([&](RunMode mode) {
    record_stores();
    EXPECT_EQ(call(kPost, {0x11223344u, 0x55u, 0x80012345u}), 1u) << run_mode_name(mode);
    const std::vector<u32> order = {guest_cd_req_state, guest_cd_req_sector, guest_cd_req_count,
                                    guest_cd_req_dest};
    ASSERT_EQ(stores().size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(stores()[i].address, order[i]);
    // The four fields lie side by side and are little-endian, so 0x11223344 reads back as 44 33 22
    // 11.
    EXPECT_EQ(bytes(guest_cd_req_state, 16),
              (std::vector<u8>{0, 0, 0, 0, 0x44, 0x33, 0x22, 0x11, 0x55, 0, 0, 0, 0x45, 0x23, 0x01, 0x80}));
    EXPECT_EQ(word(guest_cd_settle_count), 0x1234u);
    EXPECT_EQ(word(guest_cd_retry_count), 0x5678u);
  });
}

} // namespace
