// The whole road from the command line through start-up, the machine boot
// and the run to the end of play, with a test BIOS back end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "frontend/boot/boot.h"
#include "frontend/boot/host_boot.h"
#include "frontend/host_settings/host_settings.h"
#include "tests/frontend/boot/boot_test_backend.h"
#include "tests/frontend/frontend_test_util.h"
#include "tests/support/disc_builder.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;

psx_test::Bytes ps_x_exe(u32 body_bytes) {
  psx_test::Bytes exe(2048 + body_bytes, 0);
  const char magic[] = "PS-X EXE";
  std::copy(magic, magic + 8, exe.begin());
  auto put = [&](size_t at, u32 v) {
    for (int i = 0; i < 4; ++i) exe[at + i] = (u8)(v >> (8 * i));
  };
  put(0x10, 0x80010000u); // pc
  put(0x18, 0x80010000u); // load address
  put(0x1C, body_bytes);
  put(0x30, 0x801FFF00u); // stack
  for (u32 i = 0; i < body_bytes; ++i) exe[2048 + i] = (u8)(i ^ 0x5A);
  return exe;
}

// A game folder: the synthetic ROM, a disc whose SYSTEM.CNF boots GAME.EXE,
// and a game.toml whose own executable is missing.
struct GameFolder {
  psx_test::TempDir dir;
  GameFolder() {
    const std::vector<u8> rom = boot_test::synthetic_rom();
    psx_test::write_file(dir / "SCPH1001.BIN", std::string(rom.begin(), rom.end()));
    psx_test::DiscBuilder disc;
    disc.system_cnf("cdrom:\\GAME.EXE;1").file("GAME.EXE", ps_x_exe(4096));
    psx_test::write_bytes(dir / "game.iso", disc.cooked());
    psx_test::write_file(dir / "game.toml",
                         "[game]\nname = \"Test\"\nexe = \"missing/GAME.EXE\"\n"
                         "load_address = \"80010000\"\nentry_pc = \"80010000\"\n"
                         "text_size = \"1000\"\nstack_base = \"801FFF00\"\n"
                         "[didediiler]\nseeds = \"seeds.toml\"\n");
  }
};

// Runs start-up and the boot in this (child) process with stdout in a file.
[[noreturn]] void boot_in_child(const fs::path &dir, std::vector<std::string> args,
                                BiosRegistry bios = boot_test::registry()) {
  const int code = fe_test::run_main_in(dir, std::move(args), bios);
  const boot_test::RunLog &log = boot_test::run_log();
  std::printf("test: ran=%d vblanks=%llu gpustat=%08X\n", log.ran ? 1 : 0,
              (unsigned long long)log.vblanks, log.gpustat);
  std::fflush(stdout);
  std::exit(code);
}

std::vector<std::string> headless_args(const GameFolder &g) {
  return {"--headless",   "--verbose",   "--game",      (g.dir / "game.toml").string(),
          "--bios",       (g.dir / "SCPH1001.BIN").string(),
          "--disc",       (g.dir / "game.iso").string(),
          "--memcard-dir", (g.dir / "cards").string()};
}

// The test BIOS ends play by running to guest pc 0, which no game does: the
// run says so and fails.
TEST(BootRun, HeadlessRunEndsPlayWithTheExitTrace) {
  GameFolder g;
  EXPECT_EXIT(boot_in_child(g.dir.path(), headless_args(g)), testing::ExitedWithCode(1),
              "vantrelix: play stopped abnormally: the guest's code ran out at address 0x00000000; the exit "
              "trace is in psx_cps_exit_trace.json\n");

  const std::string out = psx_test::read_file(g.dir / "stdout.txt");
  EXPECT_NE(out.find("test: ran=1 vblanks=5 "), std::string::npos) << out;
  const size_t stat_at = out.find("gpustat=");
  ASSERT_NE(stat_at, std::string::npos) << out;
  EXPECT_EQ(std::stoul(out.substr(stat_at + 8, 8), nullptr, 16) & (1u << 23), 0u) << "display on";
  EXPECT_NE(out.find("vantrelix: headless frontend enabled\n"), std::string::npos) << out;
  // Executable named by SYSTEM.CNF, without its folder and ";1".
  EXPECT_NE(out.find("vantrelix: text image guard armed (0x80010000..0x80011000, disc GAME.EXE)\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("vantrelix: executing from PC=0xBFC00000\n"), std::string::npos) << out;
  EXPECT_NE(out.find("vantrelix: execution completed, PC=0x00000000\n"), std::string::npos) << out;

  const std::string trace = psx_test::read_file(g.dir / "psx_cps_exit_trace.json");
  EXPECT_EQ(trace.rfind("{\n  \"final_pc\": \"0x00000000\",\n  \"final_ra\": \"0x80012344\",\n"
                        "  \"final_sp\": \"0x801FFF00\",\n  \"fntrace_seq\": 2,\n  \"tail\": [\n",
                        0),
            0u)
      << trace;
  EXPECT_NE(trace.find("    {\"seq\":0,\"frame\":"), std::string::npos) << trace;
  EXPECT_NE(trace.find("\"target\":\"0x80010000\",\"ra\":\"0x80012340\",\"sp\":\"0x801FFF00\","
                       "\"a0\":\"0x00000100\",\"a1\":\"0x00000200\"},\n"),
            std::string::npos)
      << trace;
  EXPECT_NE(trace.find("\"a0\":\"0x00000101\",\"a1\":\"0x00000201\"}\n  ],\n  \"stack\": [\n"
                       "    {\"addr\":\"0x801FFEC0\","),
            std::string::npos)
      << trace;
  EXPECT_NE(trace.find("{\"addr\":\"0x801FFF00\",\"val\":\"0xCAFEF00D\"},"), std::string::npos)
      << trace;
  EXPECT_NE(trace.find("{\"addr\":\"0x801FFF5C\",\"val\":\"0x00000000\"}\n  ]\n}\n"),
            std::string::npos)
      << trace;
}

// With the shipped BIOS the machine boots for real: the intro, the disc
// check, SYSTEM.CNF and the executable's load, then the jump to its entry.
// game.toml names the game's text there, and no translation of it is built
// into this test, so the fail-fast dispatch names the entry and the return
// address in the BIOS's program start.
TEST(BootRun, TheShippedBiosBootsTheDiscsExecutable) {
  GameFolder g;
  std::vector<std::string> args = headless_args(g);
  args.erase(std::find(args.begin(), args.end(), "--bios"), std::find(args.begin(), args.end(), "--disc"));
  // no --bios: the bundled image
  EXPECT_EXIT(boot_in_child(g.dir.path(), args, bios_registry_compiled()), testing::ExitedWithCode(1),
              "vantrelix: bios: ReduZERE\n(.|\n)*FATAL: FAIL-FAST unknown dispatch: addr=0x80010000 "
              "phys=0x00010000 ra=0xBFC06694");
  const std::string out = psx_test::read_file(g.dir / "stdout.txt");
  EXPECT_NE(out.find("image=REDUZERE"), std::string::npos) << out;
  EXPECT_NE(out.find("vantrelix: executing from PC=0xBFC00000\n"), std::string::npos) << out;
}

// A --bios that is not what boots (here a missing file, with a build that
// boots its own image) is said once.
TEST(BootRun, ABiosOnTheCommandLineThatDoesNotBootIsSaid) {
  GameFolder g;
  std::vector<std::string> args = headless_args(g);
  const auto at = std::find(args.begin(), args.end(), "--bios");
  ASSERT_NE(at, args.end());
  at[1] = (g.dir / "missing.bin").string();
  EXPECT_EXIT(boot_in_child(g.dir.path(), args, bios_registry_compiled()), testing::ExitedWithCode(1),
              "vantrelix: --bios [^\n]*missing\\.bin is not used; booting [^\n]*reduzere\\.bin\n");
}

TEST(BootRun, RefusalsBeforeTheMachineRuns) {
  struct Case {
    const char *what;
    std::vector<std::string> extra; // replaces the BIOS or disc argument
    const char *stderr_regex;
  };
  const Case cases[] = {
      {"BIOS one byte different", {"--bios", "ROM2.BIN"}, "BIOS Mismatch: That BIOS \\(524288 bytes"},
      {"no disc", {"--disc", "nowhere.iso"}, "Disc Image Not Found: .*the disc image cannot be used; exiting"},
      {"netplay asked for", {"--netplay"}, "vantrelix: netplay start failed \\(-1\\)"},
  };
  for (const Case &c : cases) {
    GameFolder g;
    std::vector<u8> rom = boot_test::synthetic_rom();
    rom[1000] ^= 1;
    psx_test::write_file(g.dir / "ROM2.BIN", std::string(rom.begin(), rom.end()));
    std::vector<std::string> args = headless_args(g);
    for (size_t i = 0; i + 1 < args.size(); ++i)
      if (c.extra.size() == 2 && args[i] == c.extra[0]) args[i + 1] = (g.dir / c.extra[1]).string();
    if (c.extra.size() == 1) args.push_back(c.extra[0]);
    EXPECT_EXIT(boot_in_child(g.dir.path(), args), testing::ExitedWithCode(1), c.stderr_regex)
        << c.what;
    EXPECT_FALSE(fs::exists(g.dir / "psx_cps_exit_trace.json")) << c.what;
  }
}

// What a folder holds: each entry's kind and, for files, its bytes.
std::map<std::string, std::string> snapshot(const fs::path &dir) {
  std::map<std::string, std::string> out;
  for (const fs::directory_entry &e : fs::recursive_directory_iterator(dir)) {
    const std::string name = fs::relative(e.path(), dir).string();
    // Every run rewrites its last-run report and the watchdog's heartbeat (and
    // may leave a freeze dump); the files the player named are what counts.
    if (name == "stdout.txt" || name == "psx_last_run_report.json" || name == "psx_freeze_heartbeat.json" ||
        name.rfind("psx_freeze_dump_", 0) == 0)
      continue;
    out[name] = e.is_regular_file() ? "file:" + psx_test::read_file(e.path())
                : e.is_directory()  ? std::string("folder")
                                    : std::string("other");
  }
  return out;
}

// Without game.toml a run may boot an empty drive, but not when the disc the
// player named cannot be used; and a refused file is left as it was.
TEST(BootRun, ANamedDiscOrBiosThatIsRefusedEndsTheRun) {
  psx_test::TempDir dir;
  const std::vector<u8> rom = boot_test::synthetic_rom();
  psx_test::write_file(dir / "SCPH1001.BIN", std::string(rom.begin(), rom.end()));
  fs::create_directory(dir / "folder.iso");
  fs::create_directory(dir / "bios.bin");
  ASSERT_EQ(mkfifo((dir / "pipe.bin").c_str(), 0600), 0);
  psx_test::write_file(dir / "garbage.cue", "\x01\x02 not a cue sheet\n");
  psx_test::write_file(dir / "lonely.cue", "FILE \"gone.bin\" BINARY\n  TRACK 01 MODE2/2352\n    INDEX 01 00:00:00\n");
  psx_test::write_file(dir / "noise.chd", std::string(4096, '\x5A'));
  std::string noise(1 << 20, '\0');
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 2654435761u) >> 13);
  psx_test::write_file(dir / "noise.iso", noise);
  psx_test::write_file(dir / "empty.cue", "");
  psx_test::write_file(dir / "empty.bin", noise);
  struct Case {
    const char *option, *value;
    const char *stderr_regex;
  };
  const Case cases[] = {
      {"--disc", "missing.cue", "vantrelix: Disc Image Not Found: .*the disc image cannot be used; exiting"},
      {"--disc", "noise.iso", "vantrelix: Disc Image Not Bootable: (.|\n)*without an ISO 9660 file system"
                              "(.|\n)*the disc image cannot be used"},
      {"--disc", "folder.iso",
       "Disc Image Not Usable: \"folder.iso\" is a folder, not a file.*the disc image cannot be used"},
      {"--disc", "pipe.bin",
       "Disc Image Not Usable: \"pipe.bin\" is a pipe, socket or device.*the disc image cannot be used"},
      // The track beside an empty sheet is tried, and the report names the sheet.
      {"--disc", "empty.cue", "vantrelix: Disc Image Not Bootable: (.|\n)*Selected path:\n[^\n]*/empty\\.cue\n"},
      {"--disc", "garbage.cue",
       "Disc Image Not Usable: The file \"garbage.cue\" is not a cue sheet: it names no FILE.*"
       "the disc image cannot be used"},
      {"--disc", "lonely.cue", "Disc Image Not Usable: The cue sheet \"lonely.cue\" references files that are not "
                               "next to it: \"gone.bin\".*the disc image cannot be used"},
      {"--disc", "noise.chd", "Disc Image Not Usable: The CHD image \"noise.chd\" cannot be used: not a CHD file "
                              "\\(wrong magic\\).*the disc image cannot be used"},
      {"--bios", "bios.bin", "BIOS Image Not Usable: .*bios.bin is a folder, not a file.*no BIOS selected"},
      {"--bios", "pipe.bin", "BIOS Image Not Usable: .*pipe.bin is a pipe, socket or device.*no BIOS selected"},
  };
  const std::map<std::string, std::string> before = snapshot(dir.path());
  for (const Case &c : cases) {
    std::vector<std::string> args = {"--headless", "--bios", "SCPH1001.BIN", c.option, c.value};
    EXPECT_EXIT(boot_in_child(dir.path(), args), testing::ExitedWithCode(1), c.stderr_regex) << c.value;
    EXPECT_EQ(snapshot(dir.path()), before) << c.value;
  }
  // With nothing named the BIOS runs with an empty drive, and prints no
  // developer lines.
  EXPECT_EXIT(boot_in_child(dir.path(), {"--headless", "--bios", "SCPH1001.BIN"}), testing::ExitedWithCode(1),
              "play stopped abnormally");
  const std::string out = psx_test::read_file(dir / "stdout.txt");
  EXPECT_NE(out.find("test: ran=1 "), std::string::npos) << out;
  EXPECT_EQ(out.find("executing from"), std::string::npos) << out;
}

} // namespace
