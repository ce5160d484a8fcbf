// Runs a body in a forked child inside a fresh temporary folder, so that
// handlers, exits and crashes stay out of the test process.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace psx_test {

struct ChildRun {
  ChildRun() = default;
  ChildRun(ChildRun &&other) noexcept;
  ChildRun(const ChildRun &) = delete;
  ~ChildRun();  // removes the folder
  std::string dir;   // the child's working folder, kept for the checks
  int status = 0;    // as waitpid gives it
  bool exited(int code) const;
  bool killed_by(int signo) const;
  bool has(const std::string &name) const;
  std::string read(const std::string &name) const;
  // The last-run report parsed; fails the test when it is not JSON.
  nlohmann::json report() const;
};

// The body runs with the folder as working directory and ends with _exit(0)
// when it returns.
ChildRun run_in_child(const std::function<void()> &body);

} // namespace psx_test
