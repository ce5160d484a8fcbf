// The writes a declarative package contributes: literal, from an option's
// value, and sparse fields, in patch order.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "mods/resolve/plan_writes.h"
#include "tests/mods/mods_fixture.h"

using namespace VantrelixV4;
using Bytes = std::vector<uint8_t>;

namespace {

// lui $t0, 0x1234 ; ori $t0, $t0, 0x5678
const char kLuiOri[] = "3412083C78560835";

// Option n spans the full 32-bit range so that it can fill a LUI and ORI pair, while m stops at
// 255 to fit one byte. Both default to 0, which the omit_when_default case relies on.
std::string package_text(const std::string &patches) {
  return "[[feature]]\nid = \"f\"\nname = \"F\"\ndefault_enabled = true\n"
         "[[option]]\nfeature = \"f\"\nid = \"n\"\nlabel = \"N\"\ntype = \"integer\"\n"
         "min = 0\nmax = 4294967295\nstep = 1\ndefault = 0\n"
         "[[option]]\nfeature = \"f\"\nid = \"m\"\nlabel = \"M\"\ntype = \"integer\"\n"
         "min = 0\nmax = 255\nstep = 1\ndefault = 0\n" +
         patches;
}

// The decimal address is 0x80010000, and every patch built here uses it. The expected bytes are
// the guard that a replacement is compared with.
std::string patch(const std::string &expected, const std::string &change, int order = 0) {
  return "[[patch]]\nfeature = \"f\"\ntarget = \"main_exe\"\naddress = 2147549184\nexpected = \"" +
         expected + "\"\norder = " + std::to_string(order) + "\n" + change + "\n";
}

class PlanWrites : public ::testing::Test {
 protected:
  // The writes and errors of a package of `patches` with n and m set to `value`.
  void resolve(const std::string &patches, const std::string &value = "") {
    ModPackage package;
    ASSERT_EQ(mods_test::manifest_error(
                  mods_test::ManifestText{.tables = package_text(patches)}.text(), &package, dir_),
              "");
    ModSelection selection;
    // Both options get the same text, even when it is out of range for m, as 74565 is. Only the
    // option a patch refers to is encoded, so the other one causes no error. An empty value stores
    // nothing and leaves the defaults.
    if (!value.empty()) selection.features["f"].values = {{"n", value}, {"m", value}};
    // The case loops call this repeatedly, so results of the previous case must go first.
    writes_.clear();
    errors_.clear();
    add_package_writes(package, selection, writes_, errors_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path dir_ =
      std::filesystem::temp_directory_path() /
      ("psx_writes_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::vector<ModResolution::Write> writes_;
  std::vector<std::string> errors_;
};

TEST_F(PlanWrites, ReplaceFromOption) {
  // 74565 is 0x00012345, so LUI takes 0x0001 and ORI takes 0x2345. Stored low byte first, these
  // become 01 00 and 45 23, and the opcode bytes 08 3C and 08 35 stay as in the guard.
  const std::string lui = patch(kLuiOri, "replace_from = { option = \"n\", encoding = \"mips_lui_ori_u32\" }");
  const std::string u8 = patch("05", "replace_from = { option = \"m\", encoding = \"u8\" }");
  // This flag changes which value is dropped. With it the default 0 yields no write, while 5 is
  // kept although it equals the guard; without it 5 is dropped for being equal.
  const std::string omit =
      patch("05", "replace_from = { option = \"m\", encoding = \"u8\", omit_when_default = true }");
  const struct {
    const char *what;
    std::string patches;
    std::string value;
    // An empty list means that no write at all is expected, not a write without bytes.
    std::vector<Bytes> replaces; // one per write
    std::string error_option; // empty: no error
  } cases[] = {
      {"split over LUI and ORI", lui, "74565", {{0x01, 0x00, 0x08, 0x3C, 0x45, 0x23, 0x08, 0x35}}, ""},
      {"hex text", lui, "0x10", {}, "n"},
      {"plus sign", lui, "+5", {}, "n"},
      {"leading zeros", lui, "007", {}, "n"},
      {"too large for u8", u8, "256", {}, "m"},
      {"same as the guard", u8, "5", {}, ""},
      {"the default, omitted", omit, "0", {}, ""},
      {"same as the guard, kept", omit, "5", {{0x05}}, ""},
  };
  for (const auto &c : cases) {
    resolve(c.patches, c.value);
    std::vector<Bytes> replaces;
    for (const auto &w : writes_) replaces.push_back(w.replace);
    EXPECT_EQ(replaces, c.replaces) << c.what;
    // A dropped write and a rejected value both leave the list empty, so the errors have to tell
    // them apart.
    if (c.error_option.empty())
      EXPECT_TRUE(errors_.empty()) << c.what;
    else
      EXPECT_EQ(errors_, std::vector<std::string>{"demo/f: could not encode replace_from option " +
                                                  c.error_option})
          << c.what;
  }
}

TEST_F(PlanWrites, SparseFields) {
  // The same encoding as a sparse field stores just the two immediates, at offsets 0 and 4, and
  // leaves out the opcode bytes.
  const std::string sparse = patch(
      kLuiOri, "fields = [{ offset = 0, option = \"n\", encoding = \"mips_lui_ori_u32\" }]");
  using Fields = std::vector<ModResolution::Write::Field>;
  // A half equal to the guard is left out: 0x12345000 shares the high half 0x1234, so only 00 50
  // at offset 4 remains. When both halves match, the write itself disappears.
  const struct {
    const char *what;
    std::string value;
    Fields fields; // empty: no write
  } cases[] = {
      {"both halves", "74565", {{0, {0x01, 0x00}}, {4, {0x45, 0x23}}}},
      {"high half as in the guard", std::to_string(0x12345000), {{4, {0x00, 0x50}}}},
      {"all as in the guard", std::to_string(0x12345678), {}},
  };
  for (const auto &c : cases) {
    resolve(sparse, c.value);
    ASSERT_TRUE(errors_.empty()) << c.what;
    // This must be an assertion that stops the test, since the lines below index the first write.
    ASSERT_EQ(writes_.size(), c.fields.empty() ? 0u : 1u) << c.what;
    if (c.fields.empty()) continue;
    EXPECT_TRUE(writes_[0].replace.empty());
    EXPECT_EQ(writes_[0].fields, c.fields) << c.what;
  }
  // A negative number is refused rather than wrapped to 0xFFFFFFFF.
  resolve(sparse, "-1");
  EXPECT_TRUE(writes_.empty());
  EXPECT_EQ(errors_, std::vector<std::string>{"demo/f: could not encode sparse field option n"});
}

TEST_F(PlanWrites, PatchOrder) {
  // Orders 5, 1, 1 come out as a1, b1, a5: the lower order goes first, and equal orders keep their
  // place in the manifest.
  resolve(patch("01", "replace = \"a5\"", 5) + patch("02", "replace = \"a1\"", 1) +
          patch("03", "replace = \"b1\"", 1));
  ASSERT_TRUE(errors_.empty());
  std::vector<Bytes> replaces;
  for (const auto &w : writes_) {
    replaces.push_back(w.replace);
    EXPECT_EQ(w.package, "demo");
    EXPECT_EQ(w.feature, "f");
    EXPECT_EQ(w.address, 0x80010000u);
  }
  EXPECT_EQ(replaces, (std::vector<Bytes>{{0xA1}, {0xB1}, {0xA5}}));
}

} // namespace
