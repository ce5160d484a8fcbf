// The module contract: manifests, names, code ranges and their delay slots.
#include <gtest/gtest.h>

#include "core/bus/bus.h"
#include "core/checksum/checksum.h"
#include "tests/overlay/overlay_fixture.h"

#include <cstdlib>
#include <cstring>
#include <vector>

using namespace overlay_test;

namespace {

struct ManifestCase {
  const char *what;
  std::string text;
  int count; // 0: refused
};

// The ranges are adjacent words from 0x80012000 to 0x80012040 that do not overlap, so only their
// number can cause a refusal. Cutting the text at the last "R " gives the largest accepted record,
// with 16.
std::string seventeen_ranges() {
  std::string t = "F 80012000 0\n";
  char line[32];
  for (int i = 0; i < 17; ++i) {
    snprintf(line, sizeof line, "R %08X 4\n", 0x80012000u + 4u * i);
    t += line;
  }
  return t;
}

// A valid record by itself. Cases that add a bad line to it are therefore refused for that line
// alone.
const std::string kOne = "F 80012000 1234\nR 80012000 100\n";
// Begins with #, so it looks like a comment, yet the parser reads provenance from it.
const std::string kProv = "# vantrelix overlay provenance ";

// Many cases sit right at a limit. The range past RAM begins at 0x801FFF00 and is 0x200 long, so
// it ends at 0x80200100, beyond the 2 MB that end at 0x80200000. One bad line refuses the whole
// file, even when a good record stands beside it.
TEST(OverlayManifest, TableOfFiles) {
  const std::vector<ManifestCase> cases = {
      {"two records", kOne + "F 80012100 0\nR 80012100 100\n", 2},
      {"blanks and CR", "  F\t80012000  1234 \r\n R 80012000 100\r\n", 1},
      {"16 ranges", seventeen_ranges().substr(0, seventeen_ranges().rfind("R ")), 1},
      {"17th R line", seventeen_ranges(), 0},
      {"R size 0", "F 80012000 0\nR 80012000 0\n", 0},
      {"entries equal but for the top bits", kOne + "F 00012000 0\nR 80012000 100\n", 0},
      {"comments only", "# nothing\n; here\n", 0},
      {"R before any F", "R 80012000 100\nR 80012100 100\n", 0},
      {"ninth F digit", "F 080012000 0\nR 80012000 100\n", 0},
      {"F with trailing text", "F 80012000 0 x\nR 80012000 100\n", 0},
      {"entry outside its ranges", "F 80013000 0\nR 80012000 100\n", 0},
      {"range past RAM", "F 801FFF00 0\nR 801FFF00 200\n", 0},
      {"17 P digits", "P 11223344556677889\n" + kOne, 0},
      {"second P line", "P 1\nP 2\n" + kOne, 0},
      {"line of 160 bytes", "#" + std::string(159, 'x') + "\n" + kOne, 0},
      {"129 characters before CR", "#" + std::string(128, 'x') + "\r\n" + kOne, 0},
      {"NUL byte", std::string("# a\0b\n", 6) + kOne, 0},
      {"byte 0x80", "# \x80\n" + kOne, 0},
      {"no final line feed", "F 80012000 0\nR 80012000 100", 1},
  };
  psx_test::TempDir dir;
  for (const ManifestCase &c : cases) {
    SCOPED_TRACE(c.what);
    psx_test::write_file(dir / "m.ranges", c.text);
    // Starts at -1, so a refusal must actively write 0.
    int count = -1;
    OverlayManifestRecord *recs = parse_manifest((dir / "m.ranges").c_str(), &count, nullptr, nullptr, nullptr);
    EXPECT_EQ(recs != nullptr, c.count > 0);
    EXPECT_EQ(count, c.count);
    // The caller owns the records. After a refusal the pointer is null, which free accepts.
    free(recs);
  }
}

TEST(OverlayManifest, RecordFieldsPairAndProvenance) {
  // has_pair is separate from the value because "P 0" is a real pair of zero and must differ from
  // a file without a P line. Provenance is 0 when absent, 1 or 2 for the known kinds, and -1 for
  // an unknown or repeated line, which does not refuse the manifest.
  struct Case {
    std::string head;
    int has_pair;
    u64 pair;
    int provenance;
  };
  const std::vector<Case> cases = {
      {"P 0\n", 1, 0, 0},
      {"P ffffFFFF00000001\n", 1, 0xFFFFFFFF00000001ull, 0},
      {kProv + "hosted-v1\r\n", 0, 0, 1},
      {kProv + "orphan-v1\n", 0, 0, 2},
      {kProv + "hosted-v2\n", 0, 0, -1},
      {kProv + "hosted-v1\n" + kProv + "hosted-v1\n", 0, 0, -1},
  };
  psx_test::TempDir dir;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.head);
    psx_test::write_file(dir / "m.ranges", c.head + "F 00012000 ABCD\nR 80012000 100\nR 80012200 8\n");
    // The starting values differ from the expected ones, so each output has to be written even
    // when its line is absent.
    int count = 0, has_pair = -1, provenance = 9;
    u64 pair = 7;
    OverlayManifestRecord *recs = parse_manifest((dir / "m.ranges").c_str(), &count, &pair, &has_pair, &provenance);
    ASSERT_NE(recs, nullptr);
    EXPECT_EQ(has_pair, c.has_pair);
    EXPECT_EQ(pair, c.pair);
    EXPECT_EQ(provenance, c.provenance);
    // The file says 00012000; the parser returns the entry in the 0x80000000 segment.
    EXPECT_EQ(recs[0].entry, 0x80012000u);
    EXPECT_EQ(recs[0].crc, 0xABCDu);
    EXPECT_EQ(recs[0].from_f, 1u);
    ASSERT_EQ(recs[0].range_count, 2);
    EXPECT_EQ(recs[0].range_start[1], 0x80012200u);
    EXPECT_EQ(recs[0].range_size[1], 8u);
    free(recs);
  }
  // A file that cannot be opened gives null and also resets the count.
  int count = 5;
  EXPECT_EQ(parse_manifest((dir / "missing.ranges").c_str(), &count, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(count, 0);
}

TEST(OverlayNames, ShapesAndCase) {
  // The name is two fields of eight hex digits, with an optional third that is checked for shape
  // but not returned. Digits may be in either case, the suffix may not.
  struct Case {
    const char *name;
    int ok;
    u32 region, crc;
  };
  const Case cases[] = {
      {"00012000_ABCDEF01.so", 1, 0x12000, 0xABCDEF01},
      {"0001a000_abcdef01.so", 1, 0x1A000, 0xABCDEF01},
      {"00012000_ABCDEF01_deadBEEF.so", 1, 0x12000, 0xABCDEF01},
      {"00012000_ABCDEF01.SO", 0, 0, 0},
      {"00012000_ABCDEF012.so", 0, 0, 0},
      {"00012000XABCDEF01.so", 0, 0, 0},
      {"00012000_ABCDEF01XdeadBEEF.so", 0, 0, 0},
      {"0001200G_ABCDEF01.so", 0, 0, 0},
      {"00012000_ABCDEF01_deadBEEG.so", 0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    u32 region = 0, crc = 0;
    EXPECT_EQ(psx_overlay_cache_name_parse(c.name, &region, &crc), c.ok);
    // On a refused name both outputs must still be 0: "00012000_ABCDEF012.so" has a readable
    // region, but it must not reach the caller.
    EXPECT_EQ(region, c.region);
    EXPECT_EQ(crc, c.crc);
  }
  EXPECT_EQ(psx_overlay_cache_name_parse(nullptr, nullptr, nullptr), 0);
  EXPECT_STREQ(overlay_loader_arch_abi(), "linux-x64");
  u32 v = 0;
  EXPECT_EQ(parse_hex8("0aBc12fF", &v), 1);
  EXPECT_EQ(v, 0x0ABC12FFu);
  // Seven digits are refused; a short field is not padded.
  EXPECT_EQ(parse_hex8("0aBc12f", &v), 0);
}

// The instruction after a branch executes with it, so its word has to be covered by the record's
// checksum too. Otherwise that word could change while the checksum still matched.
TEST(OverlayRanges, DelaySlotRule) {
  struct Case {
    const char *what;
    u32 offset; // of the range's two words
    u32 w0, w1;
    u32 size;
    int ok;
  };
  const u32 beq = 0x10220003u, jr_ra = 0x03E00008u, nop = 0;
  // The size decides the first two cases: with 8 bytes the word after the branch is covered, with
  // 4 it is not. In the last case the branch sits at 0x1FFFFC, and its delay slot would lie beyond
  // the end of RAM.
  const Case cases[] = {
      {"branch with its delay slot", 0x30000, beq, nop, 8, 1},
      {"branch whose delay slot lies outside", 0x30000, beq, nop, 4, 0},
      {"JR in a delay slot", 0x30000, beq, jr_ra, 8, 0},
      {"BEQL", 0x30000, 0x50220003u, nop, 8, 0},
      {"REGIMM rt 2", 0x30000, 0x04020003u, nop, 8, 0},
      {"REGIMM BGEZAL", 0x30000, 0x04110003u, nop, 8, 1},
      {"coprocessor branch", 0x30000, 0x45000003u, nop, 8, 0},
      {"branch at the last word of RAM", 0x1FFFF8, nop, beq, 8, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    put_word(c.offset, c.w0);
    put_word(c.offset + 4, c.w1);
    const u32 start = 0x80000000u | c.offset;
    EXPECT_EQ(ranges_delay_slots_hashed(&start, &c.size, 1), c.ok);
  }
  // A delay slot in another range of the record counts as covered.
  put_word(0x30000, beq);
  put_word(0x30004, nop);
  // The delay slot's range is listed first, so coverage cannot depend on the order of the ranges.
  // A record with no ranges is refused.
  const u32 starts[2] = {0x80030004u, 0x80030000u}, sizes[2] = {4, 4};
  EXPECT_EQ(ranges_delay_slots_hashed(starts, sizes, 2), 1);
  EXPECT_EQ(ranges_delay_slots_hashed(starts, sizes, 0), 0);
}

// The checksum comes from the very word in RAM, so only the delay slot rule can reject this code.
// Registration still succeeds: the candidate is kept, but as stale.
TEST(OverlayRanges, DelaySlotOutsideMakesCandidateStaleThoughCrcMatches) {
  CacheFixture cache;
  put_word(0x30000, 0x10220003u); // beq at the range's end
  OverlayManifestRecord rec{};
  rec.entry = 0x80030000u;
  rec.from_f = 1;
  rec.range_count = 1;
  rec.range_start[0] = 0x80030000u;
  rec.range_size[0] = 4;
  rec.crc = ram_crc(0x30000, 4);
  ASSERT_EQ(cand_register(rec.entry, nullptr, &rec, 0, OVERLAY_KIND_GCC), 1);
  // The newest candidate is the last in the table.
  EXPECT_EQ(overlay_candidate_at(overlay_candidate_count() - 1)->state, OVERLAY_CAND_STALE);
}

TEST(OverlayRanges, RecordRules) {
  OverlayManifestRecord good{};
  good.entry = 0x80012004u;
  good.from_f = 1;
  good.range_count = 2;
  good.range_start[0] = 0x80012000u;
  good.range_size[0] = 0x10;
  good.range_start[1] = 0x80013000u;
  good.range_size[1] = 0x10;
  // The unspoiled record has to pass first; each case below changes one field of a copy, so its
  // refusal has a single cause.
  EXPECT_EQ(ranges_record_valid(&good), 1);
  struct Case {
    const char *what;
    void (*spoil)(OverlayManifestRecord &);
  };
  // Range ends are exclusive. The first range is 0x80012000 to 0x80012010, so an entry at
  // 0x80012010 is outside, and a second range starting at 0x8001200C overlaps it by four bytes.
  const Case cases[] = {
      {"not from an F line", [](OverlayManifestRecord &r) { r.from_f = 0; }},
      {"no ranges", [](OverlayManifestRecord &r) { r.range_count = 0; }},
      {"17 ranges", [](OverlayManifestRecord &r) { r.range_count = 17; }},
      {"unaligned entry", [](OverlayManifestRecord &r) { r.entry = 0x80012002u; }},
      {"physical range start", [](OverlayManifestRecord &r) { r.range_start[1] = 0x00013000u; }},
      {"size below 4", [](OverlayManifestRecord &r) { r.range_size[1] = 2; }},
      {"ranges overlap", [](OverlayManifestRecord &r) { r.range_start[1] = 0x8001200Cu; }},
      {"entry just past its range", [](OverlayManifestRecord &r) { r.entry = 0x80012010u; }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    OverlayManifestRecord r = good;
    c.spoil(r);
    EXPECT_EQ(ranges_record_valid(&r), 0);
  }
}

TEST(OverlayRanges, ChainedCrcEqualsCrcOfTheBytesInRecordOrder) {
  CacheFixture cache;
  fill_code(0x40000, 0x20, 7);
  fill_code(0x50000, 0x10, 9);
  const u8 *ram = memory_get_ram_ptr();
  // Joins the bytes in the order the record lists its ranges, not by address. Sorting the ranges
  // would give another checksum.
  std::vector<u8> bytes(ram + 0x50000, ram + 0x50010); // R order: the higher range first
  bytes.insert(bytes.end(), ram + 0x40000, ram + 0x40020);
  OverlayManifestRecord rec{};
  rec.entry = 0x80040000u;
  rec.from_f = 1;
  rec.range_count = 2;
  rec.range_start[0] = 0x80050000u;
  rec.range_size[0] = 0x10;
  rec.range_start[1] = 0x80040000u;
  rec.range_size[1] = 0x20;
  rec.crc = crc32_compute(bytes.data(), bytes.size());
  EXPECT_EQ(ranges_crc(rec.range_start, rec.range_size, 2), rec.crc);
  ASSERT_EQ(cand_register(rec.entry, nullptr, &rec, 0, OVERLAY_KIND_GCC), 1);
  const OverlayCandidate *cand = overlay_candidate_at(overlay_candidate_count() - 1);
  EXPECT_EQ(cand->state, OVERLAY_CAND_VALID);
  // The record carries guest addresses, but the candidate stores physical ones, 0x80050000 as
  // 0x50000. The checksum is computed from either form.
  EXPECT_EQ(cand->range_start[0], 0x50000u);
  // Flips one bit in the last byte of the second range, 0x40000 + 0x20 - 1, so a checksum that
  // stopped after the first range or one byte short would miss it.
  memory_get_ram_ptr()[0x4001F] ^= 1;
  EXPECT_NE(ranges_crc(cand->range_start, cand->range_size, cand->range_count), cand->expected_crc);
}

} // namespace
