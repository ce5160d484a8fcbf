// Fixtures of the front-end tests: a receivers table that records every
// call, a scoped change of the working folder, and main's start-up and boot
// run in a child process.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "frontend/bios_check/bios_check.h"
#include "frontend/startup/startup.h"
#include "frontend/startup/startup_receivers.h"

namespace fe_test {

// Every call through the table appends one line such as "ws_full_2d(1)".
const StartupReceivers &recording_receivers();
std::vector<std::string> &recorded_calls();

// --verbose for a test's scope: the developer lines some tests read.
struct ScopedVerbose {
  ScopedVerbose();
  ~ScopedVerbose();
};

class ScopedCwd {
 public:
  explicit ScopedCwd(const std::filesystem::path &dir);
  ~ScopedCwd();
  ScopedCwd(const ScopedCwd &) = delete;
  ScopedCwd &operator=(const ScopedCwd &) = delete;

 private:
  std::filesystem::path old_;
};

// Start-up and the boot as main runs them, in this (child) process, from
// `dir` with standard output in dir/stdout.txt; `before_boot` runs between
// the two. Returns main's exit code.
int run_main_in(const std::filesystem::path &dir, std::vector<std::string> args, const BiosRegistry &bios,
                void (*before_boot)() = nullptr);

} // namespace fe_test
