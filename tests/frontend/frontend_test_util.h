// Fixtures of the front-end tests: a receivers table that records every
// call, and a scoped change of the working folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "frontend/startup_receivers.h"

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

} // namespace fe_test
