// The polled character device in every run mode, against a fixture port in
// expansion region 2 and a fake console ring behind C0 functions 15h-17h.
#include "translated/bios/char_device/guest_bios_char_device.h"
#include "core/bus/bus.h"
#include "core/bus/mmio_devices.h"
#include "tests/support/guest_harness.h"

#include <deque>
#include <vector>

namespace {

using psx_test::Access;
using psx_test::RunMode;

// All these entries lie in the one listing that SetUp loads at kSetUp, so they are valid only as
// long as that listing is loaded there.
constexpr u32 kSetUp = 0xBFC07968u, kOpen = 0xBFC079C8u, kPoll = 0xBFC07A24u, kTransfer = 0xBFC07A74u,
              kControl = 0xBFC07CA4u, kRegisterA = 0xBFC07D94u, kRegisterB = 0xBFC07DA8u;
// Physical addresses: port_stores strips the segment bits of a logged store before it is compared
// with these.
constexpr u32 kStatus = 0x1F802000u, kData = 0x1F802002u, kControlA = 0x1F802030u, kControlB = 0x1F802032u,
              kPost = 0x1F802041u;
// The descriptor's words as the tests use them: +0 mode, +4 unit, +8 buffer address, +12 count,
// +0x18 error.
constexpr u32 kDescriptor = 0x80002000u, kBuffer = 0x80003000u;
constexpr u32 kRead = 1, kWrite = 2;

// The port: received characters wait in a queue; control B keeps what was
// last written to it; the first `busy` status reads say it cannot send.
struct FakePort {
  std::deque<u8> received{};
  // Bit 0 is set and bit 4 clear at the start, so each change the routines make by read and write
  // back shows: the set-up gives 0xA4 and then 0xB4, a poll or a send gives 0xB5.
  u8 control_b = 0xA5;
  u32 data_reads = 0;
  u32 status_reads = 0;
  u32 busy = 0;
};
FakePort s_port;
MmioDevices s_ports;

u32 port_read(u32 P) {
  switch (P) {
  case kStatus: {
    // The post-increment counts each status read, busy or not. With busy = 2 the reads compare 2 >
    // 0 and 2 > 1 and give 0; the third compares 2 > 2 and gives 0x08.
    const u32 ready = s_port.busy > s_port.status_reads++ ? 0u : 0x08u;
    // Bit 0x10 follows the queue alone, so a character can wait while the port still refuses to
    // send.
    return ready | (s_port.received.empty() ? 0u : 0x10u);
  }
  case kData: {
    ++s_port.data_reads;
    // The read is counted before this test, so a read of an empty port still shows in data_reads;
    // front() and pop_front() on an empty deque would be undefined.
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
  // Other addresses keep no value here. Tests see those writes through the harness's store log,
  // not through the port.
  if (P == kControlB) s_port.control_b = (u8)v;
}

// port_stores builds its entries through this as well, so a comparison of the two lists is about
// address, value and order.
Access st(u32 address, u32 value) { return {1, address, value, 0}; }

class CharDeviceTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("char_device.s"), kSetUp);
    // The table in force is copied first and then only the two region 2 hooks are replaced, so the
    // other devices answer as before. The copy is static because the installed pointer has to
    // outlive this function.
    s_ports = *g_mmio_devices;
    s_ports.exp2_read = port_read;
    s_ports.exp2_write = port_write;
    mmio_devices_install(&s_ports);
    cpu.gpr[29] = 0x801FFF00u;
    // The two register words are what the set-up routine would store; with them in place a test
    // can call a transfer or a poll without running kSetUp first.
    put_word(bios_chardev_port, kStatus);
    put_word(bios_chardev_control, kControlA);
    record_stores();
  }
  void TearDown() override {
    mmio_devices_install(nullptr);
    GuestHarness::TearDown();
  }
  // The console ring behind C0 function 15h (put a value's low byte) and
  // 17h (take the oldest byte), between the ring's two position words.
  void fake_ring() {
    // Equal positions mean an empty ring. The fake neither wraps nor checks for a full ring, so a
    // test has to stay within the data area.
    put_word(bios_chardev_ring_head, bios_chardev_ring_data);
    put_word(bios_chardev_ring_tail, bios_chardev_ring_data);
    kernel_call(0xC0, 0x15, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &k) {
      const u32 tail = word(bios_chardev_ring_tail);
      // Only the low byte reaches the ring: a marked 0x161 is stored as 0x61. The whole argument
      // stays visible in the call log, which ring_values reads.
      c.write_byte(tail, k.gpr[5] & 0xFFu);
      put_word(bios_chardev_ring_tail, tail + 1);
    });
    kernel_call(0xC0, 0x17, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &) {
      const u32 head = word(bios_chardev_ring_head);
      c.gpr[2] = c.read_byte(head) & 0xFFu;
      put_word(bios_chardev_ring_head, head + 1);
    });
  }
  void descriptor(u32 mode, u32 count, u32 unit = 0) {
    put_word(kDescriptor, mode);
    put_word(kDescriptor + 4, unit);
    put_word(kDescriptor + 8, kBuffer);
    put_word(kDescriptor + 12, count);
    // The error word is cleared so that a value found there afterwards comes from the call under
    // test.
    put_word(kDescriptor + 0x18, 0);
  }
  // Returns the second argument of each put unmasked, so that the 0x100 mark and a sign extension
  // can be told apart, and checks on the way that the first argument names the ring.
  std::vector<u32> ring_values() {
    std::vector<u32> out;
    for (const psx_test::StubCall &k : kernel_calls(0xC0, 0x15)) {
      EXPECT_EQ(k.gpr[4], bios_chardev_ring);
      out.push_back(k.gpr[5]);
    }
    return out;
  }
  std::vector<Access> port_stores() {
    std::vector<Access> out;
    // RAM stores, such as those to the stack or the descriptor, are left out. The mask maps a
    // store through an uncached address onto the constants above: 0xBF802041 becomes 0x1F802041.
    for (const Access &a : stores())
      if (psx_test::is_mmio(a.address)) out.push_back(st(a.address & 0x1FFFFFFFu, a.value));
    return out;
  }
};

// The register words are zeroed first, since the fixture has already filled them and the check
// would otherwise pass without the routine. The positions end at 0, not at the start of the data;
// an open or code 0x7402 is what moves them there.
TEST_F(CharDeviceTest, SetUpNamesTheRegistersAndClearsTheRingPositions) {
  put_word(bios_chardev_port, 0);
  put_word(bios_chardev_control, 0);
  put_word(bios_chardev_ring, 0x77u);
  put_word(bios_chardev_ring_head, 0xAF50u);
  put_word(bios_chardev_ring_tail, 0xAF58u);
  in_all_modes([&](RunMode) {
    // The port is host state that the harness does not know, so it is reset inside the run of each
    // mode. Without this, control B would still hold 0xB4 from the run before and the first store
    // would not be 0xA4.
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

// A successful open sets bit 0x1000 of the mode (0x0003 becomes 0x1003) and puts both ring
// positions at the start of the data. A refused one returns -1 with error 6 and leaves mode and
// ring alone; the unequal markers 0x1111 and 0x2222 would show a stray store.
TEST_F(CharDeviceTest, OpenTakesUnitsZeroAndOneAndFailsAnyOtherWithError6) {
  struct Case {
    u32 unit, v0;
  };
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

// The result is the character with 0x100 added, which keeps a received NUL (0x100) apart from
// nothing received (0). The case with 0xFF and 0x42 shows that a poll takes a single character:
// one data read, the second left waiting.
TEST_F(CharDeviceTest, ThePollMarksEachReceivedCharacterAndAcknowledgesIt) {
  struct Case {
    std::deque<u8> received;
    u32 v0;
  };
  const Case cases[] = {{{0x41}, 0x141u}, {{0x00}, 0x100u}, {{0xFF, 0x42}, 0x1FFu}};
  for (const Case &c : cases) {
    in_all_modes([&](RunMode) {
      // The members not named take their defaults, so control B is 0xA5 again and the
      // acknowledgement stores 0xA5 | 0x10 = 0xB5.
      s_port = {.received = c.received};
      EXPECT_EQ(call(kPoll), c.v0);
      EXPECT_EQ(s_port.data_reads, 1u);
      EXPECT_EQ(port_stores(), (std::vector<Access>{st(kControlA, 0x20), st(kControlB, 0xB5)}));
    });
  }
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
      // ASSERT guards the index in the next line; inside the lambda it leaves only the run of this
      // mode.
      ASSERT_EQ(kernel_calls(0xB0, 0x47).size(), 1u);
      EXPECT_EQ(kernel_calls(0xB0, 0x47)[0].gpr[4], record);
      // The return address is still the test's own, so the table's function returns straight to
      // the caller and its 0x4747 is the registration's result.
      EXPECT_EQ(kernel_calls(0xB0, 0x47)[0].gpr[31], psx_test::kSentinelRa) << "a jump";
    });
  }
}

// Three characters go into the ring with their marks, but the count of 2 takes only two out; 0xFF
// stays in the ring. The wait function is registered merely to show that it is not called when the
// ring can serve the read.
TEST_F(CharDeviceTest, AReadDrainsThePortThenTakesItsCountOutOfTheRing) {
  fake_ring();
  kernel_call(0xC0, 0x16, 0);
  descriptor(0, 2);
  in_all_modes([&](RunMode) {
    s_port = {.received = {0x61, 0x00, 0xFF}};
    EXPECT_EQ(call(kTransfer, {kDescriptor, kRead}), 0u);
    EXPECT_EQ(ring_values(), (std::vector<u32>{0x161, 0x100, 0x1FF})) << "a NUL is a character too";
    EXPECT_EQ(cpu.read_byte(kBuffer) & 0xFFu, 0x61u);
    EXPECT_EQ(cpu.read_byte(kBuffer + 1) & 0xFFu, 0x00u);
    EXPECT_EQ(word(kDescriptor + 8), kBuffer + 2);
    EXPECT_EQ(word(kDescriptor + 12), 0u);
    EXPECT_EQ(kernel_calls(0xC0, 0x17).size(), 2u);
    EXPECT_TRUE(kernel_calls(0xC0, 0x16).empty());
  });
}

TEST_F(CharDeviceTest, ABlockingReadCallsTheKernelUntilTheRingHoldsACharacter) {
  fake_ring();
  // Static so that the stub, registered once, and the run of each mode share it without a capture;
  // each run has to set it back to 0.
  static u32 s_waits;
  kernel_call(0xC0, 0x16, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &) {
    // The first two calls leave the ring empty. The third stores 0x71 and moves the tail, so the
    // next test of the ring finds a character and the read ends after exactly three calls.
    if (++s_waits < 3) return;
    const u32 tail = word(bios_chardev_ring_tail);
    c.write_byte(tail, 0x71);
    put_word(bios_chardev_ring_tail, tail + 1);
  });
  descriptor(0, 1);
  in_all_modes([&](RunMode) {
    s_port = {};
    s_waits = 0;
    EXPECT_EQ(call(kTransfer, {kDescriptor, kRead}), 0u);
    EXPECT_EQ(kernel_calls(0xC0, 0x16).size(), 3u) << "one call a pass, the ring tested before each";
    EXPECT_EQ(cpu.read_byte(kBuffer) & 0xFFu, 0x71u);
    EXPECT_EQ(word(kDescriptor + 12), 0u);
  });
}

// A count of zero or below comes back as the result before the port is touched: 0xFFFFFFFD, or -3,
// returns itself with no status read. Mode bit 0x4 makes a read non-blocking: it polls once,
// returns 0 and leaves the count at 5.
TEST_F(CharDeviceTest, NothingToMoveOrNothingReceivedWithoutWaitingReturnsAtOnce) {
  struct Case {
    const char *what;
    u32 direction, mode, count, v0, polls;
  };
  const Case cases[] = {
      {"read of 0", kRead, 0, 0, 0, 0},
      {"read of a negative count", kRead, 0, 0xFFFFFFFDu, 0xFFFFFFFDu, 0},
      {"write of 0", kWrite, 2, 0, 0, 0},
      {"write of a negative count", kWrite, 2, 0xFFFFFFFFu, 0xFFFFFFFFu, 0},
      {"non-blocking read, nothing there", kRead, 4, 5, 0, 1},
  };
  fake_ring();
  kernel_call(0xC0, 0x16, 0);
  for (const Case &c : cases) {
    descriptor(c.mode, c.count);
    in_all_modes([&](RunMode) {
      s_port = {};
      EXPECT_EQ(call(kTransfer, {kDescriptor, c.direction}), c.v0) << c.what;
      EXPECT_EQ(s_port.status_reads, c.polls) << c.what;
      EXPECT_EQ(word(kDescriptor + 8), kBuffer) << c.what;
      EXPECT_EQ(word(kDescriptor + 12), c.count) << c.what;
      EXPECT_TRUE(kernel_calls(0xC0, 0x16).empty()) << c.what;
      EXPECT_TRUE(kernel_calls(0xC0, 0x17).empty()) << c.what;
      EXPECT_TRUE(port_stores().empty()) << c.what;
    });
  }
}

// The ring holds the output for two passes, then the port is busy for two.
TEST_F(CharDeviceTest, AWriteSendsEachCharacterOnceTheRingAndThePortLetIt) {
  static u32 s_waits;
  kernel_call(0xC0, 0x16, 0, psx_test::kCallerSaved, [this](CPUState &, const psx_test::StubCall &) {
    // Clearing bit 1 of the ring's flags (0x3 to 0x1) lets the output go on; bit 0 stays set and
    // does not hold it.
    if (++s_waits == 2) put_word(bios_chardev_ring, 0x1u);
  });
  descriptor(0x1002, 3);
  for (u32 i = 0; i < 3; ++i) cpu.write_byte(kBuffer + i, 0x78 + i);
  cpu.write_byte(kBuffer + 1, 0xF9); // a byte 0x80-0xFF goes out as it stands
  put_word(bios_chardev_ring, 0x3u);
  in_all_modes([&](RunMode) {
    // Four waits follow: two while the ring holds the output, two for the busy port. The sum also
    // shows that the status is not read while the ring holds, since such reads would use up the
    // busy count and leave fewer waits.
    s_port = {.busy = 2};
    s_waits = 0;
    EXPECT_EQ(call(kTransfer, {kDescriptor, kWrite}), 0u);
    EXPECT_EQ(kernel_calls(0xC0, 0x16).size(), 4u);
    // Each character is one data store followed by an acknowledgement in control B. The first
    // makes 0xA5 into 0xB5 and the later ones find the bit already set.
    EXPECT_EQ(port_stores(), (std::vector<Access>{st(kData, 0x78), st(kControlB, 0xB5), st(kData, 0xF9),
                                                  st(kControlB, 0xB5), st(kData, 0x7A), st(kControlB, 0xB5)}));
    EXPECT_EQ(word(kDescriptor + 8), kBuffer + 3);
    EXPECT_EQ(word(kDescriptor + 12), 0u);
    EXPECT_EQ(word(kDescriptor + 0x18), 0u);
  });
}

// Only 1 and 2 are directions. A write needs mode bit 0x2, which 0x1005 lacks; the other cases
// have the bit but a wrong direction. The report's own result is returned, and neither port nor
// count is touched.
TEST_F(CharDeviceTest, AnotherDirectionOrAWriteWithoutItsModeBitGoesToTheReport) {
  struct Case {
    u32 direction, mode;
  };
  const Case cases[] = {{kWrite, 0x1005}, {0, 0x2}, {3, 0x2}, {0xFFFFFFFFu, 0x6}};
  kernel_call(0xC0, 0x19, 0x1919u);
  for (const Case &c : cases) {
    descriptor(c.mode, 3);
    in_all_modes([&](RunMode) {
      s_port = {};
      EXPECT_EQ(call(kTransfer, {kDescriptor, c.direction}), 0x1919u) << c.direction;
      ASSERT_EQ(kernel_calls(0xC0, 0x19).size(), 1u);
      const psx_test::StubCall &k = kernel_calls(0xC0, 0x19)[0];
      EXPECT_EQ(k.gpr[4], bios_chardev_bad_transfer);
      EXPECT_EQ(k.gpr[5], c.direction);
      EXPECT_EQ(k.gpr[31], psx_test::kSentinelRa) << "a jump with the frame closed";
      EXPECT_EQ(s_port.status_reads, 0u);
      EXPECT_EQ(word(kDescriptor + 12), 3u);
    });
  }
}

// Region 2 reads 0 here: the port never has a character nor room for one.
// A ring that holds the output for good gives up the same way.
TEST_F(CharDeviceTest, OnTheMachinesRegionTwoABlockingReadAndAWriteGiveUpAfterTheBudget) {
  mmio_devices_install(nullptr);
  // Each run goes through the whole wait budget, which takes many more guest steps than the other
  // tests.
  set_step_budget(50'000'000);
  fake_ring();
  kernel_call(0xC0, 0x16, 0);
  struct Case {
    u32 direction, mode, v0, buffer_after, error, ring_flags = 0;
  };
  const Case cases[] = {{kRead, 0, 0, kBuffer, 0},
                        {kWrite, 2, 0xFFFFFFFFu, kBuffer + 1, bios_chardev_io_error},
                        {kWrite, 2, 0xFFFFFFFFu, kBuffer + 1, bios_chardev_io_error, 0x2}};
  for (const Case &c : cases) {
    descriptor(c.mode, 4);
    put_word(bios_chardev_ring, c.ring_flags);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kTransfer, {kDescriptor, c.direction}), c.v0) << c.direction;
      EXPECT_EQ(kernel_calls(0xC0, 0x16).size(), bios_chardev_wait_budget);
      EXPECT_EQ(word(kDescriptor + 8), c.buffer_after) << "the write took its first character";
      EXPECT_EQ(word(kDescriptor + 12), 4u);
      EXPECT_EQ(word(kDescriptor + 0x18), c.error);
    });
  }
}

TEST_F(CharDeviceTest, TheControlCodes) {
  struct Case {
    const char *what;
    u32 code, argument, unit, v0, flags, mode, error;
    bool emptied, post;
  };
  // The code is compared as a full word: 0x17402 has the lower half of 0x7402 but is refused.
  // Opening again through 0x7403 follows the rules of open, so unit 2 gives error 6 and still
  // writes the POST code.
  const Case cases[] = {
      {"0x7401 sets bit 0", 0x7401, 5, 0, 0, 0x7, 0x3, 0, false, false},
      {"0x7401 with 0 clears only bit 0", 0x7401, 0, 0, 0, 0x6, 0x3, 0, false, false},
      {"0x7402 empties the ring", 0x7402, 0, 0, 0, 0x7, 0x3, 0, true, false},
      {"0x7403 opens again", 0x7403, 0, 1, 0, 0x7, 0x1003, 0, true, true},
      {"0x7403 with a bad unit", 0x7403, 0, 2, 0xFFFFFFFFu, 0x7, 0x3, 6, false, true},
      {"0x6601 is not the device's", 0x6601, 0, 0, 0xFFFFFFFFu, 0x7, 0x3, bios_chardev_bad_code, false, false},
      {"a code's upper half counts", 0x17402, 0, 0, 0xFFFFFFFFu, 0x7, 0x3, bios_chardev_bad_code, false, false},
  };
  for (const Case &c : cases) {
    descriptor(0x3, 0, c.unit);
    // The flags start with bit 0 opposite to what 0x7401 should leave, 0x6 before a set and 0x7
    // before a clear, so that a routine doing nothing fails. Argument 5 must set the bit alone and
    // not be stored as a value.
    put_word(bios_chardev_ring, c.code == 0x7401 && c.argument ? 0x6u : 0x7u);
    put_word(bios_chardev_ring_head, 0x1111u);
    put_word(bios_chardev_ring_tail, 0x2222u);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kControl, {kDescriptor, c.code, c.argument}), c.v0) << c.what;
      EXPECT_EQ(word(bios_chardev_ring), c.flags) << c.what;
      EXPECT_EQ(word(kDescriptor), c.mode) << c.what;
      EXPECT_EQ(word(kDescriptor + 0x18), c.error) << c.what;
      EXPECT_EQ(word(bios_chardev_ring_head), c.emptied ? bios_chardev_ring_data : 0x1111u) << c.what;
      EXPECT_EQ(word(bios_chardev_ring_tail), c.emptied ? bios_chardev_ring_data : 0x2222u) << c.what;
      EXPECT_EQ(port_stores(), c.post ? std::vector<Access>{st(kPost, 0x0C)} : std::vector<Access>{}) << c.what;
    });
  }
}

// Unlike a read, this path puts the plain character without the 0x100 mark and sign-extended: 0xFF
// arrives as 0xFFFFFFFF, not 0x1FF. The NUL that ends it has been taken from the port but is never
// put in the ring.
TEST_F(CharDeviceTest, TheDrainCodePassesSignedBytesUntilANul) {
  fake_ring();
  in_all_modes([&](RunMode) {
    s_port = {.received = {0x61, 0xFF, 0x00, 0x62}};
    EXPECT_EQ(call(kControl, {kDescriptor, 0x6602}), 0u);
    EXPECT_EQ(ring_values(), (std::vector<u32>{0x61, 0xFFFFFFFFu}));
    EXPECT_EQ(s_port.received, (std::deque<u8>{0x62})) << "the NUL is dropped, the rest waits";
  });
}

} // namespace
