// Every file the program reads by itself at start, with a pipe in its
// place: start-up goes on at once (nothing waits for a writer that never
// comes) and says what is there.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "config/config.h"
#include "config/game_options/game_options.h"
#include "config/ps1_exe.h"
#include "config/keybinds/keybinds.h"
#include "devices/sio/sio.h"
#include "devices/sio/memcard_store.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/input/keymap/keymap.h"
#include "frontend/input/input_config.h"
#include "frontend/runtime_paths/runtime_paths.h"
#include "frontend/startup/startup_steps.h"
#include "mods/files/files.h"
#include "mods/store/store.h"
#include "tests/frontend/frontend_test_util.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  bool finished = false; // within the time, with status 0
  std::string said;      // standard error, and what the reader answered
};

// Runs `read` in a child whose standard error is kept; a read that waits on
// the pipe is ended by the alarm.
Outcome read_in_child(const fs::path &folder, const std::function<std::string()> &read) {
  const fs::path said = folder / "said.txt";
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    alarm(5);
    const int fd = open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0 || dup2(fd, 2) < 0) _exit(2);
    const std::string answer = read();
    std::fprintf(stderr, "%s", answer.c_str());
    std::fflush(nullptr);
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return {WIFEXITED(status) && WEXITSTATUS(status) == 0, psx_test::read_file(said)};
}

template <class F> std::string thrown(F f) {
  try {
    f();
  } catch (const std::exception &e) {
    return e.what();
  }
  return "nothing thrown";
}

struct Reader {
  const char *file;
  std::function<std::string(const fs::path &)> read;
};

const std::vector<Reader> &readers() {
  static const std::vector<Reader> r = {
      {"settings.toml",
       [](const fs::path &p) {
         g_headless = 1;
         StartupState st;
         startup_load_user_settings(st, p, fe_test::recording_receivers());
         return std::string();
       }},
      {"game.toml", [](const fs::path &p) { return thrown([&] { VantrelixV4::load_game_config(p); }); }},
      {"game_options.toml", [](const fs::path &p) { return thrown([&] { VantrelixV4::load_game_options(p); }); }},
      {"gorb.options",
       [](const fs::path &p) {
         const uint32_t addr = 0x80010000u;
         const uint8_t size = 1;
         const char *name = "music";
         game_options_configure(p.c_str(), &addr, &size, &name, nullptr, nullptr, 1);
         return std::string();
       }},
      {"bios.cfg", [](const fs::path &p) { return read_path_file(p).string(); }},
      {"disc.cfg", [](const fs::path &p) { return read_path_file(p).string(); }},
      {"config.ini",
       [](const fs::path &p) {
         host_keymap_load(p.c_str());
         return std::string();
       }},
      {"keybinds.ini",
       [](const fs::path &p) {
         psx_keybinds_init(p.c_str());
         return std::string();
       }},
      {"input.ini",
       [](const fs::path &p) {
         input_config_load_path(p.string());
         return std::string();
       }},
      {"card1.mcd",
       [](const fs::path &p) {
         memcard_set_path(0, p.c_str());
         memcard_load_file(0, 1);
         return std::string();
       }},
      {"main.exe",
       [](const fs::path &p) {
         std::string error;
         Vantrelix::PS1ExeParser::parse_file(p, error);
         return error;
       }},
      {"mods/state.toml",
       [](const fs::path &p) {
         std::string error;
         VantrelixV4::ModPackageManager(p.parent_path()).load_state(&error);
         return error;
       }},
      {"mods/packages/demo/1.0.0/data.bin",
       [](const fs::path &p) {
         std::vector<uint8_t> bytes;
         std::string error;
         VantrelixV4::read_file(p, bytes, &error);
         return error;
       }},
  };
  return r;
}

TEST(StartupFiles, APipeInPlaceOfAnyOfThemIsSaidAndNeverWaitedOn) {
  const char *const kPipe = "a pipe, socket or device, not a file";
  for (const Reader &c : readers()) {
    SCOPED_TRACE(c.file);
    psx_test::TempDir dir;
    const fs::path pipe = dir / c.file;
    fs::create_directories(pipe.parent_path());
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const Outcome out = read_in_child(dir.path(), [&] { return c.read(pipe); });
    EXPECT_TRUE(out.finished) << "it waited on the pipe";
    EXPECT_NE(out.said.find(pipe.string()), std::string::npos) << out.said;
    EXPECT_NE(out.said.find(kPipe), std::string::npos) << out.said;
    EXPECT_TRUE(fs::is_fifo(pipe)) << "left as it is";
  }
}

// The player's small text files have a size limit far above any real one:
// a huge file (here 64 GiB, sparse) is said and left unread, where reading
// it to its end would hold start-up for many seconds.
TEST(StartupFiles, AHugeTextFileOfThePlayersIsSaidAndNeverRead) {
  constexpr off_t kHuge = off_t{64} << 30;
  for (const Reader &c : readers()) {
    const std::string file = c.file;
    if (file.size() < 4 || file.compare(file.size() - 4, 4, ".ini") != 0) continue;
    SCOPED_TRACE(file);
    psx_test::TempDir dir;
    const fs::path huge = dir / file;
    psx_test::write_file(huge, "[KeyMap]\nTurbo = F1\n[player1]\ncross = F1\n");
    ASSERT_EQ(truncate(huge.c_str(), kHuge), 0);
    const Outcome out = read_in_child(dir.path(), [&] { return c.read(huge); });
    EXPECT_TRUE(out.finished) << "it read the file";
    EXPECT_NE(out.said.find("vantrelix: " + huge.string() + " is larger than 1 MiB; the default"), std::string::npos)
        << out.said;
    EXPECT_EQ(fs::file_size(huge), static_cast<uintmax_t>(kHuge)) << "left as it is";
  }
}

// A manifest that is a pipe is skipped with the package, as an unreadable
// one is, and the scan goes on.
TEST(StartupFiles, AModWhoseManifestIsAPipeIsSkipped) {
  psx_test::TempDir dir;
  const fs::path manifest = dir / "packages" / "demo" / "1.0.0" / "manifest.toml";
  fs::create_directories(manifest.parent_path());
  ASSERT_EQ(mkfifo(manifest.c_str(), 0600), 0);
  const Outcome out = read_in_child(dir.path(), [&] {
    VantrelixV4::ModPackageManager store(dir.path());
    std::string error;
    return store.scan(&error) && store.packages.empty() ? std::string("scanned") : error;
  });
  EXPECT_TRUE(out.finished);
  EXPECT_EQ(out.said, "scanned");
}

} // namespace
