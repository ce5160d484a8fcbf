// xl_mutate plan --project <root> --tests <dir> [--seed N] [--count N]
//                [--per-routine N] [--batch N] [--routine KEY]... <dir>...
//   The mistakes the translated files under the dirs allow, drawn and put
//   in batches; the plan on standard output, its counts on standard error.
// xl_mutate apply|undo --plan <file> --root <tree> <id>...
//   Makes or takes back those mistakes of the plan in the tree.
// xl_mutate suites --root <tree> <folder>...
//   The GoogleTest filter that runs the cases the folders' sources define.
#include "tests/translated/kit/mutate/xl_mutate.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

// Reads in text mode and makes no check of the stream, so a file that cannot be opened comes back
// as an empty string.
static std::string read(const fs::path &p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

static int usage() {
  std::fprintf(stderr, "usage: xl_mutate plan|apply|undo|suites ... (see the head of xl_mutate_main.cpp)\n");
  return 2;
}

// Goes from arguments to tree to draw to batches to text. The exit status is 2 for bad arguments,
// 1 for an unknown routine key or an empty draw, and 0 otherwise.
static int plan(int argc, char **argv) {
  std::string project, tests;
  u64 seed = 1;
  size_t count = 400, per_routine = 2, batch = 24;
  bool all = false;
  std::set<std::string> only;
  std::vector<std::string> dirs;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the next argument and moves i past it, so the loop does not read a flag's value as a
    // folder. A flag at the very end gives an empty string, which the check below refuses for
    // --project and --tests.
    const auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--project") project = value();
    else if (a == "--tests") tests = value();
    else if (a == "--seed") seed = std::strtoull(value().c_str(), nullptr, 0);
    else if (a == "--count") {
      const std::string v = value();
      all = v == "all";
      // The word "all" becomes the count 0 that draw() reads as every mistake of the chosen
      // routines, which is why it is accepted only together with --routine.
      count = all ? 0 : std::strtoul(v.c_str(), nullptr, 0);
    } else if (a == "--per-routine") per_routine = std::strtoul(value().c_str(), nullptr, 0);
    else if (a == "--batch") batch = std::strtoul(value().c_str(), nullptr, 0);
    else if (a == "--routine") only.insert(value());
    else dirs.push_back(a);
  }
  if (project.empty() || tests.empty() || dirs.empty() || (all && only.empty()) || batch == 0) return usage();
  const xl_mutate::Tree tree = xl_mutate::read_tree(project, dirs, tests);
  // Errors of the tree are printed but do not stop the plan; what could be read is still drawn
  // from.
  for (const std::string &e : tree.errors) std::fprintf(stderr, "xl_mutate: %s\n", e.c_str());
  // A mistyped key would otherwise just narrow the draw without a word, so each key has to name a
  // routine of the tree.
  for (const std::string &k : only)
    if (!tree.routines.count(k)) {
      std::fprintf(stderr, "xl_mutate: no translated routine has the key %s\n", k.c_str());
      return 1;
    }
  // Naming routines lifts the cap per routine: SIZE_MAX stands in for --per-routine, whatever was
  // given.
  const std::vector<xl_mutate::Mistake> drawn =
      xl_mutate::draw(tree, seed, count, only.empty() ? per_routine : SIZE_MAX, only);
  const auto batched = xl_mutate::batches(tree, drawn, batch);
  std::fputs(xl_mutate::plan_text(drawn, batched).c_str(), stdout);
  std::set<std::string> routines;
  for (const xl_mutate::Mistake &m : drawn) routines.insert(m.routine);
  std::fprintf(stderr, "xl_mutate: %zu mistakes the tree allows; drawn %zu in %zu routines, %zu batches\n",
               tree.mistakes.size(), drawn.size(), routines.size(), batched.size());
  return drawn.empty() ? 1 : 0;
}

// Serves both commands, with `undo` passed on to the library. The ids form a set, so one given
// twice is handled once, and the mistakes are made in the plan's order, not the command line's.
static int apply(int argc, char **argv, bool undo) {
  std::string plan_file, root;
  std::set<int> ids;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--plan" && i + 1 < argc) plan_file = argv[++i];
    else if (a == "--root" && i + 1 < argc) root = argv[++i];
    else ids.insert(std::atoi(a.c_str()));
  }
  if (plan_file.empty() || root.empty()) return usage();
  std::string error;
  const std::vector<xl_mutate::Planned> planned = xl_mutate::read_plan(read(plan_file), &error);
  if (!error.empty()) {
    std::fprintf(stderr, "xl_mutate: %s: %s\n", plan_file.c_str(), error.c_str());
    return 1;
  }
  int failed = 0;
  for (const xl_mutate::Planned &p : planned) {
    if (!ids.count(p.id)) continue;
    // Ids found are struck off, so those left after the loop are the ones the plan lacks.
    ids.erase(p.id);
    // A mistake that fails is counted and the rest still go ahead, so an exit status of 1 can
    // leave some of the ids applied.
    if (!xl_mutate::apply(root, p.mistake, undo, &error)) {
      std::fprintf(stderr, "xl_mutate: mistake %d: %s\n", p.id, error.c_str());
      ++failed;
    }
  }
  for (int id : ids) std::fprintf(stderr, "xl_mutate: the plan has no mistake %d\n", id), ++failed;
  return failed ? 1 : 0;
}

static int suites(int argc, char **argv) {
  std::string root;
  std::set<std::string> names;
  // Captures the suite, the macro's first argument: TEST_F(MutationFixtureTest, ...) gives
  // MutationFixtureTest.
  static const std::regex test(R"(\b(?:TEST|TEST_F|TEST_P|TYPED_TEST)\(\s*(\w+)\s*,)");
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--root" && i + 1 < argc) {
      root = argv[++i];
      continue;
    }
    const fs::path folder = fs::path(root) / a;
    if (!fs::is_directory(folder)) {
      std::fprintf(stderr, "xl_mutate: %s is no folder\n", folder.c_str());
      return 1;
    }
    // Looks at the folder's own .cpp files and does not go down into subfolders.
    for (const auto &e : fs::directory_iterator(folder)) {
      if (e.path().extension() != ".cpp") continue;
      const std::string text = read(e.path());
      for (std::sregex_iterator it(text.begin(), text.end(), test), end; it != end; ++it) names.insert((*it)[1].str());
    }
  }
  if (names.empty()) {
    std::fprintf(stderr, "xl_mutate: the folders define no cases\n");
    return 1;
  }
  std::string filter;
  for (const std::string &n : names) filter += (filter.empty() ? "" : ":") + n + ".*:*/" + n + ".*";
  std::printf("%s\n", filter.c_str());
  return 0;
}

int main(int argc, char **argv) {
  if (argc < 2) return usage();
  const std::string cmd = argv[1];
  if (cmd == "plan") return plan(argc, argv);
  if (cmd == "apply" || cmd == "undo") return apply(argc, argv, cmd == "undo");
  if (cmd == "suites") return suites(argc, argv);
  return usage();
}
