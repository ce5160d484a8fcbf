// The GPU state, precise-geometry and widescreen commands over a real
// loopback connection, against the GTE, PGXP and widescreen state they tune.
#include "core/gte/gte.h"
#include "core/gte/gte_hooks_ws.h"
#include "core/gte/gte_precision.h"
#include "core/gte/pgxp.h"
#include "core/hooks/host_frames/host_frames.h"
#include "gpu/gpu_texture_correction.h"
#include "gpu/ws/gpu_ws_census.h"
#include "gpu/ws/ws_backdrop.h"
#include "gpu/ws/ws_cull_backdrop.h"
#include "platform/paths/paths.h"
#include "tests/debug/debug_fixture.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Sends GPU, precise-geometry and widescreen commands to a live server and checks both the replies
// and the globals behind them. Those settings belong to the process, so the tests first set the
// values they rely on and often put them back at the end. Many commands both read and write: an
// argument that is left out, or that holds a special keep value, leaves the setting alone and the
// reply shows what is in force. Several case tables therefore depend on the order of their rows.
class GpuWsCommands : public ::testing::Test {
protected:
  psx_test::LiveServer server;
};

TEST_F(GpuWsCommands, GpuStateParsesAndReportsDepth) {
  const auto r = server.ask(R"({"id":4,"cmd":"gpu_state"})");
  EXPECT_EQ(r["id"], 4);
  EXPECT_EQ(r["ok"], true);
  // Either depth is valid, as the test does not set a display mode first.
  EXPECT_TRUE(r["depth"] == 15 || r["depth"] == 24);
  EXPECT_EQ(r["draw_area"].size(), 4u);
  EXPECT_EQ(r["ws"]["aspect_cone"]["queue_highwater"].size(), 3u);
  EXPECT_TRUE(r["ws"]["terrain_angle"].contains("max_widened"));
  EXPECT_TRUE(server.ask(R"({"id":5,"cmd":"geom_correction"})")["pgxp"].contains("swc2_stores"));
}

TEST_F(GpuWsCommands, PgxpSetsOnlyWhatIsGiven) {
  // Known starting values, so the next request can show that geometry changes while texture, CPU
  // mode and tolerance stay as they were.
  gpu_texture_correction_set(1);
  gte_geometry_correction_set(0);
  pgxp_set_cpu_mode(1);
  pgxp_set_tolerance(2.0f);

  auto r = server.ask(R"({"id":1,"cmd":"pgxp","geometry":1})");
  EXPECT_EQ(gte_geometry_correction_enabled(), 1);
  EXPECT_EQ(gpu_texture_correction_enabled(), 1) << "texture set again to its current value";
  EXPECT_EQ(r["cpu_mode"], 1);
  EXPECT_DOUBLE_EQ(r["tolerance"].get<double>(), 2.0);

  struct Case {
    const char *args;
    double tolerance;
  } cases[] = {
      {R"("tolerance":0.5)", 0.5},
      {R"("tolerance":"0.5")", 0.5},
      {R"("tolerance":-1.25)", -1.25},
      {R"("tolerance":"x")", -1.25},
      {R"("tolerance":3)", 3.0},
  };
  // Numbers and quoted numbers are both taken. "x" is no number and keeps the -1.25 of the row
  // before it, so these rows cannot be reordered freely.
  for (const Case &c : cases) {
    const std::string line = std::string(R"({"id":2,"cmd":"pgxp",)") + c.args + "}";
    r = server.ask(line);
    EXPECT_DOUBLE_EQ(r["tolerance"].get<double>(), c.tolerance) << line;
    EXPECT_FLOAT_EQ(pgxp_tolerance(), (float)c.tolerance) << line;
  }
  // Zero counts as a given value here, unlike an argument that is left out.
  r = server.ask(R"({"id":3,"cmd":"pgxp","texture":0,"cpu_mode":0})");
  EXPECT_EQ(gpu_texture_correction_enabled(), 0);
  EXPECT_EQ(r["cpu_mode"], 0);
  gte_geometry_correction_set(0);
}

TEST_F(GpuWsCommands, RequiredArgumentsFailWithTheirMessages) {
  struct Case {
    const char *line;
    const char *error;
  } cases[] = {
      {R"({"id":1,"cmd":"ws_margin","value":-2})", "missing value (>=0 to force, -1 to clear)"},
      {R"({"id":1,"cmd":"ws_margin"})", "missing value (>=0 to force, -1 to clear)"},
      {R"({"id":1,"cmd":"ws_margin","value":"wide"})", "missing value (>=0 to force, -1 to clear)"},
      {R"({"id":1,"cmd":"ws_hud_mode","tag_rects":-1})", "missing tag_rects (0|1)"},
      {R"({"id":1,"cmd":"ws_aspect","num":16})", "need num>0 den>0 (4 3 = squash off)"},
      {R"({"id":1,"cmd":"ws_aspect","num":16,"den":0})", "need num>0 den>0 (4 3 = squash off)"},
      {R"({"id":1,"cmd":"ws_aspect_cone_site"})", "missing address"},
      {R"({"id":1,"cmd":"ws_aspect_cone_site","address":"80012340"})", "aspect-cone site not configured"},
      {R"({"id":1,"cmd":"ws_census"})", "missing start/end (or action on|off)"},
      {R"({"id":1,"cmd":"ws_census","action":"maybe","start":5})", "missing start/end (or action on|off)"},
  };
  // A value of the wrong type, such as "wide", is reported like a missing one. The address
  // 80012340 does parse without a 0x prefix and so gets as far as the configuration check. An
  // unknown census action falls through to the check for start and end.
  for (const Case &c : cases) {
    const auto r = server.ask(c.line);
    EXPECT_EQ(r["ok"], false) << c.line;
    EXPECT_EQ(r["error"], c.error) << c.line;
  }
}

TEST_F(GpuWsCommands, MarginOverrideAndHudMode) {
  auto r = server.ask(R"({"id":1,"cmd":"ws_margin","value":-1})");
  EXPECT_EQ(r["ok"], true);
  EXPECT_EQ(r["override"], -1);
  r = server.ask(R"({"id":1,"cmd":"ws_margin","value":24})");
  EXPECT_EQ(r["override"], 24);
  // Clears the forced margin again, so that it does not stay in force after this test.
  server.ask(R"({"id":1,"cmd":"ws_margin","value":-1})");
  // Non-zero values are stored as 1, so 5 comes back as 1.
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"ws_hud_mode","tag_rects":5})")["tag_rects"], 1);
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"ws_hud_mode","tag_rects":0})")["tag_rects"], 0);
  r = server.ask(R"({"id":1,"cmd":"ws_aspect","num":"4","den":3})");
  EXPECT_EQ(r["num"], 4);
  EXPECT_EQ(r["den"], 3);
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"ws_nw","on":1})")["native_wide"], 0) << "no front end switch in this test";
}

TEST_F(GpuWsCommands, DomeDefaultsAndFarThreshold) {
  auto r = server.ask(R"({"id":1,"cmd":"ws_dome"})");
  EXPECT_EQ(r["on"], 1);
  EXPECT_EQ(r["num"], 16);
  EXPECT_EQ(r["den"], 9);
  r = server.ask(R"({"id":1,"cmd":"ws_dome","on":7,"num":4,"den":3})");
  EXPECT_EQ(r["on"], 1);
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"ws_dome","on":0})")["on"], 0);

  gte_ws_set_far_threshold(900);
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"ws_far_threshold"})")["threshold"], 900);
  // -123456789 stands for "no value given" and keeps 900. The next request shows that other
  // negative numbers are stored, so the sign alone does not decide.
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"ws_far_threshold","t":-123456789})")["threshold"], 900);
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"ws_far_threshold","t":-5})")["threshold"], -5);
  EXPECT_EQ(gte_ws_get_far_threshold(), -5);
  gte_ws_set_far_threshold(900);

  r = server.ask(R"({"id":1,"cmd":"ws_dome_probe"})");
  EXPECT_EQ(r["ok"], true);
  // The count and the list must agree, whatever number of functions was seen.
  EXPECT_EQ(r["funcs"].size(), (size_t)r["n"].get<int>());
}

TEST_F(GpuWsCommands, BackdropSettingsKeepOrStore) {
  // The first two cases expect this 6 to survive: one sends the keep value and the other sends
  // nothing. They must run before the cases that store a new margin.
  g_ws_bd_margin = 6;
  struct Case {
    const char *args;
    int margin;
    const char *mode;
  } cases[] = {
      {R"("m":-123456789)", 6, "widen-cols"},
      {"", 6, "widen-cols"},
      {R"("m":0)", 0, "off"},
      {R"("m":-3)", -3, "whole-row"},
  };
  // The sign of the margin picks the mode: above zero widens columns, zero is off and below zero
  // takes the whole row.
  for (const Case &c : cases) {
    // The comma is added only when there are arguments, because a trailing comma would make the
    // request invalid JSON.
    const std::string line = std::string(R"({"id":1,"cmd":"ws_backdrop_margin")") + (*c.args ? "," : "") + c.args + "}";
    const auto r = server.ask(line);
    EXPECT_EQ(r["margin"], c.margin) << line;
    EXPECT_EQ(r["mode"], c.mode) << line;
  }
  g_ws_bd_margin = 0;

  g_ws_bd_stretch_on = 1;
  g_ws_bd_stretch_pct = 0;
  // An "on" of -1 keeps the current 1, while pct and thresh are stored.
  auto r = server.ask(R"({"id":1,"cmd":"ws_backdrop_stretch","pct":120,"on":-1,"thresh":9})");
  EXPECT_EQ(r["on"], 1);
  EXPECT_EQ(r["pct"], 120);
  EXPECT_EQ(r["thresh"], 9);
  EXPECT_EQ(r["dbg"]["bd_lo"].get<std::string>().size(), 8u);

  // Both start at 0 to show that mode 2 by itself turns on the stretch and the phase mode.
  g_ws_bd_stretch_on = 0;
  g_ws_bd_phase_mode = 0;
  // The addresses come back without their top bit, 80010000 as 00010000, and clut keeps its low 16
  // bits, 1ABCD as abcd.
  r = server.ask(R"({"id":1,"cmd":"ws_dbg_stretch","mode":2,"lo":"80010000","hi":"0x80020000","clut":"1ABCD"})");
  EXPECT_EQ(r["mode"], 2);
  EXPECT_EQ(r["on"], 1);
  EXPECT_EQ(g_ws_bd_phase_mode, 1);
  EXPECT_EQ(r["lo"], "00010000");
  EXPECT_EQ(r["hi"], "00020000");
  EXPECT_EQ(r["clut"], "abcd");
  // This request gave no pct, so the 120 from ws_backdrop_stretch is still in force.
  EXPECT_EQ(r["pct"], 120);
  // Clears the debug values in one request. The globals below are then set directly, including the
  // threshold of 9 stored earlier.
  server.ask(R"({"id":1,"cmd":"ws_dbg_stretch","mode":0,"pct":0,"lo":0,"hi":0,"clut":0})");
  g_ws_bd_stretch_on = 1;
  g_ws_bd_phase_thresh = 0;
  g_ws_bd_phase_mode = 0;

  r = server.ask(R"({"id":1,"cmd":"ws_backdrop_ring"})");
  EXPECT_EQ(r["ok"], true);
  EXPECT_TRUE(r.contains("seq"));
}

TEST_F(GpuWsCommands, CensusTogglesAndDumpsIntoTheDiagnosticsFolder) {
  psx_test::TempDir dir;
  ASSERT_EQ(plat_diag_dir_set(dir.path().c_str()), 0);
  auto r = server.ask(R"({"id":1,"cmd":"ws_census","action":"on"})");
  EXPECT_EQ(r["on"], 1);
  // Recorded while the census is on, so the later dump of the current frame has at least this row.
  ws_census_record(0x28, 10, 20, 5, 40, 0);
  const u64 seq = gpu_ws_census_seq();
  r = server.ask(R"({"id":1,"cmd":"ws_census","action":"off"})");
  EXPECT_EQ(r["on"], 0);
  EXPECT_EQ(r["seq"], seq);
  // Repeats the same record with the census off; the sequence number must not move.
  ws_census_record(0x28, 10, 20, 5, 40, 0);
  EXPECT_EQ(gpu_ws_census_seq(), seq) << "off stops recording";

  // No "out" is given, so the default file name is used.
  r = server.ask(R"({"id":1,"cmd":"ws_census","start":100,"end":200})");
  EXPECT_EQ(r["ok"], true);
  EXPECT_EQ(r["path"], "psx_census.csv");
  EXPECT_TRUE(std::filesystem::exists(dir / "psx_census.csv"));

  // Start and end are the same frame, which works because both ends are included. The frame
  // counter must not have moved since the record above.
  const u32 frame = (u32)psx_host_frame_count();
  r = server.ask(R"({"id":1,"cmd":"ws_census","start":)" + std::to_string(frame) + R"(,"end":)" +
                 std::to_string(frame) + R"(,"out":"mine.csv"})");
  EXPECT_GE(r["rows"].get<int>(), 1);
  EXPECT_TRUE(std::filesystem::exists(dir / "mine.csv"));

  // Covers the three ways to leave the folder or go below it: a parent step, a subfolder and an
  // absolute path.
  for (const char *bad : {"../x.csv", "sub/x.csv", "/tmp/x.csv"}) {
    r = server.ask(std::string(R"({"id":1,"cmd":"ws_census","start":0,"end":9,"out":")") + bad + "\"}");
    EXPECT_EQ(r["error"], "path must be a bare file name in the diagnostics folder") << bad;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "x.csv"));
  plat_diag_dir_set("");
}

TEST_F(GpuWsCommands, QorxFreshfixReportsValidation) {
  auto r = server.ask(R"({"id":1,"cmd":"qorx_freshfix"})");
  EXPECT_EQ(r["validate_total"], 0);
  EXPECT_EQ(r["validate_bad"], -1);
  // Remembers the switch before it is forced on; the last request puts it back.
  const int was = r["freshfix"];
  r = server.ask(R"({"id":1,"cmd":"qorx_freshfix","on":1,"validate":1})");
  EXPECT_EQ(r["freshfix"], 1);
  // validate_bad was -1 before validation was asked for; from now on it is a real count.
  EXPECT_GE(r["validate_bad"].get<int>(), 0);
  server.ask(R"({"id":1,"cmd":"qorx_freshfix","on":)" + std::to_string(was) + "}");
}

} // namespace
