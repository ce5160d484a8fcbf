// The step dispatchers of a sector read and write: the step comes from the
// ROM's table by the step number, with the registers each step expects;
// out of range is -1 with nothing touched. The steps are stand-ins here.
#include "tests/generated/bios/cards/cards_fixture.h"

#include "core/irq/irq_regs.h"

namespace cards_test {
namespace {

using pads_test::kCurrentPort;
using pads_test::kStep;

constexpr u32 kReadSteps[13] = {0x2BAC, 0x2C18, 0x2C4C, 0x2CF8, 0x2D2C, 0x2D60, 0x2D74,
                                0x2D88, 0x2DB8, 0x2DCC, 0x2E28, 0x2E74, 0x2ED0};
constexpr u32 kWriteSteps[10] = {0x2F9C, 0x3014, 0x3048, 0x30EC, 0x3120, 0x3168, 0x31BC, 0x31E4, 0x31F8, 0x3228};
// Where each dispatcher goes when the number is out of range.
constexpr u32 kReadOut = 0x2F38u, kWriteOut = 0x3304u;

class CardStepDispatchTest : public CardsTest {
 protected:
  void SetUp() override {
    CardsTest::SetUp();
    put_word(kSectors, 0x0111u);
    put_word(kSectors + 4, 0x0123u);
    // Every step a stand-in giving its own verdict; the write's leave its
    // frame as the shared exit does.
    for (u32 s : kReadSteps) stub(s, 0x5100u + s);
    for (u32 s : kWriteSteps)
      stub(s, 0x5100u + s, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &c) {
        EXPECT_EQ(m.read_word(c.gpr[29] + 20), c.gpr[31]) << "the caller's ra in the frame";
        m.gpr[29] += 24;
      });
    stub(kReadOut, 0xFFFFFFFFu);
    stub(kWriteOut, 0xFFFFFFFFu);
  }
};

TEST_F(CardStepDispatchTest, EachStepFindsThePortItsSectorAndTheIoBase) {
  struct Case {
    u32 dispatch, step, port, target;
  };
  const Case cases[] = {{kReadDispatch, 1, 1, kReadSteps[0]},   {kReadDispatch, 7, 0, kReadSteps[6]},
                        {kReadDispatch, 13, 1, kReadSteps[12]}, {kWriteDispatch, 1, 0, kWriteSteps[0]},
                        {kWriteDispatch, 6, 1, kWriteSteps[5]}, {kWriteDispatch, 10, 1, kWriteSteps[9]}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.dispatch << " step " << c.step << " port " << c.port);
    put_word(kCurrentPort, c.port);
    put_word(kStep, c.step);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(c.dispatch), 0x5100u + c.target);
      ASSERT_EQ(stub_calls(c.target).size(), 1u);
      const psx_test::StubCall &s = stub_calls(c.target)[0];
      const bool read = c.dispatch == kReadDispatch;
      EXPECT_EQ(s.gpr[4], c.port);
      EXPECT_EQ(s.gpr[read ? 5 : 6], c.target) << "its own address";
      EXPECT_EQ(s.gpr[read ? 6 : 5], 4 * c.port);
      EXPECT_EQ(s.gpr[7], 0u);
      EXPECT_EQ(s.gpr[2], c.port ? 0x0123u : 0x0111u);
      EXPECT_EQ(s.gpr[3], 0x1F800000u);
      EXPECT_EQ(s.gpr[31], psx_test::kSentinelRa);
    });
  }
}

TEST_F(CardStepDispatchTest, AStepNumberOutsideTheTableIsMinusOneWithNothingTouched) {
  struct Case {
    u32 dispatch, step, out;
  };
  const Case cases[] = {{kReadDispatch, 0, kReadOut},    {kReadDispatch, 14, kReadOut},
                        {kReadDispatch, 0xFFFFFFFFu, kReadOut}, {kWriteDispatch, 0, kWriteOut},
                        {kWriteDispatch, 11, kWriteOut}};
  put_word(kCurrentPort, 1);
  record_stores();
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.dispatch << " step " << c.step);
    put_word(kStep, c.step);
    in_all_modes([&](RunMode) {
      fresh();
      g_i_stat = 0x80u;
      EXPECT_EQ(call(c.dispatch), 0xFFFFFFFFu);
      EXPECT_EQ(stub_calls(c.out).size(), 1u);
      EXPECT_TRUE(stores().empty()) << "no frame, no register";
      EXPECT_TRUE(port_.log().empty());
      EXPECT_EQ(g_i_stat, 0x80u);
    });
  }
}

} // namespace
} // namespace cards_test
