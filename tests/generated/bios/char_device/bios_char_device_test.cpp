// The polled character device's set-up, open, input poll and registration
// entries in every run mode, against a fixture port in expansion region 2.
#include "generated/bios/guest_bios_char_device.h"
#include "core/bus/mmio_devices.h"
#include "tests/support/guest_harness.h"

#include <deque>
#include <vector>

namespace {

using psx_test::Access;
using psx_test::RunMode;

constexpr u32 kSetUp = 0xBFC07968u, kOpen = 0xBFC079C8u, kPoll = 0xBFC07A24u, kRegisterA = 0xBFC07D94u,
              kRegisterB = 0xBFC07DA8u;
// Device addresses are written in their physical form, which is what port_stores() reduces
// recorded addresses to.
constexpr u32 kStatus = 0x1F802000u, kData = 0x1F802002u, kControlA = 0x1F802030u, kControlB = 0x1F802032u,
              kPost = 0x1F802041u;
constexpr u32 kDescriptor = 0x80002000u;

// The port: received characters wait in a queue; control B keeps what was
// last written to it.
struct FakePort {
  std::deque<u8> received;
  // This start value has bit 0 set and bit 4 clear, so changes to single bits show: the set-up's
  // stores are 0xA4 (bit 0 cleared) and then 0xB4 (bit 4 set), while the poll's is 0xB5.
  u8 control_b = 0xA5;
  u32 data_reads = 0;
};
FakePort s_port;
MmioDevices s_ports;

u32 port_read(u32 P) {
  switch (P) {
  // Bit 4 is added while a character waits; bit 3 is set in both cases.
  case kStatus: return s_port.received.empty() ? 0x08u : 0x18u;
  case kData: {
    // Counted before the empty test, so a read with nothing waiting is noticed too.
    ++s_port.data_reads;
    if (s_port.received.empty()) return 0;
    const u8 c = s_port.received.front();
    s_port.received.pop_front();
    return c;
  }
  case kControlB: return s_port.control_b;
  default: return 0;
  }
}
void port_write(u32 P, u32 v) {
  if (P == kControlB) s_port.control_b = (u8)v;
}

Access st(u32 address, u32 value) { return {1, address, value, 0}; }

class CharDeviceTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("char_device.s"), kSetUp);
    // Starting from a copy of the installed table leaves the other devices' handlers as they were.
    // The table is installed by address, so it lives outside the fixture object.
    s_ports = *g_mmio_devices;
    s_ports.exp2_read = port_read;
    s_ports.exp2_write = port_write;
    mmio_devices_install(&s_ports);
    cpu.gpr[29] = 0x801FFF00u;
    // Open and poll are called without the set-up routine, so the two register pointers it would
    // store are put here.
    put_word(bios_chardev_port, kStatus);
    put_word(bios_chardev_control, kControlA);
    record_stores();
  }
  void TearDown() override {
    mmio_devices_install(nullptr);
    GuestHarness::TearDown();
  }
  // Keeps only the stores to devices and strips the segment bits, so a store through 0xBF802041
  // compares equal to one at 0x1F802041. RAM stores are dropped; tests check RAM by its contents.
  std::vector<Access> port_stores() {
    std::vector<Access> out;
    for (const Access &a : stores())
      if (psx_test::is_mmio(a.address)) out.push_back(st(a.address & 0x1FFFFFFFu, a.value));
    return out;
  }
};

TEST_F(CharDeviceTest, SetUpNamesTheRegistersAndClearsTheRingPositions) {
  // Both pointers and both ring positions start with values other than the expected ones, so the
  // results below must come from the routine.
  put_word(bios_chardev_port, 0);
  put_word(bios_chardev_control, 0);
  put_word(bios_chardev_ring, 0x77u);
  put_word(bios_chardev_ring_head, 0xAF50u);
  put_word(bios_chardev_ring_tail, 0xAF58u);
  in_all_modes([&](RunMode) {
    // The port is host state that a run changes, so each mode has to begin with a new one.
    s_port = {};
    EXPECT_EQ(call(kSetUp), bios_chardev_ring);
    EXPECT_EQ(word(bios_chardev_port), kStatus);
    EXPECT_EQ(word(bios_chardev_control), kControlA);
    EXPECT_EQ(word(bios_chardev_ring_head), 0u);
    EXPECT_EQ(word(bios_chardev_ring_tail), 0u);
    EXPECT_EQ(word(bios_chardev_ring), 0x77u) << "the flags are not the set-up's";
    EXPECT_EQ(port_stores(), (std::vector<Access>{st(kControlB, 0xA4), st(kControlA, 0x20), st(kControlB, 0xB4)}));
  });
}

TEST_F(CharDeviceTest, OpenTakesUnitsZeroAndOneAndFailsAnyOtherWithError6) {
  struct Case {
    u32 unit, v0;
  };
  // The descriptor holds its flags at 0, the unit at 4 and the error at 0x18. Success turns flags
  // 0x0003 into 0x1003 and points both ring positions at the ring's data; failure leaves all of
  // these alone and stores error 6.
  const Case cases[] = {{0, 0}, {1, 0}, {2, 0xFFFFFFFFu}, {0xFFFFFFFFu, 0xFFFFFFFFu}};
  for (const Case &c : cases) {
    put_word(kDescriptor, 0x0003u);
    put_word(kDescriptor + 4, c.unit);
    put_word(kDescriptor + 0x18, 0);
    put_word(bios_chardev_ring_head, 0x1111u);
    put_word(bios_chardev_ring_tail, 0x2222u);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kOpen, {kDescriptor}), c.v0) << c.unit;
      EXPECT_EQ(port_stores(), (std::vector<Access>{st(kPost, 0x0C)})) << "the POST code in any case";
      const bool ok = c.v0 == 0;
      EXPECT_EQ(word(kDescriptor), ok ? 0x1003u : 0x0003u);
      EXPECT_EQ(word(kDescriptor + 0x18), ok ? 0u : 6u);
      EXPECT_EQ(word(bios_chardev_ring_head), ok ? bios_chardev_ring_data : 0x1111u);
      EXPECT_EQ(word(bios_chardev_ring_tail), ok ? bios_chardev_ring_data : 0x2222u);
    });
  }
}

TEST_F(CharDeviceTest, ThePollMarksEachReceivedCharacterAndAcknowledgesIt) {
  struct Case {
    std::deque<u8> received;
    u32 v0;
  };
  // Bit 8 marks a received character, so a zero byte gives 0x100 and stays distinct from the 0 of
  // an empty port. With two waiting, only the first is taken: 0xFF gives 0x1FF after a single data
  // read.
  const Case cases[] = {{{0x41}, 0x141u}, {{0x00}, 0x100u}, {{0xFF, 0x42}, 0x1FFu}};
  for (const Case &c : cases) {
    in_all_modes([&](RunMode) {
      s_port = {.received = c.received};
      EXPECT_EQ(call(kPoll), c.v0);
      EXPECT_EQ(s_port.data_reads, 1u);
      EXPECT_EQ(port_stores(), (std::vector<Access>{st(kControlA, 0x20), st(kControlB, 0xB5)}));
    });
  }
  // With nothing waiting the poll must neither read the data register nor acknowledge.
  in_all_modes([&](RunMode) {
    s_port = {};
    EXPECT_EQ(call(kPoll), 0u) << "nothing waiting";
    EXPECT_EQ(s_port.data_reads, 0u);
    EXPECT_TRUE(port_stores().empty());
  });
}

TEST_F(CharDeviceTest, EachRegistrationHandsItsRecordToTheDeviceTable) {
  kernel_call(0xB0, 0x47, 0x4747u);
  for (auto [entry, record] : {std::pair{kRegisterA, bios_chardev_record_a}, {kRegisterB, bios_chardev_record_b}}) {
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(entry), 0x4747u);
      ASSERT_EQ(kernel_calls(0xB0, 0x47).size(), 1u);
      EXPECT_EQ(kernel_calls(0xB0, 0x47)[0].gpr[4], record);
      // The return address is still the test's own, so the kernel function returns straight to the
      // caller and its 0x4747 becomes the entry's result.
      EXPECT_EQ(kernel_calls(0xB0, 0x47)[0].gpr[31], psx_test::kSentinelRa) << "a jump";
    });
  }
}

} // namespace
