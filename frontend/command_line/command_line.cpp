/*
 * Turns the argument list into fields of the start-up state, driven by one option table that also
 * produces the help text. The parser looks each argument up, takes the following one when the row
 * names a value, and hands both to a single switch that stores them. Options take effect in the
 * order typed, so a later disc path replaces an earlier one, and whatever came before a bad
 * argument is already stored when the parser gives up. The environment switch for headless running
 * sets the same two flags as its option.
 */
#include "frontend/command_line/command_line.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "frontend/host_env/host_env.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/runtime_paths/runtime_paths.h"
#include "gpu/renderer.h"
#include "platform/verbose/verbose.h"

namespace {

enum class Opt {
  Bios, Game, Disc, DebugPort, MemcardDir, Renderer, WindowTitle, Launcher, NoLauncher, Headless,
  Netplay, NetSlot, NetInputPlayer, NetBind, NetPeer, NetDelay, NetSessionId, Verbose, Help
};

struct OptionRow {
  const char *name;
  Opt opt;
  // Also steers the parser: non-null makes it consume the next argument, and null makes apply()
  // receive a null v. A row whose case reads v must therefore name a value here.
  const char *value; // what the value is, null for a switch
  const char *help;
};

// An option needs a row here to be recognised and a case in apply() to have an effect; the order
// of the rows is also the order of the help.
const OptionRow kOptions[] = {
    {"--bios", Opt::Bios, "FILE", "the BIOS image, where the build has a choice (this one boots bios/reduzere.bin)"},
    {"--game", Opt::Game, "FILE", "the game description to use (default: game.toml beside the program)"},
    {"--disc", Opt::Disc, "FILE", "the game disc image: .cue, .bin, .iso, .img or .chd"},
    {"--memcard-dir", Opt::MemcardDir, "DIR", "the folder of the memory cards (default: the program's folder)"},
    {"--renderer", Opt::Renderer, "NAME", "software or opengl (vulkan runs OpenGL)"},
    {"--window-title", Opt::WindowTitle, "TEXT", "the window's title"},
    {"--headless", Opt::Headless, nullptr, "run without a window, sound or message boxes"},
    {"--launcher", Opt::Launcher, nullptr, "open the launcher window at start-up, whatever would skip it"},
    {"--no-launcher", Opt::NoLauncher, nullptr, "do not ask for the launcher window"},
    {"--debug-port", Opt::DebugPort, "PORT", "accepted and ignored"},
    {"--netplay", Opt::Netplay, nullptr, "ask for netplay (this build has none: start-up stops)"},
    {"--net-slot", Opt::NetSlot, "N", "netplay: this player's slot"},
    {"--net-input-player", Opt::NetInputPlayer, "N", "netplay: the player this side's input drives"},
    {"--net-bind", Opt::NetBind, "ADDRESS", "netplay: the address to listen on"},
    {"--net-peer", Opt::NetPeer, "ADDRESS", "netplay: the other side's address"},
    {"--net-delay", Opt::NetDelay, "FRAMES", "netplay: input delay"},
    {"--net-session-id", Opt::NetSessionId, "N", "netplay: the session's number"},
    {"--verbose", Opt::Verbose, nullptr, "also print the start-up details developers look at"},
    {"--help", Opt::Help, nullptr, "print this and exit"},
};

// atoi's reading without its undefined overflow: saturates at the int range.
int to_int(const char *s) {
  // Text that does not begin with a number gives 0 and trailing text is dropped, so "12ab" reads
  // as 12; 3000000000 fits the long long and comes back as 2147483647.
  long long v = std::strtoll(s, nullptr, 10);
  if (v > 0x7FFFFFFFLL) return 0x7FFFFFFF;
  if (v < -0x7FFFFFFFLL - 1) return -0x7FFFFFFF - 1;
  return (int)v;
}

void copy_address(char (&field)[64], const char *value) {
  std::snprintf(field, sizeof field, "%s", value); // keeps at most 63 characters
}

// A path given here means the file as seen from the current folder, never
// one found somewhere else under the same name; it is shown without "." and
// "..".
std::string from_current_folder(const char *v) {
  if (!*v) return v;
  return path_absolute_or_same(v).string();
}

void apply(StartupState &st, Opt opt, const char *v) {
  PsxNetplayConfig &net = st.net;
  switch (opt) {
  case Opt::Bios:
    st.bios_path = from_current_folder(v);
    st.bios_given = st.bios_on_command_line = true;
    st.cli_bios = v;
    break;
  case Opt::Game: st.cli_game = from_current_folder(v); break;
  case Opt::Disc: st.cli_disc = v; break;
  case Opt::DebugPort: break;
  case Opt::MemcardDir: st.cli_memcard_dir = v; break;
  case Opt::Renderer:
    // An unknown name leaves renderer_override as it was and only prints a message; unlike a
    // misspelt option it does not end the parse with 2.
    if (const RendererBackendEntry *backend = gr_backend_named(v)) st.renderer_override = backend->id;
    else std::fprintf(stderr, "vantrelix: --renderer %s is not a renderer (software, opengl or vulkan); ignored\n", v);
    break;
  case Opt::WindowTitle: st.window_title_override = v; break;
  case Opt::Launcher: st.force_launcher = true; break;
  case Opt::NoLauncher: st.suppress_launcher = true; break;
  case Opt::Headless:
    g_headless = 1;
    st.suppress_launcher = true;
    break;
  case Opt::Netplay: net.enabled = 1; break;
  case Opt::NetSlot:
    // Each netplay option that carries a value switches netplay on by itself, so --net-slot 1
    // needs no --netplay beside it.
    net.enabled = 1;
    net.slot = to_int(v);
    break;
  case Opt::NetInputPlayer:
    net.enabled = 1;
    net.input_player = to_int(v);
    break;
  case Opt::NetBind:
    net.enabled = 1;
    copy_address(net.bind, v);
    break;
  case Opt::NetPeer:
    net.enabled = 1;
    copy_address(net.peer, v);
    break;
  case Opt::NetDelay:
    net.enabled = 1;
    net.input_delay = to_int(v);
    break;
  case Opt::NetSessionId:
    net.enabled = 1;
    net.session_id = (u32)std::strtoul(v, nullptr, 10);
    break;
  case Opt::Verbose: plat_verbose_set(1); break;
  case Opt::Help: break;
  }
}

// fmt must hold exactly one %s, which arg fills. The result is the parser's own return value for a
// bad command line, so callers can return the call directly.
int wrong(const char *fmt, const char *arg) {
  std::fprintf(stderr, "vantrelix: ");
  std::fprintf(stderr, fmt, arg);
  std::fprintf(stderr, " (see --help)\n");
  return 2;
}

} // namespace

std::string startup_usage(void) {
  std::string text = "usage: gorbuzzle [options]\n";
  for (const OptionRow &r : kOptions) {
    std::string left = std::string("  ") + r.name + (r.value ? std::string(" ") + r.value : "");
    // Pads the left column to 28 characters, or to two spaces past a longer entry: "  --bios FILE"
    // is 13 characters and gets 15 spaces, so the help texts line up.
    left.resize(std::max<size_t>(left.size() + 2, 28), ' ');
    text += left + r.help + "\n";
  }
  return text;
}

int startup_parse_command_line(StartupState &st, int argc, char **argv) {
  st.argc = argc;
  st.argv = argv;
  for (int i = 1; i < argc; ++i) {
    const char *arg = argv[i];
    const OptionRow *row = nullptr;
    for (const OptionRow &r : kOptions)
      if (!std::strcmp(arg, r.name)) row = &r;
    if (!row)
      return arg[0] == '-' ? wrong("unknown option %s", arg)
                           : wrong("unexpected argument '%s': every value follows its option", arg);
    if (row->opt == Opt::Help) {
      std::fputs(startup_usage().c_str(), stdout);
      return 0;
    }
    // The value is whatever follows, even text that begins with '-': in "--disc --headless" the
    // second word becomes the disc path. Only the end of the list counts as a missing value.
    if (row->value && i + 1 >= argc) return wrong("%s needs a value", arg);
    apply(st, row->opt, row->value ? argv[++i] : nullptr);
  }
  return -1;
}
void startup_apply_headless_env(StartupState &st) {
  if (!host_env_on(HOST_ENV_HEADLESS)) return;
  g_headless = 1;
  st.suppress_launcher = true;
}
