// Periodic auto-capture against a fake provider, a fake frame count and a
// fake clock: thresholds, the CD-load gate, the futile back-off, retries of
// failing writes and the shutdown drain.
#include "tests/overlay/capture_fixture.h"

#include "core/hooks/host_frames/host_frames.h"
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "core/irq/irq.h"
#include "overlay/autocapture/autocapture.h"
#include "overlay/autocompile/autocompile.h"
#include "overlay/capture/capture.h"
#include "overlay/capture/capture_parts.h"
#include "overlay/capture/overlay_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace fs = std::filesystem;
using namespace capture_test;

namespace {

// Drives the periodic capture by calling its tick by hand while fakes stand in for the frame
// count, the clock, the CD-load flag and the compile provider. A test moves the fake time and the
// interpreter's work counters, ticks, then reads back the gate name, the counters and the
// back-off. A capture needs two ticks: one samples and starts the writer, and a later one joins
// the finished write and offers it to the provider. The writer works in real time, so tests wait
// for it between those ticks.
u64 s_frame = 1000;
u64 s_ms = 100000;
int s_loading = 0;
int s_accept = 1;
int s_requests = 0;

u64 fake_frame() { return s_frame; }
u64 fake_ms() { return s_ms; }
int fake_loading() { return s_loading; }
int fake_request() {
  s_requests++;
  return s_accept;
}
int fake_busy() { return 0; }
int fake_configured() { return 1; }
void fake_poll() {}
const CodeProvider kFake = {"fake", fake_configured, fake_request, fake_busy, fake_poll};

// The tests treat 0 as no write outstanding and 1 as one still running; any other value is a write
// that waits for a tick to join it.
int writer_state() {
  int state = 0;
  overlay_autocapture_get_gates(nullptr, &state, nullptr, nullptr, nullptr, nullptr);
  return state;
}

// Gives up after 2000 sleeps of 1 ms, so a stuck writer leads to a failed check instead of a hang.
void wait_writer() {
  for (int i = 0; i < 2000 && writer_state() == 1; i++) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

class AutocaptureTest : public ::testing::Test {
 protected:
  CaptureStore store;
  // A copy of the current device table in which only the CD-load callback is replaced. The
  // installed pointer refers to this member, so TearDown must uninstall it before the fixture
  // goes.
  PsxIrqDevices devices = *g_irq_devices;

  void SetUp() override {
    psx_host_frame_count_install(fake_frame);
    overlay_clock_install(fake_ms);
    devices.cdrom_load_in_progress = fake_loading;
    interrupts_devices_install(&devices);
    overlay_autocapture_use_provider(&kFake);
    overlay_autocapture_set_enabled(1);
  }
  void TearDown() override {
    // Captures are stopped and pending writes awaited while the fake clock and the store's folder
    // still exist.
    overlay_autocapture_shutdown();
    overlay_capture_wait_pending();
    interrupts_devices_install(nullptr);
    overlay_clock_install(nullptr);
  }

  // Past every interval and deadline, with new interpreted work.
  void later(u64 dispatches, u64 insns) {
    s_frame += 40000;
    s_ms += 700000;
    // The tick works on the growth of these running totals since its last sample, so they are
    // added to and not set.
    g_dirty_window_dispatches += dispatches;
    g_dirty_ram_insns_run += insns;
  }

  // One sample that captures, the write, and the join that offers it.
  void capture_cycle(u8 content) {
    // The content byte decides whether the snapshot differs from the last one; 200 dispatches are
    // above the threshold of 128. A failing ASSERT in here leaves only this helper, not the
    // calling test.
    mark_exec(0x100000);
    memory_get_ram_ptr()[0x100000] = content;
    later(200, 0);
    overlay_autocapture_tick();
    ASSERT_NE(writer_state(), 0);
    wait_writer();
    overlay_autocapture_tick();
  }
};

TEST_F(AutocaptureTest, CapturesOnlyPastEitherThreshold) {
  struct Case {
    u64 dispatches, insns;
    // The first case stays one below both limits; the other two reach one limit with the other
    // counter at 0, so either is enough.
    bool captures;
  } const cases[] = {{127, 99999, false}, {128, 0, true}, {0, 100000, true}};
  u32 at = 0x100000;
  for (const Case &c : cases) {
    mark_exec(at += 4); // new code each time
    later(c.dispatches, c.insns);
    overlay_autocapture_tick();
    EXPECT_EQ(writer_state() != 0, c.captures) << c.dispatches << "/" << c.insns;
    // A sample that falls short of the thresholds is still a sample, so no gate is named.
    EXPECT_STREQ(overlay_autocapture_gate_name(), "none");
    wait_writer();
    overlay_autocapture_tick();
  }
  u64 delta = 0;
  overlay_autocapture_get_status(nullptr, nullptr, &delta);
  // Both deltas still describe the third case, 0 dispatches and 100000 instructions, so the
  // joining tick took no new sample.
  EXPECT_EQ(delta, 0u);
  EXPECT_EQ(overlay_autocapture_last_insns_delta(), 100000u);
  EXPECT_EQ(history_files(store.latest()).size(), 2u);
}

TEST_F(AutocaptureTest, GatesBeforeSampling) {
  overlay_autocapture_set_enabled(0);
  overlay_autocapture_tick();
  EXPECT_STREQ(overlay_autocapture_gate_name(), "disabled");
  overlay_autocapture_set_enabled(1);
  later(0, 0);
  overlay_autocapture_tick();
  EXPECT_STREQ(overlay_autocapture_gate_name(), "none");
  // At 119 frames and 1999 ms the gate is closed. One more millisecond opens it although the frame
  // count stands still, so the time alone is enough.
  s_frame += 119;
  s_ms += 1999;
  overlay_autocapture_tick();
  EXPECT_STREQ(overlay_autocapture_gate_name(), "interval");
  s_ms += 1;
  overlay_autocapture_tick();
  EXPECT_STREQ(overlay_autocapture_gate_name(), "none");
}

TEST_F(AutocaptureTest, NoCaptureDuringCdLoadButCountersRebased) {
  s_loading = 1;
  mark_exec(0x100000);
  later(500, 0);
  overlay_autocapture_tick();
  EXPECT_EQ(writer_state(), 0);
  s_loading = 0;
  // The 500 dispatches made during the load are written off by the tick above. Without that the
  // delta here would be 510 and would start a capture.
  later(10, 0);
  overlay_autocapture_tick();
  EXPECT_EQ(writer_state(), 0);
  u64 delta = 0;
  overlay_autocapture_get_status(nullptr, nullptr, &delta);
  EXPECT_EQ(delta, 10u);
}

TEST_F(AutocaptureTest, FutileRequestsBackOffUpTo128AndAcceptedOneResets) {
  capture_cycle(1);
  int backoff = 0, futile = 0, triggers = 0;
  overlay_autocapture_get_futility(&backoff, &futile);
  overlay_autocapture_get_status(nullptr, &triggers, nullptr);
  EXPECT_EQ(futile, 0); // the first request is never futile
  EXPECT_EQ(triggers, 1);
  EXPECT_EQ(backoff, 1);
  // Equal content doubles the factor each time until it stays at 128. These eight captures never
  // reach the provider, hence the single request below.
  for (int expected : {2, 4, 8, 16, 32, 64, 128, 128}) {
    capture_cycle(1);
    overlay_autocapture_get_futility(&backoff, &futile);
    EXPECT_EQ(backoff, expected);
  }
  EXPECT_EQ(futile, 8);
  EXPECT_EQ(s_requests, 1);
  capture_cycle(2);
  overlay_autocapture_get_futility(&backoff, nullptr);
  overlay_autocapture_get_status(nullptr, &triggers, nullptr);
  EXPECT_EQ(backoff, 1);
  EXPECT_EQ(triggers, 2);
}

TEST_F(AutocaptureTest, RefusedRequestStaysPendingWithGrowingDelay) {
  s_accept = 0;
  capture_cycle(1);
  int pending = 0, attempts = 0;
  overlay_autocapture_get_gates(nullptr, nullptr, nullptr, nullptr, &pending, &attempts);
  EXPECT_EQ(pending, 1);
  EXPECT_EQ(attempts, 1);
  s_accept = 1;
  // After one refusal the retry is due 6 frames later: 5 frames do nothing, the sixth asks again
  // without a new capture.
  s_frame += 5;
  overlay_autocapture_tick();
  EXPECT_EQ(s_requests, 1);
  s_frame += 1;
  overlay_autocapture_tick();
  EXPECT_STREQ(overlay_autocapture_gate_name(), "provider-pending");
  overlay_autocapture_get_gates(nullptr, nullptr, nullptr, nullptr, &pending, nullptr);
  EXPECT_EQ(pending, 0);
  EXPECT_EQ(s_requests, 2);
}

TEST_F(AutocaptureTest, FailingWriterRetriesAtMostEverySixtyFrames) {
  overlay_capture_set_path((store.dir() / "missing" / "captures.json").c_str());
  mark_exec(0x100000);
  later(200, 0);
  overlay_autocapture_tick();
  for (u32 attempt = 1; attempt <= 11; attempt++) {
    wait_writer();
    overlay_autocapture_tick(); // joins the failed write
    int attempts = 0;
    overlay_autocapture_get_gates(nullptr, nullptr, nullptr, &attempts, nullptr, nullptr);
    ASSERT_EQ(attempts, (int)attempt);
    // The wait grows by 6 frames per failure: 6 after the first, 54 after the ninth, 60 after the
    // tenth. The eleventh shows that it stays at 60 and does not go on to 66.
    const u64 wait = attempt * 6 < 60 ? attempt * 6 : 60;
    s_frame += wait - 1;
    overlay_autocapture_tick();
    EXPECT_EQ(writer_state(), 0) << attempt;
    s_frame += 1;
    overlay_autocapture_tick();
    EXPECT_NE(writer_state(), 0) << attempt;
  }
  wait_writer();
  overlay_autocapture_tick();
  // The drain hands the unwritten snapshot to the preserve writer, which
  // gets it out once the folder is there.
  fs::create_directories(store.dir() / "missing");
  overlay_capture_wait_pending();
  EXPECT_EQ(history_files(store.dir() / "missing" / "captures.json").size(), 1u);
}

} // namespace
