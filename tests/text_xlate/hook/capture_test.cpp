// Capture: Japanese strings the game passes are collected for table authors.
#include "tests/text_xlate/xlate_fixture.h"

#include "core/hooks/host_frames/host_frames.h"
#include "tests/core/core_fixture.h"
#include "text_xlate/hook/hook.h"
#include "text_xlate/state/state.h"
#include "text_xlate/text_xlate.h"

#include <gmock/gmock.h>

namespace xlate_test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// "konnichiwa" in hiragana.
const Bytes kKana = {0x82, 0xB1, 0x82, 0xF1, 0x82, 0xC9, 0x82, 0xBF, 0x82, 0xCD};

// The key a captured string is filed under in g_inv; the terminator is not part of it.
u64 hash_of(const Bytes &b) { return xlate_source_hash(b.data(), b.size()); }

// The third case holds two katakana codes, but 7 of its 11 bytes are ASCII. The fourth is one kana
// beside two kanji codes, so valid double-byte text with little kana does not pass either.
TEST(XlateJapanese, KanaPassAndMostlyAsciiDoesNot) {
  struct Case {
    const char *what;
    Bytes bytes;
    bool japanese;
  } cases[] = {
      {"hiragana", kKana, true},
      {"katakana", {0x83, 0x41, 0x83, 0x43, 0x83, 0x45}, true},
      {"mostly ASCII", {'S', 'c', 'o', 'r', 'e', ':', ' ', 0x83, 0x41, 0x83, 0x43}, false},
      {"one kana", {0x82, 0xA0, 0x88, 0x9F, 0x88, 0xA0}, false},
      {"rare lead bytes", {0x84, 0x40, 0x84, 0x41, 0x83, 0x41, 0x83, 0x43, 0x87, 0x40}, false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(xlate_looks_japanese(c.bytes.data(), (u32)c.bytes.size()), c.japanese) << c.what;
}

class XlateCapture : public XlateTest {
 protected:
  void SetUp() override {
    XlateTest::SetUp();
    load();
    capture(true);
    // Bit 32 is set on purpose: a record that keeps 32 bits must show 7.
    psx_host_frame_count_install([]() -> u64 { return 0x100000007ull; });
  }
  void TearDown() override {
    // The frame source is installed through a free function, not held by the fixture, so without
    // this a later test in the same process would still get the fixed count.
    psx_host_frame_count_install(nullptr);
    XlateTest::TearDown();
  }
  // Null when the string was not recorded. The pointer leads into g_inv itself, so a count raised
  // by a later call can be read through it, but g_inv.clear() ends its life.
  static const CapturedString *captured(const Bytes &b) {
    const auto it = g_inv.find(hash_of(b));
    return it == g_inv.end() ? nullptr : &it->second;
  }
};

TEST_F(XlateCapture, AJapaneseStringIsRecordedAndCounted) {
  put(kStr, kKana);
  call(kStr);
  const CapturedString *c = captured(kKana);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->count, 1u);
  EXPECT_EQ(c->len, kKana.size());
  EXPECT_EQ(c->stored, kKana.size());
  EXPECT_EQ(c->addr, kStr);
  EXPECT_EQ(c->pc, 0x80045670u);
  EXPECT_EQ(c->ra, 0x80012340u);
  EXPECT_EQ(c->first_frame, 7u) << "the low 32 bits of the frame count";
  EXPECT_EQ(c->term, 1);
  EXPECT_EQ(c->xl, 0);
  EXPECT_EQ(cpu.gpr[4], kStr) << "capture alone changes nothing";

  // The same text ended by FF FF hashes to the same key, so this call updates the first record
  // instead of adding a second.
  put(kStr + 0x40, kKana + Bytes{0xFF, 0xFF});
  cpu.gpr[31] = 0x80099990u;
  call(kStr + 0x40);
  EXPECT_EQ(c->count, 2u);
  EXPECT_EQ(c->addr, kStr + 0x40) << "where it was seen last";
  EXPECT_EQ(c->ra, 0x80099990u);
  EXPECT_EQ(c->term, 1) << "the first sighting's terminator stays";
  EXPECT_THAT(report("all"), HasSubstr("\"hex\":\"" + hex(kKana) + "\""));
}

TEST_F(XlateCapture, LongStringsKeepTheirFirst96Bytes) {
  Bytes longer;
  while (longer.size() < 200) longer = longer + kKana;
  put(kStr, longer);
  call(kStr);
  // Found by the hash of all 200 bytes: key and len cover the whole string although 96 bytes are
  // stored, so long strings that differ only further on get separate records.
  const CapturedString *c = captured(longer);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->len, longer.size());
  EXPECT_EQ(c->stored, 96u);
  EXPECT_EQ(Bytes(c->bytes, c->bytes + 96), Bytes(longer.begin(), longer.begin() + 96));
}

TEST_F(XlateCapture, OnlyWholeJapaneseStringsAreCaptured) {
  struct Case {
    const char *what;
    Bytes before;
    Bytes bytes;
    bool captured;
  } cases[] = {
      {"after a nul", {0x00}, kKana, true},
      {"after an end code", {0xFF, 0xFF}, kKana, true},
      {"after a lone 0xFF", {0x41, 0xFF}, kKana, false},
      {"in the middle of a string", {0x41}, kKana, false},
      {"mostly ASCII", {0x00}, {'S', 'c', 'o', 'r', 'e', ':', ' ', 0x83, 0x41, 0x83, 0x43}, false},
  };
  u32 at = kStr + 0x10;
  for (const Case &c : cases) {
    // Several cases share kKana, so a record left by an earlier case would be found by a later one
    // that expects none.
    g_inv.clear();
    // These bytes sit directly in front of the string, since what precedes the pointer decides
    // whether a string starts there.
    put(at - (u32)c.before.size(), c.before);
    put(at, c.bytes);
    call(at);
    EXPECT_EQ(captured(c.bytes) != nullptr, c.captured) << c.what;
    at += 0x100;
  }
}

TEST_F(XlateCapture, AMidStringPointerIsTranslatedButNotCaptured) {
  table("t.toml", "[[entry]]\nsrc_hex = \"" + hex(kKana) + "\"\nen = \"Hello\"\n");
  // SetUp loaded before the table existed. Loading can also reset the capture switch, so capture
  // is turned on again after it.
  load();
  capture(true);
  put(kStr, Bytes{'Q'} + kKana);
  call(kStr + 1);
  EXPECT_EQ(cpu.gpr[4], kScratch);
  EXPECT_EQ(captured(kKana), nullptr);
}

TEST_F(XlateCapture, TheInventoryStopsAt60000) {
  // Small integers serve as filler keys; one place is left for the real string.
  for (u64 i = 0; g_inv.size() < 59999; ++i) g_inv.emplace(i, CapturedString{});
  put(kStr, kKana);
  call(kStr);
  ASSERT_NE(captured(kKana), nullptr) << "the 60,000th";
  const Bytes katakana = {0x83, 0x41, 0x83, 0x43, 0x83, 0x45};
  put(kStr + 0x40, katakana);
  call(kStr + 0x40);
  EXPECT_EQ(captured(katakana), nullptr);
  EXPECT_EQ(g_inv.size(), 60000u);
  call(kStr);
  EXPECT_EQ(captured(kKana)->count, 2u) << "known strings still count";
}

TEST_F(XlateCapture, TheSwitchTurnsCaptureOn) {
  // Starts from off, so a 1 in the new process must come from the variable.
  capture(false);
  core_test::expect_in_fresh_process("PSX_XLATE_CAPTURE", "1", [this] {
    load();
    put(kStr, kKana);
    call(kStr);
    return g_capture_on == 1 && captured(kKana) != nullptr;
  });
  core_test::expect_in_fresh_process("PSX_XLATE_CAPTURE", "0", [this] {
    // Starts from on, so the load has to clear the switch actively for "0".
    g_capture_on = 1;
    load();
    return g_capture_on == 0;
  });
}

} // namespace
} // namespace xlate_test
