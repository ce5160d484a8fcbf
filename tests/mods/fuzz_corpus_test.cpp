// Replays the fuzzing corpora through the readers, so every run of the
// suite repeats what the fuzzers found worth keeping.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/mods/mods_fuzz_entries.h"
#include "tests/support/test_env.h"

namespace {

size_t replay(const char *folder, void (*run)(const uint8_t *, size_t)) {
  size_t count = 0;
  for (const auto &entry :
       std::filesystem::directory_iterator(std::filesystem::path(PSX_MODS_FUZZ_CORPORA) / folder / "fuzz_corpus")) {
    const std::string bytes = psx_test::read_file(entry.path());
    run(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
    ++count;
  }
  return count;
}

} // namespace

TEST(ModsFuzzCorpus, EveryInputReadsOrFailsCleanly) {
  EXPECT_GT(replay("zip", fuzz_zip_archive), 0u);
  EXPECT_GT(replay("deflate", fuzz_inflate), 0u);
  EXPECT_GT(replay("manifest", fuzz_read_manifest), 0u);
}
