// Options of the other console families, on synthetic hosts: the password
// record, the patched-image cache names and the accessory slots.
#include <filesystem>

#include "launcher/hashes/hashes.h"
#include "tests/launcher/launcher_fixture.h"

namespace launcher_test {
namespace {

// Runs the launcher model on hand-made host records in which the platform name selects the console
// profile. The tests fill a host and a settings block, call build, and then drive the model
// functions on model_. Hosts hold bare pointers to paths and digests, so the strings behind them
// are locals that stay alive for as long as the model is used. Files go to the fixture's tmp_
// folder and are read back to check what was written.
class FamiliesTest : public LauncherModelTest {};

// The PlayStation family is the profile whose code is exactly "psx"; the
// platform name that picks it is compared without case.
TEST_F(FamiliesTest, PsxFamilyIsTheProfileCodedPsx) {
  const struct {
    const char *platform;
    int psx;
  } cases[] = {{"PLAYSTATION", 1}, {"playstation", 1}, {"NINTENDO 64", 0}, {"GAME BOY", 0}};
  for (const auto &c : cases) {
    VorlinLauncherCHost h{};
    h.platform_name = c.platform;
    build(h, VorlinLauncherCSettings{}, "");
    EXPECT_EQ(launcher_model_is_psx(model_.get()), c.psx) << c.platform;
  }
  EXPECT_EQ(launcher_model_is_psx(nullptr), 0);

  // Changes a copy on the stack, so the profile the model was given stays as it is for other
  // models.
  LauncherSystemProfile upper = *model_->profile;
  // Unlike the platform name, the profile code is compared with case: "PSX" is not "psx". A null
  // code is simply not a match.
  upper.code = "PSX";
  model_->profile = &upper;
  EXPECT_EQ(launcher_model_is_psx(model_.get()), 0);
  upper.code = nullptr;
  EXPECT_EQ(launcher_model_is_psx(model_.get()), 0);
  // Without a family the multitap rule does not apply and nothing is read.
  model_->profile = nullptr;
  model_->host.player_count = 4;
  EXPECT_EQ(launcher_model_is_psx(model_.get()), 0);
  EXPECT_EQ(launcher_model_visible_player_count(model_.get()), 4);
}

TEST_F(FamiliesTest, PasswordRecordCarriesItsCheckByte) {
  const std::string save = (tmp_ / "game.sav").string();
  VorlinLauncherCHost h{};
  h.platform_name = "NINTENDO";
  h.password_save = save.c_str();
  h.password_offset = 0x100;
  h.password_save_min_size = 0;
  build(h, VorlinLauncherCSettings{}, "");
  launcher_model_password_commit(model_.get(), "1234-5678-1234");
  const std::string bytes = psx_test::read_file(save);
  // The save did not exist and the host asks for no minimum size, yet the file comes out at 2048
  // bytes, with the record at offset 0x100 inside it.
  ASSERT_EQ(bytes.size(), 2048u);
  const unsigned char *r = reinterpret_cast<const unsigned char *>(bytes.data()) + 0x100;
  EXPECT_EQ(r[8], 1);
  const uint8_t digits[12] = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4};
  // The check byte starts from 0x9A. Eleven digits are xored in, each followed by a multiplication
  // by 33, and the twelfth is xored in without one. The first step gives 0x9A ^ 1 = 155, times 33
  // = 5115. Unsigned wrap-around is harmless, because just the low byte is stored.
  uint32_t hsh = 0x9A;
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(r[9 + i], digits[i]);
    hsh = (hsh ^ digits[i]) * 33u;
  }
  EXPECT_EQ(r[21], (uint8_t)(hsh ^ digits[11]));
  EXPECT_STREQ(model_->password_text, "1234-5678-1234");

  // In turn: a final 9, one digit too few, one too many, and a wrong separator. The file must keep
  // the earlier password byte for byte.
  for (const char *bad : {"1234-5678-1239", "1234-5678-123", "1234-5678-12345", "1234x5678-1234"}) {
    launcher_model_password_commit(model_.get(), bad);
    EXPECT_EQ(psx_test::read_file(save), bytes) << bad << " is abandoned";
  }
  std::string broken = bytes;
  // Flips one bit of the check byte at record offset 21 and leaves the digits intact, so the
  // mismatch alone makes reload drop the password.
  broken[0x100 + 21] ^= 1;
  psx_test::write_file(save, broken);
  launcher_model_password_reload(model_.get());
  EXPECT_STREQ(model_->password_text, "") << "a wrong check byte is no password";
}

TEST_F(FamiliesTest, PathExtensionForCacheNames) {
  struct Case {
    const char *path, *ext;
  };
  // A dot in a folder name is not an extension, a backslash separates folders too, and an
  // extension that is missing or too long becomes ".rom".
  for (const Case &c : {Case{"/roms/game.sfc", ".sfc"}, Case{"/roms/game", ".rom"},
                        Case{"/roms.d/game", ".rom"}, Case{"C:\\roms\\game.smc", ".smc"},
                        Case{"/roms/game.averyveryverylongext", ".rom"}})
    EXPECT_STREQ(lm_path_extension(c.path), c.ext) << c.path;
}

TEST_F(FamiliesTest, PatchedImageGoesToTheCacheUnderItsDigests) {
  const std::string rom_bytes(1024, '\x22');
  uint8_t digest[20];
  char rom_sha1[41];
  vorlinui_sha1_compute(rom_bytes.data(), rom_bytes.size(), digest);
  vorlinui_sha1_hex(digest, rom_sha1);
  // Listing the digest of the ROM made here is what lets it pass as verified, which the test
  // requires before it prepares the patch.
  const char *const sha1_list[] = {rom_sha1};
  const std::string cache = (tmp_ / "cache").string();
  std::filesystem::create_directories(cache);
  VorlinLauncherCHost h{};
  h.platform_name = "SUPER NINTENDO";
  h.rom_sha1 = sha1_list;
  h.rom_sha1_count = 1;
  h.rom_patch_offered = 1;
  h.rom_patch_aux[1] = cache.c_str();
  // An IPS patch with one record: offset 00 00 04, length 00 01, data 99, so byte 4 becomes 0x99.
  // The length 6 is given explicitly because the record contains zero bytes, which would end a C
  // string early.
  const std::string patch_bytes = std::string("PATCH") + std::string("\0\0\x04\0\x01\x99", 6) + "EOF";
  struct Case {
    const char *rom, *patch, *ext;
  };
  // The cached file takes its extension from the ROM, not from the patch, and a patch file without
  // an extension is still accepted.
  for (const Case &c : {Case{"game.sfc", "fix.ips", ".sfc"}, Case{"game.sfc", "fix", ".sfc"},
                        Case{"game", "fix.ips", ".rom"}}) {
    psx_test::write_file(tmp_ / c.rom, rom_bytes);
    psx_test::write_file(tmp_ / c.patch, patch_bytes);
    VorlinLauncherCSettings s{};
    std::snprintf(s.rom_patch_path, sizeof s.rom_patch_path, "%s", (tmp_ / c.patch).c_str());
    s.rom_patch_enabled = 1;
    build(h, s, (tmp_ / c.rom).string());
    ASSERT_TRUE(launcher_model_rom_verified(model_.get())) << c.rom;
    ASSERT_TRUE(launcher_model_prepare_rom_patch(model_.get())) << model_->patch_message;
    vorlinui_sha1_compute(patch_bytes.data(), patch_bytes.size(), digest);
    char patch_sha1[41];
    vorlinui_sha1_hex(digest, patch_sha1);
    // Both digests are in the name, so another ROM or another patch gets a file of its own.
    EXPECT_EQ(std::string(launcher_model_effective_rom_path(model_.get())),
              cache + "/" + rom_sha1 + "-" + patch_sha1 + c.ext);
    const std::string patched = psx_test::read_file(model_->patched_path);
    EXPECT_EQ((unsigned char)patched[4], 0x99);
    EXPECT_STREQ(model_->patch_message, "Patch prepared and checksum-verified.");
  }
  // The last case left the model set to fix.ips, so overwriting that file is enough to make the
  // next preparation fail.
  psx_test::write_file(tmp_ / "fix.ips", "NOTAPATCH");
  EXPECT_FALSE(launcher_model_prepare_rom_patch(model_.get()));
  EXPECT_STREQ(model_->patch_message, "Patch rejected: wrong source, invalid data, or checksum failure.");
}

TEST_F(FamiliesTest, AccessorySlotToggles) {
  VorlinLauncherCHost h{};
  h.platform_name = "NINTENDO 64";
  h.tpak_count = 2;
  VorlinLauncherCSettings s{};
  std::snprintf(s.tpak_rom[0], sizeof s.tpak_rom[0], "/roms/pocket.gb");
  build(h, s, "");
  ASSERT_EQ(model_->settings.tpak_state[0], 0);
  // State 0 with a ROM set counts as enabled, so the first toggle goes to -1 and the next one to
  // 1, not back to 0.
  EXPECT_TRUE(launcher_model_tpak_enabled(model_.get(), 0));
  launcher_model_toggle_tpak(model_.get(), 0);
  EXPECT_EQ(model_->settings.tpak_state[0], -1);
  launcher_model_toggle_tpak(model_.get(), 0);
  EXPECT_EQ(model_->settings.tpak_state[0], 1);
  // The host offers two slots, so index 3 is ignored even though the settings array has room for
  // it.
  launcher_model_set_tpak_rom(model_.get(), 3, "/roms/x.gb");
  EXPECT_STREQ(model_->settings.tpak_rom[3], "") << "slot beyond the host's count";
}

} // namespace
} // namespace launcher_test
