// The command line, the launcher switches and the netplay refusal.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "frontend/command_line/command_line.h"
#include "frontend/host_env/host_env.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/startup/startup.h"
#include "frontend/startup/startup_steps.h"
#include "tests/support/test_env.h"

namespace {

// What one parse leaves behind. The tests below expect code -1 when start-up should go on, 0 after
// the help text and 2 for a wrong command line.
struct Parsed {
  StartupState state;
  int code = -1;
  std::string out, err;
};

// Parses "prog" + args; the strings stay alive with the test's vector.
void parse(std::vector<std::string> &args, Parsed &out) {
  // argv points straight into the caller's strings, and fields such as cli_disc are read back as C
  // strings after the parse, so args must outlive out.
  std::vector<char *> argv;
  static char prog[] = "gorbuzzle";
  argv.push_back(prog);
  for (std::string &a : args) argv.push_back(a.data());
  // The defaults go in before the parse, so an option that is not given keeps its default, such as
  // the input delay of 2.
  psx_netplay_config_defaults(&out.state.net);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  out.code = startup_parse_command_line(out.state, (int)argv.size(), argv.data());
  // Both captures are taken back before parse returns, since gtest allows one capture per stream
  // at a time and several tests parse more than once.
  out.err = testing::internal::GetCapturedStderr();
  out.out = testing::internal::GetCapturedStdout();
}

std::string from_here(const std::string &rel) { return (std::filesystem::current_path() / rel).string(); }

// Each case must give its exact message, which also shows that an option is matched whole:
// --bios=x is an unknown option, not --bios with a value.
TEST(CommandLine, WrongCommandLinesEndWithStatusTwo) {
  struct Case {
    std::vector<std::string> args;
    const char *message;
  };
  const Case cases[] = {
      {{"bios.bin"}, "vantrelix: unexpected argument 'bios.bin': every value follows its option (see --help)\n"},
      {{"--bios", "X", "bare.bin"},
       "vantrelix: unexpected argument 'bare.bin': every value follows its option (see --help)\n"},
      {{"--bios"}, "vantrelix: --bios needs a value (see --help)\n"},
      {{"--net-slot"}, "vantrelix: --net-slot needs a value (see --help)\n"},
      {{"--headless", "--unknown"}, "vantrelix: unknown option --unknown (see --help)\n"},
      {{"--bios=x"}, "vantrelix: unknown option --bios=x (see --help)\n"},
      {{"-h"}, "vantrelix: unknown option -h (see --help)\n"},
  };
  for (const Case &c : cases) {
    // The cases are const while parse needs writable strings for argv, so each case is copied.
    std::vector<std::string> args = c.args;
    Parsed p;
    parse(args, p);
    SCOPED_TRACE(c.args.back());
    EXPECT_EQ(p.code, 2);
    EXPECT_EQ(p.err, c.message);
  }
  // g_headless is a global that outlives the parse; the tests that pass --headless put it back to
  // 0 so the next one starts clean.
  g_headless = 0;
}

// The --unknown after --help must go unreported: status 0 and an empty stderr show that the help
// ends the parse there.
TEST(CommandLine, HelpListsEveryOptionOnALineOfItsOwn) {
  std::vector<std::string> args = {"--headless", "--help", "--unknown"};
  Parsed p;
  parse(args, p);
  EXPECT_EQ(p.code, 0);
  EXPECT_EQ(p.err, "");
  // rfind from position 0 can match at the very start alone, so the usage line has to come first;
  // it carries the program name from argv[0].
  EXPECT_EQ(p.out.rfind("usage: gorbuzzle [options]\n", 0), 0u) << p.out;
  // Each pattern begins with the line break and indent and ends with a space, so "--launcher"
  // can't be satisfied by the line of "--no-launcher".
  for (const char *line :
       {"\n  --bios FILE ", "\n  --game FILE ", "\n  --disc FILE ", "\n  --memcard-dir DIR ", "\n  --renderer NAME ",
        "\n  --window-title TEXT ", "\n  --headless ", "\n  --launcher ", "\n  --no-launcher ", "\n  --debug-port PORT ",
        "\n  --netplay ", "\n  --net-slot N ", "\n  --net-input-player N ", "\n  --net-bind ADDRESS ",
        "\n  --net-peer ADDRESS ", "\n  --net-delay FRAMES ", "\n  --net-session-id N ", "\n  --verbose ",
        "\n  --help "})
    EXPECT_NE(p.out.find(line), std::string::npos) << line;
  // One usage line plus the 19 options above make 20, so a new option needs an entry in the list
  // and a higher count here.
  EXPECT_EQ(std::count(p.out.begin(), p.out.end(), '\n'), 20);
  // The launcher opens at start-up: its switch says so.
  const size_t launcher = p.out.find("\n  --launcher ");
  // The search for the line's end starts one past the match because the match itself begins with a
  // line break; without the +1 the piece would be empty.
  EXPECT_NE(p.out.substr(launcher, p.out.find('\n', launcher + 1) - launcher).find("open the launcher window at start-up"),
            std::string::npos)
      << p.out;
  EXPECT_EQ(p.out.find("has none yet"), std::string::npos);
  g_headless = 0;
}

TEST(CommandLine, PathsAreTakenFromTheCurrentFolder) {
  std::vector<std::string> args = {"--bios", "roms/x.bin", "--game", "g.toml", "--bios", "/abs/y.bin"};
  Parsed p;
  parse(args, p);
  EXPECT_EQ(p.code, -1);
  EXPECT_EQ(p.state.bios_path, "/abs/y.bin"); // the last one wins
  EXPECT_TRUE(p.state.bios_on_command_line && p.state.bios_given);
  EXPECT_EQ(p.state.cli_game, from_here("g.toml"));
  std::vector<std::string> none = {"--headless"};
  Parsed q;
  parse(none, q);
  // With no --bios the built-in path stays relative, and both flags stay false so a default can be
  // told from a choice.
  EXPECT_EQ(q.state.bios_path, "bios/SCPH1001.BIN");
  EXPECT_FALSE(q.state.bios_on_command_line || q.state.bios_given);
  // Kept, and shown, without the way round.
  psx_test::TempDir dir;
  // The folder is really made, so that sub/.. can also be resolved on disk.
  std::filesystem::create_directory(dir / "sub");
  psx_test::write_file(dir / "x.bin", "x");
  std::vector<std::string> roundabout = {"--bios", (dir / "sub" / ".." / "x.bin").string()};
  Parsed r;
  parse(roundabout, r);
  EXPECT_EQ(r.state.bios_path, (dir / "x.bin").string());
  g_headless = 0;
}

// A bad renderer name draws a warning and the parse goes on, unlike an unknown option, which ends
// it with status 2.
TEST(CommandLine, RendererNamesAndConsumedValues) {
  std::vector<std::string> args = {"--renderer",    "foo",   "--renderer",     "vulkan",
                                   "--renderer",    "bar",   "--game",         "g.toml",
                                   "--disc",        "d.cue", "--debug-port",   "4370",
                                   "--memcard-dir", "cards", "--window-title", "T"};
  Parsed p;
  parse(args, p);
  // "foo" and "bar" were consumed as values, not taken as arguments.
  EXPECT_EQ(p.code, -1);
  // vulkan gives 2, and the rejected "bar" after it does not undo that; with no valid name at all
  // the field stays -1.
  EXPECT_EQ(p.state.renderer_override, 2);
  EXPECT_FALSE(p.state.bios_on_command_line);
  EXPECT_EQ(p.state.cli_game, from_here("g.toml"));
  // The disc is kept as typed, whereas the game path before it was made absolute.
  EXPECT_STREQ(p.state.cli_disc, "d.cue");
  EXPECT_STREQ(p.state.cli_memcard_dir, "cards");
  EXPECT_STREQ(p.state.window_title_override, "T");
  EXPECT_EQ(p.err, "vantrelix: --renderer foo is not a renderer (software, opengl or vulkan); ignored\n"
                   "vantrelix: --renderer bar is not a renderer (software, opengl or vulkan); ignored\n");

  std::vector<std::string> only_unknown = {"--renderer", "foo"};
  Parsed q;
  parse(only_unknown, q);
  EXPECT_EQ(q.state.renderer_override, -1);
}

TEST(CommandLine, NetplayOptions) {
  std::vector<std::string> args = {
      "--net-bind", std::string(100, 'b'), "--net-peer", "1.2.3.4:5",        "--net-slot",
      "1",          "--net-delay",         "x",          "--net-session-id", "4000000000"};
  Parsed p;
  parse(args, p);
  // --netplay is not among the arguments: the other net options are enough to switch it on.
  EXPECT_EQ(p.state.net.enabled, 1);
  // The 100 characters are cut to 63, leaving the rest of the field to the ending null.
  EXPECT_EQ(std::string(p.state.net.bind), std::string(63, 'b'));
  EXPECT_STREQ(p.state.net.peer, "1.2.3.4:5");
  EXPECT_EQ(p.state.net.slot, 1);
  EXPECT_EQ(p.state.net.input_delay, 0); // not a number
  // 4000000000 is above the signed 32-bit limit of 2147483647 but fits in an unsigned one, so the
  // id must not pass through a signed int.
  EXPECT_EQ(p.state.net.session_id, 4000000000u);

  std::vector<std::string> none = {"--headless"};
  Parsed q;
  parse(none, q);
  EXPECT_EQ(q.state.net.enabled, 0);
  EXPECT_EQ(q.state.net.input_delay, 2);
  EXPECT_STREQ(q.state.net.bind, "0.0.0.0:7777");
  g_headless = 0;
}

TEST(CommandLine, AskingForNetplayFailsStartUp) {
  std::vector<std::string> args = {"--netplay"};
  Parsed p;
  parse(args, p);
  // A default disc check is not accepted and carries no reason, so the general text stands in the
  // brackets.
  EXPECT_EQ(startup_netplay_refusal(p.state.net, NetplayDiscCheck{}),
            "vantrelix: netplay refused — disc mount not valid for online (TOC fingerprint "
            "missing or policy failed)\n");
}

// Each step clears the cause of the refusal before it, so the next one shows: the disc's own
// reason, then the missing fingerprint, then the failed start. An empty bind is reported ahead of
// that last one.
TEST(CommandLine, NetplayRefusalOrder) {
  PsxNetplayConfig net;
  psx_netplay_config_defaults(&net);
  net.enabled = 1;
  net.slot = 1;
  std::snprintf(net.peer, sizeof net.peer, "%s", "peer:1");
  NetplayDiscCheck disc;
  disc.reason = "not a cue sheet";
  EXPECT_EQ(startup_netplay_refusal(net, disc),
            "vantrelix: netplay refused — disc mount not valid for online (not a cue sheet)\n");
  disc.accepted = true;
  EXPECT_EQ(startup_netplay_refusal(net, disc),
            "vantrelix: netplay refused — no verified disc TOC fingerprint (mount the supported "
            ".cue dump)\n");
  disc.has_fingerprint = true;
  EXPECT_EQ(startup_netplay_refusal(net, disc),
            "vantrelix: netplay start failed (-1) — this build has no netplay; start without "
            "--netplay (slot=1 bind=0.0.0.0:7777 peer=peer:1)\n");
  net.bind[0] = '\0';
  net.session_id = 7;
  EXPECT_EQ(startup_netplay_refusal(net, disc),
            "vantrelix: netplay refused — empty bind (bind='' peer='peer:1' session=7)\n");
}

// The launcher decision under the command line and the environment.
struct LauncherCase {
  std::vector<std::string> args;
  const char *headless_env;    // PSX_HEADLESS, null = unset
  const char *no_launcher_env; // PSX_NO_LAUNCHER, null = unset
  bool skip_setting;
  bool launcher;
  bool headless;
};

// PSX_NO_LAUNCHER counts as soon as it is set, even to "0" or "", while PSX_HEADLESS set to either
// of these changes nothing. Headless mode keeps the launcher shut, but --launcher wins over
// headless mode, both variables and the saved setting.
TEST(LauncherDecision, CommandLineEnvironmentAndSettings) {
  const LauncherCase cases[] = {
      {{}, nullptr, nullptr, false, true, false},
      {{}, nullptr, "0", false, false, false},
      {{}, nullptr, "", false, false, false},
      {{}, "0", nullptr, false, true, false},
      {{}, "", nullptr, false, true, false},
      {{}, "1", nullptr, false, false, true},
      {{"--no-launcher"}, nullptr, nullptr, false, false, false},
      {{"--headless"}, nullptr, nullptr, false, false, true},
      {{"--headless", "--launcher"}, nullptr, nullptr, false, true, true},
      {{"--launcher"}, "1", "1", true, true, true},
      {{}, nullptr, nullptr, true, false, false},
  };
  for (const LauncherCase &c : cases) {
    psx_test::ScopedEnv h(
        "PSX_HEADLESS", c.headless_env ? std::optional<std::string>(c.headless_env) : std::nullopt);
    psx_test::ScopedEnv n("PSX_NO_LAUNCHER", c.no_launcher_env
                                                 ? std::optional<std::string>(c.no_launcher_env)
                                                 : std::nullopt);
    // Variables are cached at first use, so the cache is dropped after the two are set; otherwise
    // a case would see the values of the one before.
    host_env_reset_for_tests();
    g_headless = 0;
    std::vector<std::string> args = c.args;
    Parsed p;
    parse(args, p);
    // Applied after the parse, as the variable can switch headless mode on without --headless.
    startup_apply_headless_env(p.state);
    p.state.skip_launcher_setting = c.skip_setting;
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    EXPECT_EQ(startup_launcher_wanted(p.state), c.launcher);
    EXPECT_EQ(g_headless != 0, c.headless);
  }
  // The last case's variables are restored by now, but the cache may still hold them.
  host_env_reset_for_tests();
  g_headless = 0;
}

TEST(HostEnv, ReadOnceUntilReset) {
  psx_test::ScopedEnv v("PSX_VSYNC", "1");
  host_env_reset_for_tests();
  EXPECT_STREQ(host_env(HOST_ENV_VSYNC), "1");
  {
    psx_test::ScopedEnv changed("PSX_VSYNC", std::nullopt);
    EXPECT_STREQ(host_env(HOST_ENV_VSYNC), "1"); // cached
    host_env_reset_for_tests();
    EXPECT_EQ(host_env(HOST_ENV_VSYNC), nullptr);
  }
  // The cache holds the unset value read in the inner scope, so it is dropped for the tests that
  // follow.
  host_env_reset_for_tests();
}

} // namespace
