// Messages, status line, volume bar and the presents they ask for.
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "frontend/host_osd/host_osd.h"

namespace {

void sleep_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Every element gone and the clearing present done.
void settle() {
  // Pushing null or empty text is ignored, so a message is removed by replacing it with one that
  // lasts 1 ms; the bar is treated likewise.
  host_osd_push("x", 1);
  host_osd_show_volume(100, 1);
  host_osd_set_status(nullptr);
  sleep_ms(5);
  // Same order as a presenter: ask whether a present is needed, then report it done. That uses up
  // the clearing present the expired elements ask for.
  host_osd_needs_present();
  host_osd_present_done();
  // A failed ASSERT leaves only settle(), not its caller; when it happens in SetUp, gtest also
  // skips the test body.
  ASSERT_EQ(host_osd_needs_present(), 0);
}

// Gives "result:WxH", for example "1:168x24". The sizes start at -1, so the "0:0x0" expected with
// no text also proves that the call writes them.
std::string shown_text_size() {
  int w = -1, h = -1;
  u32 *px = nullptr;
  const int r = host_osd_image(&px, &w, &h);
  EXPECT_EQ(r != 0, px != nullptr);
  return std::to_string(r) + ":" + std::to_string(w) + "x" + std::to_string(h);
}

class OsdState : public ::testing::Test {
 protected:
  // The OSD is shared by the whole process, so what an earlier test left showing has to go first.
  void SetUp() override { settle(); }
};

TEST_F(OsdState, MessageShowsCutTo63CharactersAndReplacesTheCurrentOne) {
  host_osd_push(std::string(70, 'M').c_str(), 10000);
  // 63 characters of 16 pixels plus 8 make 1016; all 70 would have made 1128.
  EXPECT_EQ(shown_text_size(), "1:1016x24");
  host_osd_push("Fullscreen", 10000);
  EXPECT_EQ(shown_text_size(), "1:168x24") << "a new message replaces the old at once";
  host_osd_push("", 10000);
  host_osd_push(nullptr, 10000);
  EXPECT_EQ(shown_text_size(), "1:168x24") << "null or empty text is ignored";
  // The output pointers may be null when the caller only wants to know whether something shows.
  EXPECT_EQ(host_osd_image(nullptr, nullptr, nullptr), 1);
}

TEST_F(OsdState, NonPositiveDurationsShowForTwoSeconds) {
  for (int duration : {0, -40}) {
    host_osd_push("Saved slot 1", duration);
    host_osd_show_volume(40, duration);
    // Long enough to catch a duration taken literally, which would have expired by now; the end of
    // the two seconds is not waited for.
    sleep_ms(30);
    EXPECT_EQ(host_osd_image(nullptr, nullptr, nullptr), 1) << duration;
    EXPECT_EQ(host_osd_volume_image(nullptr, nullptr, nullptr), 1) << duration;
    settle();
  }
}

TEST_F(OsdState, LastElementExpiringKeepsPresentsComingUntilAPresentSeesNothing) {
  struct Case {
    const char *name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*show)();
  };
  const Case cases[] = {
      {"message", [] { host_osd_push("Fullscreen", 100); }},
      {"volume bar", [] { host_osd_show_volume(70, 100); }},
      {"both", [] {
         host_osd_push("Fullscreen", 100);
         host_osd_show_volume(70, 100);
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    c.show();
    EXPECT_EQ(host_osd_needs_present(), 1);
    // A completed present must not cancel the request while an element is still up.
    host_osd_present_done();
    EXPECT_EQ(host_osd_needs_present(), 1) << "still showing";
    sleep_ms(150);
    EXPECT_EQ(host_osd_needs_present(), 1) << "just expired: one more present removes it";
    EXPECT_EQ(host_osd_needs_present(), 1) << "until a present completes";
    // The images vanish at expiry, before the clearing present is done, so that present draws a
    // frame without them.
    EXPECT_EQ(host_osd_image(nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(host_osd_volume_image(nullptr, nullptr, nullptr), 0);
    host_osd_present_done();
    EXPECT_EQ(host_osd_needs_present(), 0);
  }
}

TEST_F(OsdState, StatusLineIsHiddenByAMessageAndClearingItAsksForOnePresent) {
  host_osd_set_status("");
  EXPECT_EQ(host_osd_needs_present(), 0) << "clearing an absent status asks for nothing";

  host_osd_set_status("60 fps");
  // 6 characters give 6 * 16 + 8 = 104; the 12 of the message below give 200, so the width tells
  // which line is showing.
  EXPECT_EQ(shown_text_size(), "1:104x24");
  host_osd_push("Saved slot 3", 100);
  EXPECT_EQ(shown_text_size(), "1:200x24");
  sleep_ms(150);
  EXPECT_EQ(shown_text_size(), "1:104x24") << "the status line returns after the message";
  host_osd_present_done();
  EXPECT_EQ(host_osd_needs_present(), 1) << "a status line is composited every present";

  host_osd_set_status(nullptr);
  EXPECT_EQ(shown_text_size(), "0:0x0");
  EXPECT_EQ(host_osd_needs_present(), 1);
  host_osd_present_done();
  EXPECT_EQ(host_osd_needs_present(), 0);
}

TEST_F(OsdState, VolumeAdjustClampsAndShowsTheBar) {
  host_volume_set(100);
  settle();
  EXPECT_EQ(host_osd_volume_image(nullptr, nullptr, nullptr), 0) << "setting shows nothing";
  EXPECT_EQ(host_volume_adjust(+5), 100);
  u32 *bar = nullptr;
  int w = 0, h = 0;
  ASSERT_EQ(host_osd_volume_image(&bar, &w, &h), 1) << "the bar shows even when clamped";
  EXPECT_EQ(w, OSD_VOL_W);
  EXPECT_EQ(h, OSD_VOL_H);
  // Row 4 is the first one inside the frame and column 10 is clear of its sides, so it is lit only
  // when the fill reaches the top.
  EXPECT_EQ(bar[OSD_VOL_W * 4 + 10], OSD_COLOR_FG) << "full at 100";

  host_volume_set(3);
  EXPECT_EQ(host_volume_get(), 3);
  // 3 - 5 would be -2; the adjusted value is clamped, stored and returned as 0.
  EXPECT_EQ(host_volume_adjust(-5), 0);
  EXPECT_EQ(host_volume_get(), 0);
  ASSERT_EQ(host_osd_volume_image(&bar, nullptr, nullptr), 1);
  for (int y = 4; y < 236; ++y) ASSERT_EQ(bar[OSD_VOL_W * y + 10], OSD_COLOR_BG) << "empty at 0";
  host_volume_set(250);
  EXPECT_EQ(host_volume_get(), 100);
  host_volume_set(-1);
  EXPECT_EQ(host_volume_get(), 0);
}

// The presenter and the frame-interpolation thread read the OSD at the same
// time as the emulation thread changes it; every snapshot must be whole.
TEST_F(OsdState, SnapshotsTakenOnAnotherThreadAreNeverTorn) {
  // The texts are 1016 and 40 pixels wide, so the width of a snapshot tells which picture it must
  // match.
  const std::string texts[2] = {std::string(63, 'W'), "ii"};
  static HostOsdSnapshot want[2];
  for (int i = 0; i < 2; ++i) {
    host_osd_push(texts[i].c_str(), 10000);
    // The reference pictures are taken before the writer starts, while nothing else changes the
    // OSD.
    host_osd_snapshot(&want[i]);
  }
  std::atomic<bool> stop{false};
  std::thread writer([&] {
    for (int i = 0; !stop; ++i) {
      // Every seventh message lasts 1 ms, so expiry is mixed in with replacement.
      host_osd_push(texts[i & 1].c_str(), (i % 7 == 0) ? 1 : 10000);
      host_osd_show_volume(i % 101, 1 + i % 3);
      host_osd_needs_present();
      host_osd_present_done();
    }
  });
  static HostOsdSnapshot got;
  int checked = 0;
  bool whole = true; // the writer must be joined before the test may end
  const u32 until = SDL_GetTicks() + 150;
  // The signed difference keeps working when the 32-bit tick counter wraps around.
  while (whole && (s32)(SDL_GetTicks() - until) < 0) {
    host_osd_snapshot(&got);
    host_osd_needs_present();
    // The message had expired: there are no pixels to compare, and the snapshot does not count as
    // checked.
    if (got.text_w == 0) continue;
    // A width that matches neither text falls to want[1] and then fails the width comparison.
    const HostOsdSnapshot &w = got.text_w == want[0].text_w ? want[0] : want[1];
    whole = got.text_w == w.text_w && got.text_h == OSD_TEXT_H &&
            std::equal(got.text, got.text + got.text_w * OSD_TEXT_H, w.text);
    ++checked;
  }
  // The writer loops until it sees this, so setting it after join() would hang.
  stop = true;
  writer.join();
  EXPECT_TRUE(whole) << "a snapshot of " << got.text_w << " x " << got.text_h
                     << " is not one of the two texts";
  // Fails a run in which every snapshot was empty and nothing was compared.
  EXPECT_GT(checked, 0);
}

} // namespace
