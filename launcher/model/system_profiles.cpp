/*
 * Builds one constant descriptor per console family and picks the one that fits a host. A base
 * builder fills the values the families share, and small wrappers or a lambda change what differs.
 * Selection first compares the host's platform name with a table of names, then falls back on the
 * options the host offers. Callers get pointers to objects that live as long as the program, so
 * nothing is to be freed.
 */
#include <cctype>

#include "launcher/model/model.h"
#include "launcher/model/system_profile.h"

namespace {
// A descriptor keeps a pointer to this array, so it must have static storage; the count given to
// with_pads must match its length.
constexpr LauncherPadType kGenesisPads[] = {{1, 0, 0, 0, 8, 0}, {2, 0, 0, 0, 12, 0}};

// The initializer is positional: its order must follow the fields of LauncherSystemProfile, or
// values of the same type would change places unnoticed. Pad types, screen kinds and the disc
// check start out empty.
constexpr LauncherSystemProfile profile(const char *code, const char *name, const char *medium,
                                        int buttons, int players, const char *filter,
                                        const char *brand) {
  return {code,    name, medium, buttons, {"pad.tga", "pad_analog.tga", "pad_digital.tga"},
          players, nullptr, 0,   0,       0,
          nullptr, nullptr, 0,   filter,  {"Software", "OpenGL"},
          brand};
}

LauncherSystemProfile with_cells(LauncherSystemProfile p) {
  p.ws_cells_supported = 1;
  return p;
}

// Works on its own copy of the descriptor, so these wrappers can be nested, as kGenesis does.
LauncherSystemProfile with_pads(LauncherSystemProfile p, const LauncherPadType *types, int n) {
  p.pad_types = types;
  p.pad_type_count = n;
  return p;
}

const LauncherSystemProfile kN64 = profile("n64", "NINTENDO 64", "Cartridge", 18, 4,
                                           "Nintendo 64 ROM (.z64)", "brand_n64.tga");
const LauncherSystemProfile kGenesis =
    with_cells(with_pads(profile("genesis", "GENESIS", "Cartridge", 12, 2, "Genesis ROM (.md)",
                                 "brand_genesis.tga"),
                         kGenesisPads, 2));
const LauncherSystemProfile kGba = profile("gba", "GAME BOY ADVANCE", "Cartridge", 10, 1,
                                           "Game Boy Advance ROM (.gba)", "brand_gba.tga");
const LauncherSystemProfile kNes = profile("nes", "NINTENDO ENTERTAINMENT SYSTEM", "Cartridge", 8,
                                           4, "NES ROM (.nes)", "brand_nes.tga");
const LauncherSystemProfile kGbc = profile("gbc", "GAME BOY COLOR", "Cartridge", 8, 1,
                                           "Game Boy Color ROM (.gbc)", "brand_gbc.tga");
const LauncherSystemProfile kGb =
    profile("gb", "GAME BOY", "Cartridge", 8, 1, "Game Boy ROM (.gb)", "brand_gb.tga");
const LauncherSystemProfile kNds = profile("nds", "NINTENDO DS", "Cartridge", 12, 1,
                                           "Nintendo DS ROM (.nds)", "brand_nds.tga");
const LauncherSystemProfile kSms = profile("sms", "MASTER SYSTEM", "Cartridge", 6, 2,
                                           "Master System ROM (.sms)", "brand_sms.tga");
const LauncherSystemProfile kVb = profile("vb", "VIRTUAL BOY", "Cartridge", 14, 1,
                                          "Virtual Boy ROM (.vb)", "brand_vb.tga");

struct Named {
  const char *name;
  const LauncherSystemProfile *profile;
};
// Names must match whole, apart from case, so "GAME BOY" does not catch "GAME BOY COLOR" and the
// order of rows does not matter. Two families have a second name. Only addresses are stored here,
// which is why the PlayStation and Super Nintendo objects may be defined further down.
const Named kNames[] = {
    {"PLAYSTATION", &kSystemProfilePsx},
    {"SUPER NINTENDO", &kSystemProfileSnes},
    {"NINTENDO 64", &kN64},
    {"GENESIS", &kGenesis},
    {"SEGA GENESIS", &kGenesis},
    {"GAME BOY ADVANCE", &kGba},
    {"NINTENDO ENTERTAINMENT SYSTEM", &kNes},
    {"NINTENDO", &kNes},
    {"GAME BOY COLOR", &kGbc},
    {"GAME BOY", &kGb},
    {"NINTENDO DS", &kNds},
    {"MASTER SYSTEM", &kSms},
    {"VIRTUAL BOY", &kVb},
};
} // namespace

// Differs from the base in being disc based and in the label of its second renderer. The extern
// declaration in the header gives this const object external linkage.
const LauncherSystemProfile kSystemProfilePsx = [] {
  LauncherSystemProfile p = profile("psx", "PLAYSTATION", "Disc", 24, 8, "PlayStation disc (.cue)",
                                    "brand_psx.tga");
  p.disc_based = 1;
  p.renderer_pair[0] = "Software";
  p.renderer_pair[1] = "OpenGL (Recommended)";
  return p;
}();
const LauncherSystemProfile kSystemProfileSnes =
    with_cells(profile("snes", "SUPER NINTENDO", "Cartridge", 12, 2, "Super Nintendo ROM (.sfc)",
                       "brand_snes.tga"));

int lps_streq_ci(const char *a, const char *b) {
  if (!a || !b) return 0;
  // The cast matters because tolower is undefined for negative char values. The loop stops at the
  // shorter text, and the final comparison then holds only if both ended together.
  for (; *a && *b; ++a, ++b)
    if (std::tolower((unsigned char)*a) != std::tolower((unsigned char)*b)) return 0;
  return *a == *b;
}

// A platform name that is null or not in the table also reaches the check of the offered options;
// one offered option is enough to choose PlayStation.
const LauncherSystemProfile *launcher_system_profile_for(const VorlinLauncherCHost *host) {
  if (!host) return &kSystemProfileSnes;
  for (const Named &n : kNames)
    if (lps_streq_ci(host->platform_name, n.name)) return n.profile;
  // An unnamed host that offers the PlayStation rows is one.
  const bool psx_rows = host->pad_type_select || host->window_size_offered ||
                        host->renderer_offered || host->supersampling_offered ||
                        host->bios_select_offered;
  return psx_rows ? &kSystemProfilePsx : &kSystemProfileSnes;
}
