// The driver set-up, the reset of a port's learnt state and the end of a
// port with the start of the next, in every mode.
#include "tests/translated/game/pad_driver/pad_sio_fixture.h"

#include <algorithm>

namespace {

using namespace pad_test;
using psx_test::RunMode;

// These three run from the listings that the fixture loads, kReset from the same one as kSetup.
// The addresses on the next line are replaced by stubs, so a test sees the arguments passed to
// them and picks their results.
constexpr u32 kSetup = 0x8012B75Cu, kReset = 0x8012B8BCu, kEndPort = 0x8012B924u;
constexpr u32 kFill = 0x8012BDBCu, kRecordFill = 0x80129C24u, kFrameStart = 0x80129F48u, kFailure = 0x8012C150u;
// The buffers lie 0x22 = 34 bytes apart, so 68 bytes from kBuffer0 cover both, and an offset
// modulo 34 is the place within either one.
constexpr u32 kBuffer0 = 0x8017D6F0u, kBuffer1 = 0x8017D712u;

class GamePadSequencingTest : public GamePadDriverTest {
 protected:
  // Bytes that differ per address, so a store or a clear shows.
  void scribble(u32 a, u32 n, u32 seed) {
    // Bit 0 is set last, so no byte is 0 and a cleared byte always differs. Seed 0x11 gives 0x11,
    // 0x19, 0x1F, 0x27.
    for (u32 i = 0; i < n; ++i) cpu.write_byte(a + i, (u8)(seed + 7 * i) | 1u);
  }
};

TEST_F(GamePadSequencingTest, SetUpFillsTheRoutineTableClearsBothRecordsAndBindsTheBuffers) {
  scribble(guest_pad_routine_table, 4 * PAD_ROUTINE_SLOTS, 0x11);
  scribble(guest_pad_port_records, 2 * PADREC_BYTES, 0x23);
  constexpr u32 kPast = guest_pad_port_records + 2 * PADREC_BYTES; // no third record
  scribble(kPast, PADREC_BYTES, 0x29);
  const std::vector<u32> past = bytes(kPast, PADREC_BYTES);
  scribble(kBuffer0, 68, 0x35);
  put_word(guest_pad_multitap_mode, 5);
  put_word(guest_pad_idle_frames, 77);
  // Read after the scribble: the set-up leaves these three slots alone, so the scribbled words
  // must still be there afterwards.
  const u32 hooks[3] = {word(PAD_SLOT_VBLANK_HOOK), word(PAD_SLOT_SCAN_HOOK_SECOND), word(PAD_SLOT_SCAN_HOOK_FIRST)};
  // The stub really clears a1 bytes from a0, because the byte-by-byte check of the records below
  // expects zeros wherever the set-up stores nothing itself.
  stub(kFill, 0, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &c) {
    for (u32 i = 0; i < c.gpr[5]; ++i) m.write_byte(c.gpr[4] + i, 0);
  });
  std::vector<u32> polling_at_fill;
  stub(kRecordFill, 0, psx_test::kCallerSaved,
       [&](CPUState &m, const psx_test::StubCall &) { polling_at_fill.push_back(m.read_word(guest_pad_polling_enabled)); });
  in_all_modes([&](RunMode mode) {
    polling_at_fill.clear();
    // Polling starts on, so the 0 seen by the kRecordFill stub can only come from the set-up
    // switching it off. It must be 1 again on return.
    put_word(guest_pad_polling_enabled, 1);
    EXPECT_EQ(call(kSetup, {kBuffer0, kBuffer1}), 1u) << psx_test::run_mode_name(mode);
    // In slot order, and at least PAD_ROUTINE_SLOTS long, as the loop below indexes it: ten
    // routine addresses, then the three hook words that were kept.
    const u32 slots[] = {0x8012B924u, 0x8012B8BCu, 0x8012BA28u, 0x8012BAE4u, 0x8012BD60u, 0x8012BD98u,
                         0x8012BE00u, 0x8012C22Cu, 0x8012BF00u, 0x8012BA18u, hooks[0], hooks[1], hooks[2]};
    for (u32 i = 0; i < PAD_ROUTINE_SLOTS; ++i) EXPECT_EQ(word(guest_pad_routine_table + 4 * i), slots[i]) << "slot " << i;
    EXPECT_EQ(word(guest_pad_records), guest_pad_port_records);
    EXPECT_EQ(word(guest_pad_polling_enabled), 1u);
    EXPECT_EQ(word(guest_pad_multitap_mode), 0u);
    EXPECT_EQ(word(guest_pad_idle_frames), 77u);
    EXPECT_EQ(bytes(kPast, PADREC_BYTES), past) << "two records only";
    EXPECT_EQ(polling_at_fill, std::vector<u32>{0u}) << "the handler record is filled while polling is off";
    ASSERT_EQ(stub_calls(kFill).size(), 1u);
    EXPECT_EQ(stub_calls(kFill)[0].gpr[4], guest_pad_port_records);
    EXPECT_EQ(stub_calls(kFill)[0].gpr[5], 2 * PADREC_BYTES);
    for (u32 p = 0; p < 2; ++p) {
      const u32 rec = record(p), buffer = p ? kBuffer1 : kBuffer0;
      // Only the first two bytes of a buffer are written. The third keeps its scribble: 0x35 + 14
      // = 0x43 for port 0, and 0x35 + 7 * 36 cut to 8 bits, 0x31, for port 1.
      EXPECT_EQ(bytes(buffer, 3), (std::vector<u32>{0xFF, 0x00, (u8)(0x35 + 7 * (buffer + 2 - kBuffer0)) | 1u}));
      const std::pair<u32, u32> words[] = {{PADREC_PRIMARY_RECORD, rec},
                                           {PADREC_INPUT_BUFFER, buffer},
                                           {PADREC_RECEIVE_AREA, guest_pad_receive_areas + PAD_AREA_BYTES * p},
                                           {PADREC_SEND_LOG, guest_pad_send_logs + PAD_AREA_BYTES * p}};
      for (u32 i = 0; i < PADREC_BYTES; ++i) {
        // The subtraction is unsigned, so an i below the map wraps to a huge number and fails the
        // test. One comparison bounds both ends.
        u32 expected = i - PADREC_ACTUATOR_MAP < PAD_OUTPUT_SLOTS ? 0xFFu : 0u;
        // A pointer word replaces the default in its four bytes, lowest byte first: kBuffer0,
        // 0x8017D6F0, is expected as F0, D6, 17, 80.
        for (const auto &[offset, value] : words)
          if (i - offset < 4) expected = value >> 8 * (i - offset) & 0xFFu;
        EXPECT_EQ(byte(rec + i), expected) << "port " << p << " byte " << i;
      }
    }
  });
}

TEST_F(GamePadSequencingTest, SetUpStoresEachPortsFieldsInOrder) {
  // This stub clears nothing, so no zeroing of the records gets into the store log and what
  // remains are the set-up's own field stores.
  stub(kFill, 0);
  stub(kRecordFill, 0);
  record_stores();
  call(kSetup, {kBuffer0, kBuffer1});
  std::vector<std::pair<u32, u32>> port_stores; // record offset or buffer byte, width
  for (const auto &s : stores()) {
    // Dropping the top three bits gives the physical address, so a store compares equal whichever
    // segment it went through.
    const u32 a = s.address & 0x1FFFFFFFu;
    // Both ports fold onto one set of offsets. The literals must stay the physical addresses of
    // the records and of kBuffer0. Buffer bytes get 0x1000 added, so 0x17D712, 34 bytes in,
    // becomes 0x1000 and cannot be taken for a record offset.
    if (a - (guest_pad_port_records & 0x1FFFFFFFu) < 2 * PADREC_BYTES) port_stores.push_back({(a - 0x1B2E98u) % PADREC_BYTES, s.width});
    else if (a - (kBuffer0 & 0x1FFFFFFFu) < 68) port_stores.push_back({0x1000u + (a - 0x17D6F0u) % 34, s.width});
  }
  // Both input buffer pointers are stored before the per-port work begins; the rest then follows
  // one port at a time.
  std::vector<std::pair<u32, u32>> expected = {{PADREC_INPUT_BUFFER, 4}, {PADREC_INPUT_BUFFER, 4}};
  for (u32 p = 0; p < 2; ++p) {
    const std::pair<u32, u32> order[] = {{PADREC_SUB_RECORDS, 4}, {PADREC_PRIMARY_RECORD, 4}, {0x1000u, 1},
                                         {0x1001u, 1},           {PADREC_RECEIVE_AREA, 4},    {PADREC_SEND_LOG, 4}};
    expected.insert(expected.end(), std::begin(order), std::end(order));
    for (u32 i = 0; i < PAD_OUTPUT_SLOTS; ++i) expected.push_back({PADREC_ACTUATOR_MAP + i, 1});
  }
  EXPECT_EQ(port_stores, expected);
}

TEST_F(GamePadSequencingTest, ResetForgetsWhatThePortLearntOnlyWhenItKnewSomething) {
  struct Case {
    u8 phase;
    bool resets;
  };
  // Phase 0 means nothing was learnt, and the reset must then leave the whole record as it is.
  // Both non-zero phases must give the same full reset.
  const Case cases[] = {{0, false}, {1, true}, {6, true}};
  for (const Case &c : cases) {
    in_all_modes([&](RunMode mode) {
      scribble(record(1), PADREC_BYTES, 0x41);
      // Written after the scribble, which would leave an odd phase, and before the snapshot, so
      // `expected` starts from the record as the routine finds it.
      cpu.write_byte(record(1) + PADREC_CAPABILITY_PHASE, c.phase);
      std::vector<u32> expected = bytes(record(1), PADREC_BYTES);
      if (c.resets) {
        for (u32 f : {PADREC_CAPABILITY_PHASE, PADREC_CONFIG_STATE, PADREC_MODE_COUNT, PADREC_CURRENT_MODE_INDEX,
                      PADREC_ACTUATOR_COUNT, PADREC_LIST_COUNT})
          expected[f] = 0;
        for (u32 f : {PADREC_CURRENT_MODE_ID, PADREC_CURRENT_MODE_ID + 1}) expected[f] = 0;
        for (u32 w : {PADREC_MODE_TABLE, PADREC_ACTUATOR_TABLE, PADREC_LIST_TABLE, PADREC_PREPARE_HANDLER,
                      PADREC_RESPONSE_HANDLER})
          for (u32 i = 0; i < 4; ++i) expected[w + i] = 0;
        // The map's empty value is 0xFF, not 0, the same as after the set-up.
        for (u32 i = 0; i < PAD_OUTPUT_SLOTS; ++i) expected[PADREC_ACTUATOR_MAP + i] = 0xFF;
      }
      call(kReset, {record(1)});
      // The whole record is compared, so a field not listed above must still hold its scribble.
      EXPECT_EQ(bytes(record(1), PADREC_BYTES), expected) << "phase " << (u32)c.phase << " " << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(GamePadSequencingTest, EndPortRecordsTheCodeReleasesThePortAndStartsTheNext) {
  struct Case {
    const char *what;
    s32 code;
    u32 current, last;
    std::vector<u32> declines; // ports whose frame start returns 0
    std::vector<u32> failed;   // records given the failure handling
    std::vector<u32> started;  // records the frame start was called with
    u32 pending0, current_after;
  };
  const u32 r0 = record(0), r1 = record(1);
  // Code 0 clears the port's pending count, and -9 leaves it but counts as no failure. The codes
  // -2, -3 and 0xFFFF take the failure path. When port 1 declines its start, the same call ends it
  // too, so both records fail and the current port goes from 0 to 2.
  const Case cases[] = {
      {"a good frame", 0, 0, 1, {}, {}, {r1}, 0, 1},
      {"an invalid reply", -9, 0, 1, {}, {}, {r1}, 0x77, 1},
      {"no controller", -2, 0, 1, {}, {r0}, {r1}, 0x77, 1},
      {"the only port", 0, 0, 0, {}, {}, {}, 0, 1},
      {"the second port declines", -3, 0, 1, {1}, {r0, r1}, {r1}, 0x77, 2},
      {"the last port", 0xFFFF, 1, 1, {}, {r1}, {}, 0x77, 2},
  };
  for (const Case &c : cases) {
    // The default result 1 accepts the port; writing 0 to register 2, v0, declines it. The lambda
    // holds `c` by reference, so it must run within this loop pass.
    stub(kFrameStart, 1, psx_test::kCallerSaved, [&](CPUState &m, const psx_test::StubCall &call) {
      for (u32 p : c.declines)
        if (call.gpr[4] == record(p)) m.gpr[2] = 0;
    });
    // The stub changes no memory, so the command bytes checked below are moved outside the failure
    // handling.
    stub(kFailure, 0);
    in_all_modes([&](RunMode mode) {
      const std::string what = std::string(c.what) + " " + psx_test::run_mode_name(mode);
      put_word(guest_pad_current_port, c.current);
      put_word(guest_pad_last_port, c.last);
      put_word(guest_pad_exchange_step, 3);
      put_word(guest_pad_pending_replies, 0x77);
      put_word(guest_pad_pending_replies + 4, 0x88);
      scribble(kBuffer0, 34, 0x51);
      const std::vector<u32> buffer = bytes(kBuffer0, 34);
      for (u32 p = 0; p < 2; ++p) {
        // Port 0 gets 0x43 and port 1 gets 0x44, so a move within the wrong record shows.
        cpu.write_byte(record(p) + PADREC_QUEUED_COMMAND, (u8)(0x43 + p));
        cpu.write_byte(record(p) + PADREC_PREVIOUS_COMMAND, 0);
      }
      port_.clear_log();
      EXPECT_EQ(call(kEndPort, {(u32)c.code}), 1u) << what;
      std::vector<u32> failed, started;
      for (const auto &s : stub_calls(kFailure)) failed.push_back(s.gpr[4]);
      for (const auto &s : stub_calls(kFrameStart)) started.push_back(s.gpr[4]);
      EXPECT_EQ(failed, c.failed) << what;
      EXPECT_EQ(started, c.started) << what;
      for (u32 p = 0; p < 2; ++p) {
        // For a failed port the queued command becomes the previous one and the queue byte goes to
        // 0. Otherwise both bytes stay, even though the port has ended.
        const bool finished = std::find(c.failed.begin(), c.failed.end(), record(p)) != c.failed.end();
        EXPECT_EQ(byte(record(p) + PADREC_QUEUED_COMMAND), finished ? 0u : 0x43u + p) << what;
        EXPECT_EQ(byte(record(p) + PADREC_PREVIOUS_COMMAND), finished ? 0x43u + p : 0u) << what;
      }
      EXPECT_EQ(word(guest_pad_pending_replies), c.pending0) << what;
      EXPECT_EQ(word(guest_pad_pending_replies + 4), 0x88u) << what;
      EXPECT_EQ(bytes(kBuffer0, 34), buffer) << what;
      EXPECT_EQ(word(guest_pad_current_port), c.current_after) << what;
      EXPECT_EQ(word(guest_pad_exchange_step), 0u) << what;
      // Each ended port writes 0 to the control register once and nothing else reaches the SIO:
      // one event as a rule, two when port 1 declines.
      const u32 ends = c.current_after - c.current;
      EXPECT_EQ(port_.log(), std::vector<PadEvent>(ends, control(0))) << what;
    });
  }
}

} // namespace
