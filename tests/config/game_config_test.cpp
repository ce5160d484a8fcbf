/*
 * Writes game.toml text into a scratch Project, runs the loader on it and compares either the
 * resulting GameConfig fields or the exact error text. load and error take the whole file, while
 * load_with and error_with put the given text behind valid [game] and [didediiler] tables. An
 * empty error string means the file loaded. Because the extra text follows the [didediiler]
 * header, bare keys at its start belong to that table, and any other table needs its own header
 * first. Many cases pin which of several problems is reported, so moving a check in the loader can
 * break them even if the check itself is unchanged.
 */
#include "config/config.h"

#include "tests/config/config_test_util.h"
#include "tests/support/test_env.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using config_test::ExeSpec;
using config_test::kDidediiler;
using config_test::kGame;
using config_test::make_exe;
using config_test::Project;
using testing::HasSubstr;
using testing::StartsWith;

TEST(GameConfig, MissingFileNamesTheAbsolutePath) {
  Project p;
  // The current folder belongs to the whole process, so it is saved here and put back before the
  // check below. Later tests would otherwise run from this project's scratch folder.
  const fs::path old = fs::current_path();
  fs::current_path(p.root());
  std::string error;
  try {
    // The relative name is resolved against the folder just entered, and the message must show the
    // full path. If nothing is thrown, error stays empty and the comparison fails.
    VantrelixV4::load_game_config("nope.toml");
  } catch (const std::runtime_error &e) {
    error = e.what();
  }
  fs::current_path(old);
  EXPECT_EQ(error, "game config not found: " + (p.root() / "nope.toml").string());
}

TEST(GameConfig, MinimalFileGivesDefaults) {
  Project p;
  // With no extra text, the values below come either from the two required tables or from the
  // loader's defaults.
  const VantrelixV4::GameConfig c = p.load_with("");
  EXPECT_EQ(c.project_root, p.root());
  EXPECT_EQ(c.config_path, p.root() / "game.toml");
  EXPECT_EQ(c.name, "Test");
  EXPECT_EQ(c.players, 1);
  EXPECT_EQ(c.exe_path, p.root() / "main.exe");
  EXPECT_EQ(c.seeds_path, p.root() / "seeds.toml");
  EXPECT_EQ(c.out_dir, p.root() / "generated");
  EXPECT_TRUE(c.bios_thunks_path.empty());
  // The stem comes from the executable's file name: main.exe gives main.
  EXPECT_EQ(c.out_stem, "main");
  EXPECT_EQ(c.discovery, "whole-image");
  EXPECT_TRUE(c.strict);
  EXPECT_TRUE(c.native_wide);
  EXPECT_TRUE(c.offer_widescreen);
  // These two default lists are replaced as a whole by a list in the file; CullKeepAndAngleSites
  // shows that even an empty one replaces them.
  EXPECT_EQ(c.screen_w_imms, (std::vector<uint32_t>{0x140, 0x141}));
  EXPECT_EQ(c.screen_h_imms, (std::vector<uint32_t>{0xE0, 0xF1}));
  EXPECT_EQ(c.bg2d_layer_base, 0x800971F8u);
  EXPECT_EQ(c.bg2d_ring_cols, 64u);
  EXPECT_EQ(c.bg2d_packet_cap, 1000u);
  EXPECT_TRUE(c.aspect_cone.sites.empty());
}

// The first problem in the reading order is the one reported; runtime-block
// errors come only after every other table.
TEST(GameConfig, FirstProblemInReadingOrderIsReported) {
  Project p;
  const std::string bad_runtime = "[runtime]\ndebug_port = 70000\n";
  const std::string bad_widescreen = "[widescreen]\nnw_textured_edge_scale = 99\n";
  const std::string bad_patch = "[[didediiler.patch]]\nid = \"\"\naddress = \"0\"\nexpected = \"0\"\n"
                                "replacement = \"0\"\n";
  const std::string file = p.game_toml();
  // The text holds the runtime block first and the patch last, yet the patch is reported. The
  // order is the loader's own, not that of the file. Each following line drops the problem just
  // reported, so the next one in the loader's order comes to light.
  EXPECT_EQ(p.error_with(bad_runtime + bad_widescreen + bad_patch),
            "didediiler.patch.id must not be empty");
  EXPECT_EQ(p.error_with(bad_runtime + bad_widescreen),
            file + ": [widescreen] nw_textured_edge_scale must be 0 or in [100, 400]");
  EXPECT_EQ(p.error_with(bad_runtime), "[runtime] debug_port out of range (0..65535): 70000");
  // Missing required tables and fields also come before the runtime error, although the bad port
  // stands at the top of the file.
  EXPECT_EQ(p.error(bad_runtime + kGame), file + ": missing [didediiler] block");
  EXPECT_EQ(p.error(bad_runtime + kGame + "[didediiler]\n"), file + ": [didediiler] missing 'seeds' field");
  EXPECT_EQ(p.error(bad_runtime + kDidediiler), file + ": missing [game] (or [program]) block");
  EXPECT_EQ(p.error("[game]\nname = \"x\"\n" + std::string(kDidediiler)),
            file + ": [game] missing 'exe' or 'rom' field");
}

TEST(GameConfig, GameTableWinsOverProgram) {
  Project p;
  const std::string program = "[program]\nname = \"Other\"\nrom = \"other.bin\"\n";
  // Both tables are present and complete enough to load, so the name shows which one was read.
  const VantrelixV4::GameConfig both = p.load(std::string(kGame) + program + kDidediiler);
  EXPECT_EQ(both.name, "Test");
  // With [program] alone, rom stands in for exe. The path keeps its subfolder under the project
  // root, while the stem drops both folder and extension: sub/GAME.BIN gives GAME.
  const VantrelixV4::GameConfig only = p.load(
      "[program]\nname = \"P\"\nrom = \"sub/GAME.BIN\"\nload_address = \"0\"\ntext_size = \"10\"\n" +
      std::string(kDidediiler));
  EXPECT_EQ(only.name, "P");
  EXPECT_EQ(only.exe_path, p.root() / "sub/GAME.BIN");
  EXPECT_EQ(only.out_stem, "GAME");
  EXPECT_EQ(only.entry_pc, 0u);  // no executable: entry falls back to load_address
  // No header can be read for this path, so the stack gets the fixed default.
  EXPECT_EQ(only.stack_base, 0x801FFFF0u);
}

namespace {

// Loads `game` while the system reports every open of main.exe (a file
// too short to be an executable): whether the loader opened it.
bool opens_exe(const Project &p, const std::string &game) {
  // The file must exist before the watch is added, and writing it first also keeps the write's own
  // open out of the events.
  const fs::path exe = p.root() / "main.exe";
  psx_test::write_file(exe, "not an executable");
  // Non-blocking, because in the case where the loader leaves the file alone there is no event,
  // and a blocking read would wait forever.
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (watch < 0 || inotify_add_watch(watch, exe.c_str(), IN_OPEN) < 0) throw std::runtime_error("inotify failed");
  p.load(game + kDidediiler);
  alignas(inotify_event) char events[4096];
  // The kernel queues the events while the load runs, so reading afterwards is enough. One event
  // fills at least one record and gives a positive count; an empty queue gives -1.
  const bool opened = read(watch, events, sizeof events) > 0;
  close(watch);
  return opened;
}

} // namespace

TEST(GameConfig, ExecutableDetection) {
  Project p;
  const std::string did = kDidediiler;
  const std::string head = "[game]\nname = \"t\"\nexe = \"main.exe\"\n";
  // With all four given the executable is never opened; with three it is,
  // for the stack default.
  EXPECT_FALSE(opens_exe(p, kGame));
  // Cutting the text at stack_base removes that key and whatever follows it, which leaves the
  // other three values in place. This relies on stack_base being the last of the four in kGame.
  EXPECT_TRUE(opens_exe(p, std::string(kGame).substr(0, std::string(kGame).find("stack_base"))));
  // Removes the dummy file, so the two errors below are about a missing executable. load_address
  // is asked for first; once it is given, text_size is the next value that cannot be found.
  fs::remove(p.root() / "main.exe");

  EXPECT_EQ(p.error(head + did),
            "game.toml: missing 'load_address' in [game] and could not auto-detect from EXE header");
  EXPECT_EQ(p.error(head + "load_address = \"80010000\"\n" + did),
            "game.toml: missing 'text_size' in [game] and could not auto-detect from EXE header");

  // The load address is given in its physical form, 0x00020000, and must come out as 0x80020000.
  // The size is chosen to lie just past a page boundary, so that rounding down or not at all would
  // be noticed.
  ExeSpec s{.load = 0x00020000, .pc = 0x80020010, .size = 0x1F801, .word_38 = 0x001FFF00};
  p.write_exe("main.exe", make_exe(s));
  VantrelixV4::GameConfig c = p.load(head + did);
  EXPECT_EQ(c.load_address, 0x80020000u);
  EXPECT_EQ(c.entry_pc, 0x80020010u);
  EXPECT_EQ(c.text_size, 0x20000u);  // rounded up to whole pages
  // The stack default is header word 0x38 (normalised), not word 0x30.
  EXPECT_EQ(c.stack_base, 0x801FFF00u);
  // A size the file gives is not rounded, and it must end on a whole
  // instruction.
  c = p.load(head + "text_size = \"1F804\"\n" + did);
  // 0x1F804 is a multiple of 4 but not of a page, so it passes unchanged; 0x1F801 leaves a
  // remainder of 1 and is refused. The header's 0x1F801 above was accepted because it is rounded
  // before use.
  EXPECT_EQ(c.text_size, 0x1F804u);
  EXPECT_EQ(p.error(head + "text_size = \"1F801\"\n" + did),
            p.game_toml() + ": game.text_size 0x1F801 is not instruction-aligned (a multiple of 4)");

  // A zero stack word in the header counts as not given, so the fixed default applies. The file
  // has to be written again, since changing the spec alone does not touch it.
  s.word_38 = 0;
  p.write_exe("main.exe", make_exe(s));
  EXPECT_EQ(p.load(head + did).stack_base, 0x801FFFF0u);
}

TEST(GameConfig, GameKeys) {
  Project p;
  // The executable path is absolute and must not be joined to the project root. The empty discs
  // list wins over the single disc key, so d.cue does not show up in disc_paths.
  const VantrelixV4::GameConfig c = p.load(
      "[game]\nname = \"t\"\nexe = \"/abs/x.exe\"\nload_address = \"80010000\"\ntext_size = \"1000\"\n"
      "players = 4294967298\ndiscs = []\ndisc = \"d.cue\"\ndisc_crc = \"0\"\ndisc_sha1 = \"ABCdef\"\n" +
      std::string(kDidediiler));
  EXPECT_EQ(c.exe_path, fs::path("/abs/x.exe"));
  // 4294967298 is 2^32 + 2, so keeping the low 32 bits leaves 2 rather than giving an error.
  EXPECT_EQ(c.players, 2);  // low 32 bits
  EXPECT_TRUE(c.disc_paths.empty());
  // A checksum of 0 is a real value, so its presence is kept in a flag of its own instead of being
  // read from the number.
  EXPECT_TRUE(c.has_disc_crc);
  EXPECT_EQ(c.disc_sha1, "abcdef");
  // No entry is given and no header is available, so the entry falls back to load_address.
  EXPECT_EQ(c.entry_pc, 0x80010000u);
}

// A hex value with anything but blanks after its digits is refused with
// its key named: the digits before a slip are some other address.
TEST(GameConfig, TextAfterAHexValueIsRefusedNamingItsKey) {
  Project p;
  const std::string did = kDidediiler;
  const struct {
    std::string toml, error;
  } cases[] = {
      {std::string(kGame).replace(std::string(kGame).find("80010000\"\nentry"), 8, "8001O000") + did,
       "config field 'game.load_address': expected hex string, got '8001O000' (text after the number)"},
      {std::string(kGame).replace(std::string(kGame).find("801FFF00"), 8, "801FFF00#top") + did,
       "config field 'game.stack_base': expected hex string, got '801FFF00#top' (text after the number)"},
      {std::string(kGame) + did + "hot_funcs = [\"80010000\", \"0x80010010,\"]\n",
       "config field 'didediiler.hot_funcs': expected hex string, got '0x80010010,' (text after the number)"},
  };
  // In the hot_funcs case the first element is valid and the second ends in a comma, so each
  // element has to be checked, not just the first.
  for (const auto &c : cases) EXPECT_EQ(p.error(c.toml), c.error);
  EXPECT_EQ(p.error(std::string(kGame).replace(std::string(kGame).find("801FFF00"), 8, " 801FFF00 ") + did), "")
      << "blanks around the digits are no slip";
}

TEST(GameConfig, NetplayViewport) {
  Project p;
  // The mixed-case viewport name and the fingerprint are stored in lower case. A lead-out of 0
  // still counts as given, which is why it has a flag.
  VantrelixV4::GameConfig c = p.load_with(
      "[netplay]\nlocal_viewport = \"VERTICAL_SPLIT\"\nlocal_viewport_aspect = \"16:9\"\n"
      "required_leadout_lba = 0\nrequired_disc_fp = \"AB\"\n");
  EXPECT_EQ(c.local_viewport, "vertical_split");
  EXPECT_TRUE(c.netplay_disc.has_required_leadout_lba);
  EXPECT_EQ(c.netplay_disc.required_disc_fp, "ab");
  EXPECT_EQ(p.error_with("[netplay]\nlocal_viewport = \"x\"\n"),
            "[netplay] local_viewport must be \"vertical_split\", got 'x'");
  // local_viewport is missing here too, but the bad aspect value is what gets reported, so the
  // value check runs before the check for the companion key.
  EXPECT_EQ(p.error_with("[netplay]\nlocal_viewport_aspect = \"4:3\"\n"),
            "[netplay] local_viewport_aspect must be \"16:9\", \"21:9\", or \"adaptive\", got '4:3'");
  // An empty local_viewport means not set. It passes the value check that refuses 'x', and then
  // fails as the missing companion of the aspect.
  EXPECT_EQ(p.error_with("[netplay]\nlocal_viewport = \"\"\nlocal_viewport_aspect = \"16:9\"\n"),
            "[netplay] local_viewport_aspect requires local_viewport");
}

TEST(GameConfig, DidediilerTableAndPatches) {
  Project p;
  const std::string file = p.game_toml();
  // Each call opens a new array entry, so concatenated calls give several patches and a key
  // appended behind the last call belongs to the last patch.
  auto patch = [](const char *id, const char *address) {
    return std::string("[[didediiler.patch]]\nid = \"") + id + "\"\naddress = \"" + address +
           "\"\nexpected = \"0\"\nreplacement = \"0\"\n";
  };
  // 0x80010000 and 0xA0010000 differ only in their segment bits. Without those both are
  // 0x00010000, the address the message shows.
  EXPECT_EQ(p.error_with(patch("a", "80010000") + patch("b", "A0010000")),
            file + ": duplicate [[didediiler.patch]] physical address 0x00010000 (KUSEG/KSEG aliases "
                   "are one site)");
  EXPECT_EQ(p.error_with(patch("a", "80010000") + patch("a", "80010004")),
            file + ": duplicate [[didediiler.patch]] id 'a'");
  // The second patch has both a repeated id and an odd address (0x80010002 leaves 2 when divided
  // by 4). Alignment is the problem reported, so it is checked before the id.
  EXPECT_EQ(p.error_with(patch("a", "80010000") + patch("a", "80010002")),
            file + ": didediiler patch 'a' address 0x80010002 is not instruction-aligned");
  // Unlike the netplay viewport name, this value is compared with its case.
  EXPECT_EQ(p.error_with("discovery = \"Reachable\"\n"),
            file + ": [didediiler].discovery must be 'whole-image' or 'reachable'");
  EXPECT_THAT(p.error_with("[[didediiler.patch]]\nid = \"a\"\naddress = \"0\"\n"), HasSubstr("expected"));

  VantrelixV4::GameConfig c = p.load_with(patch("a", "80010000") + "note = \"n\"\n");
  ASSERT_EQ(c.patches.size(), 1u);
  EXPECT_EQ(c.patches[0].note, "n");

  // load_charge_batch is a switch here: true makes the batch list equal to hot_funcs, false leaves
  // it empty.
  c = p.load_with("hot_funcs = [\"80010004\", \"80010008\"]\nload_charge_batch = true\n");
  EXPECT_EQ(c.load_charge_batch_funcs, (std::vector<uint32_t>{0x80010004, 0x80010008}));
  c = p.load_with("hot_funcs = [\"80010004\"]\nload_charge_batch = false\n");
  EXPECT_TRUE(c.load_charge_batch_funcs.empty());
}

TEST(GameConfig, VsyncQueryKeysGoTogether) {
  Project p;
  // One of the five address keys alone is an error, while having none of them skips the table, as
  // the next case shows.
  EXPECT_THAT(p.error_with("[load_accel.vsync_query]\nfunc = \"1\"\n"), HasSubstr("must be set together"));
  // The number 5 is the wrong type for a list of sites, so a loader that read the key at this
  // point would throw instead of leaving the list empty.
  VantrelixV4::GameConfig c =
      p.load_with("[load_accel.vsync_query]\nevent_horizon_sites = 5\n");  // not read without the five
  EXPECT_TRUE(c.vsync_query_event_horizon_sites.empty());
  c = p.load_with(
      "[load_accel.vsync_query]\nfunc = \"80010010\"\ncounter_addr = \"80030000\"\n"
      "gpustat_ptr_addr = \"80030004\"\ntimer1_ptr_addr = \"80030008\"\ntimer1_cache_addr = \"8003000C\"\n"
      "event_horizon_sites = [\"80010018\", \"80010018\"]\n");
  EXPECT_EQ(c.vsync_query_timer1_cache_addr, 0x8003000Cu);
  // The repeated address is kept: the list is neither sorted nor reduced to distinct values.
  EXPECT_EQ(c.vsync_query_event_horizon_sites, (std::vector<uint32_t>{0x80010018, 0x80010018}));
}

TEST(GameConfig, WidescreenChecks) {
  Project p;
  const std::string f = p.game_toml() + ": ";
  // Each text goes directly under a [widescreen] header. An empty error means the file must load,
  // as with 400, the upper end of the edge scale. An empty state list counts as given, so it
  // passes the check for the pair and fails on its own. Equal lo and hi bounds form an empty
  // range. The word 3FFFFFFF still has the LUI opcode in its top six bits (0x0F), whereas 40000000
  // has 0x10. The duplicate message prints the address as written, not its physical form.
  const struct {
    const char *toml;
    std::string error;
  } cases[] = {
      {"sprite_tag_funcs = [\"1\"]\nsprite_anchor_addr = \"0\"\n",
       f + "[widescreen] sprite_tag_funcs requires sprite_anchor_addr"},
      {"gameplay_state_values = [\"1\"]\n",
       f + "[widescreen] gameplay_state_addr and gameplay_state_values must be set together"},
      {"gameplay_state_addr = \"1\"\ngameplay_state_values = []\n",
       f + "[widescreen] gameplay_state_values must not be empty"},
      {"nw_left_hud_packet_lo = \"5\"\nnw_left_hud_packet_hi = \"5\"\n",
       f + "[widescreen] nw_left_hud_packet range is empty or reversed"},
      {"nw_textured_edge_scale = 401\n", f + "[widescreen] nw_textured_edge_scale must be 0 or in [100, 400]"},
      {"nw_textured_edge_scale = -1\n", f + "[widescreen] nw_textured_edge_scale must be 0 or in [100, 400]"},
      {"nw_textured_edge_scale = 400\n", ""},
      {"[[widescreen.signed_x_bound]]\naddress = \"80010000\"\nexpected = \"3FFFFFFF\"\n"
       "[[widescreen.signed_x_bound]]\naddress = \"A0010000\"\nexpected = \"3C000000\"\n",
       f + "duplicate [[widescreen.signed_x_bound]] address 0xA0010000"},
      {"[[widescreen.signed_x_bound]]\naddress = \"0\"\nexpected = \"40000000\"\n",
       f + "[[widescreen.signed_x_bound]] expected must be LUI"},
  };
  for (const auto &c : cases) EXPECT_EQ(p.error_with(std::string("[widescreen]\n") + c.toml), c.error) << c.toml;
}

TEST(GameConfig, CullKeepAndAngleSites) {
  Project p;
  const std::string f = p.game_toml() + ": ";
  // Both helpers write their own table header, so their text can directly follow the [didediiler]
  // table that error_with puts in front.
  auto keep = [](const char *expected, const char *result) {
    return std::string("[[widescreen.cull.keep]]\naddress = \"80010000\"\nexpected = \"") + expected +
           "\"\nresult = " + result + "\n";
  };
  auto angle = [](const char *address, const char *expected) {
    return std::string("[[widescreen.cull.angle]]\naddress = \"") + address + "\"\nexpected = \"" +
           expected + "\"\n";
  };
  // One message covers a wrong source register as well as an immediate outside the range, so three
  // cases below share it.
  const std::string angle_form =
      f + "[[widescreen.cull.angle]] expected must be ADDI/ADDIU rt,zero,imm with imm in [1, 1023]";
  // The instruction words are picked at the edges of what is accepted. 0000002B has opcode 0 and
  // function 0x2B, which is SLTU; 0000002C is one function code further and no compare. 240203FF
  // holds the largest immediate, 1023, and 24020400 the first one too large, 1024. In 24A20010 the
  // immediate 16 is fine, but the source register field is 5 instead of 0. The duplicate angle
  // address again differs from the first only in its segment bits.
  const struct {
    std::string toml;
    std::string error;
  } cases[] = {
      {keep("0000002B", "1"), ""},
      {keep("2C000000", "0"), ""},  // SLTIU
      {keep("0000002C", "0"), f + "[[widescreen.cull.keep]] expected must be SLT/SLTU/SLTI/SLTIU"},
      {keep("0000002A", "-1"), f + "[[widescreen.cull.keep]] result must be 0 or 1"},
      {angle("80010000", "240203FF"), ""},  // ADDIU v0, zero, 1023
      {angle("80010000", "20020001"), ""},  // ADDI v0, zero, 1
      {angle("80010000", "24020000"), angle_form},
      {angle("80010000", "24020400"), angle_form},
      {angle("80010000", "24A20010"), angle_form},  // source register 5
      {angle("80010002", "24020010"), f + "cull-angle address 0x80010002 is not instruction-aligned"},
      {angle("80010000", "24020010") + angle("00010000", "24020011"),
       f + "duplicate cull-angle address 0x00010000"},
      {"[widescreen.cull]\nguard_pixels = 256\nactivation_guard_pixels = 257\n",
       f + "[widescreen.cull] activation_guard_pixels must be in [0, 256]"},
      {"[widescreen.cull]\nguard_pixels = -1\n", f + "[widescreen.cull] guard_pixels must be in [0, 256]"},
  };
  for (const auto &c : cases) EXPECT_EQ(p.error_with(c.toml), c.error) << c.toml;

  // An empty list in the file replaces the default, while the height list, which the file leaves
  // out, keeps it.
  VantrelixV4::GameConfig c = p.load_with("[widescreen.cull]\nauto_backdrop = true\nscreen_w_imms = []\n");
  EXPECT_TRUE(c.auto_backdrop);
  EXPECT_TRUE(c.screen_w_imms.empty());
  EXPECT_EQ(c.screen_h_imms, (std::vector<uint32_t>{0xE0, 0xF1}));
}

namespace {

// Builds a cone table whose single values are all given, so a case only supplies what it wants to
// vary. table must come before sites: after a [[...sites]] header, any further key would belong to
// that site.
std::string cone(const std::string &table, const std::string &sites, const char *offset = "4",
                 const char *y_reg = "4") {
  return std::string("[widescreen.cull.aspect_cone]\nforward_addr = \"80100000\"\nobject_type_offset = ") +
         offset + "\nobject_reg = 1\nx_reg = 2\nz_reg = 3\ny_reg = " + y_reg + "\n" + table + sites;
}
// A valid set of three parallel lists, one element for each queue. The masks 1, 2 and 4 share no
// bit and the smallest capacity is 10.
const std::string kQueues =
    "queue_count_addrs = [\"80100010\", \"80100020\", \"80100030\"]\n"
    "queue_capacities = [10, 20, 30]\nqueue_type_masks = [\"1\", \"2\", \"4\"]\n";
// The word 28420258 is an SLTI with the immediate 0x258, or 600, which serves as the threshold
// when the site names none. Text appended to this constant adds keys to the same site.
const std::string kSite =
    "[[widescreen.cull.aspect_cone.sites]]\naddress = \"80020000\"\nexpected = \"28420258\"\n";

} // namespace

TEST(GameConfig, AspectCone) {
  Project p;
  const std::string f = p.game_toml() + ": [widescreen.cull.aspect_cone] ";
  // Negative capacities have a message of their own, apart from the one for 0. The reserve of 10
  // equals the smallest capacity and fails, because it must be strictly smaller. Mask 3 is 1 and 2
  // together and so overlaps both. An explicit empty sites list is treated like a missing one. The
  // SLT word 0000002A has no immediate to take a threshold from, so the site must name it.
  const struct {
    std::string table;
    std::string sites;
    std::string error;
  } cases[] = {
      {"queue_count_addrs = [\"0\", \"0\"]\n", kSite,
       f + "queue_count_addrs must contain exactly three values"},
      {"queue_count_addrs = [\"0\", \"3\", \"0\"]\nqueue_capacities = [0, 20, 30]\n"
       "queue_type_masks = [\"1\", \"2\", \"4\"]\n",
       kSite, f + "queue_capacities values must be in [1, 32767]"},
      {"queue_count_addrs = [\"0\", \"0\", \"0\"]\nqueue_capacities = [5, -1, 30]\n"
       "queue_type_masks = [\"1\", \"2\", \"4\"]\n",
       kSite, f + "queue_capacities values must be non-negative"},
      {"queue_reserve = 10\n" + kQueues, kSite, f + "queue_reserve must be smaller than every queue capacity"},
      {"queue_count_addrs = [\"0\", \"0\", \"0\"]\nqueue_capacities = [10, 20, 30]\n"
       "queue_type_masks = [\"1\", \"2\", \"3\"]\n",
       kSite, f + "queue_type_masks must not overlap"},
      {kQueues, "", f + "requires at least one [[...sites]] entry"},
      {kQueues + "sites = []\n", "", f + "requires at least one [[...sites]] entry"},
      {kQueues, "[[widescreen.cull.aspect_cone.sites]]\naddress = \"0\"\nexpected = \"0000002A\"\n",
       p.game_toml() + ": [[widescreen.cull.aspect_cone.sites]] cosine_threshold must be in [1, 1023] "
                       "(and is required for SLT)"},
      {kQueues, kSite + "x_reg = 40\n",
       p.game_toml() + ": [[widescreen.cull.aspect_cone.sites]] x_reg must be in [0, 31]"},
  };
  for (const auto &c : cases) EXPECT_EQ(p.error_with(cone(c.table, c.sites)), c.error) << c.table << c.sites;
  // 65536 is the first offset that no longer fits in 16 bits; 65535 on the next line must load.
  EXPECT_EQ(p.error_with(cone(kQueues, kSite, "65536")), f + "object_type_offset must be in [0, 65535]");
  EXPECT_EQ(p.error_with(cone(kQueues, kSite, "65535")), "");
  EXPECT_EQ(p.error_with(cone(kQueues, kSite, "4", "-1")), f + "register indices must be in [0, 31]");

  // A reserve of 10 passes with a smallest capacity of 11. The site's own y_reg of 9 must win over
  // the table's 4, while x_reg, which the site omits, comes from the table.
  const VantrelixV4::GameConfig c =
      p.load_with(cone("hysteresis_pixels = \"x\"\nqueue_reserve = 10\nqueue_capacities = [11, 20, 30]\n"
                       "queue_count_addrs = [\"80100010\", \"80100020\", \"80100030\"]\n"
                       "queue_type_masks = [\"1\", \"2\", \"4\"]\n",
                       kSite + "y_reg = 9\n"));
  ASSERT_EQ(c.aspect_cone.sites.size(), 1u);
  const VantrelixV4::WidescreenAspectConeSite &s = c.aspect_cone.sites[0];
  EXPECT_EQ(s.cosine_threshold, 600u);  // the SLTI's immediate
  EXPECT_EQ(s.x_reg, 2);                // the table's register
  EXPECT_EQ(s.y_reg, 9);
  // Nothing in the site's text sets this, so true is the default; the corpus file in
  // EveryTableTogether has a site with false.
  EXPECT_TRUE(s.queue_guard);
  EXPECT_EQ(c.aspect_cone.hysteresis_pixels, 0);  // a string gives the default
  EXPECT_EQ(c.aspect_cone.queue_reserve, 10);
}

TEST(GameConfig, Bg2dBackdropDome) {
  Project p;
  // The third case has two problems and reports packet_cap, so the positive-number checks come
  // before the power-of-two check on ring_cols. 0x100000000 is 2^32 and must be refused, not cut
  // down to its low 32 bits. 1 is a power of two and the smallest valid ring.
  const struct {
    const char *toml;
    const char *error;
  } cases[] = {
      {"ring_cols = 48\n", "widescreen.bg2d.ring_cols must be a power of two"},
      {"ring_cols = 0\n", "widescreen.bg2d.ring_cols must be a positive 32-bit integer"},
      {"ring_cols = 48\npacket_cap = 0\n", "widescreen.bg2d.packet_cap must be a positive 32-bit integer"},
      {"layer_count = 0x100000000\n", "widescreen.bg2d.layer_count must be a positive 32-bit integer"},
      {"ring_cols = 1\n", ""},
      {"ring_cols = 128\n", ""},
  };
  for (const auto &c : cases) EXPECT_EQ(p.error_with(std::string("[widescreen.bg2d]\n") + c.toml), c.error);
  // Only layer_count is given, so the other bg2d values stay at their defaults, and an empty dome
  // table is valid. The x_sites list keeps both its order and its repeated address.
  const VantrelixV4::GameConfig c =
      p.load_with("[widescreen.bg2d]\nlayer_count = 5\n[widescreen.dome]\n[widescreen.backdrop]\n"
                  "x_sites = [\"80010008\", \"80010004\", \"80010008\"]\n");
  EXPECT_EQ(c.bg2d_layer_count, 5u);
  EXPECT_EQ(c.bg2d_ring_base, 0x800A21B8u);
  EXPECT_EQ(c.bg2d_layer_struct_stride, 84u);
  EXPECT_TRUE(c.dome_call_sites.empty());
  EXPECT_EQ(c.backdrop_x_sites, (std::vector<uint32_t>{0x80010008, 0x80010004, 0x80010008}));
}

// Broken or hostile files give an error that names the file, never a crash.
TEST(GameConfig, BadInputGivesClearErrors) {
  Project p;
  const std::string file = p.game_toml();
  const std::string full = std::string(kGame) + kDidediiler;
  // Cut short inside a string.
  EXPECT_THAT(p.error(full.substr(0, full.find("Test") + 2)),
              StartsWith("TOML syntax error in " + file + ": "));
  std::string binary(4096, '\0');
  // The bytes follow a fixed formula, so a failure can be repeated exactly.
  for (size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>((i * 131) ^ (i >> 3));
  EXPECT_THAT(p.error(binary), StartsWith("TOML syntax error in " + file + ": "));
  // Wrong types: the library's error points at the file and the line.
  const char *wrong[] = {
      "[game]\nname = 5\n",
      "game = 5\n",
      "[game]\nname = \"n\"\nexe = \"e\"\nload_address = 0x80010000\n",
      "[game]\nname = \"n\"\nexe = \"e\"\nload_address = \"1\"\ntext_size = \"1\"\ndiscs = \"d\"\n",
  };
  // Only the file name is looked for, because the rest of the message is worded by the TOML
  // library.
  for (const char *t : wrong) EXPECT_THAT(p.error(t), HasSubstr(file)) << t;
  for (const char *t : {"didediiler = 1\n", "[didediiler]\nseeds = 1\n", "[didediiler]\nseeds = \"s\"\nstrict = 1\n",
                        "[didediiler]\nseeds = \"s\"\npatch = 1\n", "[didediiler]\nseeds = \"s\"\npatch = [1]\n"})
    EXPECT_THAT(p.error(std::string(kGame) + t), HasSubstr(file)) << t;
  // These texts go in front of the required tables. localization has to be a top-level key, which
  // is only possible before the first table header.
  for (const char *t : {"[widescreen]\ncull = []\n", "[widescreen]\nsprite_tag_funcs = [1]\n",
                        "[runtime]\nwarm_cd_route = 3\n", "[video]\npgxp_tolerance = 1\n",
                        "[controller]\ndeadzone = 1.5\n", "localization = \"en\"\n"})
    EXPECT_THAT(p.error(std::string(t) + kGame + kDidediiler), HasSubstr(file)) << t;
  // An empty file is valid TOML, so the complaint is about the missing table, not the syntax.
  EXPECT_EQ(p.error(""), file + ": missing [game] (or [program]) block");
  // A folder named game.toml.
  fs::create_directory(p.root() / "dir.toml");
  // Loads the folder by its path, since the Project helpers write text to a regular file. Only the
  // exception type is checked.
  EXPECT_THROW(VantrelixV4::load_game_config(p.root() / "dir.toml"), std::runtime_error);
  // Inputs that would crash the TOML library itself: deep nesting, and
  // invalid UTF-8 inside a multi-line string.
  EXPECT_EQ(p.error("a = 1\nb = " + std::string(100000, '[')),
            "TOML syntax error in " + file + ": arrays or inline tables nested deeper than 64 levels at line 2");
  // The bad byte stands on the second line of the string, and the message must count lines inside
  // strings too.
  EXPECT_EQ(p.error("a = '''x\n\xFF'''\n"), "TOML syntax error in " + file + ": the text is not valid UTF-8 at line 2");
  // C0 AF is an overlong encoding of the slash, which UTF-8 forbids even though the bytes have the
  // shape of a two-byte character.
  EXPECT_EQ(p.error("a = \"\xC0\xAF\"\n"), "TOML syntax error in " + file + ": the text is not valid UTF-8 at line 1");
  // Brackets inside strings and comments do not count as nesting.
  const std::string deep_text = std::string(100, '[');
  // Each run of 100 brackets would exceed the limit of 64 if it were counted. The last string
  // begins with an escaped quote: a scan that took it for the end of the string would count the
  // brackets behind it.
  EXPECT_EQ(p.error(full + "[runtime]\nwindow_title = '''" + deep_text + "'''\n# " + deep_text + "\n"
                    "overlay_backend = \"\\\"" + deep_text + "\"\n"), "");
}

// The fuzzing seed that touches every table is itself a valid file.
TEST(GameConfig, EveryTableTogether) {
  Project p;
  // The text is copied into the scratch project, so relative paths in it resolve against p.root(),
  // as the memory card folder below shows.
  const VantrelixV4::GameConfig c =
      p.load(psx_test::read_file(std::filesystem::path(PSX_CONFIG_FUZZ_CORPUS) / "full.toml"));
  EXPECT_EQ(c.disc_paths.size(), 2u);
  EXPECT_EQ(c.netplay_disc.required_disc_fp, "ff");
  EXPECT_EQ(c.discovery, "reachable");
  // Equal lists mean that the corpus file switches load_charge_batch on.
  EXPECT_EQ(c.load_charge_batch_funcs, c.hot_funcs);
  EXPECT_EQ(c.vsync_query_event_horizon_extra_sites, (std::vector<uint32_t>{0x8001001C}));
  EXPECT_EQ(c.signed_x_bound_sites.size(), 1u);
  EXPECT_EQ(c.cull_keep_sites.size(), 1u);
  EXPECT_EQ(c.cull_angle_sites[0].expected, 0x24020100u);
  EXPECT_FALSE(c.aspect_cone.sites[0].queue_guard);
  // The file's single value replaces the default pair instead of being added to it.
  EXPECT_EQ(c.screen_w_imms, (std::vector<uint32_t>{0x140}));
  EXPECT_EQ(c.bg2d_init_func, 0x800B0000u);
  EXPECT_EQ(c.dome_call_sites, (std::vector<uint32_t>{0x80010048}));
  EXPECT_TRUE(c.offer_vulkan);
  EXPECT_EQ(c.runtime.renderer, 0);
  EXPECT_EQ(c.runtime.warm_cd_routes.size(), 2u);
  EXPECT_EQ(c.runtime.trondel_timing_mode, "wide");
  EXPECT_EQ(c.runtime.p1_pad_mode, 2);  // default_mode comes after p1_analog
  EXPECT_EQ(c.runtime.memcard_dir, p.root() / "cards");
}

// The game.toml the program ships with (the top of the sources; the install
// step puts it beside the program): it loads, with every value known for
// this game, and without the values only the player's disc can give.
TEST(GameConfig, TheShippedGameTomlDescribesTheTranslatedGame) {
  // Found from this source file's own folder, two levels up, so the test does not depend on the
  // current folder.
  const fs::path file = psx_test::source_dir(__FILE__) / ".." / ".." / "game.toml";
  const VantrelixV4::GameConfig g = VantrelixV4::load_game_config(file);
  EXPECT_EQ(g.name, "Gorbuzzle Vezidodovi");
  EXPECT_EQ(g.id, "SLPQ-27358");
  EXPECT_EQ(g.players, 2);
  // Only the file name is compared, since the folder in front of it depends on where the sources
  // lie.
  EXPECT_EQ(g.exe_path.filename(), "SLPQ_273.58");
  // The .58 is part of the name and must stay. Dropping whatever follows the last dot, as with
  // main.exe or GAME.BIN, would give SLPQ_273.
  EXPECT_EQ(g.out_stem, "SLPQ_273.58") << "the translated game's files are named after it";
  // The game text window of the game table and the start-up's entry.
  EXPECT_EQ(g.load_address, 0x800DF000u);
  EXPECT_EQ(g.text_size, 0x5C800u);
  // Checks the end of the window as a sum: 0x800DF000 + 0x5C800 = 0x8013B800. The entry below and
  // the query words further down lie inside it.
  EXPECT_EQ(g.load_address + g.text_size, 0x8013B800u);
  EXPECT_EQ(g.entry_pc, 0x80105ECCu);
  // Left to the disc: no checksums, the stack from the header (none here).
  EXPECT_FALSE(g.has_disc_crc);
  EXPECT_TRUE(g.disc_sha1.empty());
  EXPECT_EQ(g.stack_base, 0x801FFFF0u);
  EXPECT_TRUE(g.disc_paths.empty());
  // The vertical-blank wait's query words.
  EXPECT_EQ(g.vsync_query_func, 0x801060ECu);
  EXPECT_EQ(g.vsync_query_counter_addr, 0x80133C4Cu);
  // This word and the next two follow each other in memory, 4 bytes apart.
  EXPECT_EQ(g.vsync_query_gpustat_ptr_addr, 0x80132B14u);
  EXPECT_EQ(g.vsync_query_timer1_ptr_addr, 0x80132B18u);
  EXPECT_EQ(g.vsync_query_timer1_cache_addr, 0x80132B1Cu);
  // No patches, widescreen sites or sprite tags: none is known.
  EXPECT_TRUE(g.patches.empty());
  EXPECT_TRUE(g.sprite_tag_funcs.empty());
  EXPECT_TRUE(g.cull_keep_sites.empty());
  EXPECT_TRUE(g.runtime.window_title == "Gorbuzzle Vezidodovi");
  EXPECT_EQ(g.runtime.language, "en");
  EXPECT_TRUE(g.runtime.reduzere);
}
