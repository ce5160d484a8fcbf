// Every row of the control-flow and memory trace families is in the command
// table and served by its own handler.
#include "debug/commands/command_table.h"
#include "platform/psx_paths.h"
#include "tests/debug/debug_fixture.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

const char *const kTraceRows[] = {
    "dirty_ram_stats", "dirty_ram_unsupported", "dirty_block_log", "dirty_flow_log", "dirty_insn_log",
    "dirty_insn_dump_file", "dirty_block_dump_file", "fntrace_arm", "fntrace_arm_clear", "fntrace_armed",
    "fntrace_clear", "fntrace_dump", "unknown_dispatch_log", "bioscall_dump", "bios_info", "hle_dump",
    "dispatch_stats", "dispatch_check", "dispatch_tail", "card_trace_dump", "card_txn_dump", "card_read_summary",
    "card_read_summary_reset", "card_data_writes", "card_data_writes_reset", "sio_irq_dump", "sio_irq_window",
    "card_handoff", "card_mgr_trace", "card_mgr_clear", "evcb_snapshot", "evcb_walk_dump", "evcb_walk_stats",
    "imask_trace", "watch", "unwatch", "wtrace_arm", "wtrace_disarm", "wtrace_disarm_all", "wtrace_reset",
    "wtrace_ranges", "wtrace_dump", "wtrace_stats", "wtrace_boot_dump", "wtrace_boot_summary", "wtrace_boot_stats",
    "wtrace_boot_reset", "wtrace_all_dump", "wtrace_all_stats", "wtrace_all_reset", "wtrace_trans_dump",
    "wtrace_trans_stats", "wtrace_trans_reset", "call_focus_dump", "call_focus_stats", "call_focus_reset",
    "wtrace_range", "wtrace_add", "wtrace_del", "wtrace_clear", "cyc_watch", "cyc_watch_dump", "cyc_watch_clear",
    "pc_probe_arm", "pc_probe_dump", "pc_probe_clear", "mmio_dump", "mmio_clear", "capture_freeze", "rtrace_dump",
    "rtrace_clear", "rtrace_arm", "rtrace_ranges", "rtrace_stats", "gp1_dump", "fn_filter", "fn_disable", "fn_clear",
    "fn_stats", "fn_entry_dump", "fn_entry_tail", "fn_exit_dump", "overlay_dump", "cd_read_log",
    "overlay_loader_status", "overlay_candidates", "overlay_native_ring", "overlay_shadow_dump",
    "overlay_shadow_detail", "event_ring_tail", "autocompile_status", "event_ring_dump", "overlay_fp_dump",
    "overlay_capture_dump", "overlay_irq_suppress_on", "overlay_irq_suppress_off", "overlay_irq_ratelimit",
    "overlay_native_event_granularity", "event_ring_clear", "overlay_diff_on", "overlay_diff_off",
    "overlay_native_on", "overlay_native_off", "overlay_native_block", "overlay_cps_probe", "autocompile_run",
    "overlay_rescan", "dirty_insn_gate", "insn_freeze", "insn_freeze_status", "insn_freeze_target",
    "insn_freeze_snapshot", "s3_smear_watch", "callret_watch", "ra_load_watch",
    // GPU state, precise geometry and widescreen
    "gpu_state", "geom_correction", "pgxp", "ws_aspect_cone_site", "ws_margin", "ws_hud_mode", "ws_aspect", "ws_nw",
    "ws_backdrop_ring", "ws_backdrop_margin", "ws_backdrop_stretch", "ws_dbg_stretch", "ws_far_threshold", "ws_dome",
    "ws_dome_probe", "ws_census", "qorx_freshfix",
    // VRAM, presentation rings and OpenGL
    "vram_peek", "gl_coh_ring", "gl_present_ring", "present_ring", "frame_perf", "gl_ws_ablate", "gl_interp",
    "gl_wide_fast", "gl_fbo_peek", "gl_vram_diff",
    // Interrupts, timers, CD-ROM and DMA
    "irq_state", "vblank_rate", "cycles_to_next_event", "timers_state", "cdrom_state", "cdrom_sector_dump",
    "cdrom_sector_history", "cdrom_sector_history_clear", "cdrom_command_history", "cdrom_command_history_clear",
    "cdrom_trace_dump", "cdrom_trace_clear", "dma_state", "dma_trace_dump", "dma_trace_clear", "dma_cdrom_history",
    // SIO, memory cards, SPU and audio
    "sio_state", "mc_status", "spu_status", "spu_voices", "spu_ram", "spu_events", "spu_events_reset", "audio_stats",
    "audio_wav", "audio_events", "card_buffer_dump", "sio_arm_audit", "sio_burst_stats", "pace_state",
    // SIO byte trace and thread contexts
    "chain_trace", "sio_trace", "sio_trace_window", "sio_pc_trace", "sio_pc_window", "sio_ctrl_reg_trace",
    "sio_ctrl_reg_window", "sio_ctrl_reg_clear", "restore_trace", "restore_trace_window", "restore_trace_clear",
    "thread_trace", "thread_trace_clear", "thread_ctx_ring", "sreg_trace_dump", "sreg_trace_find", "sreg_trace_stats",
    "sreg_trace_clear", "probe_trace", "probe_clear",
    // MDEC and movie state
    "mdec_state", "mdec_trace", "fmv_state", "mdec_trace_clear",
    // Input override and input route
    "set_input", "press", "pad_status", "clear_input", "input_route_clear", "input_route_append", "input_route_start",
    "input_route_stop", "input_route_status",
    // CD-ROM rate, bursts and load tuning
    "cdrom_instant_rate", "cd_overwrite", "cdrom_bursts", "cdrom_timing", "turbo_loads", "turbo_audio_sink",
    "load_transitions",
    // GTE state and rings
    "gte_state", "gte_ring_dump", "gte_intpl_dump", "gte_frame_stats", "gte_latch_dump",
    // GPU command trace
    "gpu_opcodes", "gpu_ring_stats", "gpu_frame_dump", "a0_history", "c0_history", "capture_quads", "get_quads",
};

const DebugCommand *row_named(const char *name) {
  for (const DebugCommand *row = debug_command_table(); row->name; ++row)
    if (!std::strcmp(row->name, name)) return row;
  return nullptr;
}

TEST(TraceFamilyRows, EachRowIsServedByItsOwnHandler) {
  psx_test::TempDir dir; // the file-writing rows write here
  ASSERT_EQ(plat_diag_dir_set(dir.path().c_str()), 0);
  for (const char *name : kTraceRows) {
    const DebugCommand *row = row_named(name);
    ASSERT_NE(row, nullptr) << name;
    const nlohmann::json r = psx_test::parse_reply(psx_test::run_command(row->handler, 3, "{}"));
    EXPECT_NE(r.value("error", std::string()), "not built yet") << name;
  }
  plat_diag_dir_set("");
}

} // namespace
