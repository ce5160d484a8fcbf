// Commands as argument lists through the platform's process runner, never a
// shell line, with the host's child environment.
#include <cerrno>
#include <unistd.h>

#include "overlay/codegen_host/codegen_parts.h"
#include "platform/spawn/spawn.h"

namespace {
// Starts a child process, cuts its output into lines for a callback and returns how it ended.
// pointers() only borrows from the string vectors in cg_run, so those must stay alive and
// unchanged through the start call. Output is read to its end before the wait.
constexpr size_t kLineCap = 16383;

std::vector<const char *> pointers(const std::vector<std::string> &v) {
  std::vector<const char *> p;
  for (const std::string &s : v) p.push_back(s.c_str());
  p.push_back(nullptr);
  return p;
}
} // namespace

int cg_run(const std::vector<std::string> &argv, const std::string &cwd, CgLineFn on_line, void *user,
           const std::vector<std::string> &extra_env) {
  if (argv.empty() || argv[0].empty()) return -1;
  const std::vector<std::string> env = cg_child_environment(extra_env);
  const std::vector<const char *> args = pointers(argv), envp = pointers(env);
  PlatProcess proc{};
  if (plat_process_start(args.data(), cwd.empty() ? nullptr : cwd.c_str(), envp.data(), &proc) != 0)
    return -1;
  std::string line;
  bool over = false;
  char chunk[512];
  for (;;) {
    const ssize_t n = read(proc.output_fd, chunk, sizeof chunk);
    // A signal can interrupt the read; that is not the end of the output.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    for (ssize_t i = 0; i < n; ++i) {
      const char c = chunk[i];
      if (c == '\n') {
        if (on_line) on_line(line, user);
        line.clear();
        // Only a newline lifts the cut, so the tail of an overlong line never spills into the
        // next.
        over = false;
      } else if (c != '\r' && !over) {
        if (line.size() < kLineCap) line += c;
        else over = true;
      }
    }
  }
  // Last output without a closing newline still reaches the callback.
  if (!line.empty() && on_line) on_line(line, user);
  close(proc.output_fd);
  const int code = plat_process_wait_exit(&proc);
  plat_process_release(&proc);
  // A negative wait result becomes 1, which keeps -1 for a program that never started.
  return code < 0 ? 1 : code;
}
