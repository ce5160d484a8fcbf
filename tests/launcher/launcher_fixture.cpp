/*
 * Supplies the scripted callbacks, the host and settings records and the per-test setup that the
 * launcher model tests share. The callbacks take their answers from one global script, so a test
 * must change it before the build or request that should see the change. SetUp resets that script,
 * takes a lock beside the test program and enters the temporary folder before it makes the model.
 * TearDown waits for the model's jobs and then undoes these steps, giving up the lock last.
 */
#include "tests/launcher/launcher_fixture.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "platform/paths/paths.h"

namespace launcher_test {

Script g_script;

// A return of 0 leaves the record as the caller made it. On success the serial and both ok flags
// are fixed, even for a failing verdict, so tests steer only the verdict and message.
int fake_disc_verify(const char *path, VorlinLauncherCDiscVerify *out) {
  if (!g_script.disc_result || !path || !*path || !out) return 0;
  std::snprintf(out->serial, sizeof out->serial, "SLUS-00001");
  std::snprintf(out->region, sizeof out->region, "USA");
  out->iso_ok = 1;
  out->tracks_ok = 1;
  out->verdict = g_script.disc_verdict;
  std::snprintf(out->message, sizeof out->message, "%s", g_script.disc_message.c_str());
  return 1;
}

int fake_bios_verify(const char *path, VorlinLauncherCBiosVerify *out) {
  // Logged before the early return, so failed checks count too; a null pointer cannot become a
  // std::string, hence the placeholder.
  g_script.bios_calls.push_back(path ? path : "<null>");
  if (!g_script.bios_result || !out) return 0;
  out->ok = g_script.bios_ok;
  out->needs_rebuild = g_script.bios_needs_rebuild;
  std::snprintf(out->message, sizeof out->message, "%s", g_script.bios_message.c_str());
  return 1;
}

int fake_memcard_inspect(const char *path, VorlinLauncherCMemcard *out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return 1; // missing: unformatted, 0 bytes
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  out->bytes_read = (int32_t)bytes.size();
  // The size test comes first, so an empty file never reaches bytes[0].
  out->formatted = bytes.size() == 131072 && bytes[0] == 'M' && bytes[1] == 'C';
  // Directory frame i + 1 describes block i, and an upper half of 5 means in use. A 0x51 at byte
  // 256 (frame 2) sets block_used[1], while 0xA0 leaves a block free.
  for (int i = 0; out->formatted && i < 15; ++i)
    out->block_used[i] = ((unsigned char)bytes[(size_t)(i + 1) * 128] >> 4) == 0x5;
  return 1;
}

static void fake_persist(void *, const char *rom, const char *bios) {
  g_script.persist_calls.push_back(std::string(rom) + "|" + bios);
}

VorlinLauncherCHost psx_host() {
  VorlinLauncherCHost h{};
  // Static because the returned record keeps only a pointer to this table.
  static const char *const kRenderers[] = {"Software", "OpenGL (Recommended)", "Vulkan"};
  h.title = "Test Game";
  h.platform_name = "PLAYSTATION";
  h.platform_code = "psx";
  h.player_count = 2;
  h.pad_type_select = 1;
  h.analog_allowed = 1;
  h.window_size_offered = h.renderer_offered = h.supersampling_offered = 1;
  h.antialiasing_offered = h.texture_filter_offered = h.screen_kind_offered = 1;
  h.spu_hq_offered = 1;
  h.bios_select_offered = 1;
  h.deadzone_steps = 1;
  h.media_noun = "Disc";
  h.disc_verify = fake_disc_verify;
  h.memcard_inspect = fake_memcard_inspect;
  h.renderer_labels = kRenderers;
  h.renderer_count = 2;
  h.bios_verify = fake_bios_verify;
  h.persist_setup = fake_persist;
  h.perspective_offered = h.rewind_offered = h.vsync_offered = 1;
  h.fmv_filter_offered = 1;
  return h;
}

VorlinLauncherCSettings psx_settings() {
  VorlinLauncherCSettings s{};
  s.output_mode = 2;
  s.window_scale = 4;
  s.audio_rate = 44100;
  s.volume = 80;
  s.window_width = 1280;
  s.renderer = 1;
  s.supersampling = 1;
  s.rewind_depth = 50;
  s.rewind_interval = 15;
  s.fmv_filter = 4;
  s.vsync = 1;
  s.memcard_enabled[0] = s.memcard_enabled[1] = 1;
  return s;
}

void LauncherModelTest::SetUp() {
  g_script = Script{};
  // The lock lives beside the program because all processes share that folder, while each test's
  // temporary folder is its own.
  const std::filesystem::path lock = exe_dir() / "launcher_sidecar_tests.lock";
  lock_fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(lock_fd_, 0);
  ASSERT_EQ(::flock(lock_fd_, LOCK_EX), 0);
  old_cwd_ = std::filesystem::current_path();
  std::filesystem::current_path(tmp_.path());
  model_ = std::make_unique<LauncherModel>();
}

void LauncherModelTest::TearDown() {
  launcher_model_wait_jobs(model_.get());
  std::filesystem::current_path(old_cwd_);
  // Done while the lock is still held, so the next process starts without these files.
  for (const char *name : {"rom.cfg", "disc.cfg", "bios.cfg"}) std::filesystem::remove(exe_dir() / name);
  if (lock_fd_ >= 0) ::close(lock_fd_);
}

LauncherModel &LauncherModelTest::build(const VorlinLauncherCHost &host,
                                        const VorlinLauncherCSettings &settings,
                                        const std::string &disc) {
  launcher_model_init(model_.get(), &settings, &host, disc.c_str());
  return *model_;
}

// The 0x11 fill never starts with "MC", so even a card-sized file reads as unformatted.
std::string LauncherModelTest::make_file(const std::string &name, size_t size) {
  psx_test::write_file(tmp_ / name, std::string(size, '\x11'));
  return (tmp_ / name).string();
}

std::string LauncherModelTest::sidecar(const std::filesystem::path &dir, const char *name) {
  std::ifstream in(dir / name);
  if (!in) return "<none>";
  std::string line;
  std::getline(in, line);
  return line;
}

std::filesystem::path LauncherModelTest::exe_dir() const {
  char dir[1024];
  return plat_exe_dir(dir, sizeof dir) ? std::filesystem::path(dir) : std::filesystem::path(".");
}

} // namespace launcher_test
