// The card check through the real handler against a card model: the four
// bytes, the card's flag byte and its reports, the first answer, the step-4
// byte the fix-up leaves out, and a step number it has no step for.
#include "tests/translated/bios/cards/cards_fixture.h"

#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"

namespace cards_test {
namespace {

using pads_test::control;
using pads_test::kFlagCheckOff;
using pads_test::kPortState;

class CardCheckTest : public CardsTest {};

TEST_F(CardCheckTest, ACardAnswersOrReportsItsFlagByte) {
  struct Case {
    const char *what;
    // Bits 2 and 3 decide the early end: 0x08 alone reports a new card (0x2000), while 0x0C has
    // both bits and reports a failure (0x8000), so bit 2 wins.
    u8 flag;
    // A nonzero off skips both flag tests, so 0x0C then runs through all four bytes to done; a
    // nonzero quiet drops only the fourth byte, and the report is still done.
    u32 off, quiet;
    std::map<u32, u8> answers;
    std::vector<u8> sent;
    // The port's state byte afterwards: 1 even when a flag bit ended the check, 0x21 only for the
    // wrong answer.
    u8 state;
    Report report;
    u32 a8, aa;
  };
  const Report done{kCardClass, 4, false, false}, failed{kCardClass, 0x8000, true, true};
  const Case cases[] = {
      {"clean", 0x00, 0, 0, {}, {0x81, 0x52, 0x00, 0x00}, 1, done, 0, 0},
      {"step 4's byte left out", 0x00, 0, 1, {}, {0x81, 0x52, 0x00}, 1, done, 0, 0},
      {"a new card", 0x08, 0, 0, {}, {0x81, 0x52, 0x00}, 1, {kCardClass, 0x2000, true, true}, 0, 1},
      {"a failed card", 0x0C, 0, 0, {}, {0x81, 0x52, 0x00}, 1, failed, 1, 0},
      {"bit 2 alone", 0x04, 0, 0, {}, {0x81, 0x52, 0x00}, 1, failed, 1, 0},
      {"a new card, tests off", 0x08, 1, 0, {}, {0x81, 0x52, 0x00, 0x00}, 1, done, 0, 0},
      {"a failed card, tests off", 0x0C, 1, 0, {}, {0x81, 0x52, 0x00, 0x00}, 1, done, 0, 0},
      {"no 0x5A", 0x00, 0, 0, {{2, 0x00}}, {0x81, 0x52, 0x00, 0x00}, 0x21, failed, 1, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    arm(1, 0, kCardCheck, 0, 0);
    put_word(kFlagCheckOff, c.off);
    put_word(kStep4Quiet, c.quiet);
    CardModel model;
    model.flag = c.flag;
    model.answer_at = c.answers;
    in_all_modes([&](RunMode) {
      // Each mode gets its own copy of the model, so nothing a run changes in the card reaches the
      // next.
      port_.plug(1, card_device(std::make_shared<CardModel>(model)));
      run_operation();
      EXPECT_EQ(port_.sent(1), c.sent);
      EXPECT_EQ(port_.log()[1], control(0x3003u)) << "step 1 selects port 1";
      EXPECT_EQ(cpu.read_byte(kPortState + 1), c.state);
      EXPECT_EQ(reports(), std::vector<Report>{c.report}) << "one report";
      EXPECT_EQ(a0_calls(0xA8u).size(), c.a8);
      EXPECT_EQ(a0_calls(0xAAu).size(), c.aa);
      // The last row also makes an A8h call but ends in state 0x21, so its event port is not
      // checked.
      if (c.a8 + c.aa && c.state == 1) { EXPECT_EQ(word(kEventPort), 1u); }
    });
  }
}

TEST_F(CardCheckTest, AStepItHasNoneForIsMinusOneWithNothingTouched) {
  put_word(pads_test::kCurrentPort, 1);
  record_stores();
  // Both neighbours of the valid steps 1 to 4, and -1, which a signed test of the upper bound
  // alone would let through.
  for (u32 step : {0u, 5u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(step);
    put_word(pads_test::kStep, step);
    in_all_modes([&](RunMode) {
      fresh();
      // SIO0 is left pending so that a stray acknowledge would show as a cleared bit 7.
      g_i_stat = 0x80u;
      EXPECT_EQ(call(kCardCheck), 0xFFFFFFFFu);
      EXPECT_TRUE(stores().empty());
      EXPECT_TRUE(port_.log().empty());
      EXPECT_EQ(g_i_stat, 0x80u);
    });
  }
}

} // namespace
} // namespace cards_test
