// Test helpers shared by every suite.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace psx_test {

// The folder of a source file named by __FILE__. A compiler cache that
// rewrites paths leaves __FILE__ relative to the build root; anchor it there
// so tests find their files whatever folder they run in.
std::filesystem::path source_dir(const char *file);

// Sets (or, with nullopt, unsets) an environment variable for one scope and
// puts the old value back afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char *name, std::optional<std::string> value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv &) = delete;
  ScopedEnv &operator=(const ScopedEnv &) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// A fresh, empty folder that is removed with everything in it at the end of
// the scope.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir &) = delete;
  TempDir &operator=(const TempDir &) = delete;
  const std::filesystem::path &path() const { return path_; }
  std::filesystem::path operator/(const std::string &name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Runs a fuzz target's entry on every file of its corpus folder (seeds and
// the inputs it once failed on), so the suite keeps checking them without
// clang. Returns the number of files.
size_t replay_fuzz_corpus(const std::filesystem::path &dir, void (*entry)(const uint8_t *data, size_t size));

// Whole-file helpers for fixtures.
std::string read_file(const std::filesystem::path &p);
void write_file(const std::filesystem::path &p, const std::string &bytes);

// Waits up to `seconds` for a child (or an orphan of a subreaper) to end:
// its wait status, or -1 after killing it.
int wait_ended(int pid, double seconds);
// The process id a helper wrote into `p`, waiting up to `seconds` for it; 0
// when none came.
int wait_pid_file(const std::filesystem::path &p, double seconds);
// A child that runs `ready` and, when it answers true, stays until it is
// killed (at most two minutes, should a test fail before it kills it): its
// id once `ready` answered true, else -1 with the child gone.
int child_that_stays(const std::function<bool()> &ready);

// Runs `call` on a thread of its own and tells whether it returned within
// `seconds`. A call still waiting then is let go by opening each pipe in
// `pipes` for writing once, so that it ends and the test can go on.
bool returns_within(double seconds, const std::function<void()> &call,
                    const std::vector<std::filesystem::path> &pipes);

// Where the readers' hostile fixtures stand in a file's place: a pipe with no
// writer, a folder and a device, each made in `dir` under the name given.
struct NotAFile {
  const char *what;  // "pipe", "folder", "device"
  const char *kind_text;  // as plat_file_kind_text says it
};
extern const NotAFile kNotAFile[3];
// Makes the one of kNotAFile that `what` names at `p` (a device is a link to
// `device`).
void make_not_a_file(const std::filesystem::path &p, const NotAFile &what, const char *device = "/dev/null");

} // namespace psx_test
