#include "platform/fatal_halt/fatal_halt.h"

#include <gtest/gtest.h>

TEST(FatalHaltDeathTest, PrintsTheMessageAndExitsWithOne) {
  EXPECT_EXIT(psx_fatal_halt("BIOS thread fiber table full"), ::testing::ExitedWithCode(1),
              "FATAL: BIOS thread fiber table full");
  EXPECT_EXIT(psx_fatal_halt(nullptr), ::testing::ExitedWithCode(1), "FATAL: \\(fatal\\)");
}
