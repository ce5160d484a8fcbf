// input.ini: the default file, the source-list parser and the sections.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "frontend/input/input.h"
#include "frontend/input/input_config.h"
#include "frontend/input/input_maps.h"
#include "tests/support/test_env.h"

namespace {

// A source reduced to the two fields the tests compare. The equality operator lets whole vectors
// be compared, so count and order are checked along with the values.
struct Src {
  s32 kind, code;
  bool operator==(const Src &o) const { return kind == o.kind && code == o.code; }
};

// The return value of parse_source_list is the number of sources kept, and only that many entries
// of the uninitialised array are read.
std::vector<Src> parse(const char *text) {
  ControllerSource out[PSX_MAP_MAX_SOURCES];
  const int n = parse_source_list(text, out, PSX_MAP_MAX_SOURCES);
  std::vector<Src> v;
  for (int i = 0; i < n; ++i) v.push_back({out[i].kind, out[i].code});
  return v;
}

// Reads the live map entry, so a call after another apply() sees the new sources even through a
// map pointer fetched earlier.
std::vector<Src> sources(const PsxButtonMap &e) {
  std::vector<Src> v;
  for (int i = 0; i < e.source_count; ++i) v.push_back({e.sources[i].kind, e.sources[i].code});
  return v;
}

// The codes beside these kinds are SDL's own numbers: buttons a, b, x, y are 0 to 3 and back is 4,
// while axes leftx, lefty, rightx are 0 to 2 and the left trigger is 4.
constexpr s32 B = SOURCE_BUTTON, P = SOURCE_AXIS_POS, N = SOURCE_AXIS_NEG;

// The file exactly as a first start writes it.
const char kDefaultFile[] =
    "; Vantrelix input mapping. PSX buttons are active when any listed source is pressed.\n"
    "; Sources use SDL/Xbox names: a,b,x,y,back,start,leftshoulder,rightshoulder,\n"
    "; lefttrigger[/+],righttrigger[/+],leftstick,rightstick (stick clicks -> L3/R3),\n"
    "; dpup,dpdown,dpleft,dpright,leftx-/leftx+/lefty-/lefty+.\n"
    "; Axis capture may append +/\xE2\x88\x92; both forms are accepted. PSX slots are digital.\n"
    "; Optional per-device overrides: [mapping.<sdl-guid>].\n"
    "\n"
    "[controller]\n"
    "enabled = true\n"
    "device = 0\n"
    "deadzone = 3277\n"
    "\n"
    "[mapping]\n"
    "up = dpup\ndown = dpdown\nleft = dpleft\nright = dpright\n"
    "cross = a\ncircle = b\nsquare = x\ntriangle = y\n"
    "l1 = leftshoulder\nr1 = rightshoulder\nl2 = lefttrigger\nr2 = righttrigger\n"
    "l3 = leftstick\nr3 = rightstick\nstart = start\nselect = back\n"
    "ls_up = lefty-\nls_down = lefty+\nls_left = leftx-\nls_right = leftx+\n"
    "rs_up = righty-\nrs_down = righty+\nrs_left = rightx-\nrs_right = rightx+\n";

// The dead zone and the maps are globals shared by the whole test program, so both are put back
// before each test. Without that, a test that remaps cross would change what the next one sees as
// the default.
class InputConfig : public ::testing::Test {
 protected:
  void SetUp() override {
    controller_deadzone = 3277;
    input_maps_reset();
  }
  void apply(const std::string &text) { input_config_apply_text(text); }
  psx_test::TempDir dir;
};

TEST_F(InputConfig, FirstStartWritesTheDefaultFileAndKeepsTheDefaults) {
  const auto path = dir / "input.ini";
  input_config_load_path(path.string());
  const std::string written = psx_test::read_file(path);
  // The length is checked apart from the text, so a lost or doubled line shows up as a plain
  // number before the long string comparison.
  EXPECT_EQ(written.size(), 872u);
  EXPECT_EQ(written, std::string(kDefaultFile));

  const PsxButtonMap *m = controller_map_default();
  EXPECT_EQ(sources(m[MAP_UP]), (std::vector<Src>{{B, 11}}));
  EXPECT_EQ(sources(m[MAP_L2]), (std::vector<Src>{{P, 4}}));
  EXPECT_EQ(sources(m[MAP_SELECT]), (std::vector<Src>{{B, 4}}));
  EXPECT_EQ(sources(m[MAP_LS_UP]), (std::vector<Src>{{N, 1}}));
  EXPECT_EQ(sources(m[MAP_RS_RIGHT]), (std::vector<Src>{{P, 2}}));
  // A stick entry keeps its d-pad direction in dpad_bit, a field apart from the bit that button
  // entries such as cross use.
  EXPECT_EQ(m[MAP_LS_LEFT].dpad_bit, PSX_PAD_LEFT);
  EXPECT_EQ(m[MAP_CROSS].bit, PSX_PAD_CROSS);

  // Read back, the written file changes nothing.
  apply(written);
  EXPECT_EQ(sources(m[MAP_CROSS]), (std::vector<Src>{{B, 0}}));
  EXPECT_EQ(controller_deadzone, 3277);
}

// The file names one button only. It must stay byte for byte as it was, so loading may not fill in
// the entries it lacks.
TEST_F(InputConfig, AnExistingFileIsReadAndNotRewritten) {
  const auto path = dir / "input.ini";
  const std::string mine = "[mapping]\ncross = b\n";
  psx_test::write_file(path, mine);
  input_config_load_path(path.string());
  EXPECT_EQ(psx_test::read_file(path), mine);
  EXPECT_EQ(sources(controller_map_default()[MAP_CROSS]), (std::vector<Src>{{B, 1}}));
}

// A pipe at input.ini is never opened for reading (that would wait for a
// writer for ever) and never replaced; the defaults hold.
TEST_F(InputConfig, APipeIsLeftAloneAndTheDefaultsHold) {
  const auto path = dir / "input.ini";
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  // The load runs in a child because alarm() ends the whole process when it fires. Death by that
  // signal is not an exit with code 3, so a blocked open fails the test, as does a changed map,
  // which exits with 0.
  EXPECT_EXIT(
      {
        alarm(60); // a start-up that waits is a failure, not a hung test
        input_config_load_path(path.string());
        std::exit(sources(controller_map_default()[MAP_CROSS]) == std::vector<Src>{{B, 0}} ? 3 : 0);
      },
      testing::ExitedWithCode(3), "input.ini is a pipe, socket or device, not a file; the default controller map is used");
  // The child works on the same folder, so the parent can see here whether the pipe was replaced.
  EXPECT_TRUE(std::filesystem::is_fifo(path));
}

// An axis with no sign names no direction and is dropped, but a trigger without one counts as
// positive. Unknown words and empty items are skipped without ending the list: "bogus, y" still
// yields button 3.
TEST(InputSourceList, Items) {
  struct Case {
    const char *text;
    std::vector<Src> want;
  } cases[] = {
      {"a, b", {{B, 0}, {B, 1}}},
      {"none", {}},
      {"", {}},
      {" , disabled ,", {}},
      {"leftx", {}},
      {"leftx-", {{N, 0}}},
      {"LEFTY+", {{P, 1}}},
      {"lt", {{P, 4}}},
      {"rt-", {{N, 5}}},
      {"a+", {{B, 0}}},          // buttons ignore a suffix
      {"lsup+", {{N, 1}}},       // fixed direction
      {"view, menu, lb, rb", {{B, 4}, {B, 6}, {B, 9}, {B, 10}}},
      {"a, a", {{B, 0}, {B, 0}}}, // duplicates kept
      {"paddle1", {{B, 16}}},    // SDL's own button names
      {"bogus, y", {{B, 3}}},
      {"+", {}},
  };
  for (const Case &c : cases) EXPECT_EQ(parse(c.text), c.want) << c.text;
}

// Three kinds of line that look alike differ here. "square =" empties the entry, "triangle" with
// no equals sign leaves its default of button 3, and "l1 = a" under an unknown section is ignored,
// so l1 stays on button 9.
TEST_F(InputConfig, MappingLinesCommentsAndCase) {
  apply("; comment\n[MAPPING]\nCROSS = A ; trailing comment\ncircle = none\nsquare =\n"
        "triangle\nnot_an_entry = a\n[gamepads]\nl1 = a\n");
  const PsxButtonMap *m = controller_map_default();
  EXPECT_EQ(sources(m[MAP_CROSS]), (std::vector<Src>{{B, 0}}));
  EXPECT_TRUE(sources(m[MAP_CIRCLE]).empty());
  EXPECT_TRUE(sources(m[MAP_SQUARE]).empty());
  EXPECT_EQ(sources(m[MAP_TRIANGLE]), (std::vector<Src>{{B, 3}}));
  EXPECT_EQ(sources(m[MAP_L1]), (std::vector<Src>{{B, 9}}));
}

// The first device section starts from the map as it stands at that line, so cross is still button
// 0 there although [mapping] moves it to 3 afterwards. The header in capitals continues the same
// device map instead of making a second one, which is why circle and square both show their
// changes.
TEST_F(InputConfig, DeviceSectionsCopyTheMapAsItWasThen) {
  apply("[mapping.0300abcd]\ncircle = x\n[mapping]\ncross = y\n[mapping.0300ABCD]\nsquare = a\n");
  PlayerInput p{};
  snprintf(p.device_guid, sizeof p.device_guid, "0300abcd");
  const PsxButtonMap *dev = controller_map_for(&p);
  EXPECT_NE(dev, controller_map_default());
  EXPECT_EQ(sources(dev[MAP_CROSS]), (std::vector<Src>{{B, 0}})); // not the later [mapping]
  EXPECT_EQ(sources(dev[MAP_CIRCLE]), (std::vector<Src>{{B, 2}}));
  EXPECT_EQ(sources(dev[MAP_SQUARE]), (std::vector<Src>{{B, 0}})); // same map continued
  EXPECT_EQ(sources(controller_map_default()[MAP_CROSS]), (std::vector<Src>{{B, 3}}));
  // GUID text is compared byte for byte.
  snprintf(p.device_guid, sizeof p.device_guid, "0300ABCD");
  // Section headers ignore case but this lookup does not: the capital form of the GUID finds no
  // device map and gets the default one, as an empty GUID does.
  EXPECT_EQ(controller_map_for(&p), controller_map_default());
  p.device_guid[0] = '\0';
  EXPECT_EQ(controller_map_for(&p), controller_map_default());
}

// Disabling wins wherever it stands in the file. The device map made before it and the cross line
// after it both end up with no sources, and the unknown word "maybe" does not turn the pads back
// on.
TEST_F(InputConfig, DisabledEmptiesEveryGamepadMap) {
  apply("[mapping.feed]\n[controller]\nenabled = false\nenabled = maybe\n[mapping]\ncross = a\n");
  PlayerInput p{};
  snprintf(p.device_guid, sizeof p.device_guid, "feed");
  const PsxButtonMap *maps[] = {controller_map_default(), controller_map_for(&p)};
  for (const PsxButtonMap *m : maps)
    for (int i = 0; i < PSX_MAP_ENTRIES; ++i) EXPECT_EQ(m[i].source_count, 0) << m[i].name;
}

// Values are held to 0..32767. A number too long for any integer type ends at the upper limit and
// does not wrap, text without digits gives 0, and "1200x" is read up to its first non-digit.
TEST_F(InputConfig, DeadzoneIsHeldInRange) {
  const struct {
    const char *value;
    s32 want;
  } cases[] = {{"-5", 0}, {"40000", 32767}, {"99999999999999999999", 32767}, {"abc", 0},
               {"1200x", 1200}, {"32767", 32767}};
  for (const auto &c : cases) {
    apply(std::string("[controller]\ndeadzone = ") + c.value + "\n");
    EXPECT_EQ(controller_deadzone, c.want) << c.value;
  }
}

// The setting words ignore case and surrounding blanks, and any other text is taken as a GUID with
// its case kept. The last row has 43 characters and is cut to 39, leaving room for the terminator.
TEST(PlayerDevice, SettingWords) {
  const struct {
    const char *text;
    s32 kind;
    const char *guid;
  } cases[] = {
      {"", PLAYER_NONE, ""},
      {" None ", PLAYER_NONE, ""},
      {"KEYBOARD", PLAYER_KEYBOARD, ""},
      {"auto", PLAYER_GAMEPAD, ""},
      {"Controller", PLAYER_GAMEPAD, ""},
      {" 0300ABcd ", PLAYER_GAMEPAD, "0300ABcd"},
      {"0123456789012345678901234567890123456789xyz", PLAYER_GAMEPAD,
       "012345678901234567890123456789012345678"},
  };
  for (const auto &c : cases) {
    PlayerInput p{};
    // Starting from a non-empty GUID shows that the words without one clear it and do not merely
    // leave it alone.
    snprintf(p.device_guid, sizeof p.device_guid, "old");
    player_input_set_device(&p, c.text);
    EXPECT_EQ(p.kind, c.kind) << c.text;
    EXPECT_STREQ(p.device_guid, c.guid) << c.text;
  }
}

// The first two arguments belong to slots 0 and 1, and a negative one falls back to the third:
// slot 1 gets 4000 in the first call. When the third is negative too, 3277 is used.
// controller_deadzone follows slot 0, and 40000 is held to 32767.
TEST(PlayerDevice, DeadzoneSettings) {
  player_input_set_deadzones(5000, -1, 4000);
  EXPECT_EQ(controller_deadzone, 5000);
  EXPECT_EQ(g_players[0].deadzone, 5000);
  EXPECT_EQ(g_players[1].deadzone, 4000);
  player_input_set_deadzones(-1, 40000, -1);
  EXPECT_EQ(controller_deadzone, 3277);
  EXPECT_EQ(g_players[1].deadzone, 32767);
}

} // namespace
