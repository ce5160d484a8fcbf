// The pad byte exchange with the scripted port: the order of its accesses
// with a controller, the transmit rule, the acknowledge waits of at most 82
// I_STAT reads and every way it gives up, each ending in the end routine.
// The busy-waits are stubs that note their counts.
#include "tests/translated/bios/pads/pads_fixture.h"

namespace pads_test {
namespace {

using psx_test::SioReply;
using Log = std::vector<SioEvent>;
using Bytes = std::vector<u8>;

constexpr u32 kTransmit = 0x9600u; // a transmit buffer

// Runs the exchange alone, without the driver's set-up: the receive pointers are put in place by
// hand, and the busy-waits become log entries that can be compared with the port's accesses.
class PadExchangeTest : public PadsTest {
 protected:
  void SetUp() override {
    PadsTest::SetUp();
    load_pad_listings();
    note_busy_waits();
    put_word(kReceivePointers, kPort0Buffer);
    put_word(kReceivePointers + 4, kPort1Buffer);
    fill_buffers();
  }
  // Bytes that differ per place, so that a byte left unwritten shows.
  void fill_buffers() {
    for (u32 i = 0; i < kBufferSize; ++i) {
      // The low digit is the offset, so an expected 0xA4 at offset 4 means that the byte was not
      // written. Port 1 uses 0xB0 upwards, which also tells the two buffers apart.
      cpu.write_byte(kPort0Buffer + i, 0xA0 + i);
      cpu.write_byte(kPort1Buffer + i, 0xB0 + i);
    }
  }
  u32 buffer(u32 port) { return port ? kPort1Buffer : kPort0Buffer; }
  // The exchange of a port, from a fresh port.
  void exchange(u32 port) {
    fresh();
    call(kExchange, {port});
  }
  // The log from the first byte sent on.
  Log from_access() {
    // Skips the selection that comes before the first byte. If 0x01 was never sent the result is
    // empty, which cannot equal an expected log.
    const Log &l = port_.log();
    for (size_t i = 0; i < l.size(); ++i)
      if (l[i] == sent(0x01)) return Log(l.begin() + (long)i, l.end());
    return {};
  }
};

TEST_F(PadExchangeTest, ADigitalPadIsPolledByteByByteAndItsReplyStored) {
  port_.plug(0, psx_test::sio_controller(0x41, {0xFF, 0xFE}));
  record_stores();
  in_all_modes([&](RunMode) {
    exchange(0);
    const u32 ack = 0x1013u; // control as it stands, OR the acknowledge bit
    EXPECT_EQ(port_.log(),
              (Log{control(0x0002), received(0xFF), waited(40), control(0x1003), sent(0x01), waited(20), control(ack),
                   received(0xFF), waited(40), istat(1), sent(0x42), waited(25), control(ack), received(0x41), istat(1),
                   sent(0x00), waited(20), control(ack), received(0x5A), istat(1), sent(0x00), waited(10),
                   control(ack), received(0xFF), istat(1), sent(0x00), waited(10), control(ack), received(0xFE),
                   control(0)}));
    // The first byte is 0 only after a complete reply, the second is the controller's identifier
    // and the data follows. The 0x5A is checked but not stored, so 0xFF lands at offset 2.
    EXPECT_EQ(bytes(kPort0Buffer, 5), (Bytes{0x00, 0x41, 0xFF, 0xFE, 0xA4})) << "the reply, nothing past it";
    EXPECT_EQ(word(kSelectBits), 0u);
    // Each acknowledge: control, then I_STAT bit 7 alone.
    const auto io = mmio_stores();
    // Looks at stores only, so loads in between do not matter: after each control write with bit 4
    // set, the very next store must clear bit 7 of I_STAT. 0xBF801070 is the uncached address of
    // the same register as 0x1F801070.
    for (size_t i = 0; i < io.size(); ++i)
      if (io[i].address == 0x1F80104Au && (io[i].value & 0x10u)) {
        // Keeps the look at the next store inside the vector if an acknowledge write were the last
        // one.
        ASSERT_LT(i + 1, io.size());
        EXPECT_EQ(io[i + 1].address, 0xBF801070u);
        EXPECT_EQ(io[i + 1].value, 0xFFFFFF7Fu);
      }
  });
}

TEST_F(PadExchangeTest, TheStatusWaitsLastAsLongAsThePortTakes) {
  // The port can send only at the third status read after transmit is on,
  // every answer shows a status read late, and the pair's first answer is
  // acknowledged at the second I_STAT read, the first having found neither.
  port_.plug(0, psx_test::sio_script(
                    {{0xFF, 1, false, 1}, {0x41, 1, false, 1}, {0x5A, 1, false, 1}, {0x12, 2, false, 1}, {0x34, 0, false, 2}}));
  port_.hold_transmit_ready(2);
  in_all_modes([&](RunMode) {
    exchange(0);
    const u32 ack = 0x1013u;
    // Status reads are not logged, so the delays leave no trace of their own. The one difference
    // in shape from a prompt pad is the extra istat(1) before 0x12: that read finds neither pulse
    // nor answer, and the loop goes round again.
    EXPECT_EQ(port_.log(),
              (Log{control(0x0002), received(0xFF), waited(40), control(0x1003), sent(0x01), waited(20), control(ack),
                   received(0xFF), waited(40), istat(1), sent(0x42), waited(25), control(ack), received(0x41), istat(1),
                   sent(0x00), waited(20), control(ack), received(0x5A), istat(1), sent(0x00), waited(10),
                   control(ack), istat(1), received(0x12), istat(1), sent(0x00), waited(10), control(ack),
                   received(0x34), control(0)}));
    EXPECT_EQ(bytes(kPort0Buffer, 5), (Bytes{0x00, 0x41, 0x12, 0x34, 0xA4}));
  });
}

TEST_F(PadExchangeTest, Port1SelectsWithItsBitAndRecordsItForTheCardDriver) {
  port_.plug(1, psx_test::sio_controller(0x41, {0x12, 0x34}));
  in_all_modes([&](RunMode) {
    exchange(1);
    const Log &l = port_.log();
    ASSERT_GE(l.size(), 4u);
    // Port 1 adds 0x2000 to the control values of port 0: 0x0002 becomes 0x2002 and 0x1003 becomes
    // 0x3003. The same bit is left in kSelectBits.
    EXPECT_EQ(l[0], control(0x2002));
    EXPECT_EQ(l[3], control(0x3003));
    EXPECT_EQ(word(kSelectBits), 0x2000u);
    EXPECT_EQ(bytes(kPort1Buffer, 4), (Bytes{0x00, 0x41, 0x12, 0x34}));
  });
}

TEST_F(PadExchangeTest, ALowNibbleOfZeroMeansSixteenWords) {
  Bytes data;
  for (u32 i = 0; i < 32; ++i) data.push_back((u8)(0x60 + i));
  port_.plug(0, psx_test::sio_controller(0x40, data));
  in_all_modes([&](RunMode) {
    exchange(0);
    // The low nibble counts pairs of bytes, so 0x41 means two bytes, and 0 stands for 16 pairs or
    // 32 bytes. Three bytes go out before the data, 35 in all.
    EXPECT_EQ(port_.sent(0).size(), 3u + 32u);
    Bytes want = {0x00, 0x40};
    want.insert(want.end(), data.begin(), data.end());
    // The reply's 2 + 32 bytes fill the buffer exactly, so this is the longest reply it can hold.
    EXPECT_EQ(bytes(kPort0Buffer, kBufferSize), want);
  });
}

TEST_F(PadExchangeTest, TheTransmitBytesGoOutRawOrAsZeroOrOne) {
  struct Case {
    u32 raw, enable;
    Bytes data; // the two bytes sent with the data
  };
  // The first byte of the transmit buffer is the enable and the data starts at offset 1. Without
  // the raw flag both 0xFF and 0x40 go out as 1; as 0x40 has bit 0 clear, this is not a mask of
  // the low bit. With the enable 0, zeros are sent whatever the raw flag.
  const Case cases[] = {{1, 1, {0xFF, 0x40}}, {0, 1, {0x01, 0x01}}, {1, 0, {0x00, 0x00}}, {0, 0, {0x00, 0x00}}};
  port_.plug(0, psx_test::sio_controller(0x41, {0x55, 0xAA}));
  put_word(kTransmitPointers, kTransmit);
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "raw " << c.raw << ", enable " << c.enable);
    put_word(kRawTransmit, c.raw);
    // 0x33 must never be sent: identifier 0x41 asks for one pair only, which uses up offsets 1 and
    // 2.
    put_bytes(kTransmit, {(u8)c.enable, 0xFF, 0x40, 0x33});
    in_all_modes([&](RunMode) {
      exchange(0);
      EXPECT_EQ(port_.sent(0), (Bytes{0x01, 0x42, 0x00, c.data[0], c.data[1]}));
      EXPECT_EQ(bytes(kPort0Buffer, 4), (Bytes{0x00, 0x41, 0x55, 0xAA}));
    });
  }
}

TEST_F(PadExchangeTest, AnEmptyPortIsGivenUpAfterExactly82ReadsAndDeselected) {
  struct Case {
    u32 port, pulse;
    Log end; // after the 82 reads
  };
  // With the pulse flag set, the end routine first writes control with just the port's select bits
  // and 2, waits a count of 10 and only then writes 0; without it, control goes straight to 0.
  const Case cases[] = {{1, 0, {control(0)}},
                        {1, 1, {control(0x2002), waited(10), control(0)}},
                        {0, 1, {control(0x0002), waited(10), control(0)}}};
  port_.plug(0, psx_test::sio_no_device());
  port_.plug(1, psx_test::sio_no_device());
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "port " << c.port << ", pulse " << c.pulse);
    put_word(kDeselectPulse, c.pulse);
    in_all_modes([&](RunMode) {
      exchange(c.port);
      Log want = {sent(0x01), waited(20), control(c.port ? 0x3013 : 0x1013), received(0xFF), waited(40), istat(82)};
      want.insert(want.end(), c.end.begin(), c.end.end());
      EXPECT_EQ(from_access(), want);
      // Giving up at the first byte leaves 0xFF at offset 0 and does not touch offset 1.
      EXPECT_EQ(bytes(buffer(c.port), 2), (Bytes{0xFF, (u8)(c.port ? 0xB1 : 0xA1)}));
    });
  }
}

TEST_F(PadExchangeTest, TheAcknowledgeMayComeAtThe82ndReadButNotLater) {
  for (u32 at : {81u, 82u, 83u}) {
    SCOPED_TRACE(at);
    // The second number of a reply is the I_STAT read at which its acknowledge shows, and 0 means
    // that none comes.
    port_.plug(0, psx_test::sio_script({{0xFF, at}, {0x41, 1}, {0x5A, 1}, {0x01, 1}, {0x02, 0}}));
    in_all_modes([&](RunMode) {
      exchange(0);
      ASSERT_GE(port_.reads_after(0).size(), 1u);
      // An acknowledge due at read 83 is never seen: the wait ends after 82 reads, only 0x01 has
      // been sent and the first buffer byte stays 0xFF.
      EXPECT_EQ(port_.reads_after(0)[0], std::min(at, 82u));
      EXPECT_EQ(cpu.read_byte(kPort0Buffer), at <= 82 ? 0x00u : 0xFFu);
      EXPECT_EQ(port_.sent(0).size(), at <= 82 ? 5u : 1u);
    });
  }
}

TEST_F(PadExchangeTest, EveryOtherFailureKeepsWhatWasStoredAndEndsInTheEndRoutine) {
  struct Case {
    const char *what;
    std::vector<SioReply> replies;
    Bytes sent, buffer; // the first four bytes
  };
  // Offset 0 stays 0xFF in every case, since only a complete reply sets it to 0. Answers stored
  // before the failure remain: with identifier 0x42 two pairs are due, and a failure after the
  // first leaves 0x11 and 0x22 in place.
  const Case cases[] = {
      {"no acknowledge of the poll", {{0xFF, 1}, {0x41, 0}}, {0x01, 0x42}, {0xFF, 0x41, 0xA2, 0xA3}},
      {"a third answer other than 0x5A", {{0xFF, 1}, {0x41, 1}, {0x00, 1}}, {0x01, 0x42, 0x00},
       {0xFF, 0x41, 0xA2, 0xA3}},
      {"no acknowledge inside the pair", {{0xFF, 1}, {0x41, 1}, {0x5A, 1}, {0x11, 0}}, {0x01, 0x42, 0x00, 0x00},
       {0xFF, 0x41, 0x11, 0xA3}},
      {"no acknowledge before the next pair",
       {{0xFF, 1}, {0x42, 1}, {0x5A, 1}, {0x11, 1}, {0x22, 0}},
       {0x01, 0x42, 0x00, 0x00, 0x00},
       {0xFF, 0x42, 0x11, 0x22}},
      {"an acknowledge before the answer", {{0xFF, 1}, {0x41, 1}, {0x5A, 1}, {0x11, 1, true}},
       {0x01, 0x42, 0x00, 0x00}, {0xFF, 0x41, 0xA2, 0xA3}},
      {"an acknowledge before an answer the status shows late", {{0xFF, 1}, {0x41, 1}, {0x5A, 1}, {0x11, 1, true, 2}},
       {0x01, 0x42, 0x00, 0x00}, {0xFF, 0x41, 0xA2, 0xA3}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    port_.plug(0, psx_test::sio_script(c.replies));
    // Each case needs the marks back, or bytes stored by the case before could pass for ones this
    // case wrote.
    fill_buffers();
    in_all_modes([&](RunMode) {
      exchange(0);
      EXPECT_EQ(port_.sent(0), c.sent);
      EXPECT_EQ(bytes(kPort0Buffer, 4), c.buffer);
      EXPECT_EQ(port_.log().back(), control(0)) << "the end routine deselects";
    });
  }
}

} // namespace
} // namespace pads_test
