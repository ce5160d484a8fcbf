// Replays the fuzz corpus (containers from the writer and every input the
// fuzzer once crashed on) through the fuzz entry, so fixed faults stay fixed
// without clang.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/savestate/savestate_fuzz_entry.h"
#include "tests/support/test_env.h"

TEST(SavestateFuzzCorpus, EveryInputRunsCleanly) {
  size_t n = 0;
  for (const auto &e : std::filesystem::directory_iterator(PSX_SAVESTATE_FUZZ_CORPUS)) {
    const std::string bytes = psx_test::read_file(e.path());
    SCOPED_TRACE(e.path().filename().string());
    fuzz_savestate_input(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
    ++n;
  }
  EXPECT_GT(n, 0u);
}
