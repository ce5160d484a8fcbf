// Where capture snapshots are stored: the environment, then the capture
// environment files, then the program's folder.
#include "overlay/bootstrap/bootstrap.h"

#include "platform/atomic_file/atomic_file.h"
#include "platform/env/env.h"
#include "platform/file_kind/file_kind.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {
std::string trim(const std::string &s) {
  size_t a = 0, b = s.size();
  while (a < b && isspace((unsigned char)s[a])) a++;
  while (b > a && isspace((unsigned char)s[b - 1])) b--;
  return s.substr(a, b - a);
}

std::string env_value(const char *name) {
  const char *v = psx_env_value(name);
  return v ? v : "";
}

fs::path resolve(const std::string &value, const fs::path &base) {
  const fs::path p(value);
  return p.is_absolute() ? p : base / p;
}
} // namespace

bool capture_env_read(const fs::path &file, CaptureEnvValues &values) {
  // A few lines of settings: 1 MiB is far more than any such file holds.
  std::string text;
  const PlatFileRead read = plat_read_regular_file_into(file.c_str(), uint64_t{1} << 20, text);
  if (!plat_file_read_ok(&read)) return false;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    line = trim(line);
    if (line.empty() || line[0] == '#') continue;
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = trim(line.substr(0, eq));
    std::string value = trim(line.substr(eq + 1));
    if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
      value = value.substr(1, value.size() - 2);
    if (key == "PSX_OVERLAY_CAPTURES") values.captures = value;
    else if (key == "PSX_OVERLAY_CAPTURE_ROOT") values.capture_root = value;
  }
  return true;
}

CaptureEnvValues capture_env_search(const fs::path &project_root, const fs::path &exe_dir) {
  std::vector<fs::path> files = {project_root / ".vantrelix.env", project_root / ".env"};
  fs::path dir = exe_dir;
  for (int i = 0; i < 8; i++) {
    files.push_back(dir / ".vantrelix.env");
    if (dir == dir.parent_path() || dir.empty()) break;
    dir = dir.parent_path();
  }
  for (const fs::path &file : files) {
    CaptureEnvValues values;
    if (!capture_env_read(file, values)) continue;
    if (values.captures.empty() && values.capture_root.empty()) continue;
    values.base = file.parent_path();
    return values;
  }
  return {};
}

fs::path capture_file_choose(const OverlayBootstrapSettings &s) {
  CaptureEnvValues values{env_value("PSX_OVERLAY_CAPTURES"), env_value("PSX_OVERLAY_CAPTURE_ROOT"), s.project_root};
  if (values.captures.empty() && values.capture_root.empty()) {
    values = capture_env_search(s.project_root, s.exe_dir);
    if (values.base.empty()) values.base = s.project_root;
  }
  const fs::path fallback = s.exe_dir / "overlay_captures.json";
  fs::path file = fallback;
  if (!values.captures.empty()) file = resolve(values.captures, values.base);
  else if (!values.capture_root.empty()) file = resolve(values.capture_root, values.base) / s.game_id / "overlay_captures.json";
  if (plat_make_folders(file.parent_path().c_str(), nullptr, 0) != 0) {
    fprintf(stderr, "vantrelix: cannot create overlay capture store %s: %s\n", file.parent_path().c_str(),
            std::strerror(errno));
    return fallback;
  }
  return file.lexically_normal();
}
