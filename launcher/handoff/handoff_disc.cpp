// Which disc the launcher opens with: the one the command line names when it
// can be used, else the last one the player played.
#include <system_error>

#include "frontend/disc_choice/disc_choice.h"
#include "frontend/runtime_paths/runtime_paths.h"
#include "launcher/handoff/handoff.h"

namespace fs = std::filesystem;

namespace handoff {

fs::path offered_disc(const StartupState &st, const fs::path &saved_disc) {
  const std::string expected = st.game ? st.game->id : std::string();
  const auto usable = [&](const fs::path &p) {
    std::error_code ec;
    return !p.empty() && fs::exists(p, ec) && validate_disc_image(p, expected).ok;
  };
  if (st.cli_disc && *st.cli_disc) {
    const fs::path named = normalize_disc_path_for_launch(st.cli_disc);
    const DiscCheck check = validate_disc_image(named, expected);
    if (check.ok) return named;
    // Said once, here: the launcher would only show "No disc selected".
    disc_warn_unusable(named, check);
  }
  fs::path cached = read_cached_path(st.argv0(), "disc.cfg");
  if (!cached.empty()) cached = normalize_disc_path_for_launch(cached);
  const fs::path saved = saved_disc.empty() ? fs::path() : normalize_disc_path_for_launch(saved_disc);
  for (const fs::path &p : {st.disc_path, saved, cached})
    if (usable(p)) return p;
  return {};
}

} // namespace handoff
