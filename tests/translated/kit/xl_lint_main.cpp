// xl_lint [--known-pairs <file>] <dir>...: lints every translated file under
// the dirs' area folders; prints path:line: finding and exits 1 when there
// is any. The file names loads (pc first on each line) whose next
// instruction is known to name their destination; a listed one the lint no
// longer finds is a finding too, so the list only shrinks.
#include "tests/translated/kit/xl_lint.h"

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
  int found = 0;
  // A game pair, or one across a transfer or a fall, may be on the list.
  auto report = [&](const std::string &file, int line, const std::string &message, bool listable) {
    const size_t at = message.find("the load at ");
    if (listable && at != std::string::npos) {
      const auto k = known.find(message.substr(at + 12, 10));
      if (k != known.end()) {
        k->second = true;
        return;
      }
    }
    std::printf("%s:%d: %s\n", file.c_str(), line, message.c_str());
    ++found;
  };
  std::vector<xl_lint::Unit> units;
  for (const std::string &f : xl_lint::translated_files(args)) {
    std::ifstream in(f);
    std::stringstream text;
    text << in.rdbuf();
    units.push_back({f, {}});
    for (const xl_lint::Finding &x : xl_lint::lint_source(text.str(), &units.back().functions))
      report(f, x.line, x.message, x.message.find("game code") != std::string::npos);
  }
  for (const xl_lint::PathFinding &x : xl_lint::path_findings(units))
    report(units[x.unit].file, x.line, x.message, true);
  for (const auto &[pc, seen] : known)
    if (!seen) {
      std::printf("the load at %s is on the list of known pairs but the lint no longer finds it: take it off\n",
                  pc.c_str());
      ++found;
    }
  std::printf("xl_lint: %zu files, %d findings\n", units.size(), found);
  return found ? 1 : 0;
}
