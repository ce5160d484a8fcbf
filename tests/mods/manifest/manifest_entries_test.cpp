// [[patch]], [[overlay]], [[plugin]] and [[derived_disc]] entries.
#include "mods/manifest/manifest.h"

#include <gtest/gtest.h>

#include "mods/files/files.h"
#include "tests/mods/mods_fixture.h"
#include "tests/support/test_env.h"

using namespace VantrelixV4;
using mods_test::kFeature;
using mods_test::manifest_error;
using mods_test::ManifestText;

namespace {

// The default is the minimum, so it lies within the bounds and on the step whatever range a case
// asks for. A refusal then comes from the entry that uses the option, not from the option itself.
std::string option(const std::string &id, int64_t min, int64_t max, int64_t step = 1) {
  return "[[option]]\nfeature = \"f\"\nid = \"" + id + "\"\nlabel = \"" + id +
         "\"\ntype = \"integer\"\nmin = " + std::to_string(min) + "\nmax = " + std::to_string(max) +
         "\nstep = " + std::to_string(step) + "\ndefault = " + std::to_string(min) + "\n";
}

// The feature id has to stay the one the options use, because replace_from and when_integer accept
// only options of the patch's own feature.
std::string patch(const std::string &lines) {
  return "[[patch]]\nfeature = \"f\"\n" + lines + "\n";
}

// Two digits make one byte, so hex(3) is "000000".
std::string hex(size_t bytes) { return std::string(bytes * 2, '0'); }

// Guard and replacement have the same length, so only the target, the offset or the sector rule
// can refuse the patch.
std::string disc(const char *target, int64_t offset, size_t bytes) {
  return patch("target = \"" + std::string(target) + "\"\noffset = " + std::to_string(offset) +
               "\nexpected = \"" + hex(bytes) + "\"\nreplace = \"" + hex(bytes) + "\"");
}

// The change is passed as raw TOML lines, which lets a case leave out the replacement or give two
// kinds at once. The address is written in decimal: 0x80010000 becomes 2147549184.
std::string exe(int64_t address, const std::string &expected, const std::string &change) {
  return patch("target = \"main_exe\"\naddress = " + std::to_string(address) + "\nexpected = \"" +
               expected + "\"\n" + change);
}

// lui $t0, 0x1234 ; ori $t0, $t0, 0x5678
const char kLuiOri[] = "3412083C78560835";

// An empty error means the manifest must be accepted. The format comes last with a default of 5,
// so a case gives it only when it tests from which version a key is allowed.
struct Case {
  const char *what;
  std::string tables; // after kFeature
  std::string error;
  int format = 5;
};

// Each case gets a new ManifestText, so nothing carries over from one to the next. The check
// doesn't stop the loop, and the case's own label tells which one failed.
void expect_cases(const std::vector<Case> &cases) {
  for (const Case &c : cases) {
    ManifestText m;
    m.format = c.format;
    m.tables = kFeature + c.tables;
    EXPECT_EQ(manifest_error(m.text()), c.error) << c.what;
  }
}

} // namespace

// Most limits come in pairs, the last accepted value and the first refused one, so a bound that is
// off by one shows up in one of the two.
TEST(ManifestPatches, GuardShapesAndLocations) {
  // Raw sectors hold 2352 bytes: 2350 + 2 ends on the boundary and 2350 + 3 crosses it. User
  // sectors hold 2048: offset 2350 is byte 302 of sector 1, and 302 + 1746 = 2048 just fits.
  // Address 4294967292 leaves four bytes below 2^32, so a five-byte guard is refused. In the first
  // case the blank, underscore and tab are skipped, leaving four bytes to match the replacement.
  expect_cases({
      {"spaced mixed-case hex", exe(0, "12 34_aB\\tcd", "replace = \"00000000\""), ""},
      {"odd digit count", exe(0, "123", "replace = \"00\""), "patch expected must be non-empty hex"},
      {"not hex", exe(0, "zz", "replace = \"00\""), "patch expected must be non-empty hex"},
      {"empty guard", exe(0, "", "replace = \"\""), "patch expected must be non-empty hex"},
      {"replace and fields", exe(0, "00", "replace = \"11\"\nfields = []"),
       "patch requires exactly one of replace, replace_from, or fields"},
      {"no replacement", exe(0, "00", ""), "patch requires exactly one of replace, replace_from, or fields"},
      {"short replace", exe(0, "0000", "replace = \"11\""),
       "patch expected/replace must be equal-length non-empty hex"},
      {"negative address", exe(-1, "00", "replace = \"11\""), "patch address is negative"},
      {"negative offset", disc("disc_raw", -1, 1), "patch offset is negative"},
      {"target", patch("target = \"ram\"\naddress = 0\nexpected = \"00\"\nreplace = \"11\""),
       "patch target must be main_exe, disc_raw, or disc_user"},
      {"unknown feature",
       "[[patch]]\nfeature = \"zz\"\ntarget = \"main_exe\"\naddress = 0\nexpected = \"00\"\nreplace = \"11\"\n",
       "patch references unknown feature"},
      {"raw sector end", disc("disc_raw", 2350, 2), ""},
      {"raw sector crossed", disc("disc_raw", 2350, 3), "disc patch may not cross a sector boundary"},
      {"disc means raw", disc("disc", 2350, 3), "disc patch may not cross a sector boundary"},
      {"user sector 1 at 302", disc("disc_user", 2350, 1746), ""},
      {"user sector crossed", disc("disc_user", 2350, 1747), "disc patch may not cross a sector boundary"},
      {"last LBA", disc("disc_user", int64_t(2048) * 0xFFFFFFFF, 1), ""},
      {"LBA past 32 bits", disc("disc_user", int64_t(2048) << 32, 1),
       "disc patch LBA exceeds runtime index range"},
      {"top of guest space", exe(4294967292, "00000000", "replace = \"11111111\""), ""},
      {"past guest space", exe(4294967292, "0000000000", "replace = \"1111111111\""),
       "main_exe patch exceeds 32-bit guest address space"},
      {"address 2^32", exe(4294967296, "00", "replace = \"11\""),
       "main_exe patch exceeds 32-bit guest address space"},
  });
}

// Covers a patch whose bytes come from an integer option: the option's whole range, plus the
// addend, has to fit the encoding, and the encoded value has to fit inside the guard.
TEST(ManifestPatches, ReplaceFrom) {
  // The address is a multiple of four and the guard is a full eight-byte LUI/ORI pair, so the
  // typed MIPS encoding can be accepted here. The cases that need a bad address or guard call
  // exe() themselves.
  const auto from = [](const std::string &fields) {
    return exe(0x80010000, kLuiOri, "replace_from = { " + fields + " }");
  };
  // For u8, 0..300 goes past 255, while -1..254 plus 1 becomes 0..255 and fits. The largest 64-bit
  // addend plus 9 would overflow, and must be refused rather than wrap to a small number. A u32le
  // at offset 5 needs bytes 5 to 8, but the guard ends at byte 7. In the unlinked pair the second
  // instruction reads $t0 but writes $t1. At format 2 omit_when_default may be present as false,
  // but not as true.
  expect_cases({
      {"at format 1", option("n", 0, 255) + from("option = \"n\", encoding = \"u8\""),
       "replace_from requires format_version 2", 1},
      {"at format 2", option("n", 0, 255) + from("option = \"n\", encoding = \"u8\", omit_when_default = false"),
       "", 2},
      {"0..300 in u8", option("n", 0, 300) + from("option = \"n\", encoding = \"u8\""),
       "replace_from option range/addend does not fit encoding"},
      {"-1..254 plus 1 in u8", option("n", -1, 254) + from("option = \"n\", encoding = \"u8\", addend = 1"), ""},
      {"addend overflow", option("n", 0, 9) + from("option = \"n\", encoding = \"u32le\", addend = 9223372036854775807"),
       "replace_from option range/addend does not fit encoding"},
      {"key spelled Option", option("n", 0, 9) + from("Option = \"n\", encoding = \"u8\""),
       "replace_from has unknown field: Option"},
      {"encoding", option("n", 0, 9) + from("option = \"n\", encoding = \"u24\""),
       "replace_from encoding is unsupported"},
      {"omit at format 2", option("n", 0, 9) + from("option = \"n\", encoding = \"u8\", omit_when_default = true"),
       "typed MIPS encodings and omit_when_default require format_version 3", 2},
      {"negative offset", option("n", 0, 9) + from("option = \"n\", encoding = \"u8\", offset = -1"),
       "replace_from offset must not be negative"},
      {"no such option", from("option = \"n\", encoding = \"u8\""),
       "replace_from must reference a same-feature integer option"},
      {"past the guard", option("n", 0, 9) + from("option = \"n\", encoding = \"u32le\", offset = 5"),
       "replace_from value exceeds expected byte range"},
      {"typed MIPS", option("n", 0, 9) + from("option = \"n\", encoding = \"mips_lui_ori_u32\""), "", 3},
      {"typed MIPS at format 2", option("n", 0, 9) + from("option = \"n\", encoding = \"mips_lui_ori_u32\""),
       "typed MIPS encodings and omit_when_default require format_version 3", 2},
      {"typed MIPS unaligned",
       option("n", 0, 9) + exe(0x80010002, kLuiOri, "replace_from = { option = \"n\", encoding = \"mips_lui_ori_u32\" }"),
       "typed MIPS LUI/ORI encoding requires one aligned complete main_exe instruction pair at offset "
       "zero without an addend"},
      {"typed MIPS unlinked",
       option("n", 0, 9) + exe(0x80010000, "3412083C78560935", "replace_from = { option = \"n\", encoding = \"mips_lui_ori_u32\" }"),
       "typed MIPS encoding guard is not a linked LUI/ORI register pair"},
  });
}

// Covers a list of small changes within one guard: each field holds either literal bytes or an
// option's value, and no two fields may write the same byte.
TEST(ManifestPatches, SparseFields) {
  // Values up to 1000 fit u16le and u32le but not u8, which the range case relies on.
  const std::string options = option("n", 0, 1000) + option("m", 0, 1000);
  const auto fields = [](const std::string &list) {
    return exe(0x80010000, kLuiOri, "fields = [" + list + "]");
  };
  // A u32le at 0 writes bytes 0 to 3 and so meets a u16le at 2. The MIPS encoding writes only the
  // two immediates, bytes 0-1 and 4-5, which leaves bytes 2-3 to another field but not byte 4. The
  // pair needs all eight bytes, so it can't start at offset 4, and two literal bytes at offset 7
  // would end one past the guard.
  expect_cases({
      {"u32le@0 and u16le@2 overlap",
       options + fields("{ offset = 0, option = \"n\", encoding = \"u32le\" }, "
                        "{ offset = 2, option = \"m\", encoding = \"u16le\" }"),
       "sparse patch fields overlap"},
      {"mips@0 leaves bytes 2-3 free",
       options + fields("{ offset = 0, option = \"n\", encoding = \"mips_lui_ori_u32\" }, "
                        "{ offset = 2, option = \"m\", encoding = \"u16le\" }"),
       ""},
      {"mips@0 covers byte 4",
       options + fields("{ offset = 0, option = \"n\", encoding = \"mips_lui_ori_u32\" }, "
                        "{ offset = 4, replace = \"ff\" }"),
       "sparse patch fields overlap"},
      {"at format 3", options + fields("{ replace = \"ff\" }"), "sparse patch fields require format_version 4", 3},
      {"empty", options + fields(""), "sparse patch fields must not be empty"},
      {"unknown key", options + fields("{ replace = \"ff\", size = 1 }"), "sparse patch field has unknown field: size"},
      {"negative offset", options + fields("{ offset = -1, replace = \"ff\" }"),
       "sparse patch field offset must not be negative"},
      {"literal and option", options + fields("{ replace = \"ff\", option = \"n\" }"),
       "sparse patch field requires exactly one of literal replace or option encoding"},
      {"nothing", options + fields("{ offset = 1 }"),
       "sparse patch field requires exactly one of literal replace or option encoding"},
      {"empty literal", options + fields("{ replace = \"\" }"), "sparse patch literal field must be non-empty hex"},
      {"no encoding", options + fields("{ option = \"n\" }"), "sparse dynamic field requires option and encoding"},
      {"encoding", options + fields("{ option = \"n\", encoding = \"u64\" }"),
       "sparse dynamic field encoding is unsupported"},
      {"no option", fields("{ option = \"n\", encoding = \"u8\" }"),
       "sparse dynamic field must reference a same-feature integer option"},
      {"range", options + fields("{ option = \"n\", encoding = \"u8\" }"),
       "sparse dynamic field option range/addend does not fit encoding"},
      {"mips with addend", options + fields("{ option = \"n\", encoding = \"mips_lui_ori_u32\", addend = 1 }"),
       "sparse typed MIPS field requires an aligned linked main_exe LUI/ORI guard without an addend"},
      {"mips short", options + fields("{ offset = 4, option = \"n\", encoding = \"mips_lui_ori_u32\" }"),
       "sparse typed MIPS field requires an aligned linked main_exe LUI/ORI guard without an addend"},
      {"past the guard", options + fields("{ offset = 7, replace = \"ffff\" }"),
       "sparse patch field exceeds expected guard"},
  });
}

// Covers the two kinds of condition on a patch: an option holding a given value, and a comparison
// with an integer option.
TEST(ManifestPatches, ConditionsAndIntegerPredicates) {
  // With step 3 the option can be 0, 3, 6 or 9. The maximum of 10 is within the bounds but can't
  // be selected.
  const std::string n = option("n", 0, 10, 3);
  const std::string flag =
      "[[option]]\nfeature = \"f\"\nid = \"on\"\nlabel = \"On\"\ntype = \"boolean\"\n";
  // The patch itself is a valid one-byte change, so an error can only come from the condition
  // lines.
  const auto when = [](const std::string &lines) {
    return exe(0, "00", "replace = \"11\"\n" + lines);
  };
  // An equality with 4 could never hold and is refused, but "lt 4" still separates 0 and 3 from 6
  // and 9, so it is allowed. The value 11 lies outside the bounds for an ordering too. when_option
  // with when_value and the when table are two spellings of one condition: giving both is accepted
  // if they agree and refused if they differ.
  expect_cases({
      {"eq off the step", n + when("when_integer = { option = \"n\", op = \"eq\", value = 4 }"),
       "when_integer equality value is not selectable"},
      {"lt off the step", n + when("when_integer = { option = \"n\", op = \"lt\", value = 4 }"), ""},
      {"eq on the step", n + when("when_integer = { option = \"n\", op = \"ne\", value = 9 }"), ""},
      {"outside bounds", n + when("when_integer = { option = \"n\", op = \"lt\", value = 11 }"),
       "when_integer value is outside option bounds"},
      {"op", n + when("when_integer = { option = \"n\", op = \"in\", value = 3 }"),
       "when_integer op must be eq, ne, lt, le, gt, or ge"},
      {"unknown key", n + when("when_integer = { option = \"n\", op = \"eq\", value = 3, x = 1 }"),
       "when_integer has unknown field: x"},
      {"not an integer option", flag + when("when_integer = { option = \"on\", op = \"eq\", value = 0 }"),
       "when_integer must reference a same-feature integer option"},
      {"at format 3", n + when("when_integer = { option = \"n\", op = \"eq\", value = 3 }"),
       "when_integer requires format_version 4", 3},
      {"when_option alone", flag + when("when_option = \"on\""),
       "patch condition requires both when_option and when_value"},
      {"unknown option", flag + when("when_option = \"off\"\nwhen_value = \"true\""),
       "patch references unknown option"},
      {"invalid value", flag + when("when_option = \"on\"\nwhen_value = \"yes\""),
       "patch condition has invalid option value"},
      {"conflicting", flag + when("when_option = \"on\"\nwhen_value = \"true\"\nwhen = { on = \"false\" }"),
       "patch has conflicting conditions for on"},
      {"same twice", flag + when("when_option = \"on\"\nwhen_value = \"true\"\nwhen = { on = \"true\" }"), ""},
  });
}

// Checks what an accepted manifest leaves in the package, where the tests above look only at the
// error text.
TEST(ManifestPatches, ReadPatchRecord) {
  ModPackage p;
  ManifestText m;
  // Option b comes before a both in the option tables and in the when table, so finding "a" below
  // can't be due to the order in the file.
  m.tables = kFeature + option("n", 0, 10) +
             "[[option]]\nfeature = \"f\"\nid = \"b\"\nlabel = \"B\"\ntype = \"boolean\"\n" +
             "[[option]]\nfeature = \"f\"\nid = \"a\"\nlabel = \"A\"\ntype = \"boolean\"\n" +
             exe(0x80010000, "0011", "replace = \"2233\"\nwhen = { b = \"true\", a = \"false\" }") +
             patch("target = \"disc\"\noffset = 2352\nexpected = \"00\"\norder = 7\n"
                   "replace_from = { option = \"n\", encoding = \"u8\", omit_when_default = true }");
  // Stops here on failure, because the references below need two patches to exist.
  ASSERT_EQ(manifest_error(m.text(), &p), "");
  ASSERT_EQ(p.patches.size(), 2u);
  const ModPatch &a = p.patches[0], &b = p.patches[1];
  EXPECT_EQ(a.address, 0x80010000);
  EXPECT_EQ(a.expected, (std::vector<uint8_t>{0x00, 0x11}));
  EXPECT_EQ(a.replace, (std::vector<uint8_t>{0x22, 0x33}));
  // The first patch has no order line and reads as 0.
  EXPECT_EQ(a.order, 0);
  EXPECT_EQ(a.when_option, "a"); // the condition that sorts first
  EXPECT_EQ(a.when_value, "false");
  // The short name "disc" is read as disc_raw.
  EXPECT_EQ(b.target, ModPatchTarget::disc_raw);
  // For a disc target the address field holds the disc offset. Here it is 2352, the first byte of
  // raw sector 1.
  EXPECT_EQ(b.address, 2352);
  EXPECT_EQ(b.order, 7);
  EXPECT_EQ(b.replace_from_option, "n");
  EXPECT_TRUE(b.omit_when_default);
}

// The defaults describe an overlay that reads without error, so a test names just the part it
// breaks. Designated initializers must follow the order of declaration, so moving a field can stop
// callers from compiling.
struct OverlaySpec {
  std::string file = "data/p.bin";
  std::string target = "disc_user";
  std::string lines = {};
  std::string hash = {}; // empty: the payload's own
};

// Gives each test a folder with real payload files, text builders for the entries that name them,
// and one package that error() fills. Tests look at the package right after the error() call it
// belongs to, since later calls in the same test use the same one.
class ManifestPayloads : public ::testing::Test {
 protected:
  // Passing false for the feature leaves out the [[feature]] table, which derived discs require
  // and which overlays and plugins refuse. File names in the tables are looked up in the fixture's
  // folder.
  std::string error(const std::string &tables, int format = 5, bool feature = true) {
    ManifestText m;
    m.format = format;
    // The target tables come from the fixture's own text instead, so a test can replace them
    // before it calls this.
    m.target = false;
    m.tables = target + (feature ? kFeature : "") + tables;
    return manifest_error(m.text(), &package, dir.path());
  }
  // An empty hash stands for the right digest of data/p.bin. A test that names another file and
  // expects to get as far as the checksum has to give that file's digest.
  std::string overlay(const OverlaySpec &o) {
    return "[[overlay]]\nfeature = \"f\"\ntarget = \"" + o.target + "\"\noffset = 4096\nfile = \"" +
           o.file + "\"\nsha256 = \"" + (o.hash.empty() ? sha : o.hash) + "\"\n" + o.lines + "\n";
  }
  // Both digests are the one of "payload", although delta.vcdiff holds other bytes. DerivedDiscs
  // expects this to be accepted, so it shows that the digests are well formed, not that they match
  // the file.
  std::string derived(const std::string &file, const std::string &lines = "",
                      int64_t output_size = 1000) {
    return "[[derived_disc]]\npatch = \"" + file + "\"\npatch_sha256 = \"" + sha +
           "\"\noutput_size = " + std::to_string(output_size) + "\noutput_sha256 = \"" + sha +
           "\"\n" + lines + "\n";
  }
  void SetUp() override {
    // The folder has to exist before p.bin is written into it. DerivedDiscs also names it as a
    // patch asset that isn't a file.
    std::filesystem::create_directories(dir / "data");
    psx_test::write_file(dir / "data/p.bin", "payload");
    psx_test::write_file(dir / "empty.bin", "");
    psx_test::write_file(dir / "delta.vcdiff", "delta");
    // Must stay the same text as in data/p.bin, or the overlays that use the default hash fail
    // their checksum.
    const std::string bytes = "payload";
    sha = fingerprint_text({reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size()});
    // The exact disc_sha256 is there because overlays are refused without one. Any 64 lowercase
    // hex digits will do, as no disc is read.
    target = "[[target]]\ngame_id = \"gorb\"\ndisc_sha256 = \"" + std::string(64, 'a') + "\"\n";
  }
  psx_test::TempDir dir;
  ModPackage package;
  std::string sha, target;
};

TEST_F(ManifestPayloads, OverlayIsHashedAndSized) {
  ASSERT_EQ(error(overlay({})), "");
  ASSERT_EQ(package.overlays.size(), 1u);
  const ModOverlay &o = package.overlays[0];
  EXPECT_EQ(o.path, dir / "data/p.bin");
  // The size is measured from the file, seven bytes for "payload", as the manifest doesn't state
  // it.
  EXPECT_EQ(o.size, 7u);
  EXPECT_EQ(o.target, ModPatchTarget::disc_user);
  EXPECT_EQ(o.offset, 4096);
  EXPECT_EQ(o.order, 0);
  EXPECT_FALSE(o.has_when_feature);
  // A payload named with a backslash is the same file.
  ASSERT_EQ(error(overlay({.file = "data\\\\p.bin"})), "");
  // The four backslashes in the source are two in the manifest, which TOML reads as one. The
  // stored path must come out with the separator turned into a slash.
  EXPECT_EQ(package.overlays[0].path, dir / "data/p.bin");
}

TEST_F(ManifestPayloads, OverlayRules) {
  // The right digest in capitals: its value matches the payload, so the refusal can only come from
  // the lowercase rule.
  std::string upper = sha;
  for (char &c : upper) c = static_cast<char>(toupper(c));
  const std::string when = "when_feature = { package = \"other\", feature = \"x\", enabled = false }";
  EXPECT_EQ(error(overlay({.hash = upper})), "overlay hashes must be lowercase SHA-256");
  EXPECT_EQ(error(overlay({.lines = "expected_sha256 = \"abc\""})),
            "overlay hashes must be lowercase SHA-256");
  // Sixty-four zeros have the right form, so this passes the hash check above and fails only when
  // compared with the payload.
  EXPECT_EQ(error(overlay({.hash = std::string(64, '0')})), "overlay payload checksum failed");
  EXPECT_EQ(error(overlay({.file = "empty.bin"})), "overlay payload is empty");
  EXPECT_EQ(error(overlay({.file = "../p.bin"})), "overlay file path is unsafe");
  EXPECT_EQ(error(overlay({.file = "none.bin"})), "cannot open " + (dir / "none.bin").string());
  EXPECT_EQ(error(overlay({.target = "disc"})), "overlay target must be disc_raw or disc_user");
  EXPECT_EQ(error(overlay({.lines = when}), 3), "overlay when_feature requires format_version 4");
  // The capital letter makes "Other" an invalid id, while "other" in the text above is accepted.
  EXPECT_EQ(error(overlay({.lines = "when_feature = { package = \"Other\", feature = \"x\", enabled = true }"})),
            "overlay when_feature references an invalid id");
  EXPECT_EQ(error(overlay({.lines = "when_feature = { package = \"o\", feature = \"x\", enabled = true, on = 1 }"})),
            "overlay when_feature has unknown field: on");
  ASSERT_EQ(error(overlay({.lines = when})), "");
  // Presence has its own flag, because enabled = false is a real condition and must not look like
  // having none.
  EXPECT_TRUE(package.overlays[0].has_when_feature);
  EXPECT_FALSE(package.overlays[0].when_feature_enabled);
  EXPECT_EQ(error(overlay({}), 5, false), "disc overlays require explicit [[feature]] ownership");
}

// The same target without a disc hash is refused with an overlay and accepted with no entries, so
// the rule belongs to overlays and not to targets.
TEST_F(ManifestPayloads, OverlaysNeedExactDiscTargets) {
  target = "[[target]]\ngame_id = \"gorb\"\n";
  EXPECT_EQ(error(overlay({})),
            "feature disc overlays require an exact disc_sha256 on every [[target]]");
  EXPECT_EQ(error(""), "");
}

TEST_F(ManifestPayloads, Plugins) {
  const std::string plugin = "[[plugin]]\nfeature = \"f\"\nid = \"psx.fast-loading\"\n";
  // The same plugin id twice is accepted, and each entry's order is its position: 0, then 1.
  ASSERT_EQ(error(plugin + plugin), "");
  ASSERT_EQ(package.plugins.size(), 2u);
  EXPECT_EQ(package.plugins[1].order, 1);
  EXPECT_EQ(error(plugin, 4), "plugins require format_version 5");
  // Both the format and the missing feature are wrong here, and the expected text shows that
  // ownership is checked before the version.
  EXPECT_EQ(error(plugin, 4, false), "plugins require explicit [[feature]] ownership");
  EXPECT_EQ(error("[[plugin]]\nfeature = \"f\"\nid = \"Fast\"\n"), "invalid plugin id");
  // Only feature "f" is declared, so "g" points to nothing.
  EXPECT_EQ(error("[[plugin]]\nfeature = \"g\"\nid = \"fast\"\n"), "plugin references unknown feature");
}

TEST_F(ManifestPayloads, DerivedDiscs) {
  // No feature table, since a derived disc is accepted only in a package without features. The
  // call after these checks adds one and is refused.
  ASSERT_EQ(error(derived("delta.vcdiff"), 5, false), "");
  ASSERT_EQ(package.derived_discs.size(), 1u);
  EXPECT_EQ(package.derived_discs[0].patch_path, dir / "delta.vcdiff");
  // The entry has no kind line, so this is the default.
  EXPECT_EQ(package.derived_discs[0].kind, "vcdiff");
  EXPECT_EQ(error(derived("delta.vcdiff")),
            "derived_disc is a legacy conversion artifact and may not be used by feature-style "
            "packages");
  EXPECT_EQ(error(derived("delta.vcdiff", "kind = \"bsdiff\""), 5, false),
            "derived_disc kind must be vcdiff");
  EXPECT_EQ(error(derived("/delta.vcdiff"), 5, false), "derived_disc patch path is unsafe");
  EXPECT_EQ(error(derived("gone.vcdiff"), 5, false),
            "derived_disc patch asset is missing: gone.vcdiff");
  // The path exists but is a folder, and it is reported as missing just like a name that isn't
  // there.
  EXPECT_EQ(error(derived("data"), 5, false), "derived_disc patch asset is missing: data");
  EXPECT_EQ(error(derived("delta.vcdiff", "", 0), 5, false),
            "derived_disc output_size must be positive");
}
