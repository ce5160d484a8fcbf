// The argument path: which register values are strings worth looking up,
// what the translation written below the stack looks like, and where it is
// not written.
#include "tests/text_xlate/xlate_fixture.h"

#include "core/bus/bus.h"
#include "core/hooks/text_xlate/text_xlate.h"
#include "tests/core/core_fixture.h"
#include "text_xlate/state/state.h"

#include <cstring>

namespace xlate_test {
namespace {


// Two bytes a letter, 82 6E for O and 82 8B for k, without a terminator: tests that compare memory
// append the one they expect.
const Bytes kOk = {0x82, 0x6E, 0x82, 0x8B}; // "Ok" in full-width codes

Bytes text(const std::string &s) { return Bytes(s.begin(), s.end()); }

// `en` goes into the TOML as it stands, so a line feed must be written "\\n" here for the TOML
// parser to turn it into one. A null `term` leaves the key out altogether, which is a different
// case from "none".
std::string entry(const Bytes &src, const std::string &en, const char *term = nullptr) {
  std::string t = "[[entry]]\nsrc_hex = \"" + hex(src) + "\"\nen = \"" + en + "\"\n";
  if (term) t += std::string("term = \"") + term + "\"\n";
  return t;
}

class XlateArguments : public XlateTest {
 protected:
  // Puts `bytes` at kStr over cleared RAM, calls with a0 = kStr and returns
  // whether a0 was pointed at the scratch area.
  bool rewrites(const Bytes &bytes) {
    // The zeros left after `bytes` serve as the terminator when a case brings none of its own, and
    // they wipe the tail of a longer string from the case before.
    std::memset(memory_get_ram_ptr() + (kStr & PSX_RAM_MASK), 0, 0x1000);
    put(kStr, bytes);
    call(kStr);
    return cpu.gpr[4] != kStr;
  }
};

// The terminator may stand at offset 511 at the latest. 511 letters fill offsets 0 to 510 and
// pass; 509 letters and a two-byte character end at the same place. 510 letters and such a
// character push the terminator to 512, which is too late.
TEST_F(XlateArguments, CandidatesAndTheScanLimits) {
  struct Case {
    const char *what;
    Bytes src;
    bool rewritten;
  } cases[] = {
      {"two letters", text("AB"), false},
      {"three letters", text("ABC"), true},
      {"one double-byte character", {0x82, 0xA0}, false},
      {"two double-byte characters", {0x82, 0xA0, 0x82, 0xA2}, true},
      {"half-width katakana", {0xB1, 0xB2, 0xB3}, true},
      {"a lead byte before the terminator is stored alone", text("ABC") + Bytes{0x81}, true},
      {"a control byte first", Bytes{0x01} + text("ABC"), false},
      {"511 bytes end at the last offset", Bytes(511, 'A'), true},
      {"512 bytes have no terminator in time", Bytes(512, 'A'), false},
      {"a double-byte character at 509", Bytes(509, 'A') + Bytes{0x82, 0xA0}, true},
      {"a double-byte character at 510", Bytes(510, 'A') + Bytes{0x82, 0xA0}, false},
  };
  std::string toml;
  // Refused strings get an entry too, so a false result comes from the candidate check and not
  // from a missing translation.
  for (const Case &c : cases) toml += entry(c.src, "Ok");
  table("t.toml", toml);
  load();
  for (const Case &c : cases) EXPECT_EQ(rewrites(c.src), c.rewritten) << c.what;
  cpu.gpr[4] = 0;
  call(0x1F800000u);
  EXPECT_EQ(cpu.gpr[4], 0x1F800000u) << "the scratchpad is not main RAM";
}

// The same "A\\nB" shows both endings: with a nul it becomes 82 60, 82 61, 00, and with ffff the
// line feed stays between the letters as FE FF. An entry's own `term` overrides what the source
// ended with. In the last case the accented letter comes out as 81 40, the same code as the
// ideographic space before it.
TEST_F(XlateArguments, TheOutputCarriesTheTerminatorAndControlCodes) {
  const Bytes nul = {0x00}, ffff = {0xFF, 0xFF};
  struct Case {
    const char *what;
    Bytes source_end;
    const char *en;
    const char *term;
    Bytes out;
  } cases[] = {
      {"plain", nul, "Ok", nullptr, kOk + nul},
      {"a nul source loses line feeds", nul, "A\\nB", nullptr, {0x82, 0x60, 0x82, 0x61, 0x00}},
      {"an ffff source keeps them", ffff, "A\\nB", nullptr, {0x82, 0x60, 0xFE, 0xFF, 0x82, 0x61, 0xFF, 0xFF}},
      {"the entry asks for ffff", nul, "A\\nB", "ffff", {0x82, 0x60, 0xFE, 0xFF, 0x82, 0x61, 0xFF, 0xFF}},
      {"none still ends with a nul", ffff, "Ok", "none", kOk + nul},
      {"carriage return and form feed", nul, "A\\rB\\fC",
       nullptr, {0x82, 0x60, 0x10, 0xFC, 0x82, 0x61, 0x30, 0xFC, 0x82, 0x62, 0x00}},
      {"full-width, ideographic space, accents", nul, "\xEF\xBC\xA1\xE3\x80\x80\xC3\xA9",
       nullptr, {0x82, 0x60, 0x81, 0x40, 0x81, 0x40, 0x00}},
  };
  std::string toml;
  // The added letter makes the sources SRCa, SRCb and so on, so each lookup finds its own case's
  // `en` and `term`. The ending is no part of the key: source_end is put in RAM only.
  for (size_t i = 0; i < std::size(cases); ++i) toml += entry(text("SRC") + Bytes{(u8)('a' + i)}, cases[i].en, cases[i].term);
  table("t.toml", toml);
  load();
  for (size_t i = 0; i < std::size(cases); ++i) {
    // An assertion rather than an expectation, because without a rewrite the scratch area would
    // still hold the previous case's output.
    ASSERT_TRUE(rewrites(text("SRC") + Bytes{(u8)('a' + i)} + cases[i].source_end)) << cases[i].what;
    EXPECT_EQ(cpu.gpr[4], kScratch);
    EXPECT_EQ(ram(kScratch, cases[i].out.size()), cases[i].out) << cases[i].what;
  }
}

TEST_F(XlateArguments, StrayControlBytesNeedAnEndCodeOrTheSwitch) {
  // The literal is split because a hex escape takes in all hex digits that follow: "\x01C" would
  // be the one byte 1C.
  const Bytes stray = text("AB\x01" "C");
  table("t.toml", entry(stray, "Ok") + entry(text("A\nBC"), "Ok") + entry(text("A\x10" "BC"), "Ok"));
  load();
  // One string with two endings: the byte 01 is refused before a nul and accepted before FF FF.
  // The bytes 0A and 10 below pass with a plain nul.
  EXPECT_FALSE(rewrites(stray + Bytes{0x00}));
  EXPECT_TRUE(rewrites(stray + Bytes{0xFF, 0xFF}));
  EXPECT_TRUE(rewrites(text("A\nBC")));
  EXPECT_TRUE(rewrites(text("A\x10" "BC")));
}

TEST_F(XlateArguments, TheSwitchAllowsStrayControlBytes) {
  const Bytes stray = text("AB\x01" "C");
  table("t.toml", entry(stray, "Ok"));
  load();
  // The string and nul ending are those the test above sees refused, so the variable alone
  // accounts for the change.
  core_test::expect_in_fresh_process("PSX_XLATE_ALLOW_NUL", "1", [&] { return rewrites(stray + Bytes{0x00}); });
}

TEST_F(XlateArguments, LittleEndianCodesOnRequest) {
  table("t.toml", entry(text("ABC"), "Ok"));
  load();
  core_test::expect_in_fresh_process("PSX_XLATE_LE", "1", [&] {
    // Each two-byte code has its halves swapped, 82 6E becoming 6E 82, while the terminator stays
    // a single nul at offset 4.
    return rewrites(text("ABC")) && ram(kScratch, 5) == Bytes{0x6E, 0x82, 0x8B, 0x82, 0x00};
  });
}

TEST_F(XlateArguments, ATranslationOver512BytesIsNotApplied) {
  // Each x becomes two bytes: 256 of them make exactly 512 and still fit, 257 make 514.
  table("t.toml", entry(text("ABC"), std::string(256, 'x')) + entry(text("ABD"), std::string(257, 'x')));
  load();
  EXPECT_TRUE(rewrites(text("ABC")));
  EXPECT_EQ(g_hits, 1u);
  EXPECT_FALSE(rewrites(text("ABD")));
  // The count stays at 1, so a translation found but not applied is not a hit.
  EXPECT_EQ(g_hits, 1u);
}

TEST_F(XlateArguments, TheStackMustBeInTheKernelSegmentAboveItsFloor) {
  table("t.toml", entry(text("ABC"), "Ok"));
  load();
  struct Case {
    u32 sp;
    // The first stack lies 8 bytes below the floor of 0x80001000, and the floor itself is
    // accepted. 0x00100000 fails for its missing segment bits. The scratch address keeps the
    // stack's segment: 0xA01FF000 gives 0xA01FE700.
    bool rewritten;
  } cases[] = {{0x80000FF8u, false}, {0x00100000u, false}, {0x80001000u, true}, {0xA01FF000u, true}};
  for (const Case &c : cases) {
    cpu.gpr[29] = c.sp;
    EXPECT_EQ(rewrites(text("ABC")), c.rewritten) << std::hex << c.sp;
    if (c.rewritten) {
      EXPECT_EQ(cpu.gpr[4], c.sp - 0x900u);
    }
  }
}

TEST_F(XlateArguments, NothingIsWrittenPastTheEndOfRam) {
  table("t.toml", entry(text("ABC"), "Ok") + entry(text("ABD"), "Much longer"));
  load();
  // A stack in the second mirror puts the scratch area 16 bytes before the
  // end of the RAM array.
  cpu.gpr[29] = 0x80200000u + 0x900u - 16u;
  EXPECT_TRUE(rewrites(text("ABC"))) << "6 bytes fit";
  EXPECT_EQ(ram(0x801FFFF0u, 5), kOk + Bytes{0x00});
  // Overwrites the "Ok" just written with a known pattern, so even a partly written translation
  // would show in the comparison below.
  put(0x801FFFF0u, Bytes(16, 0xEE));
  EXPECT_FALSE(rewrites(text("ABD"))) << "22 bytes and the terminator would leave the array";
  EXPECT_EQ(ram(0x801FFFF0u, 16), Bytes(16, 0xEE));
}

TEST_F(XlateArguments, RecentOutputIsNotTranslatedAgain) {
  // The output "Ok" is itself a source in the table.
  table("t.toml", entry(text("ABC"), "Ok") + entry(kOk, "No"));
  load();
  // The first output gets a stack of its own and lands at 0x8017F700. The 32 later rewrites use
  // kSp and so leave its bytes alone, which the last call needs to find "Ok" there still.
  const u32 first_sp = 0x80180000u, first = first_sp - 0x900u;
  cpu.gpr[29] = first_sp;
  ASSERT_TRUE(rewrites(text("ABC")));
  cpu.gpr[29] = kSp;
  call(first);
  EXPECT_EQ(cpu.gpr[4], first) << "the hook's own output";
  call(first + 2);
  EXPECT_EQ(cpu.gpr[4], first + 2) << "inside it";
  for (int i = 0; i < 32; ++i) ASSERT_TRUE(rewrites(text("ABC")));
  call(first);
  EXPECT_EQ(cpu.gpr[4], kScratch) << "32 rewrites later it is a string like any other";
}

TEST_F(XlateArguments, TwoMatchingRegistersGetTwoOutputs) {
  table("t.toml", entry(text("ABC"), "Ok") + entry(text("XYZ"), "No"));
  load();
  put(kStr, text("ABC"));
  put(kStr + 0x10, text("XYZ"));
  put(kStr + 0x20, text("Q"));
  // The match in a2 takes the second slot, 520 bytes below the first, although a1 lies between: a
  // register that is not rewritten uses up no slot. 520 bytes hold the longest output of 512 and
  // its terminator.
  call(kStr, kStr + 0x20, kStr + 0x10, 0);
  EXPECT_EQ(cpu.gpr[4], kScratch);
  EXPECT_EQ(cpu.gpr[5], kStr + 0x20) << "not a candidate";
  EXPECT_EQ(cpu.gpr[6], kScratch - 520u) << "the next slot below";
  EXPECT_EQ(cpu.gpr[7], 0u);
  EXPECT_EQ(ram(kScratch, 5), kOk + Bytes{0x00});
  EXPECT_EQ(ram(kScratch - 520u, 5), (Bytes{0x82, 0x6D, 0x82, 0x8F, 0x00}));
  EXPECT_EQ(g_hits, 2u);
}

TEST_F(XlateArguments, OffUntilTablesOrCaptureAskForIt) {
  // No table was written before this load, so the dispatch pointer stays null until capture is
  // switched on.
  load();
  EXPECT_EQ(g_text_xlate_dispatch, nullptr) << "no tables, no capture: the machine skips the hook";
  capture(true);
  EXPECT_NE(g_text_xlate_dispatch, nullptr);
}

} // namespace
} // namespace xlate_test
