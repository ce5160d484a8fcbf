// Verdict bits that hold for one generation.
#include "core/dispatch/dispatch.h"
#include "core/dispatch/gen_bits.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Pins down a bit set whose contents count only for the generation they were stored at. The
// fixture sizes it for 200, the tests set and query pairs of generation and index, and TearDown
// frees whatever buffer the last sizing left in bits.words.
class GenBitsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(psx_gen_bits_size(&bits, 200)); }
  void TearDown() override { free(bits.words); }
  PsxGenBits bits = PSX_GEN_BITS_INIT;
};

TEST(GenBits, AnUnsizedSetAnswersNoAndIgnoresSets) {
  PsxGenBits none = PSX_GEN_BITS_INIT;
  EXPECT_FALSE(psx_gen_bits_test(&none, 0, 0));
  psx_gen_bits_set(&none, 0, 0);
  EXPECT_FALSE(psx_gen_bits_test(&none, 0, 0));
}

TEST_F(GenBitsTest, ABitHoldsOnlyAtTheGenerationItWasSetAt) {
  psx_gen_bits_set(&bits, 7, 130);
  EXPECT_TRUE(psx_gen_bits_test(&bits, 7, 130));
  EXPECT_FALSE(psx_gen_bits_test(&bits, 7, 129)) << "its neighbour was never set";
  EXPECT_FALSE(psx_gen_bits_test(&bits, 8, 130));
}

TEST_F(GenBitsTest, ASetAtANewGenerationForgetsTheOldBits) {
  psx_gen_bits_set(&bits, 1, 3);
  psx_gen_bits_set(&bits, 1, 64);
  // Bit 5 shares a word with 3 but not, for words of up to 64 bits, with 64, so the old bits must
  // stop counting across the whole set, not just in the word being written.
  psx_gen_bits_set(&bits, 2, 5);
  EXPECT_TRUE(psx_gen_bits_test(&bits, 2, 5));
  EXPECT_FALSE(psx_gen_bits_test(&bits, 2, 3)) << "a generation-1 verdict must not come back at 2";
  EXPECT_FALSE(psx_gen_bits_test(&bits, 2, 64));
  EXPECT_FALSE(psx_gen_bits_test(&bits, 1, 3));
}

TEST_F(GenBitsTest, ResizingClearsEveryBitAndBitsPastTheEndAreNeverSet) {
  psx_gen_bits_set(&bits, 0, 200);
  EXPECT_TRUE(psx_gen_bits_test(&bits, 0, 200)) << "the last bit sized for";
  ASSERT_TRUE(psx_gen_bits_size(&bits, 10));
  EXPECT_FALSE(psx_gen_bits_test(&bits, 0, 200));
  psx_gen_bits_set(&bits, 0, 1u << 20);
  EXPECT_FALSE(psx_gen_bits_test(&bits, 0, 1u << 20));
}

} // namespace
