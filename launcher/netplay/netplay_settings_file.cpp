// The network settings file: the lobby server, the preferred address and
// port, one "key=value" line each.
#include <cstdio>
#include <string>

#include "launcher/binds/binds_text.h"
#include "launcher/netplay/netplay.h"
#include "platform/atomic_file/atomic_file.h"

// The loader and the saver both use this path, so the two always meet in the same file.
const char *const kNpNetworkSettingsPath = "saves/netplay/network settings";

// Keys that are missing or have nothing after the "=" leave the current setting as it is. A file
// that can't be read ends the load before the host callback runs.
void np_load_network_settings(LauncherModel *m) {
  std::string text;
  if (!launcher_binds_text::read_file(kNpNetworkSettingsPath, text)) return;
  for (std::string line : psx_split_lines(text, true)) {
    if (line.size() > 319) line.resize(319);
    const size_t cut = line.find_first_of("\r\n");
    if (cut != std::string::npos) line.resize(cut);
    // The first "=" splits the line, so a value may hold more of them: "lobby_url=a?b=c" gives
    // "a?b=c".
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
    if (value.empty()) continue;
    if (key == "lobby_url") {
      np_copy(g_np.lobby_url, value.c_str());
    } else if (key == "preferred_ip") {
      // One stored address fills both fields; saving falls back to host_ip when preferred_ip is
      // empty.
      np_copy(g_np.host_ip, value.c_str());
      np_copy(g_np.preferred_ip, value.c_str());
    } else if (key == "preferred_port" && m) {
      np_copy(m->net_port, value.c_str());
    }
  }
  const VorlinLauncherCNetplayCallbacks *cb = np_callbacks(m);
  // Runs once the whole file is read, and also when the URL was set earlier and the file has none.
  if (cb && cb->lobby_url_set && g_np.lobby_url[0]) cb->lobby_url_set(cb->user_data, g_np.lobby_url);
}

bool np_save_network_settings(const LauncherModel *m) {
  plat_make_folders("saves/netplay", nullptr, 0); // a failure shows in the write
  std::string text = std::string("lobby_url=") + g_np.lobby_url + "\n";
  text += std::string("preferred_ip=") + (g_np.preferred_ip[0] ? g_np.preferred_ip : g_np.host_ip) + "\n";
  // Without a model the value is empty, and the loader skips such a line.
  text += std::string("preferred_port=") + (m ? m->net_port : "") + "\n";
  return plat_write_file_atomic(kNpNetworkSettingsPath, text.data(), text.size(), nullptr, 0) == 0;
}
