// The vertical-blank handler: the polling of both ports into the pad word,
// the acknowledge of the blank, and the card service, which takes the card
// events back and then abandons an active transfer or starts a pending one
// on the port whose turn it is.
#include "tests/translated/bios/pads/pads_fixture.h"

#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"

namespace pads_test {
namespace {

using psx_test::StubCall;
using Log = std::vector<SioEvent>;
using Records = std::vector<u32>;

constexpr u32 kPadWord = 0x9800u;
constexpr u32 kOtherRecord = 0x9420u; // on list 1 before the card service
constexpr u32 kCardBuffer1 = 0x9A00u;
// The address of port 1's dispatcher word, and the routine placed there to make the waiting
// transfer a write.
constexpr u32 kPort1Dispatcher = 0x4C1Cu, kWriteDispatcher = 0x2F44u;

class PadVblankTest : public PadsTest {
 protected:
  void SetUp() override {
    PadsTest::SetUp();
    load_pad_listings();
    note_busy_waits();
    // The handler is called directly, without the driver's registrations, so the receive pointers
    // must be set here.
    put_word(kReceivePointers, kPort0Buffer);
    put_word(kReceivePointers + 4, kPort1Buffer);
    port_.plug(0, psx_test::sio_controller(0x41, {0xFF, 0xFE}));
    port_.plug(1, psx_test::sio_no_device());
    // A value no poll here produces, so that a handler which leaves the pad word alone can be told
    // from one that writes it.
    put_word(kPadWord, 0x12345678u);
  }
  // The handler at a vertical blank that is pending.
  void blank() {
    fresh();
    // Must follow fresh(), which clears I_STAT and would take the pending blank away.
    g_i_stat = 1;
    call(kVblankHandler);
  }
};

TEST_F(PadVblankTest, PollsBothPortsIntoThePadWordAndAcknowledgesTheBlank) {
  struct Case {
    const char *what;
    // The blank is acknowledged only with no_ack zero and ack nonzero; when both are set, no_ack
    // wins and the bit stays pending.
    u32 polling, pad_word, no_ack, ack;
    bool exchanged;
    // Port 0 fills the low half with its first data byte on top, so 0xFF and 0xFE give 0xFFFE. The
    // empty port 1 gives 0xFFFF in the high half, and the whole word is 0xFFFFFFFE.
    u32 word_after, stat_after;
  };
  const Case cases[] = {
      {"polling with a pad word", 1, kPadWord, 0, 1, true, 0xFFFFFFFEu, 0},
      {"no polling", 0, kPadWord, 0, 1, false, 0x12345678u, 0},
      {"polling without a pad word", 1, 0, 0, 1, true, 0x12345678u, 0},
      {"the driver does not acknowledge", 1, kPadWord, 0, 0, true, 0xFFFFFFFEu, 1},
      {"never acknowledged, whatever the flag", 1, kPadWord, 1, 1, true, 0xFFFFFFFEu, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    put_word(kPolling, c.polling);
    put_word(kResultPointer, c.pad_word);
    put_word(kNoAck, c.no_ack);
    put_word(kVblankAck, c.ack);
    put_word(kPadWord, 0x12345678u);
    // Starting from zero, the 0xFF later found in port 1's first byte can only come from its
    // failed exchange, and a zero there means no polling took place.
    for (u32 i = 0; i < kBufferSize; ++i) {
      cpu.write_byte(kPort0Buffer + i, 0);
      cpu.write_byte(kPort1Buffer + i, 0);
    }
    in_all_modes([&](RunMode) {
      blank();
      EXPECT_EQ(!port_.sent(0).empty() && !port_.sent(1).empty(), c.exchanged);
      EXPECT_EQ(cpu.read_byte(kPort0Buffer), c.exchanged ? 0x00u : 0u) << "port 0's reply";
      EXPECT_EQ(cpu.read_byte(kPort1Buffer), c.exchanged ? 0xFFu : 0u) << "port 1 is empty";
      EXPECT_EQ(word(kPadWord), c.word_after);
      EXPECT_EQ(g_i_stat & 1u, c.stat_after);
    });
  }
}

// The card service's calls and the port's accesses, in one log.
class PadCardServiceTest : public PadVblankTest {
 protected:
  void SetUp() override {
    PadVblankTest::SetUp();
    // With polling off the pads put nothing in the log, which then holds just the card service's
    // own calls and port accesses.
    put_word(kPolling, 0);
    put_word(kVblankAck, 1);
    put_word(kCardService, 1);
    // Each event call is logged with the routine's address in the upper half and the low 16 bits
    // of its second argument in the lower, so one comparison covers routine, event and order.
    for (u32 at : {kUndeliver, kDeliver})
      stub(at, 0, psx_test::kCallerSaved,
           [this, at](CPUState &, const StubCall &c) { port_.note(at << 16 | (c.gpr[5] & 0xFFFFu)); });
    // Logged under a tag of its own with the call's first argument, so it falls into sequence with
    // the event calls and control writes.
    kernel_call(0xA0u, 0xA9u, 0, psx_test::kCallerSaved,
                [this](CPUState &, const StubCall &c) { port_.note(0xA9000000u | c.gpr[4]); });
    put_record(kOtherRecord, 0x80120000u, 0x80130000u);
  }
  static SioEvent undelivered(u32 spec) { return note(kUndeliver << 16 | spec); }
};

TEST_F(PadCardServiceTest, ATransferStillActiveIsAbandonedAndReported) {
  put_word(kTransferActive, 1);
  put_word(kCurrentPort, 1);
  put_word(kStep, 5);
  put_word(kFlagCheckOff, 1);
  // The low byte is port 0's state and the high byte port 1's. Only the current port's byte may
  // change: 0x0404 becomes 0x1104.
  put_half(kPortState, 0x0404);
  set_list(1, {kSioRecord, kOtherRecord});
  in_all_modes([&](RunMode) {
    // blank() would not do here, as it leaves I_MASK at 0. The mask must start at 0x81 to show
    // that the handler takes out bit 7 and keeps bit 0.
    fresh();
    g_i_stat = 1;
    g_i_mask = 0x81; // SIO0 on for the transfer
    call(kVblankHandler);
    EXPECT_EQ(port_.log(), (Log{undelivered(4), undelivered(0x8000), undelivered(0x100), undelivered(0x200),
                                undelivered(0x2000), control(0), note(0xA9000011u), note(kDeliver << 16 | 0x100),
                                control(0x40), {SioEvent::baud, 0x88}, {SioEvent::mode, 0x0D}, control(0)}));
    EXPECT_EQ(half(kPortState), 0x1104u) << "port 1 abandoned";
    EXPECT_EQ(word(0x4C54u), 1u) << "the event port";
    EXPECT_EQ(word(kTransferActive), 0u);
    EXPECT_EQ(word(kStep), 0u);
    EXPECT_EQ(word(kFlagCheckOff), 0u);
    EXPECT_EQ(g_i_mask, 0x01u) << "SIO0 off";
    EXPECT_EQ(list(1), Records{kOtherRecord});
    EXPECT_EQ(word(kStep), 0u) << "no card step run";
  });
}

TEST_F(PadCardServiceTest, APendingTransferOnTheNextPortIsArmedAndItsFirstStepRun) {
  put_word(kCurrentPort, 0);
  // Port 0 is idle with state 1. The turn passes from port 0 to port 1 before the states are
  // looked at, so the waiting transfer is found on this very blank.
  put_half(kPortState, 0x0401); // port 1: a write waits
  put_word(0x4C2Cu, kCardBuffer1);
  put_word(kPort1Dispatcher, kWriteDispatcher);
  // Marks that arming must overwrite; three of the words have to read 0 afterwards, and the step
  // word 1 once the first step has run.
  for (u32 at : {0x4C30u, 0x4C40u, kStep, 0x4C50u}) put_word(at, 0x77u);
  set_list(1, {kOtherRecord});
  in_all_modes([&](RunMode) {
    // Taken before the call, because the path through the card step returns with a different stack
    // pointer from the one it was entered with.
    const u32 sp = cpu.gpr[29];
    blank();
    EXPECT_EQ(word(kCurrentPort), 1u);
    EXPECT_EQ(word(0x4C38u), kCardBuffer1) << "the data-phase buffer";
    EXPECT_EQ(word(0x4C3Cu), kPortState + 1) << "its state byte";
    EXPECT_EQ(word(0x4C34u), 0x4C24u) << "its checksum word";
    for (u32 at : {0x4C30u, 0x4C40u, 0x4C50u}) EXPECT_EQ(word(at), 0u) << std::hex << at;
    EXPECT_EQ(list(1), (Records{kSioRecord, kOtherRecord}));
    // The handler's first write step on port 1, which returns to the
    // blank handler's caller with its frame gone.
    const Log log = port_.log();
    // Needed before the last four entries are cut out, as a shorter log would put the start of
    // that range before its beginning.
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ((Log{log.end() - 4, log.end()}), (Log{control(0x3003u), received(0xFF), sent(0x81), control(0x3013u)}));
    EXPECT_EQ(word(kStep), 1u);
    EXPECT_EQ(g_i_mask & 0x80u, 0x80u) << "SIO0 on for the next byte";
    EXPECT_EQ(cpu.gpr[29], sp - 16) << "back at the call's own argument area";
    EXPECT_EQ(g_i_stat & 1u, 0u) << "the blank acknowledged first";
  });
}

TEST_F(PadCardServiceTest, WithBothPortsIdleTheTurnAlternates) {
  put_half(kPortState, 0x0101);
  in_all_modes([&](RunMode) {
    std::vector<u32> turns;
    for (int i = 0; i < 3; ++i) {
      blank();
      turns.push_back(word(kCurrentPort));
    }
    // The turn changes on every blank even with nothing to transfer, so neither port can hold it.
    EXPECT_EQ(turns, (std::vector<u32>{1, 0, 1}));
    EXPECT_EQ(word(kStep), 0u) << "no card step run";
    // blank() empties the log each time, so these five entries are the third blank's alone.
    EXPECT_EQ(port_.log().size(), 5u) << "the events taken back, nothing on the port";
  });
}

} // namespace
} // namespace pads_test
