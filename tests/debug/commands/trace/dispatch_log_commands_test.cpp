// The dispatch, kernel-call and HLE log commands over a real loopback
// connection, reading what the core recorded.
#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/diag/diag.h"
#include "core/diag/crash_trace.h"
#include "core/diag/trace_hooks.h"
#include "core/dispatch/dispatch.h"
#include "core/dispatch/bios_backend.h"
#include "core/hle/hle.h"
#include "tests/debug/debug_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Writes records straight into the core's dispatch, kernel-call and HLE logs, then asks the server
// to report them. The logs are global to the process and some have already been filled by earlier
// tests, so several checks use lower bounds or a sequence number read beforehand. Ring sizes
// matter: two tests write more records than a ring holds to show what a report says once old ones
// are overwritten. The separate HLE reader test creates its own server, because it depends on when
// that server starts and stops.
class DispatchLogCommands : public ::testing::Test {
protected:
  psx_test::LiveServer server;
};

TEST_F(DispatchLogCommands, SecondSummaryListsTheCountsRebuiltFromTheRing) {
  // The reply is ignored. Asking for a summary rebuilds the counts from the ring, which gives the
  // next summary a known starting point.
  server.ask(R"({"id":1,"cmd":"unknown_dispatch_log"})");
  // 70000 records overrun the ring of 65536, so the running count and the count rebuilt from the
  // ring must differ.
  for (u32 i = 0; i < 70000; ++i) psx_unknown_dispatch_record(0x80123450u, 0x00123450u, 0x80010000u, i, 0);
  for (u32 i = 0; i < 3; ++i) psx_unknown_dispatch_record(0x80123460u, 0x00123460u, 0, 0, 0);

  auto r = server.ask(R"({"id":2,"cmd":"unknown_dispatch_log"})");
  ASSERT_GE(r["summary"].size(), 2u);
  EXPECT_EQ(r["summary"][0]["phys"], "0x00123450");
  EXPECT_GE(r["summary"][0]["count"].get<unsigned long long>(), 70000u) << "counted since the previous summary";
  EXPECT_EQ(r["summary"][1], nlohmann::json({{"phys", "0x00123460"}, {"count", 3}}));

  r = server.ask(R"({"id":3,"cmd":"unknown_dispatch_log"})");
  EXPECT_EQ(r["unique"], 2);
  ASSERT_EQ(r["summary"].size(), 2u);
  // The three newest slots belong to the other address, which leaves 65536 - 3 = 65533 for this
  // one.
  EXPECT_EQ(r["summary"][0]["count"], 65536 - 3) << "only what the ring still holds";
  EXPECT_EQ(r["summary"][1]["count"], 3);

  r = server.ask(R"({"id":4,"cmd":"unknown_dispatch_log","tail":2})");
  EXPECT_EQ(r["tail"], 2);
  ASSERT_EQ(r["entries"].size(), 2u);
  EXPECT_EQ(r["entries"][1]["addr"], "0x80123460");
  EXPECT_EQ(r["entries"][0]["seq"].get<unsigned long long>() + 1, r["entries"][1]["seq"].get<unsigned long long>());

  // The miss total is not bounded by the ring: 70000 + 3 records were made here.
  r = server.ask(R"({"id":5,"cmd":"dispatch_stats"})");
  EXPECT_GE(r["miss_total"].get<unsigned long long>(), 70003u);
  EXPECT_EQ(r["miss_unique"], 2);
}

TEST_F(DispatchLogCommands, BiosCallFiltersOnTableAndIndex) {
  psx_bioscall_record(0xA0, 0x3F, 0x1000, 1, 2, 3, 4, 0x80010000u);
  psx_bioscall_record(0xB0, 0x3F, 0x2000, 0, 0, 0, 0, 0);
  psx_bioscall_record(0xB0, 0x12, 0x2000, 0, 0, 0, 0, 0);
  // The number of distinct table and index pairs left by the filter. The three calls form three
  // pairs; 176 is 0xB0 and 63 is 0x3F, so that row keeps one, while index 63 alone matches in both
  // tables. An index of -1 means no filter.
  struct Case {
    const char *args;
    size_t counts;
  } cases[] = {
      {"", 3},
      {R"(,"table":176,"index":63)", 1},
      {R"(,"table":"0xB0")", 2},
      {R"(,"index":-1)", 3},
      {R"(,"index":63)", 2},
      {R"(,"table":"0xC0")", 0},
  };
  for (const Case &c : cases) {
    const std::string line = std::string(R"({"id":1,"cmd":"bioscall_dump")") + c.args + "}";
    const auto r = server.ask(line);
    EXPECT_EQ(r["counts"].size(), c.counts) << line;
  }
  // Table 160 is 0xA0, which was called once, with 4 as the last of its four arguments.
  const auto r = server.ask(R"({"id":1,"cmd":"bioscall_dump","tail":8,"table":160})");
  ASSERT_EQ(r["entries"].size(), 1u);
  EXPECT_EQ(r["entries"][0]["a3"], "0x00000004");
  EXPECT_EQ(r["entries"][0]["index"], 63);
}

TEST_F(DispatchLogCommands, HleDumpSinceOlderThanTheRingStartsAtTheOldestHeld) {
  CPUState cpu{};
  for (u32 i = 0; i < 20000; ++i) {
    cpu.gpr[4] = i;
    // Even indexes record function 0x12 and odd ones 0x3F, so any run of ten records holds five of
    // each.
    psx_hle_ring_record(0xB0, i % 2 ? 0x3F : 0x12, &cpu, 0, 1);
  }
  const unsigned long long total = psx_hle_ring_seq();
  // An explicit since overrides the tail of 1. Record 0 is long overwritten, so the reply starts
  // 16384 before the total.
  auto r = server.ask(R"({"id":1,"cmd":"hle_dump","tail":1,"since":0})");
  EXPECT_EQ(r["start"], total - 16384);
  EXPECT_EQ(r["entries"].size(), 16384u);
  EXPECT_EQ(r["truncated"], 0);

  // The tail is cut before the function filter applies: of the last ten records, five are 0x3F.
  r = server.ask(R"({"id":1,"cmd":"hle_dump","tail":10,"fn":63})");
  ASSERT_EQ(r["entries"].size(), 5u);
  EXPECT_EQ(r["entries"][0]["fn"], "0x3F");
  EXPECT_EQ(r["entries"][0]["vec"], "0xB0");
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"hle_dump","tail":10,"route":2})")["entries"].size(), 0u);

  r = server.ask(R"({"id":1,"cmd":"hle_dump"})");
  EXPECT_EQ(r["total"], total);
  EXPECT_TRUE(r["backend"].is_string());
}

// The server is the ring's reader: calls through the hook before it
// listens and after it stopped are not kept, those made meanwhile are.
TEST(HleRingReader, TheServerSeesTheCallsMadeWhileItListens) {
  CPUState cpu{};
  auto call = [&](u32 fn) {
    // Register 9 carries the function number, as in a BIOS vector call. The dispatch returns 0
    // whether or not the call is recorded.
    cpu.gpr[9] = fn;
    EXPECT_EQ(bios_hle_dispatch(&cpu, 0xC0u), 0);
  };
  // The sequence keeps counting across tests, so the checks are relative to this value.
  const unsigned long long before = psx_hle_ring_seq();
  call(0x21);
  EXPECT_EQ(psx_hle_ring_seq(), before);
  {
    // The inner scope destroys the server before the last call is made.
    const psx_test::LiveServer server;
    call(0x22);
    call(0x23);
    const auto r = server.ask(R"({"id":1,"cmd":"hle_dump","tail":10,"since":)" + std::to_string(before) + "}");
    EXPECT_EQ(r["total"], before + 2);
    ASSERT_EQ(r["entries"].size(), 2u);
    EXPECT_EQ(r["entries"][0]["fn"], "0x22");
    EXPECT_EQ(r["entries"][1]["fn"], "0x23");
    EXPECT_EQ(r["entries"][1]["vec"], "0xC0");
  }
  call(0x24);
  EXPECT_EQ(psx_hle_ring_seq(), before + 2);
}

TEST_F(DispatchLogCommands, BiosInfoAndTheEmptyDispatchLog) {
  // The image record is global. The checks up to the restore are EXPECTs, which carry on after a
  // failure, so a mismatch does not skip it.
  const PsxBiosImage saved = psx_bios_image;
  // Adding one guarantees a sum that differs from the loaded BIOS.
  psx_bios_image.image_wordsum = memory_get_bios_checksum() + 1;
  auto r = server.ask(R"({"id":1,"cmd":"bios_info"})");
  EXPECT_EQ(r["match"], 0);
  EXPECT_NE(r["image_wordsum"], r["loaded_wordsum"]);
  psx_bios_image.image_wordsum = memory_get_bios_checksum();
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"bios_info"})")["match"], 1);
  psx_bios_image = saved;

  // The address is accepted both as a bare number and as a quoted hex string.
  for (const char *addr : {"0", "\"0x80010000\""}) {
    r = server.ask(std::string(R"({"id":2,"cmd":"dispatch_check","addr":)") + addr + "}");
    EXPECT_EQ(r["found"], false) << addr;
    EXPECT_EQ(r["total"], 0) << addr;
  }
  r = server.ask(R"({"id":3,"cmd":"dispatch_tail","count":5})");
  EXPECT_EQ(r["count"], 0);
  EXPECT_TRUE(r["addrs"].empty());
}

} // namespace
