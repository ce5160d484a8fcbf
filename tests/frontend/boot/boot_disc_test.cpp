// The disc image the machine mounts: launch paths of cue sheets, the order
// of the start-up choice and the launcher's dump preparation.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "frontend/bios_check/bios_check.h"
#include "frontend/boot/host_boot.h"
#include "frontend/launcher/launcher_warning.h"
#include "frontend/disc_choice/disc_choice.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/runtime_paths/runtime_paths.h"
#include "tests/support/disc_builder.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;

struct Headless {
  Headless() { g_headless = 1; }
  ~Headless() { g_headless = 0; }
};

TEST(DiscChoice, CueSheetsLaunchTheirTrackUnlessThereAreSeveral) {
  psx_test::TempDir dir;
  using psx_test::CueFileSpec;
  psx_test::write_file(dir / "one.Cue", psx_test::cue_sheet_text({CueFileSpec{"one.bin", "BINARY", {{}}}}));
  psx_test::write_file(dir / "one.bin", "");
  psx_test::write_file(dir / "two.cue",
                       psx_test::cue_sheet_text({CueFileSpec{"two.bin", "BINARY", {{}}},
                                                 CueFileSpec{"two_2.bin", "BINARY", {{2, "AUDIO"}}}}));
  psx_test::write_file(dir / "two.bin", "");
  psx_test::write_file(dir / "two_2.bin", "");
  psx_test::write_file(dir / "lone.cue", psx_test::cue_sheet_text({CueFileSpec{"x.bin", "BINARY", {{}}}}));
  EXPECT_EQ(normalize_disc_path_for_launch(dir / "one.Cue"), dir / "one.bin");
  EXPECT_EQ(normalize_disc_path_for_launch(dir / "two.cue"), dir / "two.cue"); // layout kept
  EXPECT_EQ(normalize_disc_path_for_launch(dir / "lone.cue"), dir / "lone.cue");
}

// disc.cfg lives beside the test program; the fixture puts it back.
class DiscChoiceOrder : public testing::Test {
 protected:
  void SetUp() override {
    cfg_ = sidecar_cfg_path(nullptr, "disc.cfg");
    had_cfg_ = fs::exists(cfg_);
    if (had_cfg_) saved_ = psx_test::read_file(cfg_);
    psx_test::DiscBuilder disc;
    disc.system_cnf("cdrom:\\GAME.EXE;1").file("GAME.EXE", psx_test::Bytes(4096, 1));
    for (const char *name : {"configured.iso", "cached.iso"})
      psx_test::write_bytes(dir_ / name, disc.cooked());
  }
  void TearDown() override {
    if (had_cfg_)
      psx_test::write_file(cfg_, saved_);
    else
      fs::remove(cfg_);
  }
  fs::path choose(DiscChoiceInput in, std::string &err, bool *refused = nullptr) {
    Headless headless;
    testing::internal::CaptureStderr();
    const DiscChoice got = disc_choose_for_startup(in);
    err = testing::internal::GetCapturedStderr();
    if (refused) *refused = got.refused;
    return got.path;
  }
  psx_test::TempDir dir_;
  fs::path cfg_;
  bool had_cfg_ = false;
  std::string saved_;
};

TEST_F(DiscChoiceOrder, CommandLineThenConfiguredThenCachedThenPrompt) {
  ASSERT_TRUE(write_path_file(cfg_, dir_ / "cached.iso"));
  DiscChoiceInput in;
  in.has_game_config = true;
  in.configured = dir_ / "configured.iso";
  std::string err;

  const std::string missing = (dir_ / "missing.iso").string();
  // --disc stops the choice, even when it fails; the path is shown as it is
  // on the disk, each later line of the report under the first.
  const std::string roundabout = (dir_ / "sub" / ".." / "missing.iso").string();
  in.cli_disc = roundabout.c_str();
  bool refused = false;
  EXPECT_EQ(choose(in, err, &refused), fs::path());
  EXPECT_TRUE(refused);
  EXPECT_EQ(err.rfind("vantrelix: Disc Image Not Found: ", 0), 0u) << err;
  const std::string under(sizeof "vantrelix: " - 1, ' ');
  const std::string shown = fs::weakly_canonical(missing).string();
  EXPECT_NE(err.find("\n" + under + "Selected path:\n" + under + shown + "\n"), std::string::npos)
      << err;

  in.cli_disc = nullptr;
  EXPECT_EQ(choose(in, err, &refused), dir_ / "configured.iso");
  EXPECT_FALSE(refused);
  EXPECT_EQ(err, "");

  in.configured = dir_ / "gone.iso"; // a configured image that is gone is passed over quietly
  EXPECT_EQ(choose(in, err, &refused), dir_ / "cached.iso");
  EXPECT_FALSE(refused);

  fs::remove(cfg_);
  EXPECT_EQ(choose(in, err, &refused), fs::path());
  EXPECT_FALSE(refused);
  EXPECT_NE(err.find("game disc image needed: In the next window, select your"), std::string::npos)
      << err;
  for (const char *gone : {"Step 2 of 2", "(Steam)", "the BIOS was already chosen"})
    EXPECT_EQ(err.find(gone), std::string::npos) << gone << " in " << err;
  EXPECT_EQ(err.rfind("vantrelix: ", 0), 0u) << err;
  EXPECT_EQ(launcher_box_text("Step 2 of 2 \xE2\x80\x94 game disc \xE2\x80\x93 image \xE2\x80\x94"),
            "Step 2 of 2 - game disc - image -");
  EXPECT_NE(err.find("Supply it on the command line:  --disc <path>"), std::string::npos) << err;

  DiscChoiceInput nothing; // no game.toml, no disc anywhere: no disc, no message
  EXPECT_EQ(choose(nothing, err, &refused), fs::path());
  EXPECT_FALSE(refused);
  EXPECT_EQ(err, "");

  // An image that is there but cannot be used is refused under its own
  // title, and counts even when nothing else is found afterwards.
  psx_test::write_file(dir_ / "garbage.cue", "FILE \"garbage.bin\" BINARY\n");
  DiscChoiceInput configured;
  configured.configured = dir_ / "garbage.cue";
  EXPECT_EQ(choose(configured, err, &refused), fs::path());
  EXPECT_TRUE(refused);
  EXPECT_NE(err.find("Disc Image Not Usable: The cue sheet \"garbage.cue\" references files that are not next to it"),
            std::string::npos)
      << err;
}

TEST(DiscChoice, WrongGameIdWarnsInUpperCaseButLaunches) {
  psx_test::TempDir dir;
  psx_test::DiscBuilder disc;
  disc.system_cnf("cdrom:\\SLUS_000.01;1").file("SLUS_000.01", psx_test::Bytes(4096, 1));
  psx_test::write_bytes(dir / "game.iso", disc.cooked());
  const DiscCheck r = validate_disc_image(dir / "game.iso", "scus-999.99");
  EXPECT_TRUE(r.ok);
  EXPECT_TRUE(r.iso);
  EXPECT_FALSE(r.id_match);
  EXPECT_EQ(r.message, "The disc header is readable, but it does not contain the expected game ID "
                       "SCUS-999.99 in the early disc metadata.");
}

// A stand-in interpreter on PATH that logs its arguments one per line.
class PrepareDisc : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(bin_.path());
    psx_test::write_file(bin_ / "python",
                         "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$FAKE_LOG\"\n"
                         "[ -n \"$FAKE_FAIL\" ] && exit \"$FAKE_FAIL\"\n"
                         "mkdir -p \"$4\" && : > \"$4/Ruvk Arena (USA).cue\"\n");
    chmod((bin_ / "python").c_str(), 0755);
    path_.emplace("PATH", bin_.path().string() + ":/usr/bin:/bin");
    log_.emplace("FAKE_LOG", (bin_ / "log.txt").string());
    fs::create_directories(exe_ / "tools");
    source_ = (exe_ / "my dump; $(touch pwned).bin").string();
    psx_test::write_file(source_, "raw");
  }
  int prepare(const fs::path &exe_dir, const std::string &source) {
    return disc_prepare_in(exe_dir, source.c_str(), out_, sizeof out_, msg_, sizeof msg_);
  }
  psx_test::TempDir bin_, exe_;
  std::optional<psx_test::ScopedEnv> path_, log_;
  std::string source_;
  char out_[512], msg_[256];
};

TEST_F(PrepareDisc, RunsTheScriptBesideTheProgramWithPlainArguments) {
  psx_test::write_file(exe_ / "tools" / "prepare_disc.py", "");
  ASSERT_EQ(prepare(exe_.path(), source_), 1) << msg_;
  EXPECT_EQ(std::string(out_), (exe_ / "ruvk" / "Ruvk Arena (USA).cue").string());
  EXPECT_EQ(psx_test::read_file(bin_ / "log.txt"),
            (exe_ / "tools" / "prepare_disc.py").string() + "\n" + source_ + "\n--out-dir\n" +
                (exe_ / "ruvk").string() + "\n");
  EXPECT_FALSE(fs::exists(exe_ / "pwned"));
  EXPECT_FALSE(fs::exists("pwned"));

  psx_test::ScopedEnv fail("FAKE_FAIL", "3");
  EXPECT_EQ(prepare(exe_.path(), source_), 0);
  EXPECT_STREQ(msg_, "prepare_disc.py failed (exit 3). Check the dump is 2448 bytes/sector.");
  EXPECT_STREQ(out_, "");
}

TEST_F(PrepareDisc, LooksNowhereAboveTheProgram) {
  const fs::path exe = exe_ / "bin";
  fs::create_directories(exe);
  psx_test::write_file(exe_ / "tools" / "prepare_disc.py", ""); // in an ancestor only
  EXPECT_EQ(prepare(exe, source_), 0);
  EXPECT_STREQ(msg_, "tools/prepare_disc.py not found near the executable.");
  EXPECT_FALSE(fs::exists(bin_ / "log.txt"));
  EXPECT_EQ(prepare(exe, (exe_ / "absent.bin").string()), 0);
  EXPECT_STREQ(msg_, "Source dump not found.");
}

// A boot failure names what the disc lacks, then the BIOS's own report.
TEST(BootFailure, NamesTheCauseOnTheDiscThenTheBiosCode) {
  psx_test::TempDir dir;
  const psx_test::Bytes exe(4096, 0);
  psx_test::DiscBuilder no_cnf, names_missing, fine;
  no_cnf.file("GAME.EXE", exe).min_sectors(32);
  names_missing.system_cnf("cdrom:\\SLUS_000.01;1").file("GAME.EXE", exe).min_sectors(32);
  fine.system_cnf("cdrom:\\GAME.EXE;1").file("GAME.EXE", exe).min_sectors(32);
  psx_test::write_bytes(dir / "no_cnf.iso", no_cnf.cooked());
  psx_test::write_bytes(dir / "names_missing.iso", names_missing.cooked());
  psx_test::write_bytes(dir / "fine.iso", fine.cooked());
  psx_test::write_bytes(dir / "noise.iso", psx_test::Bytes(64 * 2048, 0x5A));
  const char *bios = "boot failure: class 42, error 906";
  const struct {
    std::string disc;
    const char *cause;
  } cases[] = {
      {(dir / "no_cnf.iso").string(),
       "The disc has no SYSTEM.CNF and no PSX.EXE, so there is no program to start: it is not a "
       "PlayStation game disc, or the image is incomplete"},
      {(dir / "names_missing.iso").string(),
       "The disc's SYSTEM.CNF names the program \"SLUS_000.01\", which is not on the disc: the image "
       "is incomplete or was changed"},
      {(dir / "noise.iso").string(),
       "The disc has no ISO 9660 file system: it is not a PlayStation disc, or the image is damaged"},
      {(dir / "fine.iso").string(),
       "The disc's program could not be started: it is damaged, or not a PlayStation program"},
      {"", "There is no disc in the drive"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(boot_failure_text(c.disc, bios),
              std::string("The BIOS could not boot the disc. ") + c.cause +
                  " (boot failure: class 42, error 906).");
}

// A box is as wide as its widest line, and a title bar wider than the box
// cuts the title: a short text gets spaces after its widest line, enough for
// the title and the bar's buttons; a wide one is left as it is.
TEST(MessageBox, AShortTextIsWidenedForItsTitle) {
  const std::string caption = "Disc Image Not Found";
  const std::string text = "\"m.iso\" is missing.\n\nSelected path:\n/tmp/m.iso";
  const std::string body = launcher_box_body(caption, text);
  const size_t end = body.find('\n');
  ASSERT_EQ(body.substr(end), text.substr(text.find('\n'))) << "the later lines as they were";
  const std::string first = body.substr(0, end);
  EXPECT_EQ(first.substr(0, first.find_last_not_of(' ') + 1), "\"m.iso\" is missing.");
  const size_t spaces = first.size() - first.find_last_not_of(' ') - 1;
  EXPECT_GE(float(first.size() - spaces) + 0.6f * float(spaces), float(caption.size() + 20)) << body;
  const std::string wide = std::string(48, 'x') + "\nshort";
  EXPECT_EQ(launcher_box_body(caption, wide), wide);
  EXPECT_EQ(launcher_box_body("T", std::string(30, 'x') + " \xE2\x80\x94 y"), std::string(30, 'x') + " - y");
}

} // namespace
