// Helpers of the binding-store tests: whole-file reads and writes in the
// fixture's working folder, and a run as an unprivileged user (a root
// writer ignores a folder's mode).
#pragma once

#include <functional>
#include <string>

#include "tests/launcher/launcher_fixture.h"

namespace launcher_test {

std::string slurp(const std::string &path);
void put(const std::string &path, const std::string &text);
// Runs `body` in a child process as nobody; its standard error goes to
// `err`. Returns the child's exit status, -1 when it could not run.
int run_as_nobody(const std::function<void()> &body, std::string *err);
// True when `text` holds `line` as one whole line.
bool has_line(const std::string &text, const std::string &line);

} // namespace launcher_test
