// The BIOS high-level-hook plan of a boot and the start-up texts of the boot.
#include <gtest/gtest.h>

#include <optional>

#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "frontend/boot/host_boot.h"
#include "tests/frontend/frontend_test_util.h"
#include "tests/support/test_env.h"
#include "core/hle/hle.h"

namespace {

struct HleRow {
  int hle, keep_intro, fast_boot, anchor, shell, entry;
  std::optional<std::string> env_hle, env_keep;
  int kernel, skip;
  bool kernel_refused, skip_refused;
  const char *outcome;
};

TEST(BootPlan, BiosHighLevelHooksTruthTable) {
  const char *kOn = "bios_backend=HLE (LLE fallback)  bios_boot=";
  const char *kOff = "bios_backend=LLE (didediiled BIOS)  bios_boot=";
  fe_test::ScopedVerbose verbose;
  const HleRow rows[] = {
      {1, 0, 0, 1, 1, 1, {}, {}, 1, 1, false, false, "HLE (shell skipped)"},
      {1, 1, 0, 1, 1, 1, {}, {}, 1, 0, false, false, "LLE (real intro)"},
      {1, 1, 1, 1, 1, 1, {}, {}, 1, 1, false, false, "HLE (shell skipped)"},
      {1, 0, 0, 0, 0, 1, {}, {}, 0, 0, true, true, "LLE (real intro)"},
      {1, 0, 0, 1, 1, 0, {}, {}, 1, 0, false, false, "LLE (real intro)"},
      {0, 0, 1, 1, 1, 1, {}, {}, 0, 1, false, false, "HLE (shell skipped)"},
      {0, 0, 1, 0, 0, 0, {}, {}, 0, 0, false, false, "LLE (real intro)"},
      {0, 0, 0, 1, 1, 1, {}, {}, 0, 0, false, false, "LLE (real intro)"},
      {1, 0, 0, 1, 1, 1, std::string(""), {}, 0, 0, false, false, "LLE (real intro)"},
      {1, 0, 0, 1, 1, 1, {}, std::string("1"), 1, 0, false, false, "LLE (real intro)"},
      {0, 0, 0, 0, 1, 1, std::string("yes"), {}, 0, 1, true, false, "HLE (shell skipped)"},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    const HleRow &r = rows[i];
    PsxBiosImage image{};
    image.image_id = "PLAN";
    image.deliver_event_ret = r.anchor ? 0x80001234u : 0;
    image.shell_entry_phys = r.shell ? 0x30000u : 0;
    const PsxBiosBackend backend = {&image, nullptr, nullptr, nullptr, 0};
    ASSERT_EQ(psx_bios_activate(&backend), 1);
    psx_test::ScopedEnv hle("PSX_BIOS_HLE", r.env_hle), keep("PSX_BIOS_HLE_KEEP_INTRO", r.env_keep);

    testing::internal::CaptureStdout();
    const PsxBiosHlePlan plan = boot_bios_hle_apply(
        boot_bios_hle_request(r.hle, r.keep_intro, r.fast_boot, r.entry ? 0x80010000u : 0));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(plan.kernel_calls, r.kernel) << "row " << i;
    EXPECT_EQ(plan.boot_skip, r.skip) << "row " << i;
    EXPECT_EQ(psx_bios_hle_enabled(), r.kernel) << "row " << i;
    EXPECT_EQ(out.find("vantrelix: bios_hle kernel-call tier unavailable on PLAN (no DeliverEvent "
                       "anchor); kernel calls stay LLE\n") != std::string::npos,
              r.kernel_refused)
        << "row " << i << "\n" << out;
    EXPECT_EQ(out.find("vantrelix: BIOS boot-skip unavailable on PLAN (no shell entry anchor); "
                       "playing the real intro\n") != std::string::npos,
              r.skip_refused)
        << "row " << i << "\n" << out;
    EXPECT_NE(out.find(std::string("vantrelix: ") + (r.kernel ? kOn : kOff) + r.outcome + "  image=PLAN\n"),
              std::string::npos)
        << "row " << i << "\n" << out;
  }
  psx_bios_hle_configure(0, 0);
  psx_bios_active = nullptr;
}

TEST(BootPlan, MountFailureText) {
  psx_test::TempDir dir;
  const std::filesystem::path cue = dir / "game.cue";
  psx_test::write_file(cue, "FILE \"game.bin\" BINARY\n  TRACK 01 MODE2/2352\n    INDEX 01 00:00:00\n");
  const std::string text = boot_mount_failure_text(cue);
  EXPECT_EQ(text.rfind("The disc image was found and verified, but the CD-ROM drive could not mount "
                       "it, so the game would boot with an empty drive.\n\nSelected:\n" +
                           cue.string(),
                       0),
            0u)
      << text;
  const std::string tail = "\n\nIf this is a .cue, check that every FILE line it names exists next to "
                           "it; selecting the .bin directly also works.";
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST(BootTextImage, LocalExecutableNeedsMoreThanItsHeaderAndASaneSize) {
  psx_test::TempDir dir;
  struct Case {
    uint64_t size;
    u32 load;
    bool armed;
    const char *line;
  };
  const char *kNotArmed = "vantrelix: WARNING: text image guard NOT armed (no local EXE, no disc boot EXE)";
  fe_test::ScopedVerbose verbose;
  const Case cases[] = {
      {2048, 0x80010000u, false, kNotArmed},
      {2048 + 256, 0x80010000u, true,
       "vantrelix: text image guard armed (0x80010000..0x80010100, local EXE)\n"},
      {kExeFileLimit + 1, 0x80010000u, false, "too large for a PS-X EXE; not used as the text image\n"},
      {2048 + 256, 0x1F800000u, false, kNotArmed}, // outside main RAM
  };
  for (const Case &c : cases) {
    const std::filesystem::path exe = dir / "MAIN.EXE";
    psx_test::write_file(exe, std::string(c.size, '\x11'));
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(boot_text_image_guard(exe, c.load, {}), c.armed) << c.size << " at " << c.load;
    const std::string out = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find(c.line), std::string::npos) << out;
  }
  EXPECT_TRUE(dirty_ram_text_image_registered());
}

} // namespace
