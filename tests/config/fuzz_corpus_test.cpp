// Replays the fuzzing corpus through the loader, so every run of the suite
// repeats what the fuzzer found worth keeping.
#include "tests/config/game_config_fuzz_entry.h"

#include "tests/support/test_env.h"

#include <gtest/gtest.h>

TEST(GameConfigFuzzCorpus, EveryInputLoadsOrFailsCleanly) {
  EXPECT_GT(psx_test::replay_fuzz_corpus(PSX_CONFIG_FUZZ_CORPUS, fuzz_load_game_config), 0u);
}
