// The hand-out of game.toml and settings.toml values, the mod-owned clamps
// and the environment overrides.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "frontend/host_env/host_env.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/startup/startup_steps.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "tests/frontend/frontend_test_util.h"
#include "tests/support/test_env.h"

namespace {

using VantrelixV4::GameConfig;
using VantrelixV4::UserSettings;

// Runs the start-up steps on sample game configs, user settings, settings files and environment
// variables, then checks the recorded receiver calls, the g_ globals and the StartupState they
// leave. hand_out turns one game hand-out into its list of calls, while the settings and layer
// tests run their step directly. The call list and the globals outlive a test, so a test clears or
// presets what it is about to read. A changed environment variable is followed by
// host_env_reset_for_tests before the step runs.
GameConfig sample_game() {
  GameConfig g;
  g.name = "Test";
  g.id = "SLPQ-27358";
  g.project_root = "/proj";
  g.players = 5;
  // Load address plus text size is 0x80011000, which the overlay floor test expects as 0x11000
  // once the top bit is dropped.
  g.load_address = 0x80010000;
  g.text_size = 0x1000;
  g.runtime.language = "ja";
  g.vsync_query_event_horizon_sites = {0x80001000, 0x80001004};
  g.vsync_query_event_horizon_extra_sites = {0x80002000};
  g.auto_ui_squash = true;
  g.gameplay_state_addr = 0x800A0000;
  g.gameplay_state_values = {3, 4};
  g.nw_textured_edges = true;
  // Decimal here but recorded in hex, so 50 shows up as 32 in the expected call; the cosine
  // threshold 900 shows as 384 in the same way.
  g.nw_textured_edge_scale = 50;
  g.nw_full_mirror = true;
  g.signed_x_bound_sites = {{0x80030000, 0x3C010000}};
  g.cull_guard_pixels = 8;
  g.cull_bias_sites = {0x80040000};
  g.cull_range_sites = {0x80040010, 0x80040014};
  g.cull_depth_sites = {0x80041000};
  // One site struct is split into parallel lists at the receiver: address, word and last field
  // become [80042000],[85102a],[1], with leading zeros dropped.
  g.cull_keep_sites = {{0x80042000, 0x0085102A, 1}};
  g.cull_angle_sites = {{0x80043000, 0x24020010}};
  VantrelixV4::WidescreenAspectConeSite site;
  site.address = 0x80044000;
  site.expected = 0x28420100;
  site.cosine_threshold = 900;
  site.x_reg = 5;
  g.aspect_cone.sites = {site};
  g.aspect_cone.forward_addr = 0x800B0000;
  g.aspect_cone.queue_capacities = {10, 20, 30};
  g.dome_call_sites = {0x80045000};
  g.auto_backdrop = true;
  g.backdrop_x_sites = {0x80046000};
  // The has_ flag says whether the value was given at all, so a value of false or 0 can still be
  // told from an absent one. Port 2 here reaches the receiver as 1.
  g.runtime.has_multitap_port = true;
  g.runtime.multitap_port = 2;
  g.runtime.has_multitap_analog = true;
  g.runtime.multitap_analog = false;
  g.runtime.legacy_pad_config = true;
  g.runtime.hle_scheduler = false;
  return g;
}

// Returns a copy of the calls, so a later clear of the shared list does not change the result. The
// state is passed in by the caller, who can check it afterwards.
std::vector<std::string> hand_out(StartupState &st, const GameConfig &g) {
  // Without this, calls from an earlier hand-out would stand at the front of the returned list.
  fe_test::recorded_calls().clear();
  testing::internal::CaptureStdout();
  startup_handout_game(st, g, fe_test::recording_receivers());
  testing::internal::GetCapturedStdout();
  return fe_test::recorded_calls();
}

TEST(GameHandout, ValuesReachTheirOwnersInOrder) {
  StartupState st;
  // Values that sample_game does not set, such as the ws_bg2d_configure arguments and the two
  // ws_cull_imms lists, come from GameConfig's own defaults. A changed default therefore changes
  // this list too.
  const std::vector<std::string> expected = {
      "text_xlate_init(/proj,ja)",
      "vsync_site(80001000)",
      "vsync_site(80001004)",
      "vsync_extra_site(80002000)",
      "ws_auto_ui_squash(1)",
      "ws_full_2d(0)",
      "ws_bg2d_configure(800971f8,800a21b8,800cd338,8008ec10,40,3,54,3e8)",
      "ws_gte_game_mode(0)",
      "ws_precise_nclip(0)",
      "ws_gameplay_state_gate(800a0000,[3 4])",
      "ws_nw_hud_corners(0)",
      "ws_nw_left_hud_packet_range(0,0)",
      "ws_nw_backdrop(0)",
      "ws_nw_flat_backdrop(0)",
      "ws_nw_phase_backdrop(0)",
      "ws_nw_textured_edges(1,32)",
      "gl_wide_fast(0)",
      "ws_signed_x_bound_sites([80030000],[3c010000])",
      "ws_clear_reveal(0)",
      "ws_cull_guard_pixels(8)",
      "ws_activation_guard_pixels(0)",
      "ws_explicit_cull_sites([80040000],[],[80040010 80040014])",
      "ws_slti_lower([])",
      "ws_negsub([])",
      "ws_vxrange([])",
      "ws_depth([80041000])",
      "ws_plane_nx([])",
      "ws_xclip_load([])",
      "ws_cull_keep_sites([80042000],[85102a],[1])",
      "ws_angle_sites([80043000],[24020010])",
      "ws_aspect_cone([80044000],[384],[5],[1],800b0000,[a 14 1e])",
      "gte_dome_sites([80045000])",
      "ws_auto_hooks(0,1)",
      "ws_cull_imms([140 141],[e0 f1])",
      "ws_backdrop_sites([80046000])",
      "sio_multitap_port(1)",
      "sio_multitap_analog(0)",
      "sio_legacy_cfg(1)",
      "hle_scheduler_default(0)",
      "precise_slice_init()",
  };
  // Vector equality checks order and number as well as text, so a moved, repeated or extra
  // receiver call fails here.
  EXPECT_EQ(hand_out(st, sample_game()), expected);
  // The config names five players, yet the offline pad count comes out as 2.
  EXPECT_EQ(g_offline_pad_count, 2);
  EXPECT_FALSE(st.multitap_analog);
  EXPECT_EQ(st.language, "ja");

  // Optional receivers stay silent without their lists.
  GameConfig bare = sample_game();
  // These two lists are not empty by default, so leaving them alone would still produce a
  // ws_cull_imms call.
  bare.screen_w_imms.clear();
  bare.screen_h_imms.clear();
  bare.backdrop_x_sites.clear();
  // The port and analog values stay in the config; only the flags are turned off, and that alone
  // must silence both sio_multitap calls.
  bare.runtime.has_multitap_port = false;
  bare.runtime.has_multitap_analog = false;
  StartupState st2;
  for (const std::string &call : hand_out(st2, bare)) {
    EXPECT_EQ(call.find("ws_cull_imms"), std::string::npos);
    EXPECT_EQ(call.find("ws_backdrop_sites"), std::string::npos);
    EXPECT_EQ(call.find("sio_multitap"), std::string::npos);
  }
  // The config still holds multitap_analog = false, but with its flag off the state keeps its
  // initial true.
  EXPECT_TRUE(st2.multitap_analog);
}

TEST(GameHandout, OverlayRegionFloorFromTextEndAndEnvironment) {
  // With the text end at 0x11000, a variable of 0x8000 lies below it and the text end stands,
  // while 0x80098000 loses its top bit and gives 0x98000. An unset and an empty variable both
  // leave the text end.
  struct Case {
    const char *env;
    u32 floor;
  } cases[] = {{nullptr, 0x11000}, {"0x8000", 0x11000}, {"0x80098000", 0x98000}, {"", 0x11000}};
  fe_test::ScopedVerbose verbose;
  for (const Case &c : cases) {
    // A null entry becomes nullopt, which keeps the unset case apart from the variable set to an
    // empty string.
    psx_test::ScopedEnv env("PSX_OVERLAY_REGION_FLOOR",
                            c.env ? std::optional<std::string>(c.env) : std::nullopt);
    // Has to come after the variable is set and before the hand-out, so that the step reads this
    // case's value.
    host_env_reset_for_tests();
    // Differs from 0x11000, so a step that leaves the floor alone is noticed. In the 0x80098000
    // case it equals the expected floor, and the printed line is what shows that the step ran.
    g_overlay_region_floor = 0x98000;
    StartupState st;
    fe_test::recorded_calls().clear();
    testing::internal::CaptureStdout();
    startup_handout_game(st, sample_game(), fe_test::recording_receivers());
    const std::string out = testing::internal::GetCapturedStdout();
    SCOPED_TRACE(c.env ? c.env : "(unset)");
    EXPECT_EQ(g_overlay_region_floor, c.floor);
    char line[80];
    std::snprintf(line, sizeof line, "vantrelix: overlay_region_floor = 0x%05X (game text end)\n",
                  c.floor);
    EXPECT_NE(out.find(line), std::string::npos) << out;
  }
  // The last case's ScopedEnv has already ended here, so the reset lets later tests see the
  // environment without it.
  host_env_reset_for_tests();
  g_overlay_region_floor = 0x98000;
}

TEST(SettingsHandout, PadHotkeysAreValidated) {
  // The samples sit on the edges of the accepted ranges: 26 is kept and 27 is not, 100 and 111 are
  // kept while 99 and 112 are not, and 1001 is kept while 1000 is not.
  const int kept[] = {0, 1, 26, 100, 111, 1001, 5000};
  const int replaced[] = {27, 99, 112, 999, 1000, -1};
  for (int v : kept) {
    // The second argument is the fallback, and it differs from every kept value, so a wrongly
    // rejected one would come back as 1272.
    EXPECT_EQ(startup_validated_pad_hotkey(v, 1272), v);
  }
  // Rejected values go through the whole settings hand-out, which shows that each hotkey falls
  // back to its own default: 1272 for rewind and 2040 for the save state menu.
  for (int v : replaced) {
    UserSettings s;
    s.has_rewind_pad = s.has_save_state_menu_pad = true;
    s.rewind_pad = s.save_state_menu_pad = v;
    StartupState st;
    startup_handout_settings(st, s, fe_test::recording_receivers());
    EXPECT_EQ(g_hotkey_pad_rewind, 1272) << v;
    EXPECT_EQ(g_hotkey_pad_save_state_menu, 2040) << v;
  }
  // Zero is a valid choice and must arrive as 0; treating it as "not set" would bring the defaults
  // back.
  UserSettings zero;
  zero.has_rewind_pad = zero.has_save_state_menu_pad = true;
  zero.rewind_pad = zero.save_state_menu_pad = 0;
  StartupState st;
  startup_handout_settings(st, zero, fe_test::recording_receivers());
  EXPECT_EQ(g_hotkey_pad_rewind, 0);
  EXPECT_EQ(g_hotkey_pad_save_state_menu, 0);
}

TEST(SettingsHandout, VulkanFallsBackUnlessTheGameOffersIt) {
  const char kMessage[] = "vantrelix: settings requested Vulkan, but this game does not offer "
                          "Vulkan; using OpenGL.\n";
  // Only a request for 2 without the offer is changed: it becomes 1 and prints the message.
  // Renderer 0 passes through silently although Vulkan is not offered.
  struct Case {
    int requested;
    bool offered;
    int renderer;
    bool message;
  } cases[] = {{2, false, 1, true}, {2, true, 2, false}, {0, false, 0, false}};
  for (const Case &c : cases) {
    UserSettings s;
    s.has_renderer = true;
    s.renderer = c.requested;
    StartupState st;
    st.offer_vulkan = c.offered;
    testing::internal::CaptureStdout();
    startup_handout_settings(st, s, fe_test::recording_receivers());
    // The whole of standard output is compared, so the cases without a message must print nothing.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.message ? kMessage : "");
    EXPECT_EQ(g_video_renderer, c.renderer);
  }
}

TEST(SettingsHandout, CommandLineBiosAndDiscWinOverSettings) {
  UserSettings s;
  s.has_bios_path = s.has_disc_path = true;
  s.bios_path = "/bios/from-settings.bin";
  s.disc_path = "/discs/game.iso";
  StartupState st;
  startup_handout_settings(st, s, fe_test::recording_receivers());
  EXPECT_EQ(st.bios_path, "/bios/from-settings.bin");
  // bios_given is also set by a path from the settings; bios_on_command_line is the flag that
  // marks a path as coming from the command line.
  EXPECT_TRUE(st.bios_given);
  EXPECT_EQ(st.disc_path, "/discs/game.iso");

  StartupState cli;
  cli.bios_path = "cli.bin";
  cli.bios_on_command_line = cli.bios_given = true;
  cli.cli_disc = "cli.cue";
  startup_handout_settings(cli, s, fe_test::recording_receivers());
  EXPECT_EQ(cli.bios_path, "cli.bin");
  // The disc from the command line stays in cli_disc. The settings step neither copies it to
  // disc_path nor fills disc_path from the settings.
  EXPECT_TRUE(cli.disc_path.empty());
}

TEST(SettingsFile, SyntaxErrorSetsTheFileAsideAndIgnoresEverything) {
  psx_test::TempDir dir;
  const auto path = dir / "settings.toml";
  // The doubled equals sign is the error. The valid renderer line before it would set the renderer
  // to 0 if the file were applied up to the error, which is why the global starts at 1.
  const std::string broken = "[video]\nrenderer = 0\nscale = = 2\n";
  psx_test::write_file(path, broken);
  g_headless = 1;
  g_video_renderer = 1;
  StartupState st;
  fe_test::recorded_calls().clear();
  testing::internal::CaptureStderr();
  startup_load_user_settings(st, path, fe_test::recording_receivers());
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(psx_test::read_file(dir / "settings.toml.bad"), broken);
  // rfind with position 0 can match only at the very start, so this is a "starts with" check.
  EXPECT_EQ(err.rfind("vantrelix: Settings file ignored: settings.toml has a TOML syntax error", 0), 0u)
      << err;
  // Standard error holds the box's lines under its first, without its blank ones.
  const std::string under(sizeof "vantrelix: " - 1, ' ');
  // sizeof counts the closing zero byte, so under is 11 spaces, the width of the "vantrelix: "
  // prefix that the first line carries.
  EXPECT_NE(err.find("The broken file was preserved as:\n" + under + (dir / "settings.toml.bad").string() +
                     "\n" + under + "Fix the syntax error"),
            std::string::npos)
      << err;
  EXPECT_EQ(g_video_renderer, 1); // renderer = 0 was not applied
  // The state's initial path, still in place because nothing was read from the file.
  EXPECT_EQ(st.bios_path, "bios/SCPH1001.BIN");
  EXPECT_TRUE(fe_test::recorded_calls().empty());
  g_headless = 0;
}

// A folder, a pipe or a file of megabytes named settings.toml is said to be
// what it is, not a syntax error, and stays where it is (not renamed, not
// read).
TEST(SettingsFile, AFolderAPipeOrAHugeFileIsNamedForWhatItIs) {
  enum Kind { kFolder, kPipe, kHuge };
  struct Case {
    const char *what;
    Kind kind;
    const char *said;
  };
  for (const Case c : {Case{"folder", kFolder, "is a folder, not a file"},
                       Case{"pipe", kPipe, "is a pipe, socket or device, not a file"},
                       Case{"70 MiB of keys", kHuge, "is larger than 1 MiB"}}) {
    SCOPED_TRACE(c.what);
    psx_test::TempDir dir;
    const auto path = dir / "settings.toml";
    // ASSERT_EQ expands to an if/else of its own, so the braces keep it apart from the outer if.
    if (c.kind == kPipe) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }
    if (c.kind == kFolder) std::filesystem::create_directory(path);
    if (c.kind == kHuge) {
      std::string keys;
      // Every table name is different and the text is valid TOML, so size is the only reason to
      // refuse it. The loop stops at the first length above 1 MiB, which is 1048576 bytes.
      for (int i = 0; keys.size() <= (1u << 20); ++i) keys += "[k" + std::to_string(i) + "]\nk = 1\n";
      psx_test::write_file(path, keys);
    }
    g_headless = 1;
    StartupState st;
    fe_test::recorded_calls().clear();
    testing::internal::CaptureStderr();
    startup_load_user_settings(st, path, fe_test::recording_receivers());
    const std::string err = testing::internal::GetCapturedStderr();
    g_headless = 0;
    // The full text is compared, so no syntax error wording or second message can slip in. The
    // path is printed in full here.
    EXPECT_EQ(err, "vantrelix: Settings file ignored: " + path.string() + " " + c.said +
                       ", so no settings were read from it this run; every setting takes its default. It "
                       "was left as it is.\n");
    // Checks that the entry still has the type it was created with; exists() alone would not
    // notice a folder or pipe replaced by a plain file.
    EXPECT_EQ(c.kind == kPipe ? std::filesystem::is_fifo(path)
                              : c.kind == kFolder ? std::filesystem::is_directory(path)
                                                  : std::filesystem::is_regular_file(path),
              true);
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.toml.bad"));
    EXPECT_TRUE(fe_test::recorded_calls().empty());
  }
}

// Keys the program does not read are named on one line; the known ones still
// apply.
TEST(SettingsFile, UnknownKeysAreSaidOnceAndTheRestApplies) {
  psx_test::TempDir dir;
  const auto path = dir / "settings.toml";
  // The misspelt key sits in a table the program does know. With the ten stale tables that makes
  // 11 unknown names: eight are printed, and stale8, stale9 and window_widht make up the "3 more".
  std::string text = "[video]\nwindow_width = 1000\nwindow_widht = 2000\n";
  for (int i = 0; i < 10; ++i) text += "[stale" + std::to_string(i) + "]\n";
  psx_test::write_file(path, text);
  g_headless = 1;
  // Starts at 0, so 1000 at the end can only have come from the file.
  g_video_win_w = 0;
  StartupState st;
  testing::internal::CaptureStderr();
  startup_load_user_settings(st, path, fe_test::recording_receivers());
  const std::string err = testing::internal::GetCapturedStderr();
  g_headless = 0;
  EXPECT_EQ(err, "vantrelix: " + path.string() +
                     ": unknown settings ignored (the next save drops them): [stale0], [stale1], [stale2], "
                     "[stale3], [stale4], [stale5], [stale6], [stale7] and 3 more\n");
  EXPECT_EQ(g_video_win_w, 1000);
}

// With every name for a kept file taken, the broken file stays where it is
// and the message says so.
TEST(SettingsFile, FailedSetAsideNamesTheFileItself) {
  psx_test::TempDir dir;
  const auto path = dir / "settings.toml";
  psx_test::write_file(path, "[[[");
  psx_test::write_file(dir / "settings.toml.bad", "kept");
  // The numbered names start at 2, after the plain .bad, so this loop and the line before it use
  // up every name a broken file could be moved to.
  for (int n = 2; n <= VantrelixV4::kMaxBrokenSettings; ++n)
    psx_test::write_file(dir / ("settings.toml.bad." + std::to_string(n)), "kept");
  g_headless = 1;
  StartupState st;
  testing::internal::CaptureStderr();
  startup_load_user_settings(st, path, fe_test::recording_receivers());
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(psx_test::read_file(path), "[[[");
  EXPECT_EQ(psx_test::read_file(dir / "settings.toml.bad"), "kept");
  const std::string under(sizeof "vantrelix: " - 1, ' ');
  EXPECT_NE(err.find("The broken file was left at:\n" + under + path.string() + "\n"), std::string::npos)
      << err;
  g_headless = 0;
}

// A second broken settings.toml at start-up is kept under a new name.
TEST(SettingsFile, SecondBrokenFileAtStartUpKeepsTheFirst) {
  psx_test::TempDir dir;
  const auto path = dir / "settings.toml";
  psx_test::write_file(dir / "settings.toml.bad", "the first [");
  psx_test::write_file(path, "the second [");
  g_headless = 1;
  StartupState st;
  testing::internal::CaptureStderr();
  startup_load_user_settings(st, path, fe_test::recording_receivers());
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(psx_test::read_file(dir / "settings.toml.bad"), "the first [");
  // The first free name after .bad is .bad.2, and the earlier file keeps its content.
  EXPECT_EQ(psx_test::read_file(dir / "settings.toml.bad.2"), "the second [");
  EXPECT_NE(err.find("The broken file was preserved as:\n" + std::string(sizeof "vantrelix: " - 1, ' ') +
                     (dir / "settings.toml.bad.2").string()),
            std::string::npos)
      << err;
  g_headless = 0;
}

TEST(Layers, ModOwnedClampsThenEnvironmentOverrides) {
  g_auto_skip_fmv = 1;
  g_turbo_loads_enabled = 1;
  g_frame_interpolation = 1;
  g_frame_interpolation_fps = 120;
  g_video_aspect_num = 16;
  g_video_aspect_den = 9;
  testing::internal::CaptureStdout();
  startup_mod_owned_clamps();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(g_auto_skip_fmv, 0);
  EXPECT_EQ(g_turbo_loads_enabled, 0);
  EXPECT_EQ(g_frame_interpolation, 0);
  EXPECT_EQ(g_frame_interpolation_fps, 0);
  // Packs both numbers into one check: 4 * 10 + 3 is 43, while the 16:9 set above would give 169.
  EXPECT_EQ(g_video_aspect_num * 10 + g_video_aspect_den, 43);
  EXPECT_NE(out.find("clamping display aspect 16:9 -> 4:3\n"), std::string::npos) << out;

  psx_test::ScopedEnv interp("PSX_FRAME_INTERPOLATION", "1");
  psx_test::ScopedEnv vsync("PSX_VSYNC", "-1");
  psx_test::ScopedEnv low("PSX_LOW_LATENCY_INPUT", "");
  host_env_reset_for_tests();
  // Set to 1 first so that the empty variable can be seen to write 0 and not just leave the value
  // alone.
  g_low_latency_input = 1;
  startup_env_overrides();
  // The clamp above had set this to 0, and the variable turns it on again. Clamping after the
  // overrides would undo what the user asked for.
  EXPECT_EQ(g_frame_interpolation, 1);
  EXPECT_EQ(g_video_vsync, -1);
  EXPECT_EQ(g_low_latency_input, 0); // set but empty reads as 0
  host_env_reset_for_tests();
}

TEST(Layers, FrameInterpolationFpsBelow90IsIgnored) {
  // 7 is the value before each case, so an expected 7 means the variable was ignored, as for 45
  // and -5. Zero and an empty string are taken as 0, and 90 is the lowest rate accepted.
  struct Case {
    const char *env;
    int fps;
  } cases[] = {{"45", 7}, {"0", 0}, {"90", 90}, {"144", 144}, {"-5", 7}, {"", 0}};
  for (const Case &c : cases) {
    psx_test::ScopedEnv env("PSX_FRAME_INTERPOLATION_FPS", c.env);
    host_env_reset_for_tests();
    g_frame_interpolation_fps = 7;
    startup_env_overrides();
    EXPECT_EQ(g_frame_interpolation_fps, c.fps) << c.env;
  }
  host_env_reset_for_tests();
  g_frame_interpolation_fps = 0;
}

TEST(Layers, ControllerLockTakesTheGameModes) {
  GameConfig g;
  g.players = 2;
  g.runtime.lock_mode = true;
  StartupState st;
  st.game = g;
  // The game asks for mode 2 for both players while the settings ask for mode 1, so the result
  // shows which side wins under the lock.
  st.game_player_mode[0] = st.game_player_mode[1] = 2;
  st.player_mode[0] = 1; // from settings.toml
  st.settings_player2_mode = 1;
  fe_test::recorded_calls().clear();
  startup_controller_lock(st, fe_test::recording_receivers());
  EXPECT_EQ(st.player_mode[0], 2);
  EXPECT_EQ(st.player_mode[1], 2);
  EXPECT_TRUE(st.locked_to_mode2);
  // The lock turns analog off in the state, which starts as true, and also tells the receiver.
  EXPECT_FALSE(st.multitap_analog);
  EXPECT_EQ(fe_test::recorded_calls(), std::vector<std::string>{"sio_multitap_analog(0)"});

  StartupState free_modes;
  // With no game and so no lock, the second player's mode from the settings is copied into
  // player_mode.
  free_modes.settings_player2_mode = 2;
  startup_controller_lock(free_modes, fe_test::recording_receivers());
  EXPECT_EQ(free_modes.player_mode[1], 2);
  EXPECT_EQ(g_offline_pad_count, 1); // no game.toml
}

} // namespace
