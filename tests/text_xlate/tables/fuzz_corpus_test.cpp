// Replays the fuzzing corpus through the table reader, so every run of the
// suite repeats what the fuzzer found worth keeping.
#include "tests/text_xlate/table_fuzz_entry.h"

#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(XlateFuzzCorpus, EveryInputReadsOrFailsCleanly) {
  size_t count = 0;
  for (const auto &entry : std::filesystem::directory_iterator(PSX_XLATE_FUZZ_CORPUS)) {
    const std::string bytes = psx_test::read_file(entry.path());
    fuzz_xlate_table(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
    ++count;
  }
  EXPECT_GE(count, 5u);
}
