// Replays the fuzz corpora (seeds and every input a fuzzer once failed on)
// through the fuzz entries, so fixed faults stay fixed without clang.
#include "tests/disc/cdrom/cdrom_fuzz_entry.h"
#include "tests/disc/disc_fuzz_entry.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

TEST(DiscFuzzCorpus, EveryInputRunsCleanly) {
  EXPECT_GT(psx_test::replay_fuzz_corpus(PSX_DISC_FUZZ_CORPUS, fuzz_disc_input), 0u);
}

TEST(CdromFuzzCorpus, EveryInputRunsCleanly) {
  EXPECT_GT(psx_test::replay_fuzz_corpus(PSX_CDROM_FUZZ_CORPUS, fuzz_cdrom_input), 0u);
}
