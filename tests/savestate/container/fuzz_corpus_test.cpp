// Replays the fuzz corpus (containers from the writer and every input the
// fuzzer once crashed on) through the fuzz entry, so fixed faults stay fixed
// without clang.
#include "tests/savestate/savestate_fuzz_entry.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

TEST(SavestateFuzzCorpus, EveryInputRunsCleanly) {
  EXPECT_GT(psx_test::replay_fuzz_corpus(PSX_SAVESTATE_FUZZ_CORPUS, fuzz_savestate_input), 0u);
}
