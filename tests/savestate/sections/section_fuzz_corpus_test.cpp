// Replays the savestate-section corpus (seeds and every input the fuzzer
// once failed on), so fixed faults stay fixed without clang.
#include "tests/savestate/sections/section_fuzz_entry.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

TEST(SavestateSectionFuzzCorpus, EveryInputRunsCleanly) {
  EXPECT_GT(psx_test::replay_fuzz_corpus(PSX_SAVESTATE_SECTION_FUZZ_CORPUS, fuzz_savestate_section), 0u);
}
