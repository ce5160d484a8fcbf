// The library's small entries: readers, swap setters, look-ups, forwarding.
#include "tests/translated/game/cd_library/cd_fixture.h"

#include <gtest/gtest.h>

namespace cd_test {
namespace {

// Calls the small entries of the library listing one by one and checks their result together with
// the guest words they read or write. Readers and name look-ups run against values planted
// beforehand, swap setters are called twice in a row, and forwarding entries run against stubs
// that record their arguments. The stream set-up is checked from inside its callee, since the
// order of its steps matters there.
constexpr u32 kListing = 0x80106DACu;
// Scratch words where the ring reset stub keeps what it saw.
constexpr u32 kSeen = 0x800F0400u;

class CdAccessorTest : public CdLibraryTest {
 protected:
  void SetUp() override {
    CdLibraryTest::SetUp();
    load_listing(PSX_LISTING("cd_library_entries.s"), kListing);
  }
};

TEST_F(CdAccessorTest, TheReadersReturnTheirByteOrTheAddress) {
  // The upper bytes are set so that a reader returning the whole word fails: 0x12 alone is
  // expected.
  put_word(guest_cd_status_word, 0xABCDEF12u);
  put_bytes(guest_cd_setloc_parameters, {0x01, 0x02, 0x03, 0x04});
  put_byte(guest_cd_setmode_parameter, 0xA0);
  put_byte(guest_cd_last_command, 0x1B);
  const std::pair<u32, u32> readers[] = {
      {0x80106F2Cu, 0x12}, {0x80106F3Cu, 0xA0}, {0x80106F4Cu, 0x1B}, {0x80106F5Cu, guest_cd_setloc_parameters}};
  for (const auto &[reader, v0] : readers) {
    each_mode([&](RunMode mode) { EXPECT_EQ(call(reader), v0) << std::hex << reader << psx_test::run_mode_name(mode); });
  }
}

// Two calls chain the values: the first returns the planted word, the second returns the
// 0x80105000 stored by the first, and 0x80105100 stays in memory.
TEST_F(CdAccessorTest, TheSwapSettersReturnThePreviousValue) {
  const std::pair<u32, u32> setters[] = {
      {0x801070B0u, guest_cd_sync_callback}, {0x801070C4u, guest_cd_ready_callback}, {0x80106FF4u, guest_cd_message_level}};
  for (const auto &[setter, address] : setters) {
    SCOPED_TRACE(setter);
    put_word(address, 0x0E0E0E0Eu);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(setter, {0x80105000u}), 0x0E0E0E0Eu) << psx_test::run_mode_name(mode);
      EXPECT_EQ(call(setter, {0x80105100u}), 0x80105000u);
      EXPECT_EQ(word(address), 0x80105100u);
    });
  }
}

TEST_F(CdAccessorTest, TheLookUpsBoundTheCodeAndTakeItsLowByte) {
  // The eighth entry lies past the last valid code, 6. It is filled so that a look-up without its
  // bound would return 0x800E239C for code 7 instead of the unknown-name text.
  for (u32 s = 0; s < 8; ++s) put_word(guest_cd_status_names + 4 * s, 0x800E2380u + 4 * s);
  // code -> the entry it names, or the unknown-name text
  const u32 unknown = guest_cd_unknown_name_text;
  // The bound applies after the code is cut to its low byte: 0x103 becomes 3 and 0x200 becomes 0,
  // both valid, while 28 and 255 are past the 28 command names.
  const std::tuple<u32, u32, u32> cases[] = {
      {0x80107008u, 0, word(guest_cd_command_names)},
      {0x80107008u, 27, word(guest_cd_command_names + 4 * 27)},
      {0x80107008u, 28, unknown},
      {0x80107008u, 255, unknown},
      {0x80107008u, 0x103, word(guest_cd_command_names + 4 * 3)},
      {0x8010703Cu, 6, 0x800E2380u + 4 * 6},
      {0x8010703Cu, 7, unknown},
      {0x8010703Cu, 0x200, 0x800E2380u},
  };
  for (const auto &[lookup, code, v0] : cases) {
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(lookup, {code}), v0) << std::hex << lookup << " " << code << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(CdAccessorTest, TheForwardingEntriesPassArgumentsAndResults) {
  // entry, callee
  const std::pair<u32, u32> entries[] = {
      {0x80106FD4u, 0x801085F4u}, {0x80107070u, 0x80107C18u}, {0x80107090u, 0x80107E98u}};
  for (const auto &[entry, callee] : entries) {
    SCOPED_TRACE(entry);
    // The result differs for each entry, so one that reaches another entry's callee can't match.
    stub(callee, 0x1325u + entry);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(entry, {1, 0x80010000u}), 0x1325u + entry) << psx_test::run_mode_name(mode);
      ASSERT_EQ(stub_calls(callee).size(), 1u);
      EXPECT_EQ(stub_calls(callee)[0].gpr[4], 1u);
      EXPECT_EQ(stub_calls(callee)[0].gpr[5], 0x80010000u);
    });
  }
}

TEST_F(CdAccessorTest, TheStreamSetUpKeepsTheRingBeforeItsReset) {
  constexpr u32 kRingReset = 0x80109FECu;
  stub(kRingReset, 0x5A, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &) {
    // Copied at the moment of the call: reading the ring after the run would not show whether the
    // address and count were stored before the reset.
    m.write_word(kSeen, m.read_word(guest_stream_ring + 0x40));
    m.write_word(kSeen + 4, m.read_word(guest_stream_ring + 0x44));
  });
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(0x80106DACu, {0x80184908u, 32}), 0x5Au) << psx_test::run_mode_name(mode);
    EXPECT_EQ(word(kSeen), 0x80184908u);
    EXPECT_EQ(word(kSeen + 4), 32u);
    ASSERT_EQ(stub_calls(kRingReset).size(), 1u);
    EXPECT_EQ(stub_calls(kRingReset)[0].gpr[4], 0x80184908u);
    EXPECT_EQ(stub_calls(kRingReset)[0].gpr[5], 32u);
  });
}

} // namespace
} // namespace cd_test
