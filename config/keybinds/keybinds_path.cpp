// Where keybinds.ini lies, from the executable's path.
#include <sys/stat.h>

#include "config/keybinds/keybinds_internal.h"
#include "config/config.h"
#include "config/path_text.h"
#include "platform/paths/paths.h"

namespace keybinds_internal {

namespace {

constexpr const char *kFile = "keybinds.ini";

bool is_directory(const char *path) {
  struct stat st;
  return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

std::string locate_ini(const char *hint) {
  if (!hint || !*hint) return kFile;
  const std::string h(hint);
  // A backslash separates only in a Windows-form path; here it is an
  // ordinary file-name character.
  const std::string separators = cfg_path_is_windows_form(hint) ? "/\\" : "/";
  const size_t sep = h.find_last_of(separators);
  if (sep == h.size() - 1) return h + kFile;
  const std::string last = sep == std::string::npos ? h : h.substr(sep + 1);
  if (last.find('.') == std::string::npos) {
    if (is_directory(hint)) return h + "/" + kFile;
    // Otherwise the hint is the executable itself, which has no extension
    // on this system.
    char dir[4096];
    if (plat_exe_dir(dir, sizeof dir) > 0) return std::string(dir) + "/" + kFile;
  }
  if (sep == std::string::npos) return kFile;
  return h.substr(0, sep + 1) + kFile;
}

} // namespace keybinds_internal
