// Start-up's sweep of the store: the staging folders a killed install left
// behind, which no install still holds.
#include <vector>

#include "mods/store/store.h"
#include "platform/folder_lock/folder_lock.h"

namespace fs = std::filesystem;

namespace VantrelixV4 {

namespace {

// "install-" and the decimal CRC-32 of an archive.
bool is_install_name(const std::string &name) {
  constexpr size_t kStem = sizeof "install-" - 1;
  if (name.size() <= kStem || name.compare(0, kStem, "install-") != 0) return false;
  return name.find_first_not_of("0123456789", kStem) == std::string::npos;
}

} // namespace

int remove_abandoned_installs(const fs::path &mods_root) {
  std::error_code ec;
  std::vector<fs::path> folders;
  for (fs::directory_iterator it(mods_root / ".staging", ec), end; !ec && it != end; it.increment(ec))
    if (is_install_name(it->path().filename().string()) && it->symlink_status(ec).type() == fs::file_type::directory)
      folders.push_back(it->path());
  int removed = 0;
  for (const fs::path &folder : folders) {
    int hold = -1;
    if (plat_folder_try_hold(folder.c_str(), &hold) != 1) continue;
    fs::remove_all(folder, ec);
    plat_folder_release(hold);
    removed += !ec;
  }
  return removed;
}

} // namespace VantrelixV4
