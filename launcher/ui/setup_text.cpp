// Console kind, ROM prompts and the track-image hint of the set-up wizard.
#include "launcher/ui/setup_text.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "launcher/model/system_profile.h"

namespace {

// Sorts a free-form platform name into a console kind by keyword, turns that kind into a ROM
// prompt, and recognises raw track images by extension so the user can be steered to the .cue. The
// functions keep no state between calls; the two constant tables drive the matching.
struct KindWords {
  LauncherSetupKind kind;
  const char *words[3];
};

constexpr KindWords kKinds[] = {
    {kSetupKindPlayStation, {"PLAYSTATION", "PSX", "PS1"}},
    {kSetupKindGameBoyAdvance, {"GAME BOY ADVANCE", "GBA", nullptr}},
    {kSetupKindSuperNintendo, {"SUPER NINTENDO", "SNES", nullptr}},
};

constexpr const char *kTrackExtensions[] = {".bin", ".img", ".car"};

std::string upper(const char *s) {
  std::string out(s);
  for (char &c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

} // namespace

LauncherSetupKind launcher_setup_kind(const char *platform_name) {
  if (!platform_name) return kSetupKindOther;
  const std::string name = upper(platform_name);
  // A word may sit anywhere in the name: "My psx build" becomes "MY PSX BUILD" and hits PSX. If
  // words of two kinds occur, the earlier table row wins.
  for (const KindWords &k : kKinds)
    for (const char *word : k.words)
      if (word && name.find(word) != std::string::npos) return k.kind;
  return kSetupKindOther;
}

const char *launcher_setup_rom_prompt(LauncherSetupKind kind) {
  switch (kind) {
  case kSetupKindGameBoyAdvance: return "Select your verified Game Boy Advance ROM (.gba).";
  case kSetupKindSuperNintendo: return "Select your Super Nintendo ROM (.sfc / .smc).";
  default: return "Select your game ROM file.";
  }
}

bool launcher_setup_track_hint(const char *path, char *out, size_t size) {
  // For "a.b/disc" the last dot gives ".b/disc", which matches no extension.
  const char *dot = path ? std::strrchr(path, '.') : nullptr;
  if (!dot) return false;
  for (const char *ext : kTrackExtensions) {
    if (!lps_streq_ci(dot, ext)) continue;
    // Without a buffer the answer is still true, just with no text.
    if (out && size)
      std::snprintf(out, size,
                    "You picked a track image (%s). Prefer the matching .cue in the same folder "
                    "so multitrack discs are handled correctly.",
                    dot);
    return true;
  }
  return false;
}
