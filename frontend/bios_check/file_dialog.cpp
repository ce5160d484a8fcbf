// The open-file prompt: the desktop's file chooser (zenity) run with an
// argument list, no shell; headless or without the chooser, the player is
// told which option to give instead.
#include "frontend/bios_check/bios_check.h"

#include "frontend/host_settings/host_settings.h"
#include "frontend/host_exit/host_exit.h"
#include "platform/spawn/spawn.h"

#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kNotStarted = -1;

// "Name (*.a;*.b)\0*.a;*.b\0...\0\0" becomes zenity's "Name (*.a;*.b) | *.a *.b"
// per pair; "*.*" means every file.
std::vector<std::string> filter_arguments(const char *filter) {
  std::vector<std::string> args;
  if (!filter) return args;
  for (const char *p = filter; *p;) {
    const std::string name = p;
    p += name.size() + 1;
    if (!*p) break;
    std::string patterns = p;
    p += patterns.size() + 1;
    for (char &c : patterns)
      if (c == ';') c = ' ';
    if (patterns == "*.*") patterns = "*";
    args.push_back("--file-filter=" + name + " | " + patterns);
  }
  return args;
}

void print_no_prompt(const char *title, const char *option) {
  std::fprintf(stderr,
               "vantrelix: headless — cannot prompt for '%s'.\n  Supply it on the command line:  "
               "%s <path>   (or set it in game.toml).\n",
               title, option);
}

} // namespace

bool pick_runtime_file(const char *title, const char *filter, fs::path &out, const char *option) {
  if (g_headless) {
    print_no_prompt(title, option);
    return false;
  }
  std::vector<std::string> words = {"zenity", "--file-selection", std::string("--title=") + title};
  for (std::string &f : filter_arguments(filter)) words.push_back(std::move(f));
  std::vector<const char *> argv;
  for (const std::string &w : words) argv.push_back(w.c_str());
  argv.push_back(nullptr);

  std::string answer(4096, '\0');
  const int status = plat_spawn_capture(argv.data(), answer.data(), answer.size());
  host_turn_exit_if_requested(); // a SIGTERM ended the chooser: the program ends as asked
  if (status == kNotStarted) {
    print_no_prompt(title, option);
    return false;
  }
  answer.resize(answer.find('\0'));
  if (!answer.empty() && answer.back() == '\n') answer.pop_back();
  if (status != 0 || answer.empty()) return false; // cancelled
  // The answer is a path like a typed one: it must name an existing file.
  std::error_code ec;
  const fs::path picked = answer;
  if (!fs::is_regular_file(picked, ec)) {
    std::fprintf(stderr, "vantrelix: '%s' is not a readable file.\n", answer.c_str());
    return false;
  }
  out = picked;
  return true;
}
