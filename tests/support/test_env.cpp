/*
 * Helpers that put a test's surroundings in place and clear them away: environment variables,
 * temporary folders, whole files, child processes and calls that may block. The scope classes
 * change the state in their constructor and undo it in their destructor. The process helpers poll
 * in steps of 10 ms rather than block, so a stuck child costs a bounded wait. child_that_stays
 * leans on wait_ended to reap a child that did not report itself ready.
 */
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <condition_variable>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <sys/stat.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace psx_test {

std::filesystem::path source_dir(const char *file) {
  std::filesystem::path path(file);
  if (path.is_relative()) path = std::filesystem::path(PSX_BUILD_ROOT) / path;
  return path.lexically_normal().parent_path();
}

ScopedEnv::ScopedEnv(const char *name, std::optional<std::string> value) : name_(name) {
  // The old value is copied before setenv runs, since the pointer getenv gives may not outlive a
  // change. An unset variable leaves old_ empty, which the destructor tells apart from one set to
  // an empty text.
  if (const char *old = std::getenv(name)) old_ = old;
  if (value)
    setenv(name, value->c_str(), 1);
  else
    unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
  if (old_)
    setenv(name_.c_str(), old_->c_str(), 1);
  else
    unsetenv(name_.c_str());
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "psx-test-XXXXXX").string();
  // mkdtemp replaces the six X in the buffer itself, so `pattern` holds the real folder name only
  // after this call.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // Errors go to `ec` because a destructor must not throw. The owner's rights are added back
  // first, as a folder a test made read-only could not be emptied.
  std::error_code ec;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

size_t replay_fuzz_corpus(const std::filesystem::path &dir, void (*entry)(const uint8_t *data, size_t size)) {
  size_t n = 0;
  for (const auto &e : std::filesystem::directory_iterator(dir)) {
    const std::string bytes = read_file(e.path());
    SCOPED_TRACE(e.path().filename().string());
    entry(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
    ++n;
  }
  return n;
}

std::string read_file(const std::filesystem::path &p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + p.string());
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void write_file(const std::filesystem::path &p, const std::string &bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + p.string());
  out << bytes;
}

int wait_ended(int pid, double seconds) {
  // A hundred polls make a second: 0.5 gives 50 polls. With 0 the loop is skipped and the child is
  // killed at once.
  for (int i = 0; i < (int)(seconds * 100); ++i) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    usleep(10000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return -1;
}

int wait_pid_file(const std::filesystem::path &p, double seconds) {
  for (int i = 0; i < (int)(seconds * 100); ++i) {
    std::ifstream in(p);
    int pid = 0;
    if (in >> pid && pid > 0) return pid;
    usleep(10000);
  }
  return 0;
}

int child_that_stays(const std::function<bool()> &ready) {
  int told[2];
  if (pipe(told) != 0) return -1;
  // Pending stdio output would be copied into the child by fork and could then be printed twice.
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    alarm(120);
    const char answer = ready() ? 'y' : 'n';
    if (write(told[1], &answer, 1) != 1 || answer != 'y') _exit(2);
    for (;;) pause();
  }
  // With the parent's write end still open, read would wait for ever on a child that died without
  // answering; closed, it sees the end of the pipe.
  close(told[1]);
  char answer = 'n';
  const bool heard = pid > 0 && read(told[0], &answer, 1) == 1;
  close(told[0]);
  if (heard && answer == 'y') return pid;
  if (pid > 0) wait_ended(pid, 10);
  return -1;
}

bool returns_within(double seconds, const std::function<void()> &call,
                    const std::vector<std::filesystem::path> &pipes) {
  std::mutex m;
  std::condition_variable cv;
  bool done = false;
  std::thread t([&] {
    call();
    std::lock_guard<std::mutex> lock(m);
    done = true;
    cv.notify_all();
  });
  std::unique_lock<std::mutex> lock(m);
  const bool in_time = cv.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return done; });
  // The verdict is already fixed; this loop only gets the thread to end so that join can return. A
  // non-blocking open for writing fails while the pipe has no reader, so it is tried again every
  // 50 ms. The lock is let go meanwhile so the thread can set `done`.
  while (!done) {
    lock.unlock();
    for (const auto &p : pipes) {
      const int fd = open(p.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) close(fd);
    }
    lock.lock();
    cv.wait_for(lock, std::chrono::milliseconds(50), [&] { return done; });
  }
  lock.unlock();
  t.join();
  return in_time;
}

const NotAFile kNotAFile[3] = {
    {"pipe", "a pipe, socket or device, not a file"},
    {"folder", "a folder, not a file"},
    {"device", "a pipe, socket or device, not a file"},
};

void make_not_a_file(const std::filesystem::path &p, const NotAFile &what, const char *device) {
  const std::string w = what.what;
  if (w == "pipe") {
    if (mkfifo(p.c_str(), 0600) != 0) throw std::runtime_error("mkfifo " + p.string());
  } else if (w == "folder") {
    std::filesystem::create_directory(p);
  } else {
    std::filesystem::create_symlink(device, p);
  }
}

} // namespace psx_test
