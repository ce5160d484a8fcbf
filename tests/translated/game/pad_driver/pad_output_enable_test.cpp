// Which output bytes a port may send: the pass by mode, type and buffer,
// the actuator table and the poll's power budget, in every run mode. The
// clear-memory call is a stub that clears.
#include "translated/game/pad_driver/guest_game_pad_driver.h"
#include "tests/support/guest_harness.h"

#include <array>
#include <vector>

namespace {

using psx_test::RunMode;

// kEnable is both the load address of the listing and the routine under test; kClear is the call
// it makes to empty the flags.
constexpr u32 kEnable = 0x8012BAE4u, kClear = 0x8012BDBCu;
constexpr u32 kRec = guest_pad_port_records, kRec1 = guest_pad_port1_record;
// Port 1's actuator table goes 0x80 past kTable, below kBuffer, so the ports share neither a table
// nor a buffer.
constexpr u32 kTable = 0x80170000u, kBuffer = 0x80170100u, kBuffer1 = 0x80170200u;
// A map entry of 0xFF ties its output position to no actuator.
constexpr u32 kNone = 0xFFu;

using Flags = std::array<u32, PAD_OUTPUT_SLOTS>;

// Kind 0 is an on/off actuator, asked for by bit 0 of its output byte; kind 1 is a level, asked
// for by any set bit. Power is what a grant adds to the budget in use.
struct Actuator {
  u32 kind, power;
};

// The defaults describe a port whose configuration is unread (mode_id 0), with a registered buffer
// and no position mapped, so a case names only what differs. Designated initializers must follow
// the order of these fields, so reordering them breaks the cases.
struct Port {
  u32 mode_id = 0, type = 0, length = 0;
  bool buffer = true;
  std::vector<u32> bytes = {};
  std::vector<Actuator> actuators = {};
  Flags map = {kNone, kNone, kNone, kNone, kNone, kNone};
};

class GamePadOutputEnableTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("pad_output_enable.s"), kEnable);
    // The stub has to clear for real: put() leaves 0xEE in the flags, and a position that is not
    // granted is expected to read 0.
    stub(kClear, 0, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &c) {
      for (u32 i = 0; i < c.gpr[5]; ++i) m.write_byte(c.gpr[4] + i, 0);
    });
  }
  // Stale flags, a table whose other bytes differ per entry, and the
  // table area past the map naming actuator 0, so a seventh position shows.
  void put(u32 rec, u32 buffer, const Port &p) {
    for (u32 i = 0; i < PAD_OUTPUT_SLOTS; ++i) {
      cpu.write_byte(rec + PADREC_OUTPUT_ENABLE + i, 0xEE);
      cpu.write_byte(rec + PADREC_ACTUATOR_MAP + i, (u8)p.map[i]);
    }
    // With output_length 9 and bytes 6 to 8 set to 1, a routine that went on to a seventh position
    // would find actuator 0 here, grant it and add its 10 units, where the case expects 0.
    for (u32 i = 0; i < 8; ++i) cpu.write_byte(rec + PADREC_TABLE_AREA + i, 0);
    put_half(rec + PADREC_CURRENT_MODE_ID, (u16)p.mode_id);
    cpu.write_byte(rec + PADREC_CONTROLLER_TYPE, (u8)p.type);
    cpu.write_byte(rec + PADREC_OUTPUT_LENGTH, (u8)p.length);
    cpu.write_byte(rec + PADREC_ACTUATOR_COUNT, (u8)p.actuators.size());
    // With no actuators the pointer is 0, and the loop below then writes nothing through it.
    put_word(rec + PADREC_ACTUATOR_TABLE, p.actuators.empty() ? 0u : kTable + (rec == kRec ? 0u : 0x80u));
    const u32 table = word(rec + PADREC_ACTUATOR_TABLE);
    for (u32 a = 0; a < p.actuators.size(); ++a) {
      const u32 e = table + PADACT_BYTES * a;
      // Bytes 0 and 1 and the top-bit byte hold values unlike the kind and power, so reading a
      // field from the wrong offset changes the grants.
      cpu.write_byte(e + PADACT_BYTE0, (u8)(0x30u + a));
      cpu.write_byte(e + PADACT_BYTE1, (u8)(0x40u + a));
      cpu.write_byte(e + PADACT_KIND, (u8)p.actuators[a].kind);
      cpu.write_byte(e + PADACT_POWER, (u8)p.actuators[a].power);
      cpu.write_byte(e + PADACT_TOP_BIT, (u8)(a & 1u));
    }
    // The bytes go to the buffer even when it is not registered, and only as many as the case
    // lists. Whatever lies after them is not set, so a case must list each byte that its rule
    // looks at.
    put_word(rec + PADREC_OUTPUT_BUFFER, p.buffer ? buffer : 0u);
    for (u32 i = 0; i < p.bytes.size(); ++i) cpu.write_byte(buffer + i, (u8)p.bytes[i]);
  }
  u32 word(u32 a) { return cpu.read_word(a); }
  Flags flags(u32 rec) {
    Flags f{};
    for (u32 i = 0; i < PAD_OUTPUT_SLOTS; ++i) f[i] = cpu.read_byte(rec + PADREC_OUTPUT_ENABLE + i) & 0xFFu;
    return f;
  }
};

TEST_F(GamePadOutputEnableTest, EachPassGrantsItsPositionsWithinTheBudget) {
  // used_before and used_after are the shared power count around one call. A refused request must
  // leave it as it was.
  struct Case {
    const char *what;
    Port port;
    u32 used_before;
    Flags flags;
    u32 used_after;
  };
  // The two-byte rule grants positions 0 and 1 together for a fixed 10 units: from 50 it reaches
  // 60 and passes, from 51 it would reach 61 and is refused. The count is signed: 0xFFFFFFF0 is
  // -16, so the grant leaves -6, or 0xFFFFFFFA, where an unsigned compare would refuse.
  const Flags none = {}, all = {1, 1, 1, 1, 1, 1}, first = {1, 0, 0, 0, 0, 0}, two = {1, 1, 0, 0, 0, 0};
  // Actuator 0 costs 10 and actuator 1 costs 20. Starting at 35, the first brings the count to 45
  // and the second would make 65, so only the first is granted.
  const std::vector<Actuator> motors = {{0, 10}, {1, 20}};
  // In the table cases a request belongs to the actuator, not to the position. With positions 0
  // and 2 both mapped to actuator 1 and bytes 0x00 and 0x05, the 5 alone asks, yet both positions
  // are enabled and 20 units are charged once.
  const Case cases[] = {
      // Configuration unread: the two-byte rule for types 4, 5 and 7.
      {"type 4 asks with 01xxxxxx and bit 0", {.type = 4, .length = 2, .bytes = {0x40, 0x01}}, 0, two, 10},
      {"the last 10 units of the budget", {.type = 4, .length = 2, .bytes = {0x40, 0x01}}, 50, two, 60},
      {"one unit short", {.type = 4, .length = 2, .bytes = {0x40, 0x01}}, 51, none, 51},
      {"the top bits must be 01", {.type = 7, .length = 2, .bytes = {0xC0, 0x01}}, 0, none, 0},
      {"bit 0 of the second byte clear", {.type = 7, .length = 2, .bytes = {0x7F, 0x00}}, 0, none, 0},
      {"only the top two bits of the first byte count", {.type = 5, .length = 4, .bytes = {0x7F, 0xFF}}, 0, two, 10},
      {"the word compares signed", {.type = 4, .length = 2, .bytes = {0x40, 0x01}}, 0xFFFFFFF0u, two, 0xFFFFFFFAu},
      // Configuration unread otherwise: the type rules, free.
      {"type 5 with one byte gets all six", {.type = 5, .length = 1, .bytes = {0x40}}, 0, all, 0},
      {"type 3 position 0 alone", {.type = 3, .length = 2, .bytes = {0x40, 0x01}}, 0, first, 0},
      {"type 8 is no two-byte type", {.type = 8, .length = 2, .bytes = {0x40, 0x01}}, 7, all, 7},
      {"no type yet", {}, 0, all, 0},
      // Mode known without a buffer.
      {"type 3 position 0 alone", {.mode_id = 0x0301, .type = 3, .buffer = false}, 0, first, 0},
      {"any other type nothing", {.mode_id = 0x0301, .type = 7, .length = 2, .buffer = false, .actuators = motors},
       0, none, 0},
      // Mode known with a buffer: the actuator table.
      {"an on/off actuator needs bit 0, a level any bit",
       {.mode_id = 0x0301, .type = 7, .length = 2, .bytes = {0x02, 0x80}, .actuators = motors,
        .map = {0, 1, kNone, kNone, kNone, kNone}},
       0, {0, 1, 0, 0, 0, 0}, 20},
      {"the second refused past 60",
       {.mode_id = 0x0301, .type = 7, .length = 2, .bytes = {0x01, 0x80}, .actuators = motors,
        .map = {0, 1, kNone, kNone, kNone, kNone}},
       35, first, 45},
      {"a grant may reach 60",
       {.mode_id = 0x0301, .type = 7, .length = 2, .bytes = {0x00, 0x80}, .actuators = motors,
        .map = {0, 1, kNone, kNone, kNone, kNone}},
       40, {0, 1, 0, 0, 0, 0}, 60},
      {"but not 61",
       {.mode_id = 0x0301, .type = 7, .length = 2, .bytes = {0x00, 0x80}, .actuators = motors,
        .map = {0, 1, kNone, kNone, kNone, kNone}},
       41, none, 41},
      {"a refused one does not stop the pass",
       {.mode_id = 0x0301, .type = 7, .length = 2, .bytes = {0x01, 0x80}, .actuators = {{0, 45}, {1, 5}},
        .map = {0, 1, kNone, kNone, kNone, kNone}},
       20, {0, 1, 0, 0, 0, 0}, 25},
      {"two positions of one actuator cost once",
       {.mode_id = 0x0301, .type = 7, .length = 3, .bytes = {0x00, 0x00, 0x05}, .actuators = motors,
        .map = {1, kNone, 1, kNone, kNone, kNone}},
       0, {1, 0, 1, 0, 0, 0}, 20},
      {"a position past output_length names nothing",
       {.mode_id = 0x0301, .type = 7, .length = 1, .bytes = {0x00, 0xFF}, .actuators = motors,
        .map = {kNone, 1, kNone, kNone, kNone, kNone}},
       0, none, 0},
      {"output_length 9 looks at six",
       {.mode_id = 0x0301, .type = 7, .length = 9, .bytes = {0, 0, 0, 0, 0, 0, 1, 1, 1}, .actuators = motors,
        .map = {kNone, kNone, kNone, kNone, kNone, 1}},
       0, none, 0},
      {"the sixth position",
       {.mode_id = 0x0301, .type = 7, .length = 9, .bytes = {0, 0, 0, 0, 0, 9, 1, 1, 1}, .actuators = motors,
        .map = {kNone, kNone, kNone, kNone, kNone, 1}},
       0, {0, 0, 0, 0, 0, 1}, 20},
      {"no output bytes ask for nothing",
       {.mode_id = 0x0301, .type = 7, .length = 0, .bytes = {0xFF}, .actuators = motors,
        .map = {0, 1, kNone, kNone, kNone, kNone}},
       0, none, 0},
      {"no actuators", {.mode_id = 0x0301, .type = 7, .length = 2, .bytes = {0xFF, 0xFF}, .map = {0, 1, 0, 1, 0, 1}},
       0, none, 0},
  };
  for (const Case &c : cases) {
    in_all_modes([&](RunMode mode) {
      put(kRec, kBuffer, c.port);
      // The routine adds to this count and does not start it over, so the test sets it before each
      // call.
      put_word(guest_pad_power_used, c.used_before);
      call(kEnable, {kRec});
      EXPECT_EQ(flags(kRec), c.flags) << c.what << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(guest_pad_power_used), c.used_after) << c.what << " " << psx_test::run_mode_name(mode);
      // The flags are cleared exactly once whichever rule applies, including the cases that grant
      // nothing, so no flag from an earlier poll survives.
      ASSERT_EQ(stub_calls(kClear).size(), 1u) << c.what;
      EXPECT_EQ(stub_calls(kClear)[0].gpr[4], kRec + PADREC_OUTPUT_ENABLE) << c.what;
      EXPECT_EQ(stub_calls(kClear)[0].gpr[5], PAD_OUTPUT_SLOTS) << c.what;
    });
  }
}

// The two-byte rule reads the buffer without testing its address: with
// none registered the bytes come from the start of RAM, through the bus.
TEST_F(GamePadOutputEnableTest, TheTwoByteRuleReadsANullBufferThroughTheBus) {
  // Low byte first, 0x0140 puts 0x40 at the start of RAM and 0x01 after it, which is a valid
  // request. The zero case shows that the grant depends on those bytes and is not given merely
  // because the pointer is null.
  for (const u32 low : {0x0140u, 0x0000u}) {
    in_all_modes([&](RunMode mode) {
      put(kRec, kBuffer, {.type = 4, .length = 2, .buffer = false});
      // 0x80000000 is the cached mirror of address 0, so a read through the null pointer finds
      // these bytes.
      cpu.write_byte(0x80000000u, (u8)low);
      cpu.write_byte(0x80000001u, (u8)(low >> 8));
      put_word(guest_pad_power_used, 0);
      call(kEnable, {kRec});
      const bool granted = low != 0;
      EXPECT_EQ(flags(kRec), (granted ? Flags{1, 1, 0, 0, 0, 0} : Flags{})) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(guest_pad_power_used), granted ? 10u : 0u) << psx_test::run_mode_name(mode);
    });
  }
}

// Grants add up over the poll's calls: two ports take 30 each, and what
// either asks for next finds the budget spent.
TEST_F(GamePadOutputEnableTest, BothPortsShareOnePollsBudget) {
  in_all_modes([&](RunMode mode) {
    // Only the level actuator is asked for at first: byte 0 is 0, so the 1-unit on/off actuator
    // stays idle until the test sets its bit.
    const Port motor = {.mode_id = 0x0301, .type = 7, .length = 2, .bytes = {0x00, 0x10}, .actuators = {{0, 1}, {1, 30}},
                        .map = {0, 1, kNone, kNone, kNone, kNone}};
    put(kRec, kBuffer, motor);
    put(kRec1, kBuffer1, motor);
    // Set once for all three calls, which is what makes them one poll. Setting it between calls
    // would give each port a budget of its own.
    put_word(guest_pad_power_used, 0);
    call(kEnable, {kRec});
    call(kEnable, {kRec1});
    EXPECT_EQ(flags(kRec), (Flags{0, 1, 0, 0, 0, 0})) << psx_test::run_mode_name(mode);
    EXPECT_EQ(flags(kRec1), (Flags{0, 1, 0, 0, 0, 0})) << psx_test::run_mode_name(mode);
    EXPECT_EQ(word(guest_pad_power_used), 60u) << psx_test::run_mode_name(mode);
    cpu.write_byte(kBuffer, 0x01); // port 0 now asks for its 1-unit actuator as well
    // Port 0's flags are cleared and judged afresh against the 60 already in use: 61 and 90 are
    // both too much, so it loses even the position granted by its first call.
    call(kEnable, {kRec});
    EXPECT_EQ(flags(kRec), Flags{}) << psx_test::run_mode_name(mode);
    EXPECT_EQ(word(guest_pad_power_used), 60u) << psx_test::run_mode_name(mode);
  });
}

} // namespace
