// The input override and input route commands over a real loopback
// connection, read back through the override getters a pad poll would use.
#include "core/diag/diag.h"
#include "core/diag/debug_input.h"
#include "tests/debug/debug_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Sets pad overrides and plays input routes through server commands, then polls the override
// getters in the same process. Polling has an effect: a call to debug_server_get_input_override
// uses up one frame of a timed press or of a route step, so the number and order of those calls
// are part of what is tested. Override and route are global state, and the fixture clears both
// before and after a test.
class InputOverrideCommands : public ::testing::Test {
protected:
  void SetUp() override {
    server.ask(R"({"id":1,"cmd":"clear_input"})");
    server.ask(R"({"id":1,"cmd":"input_route_clear"})");
  }
  void TearDown() override { SetUp(); }
  psx_test::LiveServer server;
};

TEST_F(InputOverrideCommands, ButtonWordsAndHoldTimes) {
  // Button words come as hex strings, with or without 0x, or as plain numbers. The last row shows
  // that press reads a leading 0 as octal: "017" is 15, not 0x17.
  struct Case {
    const char *line;
    int word;
  } cases[] = {
      {R"({"id":1,"cmd":"set_input","buttons":"FFFE"})", 0xFFFE},
      {R"({"id":1,"cmd":"press","buttons":"0xFFFE"})", 0xFFFE},
      {R"({"id":1,"cmd":"press","buttons":65534})", 0xFFFE},
      {R"({"id":1,"cmd":"press","buttons":"017"})", 017},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(server.ask(c.line)["ok"], true) << c.line;
    EXPECT_EQ(server.ask(R"({"id":2,"cmd":"pad_status"})")["override"], c.word) << c.line;
  }

  server.ask(R"({"id":1,"cmd":"press","buttons":5})");
  // A press without frames lasts two polls; the third finds no override and returns -1.
  EXPECT_EQ(debug_server_get_input_override(), 5);
  EXPECT_EQ(debug_server_get_input_override(), 5);
  EXPECT_EQ(debug_server_get_input_override(), -1) << "two frames by default";
  // A frame count of 0 means no limit, not an override that ends at once.
  server.ask(R"({"id":1,"cmd":"press","buttons":6,"frames":0})");
  for (int i = 0; i < 10; ++i) EXPECT_EQ(debug_server_get_input_override(), 6) << "held until cleared";
  server.ask(R"({"id":1,"cmd":"clear_input"})");
  EXPECT_EQ(debug_server_get_input_override(), -1);

  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"set_input"})")["error"], "missing buttons");
  // A negative number and a word that is no number are answered like an absent member, so neither
  // reaches the pad.
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"press","buttons":-1})")["error"], "missing buttons");
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"press","buttons":"up"})")["error"], "missing buttons");
}

TEST_F(InputOverrideCommands, SticksCentreWhatIsNotGiven) {
  // 300 is above the axis range and is held at 255. The three axes not given rest at 128, the
  // centre.
  server.ask(R"({"id":1,"cmd":"set_input","buttons":"FFFF","lx":300})");
  auto r = server.ask(R"({"id":2,"cmd":"pad_status"})");
  EXPECT_EQ(r["override_axes_valid"], true);
  EXPECT_EQ(r["override_axes"], nlohmann::json({255, 128, 128, 128}));
  EXPECT_EQ(r["slot0"]["sticks"].size(), 4u);
  u32 axes = 0;
  EXPECT_EQ(debug_server_get_axis_override(&axes), 1);
  // lx sits in the lowest byte, so 255 followed by three times 128 packs to 0x808080FF.
  EXPECT_EQ(axes, 0x808080FFu);
  // A press without stick values also drops the earlier stick override.
  server.ask(R"({"id":1,"cmd":"press","buttons":1})");
  r = server.ask(R"({"id":2,"cmd":"pad_status"})");
  EXPECT_EQ(r["override_axes_valid"], false);
  EXPECT_EQ(r["override_axes"], nlohmann::json({128, 128, 128, 128}));
}

TEST_F(InputOverrideCommands, RoutePlaysStopsAndRestartsAtItsFirstStep) {
  // Frames must be at least 1 and buttons must fit in 16 bits, so 65536 is the first value
  // refused. An absent member is refused like a bad one.
  struct Case {
    const char *args;
    const char *error;
  } refusals[] = {
      {R"("buttons":1)", "frames must be positive"},
      {R"("frames":0,"buttons":1)", "frames must be positive"},
      {R"("frames":2,"buttons":65536)", "buttons must be a 16-bit pad word"},
      {R"("frames":2)", "buttons must be a 16-bit pad word"},
  };
  for (const Case &c : refusals) {
    const std::string line = std::string(R"({"id":1,"cmd":"input_route_append",)") + c.args + "}";
    EXPECT_EQ(server.ask(line)["error"], c.error) << line;
  }
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"input_route_start"})")["error"], "input route is empty");
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"input_route_append","frames":2,"buttons":17})")["steps"], 1);
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"input_route_append","frames":1,"buttons":34})")["steps"], 2);

  // A plain override is put in place first, to show below that starting a route discards it.
  server.ask(R"({"id":1,"cmd":"set_input","buttons":"9"})");
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"input_route_start"})")["steps"], 2);
  // Steps can be added only while the route is not playing.
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"input_route_append","frames":1,"buttons":1})")["error"],
            "input route is active");
  EXPECT_EQ(debug_server_get_input_override(), 17);
  EXPECT_EQ(debug_server_get_input_override(), 17);
  auto r = server.ask(R"({"id":1,"cmd":"input_route_status"})");
  // Two polls used up the two frames of step 0, so the route stands at step 1 with its single
  // frame left.
  EXPECT_EQ(r["index"], 1);
  EXPECT_EQ(r["remaining"], 1);

  server.ask(R"({"id":1,"cmd":"input_route_stop"})");
  r = server.ask(R"({"id":1,"cmd":"input_route_status"})");
  EXPECT_EQ(r["active"], false);
  EXPECT_EQ(r["remaining"], 0);
  EXPECT_EQ(debug_server_get_input_override(), -1) << "the plain override was dropped at start";
  server.ask(R"({"id":1,"cmd":"input_route_start"})");
  // A route that resumed where it was stopped would give 34, the word of step 1.
  EXPECT_EQ(debug_server_get_input_override(), 17) << "restarted at step 0";

  // clear_input also stops a playing route and rewinds it, but keeps its steps; input_route_clear
  // is the command the fixture uses to empty it.
  server.ask(R"({"id":1,"cmd":"clear_input"})");
  r = server.ask(R"({"id":1,"cmd":"input_route_status"})");
  EXPECT_EQ(r["active"], false);
  EXPECT_EQ(r["steps"], 2);
  EXPECT_EQ(r["index"], 0);
  EXPECT_EQ(r["remaining"], 0);
}

} // namespace
