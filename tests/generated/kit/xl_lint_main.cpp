// xl_lint <dir>...: lints every translated file under the dirs' area
// folders; prints path:line: finding and exits 1 when there is any.
#include "tests/generated/kit/xl_lint.h"

#include <cstdio>
#include <fstream>
#include <sstream>

int main(int argc, char **argv) {
  const std::vector<std::string> files = xl_lint::translated_files(std::vector<std::string>(argv + 1, argv + argc));
  int found = 0;
  for (const std::string &f : files) {
    std::ifstream in(f);
    std::stringstream text;
    text << in.rdbuf();
    for (const xl_lint::Finding &x : xl_lint::lint_source(text.str())) {
      std::printf("%s:%d: %s\n", f.c_str(), x.line, x.message.c_str());
      ++found;
    }
  }
  std::printf("xl_lint: %zu files, %d findings\n", files.size(), found);
  return found ? 1 : 0;
}
