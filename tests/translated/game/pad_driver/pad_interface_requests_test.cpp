// The driver interface's requests, port-enable mask and poll-ran read, in
// every run mode, on the driver's real port lookup and output setter. The
// two request routines and the port reset are stubs.
#include "translated/game/pad_driver/guest_game_pad_driver.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

// Entry addresses called as guest routines. kMapRequest is also the load address of
// pad_interface_requests.s, and the next three lie 0x38, 0x80 and 0xD0 past it, so moving one
// means moving the load.
constexpr u32 kMapRequest = 0x80129A3Cu, kModeRequest = 0x80129A74u, kOutputs = 0x80129ABCu;
constexpr u32 kPortEnable = 0x80129B0Cu, kPollRan = 0x80129E24u;
// These three addresses are stubbed instead of loaded, so the tests see the arguments that reach
// them and choose the results.
constexpr u32 kMapStart = 0x8012AE20u, kModeStart = 0x8012AF6Cu, kReset = 0x80170100u;
constexpr u32 kRec0 = guest_pad_port_records, kRec1 = guest_pad_port1_record;
// One 32-bit idle count per port, port 1's right after port 0's.
constexpr u32 kIdle0 = guest_pad_idle_frames, kIdle1 = guest_pad_idle_frames + 4u;

class GamePadInterfaceRequestsTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("pad_interface_requests.s"), kMapRequest);
    load_listing(PSX_LISTING("pad_poll_ran.s"), kPollRan);
    load_listing(PSX_LISTING("pad_lookups.s"), 0x8012BD60u);
    load_listing(PSX_LISTING("pad_requests.s"), 0x8012A80Cu);
    // The lookup is called through this slot, so the slot must hold its address, 0x38 into the
    // pad_lookups.s listing loaded above.
    put_word(PAD_SLOT_PORT_TO_RECORD, 0x8012BD98u);
    put_word(PAD_SLOT_RESET_PORT_STATE, kReset);
    // The lookup starts from the pointer held in this word, so it must be set before a code can
    // become a record.
    put_word(guest_pad_records, kRec0);
    // The reset forgets what the driver knew of the controller.
    stub(kReset, 0, psx_test::kCallerSaved,
         [](CPUState &c, const psx_test::StubCall &call) { c.write_byte(call.gpr[4] + PADREC_CAPABILITY_PHASE, 0); });
  }
  u32 byte(u32 a) { return cpu.read_byte(a) & 0xFFu; }
  u32 word(u32 a) { return cpu.read_word(a); }
};

TEST_F(GamePadInterfaceRequestsTest, RequestsReachTheDriverWithThePortsRecord) {
  // The high nibble of the code picks the record: 0x0F still means port 0, while 0x10 and 0x20
  // both mean port 1.
  const struct {
    u32 code, record, accepted;
  } cases[] = {{0x00, kRec0, 1}, {0x10, kRec1, 0}, {0x20, kRec1, 1}, {0x0F, kRec0, 0}};
  for (const auto &c : cases) {
    stub(kMapStart, c.accepted);
    // The two stubs return opposite results, so a request that passed on the other routine's
    // answer, or a constant, would fail.
    stub(kModeStart, c.accepted ^ 1u);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kMapRequest, {c.code, 0x8013B7BCu}), c.accepted) << c.code << " " << psx_test::run_mode_name(mode);
      // ASSERT because the next lines index entry 0. Inside the lambda it leaves only this mode's
      // run, not the whole test.
      ASSERT_EQ(stub_calls(kMapStart).size(), 1u);
      EXPECT_EQ(stub_calls(kMapStart)[0].gpr[4], c.record);
      EXPECT_EQ(stub_calls(kMapStart)[0].gpr[5], 0x8013B7BCu);
      // Mode and lock reach the driver as their low bytes only.
      EXPECT_EQ(call(kModeRequest, {c.code, 0x12345601u, 0xFFFFFF02u}), c.accepted ^ 1u) << c.code;
      ASSERT_EQ(stub_calls(kModeStart).size(), 1u);
      EXPECT_EQ(stub_calls(kModeStart)[0].gpr[4], c.record);
      EXPECT_EQ(stub_calls(kModeStart)[0].gpr[5], 0x01u);
      EXPECT_EQ(stub_calls(kModeStart)[0].gpr[6], 0x02u);
    });
  }
}

TEST_F(GamePadInterfaceRequestsTest, OutputBytesAreRegisteredAndTheRecordReturned) {
  for (u32 code : {0x00u, 0x10u}) {
    const u32 rec = code == 0 ? kRec0 : kRec1;
    in_all_modes([&](RunMode mode) {
      // The count 0x102 must be stored as 2, its low byte, and the result is the address of the
      // record that was filled in.
      EXPECT_EQ(call(kOutputs, {code, 0x8013B7C4u + code, 0x102u}), rec) << code << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(rec + PADREC_OUTPUT_BUFFER), 0x8013B7C4u + code);
      EXPECT_EQ(byte(rec + PADREC_OUTPUT_LENGTH), 2u);
    });
  }
}

TEST_F(GamePadInterfaceRequestsTest, PortEnableMaskSetsTheScanRange) {
  // The old mask is worked out from the range: bit 0 is set when first is 0, bit 1 when last is 1.
  // So 1..1 reads as 2, and the empty range 1..0 as 0. A port enabled by the new mask has its idle
  // count zeroed, and is reset first if that count was at least 150, compared signed.
  struct Case {
    const char *what;
    u32 first, last, mask, idle0, idle1;
    u32 old, first_after, last_after, polling, idle0_after, idle1_after;
    bool reset0, reset1;
  };
  // Differs from the 1 that a changed mask writes, so the early return shows as a flag left alone.
  const u32 kUntouched = 0x55u;
  const Case cases[] = {
      {"the mask in force returns at once", 0, 1, 3, 150, 150, 3, 0, 1, kUntouched, 150, 150, false, false},
      {"mask 0 empties the range", 0, 1, 0, 7, 9, 3, 1, 0, 1, 7, 9, false, false},
      {"an empty range reports 0", 1, 0, 0, 7, 9, 0, 1, 0, kUntouched, 7, 9, false, false},
      {"port 1 after 150 blanks", 1, 0, 2, 7, 150, 0, 1, 1, 1, 7, 0, false, true},
      {"port 1 after 149 blanks", 1, 0, 2, 7, 149, 0, 1, 1, 1, 7, 0, false, false},
      {"port 0 after 150 blanks", 1, 1, 1, 150, 9, 2, 0, 0, 1, 0, 9, true, false},
      {"a negative count is short", 1, 0, 1, 0xFFFFFFFFu, 9, 0, 0, 0, 1, 0, 9, false, false},
      {"both, port 0 long out", 1, 0, 3, 200, 10, 0, 0, 1, 1, 0, 0, true, false},
      {"both long out", 1, 0, 3, 150, 151, 0, 0, 1, 1, 0, 0, true, true},
      {"all 32 bits compared", 0, 1, 0x103, 150, 150, 3, 0, 1, 1, 0, 0, true, true},
      {"any first port but 0 is off", 5, 1, 2, 7, 9, 2, 5, 1, kUntouched, 7, 9, false, false},
  };
  for (const Case &c : cases) {
    in_all_modes([&](RunMode mode) {
      // The call rewrites the range, the counts and the phases, so the starting state is laid out
      // again for each mode.
      put_word(guest_pad_first_port, c.first);
      put_word(guest_pad_last_port, c.last);
      put_word(guest_pad_polling_enabled, kUntouched);
      put_word(kIdle0, c.idle0);
      put_word(kIdle1, c.idle1);
      // Any nonzero phase would do: the reset stub writes 0, so a phase still at 6 proves that the
      // port was not reset.
      cpu.write_byte(kRec0 + PADREC_CAPABILITY_PHASE, 6);
      cpu.write_byte(kRec1 + PADREC_CAPABILITY_PHASE, 6);
      EXPECT_EQ(call(kPortEnable, {c.mask}), c.old) << c.what << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(guest_pad_first_port), c.first_after) << c.what;
      EXPECT_EQ(word(guest_pad_last_port), c.last_after) << c.what;
      EXPECT_EQ(word(guest_pad_polling_enabled), c.polling) << c.what;
      EXPECT_EQ(word(kIdle0), c.idle0_after) << c.what;
      EXPECT_EQ(word(kIdle1), c.idle1_after) << c.what;
      EXPECT_EQ(byte(kRec0 + PADREC_CAPABILITY_PHASE), c.reset0 ? 0u : 6u) << c.what;
      EXPECT_EQ(byte(kRec1 + PADREC_CAPABILITY_PHASE), c.reset1 ? 0u : 6u) << c.what;
    });
  }
}

TEST_F(GamePadInterfaceRequestsTest, PollRanReadsAndClears) {
  // 0xCAFEF00D shows that the whole word comes back and not just a 0 or 1 flag.
  for (u32 initial : {1u, 0xCAFEF00Du, 0u}) {
    in_all_modes([&](RunMode mode) {
      put_word(guest_pad_poll_ran, initial);
      EXPECT_EQ(call(kPollRan), initial) << psx_test::run_mode_name(mode);
      EXPECT_EQ(call(kPollRan), 0u) << "no blank in between";
      EXPECT_EQ(word(guest_pad_poll_ran), 0u);
    });
  }
}

} // namespace
