// The services whose owners are not built yet must behave as "nothing there":
// no events, idle registers, declining loaders, hooks without effect.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>

#include "core/diag/diag.h"
#include "core/bus/store_diag/store_diag.h"
#include "core/diag/crash_trace.h"
#include "core/diag/debug_server.h"
#include "core/diag/trace_hooks.h"
#include "devices/dma/dma.h"
#include "devices/mdec/mdec.h"
#include "devices/sio/sio.h"
#include "devices/spu/spu.h"
#include "disc/cdrom/cdrom.h"
#include "frontend/turn/turn.h"
#include "frontend/input/diag_hooks/diag_hooks.h"
#include "platform/host_time/host_time.h"
#include "frontend/turn/sdl_host.h"
#include "gpu/gpu.h"
#include "gpu/ws/ws.h"
#include "core/hooks/mod_runtime/mod_runtime.h"
#include "core/hooks/overlay_capture/overlay_capture.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "core/hooks/netplay_rollback/netplay_rollback.h"
#include "core/hooks/savestate_hooks/savestate_hooks.h"
#include "core/hooks/text_xlate/text_xlate.h"

namespace {

// A query takes an interrupt mask and returns the cycles until such an interrupt; 0xFFFFFFFF means
// that none is coming. The name only labels a failure.
struct IrqQuery {
  const char *name;
  u32 (*fn)(u32);
};

const IrqQuery kIrqQueries[] = {
    {"sio_cycles_to_irq", sio_cycles_to_irq},
};

// A port with the value it must read while its device does nothing, both before and after the
// writes of run_every_hook.
struct PortRead {
  const char *name;
  u32 (*fn)(u32);
  u32 addr;
  u32 idle;
};

// Idle is not zero everywhere: the SIO data port reads 0xFF and its status 0x0005. A device that
// starts to answer must have its row changed here.
const PortRead kPortReads[] = {
    {"MDEC data", mdec_read, 0x1F801820u, 0},
    {"SIO data", sio_read, 0x1F801040u, 0xFF},
    {"SIO status", sio_read, 0x1F801044u, 0x0005},
    {"SIO control", sio_read, 0x1F80104Au, 0},
    {"SPU main volume", spu_read, 0x1F801D80u, 0},
    {"SPU status", spu_read, 0x1F801DAEu, 0},
};

struct Flag {
  const char *name;
  int (*fn)(void);
};

// The table below holds functions without arguments, so this one fixes the argument at 30.
int mdec_recent_30(void) { return mdec_recently_active(30); }

// Zero is the quiet answer for every row, also for psx_mod_widescreen_x_margin, which returns a
// margin and not a yes or no. The two menu rows take their function pointers from the default
// menus once, when the table is initialised.
const Flag kQuietFlags[] = {
    {"dma_cdrom_transfer_active", dma_cdrom_transfer_active},
    {"sio_card_protocol_active", sio_card_protocol_active},
    {"sio_hold_present_for_card", sio_hold_present_for_card},
    {"sio_card_should_hold_imask_bit7", sio_card_should_hold_imask_bit7},
    {"mdec_recently_active(30)", mdec_recent_30},
    {"cdrom_load_in_progress", cdrom_load_in_progress},
    {"psx_selfcheck_enabled", psx_selfcheck_enabled},
    {"psx_start_consumer_enabled", psx_start_consumer_enabled},
    {"psx_start_bisect_enabled", psx_start_bisect_enabled},
    {"psx_rewind_needs_present", psx_rewind_needs_present},
    {"psx_savestate_menu_needs_present", psx_savestate_menu_needs_present},
    {"overlay_fp_enabled", overlay_fp_enabled},
    {"overlay_loader_shadow_native_thread_switch_bail", overlay_loader_shadow_native_thread_switch_bail},
    {"parity_trace_is_armed", parity_trace_is_armed},
    {"psx_mod_widescreen_x_margin", psx_mod_widescreen_x_margin},
    {"psx_selfcheck_replay_input", psx_selfcheck_replay_input},
    {"psx_selfcheck_resim_active", psx_selfcheck_resim_active},
    {"psx_selfcheck_input_locked", psx_selfcheck_input_locked},
    {"host turn: save-state menu open", host_turn_default_menus()->menu_is_open},
    {"host turn: rewind browser open", host_turn_default_menus()->rewind_is_open},
};

// Drives every hook and write once, as the machine would.
void run_every_hook() {
  // Each address goes to all four devices, not just to its owner. sio_write, for one, also gets
  // the MDEC address 0x1F801820, so a write meant for another device must leave the idle values
  // alone too.
  for (const PortRead &p : kPortReads) {
    mdec_write(p.addr, 0xE0000000u);
    sio_write(p.addr, 0x40);
    spu_write(p.addr, 0xFFFF);
    cdrom_write(p.addr, 0x03);
  }
  gpu_ws_prepass_linked_list(0x100000u);
  gpu_set_vblank_callback(sdl_vblank_present);
  sio_advance(1000);
  sio_tick(0);
  sio_card_handoff_on_imask(0x80, 0);
  sio_vyl_card_unstick_pump();
  sio_netplay_canonicalize_session_pads(2);
  cdrom_advance(1000);
  cdrom_notify_game_started();
  // The polls get null as their first argument. A service that begins to read through it will
  // crash here, and this call then needs a real object.
  savestate_poll(nullptr, 0x80010000u);
  psx_selfcheck_poll(nullptr, 0x80010000u);
  psx_rewind_poll(nullptr, 0x80010000u);
  boot_state_trigger_capture(nullptr);
  overlay_loader_init("cache", "game", 0x12345678u);
  overlay_loader_note_code_write();
  overlay_loader_resync_validation_after_restore();
  overlay_loader_shadow_escape_fixup(7);
  overlay_loader_shadow_scheduler_escape_fixup();
  // The two capture hooks form a pair around one transfer, so they get the same address and
  // length.
  overlay_capture_before_dma(0x10000u, 2048);
  overlay_capture_on_dma(0x10000u, 2048, nullptr);
  mod_runtime_on_dispatch(0x80010000u);
  mod_runtime_on_vblank();
  text_xlate_on_dispatch(nullptr, 0x80010000u);
  // The rectangle covers the whole of video memory, 1024 by 512, the largest upload there can be.
  text_xlate_vram_upload(0, 0, 1024, 512);
  debug_server_poll();
  debug_server_trace_ram_read_watch(0x100, 1);
  debug_server_log_restore_event(1, 0x80010000u);
  debug_server_log_thread_event(2, nullptr, 1, 2, 3);
  debug_server_log_sio_write(0x1F801040u, 1, 4);
  debug_server_trace_dispatch(0xBFC00000u);
  debug_server_trace_write_check(0x100, 0, 1, 4);
  debug_server_trace_mmio_read(0x1F801070u, 0, 4);
  debug_server_trace_mmio_write(0x1F801070u, 0, 4);
  debug_server_wait_if_paused();
  device_trace_note(2, 1);
  parity_trace_record(0, 0x80010000u, 0, 0, 0x80010000u, nullptr, nullptr);
  parity_trace_note_write(0x100, 4, 0x80010000u);
  psx_unknown_dispatch_record(0x80010000u, 0x10000u, 0, 0, 0);
  psx_crash_trace_dump("seams test", nullptr);
}

// The same checks run twice with run_every_hook between them. The first pass shows the starting
// state, the second that no write or hook left a trace in it.
TEST(Seams, DevicesRaiseNoEventsAndPortsStayIdleWhateverIsWritten) {
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "before any write" : "after every hook ran");
    for (const IrqQuery &q : kIrqQueries) {
      // No bit, single bits 2, 3 and 7, and all bits: the answer must not depend on which
      // interrupts are asked about.
      for (u32 mask : {0u, 0x4u, 0x8u, 0x80u, 0xFFFFFFFFu})
        EXPECT_EQ(q.fn(mask), 0xFFFFFFFFu) << q.name << " mask " << mask;
    }
    for (const PortRead &p : kPortReads) EXPECT_EQ(p.fn(p.addr), p.idle) << p.name;
    EXPECT_EQ(sio_get_seq(), 0u);
    if (pass == 0) run_every_hook();
  }
}

// Zero means "not handled" from the loaders and "nothing" from the rest. The null arguments show
// that a declining call does not need its pointers.
TEST(Seams, QueriesAndLoadersDecline) {
  for (const Flag &f : kQuietFlags) EXPECT_EQ(f.fn(), 0) << f.name;
  EXPECT_EQ(overlay_loader_dispatch(nullptr, 0x80100000u), 0);
  EXPECT_EQ(overlay_loader_call_native(nullptr, 0x80100000u), 0);
  EXPECT_EQ(overlay_loader_is_candidate(0x100000u), 0);
  EXPECT_EQ(overlay_loader_get_inprogress(), 0u);
  EXPECT_EQ(overlay_loader_active_write_check(0x100000u, 4), 0);
  EXPECT_EQ(overlay_fp_log(0x80100000u, nullptr, nullptr, 1), 0u);
  EXPECT_EQ(psx_rewind_slide(), 0.0f);
  EXPECT_EQ(crash_trace_dispatch_seq_get(), 0u);
  EXPECT_EQ(crash_trace_dispatch_ring_get(5), 0u);
  EXPECT_EQ(debug_guest_ra(), 0u);
  EXPECT_EQ(debug_guest_sp(), 0u);
  EXPECT_EQ(psx_netplay_rb_sticky_bb_pc(), 0u);

  // A recognisable value rather than 0, so that a declined recovery which still stored a null pc
  // would be noticed.
  u32 pc = 0xDEADBEEFu;
  EXPECT_EQ(psx_netplay_rb_recover_null_pc(nullptr, &pc), 0);
  EXPECT_EQ(pc, 0xDEADBEEFu) << "a declined recovery offers no pc";
}

// In a run of the whole program in its usual order, run_every_hook has already been called in this
// process. These checks then also show that the hooks left the shared variables at their starting
// values.
TEST(Seams, SharedStateStartsAtItsDocumentedValue) {
  EXPECT_EQ(g_dma_exec_depth, 0);
  EXPECT_EQ(g_dma_initiator_pc, 0u);
  // All bits set stands for "no channel", since 0 is itself a valid DMA channel number.
  EXPECT_EQ(g_dma_cur_ch, 0xFFFFFFFFu);
  EXPECT_EQ(g_call_unit_depth, 0);
  EXPECT_EQ(g_overlay_flush_pending_cycles, nullptr);
  EXPECT_EQ(g_overlay_region_floor, 0x98000u);
  EXPECT_EQ(g_ram_read_watch_active, 0);
  EXPECT_EQ(debug_cpu_ptr, nullptr);
  EXPECT_EQ(g_debug_current_func_addr, 0u);
  EXPECT_EQ(g_debug_last_store_pc, 0u);
}

// Unlike the declined pc recovery, a getter with no image must still clear its outputs: a null
// pixel pointer and a size of 0 by 0. Each of the three out pointers may itself be null.
TEST(Seams, ImageGettersGiveNothingAndAcceptNullOutPointers) {
  using Getter = int (*)(u32 **, int *, int *);
  const std::pair<const char *, Getter> getters[] = {
      {"psx_rewind_overlay_image", psx_rewind_overlay_image},
      {"psx_savestate_menu_overlay_image", psx_savestate_menu_overlay_image},
  };
  for (const auto &[name, get] : getters) {
    // Every output starts out non-zero, so the zeros below must have been written by the getter.
    u32 junk = 0;
    u32 *pixels = &junk;
    int w = 7, h = 9;
    EXPECT_EQ(get(&pixels, &w, &h), 0) << name;
    EXPECT_EQ(pixels, nullptr) << name;
    EXPECT_EQ(w, 0) << name;
    EXPECT_EQ(h, 0) << name;
    EXPECT_EQ(get(nullptr, nullptr, nullptr), 0) << name;
  }
}

TEST(Seams, DisplayedPixelsAreBlack) {
  GpuDisplayInfo info{0, 0, 256, 240, 0, 1};
  // Black here is opaque: the alpha byte is 0xFF and only the colour bytes are zero.
  EXPECT_EQ(gpu_display_pixel_argb(&info, 10, 10), 0xFF000000u);
}

TEST(Seams, BuffersHandedToHooksComeBackUntouched) {
  std::array<u8, 2352> sector;
  // Neighbouring bytes differ and the pattern repeats only after 256 bytes (byte 37 is 259, stored
  // as 3), so cleared or shifted data would not compare equal.
  for (size_t i = 0; i < sector.size(); ++i) sector[i] = (u8)(i * 7);
  const auto before = sector;
  // First a whole raw sector of 2352 bytes, then only the 2048 data bytes that start at offset 24,
  // then no buffer at all. The second argument is 1 for the raw form and 0 for the others.
  mod_runtime_patch_disc_sector(16, 1, sector.data(), (int)sector.size());
  mod_runtime_patch_disc_sector(16, 0, sector.data() + 24, 2048);
  mod_runtime_patch_disc_sector(16, 0, nullptr, 0);
  EXPECT_EQ(sector, before);

  // Pad bits are 0 while a button is held, so 0xFFFF is a pad with nothing pressed.
  u16 pad_word = 0xFFFF;
  EXPECT_EQ(psx_selfcheck_mash_override(&pad_word), 0);
  EXPECT_EQ(pad_word, 0xFFFF);

  // One word more than the snapshot needs, as a guard behind its end. This hook does write: with a
  // null source it must fill its own words with zeros and leave the guard at 0xA5A5A5A5.
  std::array<u32, OVERLAY_REGS_SNAP_WORDS + 1> snap;
  snap.fill(0xA5A5A5A5u);
  overlay_regs_snap(snap.data(), nullptr);
  for (int i = 0; i < OVERLAY_REGS_SNAP_WORDS; ++i) EXPECT_EQ(snap[i], 0u) << i;
  EXPECT_EQ(snap[OVERLAY_REGS_SNAP_WORDS], 0xA5A5A5A5u) << "the snapshot stays inside its 34 words";
}

TEST(Seams, HostClockAdvancesAcrossASleep) {
  const u64 t0 = psx_host_mono_ms();
  psx_host_sleep_ms(0);
  psx_host_sleep_ms(5);
  const u64 t1 = psx_host_mono_ms();
  // One millisecond of slack allows for a sleep that ends slightly early. There is no upper bound,
  // because a busy host may sleep much longer than asked.
  EXPECT_GE(t1, t0 + 4);
}

} // namespace
