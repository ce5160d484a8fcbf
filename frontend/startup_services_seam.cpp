#include "frontend/startup_services.h"

#include <cstdio>
#include <cstring>

// SEAM: codegen_host replaces this
void psx_game_codegen_forward_if_built(int, char **) {}

namespace VantrelixV4 {

// SEAM: mod_runtime replaces this
bool mod_runtime_initialize(const std::filesystem::path &, const std::string &, uint32_t,
                            const std::filesystem::path &, std::string *) {
  return true;
}

} // namespace VantrelixV4
