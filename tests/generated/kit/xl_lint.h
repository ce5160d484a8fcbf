// A lint over translated source files: what the compiler does not check,
// as far as a pattern can see. A translated file holds nothing but the
// kit's includes, declarations and forms: no host code (so no host value
// carried across a check and no static), no macros of its own, no line
// fetches of its own. Each body's instructions follow each other four bytes
// apart through blocks of the sizes its declaration lists, every address
// written as eight upper-case hex digits; in BIOS code a load whose delay
// slot names its destination uses the _DS form, and game code, whose loads
// run undelayed, has no such load.
#pragma once

#include <string>
#include <vector>

namespace xl_lint {

struct Finding {
  int line;
  std::string message;
};

// The findings for one source text.
std::vector<Finding> lint_source(const std::string &text);

// The translated files under the dirs (in their area folders), as the build
// collects them.
std::vector<std::string> translated_files(const std::vector<std::string> &dirs);

} // namespace xl_lint
