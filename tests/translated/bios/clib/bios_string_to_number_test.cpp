// The string-to-number engine over a table of texts and bases, its error
// words, its end pointer and the decimal number run through it, in every run
// mode.
#include "translated/bios/clib/guest_bios_clib.h"
#include "translated/bios/guest_bios.h"
#include "tests/translated/bios/clib/clib_fixture.h"

namespace clib_test {
namespace {

// Where the second error word lies (the kernel word at bios_boot_pointer
// names it), and what both hold before a run: an earlier error number.
constexpr u32 kError2 = 0x80043000u;
constexpr u32 kEarlier = 0x5Au;
constexpr u32 kUntouched = 0xDEADBEEFu;

class StringToNumberTest : public ClibTest {
 protected:
  void SetUp() override {
    ClibTest::SetUp();
    put_word(bios_boot_pointer, kError2);
    reset_words();
  }
  void reset_words() {
    put_word(bios_clib_error_number, kEarlier);
    put_word(kError2, kEarlier);
    put_word(kResult, kUntouched);
  }
};

struct Case {
  const char *text;
  u32 base, value;
  u32 end;   // the end pointer as an offset from the text
  u32 error; // both error words after the run (kEarlier: none written)
};

const Case kCases[] = {
    {"0x1A", 0, 26, 4, kEarlier},
    {"017", 0, 15, 3, kEarlier},
    {"08", 0, 0, 1, kEarlier},
    {"0X1A", 0, 0, 1, kEarlier},
    {"00x1", 0, 1, 4, kEarlier},
    {"-0x10", 0, (u32)-16, 5, kEarlier},
    {"0", 0, 0, 1, kEarlier},
    {"  -42", 10, (u32)-42, 5, kEarlier},
    {"+7", 10, 7, 2, kEarlier},
    {"\t\n\v\f\r 9", 10, 9, 7, kEarlier},
    {"- 5", 10, 0, 1, kEarlier},
    {"+-5", 10, 0, 1, kEarlier},
    {"12a", 10, 12, 2, kEarlier},
    {"12 3", 10, 12, 2, kEarlier},
    {"7\xB5", 10, 7, 1, kEarlier},
    {"\xB5" "7", 10, 0, 0, kEarlier}, // a byte 0x80-0xFF first is no blank, sign or digit
    {"2147483647", 10, 0x7FFFFFFFu, 10, kEarlier},
    {"-2147483647", 10, 0x80000001u, 11, kEarlier},
    {"2147483648", 10, 0x7FFFFFFFu, 9, 34},
    {"-2147483648", 10, 0x80000000u, 10, 34},
    {"5000000000", 10, 0x7FFFFFFFu, 9, 34},
    {"", 10, 0, 0, kEarlier},
    {"abc", 10, 0, 0, kEarlier},
    {"  ", 10, 0, 2, kEarlier},
    {"ff", 16, 255, 2, kEarlier},
    {"FF", 16, 255, 2, kEarlier},
    {"0x1A", 16, 0, 1, kEarlier},
    {"z", 36, 35, 1, kEarlier},
    {"Z", 36, 35, 1, kEarlier},
    {"1012", 2, 5, 3, kEarlier},
};

TEST_F(StringToNumberTest, EveryTextGivesItsValueEndPointerAndErrorWords) {
  for (const Case &c : kCases) {
    put_text(kA, c.text);
    reset_words();
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kEngine, {kA, kResult, c.base}), c.value) << c.text << " base " << c.base;
      EXPECT_EQ(word(kResult), kA + c.end) << c.text << " base " << c.base;
      EXPECT_EQ(word(bios_clib_error_number), c.error) << c.text;
      EXPECT_EQ(word(kError2), c.error) << c.text;
    });
  }
}

TEST_F(StringToNumberTest, ABadBaseGives0And22InBothWordsAndNoEndPointer) {
  put_text(kA, "12");
  for (u32 base : {1u, 37u, 0xFFFFFFFFu}) {
    reset_words();
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kEngine, {kA, kResult, base}), 0u) << base;
      EXPECT_EQ(word(bios_clib_error_number), 22u);
      EXPECT_EQ(word(kError2), 22u);
      EXPECT_EQ(word(kResult), kUntouched);
    });
  }
}

TEST_F(StringToNumberTest, WithoutAnEndPointerWordASuccessWritesNothing) {
  put_text(kA, "-31");
  record_stores();
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kEngine, {kA, 0, 0}), (u32)-31);
    EXPECT_TRUE(stores().empty());
  });
}

TEST_F(StringToNumberTest, AnOverflowReadsNoDigitPastTheOneThatOverflowed) {
  put_text(kA, "99999999999");
  record_loads_and_gte();
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(call(kEngine, {kA, kResult, 10}), 0x7FFFFFFFu);
    EXPECT_EQ(word(kResult), kA + 9);
    if (mode == RunMode::interpreted) return;
    std::vector<u32> read;
    for (const psx_test::Access &a : data_loads()) read.push_back(a.address);
    ASSERT_EQ(read.size(), 11u) << "ten digits and the error word's address";
    for (u32 i = 0; i < 10; ++i) EXPECT_EQ(read[i], kA + i);
    EXPECT_EQ(read[10] & 0x1FFFFFFFu, bios_boot_pointer);
  });
}

TEST_F(StringToNumberTest, TheDecimalNumberRunsTheEngineInBase10) {
  struct Decimal {
    const char *text;
    u32 value, end;
  };
  const Decimal cases[] = {{"123abc", 123, 3}, {" -0x7", 0, 3}, {"017", 17, 3}, {"x", 0, 0}};
  for (const Decimal &d : cases) {
    put_text(kA, d.text);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kDecimal, {kA, kResult}), kA + d.end) << d.text;
      EXPECT_EQ(word(kResult), d.value) << d.text;
    });
  }
}

} // namespace
} // namespace clib_test
