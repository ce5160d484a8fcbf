#include "platform/fatal_halt/fatal_halt.h"

#include <gtest/gtest.h>

TEST(FatalHaltDeathTest, PrintsTheMessageAndExitsWithOne) {
  EXPECT_EXIT(psx_fatal_halt("BIOS thread fiber table full"), ::testing::ExitedWithCode(1),
              "^vantrelix: FATAL: BIOS thread fiber table full\n$");
  EXPECT_EXIT(psx_fatal_halt(nullptr), ::testing::ExitedWithCode(1), "^vantrelix: FATAL: \\(fatal\\)\n$");
  // A message that names the program already does not name it twice.
  EXPECT_EXIT(psx_fatal_halt("vantrelix: the BIOS stopped"), ::testing::ExitedWithCode(1),
              "^vantrelix: FATAL: the BIOS stopped\n$");
}
