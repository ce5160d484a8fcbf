/*
 * Checks load_bios_config against small TOML profiles written to a temporary project folder. The
 * fixture writes the text to one profile file and loads it, and the tests compare either the
 * resulting fields or the exact exception text. Most profiles are built from two shared text
 * pieces, so a test can leave one out or add tables behind them. The cases run from defaults and a
 * full profile to the refused ones, and so also fix which check comes first and which messages
 * carry the file's path.
 */
#include "config/config.h"
#include "config/bios_profile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/test_env.h"

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;
using VantrelixV4::BiosConfig;
using VantrelixV4::load_bios_config;

namespace {

// A complete [program] table. The numbers are hex strings with no 0x, so "80000" means 0x80000.
constexpr const char *kProgram =
    "[program]\nname = \"ReduZERE\"\nrom = \"bios/reduzere.bin\"\n"
    "load_address = \"BFC00000\"\ntext_size = \"80000\"\n";
// Kept apart from kProgram so that the failure cases can leave out either table.
constexpr const char *kDidediiler = "[didediiler]\nseeds = \"seeds/bios.toml\"\n";

// A project folder (it holds ".git") with the profile in its "profiles"
// subfolder.
class BiosProfile : public testing::Test {
 protected:
  // The loader has to find the project root from the ".git" folder, one level above the profile.
  // dir_ is ready here because members are constructed before the constructor body runs.
  BiosProfile() {
    fs::create_directory(dir_ / ".git");
    fs::create_directory(dir_ / "profiles");
  }
  fs::path file() const { return dir_ / "profiles" / "bios.toml"; }
  // Each call overwrites the same file, so one test can load several profiles in turn.
  BiosConfig load(const std::string &toml) const {
    psx_test::write_file(file(), toml);
    return load_bios_config(file());
  }
  // Returns an empty string when loading succeeds, so comparing the result with "" tells whether
  // there was an error at all.
  std::string error(const std::string &toml) const {
    try {
      load(toml);
    } catch (const std::exception &e) {
      return e.what();
    }
    return "";
  }
  // The extra text lands behind the [didediiler] table, so it has to open with a table header of
  // its own; bare keys would become part of [didediiler].
  std::string with(const std::string &extra) const {
    return std::string(kProgram) + kDidediiler + extra;
  }
  // The start of the messages that name the profile file.
  std::string prefix() const { return file().string() + ": "; }

  psx_test::TempDir dir_;
};

TEST_F(BiosProfile, MinimalProfileGivesDefaults) {
  const BiosConfig c = load(with(""));
  EXPECT_EQ(c.config_path, file());
  EXPECT_EQ(c.project_root, dir_.path());
  EXPECT_EQ(c.name, "ReduZERE");
  EXPECT_EQ(c.id, "");
  // Relative paths start at the project root, not at the "profiles" folder that holds the file.
  EXPECT_EQ(c.rom_path, dir_ / "bios" / "reduzere.bin");
  EXPECT_EQ(c.load_address, 0xBFC00000u);
  // With no entry_pc in the profile, the load address is used.
  EXPECT_EQ(c.entry_pc, 0xBFC00000u);
  EXPECT_EQ(c.text_size, 0x80000u);
  EXPECT_EQ(c.sha256, "");
  EXPECT_FALSE(c.redistributable);
  EXPECT_EQ(c.seeds_path, dir_ / "seeds" / "bios.toml");
  EXPECT_EQ(c.out_dir, dir_ / "generated");
  EXPECT_TRUE(c.strict);
  // The stem is the image's file name without its extension.
  EXPECT_EQ(c.out_stem, "reduzere");
  EXPECT_EQ(c.shell_entry_phys, 0u);
  EXPECT_EQ(c.deliver_event_ret, 0u);
  EXPECT_TRUE(c.bios_vectors.empty() && c.bios_aliases.empty() && c.address_copies.empty() &&
              c.install_slots.empty());
}

// Sets nearly every field to something other than its default, so a field that is not read shows
// up as a wrong value.
TEST_F(BiosProfile, FullProfile) {
  const BiosConfig c = load(
      "[program]\nname = \"B\"\nid = \"rz\"\nexe = \"/abs/b.exe\"\nrom = \"images/BIOS.BIN\"\n"
      "load_address = \"0xBFC00000\"\nentry_pc = \"BFC00100\"\ntext_size = \"80000\"\n"
      "[image]\nsha256 = \"not-checked\"\nredistributable = true\n"
      "[didediiler]\nseeds = \"s.toml\"\nout_dir = \"/out\"\nstrict = false\n"
      "[[didediiler.bios_vectors]]\nram_addr = \"A0\"\nindex_reg = 9\ntable_rom_addr = "
      "\"BFC10000\"\n"
      "table_count = 4294967297\n"
      "[[didediiler.bios_aliases]]\nram_addr = \"500\"\ntarget_key = \"BFC00500\"\n"
      "[didediiler.address_model]\nnormalize_mask = \"0x1fffffff\"\n"
      "[[didediiler.address_model.copy]]\nname = \"kernel\"\nrom_lo = \"BFC10000\"\n"
      "rom_hi = \"BFC00000\"\nram_lo = \"500\"\nruntime_base = \"0\"\ndispatch_key = \"ram\"\n"
      "kernel_bless = true\n"
      "[[didediiler.install_slots]]\nram_addr = \"200\"\n"
      "[[didediiler.install_slots]]\nram_addr = \"204\"\n"
      "[didediiler.runtime_exports]\nshell_entry_phys = \"30000\"\n");
  EXPECT_EQ(c.id, "rz");
  EXPECT_EQ(c.rom_path, dir_ / "images" / "BIOS.BIN"); // rom wins over exe
  // The stem keeps its case and comes from rom, not from the exe that is also given.
  EXPECT_EQ(c.out_stem, "BIOS");
  EXPECT_EQ(c.entry_pc, 0xBFC00100u);
  EXPECT_EQ(c.sha256, "not-checked");
  EXPECT_TRUE(c.redistributable);
  // An absolute path is taken as it is, not placed under the project root.
  EXPECT_EQ(c.out_dir, fs::path("/out"));
  EXPECT_FALSE(c.strict);
  // ASSERT stops the test here, so the indexing below never reaches into an empty vector.
  ASSERT_EQ(c.bios_vectors.size(), 1u);
  EXPECT_EQ(c.bios_vectors[0].index_reg, 9);
  // The profile gives 4294967297, which is 0x100000001, so 1 is left.
  EXPECT_EQ(c.bios_vectors[0].table_count, 1); // low 32 bits
  EXPECT_EQ(c.bios_vectors[0].table_ram_addr, 0u);
  ASSERT_EQ(c.bios_aliases.size(), 1u);
  EXPECT_EQ(c.bios_aliases[0].target_key, 0xBFC00500u);
  ASSERT_EQ(c.address_copies.size(), 1u);
  EXPECT_EQ(c.address_copies[0].name, "kernel");
  EXPECT_EQ(c.address_copies[0].rom_lo, 0xBFC10000u); // ranges are not validated
  EXPECT_TRUE(c.address_copies[0].dispatch_ram);
  EXPECT_TRUE(c.address_copies[0].kernel_bless);
  EXPECT_EQ(c.install_slots, (std::vector<uint32_t>{0x200, 0x204}));
  EXPECT_EQ(c.shell_entry_phys, 0x30000u);
  // The runtime_exports table is present but lacks this key, which leaves it at 0.
  EXPECT_EQ(c.deliver_event_ret, 0u);
}

// A [game] table is accepted in place of [program], and exe supplies the image when there is no
// rom.
TEST_F(BiosProfile, GameTableAndExe) {
  const BiosConfig c =
      load("[game]\nname = \"B\"\nexe = \"b.exe\"\nload_address = \"1000\"\ntext_size = \"10\"\n" +
           std::string(kDidediiler));
  EXPECT_EQ(c.rom_path, dir_ / "b.exe");
  EXPECT_EQ(c.out_stem, "b");
  // The message says 'program.load_address' although the table is [game], and it carries no path
  // prefix.
  EXPECT_EQ(
      error("[game]\nname = \"B\"\nexe = \"b.exe\"\nload_address = \"zz\"\ntext_size = \"10\"\n" +
            std::string(kDidediiler)),
      "config field 'program.load_address': expected hex string, got 'zz' (no hexadecimal "
      "digits)");
}

TEST_F(BiosProfile, RuntimeTableIsRefusedFirst) {
  const std::string message =
      prefix() +
      "a BIOS profile has no [runtime] block — it describes an image, not a preference. Runtime "
      "options belong in game.toml / settings.toml. (The BIOS-dependent HLE gating is expressed by "
      "[didediiler.runtime_exports]: shell_entry_phys enables the boot-skip, deliver_event_ret "
      "enables the kernel-call HLE tier.)";
  // This profile also lacks [program] and [didediiler], so getting this message shows that the
  // [runtime] check comes before those.
  EXPECT_EQ(error("[runtime]\nfast_boot = true\n"), message);
  // An empty [runtime] table in an otherwise complete profile is refused too: its presence is
  // enough.
  EXPECT_EQ(error(with("[runtime]\n")), message);
}

TEST_F(BiosProfile, Failures) {
  struct Case {
    std::string toml;
    std::string message; // after the path prefix
  };
  // Has each key of the table except the image, so only the missing rom or exe can be reported.
  const std::string program_no_image =
      "[program]\nname = \"B\"\nload_address = \"0\"\ntext_size = \"0\"\n";
  // Each entry breaks one rule, and the whole message is compared. The mask case differs from the
  // required value only in its last digit, and "RAM" shows that dispatch_key is case-sensitive.
  const Case cases[] = {
      {kDidediiler, "missing [program] (or [game]) block"},
      {program_no_image + kDidediiler, "[program] missing 'rom' or 'exe' field"},
      {kProgram, "missing [didediiler] block"},
      {std::string(kProgram) + "[didediiler]\nout_dir = \"x\"\n",
       "[didediiler] missing 'seeds' field"},
      {with("[didediiler.address_model]\nnormalize_mask = \"1FFFFFFE\"\n"),
       "address_model.normalize_mask must be 0x1FFFFFFF"},
      {with("[[didediiler.address_model.copy]]\nname = \"k\"\nrom_lo = \"0\"\nrom_hi = \"0\"\n"
            "ram_lo = \"0\"\nruntime_base = \"0\"\ndispatch_key = \"RAM\"\n"),
       "address_model.copy 'k': dispatch_key must be \"ram\" or \"rom\", got 'RAM'"},
  };
  // The profile text is printed with a failed comparison, which tells the cases apart.
  for (const Case &c : cases) EXPECT_EQ(error(c.toml), prefix() + c.message) << c.toml;
}

// Mostly checks that an error occurs, not its wording. The first profile writes bios_vectors with
// single brackets, which makes it a table where an array of tables is expected.
TEST_F(BiosProfile, LibraryErrorsForTypesAndSyntax) {
  EXPECT_NE(error(with("[didediiler.bios_vectors]\nram_addr = \"0\"\n")), "");
  EXPECT_NE(error(with("[[didediiler.bios_aliases]]\nram_addr = \"0\"\n")), "");   // no target_key
  EXPECT_NE(error("[program]\nrom = \"b.bin\"\n" + std::string(kDidediiler)), ""); // no name
  EXPECT_THAT(error("[program\n"), StartsWith("TOML syntax error in " + file().string() + ": "));
  // The byte C3 opens a two-byte UTF-8 sequence, but 28 is not a continuation byte.
  EXPECT_THAT(error("a = \"\xc3\x28\"\n"), HasSubstr("not valid UTF-8"));
  // The error() helper can't be used here, as it writes the profile before loading it. ADD_FAILURE
  // catches the case where nothing is thrown.
  try {
    load_bios_config(dir_ / "missing.toml");
    ADD_FAILURE();
  } catch (const std::runtime_error &e) {
    EXPECT_EQ(std::string(e.what()), "config file not found: " + (dir_ / "missing.toml").string());
  }
}

} // namespace
