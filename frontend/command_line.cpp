/*
 * Turns the program's arguments into StartupState fields by matching each one against a single
 * option table and switching on its Opt value. Several fields keep pointers into argv, so argv
 * must outlive the state. A dashed word that matches no row is skipped silently, while a bare word
 * becomes the BIOS path if none was given yet. The headless environment switch has the same effect
 * as the --headless option.
 */
#include "frontend/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frontend/host_env.h"
#include "frontend/host_settings.h"

namespace {

enum class Opt {
  Bios, Game, Disc, DebugPort, MemcardDir, Renderer, WindowTitle, Launcher, NoLauncher, Headless,
  Netplay, NetSlot, NetInputPlayer, NetBind, NetPeer, NetDelay, NetSessionId
};

struct OptionRow {
  const char *name;
  Opt opt;
  // Must agree with apply: a row marked false passes a null value, so its case there may not read
  // v.
  bool takes_value;
};

const OptionRow kOptions[] = {
    {"--bios", Opt::Bios, true},
    {"--game", Opt::Game, true},
    {"--disc", Opt::Disc, true},
    {"--debug-port", Opt::DebugPort, true},
    {"--memcard-dir", Opt::MemcardDir, true},
    {"--renderer", Opt::Renderer, true},
    {"--window-title", Opt::WindowTitle, true},
    {"--launcher", Opt::Launcher, false},
    {"--no-launcher", Opt::NoLauncher, false},
    {"--headless", Opt::Headless, false},
    {"--netplay", Opt::Netplay, false},
    {"--net-slot", Opt::NetSlot, true},
    {"--net-input-player", Opt::NetInputPlayer, true},
    {"--net-bind", Opt::NetBind, true},
    {"--net-peer", Opt::NetPeer, true},
    {"--net-delay", Opt::NetDelay, true},
    {"--net-session-id", Opt::NetSessionId, true},
};

// atoi's reading without its undefined overflow: saturates at the int range.
int to_int(const char *s) {
  // strtoll saturates at its own range first, so very long digits are fine too: "99999999999" ends
  // as 2147483647, and text without digits gives 0.
  long long v = std::strtoll(s, nullptr, 10);
  if (v > 0x7FFFFFFFLL) return 0x7FFFFFFF;
  if (v < -0x7FFFFFFFLL - 1) return -0x7FFFFFFF - 1;
  return (int)v;
}

void copy_address(char (&field)[64], const char *value) {
  std::snprintf(field, sizeof field, "%s", value); // keeps at most 63 characters
}

void apply(StartupState &st, Opt opt, const char *v) {
  PsxNetplayConfig &net = st.net;
  switch (opt) {
  case Opt::Bios:
    st.bios_path = v;
    st.bios_given = st.bios_on_command_line = true;
    break;
  case Opt::Game: st.cli_game = v; break;
  case Opt::Disc: st.cli_disc = v; break;
  // The option has no effect here, but its value is still consumed; otherwise the port number
  // would be taken for a positional BIOS path.
  case Opt::DebugPort: break;
  case Opt::MemcardDir: st.cli_memcard_dir = v; break;
  case Opt::Renderer:
    // An unknown renderer name leaves the override as it was, so the configured renderer stays in
    // force.
    if (!std::strcmp(v, "software")) st.renderer_override = 0;
    else if (!std::strcmp(v, "opengl")) st.renderer_override = 1;
    else if (!std::strcmp(v, "vulkan")) st.renderer_override = 2;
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
    // Each netplay option switches netplay on by itself, so --net-slot works without --netplay.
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
  }
}

} // namespace

void startup_parse_command_line(StartupState &st, int argc, char **argv) {
  st.argc = argc;
  st.argv = argv;
  for (int i = 1; i < argc; ++i) {
    const char *arg = argv[i];
    const OptionRow *row = nullptr;
    // An option that needs a value does not match when it is the last argument. It then falls
    // through to the dash test and is skipped, so argv is never read past its end.
    for (const OptionRow &r : kOptions)
      if (!std::strcmp(arg, r.name) && (!r.takes_value || i + 1 < argc)) row = &r;
    if (row) {
      apply(st, row->opt, row->takes_value ? argv[++i] : nullptr);
      continue;
    }
    if (arg[0] == '-') continue;
    // A bare word never replaces an earlier BIOS choice, but a later --bios does, because apply
    // stores its value without checking this flag.
    if (!st.bios_on_command_line) {
      st.bios_path = arg;
      st.bios_given = st.bios_on_command_line = true;
    } else {
      std::fprintf(stderr,
                   "vantrelix: ignoring unexpected positional argument after BIOS selection: %s\n",
                   arg);
    }
  }
}

void startup_apply_headless_env(StartupState &st) {
  // The switch can only turn headless on; when it is off, a --headless given on the command line
  // still stands.
  if (!host_env_on(HOST_ENV_HEADLESS)) return;
  g_headless = 1;
  st.suppress_launcher = true;
}
