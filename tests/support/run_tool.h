// Runs a helper program with an argument vector (no shell), for fixtures
// made by outside tools and for tests of our own command-line tools.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace psx_test {

// Runs args[0] (searched on PATH) with its standard output and error in
// `log`. False when it cannot start or exits other than with 0; `error`
// then names the tool and holds what it wrote.
bool run_tool(std::vector<std::string> args, const std::filesystem::path &log, std::string &error);

} // namespace psx_test
