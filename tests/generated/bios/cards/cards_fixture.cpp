/*
 * Builds the card tests' set-up on the pad driver's: it loads the kernel listings, puts the SIO
 * record and answers the kernel calls the tests later look up.
 */
#include "tests/generated/bios/cards/cards_fixture.h"

#include "core/irq/irq_regs.h"

#include <algorithm>

namespace cards_test {

void CardsTest::SetUp() {
  PadsTest::SetUp();
  load_kernel_listings();
  put_record(pads_test::kSioRecord, kHandler, kSioVerifier);
  for (u32 fn : {0xA7u, 0xA8u, 0xAAu}) kernel_call(0xA0u, fn, 0);
  // List membership and the mask bit are sampled during the delivery, since either may change
  // afterwards.
  stub(pads_test::kDeliver, 0, psx_test::kCallerSaved, [this](CPUState &, const psx_test::StubCall &c) {
    reports_.push_back({c.gpr[4], c.gpr[5], on_list1(), (g_i_mask & 0x80u) != 0});
  });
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
