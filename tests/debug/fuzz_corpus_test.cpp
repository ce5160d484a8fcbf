// Replays the fuzzing seeds through the request parser, so every run of the
// suite repeats what the fuzzer found worth keeping.
#include "tests/debug/request_fuzz_entry.h"

#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(DebugFuzzCorpus, EveryInputParsesOrFailsCleanly) {
  size_t count = 0;
  for (const auto &entry : std::filesystem::directory_iterator(PSX_DEBUG_FUZZ_CORPUS)) {
    const std::string bytes = psx_test::read_file(entry.path());
    fuzz_debug_request(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
    ++count;
  }
  EXPECT_GE(count, 5u);
}
