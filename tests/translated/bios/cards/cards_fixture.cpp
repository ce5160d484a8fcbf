/*
 * Runs card operations against a modelled memory card without real interrupts. arm() writes the
 * operation's parameters into the driver's memory, and run_operation() then raises SIO0 by hand,
 * calling the handler for each step and moving the data bytes itself. The device from
 * card_device() answers every byte by its position in the exchange. Events are caught by a stub
 * that notes the state of the interrupt list and mask at the moment of the call, which is how
 * tests see the order of an ending.
 */
#include "tests/translated/bios/cards/cards_fixture.h"

#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"

#include <algorithm>

namespace cards_test {

void CardsTest::SetUp() {
  PadsTest::SetUp();
  load_kernel_listings();
  put_record(pads_test::kSioRecord, kHandler, kSioVerifier);
  for (u32 fn : {0xA7u, 0xA8u, 0xAAu}) kernel_call(0xA0u, fn, 0);
  // The list and I_MASK have to be sampled inside the stub, because the handler may change both
  // after the delivery returns.
  stub(pads_test::kDeliver, 0, psx_test::kCallerSaved, [this](CPUState &, const psx_test::StubCall &c) {
    reports_.push_back({c.gpr[4], c.gpr[5], on_list1(), (g_i_mask & 0x80u) != 0});
  });
}

psx_test::SioDevice card_device(std::shared_ptr<CardModel> card) {
  return [card](u32 i, u8 sent) {
    CardModel &c = *card;
    const auto reply = [&](u8 answer, bool last = false) {
      // An entry in answer_at replaces only the reply; the model still latches the command, sector
      // and data it was sent.
      const auto o = c.answer_at.find(i);
      return psx_test::SioReply{o == c.answer_at.end() ? answer : o->second, last ? 0u : 1u, false,
                                last ? c.end_hold : 0u};
    };
    switch (i) {
    case 0: return reply(0xFF);
    case 1: c.command = sent; return reply(c.flag);
    case 2: return reply(0x5A);
    case 3: return reply(0x5D);
    case 4: c.high = sent; return reply(0x00);
    case 5: c.low = sent; return reply(0x00);
    default: break;
    }
    if (c.command == 0x52) {
      if (i == 6) return reply(0x5C);
      if (i == 7) return reply(0x5D);
      if (i == 8) return reply(c.high);
      if (i == 9) return reply(c.low);
      // Bytes 10 to 137 carry frame offsets 0 to 127.
      if (i < 138) return reply(c.frame()[i - 10]);
      if (i == 138) {
        u8 x = c.high ^ c.low;
        for (u32 k = 0; k < 128; ++k) x ^= c.frame()[k];
        return reply(x);
      }
      if (i == 139) return reply(c.end, true);
    } else if (c.command == 0x57) {
      if (i < 134) {
        c.written[i - 6] = sent;
        return reply(0x00);
      }
      if (i == 134) {
        c.check = sent;
        return reply(0x00);
      }
      if (i == 135) return reply(0x5C);
      if (i == 136) return reply(0x5D);
      if (i == 137) {
        u8 x = c.high ^ c.low;
        for (u8 b : c.written) x ^= b;
        // The end byte is the same whether or not the sum matches, so a bad checksum shows only as
        // an unchanged frame.
        if (x == c.check) std::copy(c.written, c.written + 128, c.frame());
        return reply(c.end, true);
      }
    }
    return psx_test::SioReply{};
  };
}

void CardsTest::arm(u32 p, u32 slot, u32 dispatcher, u32 sector, u32 buffer) {
  put_word(pads_test::kCurrentPort, p);
  put_word(kSelectors + 4 * p, p * 16 + slot);
  put_word(kDispatchers + 4 * p, dispatcher);
  put_word(kSectors + 4 * p, sector);
  put_word(kBuffers + 4 * p, buffer);
  // A recognisable filler, so a test can tell whether a step has seeded the sum.
  put_word(kChecksums + 4 * p, 0x5A5A5A5Au);
  cpu.write_byte(pads_test::kPortState + p, dispatcher == kWriteDispatch ? 4 : dispatcher == kReadDispatch ? 2 : 0);
  put_word(pads_test::kStep, 0);
  put_word(kDelivered, 0);
  put_word(kDataFlag, 0);
  put_word(kSettle, 0);
  set_list(1, {pads_test::kSioRecord});
}

u32 CardsTest::run_operation(u32 interrupts) {
  const u32 p = word(pads_test::kCurrentPort);
  // Taken before the loop, since the state byte changes when the operation ends.
  const bool read = cpu.read_byte(pads_test::kPortState + p) == 2;
  const u32 buffer = word(kBuffers + 4 * p);
  u32 count = 0, runs = 0;
  fresh();
  reports_.clear();
  // Both endings, 1 and 0x21, set bit 0; the limit stops an operation that never ends.
  for (u32 n = 0; n < interrupts && !(cpu.read_byte(pads_test::kPortState + p) & 1); ++n) {
    g_i_stat |= 0x80u;
    g_i_mask |= 0x81u;
    if (word(kDataFlag)) {
      const u8 in = (u8)cpu.read_byte(0x1F801040u);
      const u8 out = read ? 0 : (u8)cpu.read_byte(buffer + count);
      if (read) cpu.write_byte(buffer + count, in);
      put_word(kChecksums + 4 * p, word(kChecksums + 4 * p) ^ (read ? in : out));
      cpu.write_byte(0x1F801040u, out);
      g_i_stat &= ~0x80u;
      // A read's last data byte is left to step 12, so 127 are moved here, while a write sends all
      // 128. Clearing the flag hands the next interrupt back to the handler.
      if (++count == (read ? 127u : 128u)) put_word(kDataFlag, 0);
      continue;
    }
    call(kHandler);
    ++runs;
  }
  // Data bytes are not counted: a full read gives 13 and a full write 10.
  return runs;
}

std::vector<u32> CardsTest::a0_calls(u32 fn) {
  std::vector<u32> a0;
  for (const psx_test::StubCall &c : kernel_calls(0xA0u, fn)) a0.push_back(c.gpr[4]);
  return a0;
}

bool CardsTest::on_list1() {
  const std::vector<u32> l = list(1);
  return std::find(l.begin(), l.end(), pads_test::kSioRecord) != l.end();
}

} // namespace cards_test
