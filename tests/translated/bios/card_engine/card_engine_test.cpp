// The card layer's engine: event-driven reads and writes carried on by the
// completion handler, its exits, the table jump and the driver's callbacks.
#include "translated/bios/card_engine/guest_bios_card_engine.h"
#include "tests/translated/bios/card_engine/card_fixture.h"

namespace card_engine_test {
namespace {

constexpr u32 kDeliver = 0xBFC00E98u, kFatal = 0xBFC0153Cu, kPrint = 0xBFC091ECu;
constexpr u32 kMap = 0xBFC02594u, kReplacement = 0xBFC025ECu, kLock = 0xBFC00CFCu;
constexpr u32 kDesc = 0x80010000u, kBuffer = 0x80020000u, kOwnNumber = 0x2Au;
constexpr u32 kFirstEntry = 3, kStartPos = 0x400;
constexpr Event kDone{bios_card_event_class, 4}, kOwnDone{kOwnNumber, 4};
constexpr Event kError{bios_card_event_class, 0x8000};

// Stubs the layer's neighbours, leaves port 1 in the middle of an operation and lets the tests
// drive it by running completions. The stubs decide where sectors lie and whether the status
// request is accepted.
class EngineTest : public CardEngineTest {
 protected:
  void SetUp() override {
    CardEngineTest::SetUp();
    // Sector k of the file in entry e lies in block e + 1; sector `broken_`
    // lives in replacement slot 2.
    stub(kMap, 0, psx_test::kCallerSaved,
         [](CPUState &m, const StubCall &c) { m.gpr[2] = 64 * (c.gpr[5] + 1) + c.gpr[6]; });
    // A broken sector maps to 36 + 2 = 38, the data sector of slot 2; for the others 0xFFFFFFFF
    // says that there is no replacement.
    stub(kReplacement, 0, psx_test::kCallerSaved,
         [this](CPUState &m, const StubCall &c) { m.gpr[2] = c.gpr[5] == broken_ ? 36u + 2 : 0xFFFFFFFFu; });
    // An accepted status request puts the port in state 1 and leaves one more completion pending,
    // so complete_all() enters the handler once more after the last sector. A refused one touches
    // neither.
    stub(kLock, 0, psx_test::kCallerSaved, [this](CPUState &m, const StubCall &c) {
      if (!lock_ok_) return;
      m.write_word(bios_card_op_state + 4 * (c.gpr[4] >> 4), 1);
      ++pending_;
      m.gpr[2] = 1;
    });
    for (u32 s = 0; s < MemcardImage::kFrames; ++s) {
      std::vector<u8> f(MemcardImage::kFrameSize);
      // The bytes tell their sector: byte 5 is 12 in sector 257 but 15 in sector 38, so data read
      // from the wrong place is noticed.
      for (u32 i = 0; i < f.size(); ++i) f[i] = (u8)(s * 7 + i);
      start_cards_[1].set_frame(s, f);
    }
  }
  // Port 1 set up for an event-driven transfer of n sectors whose first
  // sector the caller has just requested.
  void start_transfer(u32 state, u32 n) {
    channel_ = 0x10;
    set_port_word(bios_card_op_state, 1, state);
    set_port_word(bios_card_op_descriptor, 1, kDesc);
    set_port_word(bios_card_op_buffer, 1, kBuffer);
    set_port_word(bios_card_op_count, 1, n);
    set_port_word(bios_card_op_sector, 1, 0);
    put_word(kDesc + 0x10, kStartPos);
    put_word(kDesc + 0x24, kFirstEntry);
    put_word(kDesc + 0x28, kOwnNumber);
    // The load words get leftovers that are not zero, so expect_port_idle() proves that the
    // operation's end cleared them.
    set_port_word(bios_card_load_phase, 1, 5);
    set_port_word(bios_card_load_frames, 1, 6);
    for (u32 i = 0; i < 8 * 128; ++i) cpu.write_byte(kBuffer + i, (u8)(i * 3 + 1));
  }
  // Stands for the caller's own request of sector 0. It is not in requests_, so a transfer of n
  // sectors records n - 1 requests, starting at sector 1.
  void first_sector_pending() { pending_ = 1; }
  void expect_port_idle() {
    EXPECT_EQ(port_word(bios_card_op_state, 1), 0u);
    EXPECT_EQ(port_word(bios_card_load_phase, 1), 0u);
    EXPECT_EQ(port_word(bios_card_load_frames, 1), 0u);
  }
  u32 broken_ = 0xFFFFFFFFu;
  bool lock_ok_ = true;
};

// One completion leads to the next request: for n = 4 the handler runs four times, asks for
// sectors 257, 38 and 259, and has delivered both events by the end of the fourth run.
TEST_F(EngineTest, AnEventDrivenReadOfNSectorsEndsWithBothEvents) {
  for (u32 n : {1u, 4u}) {
    SCOPED_TRACE(n);
    start_transfer(2, n);
    broken_ = 64 * (kFirstEntry + 1) + 2; // the file's third sector
    in_all_modes([&](RunMode) {
      begin_mode();
      first_sector_pending();
      complete_all();
      ASSERT_EQ(requests_.size(), n - 1);
      for (u32 k = 1; k < n; ++k) {
        const u32 sector = k == 2 ? 36 + 2 : 64 * (kFirstEntry + 1) + k;
        EXPECT_EQ(requests_[k - 1], (Request{0x4F, 0x10, sector, kBuffer + 128 * k})) << k;
        EXPECT_EQ((u8)cpu.read_byte(kBuffer + 128 * k + 5), (u8)(sector * 7 + 5)) << "read into its place";
      }
      // All n sectors count, the caller's first one too: with n = 4 the position goes from 0x400
      // to 0x600, while the sector index stops at 3.
      EXPECT_EQ(word(kDesc + 0x10), kStartPos + 128 * n);
      EXPECT_EQ(port_word(bios_card_op_sector, 1), n - 1);
      EXPECT_EQ(events_, (std::vector<Event>{kDone, kOwnDone}));
      EXPECT_EQ(word(bios_card_done), 1u);
      expect_port_idle();
    });
  }
}

// With n = 3 the handler runs four times: two runs request the next sectors, the third makes the
// status request and the fourth, in state 1, delivers the card class event.
TEST_F(EngineTest, AnEventDrivenWriteEndsAfterItsStatusRequest) {
  const u32 n = 3;
  for (bool broken : {false, true}) {
    SCOPED_TRACE(broken ? "the file's third sector broken" : "no sector broken");
    broken_ = broken ? 64 * (kFirstEntry + 1) + 2 : 0xFFFFFFFFu;
    start_transfer(3, n);
    in_all_modes([&](RunMode) {
      begin_mode();
      first_sector_pending();
      complete_all();
      ASSERT_EQ(requests_.size(), n - 1);
      for (u32 k = 1; k < n; ++k) {
        const u32 sector = broken && k == 2 ? 36 + 2 : 64 * (kFirstEntry + 1) + k;
        EXPECT_EQ(requests_[k - 1], (Request{0x4E, 0x10, sector, kBuffer + 128 * k})) << k;
        EXPECT_EQ(cards_[1].frame(sector)[9], (u8)((128 * k + 9) * 3 + 1)) << k;
      }
      ASSERT_EQ(stub_calls(kLock).size(), 1u);
      EXPECT_EQ(stub_calls(kLock)[0].gpr[4], 0x10u);
      EXPECT_EQ(word(kDesc + 0x10), kStartPos + 128 * n);
      EXPECT_EQ(events_, (std::vector<Event>{kOwnDone, kDone})) << "the descriptor's event first";
      EXPECT_EQ(word(bios_card_done), 1u) << "the status request's end";
      expect_port_idle();
    });
  }
}

TEST_F(EngineTest, FailuresEndTheOperationWithTheErrorEvent) {
  struct Case {
    const char *what;
    u32 state, n;
    bool lock_ok;
    u32 requests, position;
    u32 done;
  };
  // A refused second sector leaves the position at 0x400 + 128, as the caller's first sector had
  // completed. With one sector and a refused status request the position has not moved, so the
  // last sector is added after that request is accepted.
  const Case cases[] = {
      {"state 9", 9, 2, true, 0, kStartPos, 0},
      {"state 0xFFFFFFFF", 0xFFFFFFFFu, 2, true, 0, kStartPos, 0},
      {"a refused read", 2, 3, true, 1, kStartPos + 128, 0},
      {"a refused write", 3, 3, true, 1, kStartPos + 128, 0},
      {"a refused status request", 3, 1, false, 0, kStartPos, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    start_transfer(c.state, c.n);
    lock_ok_ = c.lock_ok;
    refuse_ = {0};
    in_all_modes([&](RunMode) {
      begin_mode();
      put_word(bios_card_flags, 0);
      first_sector_pending();
      complete_all();
      EXPECT_EQ(requests_.size(), c.requests);
      EXPECT_EQ(events_, (std::vector<Event>{kError}));
      EXPECT_EQ(word(bios_card_flags), 1u);
      EXPECT_EQ(word(bios_card_done), c.done);
      EXPECT_EQ(word(kDesc + 0x10), c.position);
      expect_port_idle();
    });
  }
}

TEST_F(EngineTest, AnIdlePortsCompletionOnlySetsTheDoneWord) {
  start_transfer(0, 2);
  record_stores();
  in_all_modes([&](RunMode) {
    begin_mode();
    first_sector_pending();
    complete_all();
    EXPECT_TRUE(requests_.empty());
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(word(bios_card_done), 1u);
    EXPECT_EQ(port_word(bios_card_op_count, 1), 2u);
    // Stores are confined to the done word and the 120 bytes of stack below kStackTop, so a stray
    // write to a port table fails here.
    for (const psx_test::Access &s : stores())
      EXPECT_TRUE(s.address == bios_card_done || (s.address >= kStackTop - 120 && s.address < kStackTop))
          << std::hex << s.address;
  });
}

TEST_F(EngineTest, TheDeliveryIdlesThePortAndTailCallsTheEvent) {
  start_transfer(4, 1);
  in_all_modes([&](RunMode) {
    begin_mode();
    // The arguments are the port number, not its channel, and the event's spec. The 1 is what the
    // stubbed B0 07h returns.
    EXPECT_EQ(call(kDeliver, {1, 0x100}), 1u) << "the event call's result";
    EXPECT_EQ(events_, (std::vector<Event>{{bios_card_event_class, 0x100}}));
    // The return address seen by the kernel is still the test's own, so the delivery jumps to the
    // event call and must have restored its stack by then.
    EXPECT_EQ(kernel_calls(0xB0, 0x07)[0].gpr[31], psx_test::kSentinelRa);
    expect_port_idle();
  });
}

TEST_F(EngineTest, CallbacksRaiseTheirFlagAndEndABusyPortsOperation) {
  struct Case {
    u32 entry, flag, spec;
  };
  const Case cases[] = {{0xBFC01570u, bios_card_flags, 0x8000},
                        {0xBFC015E0u, bios_card_flag1, 0x100},
                        {0xBFC01650u, bios_card_flag2, 0x2000}};
  for (const Case &c : cases) {
    // State 0 is an idle port and state 2 a read in progress: the flag is raised for both, the
    // event comes for the second alone.
    for (u32 state : {0u, 2u}) {
      SCOPED_TRACE(c.spec);
      SCOPED_TRACE(state);
      start_transfer(state, 2);
      for (u32 w : {bios_card_flags, bios_card_flag1, bios_card_flag2, bios_card_flag3}) put_word(w, 0);
      put_word(bios_card_done, 0x77);
      in_all_modes([&](RunMode) {
        begin_mode();
        call(c.entry);
        for (u32 w : {bios_card_flags, bios_card_flag1, bios_card_flag2, bios_card_flag3})
          EXPECT_EQ(word(w), w == c.flag ? 1u : 0u) << std::hex << w;
        EXPECT_EQ(word(bios_card_done), 0x77u);
        if (state) {
          EXPECT_EQ(events_, (std::vector<Event>{{bios_card_event_class, c.spec}}));
          expect_port_idle();
        } else {
          EXPECT_TRUE(events_.empty());
          EXPECT_EQ(port_word(bios_card_load_phase, 1), 5u) << "an idle port is left alone";
        }
      });
    }
  }
}

TEST_F(EngineTest, TheStatesHandlerComesFromTheImagesTableAtEachCompletion) {
  // State 5 is set by nothing; a table naming the write restart carries a
  // write on, one naming the success exit ends the operation.
  for (u32 choice : {0xBFC010C4u, 0xBFC00FB0u}) {
    SCOPED_TRACE(choice);
    psx_test::RomImageBuilder rom = psx_test::RomImageBuilder::shipped();
    rom.word(bios_card_handler_table + 4 * 5, choice);
    activate(rom.install());
    load_listing(PSX_LISTING("card_engine.s"), 0xBFC00E98u);
    start_transfer(5, 3);
    in_all_modes([&](RunMode) {
      begin_mode();
      // A single handler call rather than complete_all(), so the state between two completions can
      // be examined; the request left pending is dropped by begin_mode().
      call(kHandler);
      if (choice == 0xBFC010C4u) {
        // The restart turns state 5 into the write's own 3, takes one sector off the count, 3 to
        // 2, and requests sector 257.
        EXPECT_EQ(port_word(bios_card_op_state, 1), 3u);
        EXPECT_EQ(port_word(bios_card_op_count, 1), 2u);
        EXPECT_EQ(requests_, (std::vector<Request>{{0x4E, 0x10, 64 * (kFirstEntry + 1) + 1, kBuffer + 128}}));
        EXPECT_TRUE(events_.empty());
      } else {
        EXPECT_TRUE(requests_.empty());
        EXPECT_EQ(events_, (std::vector<Event>{kDone}));
        expect_port_idle();
      }
    });
  }
}

TEST_F(EngineTest, TheFatalStopPrintsStoresTheStopByteAndLoops) {
  stub(kPrint, 0);
  record_stores();
  // The routine ends in a loop and never returns, so the run is stopped at the loop's address and
  // started with enter() instead of call().
  stop_at(0xBFC01568u);
  in_all_modes([&](RunMode) {
    enter(kFatal);
    EXPECT_EQ(stopped_at(), 0xBFC01568u & 0x1FFFFFFFu);
    const std::vector<StubCall> &p = stub_calls(kPrint);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].gpr[4], bios_rom_card_fatal_format);
    EXPECT_EQ(p[0].gpr[5], bios_rom_card_fatal_text);
    EXPECT_EQ(p[0].gpr[6], 5u);
    EXPECT_EQ(p[1].gpr[4], bios_rom_card_fatal_line);
    const std::vector<psx_test::Access> io = mmio_stores();
    ASSERT_EQ(io.size(), 1u);
    EXPECT_EQ(io[0], (psx_test::Access{1, 0x1F802081u, 0, 0xBFC01564u}));
  });
}

} // namespace
} // namespace card_engine_test
