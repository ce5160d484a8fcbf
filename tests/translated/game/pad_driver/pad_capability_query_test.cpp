// The capability query of a port record, in every run mode: the detection
// and the extended query run step by step against a scripted controller
// that answers each queued command, with the driver's own queue routines,
// default prepare handler, table size and request gate.
#include "translated/game/pad_driver/guest_game_pad_driver.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

constexpr u32 kDetectReply = 0x8012A8ACu, kStart = 0x8012AA30u, kQueryPrepare = 0x8012AB04u,
              kQueryReply = 0x8012ABACu, kDefaultPrepare = 0x8012A828u, kGate = 0x8012C22Cu;
constexpr u32 kRec = guest_pad_port_records, kRec1 = guest_pad_port1_record;
constexpr u32 kArea = 0x80100000u, kArea1 = 0x80100020u;

struct Actuator {
  u32 b0, b1, kind, power;
};

// What the scripted controller reports. The extended pass may report other
// list lengths than the detection saw.
struct Controller {
  std::vector<u32> modes;
  u32 current = 0;
  std::vector<Actuator> actuators;
  std::vector<std::vector<u32>> lists;
  std::vector<u32> grown_lengths; // lengths of the second pass, when they differ
  u32 other_id = 0x0200;           // the ID of a mode it does not list
};

class GamePadCapabilityQueryTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    // Each listing is padded at its end: neighbours load in address order.
    load_listing(PSX_LISTING("pad_detection_reply.s"), kDetectReply);
    load_listing(PSX_LISTING("pad_table_size.s"), 0x8012A9F8u);
    load_listing(PSX_LISTING("pad_capability_query.s"), kStart);
    load_listing(PSX_LISTING("pad_requests.s"), 0x8012A80Cu);
    load_listing(PSX_LISTING("pad_queue.s"), 0x8012B0B8u);
    load_listing(PSX_LISTING("pad_config_states.s"), 0x8012BE00u);
    put_word(PAD_SLOT_REQUEST_GATE, kGate);
  }
  u32 byte(u32 a) { return cpu.read_byte(a) & 0xFFu; }
  u32 half(u32 a) { return cpu.read_half(a) & 0xFFFFu; }
  u32 word(u32 a) { return cpu.read_word(a); }
  void put_bytes(u32 a, const std::vector<u32> &v) {
    for (u32 i = 0; i < v.size(); ++i) cpu.write_byte(a + i, (u8)v[i]);
  }
  void fresh_port(u32 rec, u32 area) {
    for (u32 i = 0; i < PADREC_BYTES; ++i) cpu.write_byte(rec + i, 0);
    put_word(rec + PADREC_RECEIVE_AREA, area);
    cpu.write_byte(rec + PADREC_CONFIG_STATE, 1);
    cpu.write_byte(rec + PADREC_CAPABILITY_PHASE, 1);
  }
  // The controller's answer to the queued command, in the receive area.
  void answer(const Controller &c, u32 rec, u32 area, bool second_pass, u32 &list, u32 &sent) {
    for (u32 i = 0; i < 8; ++i) cpu.write_byte(area + i, 0xEE);
    const u32 command = byte(rec + PADREC_QUEUED_COMMAND);
    const u32 p = byte(word(rec + PADREC_COMMAND_PARAMETERS));
    std::vector<u32> r = {0xF3, 0x5A, 0, 0, 0, 0, 0, 0};
    auto length = [&](u32 i) {
      return second_pass && i < c.grown_lengths.size() ? c.grown_lengths[i] : (u32)c.lists[i].size();
    };
    auto list_byte = [&](u32 i, u32 k) { return k < c.lists[i].size() ? c.lists[i][k] : 0x90u + k; };
    if (command == 0x45) {
      r[3] = (u32)c.modes.size(), r[4] = c.current, r[5] = (u32)c.actuators.size(), r[6] = (u32)c.lists.size();
    } else if (command == 0x4C) {
      const u32 id = p < c.modes.size() ? c.modes[p] : c.other_id;
      r[4] = id >> 8, r[5] = id & 0xFF;
    } else if (command == 0x46 && p < c.actuators.size()) {
      const Actuator &a = c.actuators[p];
      r[4] = a.b0, r[5] = a.b1, r[6] = a.kind, r[7] = a.power;
    } else if (command == 0x47 && p < c.lists.size()) {
      list = p, sent = 3;
      r[4] = length(p);
      for (u32 k = 0; k < 3; ++k) r[5 + k] = list_byte(p, k);
    } else if (command == 0x4B) {
      for (u32 k = 0; k < 6; ++k) r[2 + k] = list_byte(list, sent + k);
      sent += 6;
    }
    put_bytes(area, r);
  }
  // The steps the state machine takes around the handlers: 1 enters
  // configuration mode, 254 leaves it, the others ask the installed (or
  // default) handlers. Returns the commands sent, one per exchange.
  std::vector<u32> run_query(const Controller &c) {
    std::vector<u32> commands;
    u32 list = 0, sent = 0;
    for (int exchange = 0; exchange < 200; ++exchange) {
      const u32 state = byte(kRec + PADREC_CONFIG_STATE);
      if (state == 255) break;
      if (state == 1 || state == 254) {
        commands.push_back(0x43);
        cpu.write_byte(kRec + PADREC_CONFIG_STATE, state == 1 ? 2 : 255);
        cpu.write_byte(kRec + PADREC_STEP_INDEX, 0);
        continue;
      }
      const u32 prepare = word(kRec + PADREC_PREPARE_HANDLER), response = word(kRec + PADREC_RESPONSE_HANDLER);
      cpu.write_byte(kRec + PADREC_QUEUED_COMMAND, 0);
      call(prepare ? prepare : kDefaultPrepare, {kRec});
      commands.push_back(byte(kRec + PADREC_QUEUED_COMMAND));
      answer(c, kRec, kArea, prepare != 0, list, sent);
      const u32 step = call(response ? response : kDetectReply, {kRec});
      cpu.write_byte(kRec + PADREC_CONFIG_STATE, (u8)(byte(kRec + PADREC_CONFIG_STATE) + step));
    }
    return commands;
  }
};

TEST_F(GamePadCapabilityQueryTest, DetectionThenExtendedQueryFillTheTables) {
  const Controller c = {{0x0100, 0x0301},
                        1,
                        {{0x11, 0x85, 2, 10}, {0x22, 0x07, 0, 20}},
                        {{0xA0, 0xA1, 0xA2}, {0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9}, {}},
                        {}};
  in_all_modes([&](RunMode mode) {
    fresh_port(kRec, kArea);
    const std::vector<u32> commands = run_query(c);
    // Detection: 0x43, 0x45, 0x4C, a 0x47 per list; the extended query: a
    // 0x4C per mode, a 0x46 per actuator, 3 list bytes with the 0x47 and six
    // with each 0x4B, then 0x43.
    const std::vector<u32> expected = {0x43, 0x45, 0x4C, 0x47, 0x47, 0x47, 0x4C, 0x4C, 0x46,
                                       0x46, 0x47, 0x47, 0x4B, 0x4B, 0x47, 0x43};
    EXPECT_EQ(commands, expected) << psx_test::run_mode_name(mode);
    EXPECT_EQ(byte(kRec + PADREC_CAPABILITY_PHASE), 6u);
    EXPECT_EQ(byte(kRec + PADREC_MODE_COUNT), 2u);
    EXPECT_EQ(byte(kRec + PADREC_CURRENT_MODE_INDEX), 1u);
    EXPECT_EQ(half(kRec + PADREC_CURRENT_MODE_ID), 0x0301u);
    EXPECT_EQ(byte(kRec + PADREC_ACTUATOR_COUNT), 2u);
    EXPECT_EQ(byte(kRec + PADREC_LIST_COUNT), 3u);
    EXPECT_EQ(word(kRec + PADREC_LIST_BYTES_NEEDED), 12u + 20u + 8u);
    const u32 modes = kRec + 100u, actuators = modes + 4u, lists = actuators + 12u;
    EXPECT_EQ(word(kRec + PADREC_MODE_TABLE), modes);
    EXPECT_EQ(word(kRec + PADREC_ACTUATOR_TABLE), actuators);
    EXPECT_EQ(word(kRec + PADREC_LIST_TABLE), lists);
    EXPECT_EQ(half(modes), 0x0100u);
    EXPECT_EQ(half(modes + 2), 0x0301u);
    const std::vector<std::vector<u32>> entries = {{0x11, 0x05, 2, 10, 1}, {0x22, 0x07, 0, 20, 0}};
    for (u32 a = 0; a < 2; ++a)
      for (u32 k = 0; k < PADACT_BYTES; ++k)
        EXPECT_EQ(byte(actuators + PADACT_BYTES * a + k), entries[a][k]) << "actuator " << a << " byte " << k;
    // The bytes follow the three entries, each list rounded to a word; the
    // empty list starts where the next would.
    const u32 starts[] = {lists + 24u, lists + 28u, lists + 40u};
    for (u32 i = 0; i < 3; ++i) {
      EXPECT_EQ(byte(lists + PADLIST_BYTES * i + PADLIST_COUNT), c.lists[i].size()) << i;
      EXPECT_EQ(word(lists + PADLIST_BYTES * i + PADLIST_ADDRESS), starts[i]) << i;
      for (u32 k = 0; k < c.lists[i].size(); ++k) EXPECT_EQ(byte(starts[i] + k), c.lists[i][k]) << i << "/" << k;
    }
    EXPECT_EQ(word(guest_pad_list_cursor), starts[2]); // the last 0x47 set it
  });
}

TEST_F(GamePadCapabilityQueryTest, CountsOfZeroAndTheSizeLimit) {
  std::vector<u32> hundred(100), five = {1, 2, 3, 4, 5}, four = {1, 2, 3, 4};
  for (u32 k = 0; k < 100; ++k) hundred[k] = k;
  struct Case {
    const char *what;
    Controller c;
    u32 exchanges, phase;
    bool tables;
  };
  const Case cases[] = {
      // one 0x4C, 0x46 and 0x47 at index 0 all the same
      {"no modes, actuators or lists", {{}, 0, {}, {}, {}}, 8, 6, true},
      // 4 + 0 + 4 + (8 + 100) + (8 + 4): built
      {"exactly 128 bytes", {{0x0100}, 0, {}, {hundred, four}, {}}, 5 + 1 + 1 + (1 + 17) + (1 + 1) + 1, 6, true},
      // 132: configuration mode is left at once
      {"too large", {{0x0100}, 0, {}, {hundred, five}, {}}, 5 + 1, 2, false},
  };
  for (const Case &k : cases) {
    in_all_modes([&](RunMode mode) {
      fresh_port(kRec, kArea);
      const std::vector<u32> commands = run_query(k.c);
      EXPECT_EQ(commands.size(), k.exchanges) << k.what << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(commands.back(), 0x43u) << k.what;
      EXPECT_EQ(byte(kRec + PADREC_CONFIG_STATE), 255u) << k.what;
      EXPECT_EQ(byte(kRec + PADREC_CAPABILITY_PHASE), k.phase) << k.what;
      EXPECT_EQ(word(kRec + PADREC_MODE_TABLE), k.tables ? kRec + 100u : 0u) << k.what;
      EXPECT_EQ(half(kRec + PADREC_CURRENT_MODE_ID), k.c.modes.empty() ? 0x0200u : 0x0100u) << k.what;
    });
  }
}

TEST_F(GamePadCapabilityQueryTest, TheQueryPrepareQueuesNothingInOtherStates) {
  for (const u32 state : {0u, 1u, 5u, 254u, 255u}) {
    in_all_modes([&](RunMode mode) {
      for (u32 i = 0; i < PADREC_BYTES; ++i) cpu.write_byte(kRec + i, (u8)(0xA5 ^ i));
      cpu.write_byte(kRec + PADREC_CONFIG_STATE, (u8)state);
      std::vector<u32> before;
      for (u32 i = 0; i < PADREC_BYTES; ++i) before.push_back(byte(kRec + i));
      call(kQueryPrepare, {kRec});
      for (u32 i = 0; i < PADREC_BYTES; ++i)
        EXPECT_EQ(byte(kRec + i), before[i]) << "state " << state << " byte " << i << " " << psx_test::run_mode_name(mode);
    });
  }
}

// Outside states 2 to 4 both response handlers return 1 and change nothing.
TEST_F(GamePadCapabilityQueryTest, TheResponseHandlersStepOnInOtherStates) {
  for (const u32 handler : {kDetectReply, kQueryReply}) {
    for (const u32 state : {0u, 1u, 5u, 254u, 255u}) {
      SCOPED_TRACE(std::to_string(handler) + " state " + std::to_string(state));
      in_all_modes([&](RunMode mode) {
        for (u32 i = 0; i < PADREC_BYTES; ++i) cpu.write_byte(kRec + i, (u8)(0xA5 ^ i));
        put_word(kRec + PADREC_RECEIVE_AREA, kArea);
        cpu.write_byte(kRec + PADREC_CONFIG_STATE, (u8)state);
        std::vector<u32> before;
        for (u32 i = 0; i < PADREC_BYTES; ++i) before.push_back(byte(kRec + i));
        EXPECT_EQ(call(handler, {kRec}), 1u) << psx_test::run_mode_name(mode);
        for (u32 i = 0; i < PADREC_BYTES; ++i) EXPECT_EQ(byte(kRec + i), before[i]) << "byte " << i;
      });
    }
  }
}

TEST_F(GamePadCapabilityQueryTest, ARefusedStartRepeatsTheDetection) {
  struct Case {
    const char *what;
    u32 mode_id, actuator_table, storage;
  };
  const Case cases[] = {{"no mode ID: the gate is closed", 0, 0, 1}, {"tables set up already", 0x0100, 0x80100100u, 1}};
  for (const Case &c : cases) {
    in_all_modes([&](RunMode mode) {
      fresh_port(kRec, kArea);
      cpu.write_byte(kRec + PADREC_CONFIG_STATE, 4);
      put_half(kRec + PADREC_CURRENT_MODE_ID, (u16)c.mode_id);
      put_word(kRec + PADREC_ACTUATOR_TABLE, c.actuator_table);
      cpu.write_byte(kRec + PADREC_LIST_COUNT, 1);
      cpu.write_byte(kArea + 4, 2);
      EXPECT_EQ(call(kDetectReply, {kRec}), 0u) << c.what << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(byte(kRec + PADREC_CONFIG_STATE), 2u) << c.what; // with 0 added: 0x45 next
      EXPECT_EQ(byte(kRec + PADREC_CAPABILITY_PHASE), 1u) << c.what;
      EXPECT_EQ(word(kRec + PADREC_PREPARE_HANDLER), 0u) << c.what;
      EXPECT_EQ(word(kRec + PADREC_RESPONSE_HANDLER), 0u) << c.what;
      EXPECT_EQ(word(kRec + PADREC_MODE_TABLE), 0u) << c.what;
    });
  }
  // No storage at all.
  in_all_modes([&](RunMode) {
    fresh_port(kRec, kArea);
    cpu.write_byte(kRec + PADREC_CONFIG_STATE, 255);
    put_half(kRec + PADREC_CURRENT_MODE_ID, 0x0100);
    EXPECT_EQ(call(kStart, {kRec, 0}), 0u);
    EXPECT_EQ(byte(kRec + PADREC_CONFIG_STATE), 255u);
    EXPECT_EQ(call(kStart, {kRec, kRec + PADREC_TABLE_AREA}), 1u);
    EXPECT_EQ(byte(kRec + PADREC_CONFIG_STATE), 1u);
    EXPECT_EQ(word(kRec + PADREC_PREPARE_HANDLER), kQueryPrepare);
    EXPECT_EQ(word(kRec + PADREC_RESPONSE_HANDLER), kQueryReply);
  });
}

TEST_F(GamePadCapabilityQueryTest, ListBytesNeverLeaveThePortsArea) {
  // Both lists grow from 3 bytes to 200 between the two passes: the size
  // check passed, the second pass would run past the area into the counts
  // and the next record.
  const Controller c = {{0x0100}, 0, {{1, 2, 3, 4}}, {{0xA0, 0xA1, 0xA2}, {0xB0, 0xB1, 0xB2}}, {200, 200}};
  in_all_modes([&](RunMode mode) {
    for (u32 i = 0; i < PADREC_BYTES + 16; ++i) cpu.write_byte(kRec1 + i, (u8)(0x40u + i));
    fresh_port(kRec, kArea);
    const std::vector<u32> commands = run_query(c);
    // Detection 5, one mode, one actuator, a 0x47 and 33 0x4B per list, 0x43.
    EXPECT_EQ(commands.size(), 5u + 1 + 1 + 2 * 34 + 1) << psx_test::run_mode_name(mode);
    EXPECT_EQ(byte(kRec + PADREC_CAPABILITY_PHASE), 6u);
    EXPECT_EQ(byte(kRec + PADREC_CONFIG_STATE), 255u);
    for (u32 i = 0; i < PADREC_BYTES + 16; ++i) ASSERT_EQ(byte(kRec1 + i), (0x40u + i) & 0xFFu) << "next record " << i;
    EXPECT_EQ(byte(kRec + PADREC_MODE_COUNT), 1u);
    EXPECT_EQ(half(kRec + PADREC_CURRENT_MODE_ID), 0x0100u);
    EXPECT_EQ(byte(kRec + PADREC_ACTUATOR_COUNT), 1u);
    EXPECT_EQ(byte(kRec + PADREC_LIST_COUNT), 2u);
    EXPECT_EQ(word(kRec + PADREC_LIST_BYTES_NEEDED), 24u);
    // The first list's bytes up to the end of the area are kept.
    const u32 lists = kRec + 100u + 4u + 8u, first = lists + 16u;
    EXPECT_EQ(word(lists + PADLIST_ADDRESS), first);
    EXPECT_EQ(byte(lists + PADLIST_COUNT), 200u);
    EXPECT_EQ(byte(first), 0xA0u);
    EXPECT_EQ(byte(kRec + PADREC_MODE_COUNT - 1), (0x90u + (PADREC_MODE_COUNT - 1 - (first - kRec))) & 0xFFu);
  });
}

TEST_F(GamePadCapabilityQueryTest, TheSharedCursorCannotCarryBytesIntoTheOtherPort) {
  in_all_modes([&](RunMode mode) {
    for (u32 rec : {kRec, kRec1}) {
      fresh_port(rec, rec == kRec ? kArea : kArea1);
      cpu.write_byte(rec + PADREC_CONFIG_STATE, 4);
      put_word(rec + PADREC_LIST_TABLE, rec + 100u);
      cpu.write_byte(rec + PADREC_LIST_COUNT, 1);
    }
    // Port 0 starts a list of 10 bytes; port 1 is in the middle of its own.
    put_bytes(kArea, {0xF3, 0x5A, 0, 0, 10, 0xA0, 0xA1, 0xA2});
    EXPECT_EQ(call(kQueryReply, {kRec}), 0u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(word(guest_pad_list_cursor), kRec + 111u);
    cpu.write_byte(kRec1 + PADREC_LIST_BYTES_LEFT, 7);
    put_bytes(kArea1, {0xF3, 0x5A, 0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5});
    EXPECT_EQ(call(kQueryReply, {kRec1}), 0u);
    EXPECT_EQ(byte(kRec1 + PADREC_LIST_BYTES_LEFT), 1u); // counted all the same
    EXPECT_EQ(word(guest_pad_list_cursor), kRec + 117u);
    for (u32 k = 0; k < 6; ++k) EXPECT_EQ(byte(kRec + 111u + k), 0u) << k;
    EXPECT_EQ(byte(kRec + 110u), 0xA2u);
  });
}

} // namespace
