// BIOS discovery by model name, identification against the back ends, the
// launcher's BIOS check and the headless prompt.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <sys/stat.h>

#include "core/checksum/checksum.h"
#include "frontend/bios_check/bios_check.h"
#include "config/file_read.h"
#include "config/bios_rom.h"
#include "frontend/boot/host_boot.h"
#include "frontend/host_settings/host_settings.h"
#include "translated/bios/bios_dispatch.h"
#include "tests/frontend/boot/boot_test_backend.h"
#include "tests/support/rom_builder.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;

std::string rom_text(int flip_at = -1) {
  std::vector<u8> rom = boot_test::synthetic_rom();
  if (flip_at >= 0) rom[(size_t)flip_at] ^= 1;
  return std::string(rom.begin(), rom.end());
}

struct Headless {
  Headless() { g_headless = 1; }
  ~Headless() { g_headless = 0; }
};

TEST(BiosRom, FindsTheImageByModelName) {
  struct Case {
    std::vector<std::string> files; // under the temporary folder
    std::string requested;
    std::string expected; // "" means the request comes back unchanged
  };
  const Case cases[] = {
      {{"bios/SCPH1001.BIN"}, "bios/psx-scph1001.bin", "bios/SCPH1001.BIN"},
      {{"SCPH1001.ROM"}, "psx-SCPH1001.bin", "SCPH1001.ROM"},
      {{"bios/SCPH1001.BIN"}, "SCPH1001.BIN", "bios/SCPH1001.BIN"}, // the bios folder beside it
      {{"SCPH1001.img"}, "SCPH1001.BIN", ""},
      {{"other/SCPH1001.BIN"}, "SCPH1001.BIN", ""},
      {{"SCPH1001.BIN"}, "psx-.bin", ""}, // empty token matches nothing
  };
  for (const Case &c : cases) {
    psx_test::TempDir dir;
    for (const std::string &f : c.files) {
      fs::create_directories((dir / f).parent_path());
      psx_test::write_file(dir / f, "x");
    }
    const fs::path requested = dir / c.requested;
    const fs::path got = VantrelixV4::resolve_bios_rom(requested);
    EXPECT_EQ(got, c.expected.empty() ? requested : dir / c.expected) << c.requested;
  }
  psx_test::TempDir dir;
  fs::create_directories(dir / "SCPH1001.BIN"); // a folder named like the file
  psx_test::write_file(dir / "psx-scph1001.rom", "x");
  EXPECT_EQ(VantrelixV4::resolve_bios_rom(dir / "SCPH1001.BIN"), dir / "psx-scph1001.rom");
}

TEST(BiosCheck, IdentifiesOnlyTheExactImage) {
  psx_test::TempDir dir;
  const BiosRegistry reg = boot_test::registry();
  psx_test::write_file(dir / "good.bin", rom_text());
  psx_test::write_file(dir / "bad.bin", rom_text(77));
  u32 crc = 0;
  uint64_t size = 0;
  EXPECT_EQ(bios_backend_for_file(reg, dir / "good.bin", &crc, &size), reg.rows[0]);
  EXPECT_EQ(crc, reg.rows[0]->image->crc32);
  EXPECT_EQ(bios_backend_for_file(reg, dir / "bad.bin", &crc, &size), nullptr);
  EXPECT_NE(crc, reg.rows[0]->image->crc32);
  EXPECT_EQ(size, 524288u);
  EXPECT_EQ(bios_accepted_images(reg), "TESTROM (512 KB)");
  EXPECT_EQ(bios_accepted_images(bios_registry_compiled()), "(this build ships its own BIOS)");

  Headless headless;
  char expected[128];
  std::snprintf(expected, sizeof expected, "BIOS Mismatch: That BIOS (524288 bytes, CRC32 %08X)", crc);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(validate_bios_for_launch(reg, dir / "bad.bin"));
  EXPECT_FALSE(validate_bios_for_launch(reg, dir / "missing.bin"));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find(expected), std::string::npos) << err;
  EXPECT_NE(err.find("This build accepts: TESTROM (512 KB)"), std::string::npos) << err;
  EXPECT_NE(err.find("That BIOS (0 bytes, CRC32 00000000)"), std::string::npos) << err;
  EXPECT_TRUE(validate_bios_for_launch(reg, dir / "good.bin"));
  EXPECT_EQ(psx_bios_active, reg.rows[0]);
}

TEST(BiosCheck, TheShippedImageIsTheBundledBackEndsAndNoChangedCopyIs) {
  const BiosRegistry reg = bios_registry_compiled();
  EXPECT_EQ(bios_backend_for_file(reg, psx_test::shipped_rom_path(), nullptr, nullptr), &ReduZERE_psx_bios_backend);

  psx_test::TempDir dir;
  std::string bytes = psx_test::read_file(psx_test::shipped_rom_path());
  bytes[0x9C1C] ^= 0x20; // "cdrom:" becomes "Cdrom:"
  psx_test::write_file(dir / "reduzere.bin", bytes);
  EXPECT_EQ(bios_backend_for_file(reg, dir / "reduzere.bin", nullptr, nullptr), nullptr);

  Headless headless;
  BiosChoiceInput in;
  in.bundled_rel = (dir / "reduzere.bin").string();
  testing::internal::CaptureStderr();
  EXPECT_TRUE(bios_choose_for_startup(reg, in).empty());
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err.rfind("vantrelix: Bundled BIOS Missing: This build ships its own BIOS (REDUZERE), but the bundled "
                      "image is missing or does not match.",
                      0),
            0u)
      << err;

  // By default the image is found upward from the program's folder.
  const fs::path found = bios_choose_for_startup(reg, BiosChoiceInput{});
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(fs::canonical(found), fs::canonical(psx_test::shipped_rom_path()));
  EXPECT_EQ(psx_bios_active, &ReduZERE_psx_bios_backend);
}

// A folder or a pipe named like the BIOS is refused for what it is, before
// anything opens it (a pipe would keep the open waiting).
TEST(BiosCheck, FoldersAndPipesAreNoBiosImages) {
  psx_test::TempDir dir;
  fs::create_directory(dir / "SCPH1001.BIN");
  ASSERT_EQ(mkfifo((dir / "pipe.bin").c_str(), 0600), 0);
  const BiosRegistry reg = boot_test::registry();
  Headless headless;
  for (const char *name : {"SCPH1001.BIN", "pipe.bin"}) {
    uint64_t size = 7;
    EXPECT_EQ(bios_backend_for_file(reg, dir / name, nullptr, &size), nullptr);
    EXPECT_EQ(size, 7u) << "nothing was measured";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(validate_bios_for_launch(reg, dir / name));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("BIOS Image Not Usable: " + (dir / name).string() + " is a "), std::string::npos) << err;
    EXPECT_NE(err.find(", not a file."), std::string::npos) << err;
    EXPECT_EQ(err.find("bytes"), std::string::npos) << err;
    VorlinLauncherCBiosVerify v;
    ASSERT_EQ(zq_bios_verify_in(reg, true, (dir / name).c_str(), &v), 1);
    EXPECT_EQ(v.ok, 0u);
    EXPECT_EQ(std::string(v.message).rfind("That BIOS path is a ", 0), 0u) << v.message;
  }
  EXPECT_TRUE(fs::is_fifo(dir / "pipe.bin"));
}

// Four bytes that bring the CRC-32 of `data` plus them to `target`: each
// byte's table index is fixed by the top byte of the register it leads to.
std::vector<u8> forge_crc(std::vector<u8> data, u32 target) {
  u32 table[256];
  for (u32 i = 0; i < 256; ++i) {
    u32 c = i;
    for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  u8 index[4];
  for (u32 r = ~target, k = 4; k-- > 0;) {
    u32 i = 0;
    while ((table[i] >> 24) != (r >> 24)) ++i;
    index[k] = (u8)i;
    r = (r ^ table[i]) << 8;
  }
  u32 r = ~crc32_compute(data.data(), data.size());
  for (u8 i : index) {
    data.push_back((u8)(i ^ (r & 0xFF)));
    r = (r >> 8) ^ table[i];
  }
  return data;
}

// Until an image's identity is known (all of it still zero), no file is it,
// not even one made to have CRC-32 0.
TEST(BiosCheck, AnUnknownIdentityAcceptsNothing) {
  psx_test::TempDir dir;
  std::vector<u8> rom = boot_test::synthetic_rom();
  rom.resize(rom.size() - 4);
  rom = forge_crc(rom, 0);
  ASSERT_EQ(rom.size(), 524288u);
  ASSERT_EQ(crc32_compute(rom.data(), rom.size()), 0u);
  psx_test::write_file(dir / "forged.bin", std::string(rom.begin(), rom.end()));
  const PsxBiosImage unknown = {0x500u, 0x4BA0u, 0x1E4D4u, 0x30000u, 0u, 0x80000u, 0u, 0u, "", "UNKNOWN", 1u};
  const PsxBiosBackend backend = {&unknown, nullptr, nullptr, nullptr, 0};
  const PsxBiosBackend *const rows[] = {&backend};
  u32 crc = 1;
  EXPECT_EQ(bios_backend_for_file(BiosRegistry{rows, 1}, dir / "forged.bin", &crc, nullptr), nullptr);
  EXPECT_EQ(crc, 0u);
  PsxBiosImage known = unknown;
  known.image_wordsum = 1; // the same file is accepted once the identity says so
  const PsxBiosBackend known_backend = {&known, nullptr, nullptr, nullptr, 0};
  const PsxBiosBackend *const known_rows[] = {&known_backend};
  EXPECT_EQ(bios_backend_for_file(BiosRegistry{known_rows, 1}, dir / "forged.bin", nullptr, nullptr), &known_backend);
}

TEST(BiosCheck, AnOversizedFileIsNotReadWhole) {
  psx_test::TempDir dir;
  const fs::path big = dir / "big.bin";
  {
    FILE *f = std::fopen(big.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fseek(f, (long)kBiosFileLimit, SEEK_SET); // one byte over the limit
    std::fputc(0, f);
    std::fclose(f);
  }
  uint64_t size = 0;
  u32 crc = 0x1234u;
  testing::internal::CaptureStderr();
  EXPECT_EQ(bios_backend_for_file(boot_test::registry(), big, &crc, &size), nullptr);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(size, kBiosFileLimit + 1);
  EXPECT_EQ(crc, 0x1234u);
  EXPECT_NE(err.find("is 8388609 bytes, more than any BIOS image"), std::string::npos) << err;
}

TEST(BiosCheck, LauncherVerdicts) {
  psx_test::TempDir dir;
  psx_test::write_file(dir / "long.bin", rom_text() + "x");
  psx_test::write_file(dir / "good.bin", rom_text());
  psx_test::write_file(dir / "bad.bin", rom_text(5));
  const BiosRegistry test_reg = boot_test::registry(), none{};
  struct Case {
    BiosRegistry reg;
    bool allowed;
    std::string path;
    int32_t ok, needs_rebuild;
    std::string message_start;
  };
  const Case cases[] = {
      {test_reg, true, (dir / "long.bin").string(), 0, 0,
       "BIOS must be exactly 512 KiB (got 524289). Use SCPH1001.BIN."},
      {test_reg, true, (dir / "nope.bin").string(), 0, 0, "BIOS file not found."},
      {test_reg, true, (dir / "good.bin").string(), 1, 0, "CRC32 "},
      {test_reg, true, (dir / "bad.bin").string(), 0, 1, "This BIOS is not compiled into"},
      {none, true, (dir / "bad.bin").string(), 1, 0, "CRC32 "},
      {bios_registry_compiled(), true, "", 1, 0, "Using bundled ReduZERE."},
      {none, true, "", 1, 0, "ReduZERE will be emitted on Generate & rebuild"},
      {none, false, "", 0, 0, "PlayStation BIOS required (SCPH1001.BIN)."},
  };
  for (const Case &c : cases) {
    VorlinLauncherCBiosVerify out;
    std::memset(&out, 0xEE, sizeof out);
    EXPECT_EQ(zq_bios_verify_in(c.reg, c.allowed, c.path.c_str(), &out), 1);
    EXPECT_EQ(out.ok, c.ok) << c.path << " " << out.message;
    EXPECT_EQ(out.needs_rebuild, c.needs_rebuild) << c.path;
    EXPECT_EQ(std::string(out.message).rfind(c.message_start, 0), 0u) << out.message;
  }
  EXPECT_EQ(zq_bios_verify("x", nullptr), 0);
}

TEST(BiosCheck, HeadlessPromptEndsStartUpWithCodeOne) {
  Headless headless;
  fs::path out = "unchanged";
  testing::internal::CaptureStderr();
  EXPECT_FALSE(pick_runtime_file("Pick one", nullptr, out, "--bios"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vantrelix: headless — cannot prompt for 'Pick one'.\n  Supply it on the command line:  "
            "--bios <path>   (or set it in game.toml).\n");
  EXPECT_EQ(out, "unchanged");

  // No BIOS given and no bios.cfg: the choice prompts, which headless cannot.
  StartupState st;
  BootOptions options;
  options.bios = boot_test::registry();
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(boot_run(st, options), 1);
  testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("— PlayStation BIOS needed: "), std::string::npos) << err;
  EXPECT_NE(err.find("vantrelix: headless — cannot prompt for 'Vantrelix — Step 1 of 2: select "
                     "PlayStation BIOS (TESTROM (512 KB))'."),
            std::string::npos)
      << err;
  EXPECT_NE(err.find("vantrelix: no BIOS selected; exiting.\n"), std::string::npos) << err;
}

} // namespace
