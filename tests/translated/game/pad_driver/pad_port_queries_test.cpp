// The driver interface's wrappers, multi-port test, port-state and
// information queries, in every run mode, on the driver's real port
// lookup. The wrapped routines are stubs.
#include "translated/game/pad_driver/guest_game_pad_driver.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

// Six entry points in one listing, loaded at kPollRanRead; the others follow at 0x20, 0x40, 0x60,
// 0xAC and 0x16C, so they hold only for that load address.
constexpr u32 kPollRanRead = 0x8012965Cu, kInstall = 0x8012967Cu, kRemove = 0x8012969Cu;
constexpr u32 kMultiPort = 0x801296BCu, kPortState = 0x80129708u, kInfo = 0x801297C8u;
constexpr u32 kRec0 = guest_pad_port_records, kRec1 = guest_pad_port1_record;
// Each input buffer's first byte tells whether the last exchange failed (0xFF). kModes is port 0's
// mode table, three halfwords and one more past the count.
constexpr u32 kInput0 = 0x80100000u, kInput1 = 0x80100040u, kModes = 0x80100100u;

class GamePadPortQueriesTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("pad_port_queries.s"), kPollRanRead);
    load_listing(PSX_LISTING("pad_lookups.s"), 0x8012BD60u);
    put_word(PAD_SLOT_PORT_TO_RECORD, 0x8012BD98u);
    put_word(guest_pad_records, kRec0);
    // A record that is its own primary is not behind another record's adapter, so by default the
    // adapter flag plays no part.
    for (u32 rec : {kRec0, kRec1}) put_word(rec + PADREC_PRIMARY_RECORD, rec);
    put_word(kRec0 + PADREC_INPUT_BUFFER, kInput0);
    put_word(kRec1 + PADREC_INPUT_BUFFER, kInput1);
  }
  u32 byte(u32 a) { return cpu.read_byte(a) & 0xFFu; }
};

TEST_F(GamePadPortQueriesTest, WrappersReturnTheirTargetsResult) {
  // The three results differ, and 0x5A5A0001 has high bits set, so a wrapper that narrowed its
  // result or called a neighbour's target would show.
  const struct {
    u32 wrapper, target, result;
  } cases[] = {{kPollRanRead, 0x80129E24u, 0x5A5A0001u}, {kInstall, 0x80129E38u, 1u}, {kRemove, 0x80129F04u, 0x77u}};
  for (const auto &c : cases) {
    stub(c.target, c.result);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(c.wrapper), c.result) << std::hex << c.wrapper << " " << psx_test::run_mode_name(mode);
    });
    // Shows that the result came by way of the stub and was not left in the register by chance.
    EXPECT_FALSE(stub_calls(c.target).empty()) << std::hex << c.target;
  }
}

// Callers pass only the codes 0x00 and 0x10: no case is negative.
TEST_F(GamePadPortQueriesTest, MultiPortNeedsTheModeAndType8) {
  // The type is read from the record that the code selects, and the two types differ in the cases
  // with the mode on, so looking at the wrong port gives the opposite answer.
  const struct {
    u32 mode, code, type0, type1, expected;
  } cases[] = {
      {0, 0x00, 8, 8, 0},  // the game's case: the mode stays off
      {1, 0x00, 8, 4, 1}, {1, 0x10, 8, 4, 0}, {1, 0x10, 4, 8, 1}, {1, 0x00, 4, 8, 0},
  };
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      put_word(guest_pad_multitap_mode, c.mode);
      cpu.write_byte(kRec0 + PADREC_CONTROLLER_TYPE, (u8)c.type0);
      cpu.write_byte(kRec1 + PADREC_CONTROLLER_TYPE, (u8)c.type1);
      EXPECT_EQ(call(kMultiPort, {c.code}), c.expected)
          << c.mode << "/" << c.code << " " << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(GamePadPortQueriesTest, PortStateMapsThePhaseWhileBusy) {
  // Each value sets up one cause of being busy, or a near miss: kOwnAdapter has the flag but no
  // foreign primary, kForeignIdle has the foreign primary but no flag. Both must count as idle.
  enum Busy { kIdle, kQueued, kPrevious, kFailed, kForeignAdapter, kOwnAdapter, kForeignIdle };
  // While the port is busy, phase 6 is reported as 4, and phases 2 and 3 as 1. Phases 0, 1, 4, 5
  // and 7 come back unchanged, as every phase does when idle.
  const struct {
    u32 phase;
    Busy busy;
    u32 expected;
  } cases[] = {
      {6, kIdle, 6},    {6, kQueued, 4},    {6, kPrevious, 4}, {6, kFailed, 4}, {6, kForeignAdapter, 4},
      {6, kOwnAdapter, 6},                                     // its own record: adapter_busy not read
      {6, kForeignIdle, 6},                                    // another record's, its adapter not busy
      {2, kForeignIdle, 2},
      {2, kIdle, 2},    {2, kQueued, 1},    {3, kIdle, 3},     {3, kFailed, 1}, {1, kIdle, 1},
      {1, kPrevious, 1}, {4, kIdle, 4},     {4, kQueued, 4},   {0, kIdle, 0},   {0, kQueued, 0},
      {0, kFailed, 0},  {7, kFailed, 7},    {5, kQueued, 5},
  };
  for (u32 code : {0x00u, 0x10u, 0x20u}) {
    const u32 rec = code == 0 ? kRec0 : kRec1;
    const u32 input = code == 0 ? kInput0 : kInput1;
    for (const auto &c : cases) {
      in_all_modes([&](RunMode mode) {
        cpu.write_byte(rec + PADREC_CAPABILITY_PHASE, (u8)c.phase);
        cpu.write_byte(rec + PADREC_OUTPUT_LENGTH, 2); // the low half never counts
        cpu.write_byte(rec + PADREC_PARAMETER_COUNT, 6);
        // Any nonzero command byte means busy; 0x4D and 0x44 are just two such values.
        cpu.write_byte(rec + PADREC_QUEUED_COMMAND, c.busy == kQueued ? 0x4D : 0);
        cpu.write_byte(rec + PADREC_PREVIOUS_COMMAND, c.busy == kPrevious ? 0x44 : 0);
        cpu.write_byte(input, c.busy == kFailed ? 0xFF : 0);
        const bool foreign = c.busy == kForeignAdapter || c.busy == kForeignIdle;
        put_word(rec + PADREC_PRIMARY_RECORD, foreign ? 0x801B0000u : rec);
        // The flag is written to the port's own record even when its primary is 0x801B0000, so the
        // query has to read it here and not through the primary pointer.
        cpu.write_byte(rec + PADREC_ADAPTER_BUSY, c.busy == kForeignAdapter || c.busy == kOwnAdapter ? 1 : 0);
        EXPECT_EQ(call(kPortState, {code}), c.expected)
            << "code " << code << " phase " << c.phase << " busy " << c.busy << " " << psx_test::run_mode_name(mode);
      });
    }
  }
}

TEST_F(GamePadPortQueriesTest, InformationSelectors) {
  const std::vector<u16> modes = {0x0401, 0x0703, 0x0902};
  for (u32 i = 0; i < modes.size(); ++i) put_half(kModes + 2 * i, modes[i]);
  put_half(kModes + 6, 0xBEEF); // past the count
  // Port 1 holds different values, so a wrong record shows.
  for (u32 rec : {kRec0, kRec1}) {
    const u32 d = rec == kRec0 ? 0 : 0x10;
    // Port 1's table is given an address but no entries, because its cases ask only for the count,
    // which must not touch the table.
    put_word(rec + PADREC_MODE_TABLE, rec == kRec0 ? kModes : 0x80100200u);
    cpu.write_byte(rec + PADREC_MODE_COUNT, (u8)(3 + d));
    cpu.write_byte(rec + PADREC_CURRENT_MODE_INDEX, (u8)(1 + d));
    // 0xF373 has its top bit set, so the ID must come back zero-extended and not as 0xFFFFF373.
    put_half(rec + PADREC_CURRENT_MODE_ID, (u16)(0xF373 + d));
    cpu.write_byte(rec + PADREC_CONTROLLER_TYPE, (u8)(7 + d));
    put_word(rec + PADREC_FAILURE_COUNT, 0x80000005u + d);
  }
  // Selectors 1, 2, 3 and 100 return the type, mode ID, current index and failure count. Selector
  // 4 returns the table entry at index, the count when the index is negative, and 0 from the count
  // upward: index 3 of 3 gives 0, not the 0xBEEF stored there. Other selectors give 0.
  const struct {
    u32 code, selector, index, expected;
  } cases[] = {
      {0x00, 1, 0, 7},           {0x00, 2, 0, 0xF373},  {0x00, 3, 0, 1},       {0x00, 100, 0, 0x80000005u},
      {0x00, 4, 0, 0x0401},      {0x00, 4, 2, 0x0902},  {0x00, 4, 3, 0},       {0x00, 4, 0xFFFFFFFFu, 3},
      {0x00, 4, 0x80000000u, 3}, {0x00, 0, 0, 0},       {0x00, 5, 0, 0},       {0x00, 99, 0, 0},
      {0x00, 101, 0, 0},         {0x00, 0xFFFFFFFFu, 0, 0}, {0x00, 0x80000001u, 0, 0},
      {0x10, 1, 0, 0x17},        {0x20, 3, 0, 0x11},    {0x20, 100, 0, 0x80000015u}, {0x10, 4, 0xFFFFFFFFu, 0x13},
  };
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kInfo, {c.code, c.selector, c.index}), c.expected)
          << "code " << c.code << " selector " << (s32)c.selector << " index " << (s32)c.index << " "
          << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(GamePadPortQueriesTest, ModeEntriesOfATableNotLaidOutReadAsZero) {
  put_word(0x00000000u, 0x11223344u); // what a read through address 0 would find
  // A null table with a count of 2 puts index 1 in range, so the bounds check cannot be what
  // answers 0. A read through the pointer would find 0x1122.
  put_word(kRec0 + PADREC_MODE_TABLE, 0);
  cpu.write_byte(kRec0 + PADREC_MODE_COUNT, 2);
  record_loads_and_gte();
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(call(kInfo, {0x00, 4, 1}), 0u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(call(kInfo, {0x00, 4, 0xFFFFFFFFu}), 2u) << "the count still answers";
    // The mask folds the mirrored segments onto physical addresses. This also catches a read of
    // low memory whose value is then thrown away, which the result alone would not show.
    for (const auto &l : loads()) EXPECT_GE(l.address & 0x1FFFFFFFu, 0x100u) << "read low memory";
  });
}

} // namespace
