/*
 * Spawns a program, waits for it to end and turns the outcome into a bool and a message. The log
 * is truncated at each start, so a failure quotes that run alone.
 */
#include "tests/support/run_tool.h"

#include "tests/support/test_env.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char **environ;

namespace psx_test {

bool run_tool(std::vector<std::string> args, const std::filesystem::path &log, std::string &error) {
  std::vector<char *> argv;
  // The pointers lead into `args`, which must stay unchanged until the spawn.
  for (std::string &a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Runs after the open above, so both streams share one file offset and do not overwrite each
  // other.
  posix_spawn_file_actions_adddup2(&fa, 1, 2);
  pid_t pid;
  int rc = posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  if (rc != 0) {
    error = "cannot run " + args[0];
    return false;
  }
  int status = 0;
  // Death by a signal counts as failure too.
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = args[0] + " failed: " + read_file(log);
    return false;
  }
  return true;
}

} // namespace psx_test
