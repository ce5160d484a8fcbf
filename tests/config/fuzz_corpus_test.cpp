// Replays the fuzzing corpus through the loader, so every run of the suite
// repeats what the fuzzer found worth keeping.
#include "tests/config/game_config_fuzz_entry.h"

#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(GameConfigFuzzCorpus, EveryInputLoadsOrFailsCleanly) {
  size_t count = 0;
  for (const auto &entry : std::filesystem::directory_iterator(PSX_CONFIG_FUZZ_CORPUS)) {
    const std::string bytes = psx_test::read_file(entry.path());
    fuzz_load_game_config(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
    ++count;
  }
  EXPECT_GT(count, 0u);
}
