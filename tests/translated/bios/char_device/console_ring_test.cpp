// The console ring's put and take (C0 15h and 17h) in every run mode: the
// positions move on and wrap, one place always stays free, and positions
// outside the data area (as the device set-up leaves them) count as empty.
#include "translated/bios/char_device/guest_bios_char_device.h"
#include "tests/support/guest_harness.h"

namespace {

constexpr u32 kPut = 0xBFC22BE4u, kTake = 0xBFC22C4Cu;
// kEnd is one past the last place. The cases write the last place as kData + 255, so they hold for
// a data area of 256 bytes.
constexpr u32 kRing = 0xAF40u, kData = kRing + BIOS_RING_DATA, kEnd = kData + BIOS_RING_BYTES;
constexpr u32 kFlags = 0x5A5A0003u; // neither routine touches them
constexpr u8 kOld = 0xEE;           // what the data area held

class ConsoleRingTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("console_ring.s"), kPut);
  }
  void ring(u32 take, u32 put) {
    put_word(kRing, kFlags);
    put_word(kRing + BIOS_RING_TAKE, take);
    put_word(kRing + BIOS_RING_PUT, put);
    // The fill runs four bytes past the data, so that a store beyond the last place is noticed
    // too.
    for (u32 a = kData; a < kEnd + 4; ++a) cpu.write_byte(a, kOld);
  }
};

// The ring is full when the put position, moved on by one and wrapped, meets the take position:
// kData + 4 + 1 = kData + 5. The result is then 0 and nothing changes. If either position lies
// outside the data, both are reset and the byte goes to kData.
TEST_F(ConsoleRingTest, PutStoresTheLowByteAtThePutPositionUnlessTheRingIsFull) {
  struct Case {
    const char *what;
    u32 take, put;
    u32 v0, take_after, put_after;
    u32 stored_at; // 0: nothing stored
  };
  const Case cases[] = {
      {"after the device set-up (both 0): empty at the start of the data", 0, 0, 1, kData, kData + 1, kData},
      {"in the middle", kData + 5, kData + 10, 1, kData + 5, kData + 11, kData + 10},
      {"the last place: the put position wraps", kData + 5, kData + 255, 1, kData + 5, kData, kData + 255},
      {"full: the place before the take position stays free", kData + 5, kData + 4, 0, kData + 5, kData + 4, 0},
      {"full across the wrap", kData, kData + 255, 0, kData, kData + 255, 0},
      {"the put position past the data: empty at the start", kData + 3, kEnd, 1, kData, kData + 1, kData},
      {"the take position below the data: empty at the start", kData - 4, kData + 3, 1, kData, kData + 1, kData},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    ring(c.take, c.put);
    in_all_modes([&](psx_test::RunMode) {
      EXPECT_EQ(call(kPut, {kRing, 0x1C3u}), c.v0);
      EXPECT_EQ(word(kRing + BIOS_RING_TAKE), c.take_after);
      EXPECT_EQ(word(kRing + BIOS_RING_PUT), c.put_after);
      EXPECT_EQ(word(kRing), kFlags);
      // The whole area is scanned, so exactly one byte may differ, and it is 0xC3 out of the
      // argument 0x1C3. A stored_at of 0 matches no address here.
      for (u32 a = kData; a < kEnd + 4; ++a)
        ASSERT_EQ(cpu.read_byte(a), a == c.stored_at ? 0xC3u : kOld) << std::hex << a;
    });
  }
}

// An empty ring gives -1, which no byte can equal because bytes come back zero-extended. Unlike
// the put, a take leaves positions outside the data as they are.
TEST_F(ConsoleRingTest, TakeGivesTheOldestByteOrMinusOneForAnEmptyRing) {
  struct Case {
    const char *what;
    u32 take, put;
    u32 v0, take_after, put_after;
  };
  const Case cases[] = {
      {"the oldest byte, 0-255", kData + 7, kData + 9, 0xC3u, kData + 8, kData + 9},
      {"the last place: the take position wraps", kData + 255, kData + 2, 0xC3u, kData, kData + 2},
      {"empty", kData + 7, kData + 7, 0xFFFFFFFFu, kData + 7, kData + 7},
      {"after the device set-up (both 0)", 0, 0, 0xFFFFFFFFu, 0, 0},
      {"the take position past the data", kEnd, kData + 2, 0xFFFFFFFFu, kEnd, kData + 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    ring(c.take, c.put);
    // The unsigned difference admits only places inside the data: a take of 0 wraps to a huge
    // number and kEnd gives the size itself. The empty case also gets the byte, and must still
    // return -1.
    if (c.take - kData < BIOS_RING_BYTES) cpu.write_byte(c.take, 0xC3);
    in_all_modes([&](psx_test::RunMode) {
      EXPECT_EQ(call(kTake, {kRing}), c.v0);
      EXPECT_EQ(word(kRing + BIOS_RING_TAKE), c.take_after);
      EXPECT_EQ(word(kRing + BIOS_RING_PUT), c.put_after);
      EXPECT_EQ(word(kRing), kFlags);
    });
  }
}

// What goes in comes out in order, across the wrap.
TEST_F(ConsoleRingTest, WhatIsPutIsTakenInOrderAcrossTheWrap) {
  // Ten bytes from place 250 cross the end: 250 + 10 - 256 = 4, the final take position.
  ring(kData + 250, kData + 250);
  in_all_modes([&](psx_test::RunMode) {
    for (u32 i = 0; i < 10; ++i) ASSERT_EQ(call(kPut, {kRing, 0x100u | (0x30u + i)}), 1u) << i;
    for (u32 i = 0; i < 10; ++i) ASSERT_EQ(call(kTake, {kRing}), 0x30u + i) << i;
    EXPECT_EQ(call(kTake, {kRing}), 0xFFFFFFFFu);
    EXPECT_EQ(word(kRing + BIOS_RING_TAKE), kData + 4);
  });
}

} // namespace
