// The string library over one table of cases, the register promises its
// callers rely on and the substring search's calls, in every run mode.
#include "translated/bios/clib/guest_bios_clib.h"
#include "tests/translated/bios/clib/clib_fixture.h"

namespace clib_test {
namespace {

using StringLibraryTest = ClibTest;

// All ones lies far outside these short texts, so it marks a search that finds nothing apart from
// offset 0, which expects kA itself.
constexpr u32 kNone = 0xFFFFFFFFu;

// A call with texts at kA (a0) and kB (a1, when `b` is set); a1 = `value`
// otherwise. `offset` is the result as an offset from kA (kNone: result 0),
// or the result itself when `plain` is set; `after` the text then at kA.
struct Case {
  const char *name;
  u32 routine;
  std::string a;
  // Null and empty differ: "" puts an empty text at kB and passes kB, while null makes a1 the
  // number in `value`.
  const char *b;
  // For kUpper and kLower, which take their character in a0, `value` goes there as well; `count`
  // goes to a2 in each call.
  u32 value, count;
  bool plain;
  u32 offset;
  // Compared for rows with `plain` unset and for kLen, kCmp and kCmpN.
  std::string after;
};

// kChr and kCmp read bytes sign-extended: 0xE9 becomes 0xFFFFFFE9, so a search for 0xE9 misses it
// and one for -23 finds it, and 0x80 against 0x01 gives -128 - 1 = -129. kMemChr matches the same
// byte as 0xE9. Searching for 0 with kChr or kRChr does not find the ending NUL. kCopyN with a
// count of 2 adds no NUL, so "xxxxxx" becomes "abxxxx". kRunIn and kRunOut give the longest run
// anywhere in the text, not the leading one: "xxab" with the set "ab" gives 2.
const Case kCases[] = {
    {"upper a", kUpper, "", nullptr, 0x61, 0, true, 0x41, ""},
    {"upper z", kUpper, "", nullptr, 0x7A, 0, true, 0x5A, ""},
    {"upper `", kUpper, "", nullptr, 0x60, 0, true, 0x60, ""},
    {"upper {", kUpper, "", nullptr, 0x7B, 0, true, 0x7B, ""},
    {"upper E1", kUpper, "", nullptr, 0xE1, 0, true, 0xE1, ""},
    {"upper 161", kUpper, "", nullptr, 0x161, 0, true, 0x161, ""},
    {"lower A", kLower, "", nullptr, 0x41, 0, true, 0x61, ""},
    {"lower @", kLower, "", nullptr, 0x40, 0, true, 0x40, ""},
    {"lower [", kLower, "", nullptr, 0x5B, 0, true, 0x5B, ""},
    {"memchr E9", kMemChr, "ab\xE9z", nullptr, 0xE9, 4, false, 2, "ab\xE9z"},
    {"memchr -23", kMemChr, "ab\xE9z", nullptr, 0xFFFFFFE9u, 4, false, kNone, "ab\xE9z"},
    {"memchr count 0", kMemChr, "ab", nullptr, 'a', 0, false, kNone, "ab"},
    {"strcat", kCat, "ab", "cd", 0, 0, false, 0, "abcd"},
    {"strcat empty", kCat, "", "cd", 0, 0, false, 0, "cd"},
    {"strcpy", kCopy, "xxxxx", "abc", 0, 0, false, 0, "abc"},
    {"strncpy 2", kCopyN, "xxxxxx", "ab", 0, 2, false, 0, "abxxxx"},
    {"strncpy 0", kCopyN, "xxxxxx", "ab", 0, 0, false, 0, "xxxxxx"},
    {"strchr a", kChr, "abca", nullptr, 'a', 0, false, 0, "abca"},
    {"strchr c", kChr, "abca", nullptr, 'c', 0, false, 2, "abca"},
    {"strchr 0", kChr, "abca", nullptr, 0, 0, false, kNone, "abca"},
    {"strchr E9", kChr, "a\xE9", nullptr, 0xE9, 0, false, kNone, "a\xE9"},
    {"strchr -23", kChr, "a\xE9", nullptr, 0xFFFFFFE9u, 0, false, 1, "a\xE9"},
    {"strrchr a", kRChr, "abca", nullptr, 'a', 0, false, 3, "abca"},
    {"strrchr 0", kRChr, "abca", nullptr, 0, 0, false, kNone, "abca"},
    {"strrchr x", kRChr, "abca", nullptr, 'x', 0, false, kNone, "abca"},
    {"strlen", kLen, "hello", nullptr, 0, 0, true, 5, "hello"},
    {"strlen empty", kLen, "", nullptr, 0, 0, true, 0, ""},
    {"strncat 1", kCatN, "ab", "cd", 0, 1, false, 0, "abc"},
    {"strncat 0", kCatN, "ab", "cd", 0, 0, false, 0, "ab"},
    {"strncat 5", kCatN, "ab", "cd", 0, 5, false, 0, "abcd"},
    {"strcmp equal", kCmp, "abc", "abc", 0, 0, true, 0, "abc"},
    {"strcmp shorter", kCmp, "ab", "abc", 0, 0, true, (u32)-99, "ab"},
    {"strcmp signed", kCmp, "a\x80", "a\x01", 0, 0, true, (u32)-129, "a\x80"},
    {"strcmp b a", kCmp, "b", "a", 0, 0, true, 1, "b"},
    {"strncmp 3", kCmpN, "abcx", "abcy", 0, 3, true, 0, "abcx"},
    {"strncmp 4", kCmpN, "abcx", "abcy", 0, 4, true, (u32)-1, "abcx"},
    {"strncmp 0", kCmpN, "a", "b", 0, 0, true, 0, "a"},
    {"strstr ll", kStr, "hello", "ll", 0, 0, false, 2, "hello"},
    {"strstr empty pattern", kStr, "hello", "", 0, 0, false, 0, "hello"},
    {"strstr both empty", kStr, "", "", 0, 0, false, kNone, ""},
    {"strstr cd", kStr, "abc", "cd", 0, 0, false, kNone, "abc"},
    {"strpbrk ol", kPBrk, "hello", "ol", 0, 0, false, 2, "hello"},
    {"strpbrk empty set", kPBrk, "hello", "", 0, 0, false, kNone, "hello"},
    {"strpbrk empty string", kPBrk, "", "a", 0, 0, false, kNone, ""},
    {"run in xxab", kRunIn, "xxab", "ab", 0, 0, true, 2, "xxab"},
    {"run in abxabc", kRunIn, "abxabc", "abc", 0, 0, true, 3, "abxabc"},
    {"run in signed bytes", kRunIn, "\x80x\x80\x80", "\x80", 0, 0, true, 2, "\x80x\x80\x80"},
    {"run in empty string", kRunIn, "", "ab", 0, 0, true, 0, ""},
    {"run in empty set", kRunIn, "abc", "", 0, 0, true, 0, "abc"},
    {"run out ab,cdef", kRunOut, "ab,cdef", ",", 0, 0, true, 4, "ab,cdef"},
    {"run out empty set", kRunOut, "abc", "", 0, 0, true, 3, "abc"},
    {"run out all in the set", kRunOut, ",,", ",", 0, 0, true, 0, ",,"},
    // Bytes 0x80-0xFF read as negative through every routine's loads.
    {"strcat high bytes", kCat, "a\x80", "\x90" "b", 0, 0, false, 0, "a\x80\x90" "b"},
    {"strcpy high bytes", kCopy, "xxxx", "\x90" "b", 0, 0, false, 0, "\x90" "b"},
    {"strncpy high bytes", kCopyN, "xxxxxx", "\x90" "b", 0, 4, false, 0, "\x90" "b"},
    {"strrchr -23", kRChr, "a\xE9" "b\xE9", nullptr, 0xFFFFFFE9u, 0, false, 3, "a\xE9" "b\xE9"},
    {"strlen high bytes", kLen, "\x80\x81", nullptr, 0, 0, true, 2, "\x80\x81"},
    {"strncat high bytes", kCatN, "\x80", "\x90\x91", 0, 1, false, 0, "\x80\x90"},
    {"strcmp signed second", kCmp, "a\x01", "a\x80", 0, 0, true, 129, "a\x01"},
    {"strncmp signed", kCmpN, "a\x80", "a\x01", 0, 3, true, (u32)-129, "a\x80"},
    {"strncmp signed second", kCmpN, "a\x01", "a\x80", 0, 3, true, 129, "a\x01"},
    {"strncmp both end before the count", kCmpN, "ab", "ab", 0, 5, true, 0, "ab"},
    {"strstr high bytes", kStr, "x\x80y", "y", 0, 0, false, 2, "x\x80y"},
    {"strpbrk high bytes", kPBrk, "\x80\x81" "b", "\x82\x81", 0, 0, false, 1, "\x80\x81" "b"},
    {"run out high bytes", kRunOut, "\x80\x81,\x82", "\x90,", 0, 0, true, 2, "\x80\x81,\x82"},
};

// The texts are put once per row, before the modes run, so a row that writes at kA counts on each
// mode starting from the same memory: a second strcat over the first one's result would give
// "abcdcd".
TEST_F(StringLibraryTest, EveryRoutineGivesItsResultOverTheTable) {
  for (const Case &c : kCases) {
    put_text(kA, c.a);
    if (c.b) put_text(kB, c.b);
    in_all_modes([&](RunMode) {
      const u32 a0 = c.routine == kUpper || c.routine == kLower ? c.value : kA;
      const u32 a1 = c.b ? kB : c.value;
      const u32 v0 = call(c.routine, {a0, a1, c.count});
      // "strchr c" with offset 2 expects 0x80040002, "strrchr x" with kNone expects 0, and
      // "strlen" expects the plain 5.
      const u32 want = c.plain ? c.offset : c.offset == kNone ? 0 : kA + c.offset;
      EXPECT_EQ(v0, want) << c.name;
      // Searches, the length and the compares must leave the text as it was, while the copies must
      // leave the new one. kUpper and kLower work on a character alone, so there is no text to
      // compare.
      if (!c.plain || c.routine == kLen || c.routine == kCmp || c.routine == kCmpN) {
        EXPECT_EQ(text_at(kA), c.after) << c.name;
      }
    });
  }
}

// With a count of 5 and the source "ab", two letters are copied and three NULs fill the rest of
// the count. The source is read up to its NUL, which makes three loads however long the padding
// is.
TEST_F(StringLibraryTest, TheBoundedCopyPadsWithNulsAndReadsNothingPastTheSourcesNul) {
  // One byte more than the count, so that a write past the fifth byte would show.
  put_bytes(kA, {'x', 'x', 'x', 'x', 'x', 'x'});
  put_text(kB, "ab");
  record_loads_and_gte();
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(call(kCopyN, {kA, kB, 5}), kA);
    EXPECT_EQ(bytes_at(kA, 6), (std::vector<u8>{'a', 'b', 0, 0, 0, 'x'}));
    // The interpreted run is held to the result and the bytes, not to the number of loads.
    if (mode != RunMode::interpreted) {
      EXPECT_EQ(data_loads().size(), 3u) << "'a', 'b' and the NUL";
    }
  });
}

// The length needs a0 alone; 9 and 0x77 are marks in a2 and a3 that would show a routine using
// those registers for its own work. The compare is checked for a0 to a2 only, and gives 'c' - 'd'
// = -1.
TEST_F(StringLibraryTest, TheLengthAndTheBoundedCompareKeepTheArgumentsTheirCallersRelyOn) {
  put_text(kA, "abc");
  put_text(kB, "abd");
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kLen, {kA, kB, 9, 0x77}), 3u);
    EXPECT_EQ(cpu.gpr[4], kA);
    EXPECT_EQ(cpu.gpr[5], kB);
    EXPECT_EQ(cpu.gpr[6], 9u);
    EXPECT_EQ(cpu.gpr[7], 0x77u);
    EXPECT_EQ((s32)call(kCmpN, {kA, kB, 3}), -1);
    EXPECT_EQ(cpu.gpr[4], kA);
    EXPECT_EQ(cpu.gpr[5], kB);
    EXPECT_EQ(cpu.gpr[6], 3u);
  });
}

// The 'l' at offset 2 is the first letter that is in the set "lo". The 0 in a2 only fills the
// place before a3, and neither a0 nor a2 is checked after the call.
TEST_F(StringLibraryTest, TheSetSearchKeepsTheSetAndA3) {
  put_text(kA, "hello");
  put_text(kB, "lo");
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kPBrk, {kA, kB, 0, 0x1234}), kA + 2);
    EXPECT_EQ(cpu.gpr[5], kB);
    EXPECT_EQ(cpu.gpr[7], 0x1234u);
  });
}

TEST_F(StringLibraryTest, TheSubstringSearchComparesAtEachPlaceWithThePatternsLength) {
  put_text(kA, "abc");
  put_text(kB, "c");
  // The stub takes the place of the bounded compare and reports equality at kA + 2 alone, so the
  // search's result has to come from the compare's v0 and not from a look at the text of its own.
  stub(kCmpN, 1, 0, [](CPUState &m, const StubCall &c) { m.gpr[2] = c.gpr[4] == kA + 2 ? 0 : 1; });
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kStr, {kA, kB}), kA + 2);
    const std::vector<StubCall> &calls = stub_calls(kCmpN);
    // Ends the run here when the number of calls is wrong, before the loop indexes a call that was
    // not made.
    ASSERT_EQ(calls.size(), 3u);
    for (u32 i = 0; i < 3; ++i) {
      EXPECT_EQ(calls[i].gpr[4], kA + i);
      EXPECT_EQ(calls[i].gpr[5], kB);
      EXPECT_EQ(calls[i].gpr[6], 1u);
    }
  });
}

// The two calls depend on their order, as the word at bios_clib_token_next carries the place from
// one to the next. The first writes a NUL over the comma at kA + 2 and saves kA + 3; the second
// takes a0 = 0 and starts there.
TEST_F(StringLibraryTest, TheTokenizerEndsEachTokenAtItsDelimiterAndGoesOnAfterIt) {
  put_text(kA, "ab,cd");
  put_text(kB, ",");
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kToken, {kA, kB}), kA);
    EXPECT_EQ(text_at(kA), "ab");
    EXPECT_EQ(cpu.read_word(bios_clib_token_next), kA + 3);
    EXPECT_EQ(call(kToken, {0, kB}), kA + 3) << "a0 = 0 goes on at the saved place";
    EXPECT_EQ(text_at(kA + 3), "cd");
    // The second token ended at the text's own NUL, so 0 is saved instead of a place past the end.
    EXPECT_EQ(cpu.read_word(bios_clib_token_next), 0u) << "the last token leaves no place";
  });
}

// Leading delimiters are not skipped, unlike in the standard strtok: the comma at kA becomes a
// NUL, kA is returned as an empty token and the place saved is the 'x' at kA + 1.
TEST_F(StringLibraryTest, TheTokenizerGivesAnEmptyTokenBeforeALeadingDelimiter) {
  put_text(kA, ",x");
  put_text(kB, ",");
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kToken, {kA, kB, 0, 0x55}), kA);
    EXPECT_EQ(bytes_at(kA, 3), (std::vector<u8>{0, 'x', 0}));
    EXPECT_EQ(cpu.read_word(bios_clib_token_next), kA + 1);
  });
}

// A null text with a saved place of 0 must end the call before any scan. The text at the start of
// RAM is bait: it begins with a delimiter, so a scan from there would change it at once.
TEST_F(StringLibraryTest, TheTokenizerWithNoTextAndNoSavedPlaceReturns0AndWritesNothing) {
  cpu.write_word(bios_clib_token_next, 0);
  put_text(0x80000000u, ",a,b"); // what a scan from address 0 would cut
  put_text(kB, ",");
  record_stores();
  record_loads_and_gte();
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(call(kToken, {0, kB}), 0u);
    // This covers the saved place too: it is not even rewritten with the 0 it already holds.
    EXPECT_TRUE(stores().empty());
    EXPECT_EQ(text_at(0x80000000u), ",a,b");
    if (mode != RunMode::interpreted) {
      EXPECT_EQ(data_loads().size(), 1u) << "only the saved place";
    }
  });
}

} // namespace
} // namespace clib_test
