// The SIO, memory-card, SPU and audio commands over a real loopback
// connection, on card images bound in a fresh folder and the audio taps.
#include "devices/sio/memcard.h"
#include "devices/spu/audio_trace.h"
#include "platform/paths/paths.h"
#include "tests/debug/debug_fixture.h"
#include "tests/devices/sio/memcard_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Starts a live server beside the card fixture, sends it JSON command lines and compares the
// parsed replies with state set up directly in the same process. Card tests call bind() first and
// then read the images on disk or rebind slot 0 to another file. The audio test points the
// process-wide diagnostics folder at its own temporary one, pushes samples into the trace and
// undoes both at the end. The server is a member of the fixture, so a test can use it from its
// first line.
class SioSpuCommands : public sio_test::CardTest {
protected:
  psx_test::LiveServer server;
};

TEST_F(SioSpuCommands, CardBufferDumpChecksSlotOffsetAndLength) {
  bind();
  const std::vector<u8> image = sio_test::card_file(card_path(1));
  ASSERT_EQ(image.size(), 131072u);
  // A null error marks a row that must succeed. Offset 131000 leaves 131072 - 131000 = 72 bytes,
  // so the 256 asked for are cut to 72. Offset 131072 passes the range check but has nothing left
  // to read, hence its different error. The slot 2 row is wrong in all three values and shows that
  // the slot is checked first.
  struct Case {
    const char *args;
    int len;
    const char *error;
  } cases[] = {
      {R"("offset":131000,"len":256)", 72, nullptr},
      {R"("len":4)", 4, nullptr},
      {R"("offset":131073)", 0, "bad offset"},
      {R"("offset":-1)", 0, "bad offset"},
      {R"("slot":2,"offset":-5,"len":0)", 0, "bad slot"},
      {R"("len":0)", 0, "bad len"},
      {R"("offset":131072)", 0, "slot empty or read failed"},
  };
  for (const Case &c : cases) {
    const std::string line = std::string(R"({"id":1,"cmd":"card_buffer_dump",)") + c.args + "}";
    const auto r = server.ask(line);
    if (c.error) {
      EXPECT_EQ(r["error"], c.error) << line;
      continue;
    }
    EXPECT_EQ(r["len"], c.len) << line;
    ASSERT_EQ(r["hex"].get<std::string>().size(), 2u * c.len) << line;
  }
  const auto r = server.ask(R"({"id":1,"cmd":"card_buffer_dump","len":2})");
  // Two bytes print as four hex digits, and the fifth char holds the terminator.
  char want[5];
  snprintf(want, sizeof want, "%02x%02x", image[0], image[1]);
  EXPECT_EQ(r["hex"], want);
}

TEST_F(SioSpuCommands, McStatusEscapesTheImagePath) {
  bind();
  // The name holds a quote, a backslash and a tab, which would break the reply's JSON if they were
  // copied in unescaped.
  const std::filesystem::path odd = dir_ / "a\"b\\c\td.mcd";
  std::filesystem::copy_file(card_path(1), odd);
  memcard_rebind_paths(odd.c_str(), card_path(2).c_str());
  memcard_reload_bound();
  const auto r = server.ask(R"({"id":1,"cmd":"mc_status"})");
  // The literal is split after \x09 because a hex escape takes as many hex digits as follow, and
  // the d of d.mcd is one.
  EXPECT_EQ(r["slot0"]["path"], std::string(dir_.path().string()) + "/a\"b\\c\x09" "d.mcd");
  EXPECT_EQ(r["slot0"]["present"], true);
  EXPECT_EQ(r["slot0"]["magic"], "MC");
  EXPECT_EQ(r["slot0"]["magic_hex"], "4D43");
}

TEST_F(SioSpuCommands, SpuAndSioReportsParse) {
  for (const char *cmd : {"sio_state", "spu_status", "spu_voices", "spu_events", "audio_stats", "audio_events",
                          "sio_arm_audit", "sio_burst_stats", "pace_state"}) {
    const auto r = server.ask(std::string(R"({"id":3,"cmd":")") + cmd + "\"}");
    EXPECT_EQ(r["ok"], true) << cmd;
  }
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"spu_voices"})")["voices"].size(), 24u);
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"audio_stats"})")["out"]["mode"], "legacy-push") << "no front end output";
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"sio_arm_audit"})")["by_device"].size(), 3u);

  // SPU RAM ends at 524288, so only 16 bytes lie past address 524272 and the 64 asked for must be
  // cut.
  auto r = server.ask(R"({"id":1,"cmd":"spu_ram","addr":524272,"len":64})");
  EXPECT_LE(r["len"].get<unsigned>(), 16u) << "never past SPU RAM";
  EXPECT_EQ(r["hex"].get<std::string>().size(), 2 * r["len"].get<size_t>());
  r = server.ask(R"({"id":1,"cmd":"spu_ram","len":99999})");
  EXPECT_EQ(r["len"], 4096);
  // The reset comes first so that events left by earlier work cannot show up in the total.
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"spu_events_reset"})")["ok"], true);
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"spu_events"})")["total"], 0);
}

TEST_F(SioSpuCommands, AudioWavWritesOnlyBareNamesInTheDiagnosticsFolder) {
  psx_test::TempDir diag;
  ASSERT_EQ(plat_diag_dir_set(diag.path().c_str()), 0);
  audio_trace_init();
  struct Case {
    // The empty.wav row needs a tap without frames, so the refusals run before any samples are
    // pushed.
    const char *args;
    const char *err;
  } refusals[] = {
      {"", "missing path"},
      {R"("path":"a/b.wav")", "path must be a bare file name in the diagnostics folder"},
      {R"("path":"../b.wav")", "path must be a bare file name in the diagnostics folder"},
      {R"("path":"empty.wav")", "dump failed (bad tap/path or empty ring)"},
  };
  for (const Case &c : refusals) {
    // The comma is added only when arguments follow, since a trailing comma would make the request
    // invalid JSON.
    const std::string line = std::string(R"({"id":1,"cmd":"audio_wav")") + (*c.args ? "," : "") + c.args + "}";
    const auto r = server.ask(line);
    EXPECT_EQ(r["ok"], false) << line;
    EXPECT_EQ(r["err"], c.err) << line;
  }
  // This is where ../b.wav would have landed had the path been followed.
  EXPECT_FALSE(std::filesystem::exists(diag.path().parent_path() / "b.wav"));

  // 300 stereo frames take 600 samples; the trace call and the reply both count frames.
  std::vector<s16> pcm(2 * 300, 1000);
  audio_trace_pcm(0, pcm.data(), 300);
  auto r = server.ask(R"({"id":1,"cmd":"audio_wav","path":"all.wav"})");
  EXPECT_EQ(r["frames"], 300) << "start -1 and count 0 take the whole ring";
  EXPECT_EQ(r["tap_total"], 300);
  EXPECT_TRUE(std::filesystem::exists(diag / "all.wav"));
  r = server.ask(R"({"id":1,"cmd":"audio_wav","path":"tail.wav","start":100,"count":50})");
  EXPECT_EQ(r["frames"], 50) << "bare decimals keep their values";
  // Without a count the dump runs to the end: 300 - 100 = 200 frames.
  r = server.ask(R"({"id":1,"cmd":"audio_wav","path":"rest.wav","start":100})");
  EXPECT_EQ(r["frames"], 200);
  // The trace and the diagnostics folder outlive the fixture, so both are reset before the
  // temporary folder goes away.
  audio_trace_init();
  plat_diag_dir_set("");
}

} // namespace
