// The closure check on small translated sources and tables of its own: a
// finding names the caller, the address or number, and what is missing.
#include "tests/translated/kit/xl_closure.h"

#include <gtest/gtest.h>

namespace {

// Two game functions: a kernel-call stub (A0 15h) and a caller that calls a
// routine, a stub with a number it computes, and a routine address it
// stores as a callback.
const char *const kSource = R"(#include "translated/game/guest_game.h"
#include "translated/kit/xl_kit.h"

XL_GAME_FN(80100000, 3, (8010000C, 1))
XL_BLOCK(80100000)
  LI(80100000, t2, 0xA0);
  JR(80100004, t2, LI(80100008, t1, 0x15));
XL_BLOCK(8010000C)
  NOP(8010000C);
  XL_FALLS_INTO(80100010);
XL_END

XL_GAME_FN(80100010, 4, (80100020, 4), (80100030, 5))
XL_BLOCK(80100010)
  ADDIU(80100010, sp, sp, -24);
  SW(80100014, ra, 20, sp);
  JAL(80100018, 80100000, NOP(8010001C));
XL_BLOCK(80100020)
  LI(80100020, t2, 0xB0);
  ADDU(80100024, t1, a0, a1);
  JALR(80100028, ra, t2, NOP(8010002C));
XL_BLOCK(80100030)
  LUI(80100030, v0, 0x8010);
  ADDIU(80100034, v0, v0, 0x0004);
  SW(80100038, v0, 0, a2);
  LW(8010003C, ra, 20, sp);
  JR(80100040, ra, ADDIU(80100044, sp, sp, 24));
XL_END
)";

// Rows for the five blocks of kSource, two of them function entries, and two BIOS rows of which
// only 0x1FC058C8 is a function. A test that scans further code has to add its rows by physical
// address: the block at 0x80100020 stands here as 0x00100020.
xl_closure::Tables tables() {
  xl_closure::Tables t;
  t.game_rows = {0x00100000u, 0x0010000Cu, 0x00100010u, 0x00100020u, 0x00100030u};
  t.game_functions = {0x00100000u, 0x00100010u};
  t.bios_rows = {0x1FC058C8u, 0x1FC058D0u};
  t.bios_functions = {0x1FC058C8u};
  // Every slot starts out unserved, so a kernel call with a known number is a finding until the
  // test puts a routine in its slot. The function number is the index.
  t.slots[0xA0u] = std::vector<u32>(192, xl_closure::kUnserved);
  t.slots[0xB0u] = std::vector<u32>(96, xl_closure::kUnserved);
  t.slots[0xC0u] = std::vector<u32>(32, xl_closure::kUnserved);
  return t;
}

// One finding to a line, so a test can search for the words it expects whatever the order of the
// findings. No findings give the empty string.
std::string joined(const std::vector<std::string> &v) {
  std::string s;
  for (const std::string &x : v) s += x + "\n";
  return s;
}

TEST(XlClosure, FollowsTheNumberAndTableOfEachKernelCall) {
  xl_closure::Scan scan;
  xl_closure::scan_source(kSource, "a.cpp", scan);
  // Only the JR and the JALR through t2 count, as t2 holds a table address there. The direct JAL
  // and the return through ra are no kernel calls.
  ASSERT_EQ(scan.kernel_calls.size(), 2u);
  EXPECT_EQ(scan.kernel_calls[0].table, 0xA0u);
  // The LI of t1 sits in the JR's delay slot, so the scan has to take the slot in before it
  // settles the number.
  EXPECT_EQ(scan.kernel_calls[0].number, 0x15);
  EXPECT_FALSE(scan.kernel_calls[0].call) << "the stub jumps";
  EXPECT_EQ(scan.kernel_calls[1].table, 0xB0u);
  EXPECT_EQ(scan.kernel_calls[1].number, -1) << "t1 = a0 + a1 is no constant";
  EXPECT_TRUE(scan.kernel_calls[1].call);
}

TEST(XlClosure, NamesTheCallerAndWhatIsMissing) {
  xl_closure::Scan scan;
  xl_closure::scan_source(kSource, "a.cpp", scan);
  xl_closure::Tables t = tables();
  t.slots[0xB0u][0x12] = 0xBFC0FFF0u; // a slot naming no row
  // Each note holds the kind of transfer, where it leaves, its target and the function it belongs
  // to. The last one's target has no row either, but its function 0x80777777 is not among the
  // scanned ones, so the check has to pass over it.
  const XlEdgeNote notes[] = {
      {xl_edge_tag(xl_edge_call, false), 0x80100018u, 0x80100000u, 0x80100010u},  // a row
      {xl_edge_tag(xl_edge_call, false), 0x80100018u, 0x80105000u, 0x80100010u},  // no row
      {xl_edge_tag(xl_edge_jump, false), 0x80100018u, 0x801ECA54u, 0x80100010u},  // run-time code
      {xl_edge_tag(xl_edge_falls_into, false), 0x8010000Cu, 0x80100010u, 0x80100000u},
      {xl_edge_tag(xl_edge_call, false), 0x70000000u, 0x80109999u, 0x80777777u}, // no function of the tree
  };
  const std::string found = joined(xl_closure::check(t, notes, 5, scan));
  EXPECT_NE(found.find("func_80100000 at 0x80100004: kernel call A0 15h has no slot"), std::string::npos) << found;
  EXPECT_NE(found.find("func_80100010 at 0x80100018: call to 0x80105000 reaches no row"), std::string::npos) << found;
  EXPECT_EQ(found.find("0x801ECA54"), std::string::npos) << "code the game loads at run time: " << found;
  EXPECT_EQ(found.find("0x80109999"), std::string::npos) << "a fixture's note: " << found;
  EXPECT_NE(found.find("func_80100010 at 0x80100028: kernel call through B0h with a function number (t1) the forms do not fix"),
            std::string::npos)
      << found;
  EXPECT_NE(found.find("slot B0 12h of the image's tables names 0xBFC0FFF0, which reaches no row"), std::string::npos)
      << found;
  // LUI and ADDIU make 0x80100000 + 4 in v0. The blocks of func_80100000 start at 0x80100000 and
  // 0x8010000C, so this address falls inside the first one.
  EXPECT_NE(found.find("func_80100010 at 0x80100038: the code address 0x80100004 (stored from v0) lies in func_80100000 "
                       "but starts no block"),
            std::string::npos)
      << found;
}

// A caller that stores a code address in a call's delay slot and returns
// another in v0, set in the return's delay slot.
const char *const kSlotSource = R"(#include "translated/game/guest_game.h"
#include "translated/kit/xl_kit.h"

XL_GAME_FN(80100050, 4, (80100060, 3))
XL_BLOCK(80100050)
  LUI(80100050, v0, 0x8010);
  ADDIU(80100054, v0, v0, 0x0004);
  JAL(80100058, 80100000, SW(8010005C, v0, 0, a2));
XL_BLOCK(80100060)
  LUI(80100060, v0, 0x8010);
  JR(80100064, ra, ADDIU(80100068, v0, v0, 0x0008));
XL_END
)";

TEST(XlClosure, FollowsCodeAddressesStoredInADelaySlotOrReturnedInV0) {
  xl_closure::Scan scan;
  xl_closure::scan_source(kSource, "a.cpp", scan);
  // Both sources go into one Scan: the addresses made in b.cpp point into func_80100000, whose
  // extent comes from a.cpp.
  xl_closure::scan_source(kSlotSource, "b.cpp", scan);
  xl_closure::Tables t = tables();
  t.game_rows.insert({0x00100050u, 0x00100060u});
  t.game_functions.insert(0x00100050u);
  const std::string found = joined(xl_closure::check(t, nullptr, 0, scan));
  EXPECT_NE(found.find("b.cpp:8: func_80100050 at 0x8010005C: the code address 0x80100004 (stored from v0) lies in "
                       "func_80100000 but starts no block"),
            std::string::npos)
      << found;
  // The value is complete only once the delay slot has added 8 to 0x80100000, yet the finding
  // names the JR at 0x80100064.
  EXPECT_NE(found.find("b.cpp:11: func_80100050 at 0x80100064: the code address 0x80100008 (returned in v0) lies in "
                       "func_80100000 but starts no block"),
            std::string::npos)
      << found;
}

TEST(XlClosure, ASlotNamingATranslatedRoutineCloses) {
  xl_closure::Scan scan;
  xl_closure::scan_source(kSource, "a.cpp", scan);
  scan.kernel_calls.pop_back(); // the computed number
  // The stored 0x80100004 would be a finding of its own, and the test needs a scan with nothing
  // but the A0 15h call left.
  scan.constants.clear();
  xl_closure::Tables t = tables();
  t.slots[0xA0u][0x15] = 0xBFC058C8u;
  const XlEdgeNote note = {xl_edge_tag(xl_edge_call, false), 0x80100018u, 0x80100000u, 0x80100010u};
  EXPECT_EQ(joined(xl_closure::check(t, &note, 1, scan)), "");
  // This address has a row, as 0x1FC058D0, but is not in bios_functions: for a slot, having a row
  // is not enough.
  t.slots[0xA0u][0x15] = 0xBFC058D0u; // a resume point
  EXPECT_NE(joined(xl_closure::check(t, &note, 1, scan)).find("A0 15h: its slot names 0xBFC058D0, a resume point"),
            std::string::npos);
}

} // namespace
