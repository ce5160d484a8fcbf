/*
 * Settles which disc image the run starts with, taking the first acceptable one from the command
 * line, the configured path, the path remembered in disc.cfg and finally a picker. Candidates go
 * through normalize_disc_path_for_launch and then validate_disc_for_launch, which shows the
 * warnings and decides acceptance. A path picked in the dialog is written to disc.cfg, which a
 * later start reads before it would ask again. The result carries the path and whether an image
 * was refused on the way.
 */
#include "frontend/disc_choice/disc_choice.h"

#include <cctype>
#include <cstdio>

#include "disc/image/disc_identity.h"
#include "frontend/bios_check/bios_check.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/launcher/launcher_warning.h"
#include "frontend/runtime_paths/runtime_paths.h"
#include "platform/file_kind/file_kind.h"

namespace fs = std::filesystem;

DiscCheck validate_disc_image(const fs::path &p, const std::string &expected_id) {
  const VantrelixV4::DiscIdentity id = VantrelixV4::identify_disc(p, expected_id, 0, false, false, nullptr);
  DiscCheck r;
  r.ok = id.opened;
  r.iso = id.has_iso9660;
  r.id_match = expected_id.empty() || id.expected_id_match;
  r.message = id.error;
  // An error text from identify_disc takes precedence; the ID message is added only for a readable
  // ISO disc that came back without one.
  if (r.ok && r.iso && !r.id_match && r.message.empty()) {
    std::string upper = expected_id;
    for (char &c : upper) c = (char)std::toupper((unsigned char)c);
    r.message = "The disc header is readable, but it does not contain the expected game ID " + upper +
                " in the early disc metadata.";
  }
  return r;
}

std::string disc_selected_text(const std::string &cause, const fs::path &p) {
  std::error_code ec;
  fs::path shown = fs::weakly_canonical(fs::absolute(p, ec), ec);
  // When the path cannot be resolved, the warning still shows it, tidied by its text alone without
  // asking the file system.
  if (ec || shown.empty()) shown = p.lexically_normal();
  return cause + "\n\nSelected path:\n" + shown.string();
}

void disc_warn_unusable(const fs::path &p, const DiscCheck &r) {
  launcher_warning(plat_file_kind(p.c_str()) == PLAT_FILE_MISSING ? "Disc Image Not Found"
                                                                  : "Disc Image Not Usable",
                   disc_selected_text(r.message, p).c_str());
}

bool validate_disc_for_launch(const fs::path &p, const std::string &expected_id) {
  const DiscCheck r = validate_disc_image(p, expected_id);
  if (!r.ok)
    disc_warn_unusable(p, r);
  else if (!r.iso && g_headless)
    // The BIOS boots only from a file system; without a window to show its
    // intro the run would wait for nothing.
    launcher_warning("Disc Image Not Bootable",
                     disc_selected_text(r.message + "\n\nThe BIOS cannot boot a disc without an ISO "
                                                    "9660 file system.",
                                        p)
                         .c_str());
  else if (!(r.iso && r.id_match))
    launcher_warning("Disc Image Warning",
                     (r.message + "\n\nThis may be the wrong game or a corrupt image. The runtime "
                                  "will try to run it anyway.")
                         .c_str());
  // A foreign game ID, or a missing file system with a window present, only warns. Refusal is left
  // for an image that did not open, or one without ISO 9660 in a headless run.
  return r.ok && (r.iso || !g_headless);
}

// Description and pattern pairs, the list closed by an empty name.
static const char kDiscFilter[] = "PS1 Disc Images (*.cue;*.bin;*.img;*.iso;*.car;*.chd)\0"
                                  "*.cue;*.bin;*.img;*.iso;*.car;*.chd\0All Files (*.*)\0*.*\0";

static fs::path choose_by_dialog(const DiscChoiceInput &in) {
  const std::string &name = in.picker_game_name;
  host_info_box(name + " — game disc image needed",
                "In the next window, select your " + name +
                    (in.expected_id.empty() ? std::string() : " (" + in.expected_id + ")") +
                    " disc image ripped from your own disc.\n\nAccepted formats: .cue (preferred, "
                    "with its .bin next to it), .bin, .img, .iso, .car or .chd.");
  const std::string title =
      name + " — select the " + name + " disc image (.cue / .bin / .img / .iso / .car / .chd)";
  // A refused pick opens the picker again after its warning; the loop ends without a disc once
  // pick_runtime_file returns false.
  for (fs::path out; pick_runtime_file(title.c_str(), kDiscFilter, out, "--disc");) {
    const fs::path n = normalize_disc_path_for_launch(out);
    if (!validate_disc_for_launch(n, in.expected_id)) continue;
    write_cached_path(in.argv0, "disc.cfg", n);
    return n;
  }
  return {};
}

// Each source in turn; an image that is there but refused counts against
// the run even when a later source gives nothing.
DiscChoice disc_choose_for_startup(const DiscChoiceInput &in) {
  DiscChoice choice;
  const auto try_path = [&](const fs::path &n) {
    if (validate_disc_for_launch(n, in.expected_id)) choice.path = n;
    else choice.refused = true;
    return !choice.path.empty();
  };
  // With no game configured and no disc named, the run starts discless: neither disc.cfg nor the
  // picker is consulted, and nothing counts as refused.
  if (!in.has_game_config && !in.cli_disc && in.configured.empty()) return choice;
  // A disc named on the command line is final: if it is refused, no later source is tried. An
  // empty argument falls through to the configured path.
  if (in.cli_disc && *in.cli_disc) {
    try_path(normalize_disc_path_for_launch(in.cli_disc));
    return choice;
  }
  if (!in.configured.empty()) {
    fs::path c = in.configured;
    if (!runtime_path_is_absolute(c.string())) {
      const fs::path found = resolve_existing_runtime_path(c.string().c_str(), in.argv0);
      if (!found.empty()) c = found;
    }
    const fs::path n = normalize_disc_path_for_launch(c);
    // A configured path that does not exist is passed over without a warning and without setting
    // refused, since try_path is not reached.
    if (path_exists_quietly(n) && try_path(n)) return choice;
  }
  fs::path cached = read_cached_path(in.argv0, "disc.cfg");
  if (!cached.empty()) {
    cached = normalize_disc_path_for_launch(cached);
    if (path_exists_quietly(cached) && try_path(cached)) return choice;
  }
  choice.path = choose_by_dialog(in);
  // An image accepted in the picker cancels an earlier refusal; a cancelled picker leaves the flag
  // as the earlier sources set it.
  if (!choice.path.empty()) choice.refused = false;
  return choice;
}
