/*
 * Parses short game.toml texts into a RuntimeConfig and checks defaults, precedence, accepted
 * ranges and the exact messages for refused values. The runtime helper returns the filled record,
 * while runtime_error turns a thrown exception into its text, so tables can list input next to
 * message. The final test calls the pad-mode and aspect-ratio converters directly.
 */
#include "config/file_read.h"
#include "config/runtime_block.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

using VantrelixV4::RuntimeConfig;
using testing::HasSubstr;

namespace {

// Relative paths in the config are resolved against this root. The tests only compare the
// resulting paths, so the folder need not exist.
const std::filesystem::path kRoot = "/proj";

RuntimeConfig runtime(const std::string &text) {
  std::istringstream in(text);
  RuntimeConfig out;
  out.language = "stale";  // a fresh record is filled every time
  // The name given to the TOML parser turns up in its own messages. Tests that look for
  // "game.toml" in an error rely on that to recognise a wrong value type.
  VantrelixV4::parse_runtime_block(out, toml::parse(in, "game.toml"), kRoot);
  return out;
}

// An empty result means the text was accepted, which is how the tables below mark their good rows.
std::string runtime_error(const std::string &text) {
  try {
    runtime(text);
  } catch (const std::exception &e) {
    return e.what();
  }
  return "";
}

// Shared by the config table and the direct converter test, since both routes have to give the
// same text.
const char *const kHybrid =
    "[controller] pad mode \"hybrid\" is not selectable. Hybrid is a mod-only mode, requested at runtime "
    "by a trusted game plugin via psx_mod_set_controller_mode_override(). Use \"analog\" or \"digital\" "
    "here.";

} // namespace

// A has_ flag tells whether the file set a value, so a default can be told from the same value
// written out. Pad mode 1 is analog and 2 is digital.
TEST(RuntimeBlock, EmptyFileGivesDefaults) {
  const RuntimeConfig c = runtime("");
  EXPECT_EQ(c.language, "en");
  EXPECT_TRUE(c.languages.empty());
  EXPECT_FALSE(c.has_debug_port);
  EXPECT_TRUE(c.reduzere);
  EXPECT_TRUE(c.bios_hle);
  EXPECT_TRUE(c.hle_scheduler);
  EXPECT_FALSE(c.overlay_cache);
  EXPECT_FALSE(c.overlay_autocompile);
  EXPECT_EQ(c.renderer, 1);
  EXPECT_EQ(c.vsync, 1);
  EXPECT_EQ(c.supersampling, 1);
  EXPECT_TRUE(c.antialiasing);
  EXPECT_DOUBLE_EQ(c.pgxp_tolerance, 0.5);
  EXPECT_TRUE(c.low_latency_input);
  EXPECT_TRUE(c.offer_frame_interpolation);
  EXPECT_TRUE(c.offer_skip_fmv);
  EXPECT_EQ(c.fmv_skip_no_xa_hold, 4);
  EXPECT_EQ(c.aspect_ratio_w, 4);
  EXPECT_EQ(c.aspect_ratio_h, 3);
  EXPECT_EQ(c.buffer_ms, 180);
  EXPECT_FALSE(c.has_pad_modes);
  EXPECT_EQ(c.p1_pad_mode, 1);
  EXPECT_EQ(c.p2_pad_mode, 1);
  EXPECT_EQ(c.multitap_port, 1);
  EXPECT_TRUE(c.multitap_analog);
  EXPECT_FALSE(c.has_trondel_timing);
  EXPECT_EQ(c.trondel_timing_mode, "stock");
  EXPECT_TRUE(c.warm_cd_routes.empty());
}

TEST(RuntimeBlock, LanguageAndLocalization) {
  // [runtime] language wins over [localization] default, which in turn wins over [localization]
  // language.
  EXPECT_EQ(runtime("[localization]\nlanguage = 'ja'\ndefault = 'fr'\n").language, "fr");
  EXPECT_EQ(runtime("[localization]\nlanguage = 'ja'\ndefault = 'fr'\n[runtime]\nlanguage = 'de'\n").language, "de");
  // Entries with an empty or absent code are dropped, and an absent label falls back to the code.
  // Duplicates stay, so five entries leave en, ja and en.
  const RuntimeConfig c = runtime(
      "[localization]\nlanguages = [{code = 'en'}, {code = '', label = 'x'}, {label = 'y'}, "
      "{code = 'ja', label = 'Nihongo'}, {code = 'en'}]\n");
  ASSERT_EQ(c.languages.size(), 3u);
  EXPECT_EQ(c.languages[0].label, "en");
  EXPECT_EQ(c.languages[1].label, "Nihongo");
  // A languages value that is no array is ignored, whereas an array with an element of the wrong
  // type is an error.
  EXPECT_TRUE(runtime("[localization]\nlanguages = 'en'\n").languages.empty());
  EXPECT_THAT(runtime_error("[localization]\nlanguages = [1]\n"), HasSubstr("game.toml"));
}

TEST(RuntimeBlock, RangesAndWords) {
  // The limits are probed at their edges: 65535 passes and 65536 fails. The [video] words must
  // match in case, so "Bilinear" and "ON" are refused, while "HyBrid" is recognised in any case.
  // An interpolation rate is either 0 or at least 90.
  const struct {
    const char *toml;
    const char *error;
  } cases[] = {
      {"[runtime]\ndebug_port = 65535\n", ""},
      {"[runtime]\ndebug_port = 65536\n", "[runtime] debug_port out of range (0..65535): 65536"},
      {"[runtime]\ndebug_port = -1\n", "[runtime] debug_port out of range (0..65535): -1"},
      {"[runtime]\ncontroller = 'analog'\n", "[runtime] controller must be 'digital' or 'dualshock', got 'analog'"},
      {"[runtime]\ninstant_max_per_frame = 0\n", "[runtime] instant_max_per_frame out of range (1..4096): 0"},
      {"[trondel_timing]\nextra_early = 61\n", "[trondel_timing] extra_early out of range (0..60): 61"},
      {"[video]\nsupersampling = 5\n", "[video] supersampling out of range (1..4): 5"},
      {"[video]\ntexture_filtering = 'Bilinear'\n",
       "[video] texture_filtering must be \"nearest\" or \"bilinear\": Bilinear"},
      {"[video]\nrenderer = 'gl'\n", "[video] renderer must be \"software\", \"opengl\" or \"vulkan\": gl"},
      {"[video]\ncrt_filter = 'tv'\n", "[video] crt_filter must be \"raw\"|\"crt\"|\"composite\"|\"trinitron\": tv"},
      {"[video]\nvsync = 'ON'\n", "[video] vsync must be \"on\"|\"off\"|\"immediate\"|\"adaptive\": ON"},
      {"[video]\nfmv_skip_no_xa_hold = 3\n", "[video] fmv_skip_no_xa_hold must be between 4 and 3600 vblanks"},
      {"[video]\nfmv_skip_no_xa_hold = 3601\n", "[video] fmv_skip_no_xa_hold must be between 4 and 3600 vblanks"},
      {"[video]\nfmv_skip_no_xa_hold = 3600\n", ""},
      {"[video]\nframe_interpolation_fps = 60\n", "[video] frame_interpolation_fps must be 0 (display) or >= 90"},
      {"[video]\nframe_interpolation_fps = -1\n", "[video] frame_interpolation_fps must be 0 (display) or >= 90"},
      {"[video]\nframe_interpolation_fps = 90\n", ""},
      {"[video]\npgxp_tolerance = 1.0\n", ""},
      {"[video]\naspect_ratio = '5:4'\n",
       "[video] aspect_ratio must be \"W:H\", no narrower than 4:3 and no wider than 32:9 (e.g. \"4:3\", "
       "\"16:9\"): 5:4"},
      {"[audio]\nbuffer_ms = 29\n", "[audio] buffer_ms out of range (30..500): 29"},
      {"[controller]\nmultitap_port = 3\n", "[controller] multitap_port must be 1 or 2, got 3"},
      {"[controller]\nmultitap_port = 0\n", "[controller] multitap_port must be 1 or 2, got 0"},
      {"[controller]\ndeadzone = 32768\n", "[controller] deadzone out of range (0..32767): 32768"},
      {"[controller]\nanti_deadzone = -5\n", "[controller] anti_deadzone out of range (0..32767): -5"},
      {"[controller]\np2_mode = 'HyBrid'\n", kHybrid},
  };
  for (const auto &c : cases) EXPECT_EQ(runtime_error(c.toml), c.error) << c.toml;
  // The tolerance must be written as a float: 1.0 is accepted above, but the integer 1 is a type
  // error.
  EXPECT_THAT(runtime_error("[video]\npgxp_tolerance = 1\n"), HasSubstr("game.toml"));
}

TEST(RuntimeBlock, RuntimeValues) {
  // Some values act on others. A compile command switches overlay_autocompile on, while an empty
  // tcc command leaves its flag off. An empty [trondel_timing] table sets the has_ flag but keeps
  // "stock". default_mode makes both pads digital, then p1_mode puts player 1 back to analog.
  // Block addresses are strings read as hex, and an empty p1_device counts as not given.
  const RuntimeConfig c = runtime(
      "[runtime]\ncontroller = 'DualShock'\nmemcard_dir = 'cards'\noverlay_autocompile_cmd = 'py -3 x'\n"
      "overlay_autocompile_cmd_tcc = ''\noverlay_native_block = ['80010000', '1']\nturbo_loads = false\n"
      "[trondel_timing]\n[video]\nvsync = 'immediate'\n[controller]\ndefault_mode = 'digital'\n"
      "p1_mode = 'Analog'\np1_device = ''\np2_device = 'pad'\n");
  EXPECT_EQ(c.controller, "dualshock");
  EXPECT_EQ(c.memcard_dir, std::filesystem::path("/proj/cards"));
  EXPECT_TRUE(c.overlay_autocompile);
  EXPECT_FALSE(c.overlay_autocompile_tcc);
  EXPECT_EQ(c.overlay_native_block, (std::vector<uint32_t>{0x80010000, 1}));
  EXPECT_TRUE(c.has_turbo_loads);
  EXPECT_TRUE(c.has_trondel_timing);
  EXPECT_EQ(c.trondel_timing_mode, "stock");
  EXPECT_EQ(c.vsync, 0);
  EXPECT_TRUE(c.has_pad_modes);
  EXPECT_EQ(c.p1_pad_mode, 1);
  EXPECT_EQ(c.p2_pad_mode, 2);
  EXPECT_FALSE(c.has_p1_device);
  EXPECT_TRUE(c.has_p2_device);
  // An absolute path is kept and not joined to the root.
  EXPECT_EQ(runtime("[runtime]\nmemcard_dir = '/abs/cards'\n").memcard_dir, std::filesystem::path("/abs/cards"));
  EXPECT_EQ(runtime("[controller]\np2_mode = 'joystick'\ndefault_analog = false\n").p2_pad_mode, 1);
  EXPECT_EQ(runtime("[video]\nvsync = 'adaptive'\n").vsync, -1);
}

TEST(RuntimeBlock, OverlayCapturePersistDir) {
  const char *field = "runtime.overlay_capture_persist_dir";
  const struct {
    const char *dir;
    const char *why;  // null: accepted
  } cases[] = {
      {"cache/ovl", nullptr}, {"a/..b", nullptr},  {"1:x", nullptr},
      {"./a//b", nullptr},    {"/tmp", "must be project-relative"},
      {"\\\\x", "must be project-relative"},       {"C:x", "must be project-relative"},
      {"c:/x", "must be project-relative"},        {"a/../b", "must stay inside the project"},
      {"..", "must stay inside the project"},      {"a\\\\..", "must stay inside the project"},
      {"a\\u0000b", "must not contain a NUL byte"},
  };
  for (const auto &c : cases) {
    const std::string toml = std::string("[runtime]\noverlay_capture_persist_dir = \"") + c.dir + "\"\n";
    EXPECT_EQ(runtime_error(toml), c.why ? std::string(field) + " " + c.why : "") << c.dir;
  }
}

TEST(RuntimeBlock, WarmCdRoutes) {
  // Each route gets its own arm_lba. With equal ones the duplicate check would fire, because all
  // of them start with LBA 1.
  auto routes = [](int n) {
    std::string t = "[runtime]\n";
    for (int i = 0; i < n; ++i) t += "[[runtime.warm_cd_routes]]\narm_lba = " + std::to_string(i) + "\nlbas = [1]\n";
    return t;
  };
  EXPECT_EQ(runtime(routes(16)).warm_cd_routes.size(), 16u);
  EXPECT_EQ(runtime_error(routes(17)), "[[runtime.warm_cd_routes]] must contain 1..16 routes");
  EXPECT_EQ(runtime_error("[runtime]\nwarm_cd_routes = []\n"), "[[runtime.warm_cd_routes]] must contain 1..16 routes");
  EXPECT_EQ(runtime_error("[runtime]\nwarm_cd_routes = [1]\n"), "[[runtime.warm_cd_routes]] entries must be tables");
  // One entry plus 64 more makes 65, one over the limit.
  std::string lbas65 = "[1";
  for (int i = 0; i < 64; ++i) lbas65 += ", 2";
  lbas65 += "]";
  const struct {
    std::string route;
    const char *error;
  } cases[] = {
      {"lbas = [1]\n", "[[runtime.warm_cd_routes]] entry 0 arm_lba and lbas are required"},
      {"arm_lba = 1\nlbas = []\n", "[[runtime.warm_cd_routes]] entry 0 lbas must contain 1..64 entries"},
      {"arm_lba = 1\nlbas = " + lbas65 + "\n", "[[runtime.warm_cd_routes]] entry 0 lbas must contain 1..64 entries"},
      {"arm_lba = -1\nlbas = [1]\n", "[[runtime.warm_cd_routes]] entry 0 arm_lba out of range: -1"},
      {"arm_lba = 1\nlbas = [2147483648]\n", "[[runtime.warm_cd_routes]] entry 0 LBA out of range: 2147483648"},
      {"arm_lba = 1\nlbas = [1]\ninstant_max_per_frame = 4097\n",
       "[[runtime.warm_cd_routes]] entry 0 instant_max_per_frame out of range (1..4096): 4097"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(runtime_error("[[runtime.warm_cd_routes]]\n" + c.route), c.error) << c.route;

  // The older single-table form still works but warns on stderr, and its route joins the array's.
  // Arm sector and first LBA together identify a route, so 5 with [7, 8] collides with 5 and [7],
  // although the lists differ.
  testing::internal::CaptureStderr();
  const std::string dup = runtime_error(
      "[runtime.warm_cd_route]\narm_lba = 5\nlbas = [7, 8]\n"
      "[[runtime.warm_cd_routes]]\narm_lba = 5\nlbas = [7]\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vantrelix: warning: [runtime.warm_cd_route] is deprecated; use [[runtime.warm_cd_routes]]\n");
  EXPECT_EQ(dup, "[[runtime.warm_cd_routes]] entry 0 duplicates route arm 5 / first LBA 7");
  // The same arm sector with another first LBA is a separate route. Without a limit of its own, a
  // route gets 32 per frame.
  const RuntimeConfig c = runtime(
      "[[runtime.warm_cd_routes]]\narm_lba = 5\nlbas = [7]\n[[runtime.warm_cd_routes]]\narm_lba = 5\nlbas = [8]\n");
  ASSERT_EQ(c.warm_cd_routes.size(), 2u);
  EXPECT_EQ(c.warm_cd_routes[0].instant_max_per_frame, 32);
}

TEST(RuntimeValues, PadModesAndAspectRatio) {
  // The second argument is the fallback for an unknown word; known words match in any case.
  EXPECT_EQ(VantrelixV4::pad_mode_from_string("DIGITAL", 1), 2);
  EXPECT_EQ(VantrelixV4::pad_mode_from_string("x", 2), 2);
  try {
    VantrelixV4::pad_mode_from_string("hybrid", 1);
    // Reached only if nothing was thrown; without it a converter that accepted "hybrid" would pass
    // unnoticed.
    ADD_FAILURE();
  } catch (const std::runtime_error &e) {
    EXPECT_STREQ(e.what(), kHybrid);
  }
  // The settings variant does not throw on "hybrid" but returns analog. The fallback of 2 shows
  // that the 1 is a real mapping.
  EXPECT_EQ(VantrelixV4::pad_mode_from_settings_string("HYBRID", 2), 1);
  EXPECT_EQ(VantrelixV4::pad_mode_from_settings_string("x", 2), 2);
  EXPECT_STREQ(VantrelixV4::pad_mode_to_string(2), "digital");
  EXPECT_STREQ(VantrelixV4::pad_mode_to_string(7), "analog");

  // A space or plus sign in front of either number is accepted, but not a space before the colon,
  // as "16 :9" shows below.
  for (const char *ok : {"4:3", "16:9", "21:9", "32:9", " 16:9", "16: 9", "+16:9"}) {
    int w = 0, h = 0;
    EXPECT_TRUE(VantrelixV4::parse_aspect_ratio(ok, &w, &h)) << ok;
  }
  // 5:4 is narrower than 4:3 and 33:9 is wider than 32:9. 100:75 is refused although it reduces to
  // 4:3, and -16:-9 although its quotient is positive. The last one does not fit a 32-bit integer.
  for (const char *bad : {"5:4", "33:9", "16:9x", ":9", "16:", "169", "100:75", "0:0", "16 :9", "-16:-9",
                          "99999999999:9"}) {
    int w = 7, h = 8;
    EXPECT_FALSE(VantrelixV4::parse_aspect_ratio(bad, &w, &h)) << bad;
    // The outputs start as 7 and 8, so 7 * 10 + 8 = 78 checks in one comparison that a refusal
    // leaves them alone.
    EXPECT_EQ(w * 10 + h, 78) << bad;
  }
}
