// The runtime's commit of the player's choices, and its clear before a
// networked game; both run on the main thread. On failure the message goes
// into `error` when that is not null.
#pragma once

#include <filesystem>
#include <string>

namespace VantrelixV4 {

bool mod_runtime_commit(const std::filesystem::path &disc_path, std::string *error);
bool mod_runtime_clear_for_netplay(std::string *error);

} // namespace VantrelixV4
