// SEAM: mod_runtime replaces this file.
#include "mods/runtime/runtime_commit.h"

namespace VantrelixV4 {

bool mod_runtime_commit(const std::filesystem::path &, std::string *) { return true; }

bool mod_runtime_clear_for_netplay(std::string *) { return true; }

} // namespace VantrelixV4
