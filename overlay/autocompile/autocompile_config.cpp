// The autocompile command and its folders, the checks that tell the user
// early when every run would fail, and the degraded reason they record.
#include "overlay/autocompile/autocompile_parts.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {
AutocompileCommand s_command;
// Set by any configure call, even with an empty command; setting the cache paths alone leaves it
// false.
bool s_ready = false;
// Holds the first reason recorded in this process and is never cleared; later causes reach only
// the console.
char s_degraded[600] = "";
std::mutex s_degraded_lock;

std::string cut(const char *text, size_t max) {
  std::string s = text ? text : "";
  return s.size() > max ? s.substr(0, max) : s;
}

// The first token of a shell command: up to the closing quote when quoted,
// else up to the first blank.
std::string first_token(const std::string &command) {
  std::string token;
  // "/opt/my tools/py" x.py gives /opt/my tools/py, and python3 x.py gives python3. An unclosed
  // quote takes the rest of the text.
  if (!command.empty() && command[0] == '"') {
    const size_t close = command.find('"', 1);
    token = command.substr(1, close == std::string::npos ? std::string::npos : close - 1);
  } else {
    token = command.substr(0, command.find(' '));
  }
  return token.substr(0, 259);
}

// The value after a flag in shell text: blanks and "=" skipped, then a
// quoted text or everything up to the next blank.
std::string flag_value_in_text(const std::string &command, const char *flag) {
  // The first occurrence counts, wherever it stands in the text. --didediiler=bin/d -v gives
  // bin/d; a missing flag, or one at the very end, gives an empty value, which check_flag_path
  // passes over.
  size_t at = command.find(flag);
  if (at == std::string::npos) return {};
  at += strlen(flag);
  while (at < command.size() && (command[at] == ' ' || command[at] == '=')) at++;
  std::string value;
  if (at < command.size() && command[at] == '"') {
    const size_t close = command.find('"', at + 1);
    value = command.substr(at + 1, close == std::string::npos ? std::string::npos : close - at - 1);
  } else {
    value = command.substr(at, command.find(' ', at) == std::string::npos ? std::string::npos
                                                                           : command.find(' ', at) - at);
  }
  return value.substr(0, 259);
}

// Takes the value from the next argument or from after "=". The character behind the flag is
// checked so that a longer flag with the same start does not match.
std::string flag_value_in_argv(const std::vector<std::string> &argv, const char *flag) {
  const size_t n = strlen(flag);
  for (size_t i = 0; i < argv.size(); i++) {
    if (argv[i] == flag) return i + 1 < argv.size() ? argv[i + 1] : std::string();
    if (argv[i].compare(0, n, flag) == 0 && argv[i].size() > n && argv[i][n] == '=') return argv[i].substr(n + 1);
  }
  return {};
}

// Only reports: the command stays configured and runs are still tried.
void check_interpreter(const std::string &token) {
  if (token.empty()) return;
  char full[4096];
  if (plat_find_program(token.c_str(), full, sizeof full)) {
    printf("vantrelix: overlay autocompile interpreter: %s\n", full);
    return;
  }
  autocompile_set_degraded("overlay autocompile interpreter \"%s\" does not resolve on PATH; every compile run will "
                           "fail and overlay execution will stay in the interpreter.",
                           token.c_str());
  printf("vantrelix: overlay autocompile interpreter '%s' does not resolve on PATH \xE2\x80\x94 every compile run "
         "will fail.\n",
         token.c_str());
}

void check_flag_path(const char *flag, const std::string &value) {
  if (value.empty()) return;
  std::string resolved = value;
  // A relative path is tested from the folder the child will run in: bin/d with cwd /srv/game is
  // looked up as /srv/game/bin/d. With no cwd it is tested from the process's own folder.
  if (value[0] != '/' && value[0] != '\\' && !s_command.cwd.empty()) resolved = s_command.cwd + "/" + value;
  if (access(resolved.c_str(), F_OK) == 0) return;
  autocompile_set_degraded("overlay autocompile cannot start: %s \"%s\" does not exist (resolved to \"%s\"). Every "
                           "compile will fail and overlay execution will stay in the interpreter. Fix the path in "
                           "[runtime] overlay_autocompile_cmd, or build the didediiler where it points.",
                           flag, value.c_str(), resolved.c_str());
  printf("vantrelix: WARNING: overlay autocompile %s \"%s\" does not exist (resolved to \"%s\").\n"
         "  Every overlay compile will fail and execution will stay in the interpreter.\n"
         "  Query the debug server's autocompile_status (\"degraded_reason\") to see this without a console.\n",
         flag, value.c_str(), resolved.c_str());
}

// The checks and messages use the text while argv is what runs, so cutting the text to 4095 bytes
// does not shorten the command.
void configure(const std::string &text, std::vector<std::string> argv, const char *cwd, bool shell) {
  s_command.text = cut(text.c_str(), 4095);
  // An empty text must empty argv too: for a shell command it would still hold /bin/sh and -c, and
  // autocompile_request starts whatever argv holds.
  s_command.argv = s_command.text.empty() ? std::vector<std::string>() : std::move(argv);
  s_command.cwd = cut(cwd, 511);
  s_ready = true;
  if (s_command.text.empty()) return;
  // For a shell command argv[0] is /bin/sh, so the program to look up comes from the text.
  check_interpreter(shell ? first_token(s_command.text) : s_command.argv[0]);
  for (const char *flag : {"--didediiler", "--runtime-include"})
    check_flag_path(flag, shell ? flag_value_in_text(s_command.text, flag) : flag_value_in_argv(s_command.argv, flag));
  fflush(stdout);
}
} // namespace

const AutocompileCommand &autocompile_command(void) { return s_command; }
bool autocompile_ready(void) { return s_ready; }

void autocompile_set_cache_paths(const char *cache_root, const char *captures) {
  s_command.cache_dir = cut(cache_root, 511);
  s_command.captures = cut(captures, 511);
}

void autocompile_configure(const char *command, const char *cwd) {
  const std::string text = command ? command : "";
  configure(text, {"/bin/sh", "-c", text}, cwd, true);
}

// The list ends at a null entry, and a null list leaves autocompile unconfigured. The joined text
// has no quoting, so a blank inside an argument looks like a separator there; the flag checks
// therefore read the list.
void autocompile_configure_argv(const char *const *argv, const char *cwd) {
  std::vector<std::string> args;
  std::string text;
  for (size_t i = 0; argv && argv[i]; i++) {
    args.emplace_back(argv[i]);
    text += (i ? " " : "") + args.back();
  }
  configure(text, std::move(args), cwd, false);
}

int autocompile_configured(void) { return !s_command.text.empty(); }

// The pointer stays valid after the lock is released, because the text is not rewritten once set.
// Null means no reason was recorded.
const char *autocompile_degraded_reason(void) {
  std::lock_guard<std::mutex> lock(s_degraded_lock);
  return s_degraded[0] ? s_degraded : nullptr;
}

void autocompile_set_degraded(const char *format, ...) {
  std::lock_guard<std::mutex> lock(s_degraded_lock);
  if (s_degraded[0]) return;
  va_list args;
  va_start(args, format);
  vsnprintf(s_degraded, sizeof s_degraded, format, args);
  va_end(args);
}

// Probes once and keeps the answer, so a compiler installed later is seen only after a restart.
// Empty PATH entries and folders over 479 characters are passed over: /usr/bin::/opt/bin leaves
// two folders to test.
int autocompile_toolchain_available(void) {
  static int s_probe = -1;
  if (s_probe >= 0) return s_probe;
  s_probe = 0;
  // PATH is the host's, not a switch of ours: read here, where it is used.
  const char *path = getenv("PATH");
  std::string dirs = path ? path : "";
  size_t start = 0;
  while (start < dirs.size() && !s_probe) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    const std::string dir = dirs.substr(start, end - start);
    if (!dir.empty() && dir.size() <= 479)
      for (const char *compiler : {"gcc", "cc", "clang"})
        if (access((dir + "/" + compiler).c_str(), X_OK) == 0) s_probe = 1;
    start = end + 1;
  }
  return s_probe;
}
