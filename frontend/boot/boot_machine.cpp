// The machine boot in its fixed order, the run and the end of play.
#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/bus/cpu_record.h"
#include "core/dispatch/dispatch.h"
#include "core/interp/interp.h"
#include "core/irq/irq.h"
#include "core/diag/diag.h"
#include "core/bus/store_diag/store_diag.h"
#include "debug/commands/video/gpu_ws_commands.h"
#include "debug/commands/video/vram_gl_commands.h"
#include "debug/commands/commands.h"
#include "frontend/audio/audio.h"
#include "frontend/diag/diag.h"
#include "frontend/mod_setters/mod_setters.h"
#include "platform/fatal_halt/fatal_halt.h"
#include "devices/dma/dma.h"
#include "devices/mdec/mdec.h"
#include "devices/sio/memcard.h"
#include "devices/sio/pad.h"
#include "devices/sio/sio.h"
#include "devices/spu/spu.h"
#include "devices/spu/spu_shadow.h"
#include "disc/cdrom/cdrom.h"
#include "disc/image/disc_identity.h"
#include "disc/image/disc_path.h"
#include "config/game_options/game_options.h"
#include "frontend/bios_path/bios_path.h"
#include "frontend/boot/boot.h"
#include "frontend/video/host_video.h"
#include "frontend/video/video.h"
#include "frontend/video/video_cadence.h"
#include "frontend/video/video_window.h"
#include "debug/freeze/freeze.h"
#include "frontend/turn/host_turn.h"
#include "frontend/turn/sdl_host.h"
#include "frontend/turn/turn.h"
#include "frontend/disc_choice/disc_choice.h"
#include "frontend/boot/host_boot.h"
#include "core/netplay/netplay.h"
#include "frontend/host_links/host_links.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/input/keymap/keymap.h"
#include "frontend/input/input.h"
#include "frontend/launcher/launcher_warning.h"
#include "frontend/runtime_paths/runtime_paths.h"
#include "frontend/startup/startup.h"
#include "frontend/startup/startup_steps.h"
#include "gpu/gpu.h"
#include "gpu/gpu_vblank.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "platform/env/env.h"
#include "platform/paths/paths.h"
#include "platform/verbose/verbose.h"
#include "savestate/requests/requests.h"
#include "savestate/slots/slots.h"

namespace fs = std::filesystem;

// Lives for the whole run: the scheduler and every translated function
// hold a pointer to it.
// A load-state edge as the debug server's record.
static int load_edge(u64 seq, DebugLoadEdge *out) {
  LoadTransitionRecord r;
  // A sequence number with no record gives 0 and leaves *out untouched, so the caller must test
  // the result before reading it. present_ring_event follows the same rule.
  if (!load_transition_get(seq, &r)) return 0;
  *out = DebugLoadEdge{r.frame, r.host_ms, r.cd_read, r.loading, r.accel, r.loading_vblanks};
  return 1;
}

// The present ring as the debug server's record.
static int present_ring_event(u64 seq, DebugPresentEvent *out) {
  PresentRecord r;
  if (!present_ring_get(seq, &r)) return 0;
  *out = DebugPresentEvent{r.frame,        r.width,        r.height,           r.presented_width,
                           r.nw_extra,     r.kind,         r.fallback,         r.ws_game_mode,
                           r.ws_native_43, r.frames_since_tag, r.gte_verts, r.overhangs};
  return 1;
}

// Static storage matters because boot_run hands out addresses inside this object, such as cop0[12]
// and cop0[13], and those must stay valid even while exit handlers run.
static CPUState s_cpu;

static bool env_on(const char *name) {
  const char *v = psx_env_value(name);
  // Only the first character is tested: unset, empty, "0" and "01" are off, while "1", "yes" and
  // even "off" are on.
  return v && v[0] && v[0] != '0';
}

std::string boot_mount_failure_text(const fs::path &mount) {
  // The path is resolved a second time only for the message: the resolved file is shown when it
  // differs from the selected one, and the resolver's own message is added when it has one.
  const VantrelixV4::DiscPathResolution r = VantrelixV4::resolve_disc_path(mount);
  std::string text = "The disc image was found and verified, but the CD-ROM drive could not mount "
                     "it, so the game would boot with an empty drive.\n\nSelected:\n" +
                     mount.string();
  if (!r.mount_path.empty() && r.mount_path != mount) text += "\nMounted as:\n" + r.mount_path.string();
  if (!r.message.empty()) text += "\n\n" + r.message;
  return text + "\n\nIf this is a .cue, check that every FILE line it names exists next to it; "
                "selecting the .bin directly also works.";
}

static void apply_command_line_overrides(StartupState &st) {
  // A negative override means the command line named no renderer, because 0 is itself a valid
  // choice.
  if (st.renderer_override >= 0) g_video_renderer = st.renderer_override;
  if (st.window_title_override) st.window_title = st.window_title_override;
  if (st.cli_memcard_dir) {
    st.memcard_dir = startup_cli_memcard_dir(st);
    // Both card paths are emptied so that memcard_init_slots later receives null paths together
    // with the new directory. A configured card path left here would still be passed along and
    // compete with the command-line folder.
    st.card_path[0].clear();
    st.card_path[1].clear();
  }
}

// These counters are globals of the process and outlive a session. boot_run can be entered again
// for a rematch, so they return to their starting values before the BIOS is loaded; otherwise the
// new machine would begin with the call depths, cycle count and frame count of the last one.
static void reset_session(void) {
  psx_cycles_reset_for_boot();
  starvation_ring_reset();
  gpu_vblank_clear_deferred_present();
  g_debug_current_func_addr = 0;
  g_debug_last_store_pc = 0;
  g_call_unit_depth = 0;
  g_psx_dispatch_depth = 0;
  present_session_reset();
  host_turn_reset_frame_count();
}

// The controller dead zone of game.toml, else of settings.toml; -1 for none.
static int general_deadzone(const StartupState &st) {
  // Zero is a real dead zone, so the test is for a negative value and not for zero. With -1 from
  // the game and 12 in the settings the result is 12; with 0 from the game it stays 0.
  if (st.further_deadzone >= 0) return st.further_deadzone;
  return st.settings_has_further_deadzone ? st.settings_further_deadzone : -1;
}

// The players' devices, then which pads exist and of what type.
static void hand_out_players(const StartupState &st) {
  for (int p = 0; p < 2; ++p) {
    PlayerInput &pl = g_players[p];
    pl.pad_mode = st.player_mode[p];
    // The latch starts set for both players, whatever pad mode they chose; the mode itself is
    // applied to the emulated ports further down.
    pl.analog_latched = 1;
    player_input_set_device(&pl, st.player_device[p].c_str());
    pl.deadzone = st.player_deadzone[p];
  }
  if (st.net.enabled) {
    // In netplay both ports get a fixed session layout, and the early return keeps the local
    // devices from changing which pads exist or what type they are.
    sio_netplay_canonicalize_session_pads(2);
    return;
  }
  // The first port also counts as connected when developer input is enabled, even if player one
  // has no device. The second port depends on its device alone.
  sio_set_pad_connected(0, dev_any_input_enabled() || g_players[0].kind != PLAYER_NONE);
  sio_set_pad_connected(1, g_players[1].kind != PLAYER_NONE);
  for (int slot = 0; slot < 2; ++slot) {
    // A keyboard is presented as a digital pad whatever mode was configured. For example, a
    // keyboard with an analog pad_mode gets the digital type, so analog starts off and the pad is
    // not config capable.
    const int type = g_players[slot].kind == PLAYER_KEYBOARD ? PAD_MODE_DIGITAL : g_players[slot].pad_mode;
    // Modes numbered below PAD_MODE_DIGITAL start in analog, with all four stick axes centred at
    // 0x80. A mode above it starts without analog but still answers as config capable, since the
    // next call excludes only the digital mode.
    sio_set_pad_analog(slot, type < PAD_MODE_DIGITAL, 0x80, 0x80, 0x80, 0x80);
    sio_set_pad_config_capable(slot, type != PAD_MODE_DIGITAL);
  }
}

static void apply_disc_speed(const VantrelixV4::GameConfig *g) {
  const std::string speed = g ? g->runtime.disc_speed : std::string();
  // The text maps to a divisor: "instant" gives 0, "4x" gives 4, "2x" gives 2, and anything else,
  // including no game config, gives 1.
  int divisor = speed == "instant" ? 0 : speed == "4x" ? 4 : speed == "2x" ? 2 : 1;
  // Zero is the instant setting, so a mod's divisor counts from 0 upwards and only a negative
  // value means that no mod asked for a speed.
  if (g_mod_disc_speed_divisor >= 0) divisor = g_mod_disc_speed_divisor;
  cdrom_set_game_speed(divisor);
  // The mod's instant rate goes first, then the game's, and if neither is positive the drive keeps
  // the rate it already has. With a mod rate of 0 and a game rate of 40, the budget set is 40.
  int budget = g_mod_disc_instant_rate > 0 ? g_mod_disc_instant_rate : 0;
  if (!budget && g && g->runtime.instant_max_per_frame > 0) budget = (int)g->runtime.instant_max_per_frame;
  if (budget) cdrom_set_instant_rate(budget);
  if (divisor != 1)
    plat_verbose("vantrelix: disc speed divisor=%d (applied post-BIOS, instant budget %d/frame)\n",
                 divisor, cdrom_get_instant_rate());
}

// The result is 1 on every path. The disc check does not decide whether play may start; it only
// supplies the facts from which startup_netplay_refusal words its message.
static int refuse_netplay(const StartupState &st, const fs::path &mount) {
  NetplayDiscCheck check;
  if (mount.empty()) {
    check.accepted = true; // nothing mounted: only a launcher-verified disc would do
  } else {
    const VantrelixV4::GameConfig *g = st.game ? &*st.game : nullptr;
    const VantrelixV4::DiscIdentity id = VantrelixV4::identify_disc(
        mount, g ? g->id : std::string(), g ? g->disc_crc : 0, g && g->has_disc_crc,
        g && g->has_disc_crc, g ? &g->netplay_disc : nullptr);
    check.accepted = id.opened && id.netplay_ok;
    check.reason = id.netplay_message;
    check.has_fingerprint = !id.toc_sha256.empty();
  }
  std::fputs(startup_netplay_refusal(st.net, check).c_str(), stderr);
  return 1;
}

static void configure_savestates(const StartupState &st, const BiosRegistry &reg, u32 entry) {
  // Without a known game entry neither save states nor rewind are configured, and PSX_LOAD_SLOT is
  // not looked at, because the entry address is part of what both are configured with.
  if (!entry) return;
  const PsxBiosBackend *bundled = bios_registry_bundled(reg);
  savestate_configure(st.memcard_dir.string().c_str(), memory_get_bios_checksum(), entry,
                      psx_bios_image.bundled ? "reduzere" : "scph1001",
                      bundled ? bundled->image->image_wordsum : 0);
  startup_remove_stale_files_in(savestate_dir()); // the slots' own folder
  psx_rewind_set_depth(g_rewind_depth);
  psx_rewind_set_interval(g_rewind_interval);
  psx_rewind_configure(memory_get_bios_checksum(), entry);
  if (const char *slot_text = psx_env_value("PSX_LOAD_SLOT")) {
    const int slot = std::atoi(slot_text);
    // The cast turns a negative slot into a huge number, so one comparison enforces 0 to 11: -1
    // becomes 4294967295 and is ignored. Text that is not a number reads as slot 0.
    if ((unsigned)slot <= 11u && savestate_request_load(slot))
      std::printf("vantrelix: PSX_LOAD_SLOT=%d staged\n", slot);
  }
}

static u32 env_address(const char *name, u32 fallback) {
  const char *v = psx_env_value(name);
  // Base 0 lets the prefix pick the notation: "0x1000" is hexadecimal, "4096" is decimal and
  // "010000" is octal, and all three give the same address.
  return v && v[0] ? (u32)std::strtoul(v, nullptr, 0) : fallback;
}

static void arm_diagnostic_traces(void) {
  if (env_on("PSX_PARITY_TRACE")) {
    const u32 tcb = env_address("PSX_PARITY_TCB", 0xA000E35Cu);
    const u32 trigger = env_address("PSX_PARITY_TRIGGER", 0x800CD3F8u);
    u32 watch[6] = {0x801FEB78u, 0x8006D9ACu, 0x800CD3F8u, 0x800CD3FCu, 0x800CD404u, 0x800200F4u};
    int count = 6;
    const char *list = psx_env_value("PSX_PARITY_WATCH");
    if (list && list[0]) {
      // A given list replaces the six default addresses instead of adding to them, so counting
      // starts again from zero.
      count = 0;
      // At most six addresses fit in watch, and the loop bound protects the array. Empty items
      // take no place: "0x80010000,,0x80010004" gives a count of 2, and a seventh address is
      // ignored.
      for (const char *p = list; *p && count < 6;) {
        const char *comma = std::strchr(p, ',');
        const std::string item(p, comma ? (size_t)(comma - p) : std::strlen(p));
        if (!item.empty()) watch[count++] = (u32)std::strtoul(item.c_str(), nullptr, 0);
        if (!comma) break;
        p = comma + 1;
      }
    }
    parity_trace_config(tcb, trigger, 0x88, 0, watch, count);
    parity_trace_arm(1);
    std::printf("vantrelix: parity trace ARMED tcb=0x%08X trigger=0x%08X (%d watch)\n", tcb, trigger, count);
    std::fflush(stdout);
  }
  // The parity trace brings the device trace with it; PSX_DEVTRACE arms the device trace alone.
  if (env_on("PSX_PARITY_TRACE") || env_on("PSX_DEVTRACE")) {
    device_trace_arm(1);
    std::printf("vantrelix: device-event trace ARMED\n");
    std::fflush(stdout);
  }
}

// The scheduler returns only when the guest's top level reached pc 0: a
// game on the console never does that, so the run ends as a failure. (The
// player ends play by closing the window or with a signal, which exit 0.)
static int end_of_play(void) {
  // Both flags are needed: the session must have come from the lobby and netplay_soft_exit must
  // have asked to go back. This path ends with 0 and skips the failure report and
  // shutdown_runtime, since the teardown has already done the session's share.
  if (g_netplay_return_to_lobby && g_netplay_from_lobby) {
    teardown_game_session_keep_lobby();
    psx_lobby_disconnect();
    SDL_Quit();
    return 0;
  }
  char trace[4096];
  // The trace is written first, while s_cpu and guest memory still hold the final state, so it
  // exists before a halt or the shutdown. traced is true only if both the path and the file
  // worked, and the last message names the file only then.
  const bool traced = plat_diag_path("psx_cps_exit_trace.json", trace, sizeof trace) &&
                      boot_write_exit_trace(&s_cpu, trace);
  if (env_on("PSX_EXIT_HALT"))
    psx_fatal_halt("top-level dispatch returned PC=0 (abnormal boot exit — inspect live)");
  plat_verbose("vantrelix: execution completed, PC=0x%08X\n", s_cpu.pc);
  plat_verbose("vantrelix: [slice diag] slice_fired=%llu slice_irq_taken=%llu dirty_insns=%llu "
               "exit_pc=0x%08X reason=%u iter=%u dispatchable=%u dirty=%u in_text=%u want=%u\n",
               (unsigned long long)g_slice_fired, (unsigned long long)g_slice_irq_taken,
               (unsigned long long)g_dirty_ram_insns_run, g_slice_exit_pc, g_slice_exit_reason,
               g_slice_exit_iter, g_slice_exit_dispatchable, g_slice_exit_dirty, g_slice_exit_in_text,
               g_slice_exit_want);
  std::fprintf(stderr,
               "vantrelix: play stopped abnormally: the guest's code ran out at address 0x%08X%s%s\n",
               s_cpu.pc, traced ? "; the exit trace is in " : "", traced ? trace : "");
  // The status from shutdown_runtime is not needed here, because this way out reports failure in
  // any case.
  shutdown_runtime();
  host_frontend_destroy();
  SDL_Quit();
  return 1;
}

// A --bios that is not what boots (missing, or a build that boots its own
// image) is said once, so the player knows which BIOS runs.
static void say_if_cli_bios_unused(const StartupState &st, const fs::path &bios) {
  if (!st.cli_bios || !*st.cli_bios) return;
  const fs::path named = resolve_bios_path(st.cli_bios, st.argv0() ? st.argv0() : "");
  std::error_code ec;
  // The error code form does not throw when a file is missing. It returns false instead, so a
  // --bios path that does not exist leads to the message below.
  if (fs::equivalent(named, bios, ec)) return;
  std::fprintf(stderr, "vantrelix: --bios %s is not used; booting %s\n", st.cli_bios, bios.string().c_str());
}

// Chooses the BIOS and disc, builds the devices, opens the window, connects the debug hooks to
// s_cpu and then stays in psx_scheduler_run until the guest stops. Each failed step before that
// returns 1 straight away, without calling shutdown_runtime.
int boot_run(StartupState &st, const BootOptions &opt) {
  // Counts boots in this process. It is raised only once a BIOS and a disc have been settled, so a
  // boot given up before that does not turn the next one into a rematch.
  static int s_emu_session = 0;
  const VantrelixV4::GameConfig *g = st.game ? &*st.game : nullptr;
  const u32 entry = g ? g->entry_pc : 0;
  host_links_install();
  apply_command_line_overrides(st);

  BiosChoiceInput bios_in;
  bios_in.bios_path = st.bios_path;
  bios_in.bios_given = st.bios_given;
  bios_in.argv0 = st.argv0();
  bios_in.reduzere_allowed = st.reduzere_allowed;
  if (!st.picker_game_name.empty()) bios_in.picker_game_name = st.picker_game_name;
  psx_bios_install_registry(opt.bios.rows, opt.bios.count);
  const fs::path bios = bios_choose_for_startup(opt.bios, bios_in);
  if (bios.empty()) {
    std::fputs("vantrelix: no BIOS selected; exiting.\n", stderr);
    return 1;
  }
  say_if_cli_bios_unused(st, bios);

  DiscChoiceInput disc_in;
  disc_in.has_game_config = st.game_config_path.has_value();
  disc_in.cli_disc = st.cli_disc;
  disc_in.configured = st.disc_path;
  disc_in.expected_id = g ? g->id : std::string();
  disc_in.argv0 = st.argv0();
  disc_in.picker_game_name = bios_in.picker_game_name;
  const DiscChoice disc = disc_choose_for_startup(disc_in);
  st.disc_path = disc.path;
  // A disc that was named but refused ends the run: booting an empty drive
  // instead would hide what went wrong.
  if (st.disc_path.empty() && (st.game_config_path || disc.refused)) {
    std::fputs(disc.refused ? "vantrelix: the disc image cannot be used; exiting.\n"
                            : "vantrelix: no disc image selected; exiting.\n",
               stderr);
    return 1;
  }

  const std::string bios_text = bios.string();
  // A mod's disc takes the place of the chosen one for mounting only. st.disc_path keeps the
  // player's own selection, while every later step that reads the disc uses mount.
  fs::path mount = VantrelixV4::mod_runtime_effective_disc_path();
  if (!mount.empty())
    std::printf("vantrelix: stock disc remains %s; mounting private mod cache %s\n",
                st.disc_path.string().c_str(), mount.string().c_str());
  else
    mount = st.disc_path;
  const std::string mount_text = mount.string();

  const int session = s_emu_session++;
  const char *rematch = session > 0 ? " (rematch)" : "";
  std::printf("vantrelix: loading BIOS from %s%s\n", bios_text.c_str(), rematch);
  reset_session();
  // The BIOS must pass before memory_init and the device set-up, so a rejected image ends the boot
  // with none of the devices initialised.
  if (!validate_bios_for_launch(opt.bios, bios)) {
    std::fprintf(stderr, "vantrelix: BIOS activate failed for %s%s\n", bios_text.c_str(), rematch);
    return 1;
  }
  memory_init(bios_text.c_str());
  host_video_select_backend();
  gpu_init();
  host_video_apply_options();
  dma_init();
  mdec_init();
  timers_init();
  interrupts_init();
  sio_init();
  psx_event_step_conservative_env_init();
  hand_out_players(st);
  spu_shadow_set_enabled(g_audio_spu_hq);
  if (g_audio_spu_hq == 1) plat_verbose("vantrelix: SPU float-shadow enabled (verified-enhancement)\n");
  spu_init();
  // A null path stands for a deliberately empty drive, which is allowed when no game was
  // configured. The check below separates that from a path that was given but did not mount, which
  // ends the boot.
  cdrom_init(mount_text.empty() ? nullptr : mount_text.c_str());
  if (!mount.empty() && !cdrom_has_disc()) {
    launcher_warning("Disc Could Not Be Mounted", boot_mount_failure_text(mount).c_str());
    return 1;
  }
  if (g)
    for (const auto &route : g->runtime.warm_cd_routes) {
      cdrom_register_warm_route(route.arm_lba, route.lbas.data(), (s32)route.lbas.size(),
                                route.instant_max_per_frame);
      plat_verbose("vantrelix: warm CD route armed at LBA %d (%zu entries, %d sectors/frame)\n",
                   route.arm_lba, route.lbas.size(), route.instant_max_per_frame);
    }
  if (!mount.empty()) {
    // The empty id and the absent checksum mean that nothing is compared here; the disc is read
    // only for the region and serial that are printed.
    const VantrelixV4::DiscIdentity id = VantrelixV4::identify_disc(mount, "", 0, false, false, nullptr);
    if (!id.region.empty())
      std::printf("vantrelix: disc region %s (serial %s)\n", id.region.c_str(), id.boot_serial.c_str());
  }
  if (g) boot_text_image_guard(g->exe_path, g->load_address, mount);
  mod_runtime_enable_disc_patches();
  apply_disc_speed(g);

  // These strings are named locals because cards holds raw pointers into them. Pointers taken from
  // temporaries would dangle before memcard_init_slots reads them.
  const std::string card_dir = st.memcard_dir.string(), card1 = st.card_path[0].string(),
                    card2 = st.card_path[1].string();
  const MemcardBinding cards = {card1.empty() ? nullptr : card1.c_str(), st.card_enabled[0],
                                card2.empty() ? nullptr : card2.c_str(), st.card_enabled[1]};
  memcard_init_slots(card_dir.c_str(), &cards);
  // Exit handlers and the heartbeat belong to the process, so only the first session sets them up;
  // a rematch would otherwise register them again. Handlers run in reverse order, which saves the
  // game options before the memory cards are flushed.
  if (session < 1) {
    std::atexit([] { memcard_flush_all(); });
    std::atexit(game_options_save_now);
    freeze_set_present_source([](u32 *slow, int *vsync_off) {
      *slow = g_present_slow_count;
      *vsync_off = g_present_vsync_disabled;
    });
    freeze_heartbeat_start("psx-runtime");
  }
  if (entry) fntrace_set_game_range(entry);

  if (g_headless) {
    plat_verbose("vantrelix: headless frontend enabled\n");
  } else {
    host_video_set_identity(st.window_title.c_str(), st.argv0());
    host_video_set_deadzones(st.player_deadzone[0], st.player_deadzone[1], general_deadzone(st));
    // The window's title and dead zones are handed over before it is created, and the cadence is
    // applied only after creation succeeded. A headless run skips all of this but still gets the
    // vblank callback below.
    if (host_frontend_create() != 0) return 1;
    apply_present_cadence();
    startup_show_unkept_once(st, exe_dir_from_argv(st.argv0()));
  }
  gpu_set_vblank_callback(sdl_vblank_present);
  // A netplay session stops here, with the machine built but before the CPU is reset, so the
  // scheduler never runs for it.
  if (st.net.enabled) return refuse_netplay(st, mount);

  psx_cpu_reset(&s_cpu);
  boot_bios_hle_apply(boot_bios_hle_request(st.bios_hle, st.bios_hle_keep_intro, st.fast_boot, entry));
  // The start values go in after psx_cpu_reset, which could otherwise overwrite them. Execution
  // begins at the MIPS reset vector in the BIOS ROM, with the status register's BEV bit set so
  // that exceptions use the ROM vectors at first.
  s_cpu.pc = 0xBFC00000u;
  s_cpu.cop0[12] = 0x00400000u;
  host_keymap_load_found(exe_dir_from_argv(st.argv0()).c_str());
  configure_savestates(st, opt.bios, entry);
  boot_failure_watch_install(mount_text);
  // The bus and the interrupt code receive the addresses of the status and cause registers, not
  // their values, so they work on the same registers as the running CPU.
  memory_set_sr_ptr(&s_cpu.cop0[12]);
  psx_irq_set_cause_ptr(&s_cpu.cop0[13]);
  debug_server_set_cpu(&s_cpu);
  debug_commands_set_stack_profile(stack_profile_json);
  debug_commands_set_native_wide(psx_ws_set_native_wide, psx_ws_get_native_wide);
  debug_commands_set_present_ring(present_ring_total, present_ring_event);
  debug_commands_set_audio_out(psx_audio_out_stats);
  debug_commands_set_fmv_config(debug_get_fmv_config);
  const DebugLoadTuning tuning = {&g_turbo_loads_enabled, &g_turbo_loads_frames, &g_turbo_audio_sink_enabled,
                                  &g_turbo_audio_sink_active, &g_turbo_audio_sink_frames, load_transition_total,
                                  load_edge};
  debug_commands_set_load_tuning(&tuning);
  psx_selfcheck_init(&s_cpu, memory_get_bios_checksum(), entry);
  plat_verbose("vantrelix: executing from PC=0x%08X\n", s_cpu.pc);
  plat_verbose("vantrelix: thread scheduler = %s (PSX_HLE_SCHEDULER)\n",
               psx_hle_scheduler_enabled() ? "HLE (deterministic TCB)" : "LLE (host fibers)");
  // Buffered start-up lines are pushed out now, because the next calls may run for hours or end
  // the process abruptly.
  std::fflush(stdout);
  arm_diagnostic_traces();
  psx_scheduler_run(&s_cpu);
  return end_of_play();
}
