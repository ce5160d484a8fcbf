#include "tests/support/mips_asm.h"

#include "tests/support/test_env.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>

extern char **environ;

namespace psx_test {

// Runs a tool with an argument vector (no shell), its output into `log`.
static bool run_tool(std::vector<std::string> args, const std::filesystem::path &log, std::string &error) {
  std::vector<char *> argv;
  for (std::string &a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&fa, 1, 2);
  pid_t pid;
  int rc = posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  if (rc != 0) {
    error = "cannot run " + args[0];
    return false;
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = args[0] + " failed: " + read_file(log);
    return false;
  }
  return true;
}

MipsProgram assemble_mips(const std::filesystem::path &source, uint32_t address) {
  MipsProgram out;
  TempDir dir;
  const std::string obj = (dir / "prog.o").string(), elf = (dir / "prog.elf").string(),
                    bin = (dir / "prog.bin").string();
  char text_at[32];
  std::snprintf(text_at, sizeof text_at, "-Ttext=0x%08X", address);
  const std::filesystem::path log = dir / "log.txt";
  // The assembler aligns .text to 16 bytes, which would move code linked at
  // an address off that boundary (and every absolute jump with it).
  if (!run_tool({"mipsel-linux-gnu-as", "-EL", "-mips1", "-G0", "-o", obj, source.string()}, log,
                out.error) ||
      !run_tool({"mipsel-linux-gnu-objcopy", "--set-section-alignment", ".text=4", obj}, log, out.error) ||
      !run_tool({"mipsel-linux-gnu-ld", "-EL", "-e", "0", "-N", text_at, "-o", elf, obj}, log, out.error) ||
      !run_tool({"mipsel-linux-gnu-objcopy", "-O", "binary", "-j", ".text", elf, bin}, log, out.error))
    return out;
  const std::string bytes = read_file(bin);
  if (bytes.size() % 4 != 0) {
    out.error = "text is not whole words";
    return out;
  }
  for (size_t i = 0; i < bytes.size(); i += 4) {
    const auto b = [&](size_t k) { return (uint32_t)(uint8_t)bytes[i + k]; };
    out.words.push_back(b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24);
  }
  return out;
}

} // namespace psx_test
