// The cycle-watch and pc-probe commands over a real loopback connection.
#include "tests/debug/debug_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Sends JSON lines through a LiveServer and checks the parsed replies. One test arms the cycle
// watch with varied arguments, reads it back with the dump command and clears it; the other does
// the same for the pc probe with presets and address lists. What a command armed is seen through
// later commands on the same server, so the order of requests within a test matters. TearDown
// clears both watch and probe, so neither stays armed for the next test.
class CycleProbeCommands : public ::testing::Test {
protected:
  void TearDown() override {
    server.ask(R"({"id":1,"cmd":"cyc_watch_clear"})");
    server.ask(R"({"id":1,"cmd":"pc_probe_clear"})");
  }
  psx_test::LiveServer server;
};

TEST_F(CycleProbeCommands, CycleWatchClampsAndEchoesItsRegion) {
  // An end that is absent or "0" gives a single-address watch, region 0. The hit limit defaults to
  // 16 and is held within 1 to 1024. Addresses are reported as physical ones: 0xA0010040 loses its
  // segment bits and becomes 0x00010040.
  struct Case {
    const char *args;
    int region, max_hits;
    const char *end_phys;
  } cases[] = {
      {R"(,"pc":"80010000")", 0, 16, "0x00000000"},
      {R"(,"pc":"80010000","end":"0")", 0, 16, "0x00000000"},
      {R"(,"pc":"80010000","end":"A0010040","n":5000)", 1, 1024, "0x00010040"},
      {R"(,"pc":"80010000","n":0)", 0, 1, "0x00000000"},
  };
  for (const Case &c : cases) {
    const std::string line = std::string(R"({"id":2,"cmd":"cyc_watch")") + c.args + "}";
    const auto r = server.ask(line);
    EXPECT_EQ(r["anchor_phys"], "0x00010000") << line;
    EXPECT_EQ(r["region"], c.region) << line;
    EXPECT_EQ(r["max_hits"], c.max_hits) << line;
    EXPECT_EQ(r["end_phys"], c.end_phys) << line;
  }
  // Each arm replaced the one before it, so the dump describes the last case. It shows the anchor
  // as it was sent, not in physical form.
  auto r = server.ask(R"({"id":3,"cmd":"cyc_watch_dump"})");
  EXPECT_EQ(r["armed"], 1);
  EXPECT_EQ(r["hits"], 0);
  EXPECT_TRUE(r["entries"].empty());
  EXPECT_EQ(r["anchor"], "0x80010000");

  EXPECT_EQ(server.ask(R"({"id":4,"cmd":"cyc_watch"})")["error"], "cyc_watch requires pc");
  EXPECT_EQ(server.ask(R"({"id":3,"cmd":"cyc_watch_dump"})")["armed"], 1) << "a failed arm leaves the watch";
  EXPECT_EQ(server.ask(R"({"id":5,"cmd":"cyc_watch_clear"})")["ok"], true);
  r = server.ask(R"({"id":3,"cmd":"cyc_watch_dump"})");
  EXPECT_EQ(r["armed"], 0);
  EXPECT_EQ(r["anchor"], "0x00000000");
}

TEST_F(CycleProbeCommands, ProbeArmTakesPresetsAndLists) {
  auto r = server.ask(R"({"id":1,"cmd":"pc_probe_arm","hobr_intro":7,"n":500})");
  EXPECT_EQ(r["hobr_intro"], 7);
  EXPECT_EQ(r["sample_max"], 64);
  // The size of the preset is not fixed here, only that it is above zero and that 7 and 1 select
  // the same number of addresses.
  const int preset = r["n_pcs"];
  EXPECT_GT(preset, 0);
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"pc_probe_arm","hobr_intro":1})")["n_pcs"], preset) << "7 arms the default preset";

  // A list replaces the preset armed before it: two addresses, not two more, and hobr_intro falls
  // back to 0.
  r = server.ask(R"({"id":1,"cmd":"pc_probe_arm","pcs":"0x80010000, 0x80020000"})");
  EXPECT_EQ(r["n_pcs"], 2);
  EXPECT_EQ(r["hobr_intro"], 0);
  r = server.ask(R"({"id":2,"cmd":"pc_probe_dump"})");
  EXPECT_EQ(r["armed"], 1);
  ASSERT_EQ(r["slots"].size(), 2u);
  EXPECT_EQ(r["slots"][1]["count"], 0);
  EXPECT_TRUE(r["samples"].empty());

  // A list with no readable address is refused and also disarms the probe, unlike a refused
  // cyc_watch, which leaves its watch in place.
  r = server.ask(R"({"id":3,"cmd":"pc_probe_arm","pcs":"zzz"})");
  EXPECT_EQ(r["error"], "pc_probe_arm needs pcs=... and/or hobr_intro=1..5");
  r = server.ask(R"({"id":2,"cmd":"pc_probe_dump"})");
  EXPECT_EQ(r["armed"], 0);
  EXPECT_EQ(r["n_pcs"], 0);

  // Armed again first, because the refused request already emptied the probe and the clear would
  // otherwise have nothing to remove.
  server.ask(R"({"id":1,"cmd":"pc_probe_arm","pcs":"0x80010000"})");
  EXPECT_EQ(server.ask(R"({"id":4,"cmd":"pc_probe_clear"})")["ok"], true);
  EXPECT_EQ(server.ask(R"({"id":2,"cmd":"pc_probe_dump"})")["slots"].size(), 0u);
}

} // namespace
