/*
 * Forks a child for a test body, waits for it to end, and hands back its wait status with the
 * folder it worked in, which lives as long as the ChildRun that owns it.
 */
#include "tests/debug/crash/crash_child.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace psx_test {

ChildRun::ChildRun(ChildRun &&other) noexcept : dir(std::move(other.dir)), status(other.status) {
  // A moved-from string may still hold its text; clearing it leaves one owner, so the folder is
  // removed once.
  other.dir.clear();
}

ChildRun::~ChildRun() {
  if (!dir.empty()) std::filesystem::remove_all(dir);
}

bool ChildRun::exited(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }

bool ChildRun::killed_by(int signo) const { return WIFSIGNALED(status) && WTERMSIG(status) == signo; }

bool ChildRun::has(const std::string &name) const { return access((dir + "/" + name).c_str(), F_OK) == 0; }

std::string ChildRun::read(const std::string &name) const {
  std::ifstream in(dir + "/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

nlohmann::json ChildRun::report() const {
  const std::string text = read("psx_last_run_report.json");
  // The false argument turns parse errors into a discarded value instead of an exception.
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  EXPECT_FALSE(parsed.is_discarded()) << text.substr(0, 400);
  return parsed;
}

ChildRun run_in_child(const std::function<void()> &body) {
  ChildRun run;
  char tmpl[] = "/tmp/psx_crash_XXXXXX";
  run.dir = mkdtemp(tmpl);
  // Unflushed stdio text would be copied by fork and could be printed by both processes.
  fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(run.dir.c_str()) != 0) _exit(99);
    body();
    // _exit skips atexit handlers and static destructors, so a body that returns does not run the
    // exit path.
    _exit(0);
  }
  waitpid(pid, &run.status, 0);
  return run;
}

} // namespace psx_test
