// The driver interface's actuator-entry query through the executable's case
// table and its list query, in every run mode, on the driver's real port
// lookup.
#include "translated/game/pad_driver/guest_game_pad_driver.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

// The one listing loaded at the first address holds both queries; the list query starts 0xD4 bytes
// into it.
constexpr u32 kActuatorQuery = 0x801298C0u, kListQuery = 0x80129994u;
constexpr u32 kRec0 = guest_pad_port_records, kRec1 = guest_pad_port1_record;
// Code addresses inside the actuator query, one for each byte of a five-byte entry: kCases[0]
// reads byte 0, kCases[4] byte 4. Selector s goes through table slot s - 1.
constexpr u32 kCases[PAD_ACTUATOR_BYTE_CASES] = {0x80129940u, 0x8012994Cu, 0x80129958u, 0x80129964u, 0x80129970u};

class GamePadEntryQueriesTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("pad_entry_queries.s"), kActuatorQuery);
    load_listing(PSX_LISTING("pad_lookups.s"), 0x8012BD60u);
    put_word(PAD_SLOT_PORT_TO_RECORD, 0x8012BD98u);
    put_cases({0, 1, 2, 3, 4});
    // Each port's tables in its own table area, every byte different.
    for (u32 rec : {kRec0, kRec1}) {
      // Port 1's bytes lie 0x80 above port 0's, and its counts are 2 + 0x80 / 0x40 = 4 against 2,
      // so bytes and table counts show which port answered.
      const u32 d = rec == kRec0 ? 0x00 : 0x80;
      const u32 actuators = rec + PADREC_TABLE_AREA, lists = (actuators + 23) & ~3u; // list words aligned
      put_word(rec + PADREC_ACTUATOR_TABLE, actuators);
      cpu.write_byte(rec + PADREC_ACTUATOR_COUNT, (u8)(2 + d / 0x40));
      // Twenty bytes make four entries for either port, though port 0 counts only two. Its entry 2
      // starts with 0x1A, so a 0 for index 2 has to come from the range check.
      for (u32 i = 0; i < 20; ++i) cpu.write_byte(actuators + i, (u8)(0x10 + d + i));
      put_word(rec + PADREC_LIST_TABLE, lists);
      cpu.write_byte(rec + PADREC_LIST_COUNT, (u8)(2 + d / 0x40));
      const u32 bytes = lists + 32;
      cpu.write_byte(lists, 3);
      put_word(lists + 4, bytes);
      cpu.write_byte(lists + 8, 2);
      put_word(lists + 12, bytes + 4);
      for (u32 i = 0; i < 8; ++i) cpu.write_byte(bytes + i, (u8)(0x40 + d + i));
    }
  }
  // The executable's case table, listing the cases in this order.
  void put_cases(const std::vector<u32> &order) {
    for (u32 i = 0; i < order.size(); ++i) put_word(guest_pad_actuator_byte_cases + 4 * i, kCases[order[i]]);
  }
};

// An entry byte is 0x10 + d + 5 * index + selector - 1: code 0x10, index 3, selector 5 gives 0x10
// + 0x80 + 15 + 4 = 0xA3. The sign of the index counts before the selector does, so index
// 0x80000000 with the invalid selector 0 still gives the count.
TEST_F(GamePadEntryQueriesTest, ActuatorEntryBytesCountsAndOutOfRange) {
  const struct {
    u32 code, index, selector, expected;
  } cases[] = {
      {0x00, 0, 1, 0x10}, {0x00, 0, 2, 0x11}, {0x00, 0, 3, 0x12}, {0x00, 0, 4, 0x13}, {0x00, 0, 5, 0x14},
      {0x00, 1, 1, 0x15}, {0x00, 1, 5, 0x19},                   // five bytes an entry
      {0x00, 0, 0, 0},    {0x00, 0, 6, 0},    {0x00, 0, 0xFFFFFFFFu, 0}, {0x00, 0, 0x80000001u, 0},
      {0x00, 0xFFFFFFF9u, 1, 2}, {0x00, 0x80000000u, 0, 2},       // a negative index: the count
      {0x00, 2, 1, 0},    {0x00, 0x7FFFFFFFu, 1, 0},             // past the last actuator
      {0x10, 3, 5, 0xA3}, {0x20, 0, 2, 0x91}, {0x10, 0xFFFFFFFFu, 1, 4}, {0x20, 4, 1, 0},
  };
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kActuatorQuery, {c.code, c.index, c.selector}), c.expected)
          << "code " << c.code << " actuator " << (s32)c.index << " selector " << (s32)c.selector << " "
          << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(GamePadEntryQueriesTest, TheCaseTableChoosesTheByte) {
  // With the slots reversed, selector 1 reaches kCases[4] and reads byte 4 of entry 1, 0x19. An
  // offset computed from the selector would give 0x15.
  put_cases({4, 3, 2, 1, 0});
  for (u32 selector = 1; selector <= 5; ++selector) {
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kActuatorQuery, {0x00, 1, selector}), 0x15u + 5u - selector)
          << selector << " " << psx_test::run_mode_name(mode);
    });
  }
}

// The list index is judged first: list 0x80000000 with byte 5 gives the list count 2, though no
// list has a byte 5.
TEST_F(GamePadEntryQueriesTest, ListBytesCountsAndOutOfRange) {
  const struct {
    u32 code, list, index, expected;
  } cases[] = {
      {0x00, 0, 0, 0x40},          {0x00, 0, 2, 0x42},          {0x00, 1, 0, 0x44}, {0x00, 1, 1, 0x45},
      {0x00, 0, 0xFFFFFFFFu, 3},   {0x00, 1, 0x80000000u, 2},   // a negative byte index: the byte count
      {0x00, 0, 3, 0},             {0x00, 1, 2, 0},             {0x00, 0, 0x7FFFFFFFu, 0},
      {0x00, 0xFFFFFFFFu, 0, 2},   {0x00, 2, 0, 0},             {0x00, 0x80000000u, 5, 2},
      {0x10, 3, 0, 0},             {0x20, 1, 1, 0xC5},          {0x10, 0xFFFFFFFFu, 0, 4},
  };
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kListQuery, {c.code, c.list, c.index}), c.expected)
          << "code " << c.code << " list " << (s32)c.list << " byte " << (s32)c.index << " "
          << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(GamePadEntryQueriesTest, EntriesOfATableNotLaidOutReadAsZero) {
  // Word a repeats the byte a + 1, such as 0x05050505 at 4, so no byte here is zero and a stray
  // read shows in the result.
  for (u32 a = 0; a < 0x40; a += 4) put_word(a, 0x01010101u * (a + 1)); // what reads through address 0 would find
  // Only the pointers are cleared. The counts of 2 from SetUp stay, so index 1 is in range and the
  // zero pointer alone has to stop the read.
  put_word(kRec0 + PADREC_ACTUATOR_TABLE, 0);
  put_word(kRec0 + PADREC_LIST_TABLE, 0);
  const struct {
    u32 query, index, selector, expected;
  } cases[] = {
      {kActuatorQuery, 1, 3, 0}, {kActuatorQuery, 0xFFFFFFFFu, 1, 2}, // the count still answers
      {kListQuery, 1, 0, 0},     {kListQuery, 1, 0xFFFFFFFFu, 0},     {kListQuery, 0xFFFFFFFFu, 0, 2},
  };
  record_loads_and_gte();
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(c.query, {0x00, c.index, c.selector}), c.expected)
          << std::hex << c.query << " " << (s32)c.index << " " << psx_test::run_mode_name(mode);
      // The mask drops the segment bits, so 0x80000004 counts as address 4. Looking at the loads
      // also catches a low read whose value was thrown away.
      for (const auto &l : loads()) EXPECT_GE(l.address & 0x1FFFFFFFu, 0x100u) << "read low memory";
    });
  }
}

} // namespace
