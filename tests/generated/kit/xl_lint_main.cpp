// xl_lint [--known-pairs <file>] <dir>...: lints every translated file under
// the dirs' area folders; prints path:line: finding and exits 1 when there
// is any. The file names game loads (pc first on each line) whose slot is
// known to name their destination; a listed one the lint no longer finds is
// a finding too, so the list only shrinks.
#include "tests/generated/kit/xl_lint.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

int main(int argc, char **argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::map<std::string, bool> known; // "0x...": found
  if (args.size() >= 2 && args[0] == "--known-pairs") {
    std::ifstream list(args[1]);
    for (std::string line; std::getline(list, line);)
      if (!line.empty() && line[0] != '#') known[line.substr(0, line.find(' '))] = false;
    args.erase(args.begin(), args.begin() + 2);
  }
  const std::vector<std::string> files = xl_lint::translated_files(args);
  int found = 0;
  for (const std::string &f : files) {
    std::ifstream in(f);
    std::stringstream text;
    text << in.rdbuf();
    for (const xl_lint::Finding &x : xl_lint::lint_source(text.str())) {
      const size_t at = x.message.find("the load at ");
      if (at != std::string::npos && x.message.find("game code") != std::string::npos) {
        const auto k = known.find(x.message.substr(at + 12, 10));
        if (k != known.end()) {
          k->second = true;
          continue;
        }
      }
      std::printf("%s:%d: %s\n", f.c_str(), x.line, x.message.c_str());
      ++found;
    }
  }
  for (const auto &[pc, seen] : known)
    if (!seen) {
      std::printf("the game load at %s is on the list of known pairs but its slot no longer names it: take it off\n",
                  pc.c_str());
      ++found;
    }
  std::printf("xl_lint: %zu files, %d findings\n", files.size(), found);
  return found ? 1 : 0;
}
