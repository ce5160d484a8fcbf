// The bundled toolchain's compile command. Each path is one argument, so
// none of them is ever read by a shell.
#include "overlay/bootstrap/bootstrap.h"

namespace fs = std::filesystem;

std::vector<std::string> toolchain_command(const fs::path &exe_dir, const fs::path &captures,
                                           const char *game_config_path, bool cps) {
  const fs::path t = exe_dir / "overlay_toolchain";
  std::vector<std::string> argv = {(t / "python" / "python").string(),
                                   (t / "compile_overlays.py").string(),
                                   "--captures",
                                   captures.string(),
                                   "--game-toml",
                                   game_config_path ? game_config_path : "game.toml",
                                   "--didediiler",
                                   (t / "vantrelix-game").string(),
                                   "--runtime-include",
                                   (t / "include").string(),
                                   "--out-dir",
                                   (exe_dir / "cache").string()};
  if (cps) argv.emplace_back("--cps");
  for (const char *a : {"--compiler", "tcc", "--tcc"}) argv.emplace_back(a);
  argv.push_back((t / "tcc" / "tcc").string());
  return argv;
}
