// The driver's entry points: the start-up by mode, the starts and stops
// with and without the card service, the set-up with its patch of the
// exception entry, the buffer registrations and the acknowledge switch.
#include "tests/translated/bios/pads/pads_fixture.h"

#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"

#include <algorithm>

namespace pads_test {
namespace {

using psx_test::StubCall;
using Records = std::vector<u32>;
using Bytes = std::vector<u8>;

// The start-up receives this address as its second argument and stores it in kResultPointer.
constexpr u32 kPadWord = 0x9800u;
constexpr u32 kOtherRecord = 0x9420u; // on list 2 before the driver starts

class PadDriverTest : public PadsTest {
 protected:
  void SetUp() override {
    PadsTest::SetUp();
    load_pad_listings();
    note_busy_waits();
    put_record(kOtherRecord, 0x80120000u, 0x80130000u);
    set_list(2, {kOtherRecord});
    // Both words start nonzero so that a change shows: a start must bring the counter 3 word to 0,
    // and the registrations must replace 0x7777 with either the pad word's address or 0.
    put_word(kCounter3Ack, 1);
    put_word(kResultPointer, 0x7777u);
  }
  // The messages printed, as (format, first argument).
  std::vector<std::pair<u32, u32>> prints() {
    std::vector<std::pair<u32, u32>> out;
    // Registers 4 and 5 hold a call's first two arguments. The calls are kept in order, so
    // comparing the whole vector also checks the order and number of messages.
    for (const StubCall &c : kernel_calls(0xA0u, 0x3Fu)) out.push_back({c.gpr[4], c.gpr[5]});
    return out;
  }
};

TEST_F(PadDriverTest, TheStartUpSetsBothBuffersUpAndStartsTheDriver) {
  // Both modes are accepted and must give the same result, 2, and the same state afterwards.
  for (u32 mode : {0x20000000u, 0x20000001u}) {
    SCOPED_TRACE(mode);
    set_list(2, {kOtherRecord}); // the record off the list: the registration rewrites its next word
    in_all_modes([&](RunMode) {
      // This clears I_MASK and the port's log, so the enabled blank and the first log entry
      // checked below come from the start-up itself.
      fresh();
      EXPECT_EQ(call(kStartUp, {mode, kPadWord}), 2u);
      const auto &fills = stub_calls(kFastFill);
      ASSERT_EQ(fills.size(), 2u);
      for (u32 i = 0; i < 2; ++i) {
        EXPECT_EQ(fills[i].gpr[4], i ? kPort1Buffer : kPort0Buffer);
        EXPECT_EQ(fills[i].gpr[5], 0xFFu);
        EXPECT_EQ(fills[i].gpr[6], kBufferSize);
      }
      // The fill stub really writes 0xFF over both buffers, so zeros here prove that the
      // registration's clear ran after the fills.
      EXPECT_EQ(bytes(kPort0Buffer, kBufferSize), Bytes(kBufferSize, 0)) << "cleared by the registration";
      EXPECT_EQ(bytes(kPort1Buffer, kBufferSize), Bytes(kBufferSize, 0));
      EXPECT_EQ(word(kReceivePointers), kPort0Buffer);
      EXPECT_EQ(word(kReceivePointers + 4), kPort1Buffer);
      EXPECT_EQ(word(kResultPointer), kPadWord);
      EXPECT_EQ(word(kPolling), 1u);
      // The driver's record goes in front of the one already on the list, which must stay linked
      // behind it.
      EXPECT_EQ(list(2), (Records{kVblankRecord, kOtherRecord}));
      EXPECT_EQ(word(kVblankRecord + 4), 0x3E6Cu);
      EXPECT_EQ(word(kVblankRecord + 8), 0x371Cu);
      EXPECT_EQ(g_i_mask & 1u, 1u);
      EXPECT_EQ(word(kVblankAck), 1u);
      EXPECT_EQ(word(kCounter3Ack), 0u) << "counter 3 no longer acknowledges the blank";
      EXPECT_EQ(prints(), (std::vector<std::pair<u32, u32>>{{0xBFC09C88u, kPadWord}, {0xBFC09B80u, 0xBFC09C70u}}));
      ASSERT_GE(port_.log().size(), 1u);
      EXPECT_EQ(port_.log()[0], control(0x40)) << "the SIO0 set-up ran";
    });
  }
}

TEST_F(PadDriverTest, AnotherModeOnlyPrintsItsMessage) {
  struct Case {
    u32 mode, format, argument;
  };
  // 0x1FFFFFFF and 0x20000002 lie directly below and above the two accepted modes. 0x10000001 has
  // a message of its own that is given the pad word's address, while the other modes are given the
  // mode itself.
  for (Case c : {Case{0x10000001u, 0xBFC09CB0u, kPadWord}, Case{0x30000000u, 0xBFC09CDCu, 0x30000000u},
                 Case{0x1FFFFFFFu, 0xBFC09CDCu, 0x1FFFFFFFu}, Case{0x20000002u, 0xBFC09CDCu, 0x20000002u}}) {
    SCOPED_TRACE(c.mode);
    record_stores();
    in_all_modes([&](RunMode) {
      fresh();
      EXPECT_EQ(call(kStartUp, {c.mode, kPadWord}), 0u);
      EXPECT_EQ(prints(), (std::vector<std::pair<u32, u32>>{{c.format, c.argument}}));
      // One unsigned comparison checks both ends of the 32-byte frame below the caller's sp: a
      // store at sp - 36 wraps to 0xFFFFFFFC and a store at sp gives 32, so both fail.
      for (const psx_test::Access &a : stores())
        EXPECT_TRUE(a.address - (cpu.gpr[29] - 32) < 32) << "only its frame: " << std::hex << a.address;
      EXPECT_EQ(list(2), Records{kOtherRecord});
    });
  }
}

TEST_F(PadDriverTest, StartsPutTheRecordFirstOnceAndStopsGiveTheBlankBack) {
  struct Case {
    const char *what;
    u32 start, start_v0, stop, stop_v0, card_service;
  };
  // The two pairs differ in their results (0 or 1), in the card service flag they leave after a
  // start, and in whether the start writes I_STAT.
  const Case cases[] = {{"without the card service", kStart, 0, kStop, 0, 0},
                        {"with the card service", kStartCards, 1, kStopCards, 1, 1}};
  record_stores();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    in_all_modes([&](RunMode) {
      fresh();
      g_i_mask = 0x84; // other lines enabled: the start adds the blank to them
      EXPECT_EQ(call(c.start), c.start_v0);
      // The second start finds its record already queued. It must neither link it again, which the
      // list check below would show, nor change its result.
      EXPECT_EQ(call(c.start), c.start_v0);
      EXPECT_EQ(list(2), (Records{kVblankRecord, kOtherRecord})) << "once";
      EXPECT_EQ(g_i_mask, 0x85u);
      // The fields are size, address, value and the pc of the store. I_STAT bits are acknowledged
      // by writing 0 to them, so 0xFFFFFFFE clears the blank alone. Two plain starts make two such
      // stores.
      const psx_test::Access ack = {4, 0x1F801070u, 0xFFFFFFFEu, 0x41F8u};
      const auto io = mmio_stores();
      EXPECT_EQ(std::count(io.begin(), io.end(), ack), c.card_service ? 0 : 2)
          << "only the plain start acknowledges a pending blank";
      EXPECT_EQ(word(kVblankAck), 1u);
      EXPECT_EQ(word(kCounter3Ack), 0u);
      EXPECT_EQ(word(kCardService), c.card_service);
      // Bit 0 of the status register enables interrupts and bit 10 unmasks the hardware interrupt
      // line; both must be on again after the start.
      EXPECT_EQ(cpu.cop0[12] & 0x401u, 0x401u) << "the critical section left";
      // A single stop undoes both starts, because the record was on the list only once.
      EXPECT_EQ(call(c.stop), c.stop_v0);
      EXPECT_EQ(list(2), Records{kOtherRecord});
      EXPECT_EQ(word(kCounter3Ack), 1u);
      EXPECT_EQ(word(kCardService), 0u);
      EXPECT_EQ(g_i_mask, 0x85u) << "the blank stays on for the counters";
      EXPECT_EQ(word(kVblankAck), 1u);
    });
  }
}

TEST_F(PadDriverTest, TheSetUpPatchesTheExceptionEntryAndTellsWhetherItRanBefore) {
  std::vector<u32> patch_at_flush;
  // The stub for the cache flush samples the four patched words at the moment of the call, which
  // proves that the patch is written before the flush and not after it. Checking the words at the
  // end could not show that order.
  kernel_call(0xA0u, 0x44u, 0, psx_test::kCallerSaved, [&](CPUState &m, const StubCall &) {
    for (u32 i = 0; i < 4; ++i) patch_at_flush.push_back(m.read_word(0x281Cu + 4 * i));
  });
  in_all_modes([&](RunMode) {
    // This vector belongs to the host and collects across calls, so it is emptied for each mode;
    // the two set-ups below then leave eight words in it.
    patch_at_flush.clear();
    // Values other than the expected ones, so that the set-up's resets of the port states, the
    // current port and the active flag can be seen.
    put_half(kPortState, 0x2100);
    put_word(kCurrentPort, 1);
    put_word(kTransferActive, 1);
    EXPECT_EQ(call(kSetUp, {7}), 0u);
    // The result is the flag from before the call, hence 0 and then 1. The repeated call still
    // does the whole work: it patches and flushes again, and its argument 5 replaces the 7 in
    // kPolling.
    EXPECT_EQ(call(kSetUp, {5}), 1u);
    const std::vector<u32> rom = {0x3C020000u, 0x24423554u, 0x0040F809u, 0};
    EXPECT_EQ(patch_at_flush, (std::vector<u32>{rom[0], rom[1], rom[2], rom[3], rom[0], rom[1], rom[2], rom[3]}))
        << "the words in place before each cache flush";
    for (u32 i = 0; i < 4; ++i) EXPECT_EQ(word(0x281Cu + 4 * i), rom[i]);
    EXPECT_EQ(word(0x282Cu), 0u) << "the rest of the entry stays";
    EXPECT_EQ(half(kPortState), 0x0101u);
    EXPECT_EQ(word(kCurrentPort), 0u);
    EXPECT_EQ(word(kTransferActive), 0u);
    EXPECT_EQ(word(kSetUpDone), 1u);
    EXPECT_EQ(word(kPolling), 5u);
    const u32 records[2][4] = {{0, 0x3834u, 0x36D8u, 0}, {0, 0x3E6Cu, 0x371Cu, 0}};
    for (u32 i = 0; i < 4; ++i) {
      EXPECT_EQ(word(kSioRecord + 4 * i), records[0][i]);
      EXPECT_EQ(word(kVblankRecord + 4 * i), records[1][i]);
    }
  });
}

TEST_F(PadDriverTest, TheTransmitRegistrationStoresTwoWordsAndNothingElse) {
  record_stores();
  in_all_modes([&](RunMode) {
    // The call returns the address of the pointer pair. The sizes 5 and 7 must not appear in any
    // store, which the exact list of stores below checks.
    EXPECT_EQ(call(kTransmitBuffers, {0x9600u, 5, 0x9640u, 7}), kTransmitPointers);
    EXPECT_EQ(stores(), (std::vector<psx_test::Access>{{4, kTransmitPointers, 0x9600u, 0x40B8u},
                                                        {4, kTransmitPointers + 4, 0x9640u, 0x40C0u}}));
  });
}

TEST_F(PadDriverTest, TheReceiveRegistrationClearsOnlyBuffersItHasASizeFor) {
  struct Case {
    u32 buffer0, size0, buffer1, size1;
    // A buffer is cleared only when its address is not zero and its size, taken as signed, is
    // positive: 0xFFFFFFFF and 0x80000000 clear nothing. The address is stored in every case, even
    // a zero one.
    u32 cleared0, cleared1; // bytes cleared from each
  };
  constexpr u32 kB0 = 0x9600u, kB1 = 0x9640u;
  const Case cases[] = {{kB0, 34, kB1, 3, 34, 3},
                        {kB0, 0xFFFFFFFFu, kB1, 0, 0, 0},
                        {kB0, 0, kB1, 1, 0, 1},
                        {0, 34, kB1, 0x80000000u, 0, 0},
                        {kB0, 5, 0, 34, 5, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.size0 << ", " << c.size1);
    // Forty bytes are marked, more than the largest size of 34, so a clear that runs too far is
    // caught.
    for (u32 i = 0; i < 40; ++i) {
      cpu.write_byte(kB0 + i, 0xEE);
      cpu.write_byte(kB1 + i, 0xEE);
    }
    // The receive registration also drops earlier transmit buffers; these marks make that visible.
    put_word(kTransmitPointers, 0x1111u);
    put_word(kTransmitPointers + 4, 0x2222u);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kReceiveBuffers, {c.buffer0, c.size0, c.buffer1, c.size1}), 1u);
      EXPECT_EQ(word(kReceivePointers), c.buffer0);
      EXPECT_EQ(word(kReceivePointers + 4), c.buffer1);
      for (u32 b = 0; b < 2; ++b) {
        const u32 at = b ? kB1 : kB0, n = b ? c.cleared1 : c.cleared0;
        // The cleared bytes come first and the rest keep their mark: a size of 3 gives three zeros
        // and then 37 bytes of 0xEE.
        Bytes want(n, 0);
        want.resize(40, 0xEE);
        EXPECT_EQ(bytes(at, 40), want) << "buffer " << b;
      }
      EXPECT_EQ(word(kTransmitPointers), 0u);
      EXPECT_EQ(word(kTransmitPointers + 4), 0u);
      EXPECT_EQ(word(kResultPointer), 0u);
      EXPECT_EQ(word(kPolling), 1u);
      const auto &printed = kernel_calls(0xA0u, 0x3Fu);
      ASSERT_EQ(printed.size(), 1u);
      EXPECT_EQ(printed[0].gpr[4], 0xBFC09B80u) << "the message";
      EXPECT_EQ(printed[0].gpr[5], 0xBFC09C70u) << "its text";
    });
  }
}

TEST_F(PadDriverTest, TheAcknowledgeSwitchReturnsTheOldFlag) {
  put_word(kVblankAck, 3);
  in_all_modes([&](RunMode) {
    // Each call returns what the one before stored: the first gives the 3 set above, the second
    // gives 0xDEADBEEF, which shows that the whole word is kept and not reduced to 0 or 1.
    EXPECT_EQ(call(kAckSwitch, {0xDEADBEEFu}), 3u);
    EXPECT_EQ(call(kAckSwitch, {0}), 0xDEADBEEFu);
    EXPECT_EQ(word(kVblankAck), 0u);
  });
}

} // namespace
} // namespace pads_test
