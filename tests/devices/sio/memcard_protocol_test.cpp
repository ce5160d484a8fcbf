// The card protocol over SIO0: read, write and identify with their check
// byte and flag byte, the transaction log, and the card acknowledge paths
// of the port.
#include <gtest/gtest.h>

#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "devices/sio/memcard.h"
#include "devices/sio/sio.h"
#include "devices/sio/memcard_proto.h"
#include "tests/devices/sio/memcard_fixture.h"

namespace sio_test {
namespace {

using MemcardProtocol = CardTest;

// The index is that of the slot to be filled next, so the newest closed record is one before it,
// and index 0 leads to the last slot. The reference points into the port's own ring, so a later
// exchange can change what it shows once the ring has come round.
const SioCardTxn &last_txn() {
  const SioCardTxn *buf = nullptr;
  u32 idx = 0;
  sio_get_card_txns(&buf, &idx, nullptr);
  return buf[(idx + SIO_CARD_TXN_CAPACITY - 1) % SIO_CARD_TXN_CAPACITY];
}

// The device acknowledges a byte to ask for another, so the last byte of a complete command gets
// none: n = 2 gives 1, 0. n must be at least 1, as back() needs an element.
std::vector<int> acks_all_but_last(size_t n) {
  std::vector<int> a(n, 1);
  a.back() = 0;
  return a;
}

TEST_F(MemcardProtocol, FirstReadOfSectorZeroThenFlagCleared) {
  bind();
  Reply r = exchange(read_command(0));
  ASSERT_EQ(r.rx.size(), 140u);
  const std::vector<u8> head = {0xFF, 0x08, 0x5A, 0x5D, 0x00, 0x00, 0x5C, 0x5D, 0x00, 0x00};
  EXPECT_EQ(std::vector<u8>(r.rx.begin(), r.rx.begin() + 10), head);
  std::vector<u8> frame(128, 0);
  frame[0] = 'M';
  frame[1] = 'C';
  // The frame's last byte is the XOR of the 127 before it: 'M' ^ 'C' = 0x4D ^ 0x43 = 0x0E.
  frame[127] = 0x0E;
  EXPECT_EQ(std::vector<u8>(r.rx.begin() + 10, r.rx.begin() + 138), frame);
  // The check byte is the XOR of both sector bytes and the data. Sector 0 adds nothing, and the
  // frame cancels itself out through its own last byte, so the result is 0.
  EXPECT_EQ(r.rx[138], 0x00) << "check byte";
  EXPECT_EQ(r.rx[139], 0x47);
  EXPECT_EQ(r.ack, acks_all_but_last(140));

  const SioCardTxn &t = last_txn();
  EXPECT_EQ(t.outcome, SIO_TXN_COMPLETED);
  EXPECT_EQ(t.cmd, 0x52);
  EXPECT_EQ(t.sector, 0);
  EXPECT_EQ(t.byte_count, 140);
  EXPECT_EQ(t.step_closed, 12);
  EXPECT_EQ(t.acked_address_bytes, 1);
  EXPECT_EQ(sio_get_card_txn_live(), nullptr);

  r = exchange(read_command(0));
  EXPECT_EQ(r.rx[1], 0x00) << "the flag byte is reported once";
  EXPECT_EQ(sio_card_protocol_active(), 0);
  EXPECT_GE(sio_get_mc_max_state(), 12u);
}

TEST_F(MemcardProtocol, WriteReachesTheFileOnceTheSaveEndedOnlyWithTheRightCheckByte) {
  bind();
  std::vector<u8> data(128);
  // The values step by 3 modulo 256 and so do not repeat within the 128 bytes; a shifted or
  // swapped byte would show in the comparisons.
  for (int i = 0; i < 128; ++i) data[i] = (u8)(i * 3 + 1);
  std::vector<u8> before = card_file(card_path(1));

  // The last argument spoils the check byte. The card still takes the whole command and answers
  // 0x4E at its end.
  Reply r = exchange(write_command(0x0123, data, 1));
  ASSERT_EQ(r.rx.size(), 138u);
  EXPECT_EQ(r.rx.back(), 0x4E);
  EXPECT_EQ(card_file(card_path(1)), before) << "nothing stored on a bad check byte";

  r = exchange(write_command(0x0123, data));
  // The flag byte is already 0x00, because the write with the bad check byte counted as a command
  // and cleared it. The last two values are the sector number coming back, 0x01 and then 0x23.
  std::vector<u8> head = {0xFF, 0x00, 0x5A, 0x5D, 0x00, 0x01, 0x23};
  EXPECT_EQ(std::vector<u8>(r.rx.begin(), r.rx.begin() + 7), head);
  EXPECT_EQ(std::vector<u8>(r.rx.end() - 4, r.rx.end()), (std::vector<u8>{0x00, 0x5C, 0x5D, 0x47}));
  EXPECT_EQ(r.ack, acks_all_but_last(138));
  EXPECT_EQ(card_file(card_path(1)), before) << "not while the save may go on";
  let_the_card_be_quiet();
  std::vector<u8> now = card_file(card_path(1));
  EXPECT_TRUE(std::equal(data.begin(), data.end(), now.begin() + 0x123 * 128)) << "on disk once the save ended";
  // Starts at 1, so the check fails if the call leaves it untouched.
  int dirty = 1;
  memcard_debug_info(0, nullptr, nullptr, nullptr, &dirty);
  EXPECT_EQ(dirty, 0);

  r = exchange(read_command(0x0123));
  EXPECT_TRUE(std::equal(data.begin(), data.end(), r.rx.begin() + 10));
}

TEST_F(MemcardProtocol, SectorsBeyondTheCard) {
  bind();
  std::vector<u8> before = card_file(card_path(1));
  // A card has 1,024 sectors, 0x0000 to 0x03FF, so 0x0400 is the first one past its end.
  Reply r = exchange(read_command(0x0400));
  EXPECT_EQ(std::count(r.rx.begin() + 10, r.rx.begin() + 138, 0xFF), 128);
  // An even number of equal bytes XORs to zero, so the 128 bytes of 0xFF drop out and only 0x04
  // from the sector number is left.
  EXPECT_EQ(r.rx[138], 0x04) << "check byte over 0x04, 0x00 and 128 x 0xFF";
  EXPECT_EQ(r.rx[139], 0xFF);
  r = exchange(write_command(0x0400, std::vector<u8>(128, 1)));
  EXPECT_EQ(r.rx.back(), 0xFF);
  EXPECT_EQ(card_file(card_path(1)), before);
}

TEST_F(MemcardProtocol, IdentifyAndRefusedCommand) {
  bind();
  Reply r = exchange({0x81, 0x53, 0, 0, 0, 0, 0, 0});
  // The last four bytes give the card's size: 0x0400 sectors of 0x0080 bytes, 131,072 in all.
  EXPECT_EQ(r.rx, (std::vector<u8>{0xFF, 0x08, 0x5A, 0x5D, 0x04, 0x00, 0x00, 0x80}));
  EXPECT_EQ(r.ack, acks_all_but_last(8));
  EXPECT_EQ(last_txn().outcome, SIO_TXN_COMPLETED);

  r = exchange({0x81, 0x41});
  EXPECT_EQ(r.rx, (std::vector<u8>{0xFF, 0xFF}));
  // The address byte is acknowledged because a card is there; the unknown command is not, which
  // ends the exchange.
  EXPECT_EQ(r.ack, (std::vector<int>{1, 0}));
  EXPECT_EQ(last_txn().outcome, SIO_TXN_REFUSED);
}

TEST_F(MemcardProtocol, EachCardKeepsItsOwnFlag) {
  bind();
  exchange(read_command(0));
  Reply r = exchange(read_command(0), kSelect | kPort2);
  EXPECT_EQ(r.rx[1], 0x08) << "port 2's card has not answered a command yet";
  r = exchange(read_command(0));
  EXPECT_EQ(r.rx[1], 0x00);
}

TEST_F(MemcardProtocol, DeselectMidReadAbortsAndTheNextCommandStartsFresh) {
  bind();
  u32 aborts = sio_get_mc_abort_count();
  std::vector<u8> cmd = read_command(0);
  // The 20 bytes cover the ten of the header and ten of data, so the deselect at the end of
  // exchange() falls inside the sector.
  exchange(std::vector<u8>(cmd.begin(), cmd.begin() + 20));
  EXPECT_EQ(last_txn().outcome, SIO_TXN_ABORTED);
  EXPECT_EQ(last_txn().byte_count, 20);
  EXPECT_EQ(sio_get_mc_abort_count(), aborts) << "a deselect is not a reset";
  EXPECT_EQ(sio_card_protocol_active(), 0);
  Reply r = exchange(read_command(0));
  EXPECT_EQ(r.rx[139], 0x47);
}

TEST_F(MemcardProtocol, ResetMidCommandClosesTheRecordAndCountsTheAbort) {
  bind();
  u32 aborts = sio_get_mc_abort_count();
  // Driven by hand because exchange() ends with a deselect, which would close the record as
  // aborted before the reset could.
  ctrl(kSelect);
  for (u8 b : {0x81, 0x52, 0x00}) {
    send(b);
    advance(1088);
    advance(170);
    g_i_stat = 0;
  }
  ctrl(0x40);
  EXPECT_EQ(sio_get_mc_abort_count(), aborts + 1);
  EXPECT_EQ(sio_get_mc_abort_state(), 3u);
  EXPECT_EQ(sio_get_mc_abort_ctrl(), 0x40u);
  EXPECT_EQ(last_txn().outcome, SIO_TXN_RESET);
  EXPECT_EQ(sio_card_protocol_active(), 0);
}

TEST_F(MemcardProtocol, NoCardNoAcknowledge) {
  u32 probes = sio_get_mc_probe_count();
  Reply r = exchange({0x81, 0x52});
  EXPECT_EQ(r.ack, (std::vector<int>{0, 0}));
  // One probe is counted for the exchange, not one for each of its two bytes.
  EXPECT_EQ(sio_get_mc_probe_count(), probes + 1);
}

// The card's acknowledge while the guest has not yet taken the previous SIO
// interrupt: retried every 16 cycles until I_STAT bit 7 clears.
TEST_F(MemcardProtocol, AcknowledgeRetriedWhileTheLastInterruptIsPending) {
  bind();
  ctrl(kSelect);
  send(0x81);
  advance(1088);
  // Set before the 170 cycles to the acknowledge have passed, so the acknowledge finds the earlier
  // interrupt still untaken when it falls due.
  g_i_stat = 0x80u;
  advance(170);
  EXPECT_EQ(sio_cycles_to_irq(0xFF), 16u) << "deferred";
  EXPECT_EQ(status() & 0x200u, 0u) << "no new interrupt request";
  for (int i = 0; i < 3; ++i) {
    advance(16);
    EXPECT_EQ(sio_cycles_to_irq(0xFF), 16u) << "still deferred, retry " << i;
  }
  u32 ring_before = sio_get_irq_ring(nullptr, nullptr);
  g_i_stat = 0;
  // The flag was cleared just after a retry. Clearing it does not deliver anything by itself: the
  // next retry is a full 16 cycles on, so 15 bring nothing and the 16th does.
  advance(15);
  EXPECT_EQ(g_i_stat & 0x80u, 0u);
  advance(1);
  EXPECT_EQ(g_i_stat & 0x80u, 0x80u) << "delivered at the next retry";
  EXPECT_EQ(sio_get_irq_ring(nullptr, nullptr), ring_before + 1);
  // All bits set means that no interrupt is due.
  EXPECT_EQ(sio_cycles_to_irq(0xFF), 0xFFFFFFFFu);
}

// A deselect while the card's acknowledge is pending delivers it at once;
// a deferred one is armed again after the exchange ends.
TEST_F(MemcardProtocol, DeselectDeliversOrRearmsThePendingAcknowledge) {
  bind();
  ctrl(kSelect);
  send(0x81);
  advance(1088);
  // Only 100 of the 170 cycles have passed, so the interrupt seen after the deselect did not come
  // from its timer running out.
  advance(100);
  ctrl(kSelect & ~0x2u); // transmit stays enabled: only the select falls
  EXPECT_EQ(g_i_stat & 0x80u, 0x80u) << "delivered at the deselect";
  EXPECT_EQ(sio_cycles_to_irq(0xFF), 0xFFFFFFFFu);

  ctrl(kSelect);
  send(0x81);
  advance(1088);
  advance(100); // I_STAT bit 7 is still set from before
  ctrl(kSelect & ~0x2u);
  // The exchange is over, but its acknowledge outlives it and keeps the 16-cycle retry until the
  // guest clears bit 7.
  EXPECT_EQ(sio_cycles_to_irq(0xFF), 16u) << "deferred at the deselect, armed again";
  EXPECT_EQ(sio_card_protocol_active(), 0);
  g_i_stat = 0;
  advance(16);
  EXPECT_EQ(g_i_stat & 0x80u, 0x80u) << "delivered after the exchange ended";
}

} // namespace
} // namespace sio_test
