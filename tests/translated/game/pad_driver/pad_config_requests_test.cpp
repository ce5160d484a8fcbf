// The actuator-map and set-mode requests of a port record and their
// sequence handlers, in every run mode. The request gate and the port
// reset are stubs.
#include "translated/game/pad_driver/guest_game_pad_driver.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

// Runs the start, prepare and reply handlers of two port requests directly on one port record,
// checking the record bytes and return values each leaves. A start handler asks the gate and, when
// it returns 0, installs its prepare and reply handlers and sets the configuration state to 1. The
// prepare handler then queues a command, and the reply handler moves the state on, ends the
// sequence at 254 or calls the reset. Each test writes the record fields its handler reads, since
// the handlers share nothing but the record and the buffers it points to.
constexpr u32 kMapStart = 0x8012AE20u, kMapPrepare = 0x8012AE88u, kMapReply = 0x8012AEA4u;
constexpr u32 kModeStart = 0x8012AF6Cu, kModePrepare = 0x8012B004u, kModeReply = 0x8012B058u;
constexpr u32 kGate = 0x80170000u, kReset = 0x80170100u;
constexpr u32 kRec = guest_pad_port_records, kMap = 0x80100000u, kActuators = kRec + 100u;

// The gate and the reset are reached through pointer slots in guest memory, so the fixture points
// those slots at stub addresses. The gate's stub is installed by the tests that need it, because
// its return value varies by case.
class GamePadConfigRequestsTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("pad_config_requests.s"), kMapStart);
    put_word(PAD_SLOT_REQUEST_GATE, kGate);
    put_word(PAD_SLOT_RESET_PORT_STATE, kReset);
    // The stub writes state 0 into the record passed as first argument. That makes a reset visible
    // in the record as well as in the call list.
    stub(kReset, 0, psx_test::kCallerSaved,
         [](CPUState &c, const psx_test::StubCall &call) { c.write_byte(call.gpr[4] + PADREC_CONFIG_STATE, 0); });
  }
  u32 byte(u32 a) { return cpu.read_byte(a) & 0xFFu; }
  u32 word(u32 a) { return cpu.read_word(a); }
  std::vector<u32> bytes(u32 a, u32 n) {
    std::vector<u32> out;
    for (u32 i = 0; i < n; ++i) out.push_back(byte(a + i));
    return out;
  }
  void put_bytes(u32 a, const std::vector<u32> &v) {
    for (u32 i = 0; i < v.size(); ++i) cpu.write_byte(a + i, (u8)v[i]);
  }
  // A port in state 255 that earlier requests left with other handlers.
  void idle_port() {
    // The odd values mark fields a refused start must leave alone. The three bytes from
    // PADREC_REQUESTED_MODE on are the mode, the lock and the unchanged flag, so the flag starts
    // as 0x66.
    cpu.write_byte(kRec + PADREC_CONFIG_STATE, 255);
    put_word(kRec + PADREC_PREPARE_HANDLER, 0x11111111u);
    put_word(kRec + PADREC_RESPONSE_HANDLER, 0x22222222u);
    put_word(kRec + PADREC_MAP_REQUEST, 0x33333333u);
    put_bytes(kRec + PADREC_REQUESTED_MODE, {0x44, 0x55, 0x66});
  }
};

// The reply counts how often the six requested bytes name each actuator and compares that with the
// third byte of its table entry. With enough namings the bytes are copied into the record's map;
// with too few, the positions naming it become 0xFF. A position naming no existing actuator keeps
// its old value. With needs {2, 1} and map {1, 0, 1, ...}, actuator 0 is named once and position 1
// becomes 0xFF, while actuator 1 keeps positions 0 and 2.
TEST_F(GamePadConfigRequestsTest, MapReplyKeepsActuatorsNamedOftenEnough) {
  struct Case {
    const char *what;
    u32 count;
    std::vector<u32> needs, map, expected;
  };
  // All six values differ and none is a valid index here, so an untouched position can be told
  // from a copied one.
  const std::vector<u32> before = {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5};
  const Case cases[] = {
      {"need 2 named twice", 1, {2}, {0, 0xFF, 0xFF, 0, 0xFF, 0xFF}, {0, 0xA1, 0xA2, 0, 0xA4, 0xA5}},
      {"need 2 named once", 1, {2}, {0xFF, 0xFF, 0, 0xFF, 0xFF, 0xFF}, {0xA0, 0xA1, 0xFF, 0xA3, 0xA4, 0xA5}},
      {"need 0 counts as 1", 1, {0}, {0xFF, 0, 0xFF, 0xFF, 0xFF, 0xFF}, {0xA0, 0, 0xA2, 0xA3, 0xA4, 0xA5}},
      {"bytes naming none", 2, {1, 1}, {1, 0xFF, 2, 0, 5, 1}, {1, 0xA1, 0xA2, 0, 0xA4, 1}},
      {"one lost, one kept", 2, {2, 1}, {1, 0, 1, 0xFF, 0xFF, 0xFF}, {1, 0xFF, 1, 0xA3, 0xA4, 0xA5}},
      {"three asked, two named", 1, {3}, {0, 0, 0xFF, 0xFF, 0xFF, 0xFF}, {0xFF, 0xFF, 0xA2, 0xA3, 0xA4, 0xA5}},
      {"no actuators", 0, {}, {0, 0, 0, 0, 0, 0}, before},
  };
  for (const Case &c : cases) {
    in_all_modes([&](RunMode mode) {
      put_word(kRec + PADREC_ACTUATOR_TABLE, kActuators);
      cpu.write_byte(kRec + PADREC_ACTUATOR_COUNT, (u8)c.count);
      // Table entries are five bytes apart, and the need is the byte at offset 2.
      for (u32 t = 0; t < c.needs.size(); ++t) put_bytes(kActuators + 5 * t, {0x10 + t, 0x20, c.needs[t], 0x30, 1});
      put_bytes(kMap, c.map);
      put_word(kRec + PADREC_MAP_REQUEST, kMap);
      put_bytes(kRec + PADREC_ACTUATOR_MAP, before);
      // A seventh byte naming actuator 0 lies past the map: neither counted nor copied.
      put_bytes(kMap + 6, {0});
      cpu.write_byte(kRec + PADREC_ACTUATOR_MAP + 6, 0x5A);
      cpu.write_byte(kRec + PADREC_CONFIG_STATE, 2);
      // The result is a step added to the state, so 0 leaves the 254 written by the handler in
      // place.
      EXPECT_EQ(call(kMapReply, {kRec}), 0u) << c.what;
      EXPECT_EQ(bytes(kRec + PADREC_ACTUATOR_MAP, 6), c.expected) << c.what << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(byte(kRec + PADREC_CONFIG_STATE), 254u) << c.what;
      EXPECT_EQ(bytes(kMap, 6), c.map) << c.what;
      EXPECT_EQ(byte(kRec + PADREC_ACTUATOR_MAP + 6), 0x5Au) << c.what;
    });
  }
}

// A gate result of 0 means open and any other value tested refuses. On refusal the state, both
// handlers and the map pointer must all survive.
TEST_F(GamePadConfigRequestsTest, MapRequestStartsOnlyThroughAnOpenGate) {
  for (u32 closed : {0u, 1u}) {
    in_all_modes([&](RunMode mode) {
      stub(kGate, closed);
      idle_port();
      EXPECT_EQ(call(kMapStart, {kRec, kMap}), closed ? 0u : 1u) << psx_test::run_mode_name(mode);
      ASSERT_EQ(stub_calls(kGate).size(), 1u);
      EXPECT_EQ(stub_calls(kGate)[0].gpr[4], kRec);
      EXPECT_EQ(stub_calls(kGate)[0].gpr[5], kMap);
      EXPECT_EQ(byte(kRec + PADREC_CONFIG_STATE), closed ? 255u : 1u);
      EXPECT_EQ(word(kRec + PADREC_PREPARE_HANDLER), closed ? 0x11111111u : kMapPrepare);
      EXPECT_EQ(word(kRec + PADREC_RESPONSE_HANDLER), closed ? 0x22222222u : kMapReply);
      EXPECT_EQ(word(kRec + PADREC_MAP_REQUEST), closed ? 0x33333333u : kMap);
    });
  }
  // The prepare side sends the caller's bytes in whatever state it runs.
  in_all_modes([&](RunMode) {
    put_word(kRec + PADREC_MAP_REQUEST, kMap);
    cpu.write_byte(kRec + PADREC_CONFIG_STATE, 7);
    call(kMapPrepare, {kRec});
    EXPECT_EQ(byte(kRec + PADREC_QUEUED_COMMAND), 0x4Du);
    EXPECT_EQ(byte(kRec + PADREC_PARAMETER_COUNT), 6u);
    // The command points at the caller's own buffer, not a copy, so those six bytes must stay
    // valid until the exchange is over; the reply reads them again.
    EXPECT_EQ(word(kRec + PADREC_COMMAND_PARAMETERS), kMap);
  });
}

TEST_F(GamePadConfigRequestsTest, ModeRequestComparesTheLowByteWithTheCurrentIndex) {
  struct Case {
    u32 gate, mode, lock, current, result, unchanged;
  };
  // In a refused case the last column is the 0x66 left by idle_port, not a flag value. For mode
  // 0x102 with current index 2, the low byte 2 matches and the flag is 1.
  const Case cases[] = {
      {0, 1, 3, 1, 1, 1},     // the current mode
      {0, 2, 0, 1, 1, 0},     // another mode
      {0, 0x101, 3, 1, 1, 1}, // only the low 8 bits are compared
      {0, 0x102, 3, 2, 1, 1},
      {1, 1, 3, 1, 0, 0x66},  // refused: nothing changes
  };
  for (const Case &c : cases) {
    in_all_modes([&](RunMode mode) {
      stub(kGate, c.gate);
      idle_port();
      cpu.write_byte(kRec + PADREC_CURRENT_MODE_INDEX, (u8)c.current);
      EXPECT_EQ(call(kModeStart, {kRec, c.mode, c.lock}), c.result) << psx_test::run_mode_name(mode);
      ASSERT_EQ(stub_calls(kGate).size(), 1u);
      // The gate receives the mode unmasked, for example 0x101, although the record stores only
      // 0x01.
      EXPECT_EQ(stub_calls(kGate)[0].gpr[5], c.mode);
      EXPECT_EQ(stub_calls(kGate)[0].gpr[6], c.lock);
      const bool taken = c.result != 0;
      EXPECT_EQ(byte(kRec + PADREC_CONFIG_STATE), taken ? 1u : 255u);
      EXPECT_EQ(word(kRec + PADREC_PREPARE_HANDLER), taken ? kModePrepare : 0x11111111u);
      EXPECT_EQ(word(kRec + PADREC_RESPONSE_HANDLER), taken ? kModeReply : 0x22222222u);
      EXPECT_EQ(word(kRec + PADREC_MAP_REQUEST), 0x33333333u);
      const std::vector<u32> request =
          taken ? std::vector<u32>{c.mode & 0xFFu, c.lock, c.unchanged} : std::vector<u32>{0x44, 0x55, 0x66};
      EXPECT_EQ(bytes(kRec + PADREC_REQUESTED_MODE, 3), request);
    });
  }
}

TEST_F(GamePadConfigRequestsTest, ModeSequenceSendsModeThenMapOrResetsThePort) {
  struct Prep {
    u32 state, command, parameters, count;
  };
  // States 2 and 3 send the mode with its lock byte, then the record's own map. The 0x99 rows
  // expect the preset values back, as nothing is queued in those states.
  const Prep preps[] = {{2, 0x44, kRec + PADREC_REQUESTED_MODE, 2},
                        {3, 0x4D, kRec + PADREC_ACTUATOR_MAP, 6},
                        {1, 0x99, 0x12345678u, 9},
                        {4, 0x99, 0x12345678u, 9},
                        {254, 0x99, 0x12345678u, 9}};
  for (const Prep &p : preps) {
    in_all_modes([&](RunMode mode) {
      cpu.write_byte(kRec + PADREC_CONFIG_STATE, (u8)p.state);
      cpu.write_byte(kRec + PADREC_QUEUED_COMMAND, 0x99);
      cpu.write_byte(kRec + PADREC_PARAMETER_COUNT, 9);
      put_word(kRec + PADREC_COMMAND_PARAMETERS, 0x12345678u);
      call(kModePrepare, {kRec});
      EXPECT_EQ(byte(kRec + PADREC_QUEUED_COMMAND), p.command) << p.state << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(kRec + PADREC_COMMAND_PARAMETERS), p.parameters) << p.state;
      EXPECT_EQ(byte(kRec + PADREC_PARAMETER_COUNT), p.count) << p.state;
    });
  }
  struct Reply {
    u32 unchanged, state, result, state_after, resets;
  };
  // With the flag set, state 2 returns 1, which steps to state 3 and the map command, and state 3
  // ends at 254. With the flag clear, either state resets the port and returns 0, so the 0 written
  // by the reset stub remains.
  const Reply replies[] = {{1, 2, 1, 2, 0}, {1, 3, 0, 254, 0}, {0, 2, 0, 0, 1}, {0, 3, 0, 0, 1}};
  for (const Reply &r : replies) {
    in_all_modes([&](RunMode mode) {
      cpu.write_byte(kRec + PADREC_MODE_UNCHANGED, (u8)r.unchanged);
      cpu.write_byte(kRec + PADREC_CONFIG_STATE, (u8)r.state);
      EXPECT_EQ(call(kModeReply, {kRec}), r.result) << r.unchanged << "/" << r.state << " "
                                                      << psx_test::run_mode_name(mode);
      EXPECT_EQ(byte(kRec + PADREC_CONFIG_STATE), r.state_after);
      ASSERT_EQ(stub_calls(kReset).size(), r.resets);
      if (r.resets) { EXPECT_EQ(stub_calls(kReset)[0].gpr[4], kRec); }
    });
  }
}

} // namespace
