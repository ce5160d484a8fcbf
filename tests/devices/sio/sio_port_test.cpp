// Registers, byte timing, the transmit buffer, interrupt 7, the router and
// the diagnostics of the SIO0 port.
#include "tests/devices/sio/sio_fixture.h"

#include "core/diag/diag.h"
#include "core/diag/diag_rings.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "tests/support/test_env.h"

namespace sio_test {
namespace {

using SioPort = SioTest;

// Copies the whole 16-word pacing record on every call, so field must lie in 0 to 15. The counters
// in words 9, 10 and 12 are read before and after a step and compared as differences; word 2 is
// compared directly.
u64 pace(int field) {
  u64 rec[16];
  sio_get_pace_state(rec);
  return rec[field];
}

TEST_F(SioPort, StartUpValuesAndUnusedOffsets) {
  EXPECT_EQ(status(), 0x0005u);
  EXPECT_EQ(data(), 0xFFu);
  sio_write(kMode, 0x004D);
  sio_write(kBaud, 0x0088);
  EXPECT_EQ(sio_read(kMode), 0x004Du);
  EXPECT_EQ(sio_read(kBaud), 0x0088u);
  EXPECT_EQ(sio_read(kCtrl), 0u);
  // Each address is written with all ones before it is read, so a zero shows that the write was
  // not stored, not merely that the location began at zero. Reading control again at the end shows
  // that none of these writes spilled into it.
  for (u32 addr : {0x1F801042u, 0x1F801046u, 0x1F80104Cu, 0x1F801041u, 0x1F801050u, 0x1F80105Eu}) {
    sio_write(addr, 0xFFFF);
    EXPECT_EQ(sio_read(addr), 0u) << std::hex << addr;
  }
  sio_write(kStat, 0);
  EXPECT_EQ(status(), 0x0005u) << "status is read-only";
  EXPECT_EQ(sio_read(kCtrl), 0u);
}

TEST_F(SioPort, ByteTimingAcknowledgeAndInterrupt) {
  sio_set_pad_connected(0, 1);
  ctrl(kSelect);
  send(0x01);
  EXPECT_EQ(status() & 0x5u, 0u) << "shift started: not ready, not finished";
  // The result is the distance to the port's next event, here the end of the shift. The interrupt
  // itself comes 170 cycles after that, which is what the same call returns once the reply is in.
  EXPECT_EQ(sio_cycles_to_irq(0xFF), 1088u);
  EXPECT_EQ(sio_cycles_to_irq(0x7F), 0xFFFFFFFFu) << "I_MASK bit 7 clear: no SIO event";

  // Stopping one cycle short and then adding one pins the boundary from both sides. The same
  // pattern, 169 and then 1, is used for the interrupt below.
  advance(1087);
  EXPECT_EQ(status() & 0x2u, 0u) << "no reply before 1,088 cycles";
  advance(1);
  // 0x0087 is bits 0, 1, 2 and 7: ready, reply waiting, finished, acknowledge level. Bit 9 is
  // still clear because the interrupt has not fired yet.
  EXPECT_EQ(status(), 0x0087u) << "reply with the pad's acknowledge";
  EXPECT_EQ(data(), 0xFFu);
  EXPECT_EQ(status() & 0x2u, 0u) << "reading the data clears bit 1";
  EXPECT_EQ(sio_cycles_to_irq(0xFF), 170u);

  advance(169);
  EXPECT_EQ(g_i_stat & 0x80u, 0u);
  advance(1);
  EXPECT_EQ(g_i_stat & 0x80u, 0x80u) << "interrupt 7 170 cycles after the reply";
  // These three status reads must stay separate and in this order, because reading is what wears
  // bit 7 down. The count starts with the interrupt: the two status reads made at reply time did
  // not use it up.
  EXPECT_EQ(status() & 0x280u, 0x280u) << "first read after the acknowledge";
  EXPECT_EQ(status() & 0x80u, 0x80u) << "the second read still shows bit 7";
  EXPECT_EQ(status() & 0x80u, 0u) << "bit 7 dropped after two reads";
  EXPECT_EQ(sio_cycles_to_irq(0xFF), 0xFFFFFFFFu);

  ctrl(kSelect | 0x10u);
  EXPECT_EQ(status() & 0x200u, 0u) << "control bit 4 acknowledges";

  const SioIrqEntry *ring = nullptr;
  u32 idx = 0;
  ASSERT_GE(sio_get_irq_ring(&ring, &idx), 1u);
  // The index points one past the newest entry. The mask wraps the subtraction, so an index of 0
  // gives the last slot, which requires the capacity to be a power of two.
  const SioIrqEntry &e = ring[(idx - 1) & (SIO_IRQ_RING_CAPACITY - 1)];
  EXPECT_EQ(e.source, 2u);
  EXPECT_EQ(e.delay, 170u);
  EXPECT_EQ(e.istat_before & 0x80u, 0u);
  EXPECT_EQ(e.istat_after & 0x80u, 0x80u);
  // An interrupt entry carries the byte count after its byte was routed, while a trace ring entry
  // carries the count from before it.
  EXPECT_EQ(e.byte_seq, sio_get_seq());
}

TEST_F(SioPort, AcknowledgeWithoutInterruptEnable) {
  sio_set_pad_connected(0, 1);
  ctrl(0x0003);
  send(0x01);
  advance(1088);
  advance(170);
  EXPECT_EQ(g_i_stat & 0x80u, 0u) << "control bit 12 clear: no interrupt";
  // The mask covers bit 9 as well as bit 7, so the one comparison proves that the interrupt flag
  // stayed clear while the level was raised.
  EXPECT_EQ(status() & 0x280u, 0x080u) << "the ACK level is still visible";
}

TEST_F(SioPort, SecondByteBufferedThirdDropped) {
  sio_set_pad_connected(0, 1);
  // Baselines are taken before the first write, so the checks hold whatever the counters contained
  // on entry.
  u32 seq0 = sio_get_seq();
  u64 dropped0 = pace(10), buffered0 = pace(9), promoted0 = pace(12);
  ctrl(kSelect);
  send(0x01);
  send(0x42);
  EXPECT_EQ(status() & 0x4u, 0u) << "a buffered byte keeps bit 2 clear";
  send(0x00);
  EXPECT_EQ(pace(10) - dropped0, 1u) << "third byte dropped";
  EXPECT_EQ(pace(9) - buffered0, 1u);

  advance(1088);
  // The pad has acknowledged the first byte, yet bit 7 is clear because the buffered byte went
  // straight into the shifter.
  EXPECT_EQ(status() & 0x87u, 0x06u) << "reply in, next byte shifting: not ready, no ACK level";
  EXPECT_EQ(data(), 0xFFu);
  EXPECT_EQ(pace(2), 1u) << "the buffered byte moved into the shifter";
  EXPECT_EQ(pace(12) - promoted0, 1u);
  EXPECT_EQ(sio_cycles_to_irq(0xFF), 170u) << "the acknowledge comes before the second shift ends";

  advance(170);
  EXPECT_EQ(g_i_stat & 0x80u, 0x80u);
  // The second shift began when the first ended, so the 170 cycles spent waiting for the
  // acknowledge already count towards it: 1088 - 170 = 918.
  EXPECT_EQ(sio_cycles_to_irq(0xFF), 918u);
  advance(918);
  EXPECT_EQ(data(), 0x41u) << "the buffered 0x42 reached the pad";
  EXPECT_EQ(sio_get_seq() - seq0, 2u) << "the dropped byte never reached a device";
}

TEST_F(SioPort, ClearingTransmitEnableCancelsTheTransfer) {
  sio_set_pad_connected(0, 1);
  u32 seq0 = sio_get_seq(), writes0 = sio_get_tx_writes(), gated0 = sio_get_tx_gated();
  ctrl(kSelect);
  send(0x01);
  send(0x42);
  advance(500);
  // Only bit 0 is dropped; bits 1 and 12 stay set, so the cancel comes from transmit enable and
  // not from a deselect.
  ctrl(0x1002);
  EXPECT_EQ(status() & 0x5u, 0x5u);
  EXPECT_EQ(sio_cycles_to_irq(0xFF), 0xFFFFFFFFu);
  // Had nothing been cancelled, 588 cycles of the first byte, 1088 of the buffered one and 170 for
  // its acknowledge would remain, 1846 in all, so 2000 outlasts every possible event.
  advance(2000);
  EXPECT_EQ(sio_get_seq() - seq0, 0u) << "nothing was routed";
  EXPECT_EQ(g_i_stat & 0x80u, 0u);

  ctrl(0x1002);
  send(0x01);
  EXPECT_EQ(sio_get_tx_gated() - gated0, 1u) << "transmit disabled: the write is only counted";
  EXPECT_EQ(status() & 0x5u, 0x5u);
  EXPECT_EQ(sio_get_tx_writes() - writes0, 3u);
  EXPECT_EQ(sio_get_last_ctrl_on_tx(), 0x1002u);
}

TEST_F(SioPort, ResetBitClearsPortAndPadExchange) {
  sio_set_pad_connected(0, 1);
  ctrl(kSelect);
  send(0x01);
  advance(1088);
  advance(170);
  // The first byte's interrupt is cleared here so that the later check can only see one raised by
  // the cancelled byte.
  g_i_stat = 0;
  send(0x42);
  advance(500);
  // The reset bit wins over the select bits written with it: control reads back as 0, not as
  // kSelect.
  ctrl(0x0040 | kSelect);
  EXPECT_EQ(sio_read(kCtrl), 0u);
  EXPECT_EQ(status(), 0x0005u);
  EXPECT_EQ(sio_cycles_to_irq(0xFF), 0xFFFFFFFFu);
  advance(2000);
  EXPECT_EQ(g_i_stat & 0x80u, 0u) << "the cancelled byte raises nothing";
  // 0x42 was the next byte of the exchange that 0x01 had opened. Getting no acknowledge for it now
  // shows that the pad is waiting for an address again.
  Reply r = exchange({0x42});
  EXPECT_EQ(r.ack, (std::vector<int>{0})) << "a first byte other than 01 or 81 addresses nobody";
  r = exchange({0x01, 0x42});
  EXPECT_EQ(r.ack, (std::vector<int>{1, 1}));
  EXPECT_EQ(r.rx[1], 0x41u);
}

TEST_F(SioPort, DeselectEndsThePadExchange) {
  sio_set_pad_connected(0, 1);
  Reply r = exchange({0x01, 0x42});
  EXPECT_EQ(r.ack, (std::vector<int>{1, 1}));
  r = exchange({0x00, 0x00, 0x00});
  EXPECT_EQ(r.rx, (std::vector<u8>{0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(r.ack, (std::vector<int>{0, 0, 0}));
}

TEST_F(SioPort, PortSelectBitAddressesThePadOfPort2) {
  sio_set_pad_connected(0, 1);
  Reply r = exchange({0x01}, kSelect | kPort2);
  EXPECT_EQ(r.ack, (std::vector<int>{0})) << "no pad on port 2";
  sio_set_pad_connected(1, 1);
  sio_set_pad_state_slot(1, 0x7FFE);
  // The button word goes out low byte first, so 0x7FFE arrives as 0xFE and then 0x7F, behind 0x41
  // and 0x5A.
  r = exchange({0x01, 0x42, 0x00, 0x00, 0x00}, kSelect | kPort2);
  EXPECT_EQ(r.rx, (std::vector<u8>{0xFF, 0x41, 0x5A, 0xFE, 0x7F}));
}

TEST_F(SioPort, EmptyCardSlotHandsTheBusToThePad) {
  sio_set_pad_connected(0, 1);
  Reply r = exchange({0x81, 0x52});
  EXPECT_EQ(r.ack, (std::vector<int>{0, 0})) << "no card answers";
  r = exchange({0x81, 0x01, 0x42});
  EXPECT_EQ(r.rx, (std::vector<u8>{0xFF, 0xFF, 0x41}));
  EXPECT_EQ(r.ack, (std::vector<int>{0, 1, 1})) << "0x01 after a card byte reaches the pad in the same select";
}

TEST_F(SioPort, TraceRingRecordsEveryRoutedByte) {
  sio_set_pad_connected(0, 1);
  u32 seq0 = sio_get_seq();
  exchange({0x01, 0x42, 0x00});
  const SioTraceEntry *buf = nullptr;
  u32 idx = 0;
  EXPECT_EQ(sio_get_trace(&buf, &idx), seq0 + 3);
  const SioTraceEntry &first = buf[(idx - 3) & (SIO_TRACE_CAPACITY - 1)];
  const SioTraceEntry &second = buf[(idx - 2) & (SIO_TRACE_CAPACITY - 1)];
  EXPECT_EQ(first.seq, seq0);
  EXPECT_EQ(first.tx, 0x01u);
  // An entry holds the addressed device from both sides of its byte, so the addressing byte is the
  // one where the value goes from 0 to 1.
  EXPECT_EQ(first.device_before, 0u);
  EXPECT_EQ(first.device_after, 1u);
  EXPECT_EQ(first.ctrl, kSelect);
  EXPECT_EQ(second.tx, 0x42u);
  EXPECT_EQ(second.rx, 0x41u);
}

TEST_F(SioPort, WatchdogReadsCountersFromAnotherThread) {
  sio_set_pad_connected(0, 1);
  std::atomic<bool> done{false};
  std::atomic<bool> monotonic{true};
  u32 start = sio_get_tx_writes();
  std::thread watchdog([&] {
    u32 last = 0;
    while (!done.load()) {
      u32 now = sio_get_tx_writes();
      int pending, countdown, card;
      u16 stat, ctl;
      sio_get_freeze_diag(&pending, &countdown, &stat, &ctl, &card);
      sio_get_freeze_diag(nullptr, nullptr, nullptr, nullptr, nullptr);
      // The thread only lowers a flag; the expectation is checked on the main thread after the
      // join.
      if (now < last) monotonic = false;
      last = now;
    }
  });
  for (int i = 0; i < 200; ++i) exchange({0x01, 0x42, 0x00, 0x00, 0x00});
  done = true;
  watchdog.join();
  EXPECT_TRUE(monotonic.load());
  // 200 exchanges of 5 bytes make 1000 writes.
  EXPECT_EQ(sio_get_tx_writes() - start, 1000u);
  int pending = -1, countdown = -1, card = -1;
  u16 stat = 0, ctl = 0xFFFF;
  sio_get_freeze_diag(&pending, &countdown, &stat, &ctl, &card);
  EXPECT_EQ(pending, 0);
  EXPECT_EQ(countdown, 0);
  EXPECT_EQ(stat, sio_peek_stat());
  // A control word of 0 shows that exchange leaves the port deselected.
  EXPECT_EQ(ctl, 0u);
  EXPECT_EQ(card, 0);
}

TEST_F(SioPort, AdvanceCountsOnlyCallsWithCycles) {
  u64 called = sio_get_advance_called(), work = sio_get_advance_with_work();
  // A zero advance moves neither counter. The next one counts as called but not as work, since
  // work needs a shift in progress.
  advance(0);
  advance(100);
  EXPECT_EQ(sio_get_advance_called() - called, 1u);
  EXPECT_EQ(sio_get_advance_with_work() - work, 0u) << "nothing on the wire";
  sio_set_pad_connected(0, 1);
  ctrl(kSelect);
  send(0x01);
  advance(100);
  EXPECT_EQ(sio_get_advance_with_work() - work, 1u);
}

// The synchronous pad path is chosen once per process, so it runs in a child.
TEST(SioPadSyncDeathTest, PadByteRepliesAtOnceAcknowledgeTimedAsAShift) {
  // The threadsafe style starts the test binary afresh for the child, so the variable set below is
  // in place before the child makes its one choice of path.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  psx_test::ScopedEnv env("PSX_SIO_PAD_SYNC_RX", "1");
  // The reply can be read right after the write, but the interrupt still waits 1088 + 170 = 1258
  // cycles. The checks are folded into one flag because the child reports through its exit code.
  EXPECT_EXIT(
      {
        g_i_stat = 0;
        sio_init();
        sio_set_pad_connected(0, 1);
        sio_write(kCtrl, kSelect);
        sio_write(kData, 0x01);
        bool ok = sio_peek_rx_data() == 0xFF && (sio_peek_stat() & 0x85u) == 0 &&
                  sio_cycles_to_irq(0xFF) == 1258u;
        sio_advance(1257);
        ok = ok && !(g_i_stat & 0x80u);
        sio_advance(1);
        ok = ok && (g_i_stat & 0x80u) && (sio_peek_stat() & 0x280u) == 0x280u;
        u32 audit[21];
        sio_get_card_arm_audit(audit);
        ok = ok && audit[7] == 1 && audit[8] == 1 && audit[11] == kSelect;
        sio_write(kCtrl, kSelect | 0x10u);
        g_i_stat = 0;
        sio_write(kData, 0x42);
        ok = ok && sio_peek_rx_data() == 0x41;
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// The kinds recorded into the starvation ring since `from`.
std::vector<u8> ring_kinds(u64 from) {
  std::vector<u8> kinds;
  for (u64 seq = from; seq < starvation_ring_total(); ++seq) {
    PsxStarvationRecord r{};
    // A record that cannot be fetched is left out and the walk goes on, so the list may be shorter
    // than the range.
    if (starvation_ring_get(seq, &r)) kinds.push_back(r.kind);
  }
  return kinds;
}

TEST_F(SioPort, AccessesAndPacingStepsReachTheStarvationRing) {
  sio_set_pad_connected(0, 1);
  u64 mark = starvation_ring_total();
  ctrl(kSelect);
  send(0x01);
  send(0x42);
  send(0x00);
  // control write, select, then per byte: write and started/buffered/dropped
  EXPECT_EQ(ring_kinds(mark), (std::vector<u8>{4, 12, 1, 7, 1, 8, 1, 9}));
  PsxStarvationRecord r{};
  // The record at mark + 2 is the first data write, behind the control write and the select.
  ASSERT_EQ(starvation_ring_get(mark + 2, &r), 1);
  EXPECT_EQ(r.value[0] & 0xFFu, 0x01u) << "the byte written";
  EXPECT_EQ(r.value[0] >> 16, kSelect) << "the control word";

  // This read records the current status before the mark is taken, so the next one finds nothing
  // changed.
  status();
  mark = starvation_ring_total();
  status();
  EXPECT_TRUE(ring_kinds(mark).empty()) << "an unchanged status is not recorded again";

  advance(1088);
  std::vector<u8> kinds = ring_kinds(mark);
  EXPECT_NE(std::find(kinds.begin(), kinds.end(), 10), kinds.end()) << "shift complete";
  mark = starvation_ring_total();
  ctrl(0);
  ctrl(0x40);
  // Each control write is recorded as 4, followed by its effect: 13 for the deselect, 14 for the
  // reset.
  EXPECT_EQ(ring_kinds(mark), (std::vector<u8>{4, 13, 4, 14}));
}

} // namespace
} // namespace sio_test
