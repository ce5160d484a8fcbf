// The step dispatchers of a sector read and write: the step comes from the
// ROM's table by the step number, with the registers each step expects;
// out of range is -1 with nothing touched.
#include "tests/translated/bios/cards/cards_fixture.h"

#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"

namespace cards_test {
namespace {

using pads_test::kCurrentPort;
using pads_test::kStep;

class CardStepDispatchTest : public CardsTest {
 protected:
  void SetUp() override {
    CardsTest::SetUp();
    put_word(kSectors, 0x0111u);
    put_word(kSectors + 4, 0x0234u);
    put_word(kSelectors, 0x02u);
    put_word(kSelectors + 4, 0x13u);
  }
};

TEST_F(CardStepDispatchTest, EachStepFindsThePortItsSectorAndTheIoBase) {
  // The step's byte shows which step ran and what it found: the port's
  // selector, its sector's bytes; the write's frame is gone again.
  struct Case {
    u32 dispatch, step, port;
    u8 sent;
    u32 verdict;
  };
  const Case cases[] = {{kReadDispatch, 1, 1, 0x84, 0},          {kReadDispatch, 5, 0, 0x01, 0xFFFFFFFFu},
                        {kReadDispatch, 6, 1, 0x34, 0},          {kWriteDispatch, 1, 0, 0x83, 0},
                        {kWriteDispatch, 5, 1, 0x02, 0xFFFFFFFFu}, {kWriteDispatch, 6, 0, 0x11, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.dispatch << " step " << c.step << " port " << c.port);
    put_word(kCurrentPort, c.port);
    put_word(kStep, c.step);
    in_all_modes([&](RunMode) {
      fresh();
      put_half(0x1F80104Au, 0x1003u | (c.port ? 0x2000u : 0u));
      port_.plug((int)c.port, psx_test::sio_no_device());
      EXPECT_EQ(call(c.dispatch), c.verdict);
      EXPECT_EQ(port_.sent((int)c.port), std::vector<u8>{c.sent});
      EXPECT_EQ(word(kStep), c.step);
    });
  }
}

TEST_F(CardStepDispatchTest, AStepNumberOutsideTheTableIsMinusOneWithNothingTouched) {
  struct Case {
    u32 dispatch, step;
  };
  const Case cases[] = {{kReadDispatch, 0},
                        {kReadDispatch, 14},
                        {kReadDispatch, 0xFFFFFFFFu},
                        {kWriteDispatch, 0},
                        {kWriteDispatch, 11}};
  put_word(kCurrentPort, 1);
  record_stores();
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.dispatch << " step " << c.step);
    put_word(kStep, c.step);
    in_all_modes([&](RunMode) {
      fresh();
      g_i_stat = 0x80u;
      EXPECT_EQ(call(c.dispatch), 0xFFFFFFFFu);
      EXPECT_TRUE(stores().empty()) << "no frame, no register";
      EXPECT_TRUE(port_.log().empty());
      EXPECT_EQ(g_i_stat, 0x80u);
    });
  }
}

} // namespace
} // namespace cards_test
