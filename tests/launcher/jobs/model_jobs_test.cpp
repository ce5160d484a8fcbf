// Set-up jobs on their worker: one at a time, chained generate and rebuild,
// relaunch, BIOS revert, progress, and a close that waits for the job.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <cstdlib>

#include "frontend/launcher/launcher_checks.h"
#include "tests/launcher/launcher_fixture.h"
#include "tests/support/disc_builder.h"
#include "tests/support/test_env.h"

namespace launcher_test {
namespace {

namespace fs = std::filesystem;

// A job callback that waits until the test opens its gate, reports the
// scripted progress and answers the scripted result.
struct JobScript {
  // Protects the gate: the test opens it under this lock and the worker waits on it with the same
  // lock.
  std::mutex mu;
  std::condition_variable cv;
  bool open = false;
  int calls = 0;
  int result = 1;
  std::string output;
  std::string message;
  float fraction = 0.5f;
  // Null means that the script reports no progress at all, and fraction is then unused.
  const char *progress_text = nullptr;
  // Atomic because the test thread reads it without taking the lock.
  std::atomic<bool> finished{false};
};
// The callbacks are plain functions with no argument for test data, so they reach the running
// test's scripts through these two pointers, set in SetUp.
JobScript *s_gen;
JobScript *s_build;

int run_script(JobScript *s, char *out, size_t out_size, char *msg, size_t msg_size,
               VorlinLauncherProgressFn progress, void *job) {
  std::unique_lock<std::mutex> lock(s->mu);
  ++s->calls;
  if (s->progress_text) {
    // Progress calls back into the launcher, so it is made without the lock; the test can open the
    // gate meanwhile.
    lock.unlock();
    progress(job, s->fraction, s->progress_text);
    lock.lock();
  }
  // The condition is checked before sleeping and after each wake-up, so a gate opened before the
  // worker gets here is not missed.
  s->cv.wait(lock, [s] { return s->open; });
  std::snprintf(out, out_size, "%s", s->output.c_str());
  std::snprintf(msg, msg_size, "%s", s->message.c_str());
  // Leaves a gap between filling in the answer and setting finished. A close that did not wait for
  // the worker would find finished still false.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  s->finished = true;
  return s->result;
}

int fake_generate(const char *, char *out, size_t out_size, char *msg, size_t msg_size,
                  VorlinLauncherProgressFn progress, void *job) {
  return run_script(s_gen, out, out_size, msg, msg_size, progress, job);
}
int fake_rebuild(const char *, char *out, size_t out_size, char *msg, size_t msg_size,
                 VorlinLauncherProgressFn progress, void *job) {
  return run_script(s_build, out, out_size, msg, msg_size, progress, job);
}

class JobsTest : public LauncherModelTest {
 protected:
  // The scripts are members of the fixture, so a new test starts with closed gates and zero calls.
  void SetUp() override {
    LauncherModelTest::SetUp();
    s_gen = &gen_;
    s_build = &build_;
    gen_.output = make_file("generated.cue", 4096);
    // The rebuilt program gets a folder of its own, so side files written beside it can be told
    // apart from those in the current folder.
    build_.output = (tmp_ / "out" / "rebuild.sh").string();
    fs::create_directories(tmp_ / "out");
  }
  // The gates open before the base class cleans up. After a failed assertion a worker may still be
  // waiting, and it would never end on a closed gate; it also uses scripts that disappear with the
  // fixture.
  void TearDown() override {
    open(gen_);
    open(build_);
    LauncherModelTest::TearDown();
  }
  static void open(JobScript &s) {
    std::lock_guard<std::mutex> lock(s.mu);
    s.open = true;
    s.cv.notify_all();
  }
  // A host with both jobs, with the rebuild chained to the generate job and a relaunch after it.
  // Tests that want a single job switch chain_rebuild off.
  VorlinLauncherCHost codegen_host() {
    VorlinLauncherCHost h = psx_host();
    h.codegen_host = 1;
    h.generate = fake_generate;
    h.rebuild = fake_rebuild;
    h.chain_rebuild = 1;
    h.relaunch_after_build = 1;
    return h;
  }
  // Polls like the frame loop until `done` holds (or a second passes).
  template <class F> void poll_until(F done) {
    // Gives up silently after 1000 rounds, so callers have to check the outcome themselves
    // afterwards.
    for (int i = 0; i < 1000 && !done(); ++i) {
      // The worker's progress and result reach the model through this call on the test's thread,
      // so sleeping alone would not move the job forward.
      launcher_model_poll_prepare_disc(model_.get());
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  JobScript gen_, build_;
};

TEST_F(JobsTest, GenerateChainsIntoRebuildAndRelaunches) {
  build(codegen_host(), psx_settings(), make_file("game.cue", 4096));
  launcher_model_start_prepare_disc(model_.get(), model_->rom_path);
  ASSERT_TRUE(model_->job_running);
  // The generate gate is still closed, so the first job is certainly running when these two
  // requests arrive. The call count of 1 below confirms that they were dropped.
  launcher_model_start_prepare_disc(model_.get(), model_->rom_path); // ignored
  launcher_model_start_rebuild(model_.get());                       // ignored
  open(gen_);
  // Waits for the rebuild callback to begin. Its own gate is closed, so job_running can be checked
  // without racing against its end.
  poll_until([&] { return build_.calls > 0; });
  EXPECT_TRUE(model_->job_running) << "the rebuild took over without a gap";
  EXPECT_EQ(gen_.calls, 1);
  // The generated sheet has already replaced the chosen disc by the time the rebuild runs.
  EXPECT_STREQ(model_->rom_path, gen_.output.c_str());
  open(build_);
  poll_until([&] { return !model_->job_running; });
  // Exit request 3 goes with relaunch_exe, the program to start next, which is the path the
  // rebuild answered.
  EXPECT_EQ(model_->exit_request, 3);
  EXPECT_STREQ(model_->relaunch_exe, build_.output.c_str());
  EXPECT_STREQ(model_->job_status, "Build complete — restarting…");
  // The disc is noted beside the rebuilt program, where the relaunched one will look, under both
  // side file names.
  EXPECT_EQ(sidecar(tmp_ / "out", "disc.cfg"), gen_.output);
  EXPECT_EQ(sidecar(tmp_ / "out", "rom.cfg"), gen_.output);
}

TEST_F(JobsTest, FailedRebuildAfterBiosChangeRestoresTheOldBios) {
  VorlinLauncherCSettings s = psx_settings();
  std::snprintf(s.bios_path, sizeof s.bios_path, "%s", (tmp_ / "old.bin").c_str());
  build(codegen_host(), s, make_file("game.cue", 4096));
  // The new BIOS does not fit the current build but could after a rebuild. That combination makes
  // the launcher ask first instead of switching.
  g_script.bios_ok = 0;
  g_script.bios_needs_rebuild = 1;
  launcher_model_request_bios_path(model_.get(), (tmp_ / "new.bin").c_str());
  ASSERT_TRUE(model_->bios_confirm);
  launcher_model_bios_confirm_accept(model_.get());
  ASSERT_TRUE(model_->job_running);
  // bios.cfg already names the new BIOS while the job is running, so a failure has to undo the
  // file as well as the setting.
  EXPECT_EQ(sidecar(".", "bios.cfg"), (tmp_ / "new.bin").string());
  // Set while the gates are still closed: the worker reads its answer after the wait, so it sees
  // these values.
  build_.result = 0;
  build_.message = "Failed to write rebuild helper: x";
  open(gen_);
  open(build_);
  poll_until([&] { return !model_->job_running; });
  // The old path must return in the model and in bios.cfg alike; restoring just one would leave
  // the next start with a different BIOS from the one shown.
  EXPECT_STREQ(model_->settings.bios_path, (tmp_ / "old.bin").c_str());
  EXPECT_EQ(sidecar(".", "bios.cfg"), (tmp_ / "old.bin").string());
  EXPECT_STREQ(model_->job_message, "Failed to write rebuild helper: x");
  EXPECT_EQ(model_->exit_request, 0);
}

TEST_F(JobsTest, NegativeProgressKeepsTheFractionButShowsTheText) {
  gen_.fraction = -1.0f;
  gen_.progress_text = "Generating BIOS + game sources…";
  VorlinLauncherCHost h = codegen_host();
  // Without the chain the job ends after generating, so the final status is "Disc ready." and not
  // that of a rebuild.
  h.chain_rebuild = 0;
  build(h, psx_settings(), make_file("game.cue", 4096));
  model_->job_progress = 0.25f;
  launcher_model_start_prepare_disc(model_.get(), model_->rom_path);
  // Set again after the start, so the expected value does not depend on what starting a job does
  // to the bar. The reported -1 must then leave 0.25 in place.
  model_->job_progress = 0.25f;
  // Compares the text, not the pointer, because the status arrives through polling while the gate
  // keeps the job running.
  poll_until([&] { return std::string(model_->job_status) == gen_.progress_text; });
  EXPECT_STREQ(model_->job_status, gen_.progress_text);
  EXPECT_EQ(model_->job_progress, 0.25f);
  open(gen_);
  poll_until([&] { return !model_->job_running; });
  EXPECT_STREQ(model_->job_status, "Disc ready.");
  EXPECT_TRUE(model_->job_done);
}

TEST_F(JobsTest, RebuildWithoutImageAsksForOne) {
  // No disc is chosen, so the request is turned down with a message before any worker starts.
  build(codegen_host(), psx_settings(), "");
  launcher_model_start_rebuild(model_.get());
  EXPECT_FALSE(model_->job_running);
  EXPECT_STREQ(model_->job_message, "Select a ROM before rebuilding.");
}

TEST_F(JobsTest, CloseDuringAJobWaitsForItsResult) {
  VorlinLauncherCHost h = codegen_host();
  h.chain_rebuild = 0;
  build(h, psx_settings(), make_file("game.cue", 4096));
  launcher_model_start_prepare_disc(model_.get(), model_->rom_path);
  // The wait below blocks this thread, so another one has to open the gate. The 50 ms delay makes
  // it likely that the wait has begun by then.
  std::thread opener([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    open(gen_);
  });
  launcher_model_wait_jobs(model_.get());
  // Required before the thread object goes away: destroying a std::thread that was not joined ends
  // the program.
  opener.join();
  // True just after the worker's 20 ms pause, so a wait that returned early would be caught here.
  EXPECT_TRUE(gen_.finished);
  EXPECT_FALSE(model_->job_running);
  EXPECT_STREQ(model_->rom_path, gen_.output.c_str()) << "the result was read";
  EXPECT_EQ(sidecar(".", "disc.cfg"), gen_.output) << "and the side files written";
}

TEST_F(JobsTest, BuildToolsStep) {
  VorlinLauncherCHost h = codegen_host();
  h.toolchain_offered = 1;
  // Reads the script on each call, so changing g_script below takes effect without building the
  // model again.
  h.toolchain_ready = [] { return g_script.toolchain_ready; };
  h.setup_required = 1;
  g_script.toolchain_ready = 0;
  build(h, psx_settings(), make_file("game.cue", 4096));
  EXPECT_TRUE(model_->setup_shown);
  EXPECT_EQ(model_->setup_step, 0);
  launcher_model_start_ensure_toolchain(model_.get());
  // The host offers the tools step but supplies no installer, so the request ends in a message and
  // the step stays where it is.
  EXPECT_STREQ(model_->job_message, "Toolchain install is not available in this build.");
  g_script.toolchain_ready = 1;
  // Tools that are already there need no job: the same call now moves the set-up on to step 1.
  launcher_model_start_ensure_toolchain(model_.get());
  EXPECT_STREQ(model_->job_status, "Using existing portable toolchain.");
  EXPECT_EQ(model_->setup_step, 1);
}

// A conversion that writes the cue sheet it made beside the dump.
int fake_convert(const char *dump, char *out, size_t out_size, char *, size_t,
                 VorlinLauncherProgressFn, void *) {
  // Replaces the last extension, so game.bin gives game.converted.cue. For game.cue the result is
  // a different file too, and the source is not overwritten.
  const fs::path cue = fs::path(dump).replace_extension(".converted.cue");
  psx_test::write_file(cue, "FILE \"x.bin\" BINARY\n  TRACK 01 MODE2/2352\n    INDEX 01 00:00:00\n");
  std::snprintf(out, out_size, "%s", cue.c_str());
  return 1;
}
// Answers the disc it was given and waits for no gate, so the job finishes without help from the
// test.
int fake_generate_now(const char *disc, char *out, size_t out_size, char *, size_t,
                      VorlinLauncherProgressFn, void *) {
  std::snprintf(out, out_size, "%s", disc);
  return 1;
}

// Each dump kind through the disc step: the conversion takes cue sheets and
// raw single-file dumps, the generate job cue sheets only, a CHD neither,
// and a build with neither job prepares nothing. A refused image that plays
// as it is becomes the disc, and the refusal says so; one that does not
// play leaves the chosen disc. No refusal starts a job.
TEST_F(JobsTest, PrepareDiscTakesOrRefusesEachDumpKind) {
  psx_test::DiscBuilder disc;
  disc.system_cnf("cdrom:\\SLUS_000.01;1").file("SLUS_000.01", psx_test::Bytes(4096)).min_sectors(32);
  const fs::path bin = tmp_ / "game.bin";
  // The .bin, .img and .car files hold the same raw sectors and the .iso the cooked ones, so the
  // cases differ in extension and sector form and not in the game.
  psx_test::write_bytes(bin, disc.raw());
  psx_test::write_file(tmp_ / "game.cue",
                       "FILE \"game.bin\" BINARY\n  TRACK 01 MODE2/2352\n    INDEX 01 00:00:00\n");
  psx_test::write_bytes(tmp_ / "game.iso", disc.cooked());
  psx_test::write_bytes(tmp_ / "game.img", disc.raw());
  psx_test::write_bytes(tmp_ / "game.car", disc.raw());
  const fs::path chd = tmp_ / "game.chd";
  const std::string make_chd = "chdman createcd -i '" + (tmp_ / "game.cue").string() + "' -o '" +
                               chd.string() + "' >/dev/null 2>&1";
  if (std::system(make_chd.c_str()) != 0 || !fs::exists(chd))
    psx_test::write_file(chd, "MComprHD"); // the header is all the step looks past
  // Whether the CHD plays is the image reader's business (a tiny one may not).
  VorlinLauncherCDiscVerify chd_check{};
  // Measured, not assumed, because the CHD may be a real image or the stub written above. The &&
  // keeps the verdict from being read when the check did not run.
  const bool chd_plays = zq_disc_verify(chd.c_str(), &chd_check) && chd_check.verdict == 1;
  const fs::path other = tmp_ / "game.exe";
  psx_test::write_file(other, "MZ");

  enum Host { kConvert, kGenerate, kNone };
  // A null text marks a dump that the job accepts, so one column holds both the refusals and the
  // acceptances.
  const char *taken = nullptr;
  const struct {
    const char *name;
    const char *convert, *generate; // the refusal's start, or `taken`
  } kinds[] = {
      {"game.cue", taken, taken},
      {"game.bin", taken, "Generating reads the disc's .cue sheet, not a single image."},
      {"game.img", taken, "Generating reads the disc's .cue sheet, not a single image."},
      {"game.iso", taken, "Generating reads the disc's .cue sheet, not a single image."},
      {"game.car", taken, "Generating reads the disc's .cue sheet, not a single image."},
      {"game.chd", "A .chd cannot be prepared here.", "A .chd cannot be prepared here."},
      {"game.exe", "Only a .cue sheet or a raw disc dump can be prepared here.",
       "Only a .cue sheet or a raw disc dump can be prepared here."},
  };
  for (Host host : {kConvert, kGenerate, kNone})
    for (const auto &k : kinds) {
      const std::string path = (tmp_ / k.name).string();
      SCOPED_TRACE(std::string(k.name) + " host " + std::to_string(host));
      VorlinLauncherCHost h = psx_host();
      h.disc_verify = zq_disc_verify; // the program's own check: which images play
      h.codegen_host = 1;
      if (host == kConvert) h.prepare_disc = fake_convert;
      if (host == kGenerate) h.generate = fake_generate_now;
      // Starts each combination from a fresh model with another disc chosen, so it shows whether a
      // refusal replaced that choice or left it.
      build(h, psx_settings(), make_file("chosen.cue", 4096));
      const std::string chosen = model_->rom_path;
      // A host with neither job has one refusal for all seven kinds, whatever the table says.
      const char *refused = host == kConvert    ? k.convert
                            : host == kGenerate ? k.generate
                                                : "This build cannot prepare discs.";
      launcher_model_start_prepare_disc(model_.get(), path.c_str());
      if (refused) {
        EXPECT_FALSE(model_->job_running);
        const std::string ext = fs::path(path).extension().string();
        // The .exe is no disc image and the CHD depends on the check above; the other kinds are
        // images of the disc built here.
        const bool plays = ext != ".exe" && (ext != ".chd" || chd_plays);
        // For example, a generate host given game.iso refuses the job but makes it the disc, while
        // game.exe leaves chosen.cue in place.
        EXPECT_EQ(model_->rom_path, plays ? path : chosen);
        const std::string said = model_->job_message;
        EXPECT_EQ(said, std::string(refused) +
                            (plays ? " It is now the disc and plays as it is."
                                   : " It is not taken: it does not play as it is either."));
        continue;
      }
      ASSERT_TRUE(model_->job_running);
      poll_until([&] { return !model_->job_running; });
      EXPECT_STREQ(model_->job_message, "");
      // The conversion answers a new sheet, so game.iso becomes game.converted.cue, whereas the
      // generate job here hands back the path it received.
      const std::string want = host == kConvert
                                   ? fs::path(path).replace_extension(".converted.cue").string()
                                   : path;
      EXPECT_EQ(model_->rom_path, want) << "the prepared disc is the one chosen";
    }
}

} // namespace
} // namespace launcher_test
