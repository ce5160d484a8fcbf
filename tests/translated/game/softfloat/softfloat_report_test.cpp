// The double library's error reporter in every run mode.
#include "tests/translated/game/softfloat/softfloat_fixture.h"

namespace softfloat_test {
namespace {

using ReportTest = SoftFloatTest;

// Exercises the reporter with known and unknown error numbers: both arguments are stored whatever
// the number, while an event goes out just for 33 (0x301) and 34 (0x302), so 35 and 0 must leave
// the delivered list empty.
TEST_F(ReportTest, StoresBothWordsAndDeliversTheSpecOfItsErrorNumber) {
  struct Case {
    u32 errno_, origin;
    std::vector<u32> specs;
  };
  const Case cases[] = {{33, 6, {0x301}}, {34, 11, {0x302}}, {35, 17, {}}, {0, 0, {}}};
  for (const Case &c : cases) {
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kReport, {c.errno_, c.origin}), 0u);
      EXPECT_EQ(report(), (std::pair<u32, u32>{c.errno_, c.origin}));
      EXPECT_EQ(delivered(), c.specs) << c.errno_;
    });
  }
}

// The stored pair is overwritten, but deliveries accumulate in call order.
TEST_F(ReportTest, TwoReportsKeepTheSecondAndDeliverBoth) {
  in_all_modes([&](RunMode) {
    call(kReport, {34, 15});
    call(kReport, {33, 6});
    EXPECT_EQ(report(), (std::pair<u32, u32>{33, 6}));
    EXPECT_EQ(delivered(), (std::vector<u32>{0x302, 0x301}));
  });
}

} // namespace
} // namespace softfloat_test
