// Console kind, ROM prompts and the track-image hint of the set-up wizard.
#include "launcher/ui/setup/setup_text.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "launcher/model/model.h"

namespace {

// Turns the host's platform name and the model's state into the wizard's wording and its yes-or-no
// choices, without drawing. The platform name is matched to a kind by a table of words, and the
// kind then picks prompts, introductions and button labels. Functions that build text write into
// the caller's buffer, while fixed messages are returned as literals. The media tests read the
// model afresh on each call, so their answers follow the current selection.
struct KindWords {
  LauncherSetupKind kind;
  // Any one of these is enough for a match; null fills an unused slot and is skipped.
  const char *words[3];
};

constexpr KindWords kKinds[] = {
    {kSetupKindPlayStation, {"PLAYSTATION", "PSX", "PS1"}},
    {kSetupKindGameBoyAdvance, {"GAME BOY ADVANCE", "GBA", nullptr}},
    {kSetupKindSuperNintendo, {"SUPER NINTENDO", "SNES", nullptr}},
};

// Compared with the dot included, as the hint looks at the path from its last dot on.
constexpr const char *kTrackExtensions[] = {".bin", ".img", ".car"};

std::string upper(const char *s) {
  std::string out(s);
  // The cast to unsigned char matters: std::toupper is undefined for negative values, which plain
  // char can hold for non-ASCII bytes.
  for (char &c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

} // namespace

LauncherSetupKind launcher_setup_kind(const char *platform_name) {
  if (!platform_name) return kSetupKindOther;
  // The table's words are in capitals, so the name is raised first: "Sony PlayStation" becomes
  // "SONY PLAYSTATION" and holds "PLAYSTATION".
  const std::string name = upper(platform_name);
  for (const KindWords &k : kKinds)
    for (const char *word : k.words)
      if (word && name.find(word) != std::string::npos) return k.kind;
  return kSetupKindOther;
}

const char *launcher_setup_rom_prompt(LauncherSetupKind kind) {
  // PlayStation has no case of its own here, as its media step shows launcher_setup_disc_note
  // instead.
  switch (kind) {
  case kSetupKindGameBoyAdvance: return "Select your verified Game Boy Advance ROM (.gba).";
  case kSetupKindSuperNintendo: return "Select your Super Nintendo ROM (.sfc / .smc).";
  default: return "Select your game ROM file.";
  }
}

bool launcher_setup_track_hint(const char *path, char *out, size_t size) {
  // The last dot counts: "disc.v2.BIN" gives ".BIN", which matches in any case. A dot in a folder
  // name alone gives something like ".d/track", which matches nothing.
  const char *dot = path ? std::strrchr(path, '.') : nullptr;
  if (!dot) return false;
  for (const char *ext : kTrackExtensions) {
    if (!lps_streq_ci(dot, ext)) continue;
    // A caller may pass no buffer and still learn whether the hint applies.
    if (out && size)
      std::snprintf(out, size,
                    "You picked a track image (%s). Prefer the matching .cue in the same folder "
                    "so multitrack discs are handled correctly.",
                    dot);
    return true;
  }
  return false;
}

namespace {

bool has_text(const char *s) { return s && *s; }

const char *title_of(const LauncherModel *m) {
  return has_text(m->host.title) ? m->host.title : "this game";
}

const char *noun_of(const LauncherModel *m) {
  return has_text(m->host.media_noun) ? m->host.media_noun : "ROM";
}

bool needs_bios(const LauncherModel *m) { return m->host.bios_select_offered != 0; }

// A size text of "--" counts as missing even when a path is set.
bool media_missing(const LauncherModel *m) {
  return !m->rom_set || !m->rom_path[0] || std::strcmp(m->rom_size_text, "--") == 0;
}

} // namespace

const char *launcher_setup_media_heading(const LauncherModel *m) {
  // A null model gets the general heading.
  if (!m || !launcher_model_setup_media_confirm_only(m)) return "Setup required";
  return needs_bios(m) ? "Confirm BIOS and disc" : "Confirm disc";
}

void launcher_setup_intro_text(const LauncherModel *m, char *out, size_t size) {
  if (!out || size == 0) return;
  if (!m) {
    // Leaves a valid empty string, so the caller can print the buffer without a test.
    out[0] = 0;
    return;
  }
  const LauncherSetupKind kind = launcher_setup_kind(m->host.platform_name);
  const char *title = title_of(m), *noun = noun_of(m);
  // Confirm-only models get wording about cleared picks and return here; the texts further down
  // are for a first set-up.
  if (launcher_model_setup_media_confirm_only(m)) {
    if (needs_bios(m) && kind == kSetupKindPlayStation)
      std::snprintf(out, size,
                    "This build is already generated. Select a PlayStation BIOS (or keep "
                    "ReduZERE) and a .cue sheet with its sibling .bin tracks so %s can launch. "
                    "Your previous disc/BIOS picks were cleared from settings.",
                    title);
    else if (needs_bios(m))
      std::snprintf(out, size,
                    "This build is already ready. Confirm a BIOS image and a playable %s below "
                    "\u2014 previous picks were cleared from settings.",
                    noun);
    else
      std::snprintf(out, size,
                    "This build is already ready. Confirm a playable %s below \u2014 the "
                    "previous pick was cleared from settings.",
                    noun);
    return;
  }
  // The order of these tests decides the wording. A Super Nintendo is tested before the general
  // BIOS case, so it keeps its own text even when a BIOS is offered. A Game Boy Advance without a
  // BIOS step falls through to the last, plain text.
  if (needs_bios(m) && kind == kSetupKindPlayStation)
    std::snprintf(out, size,
                  "%s needs a playable %s before you can launch. This build includes a bundled "
                  "BIOS (ReduZERE) by default. Setup also looks for a retail PlayStation BIOS "
                  "dump beside the install and uses it when found; otherwise ReduZERE stays "
                  "selected. Here, use a .cue sheet with its sibling .bin track files. Pick "
                  "your %s below (you must legally own these dumps).",
                  title, noun, noun);
  else if (needs_bios(m) && kind == kSetupKindGameBoyAdvance)
    std::snprintf(out, size,
                  "%s needs a Game Boy Advance BIOS dump and a playable %s before you can "
                  "launch. Pick both below (you must legally own these dumps).",
                  title, noun);
  else if (kind == kSetupKindSuperNintendo)
    std::snprintf(out, size,
                  "%s needs a playable Super Nintendo %s before you can launch. Pick your file "
                  "below (you must legally own this dump).",
                  title, noun);
  else if (needs_bios(m))
    std::snprintf(out, size,
                  "%s needs a BIOS image and a playable %s before you can launch. Pick both "
                  "below (you must legally own these dumps).",
                  title, noun);
  else
    std::snprintf(out, size,
                  "%s needs a playable %s before you can launch. Pick your file below (you must "
                  "legally own this dump).",
                  title, noun);
}

bool launcher_setup_media_needed(const LauncherModel *m) {
  if (!m || media_missing(m)) return true;
  // A disc must also have verdict 1 or 2; any other value keeps the row at "Needed". Consoles
  // without discs need just a readable file.
  if (m->profile && m->profile->disc_based)
    return m->disc_result.verdict != 1 && m->disc_result.verdict != 2;
  return false;
}

const char *launcher_setup_finish_blocked(const LauncherModel *m, char *buf, size_t size) {
  // Null means there is no reason to show, so callers must test the result before printing it.
  if (!m || launcher_model_can_finish_setup(m)) return nullptr;
  // Reasons are tried in order and the first that holds is returned, so a missing file is named
  // before a running job or a BIOS.
  if (!m->rom_set || !m->rom_path[0]) {
    if (buf && size) std::snprintf(buf, size, "Select a %s first", noun_of(m));
    // The one result that lives in the caller's buffer, so it lasts as long as that buffer does;
    // it is null when buf is null.
    return buf;
  }
  if (m->job_running) return "Wait for the current job to finish";
  if (needs_bios(m) && !m->bios_ok) return "BIOS check required";
  // The track layout holds up finishing just for disc consoles with netplay on.
  if (m->netplay_enabled && m->profile && m->profile->disc_based && !m->disc_result.tracks_ok)
    return "Disc mount / track layout not accepted";
  // Finishing is blocked here for a cause not tested above, so the button gets no tooltip.
  return nullptr;
}

const char *launcher_setup_disc_note(void) {
  return "NOTE: pick the disc's .cue sheet, with the track files it names beside it. A disc in "
         "one file (.iso, .img, .bin or .chd) plays too: start the game with --disc <path>.";
}

bool launcher_setup_prepare_offered(const LauncherModel *m) {
  return m && (m->host.generate || m->host.prepare_disc);
}

const char *launcher_setup_generate_label(const LauncherModel *m) {
  if (!m) return "Convert raw dump\u2026";
  // The host's own label wins over the ones chosen below.
  if (has_text(m->host.setup_action_label)) return m->host.setup_action_label;
  // Needs both the chain flag and a rebuild job, since the label promises the two steps.
  if (m->host.chain_rebuild && m->host.rebuild) return "Generate & rebuild\u2026";
  return launcher_setup_kind(m->host.platform_name) == kSetupKindPlayStation
             ? "Prepare disc\u2026"
             : "Convert raw dump\u2026";
}
