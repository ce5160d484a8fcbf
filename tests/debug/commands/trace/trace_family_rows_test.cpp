// Every row of the command table, in table order, is served by its family's
// handler: none answers that it is not built.
#include "debug/commands/commands.h"
#include "platform/paths/paths.h"
#include "tests/debug/debug_fixture.h"
#include "tests/support/test_env.h"
#include "core/bus/store_diag/store_diag.h"
#include "core/irq/event_ring.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Every row of the command table, in its order.
const char *const kRows[] = {
    "phase_profile", "starv_ring", "data_shards", "vsync_query_hle", "warm_cd_route", "phase_hot", "idle_skip",
    "lockstep", "lockstep_func", "ping", "xlate", "parity_dump", "parity_ctl", "devtrace_dump", "devtrace_ctl",
    "latency", "vk_perf", "game_options", "stack_profile", "xprobe", "xprobe_arm", "ce_profile", "frame",
    "frame_fingerprint", "record_frame", "record_frame_dump", "record_reads_dump", "get_registers", "read_ram",
    "dump_ram", "write_ram", "gpu_state", "geom_correction", "pgxp", "ws_aspect_cone_site", "ws_margin",
    "ws_hud_mode", "kernel_bless", "ws_aspect", "ws_nw", "ws_backdrop_ring", "ws_backdrop_margin",
    "ws_backdrop_stretch", "ws_dbg_stretch", "ws_far_threshold", "ws_dome", "ws_dome_probe", "ws_census",
    "qorx_freshfix", "mem_words", "vram_peek", "gl_coh_ring", "gl_present_ring", "present_ring", "frame_perf",
    "gl_ws_ablate", "gl_interp", "gl_wide_fast", "synth_recurse", "gl_fbo_peek", "gl_vram_diff", "irq_state",
    "vblank_rate", "cycles_to_next_event", "timers_state", "cdrom_state", "cdrom_sector_dump", "cdrom_sector_history",
    "cdrom_sector_history_clear", "cdrom_command_history", "cdrom_command_history_clear", "cdrom_trace_dump",
    "cdrom_trace_clear", "dma_state", "dma_trace_dump", "dma_trace_clear", "dma_cdrom_history", "sio_state",
    "mc_status", "spu_status", "spu_voices", "spu_ram", "spu_events", "spu_events_reset", "audio_stats", "audio_wav",
    "audio_events", "card_buffer_dump", "sio_arm_audit", "sio_burst_stats", "pace_state", "chain_trace", "sio_trace",
    "sio_trace_window", "sio_pc_trace", "sio_pc_window", "sio_ctrl_reg_trace", "sio_ctrl_reg_window",
    "sio_ctrl_reg_clear", "restore_trace", "restore_trace_window", "restore_trace_clear", "thread_trace",
    "thread_trace_clear", "thread_ctx_ring", "sreg_trace_dump", "sreg_trace_find", "sreg_trace_stats",
    "sreg_trace_clear", "probe_trace", "probe_clear", "dirty_ram_stats", "dirty_ram_unsupported", "dirty_block_log",
    "dirty_flow_log", "dirty_insn_log", "dirty_insn_dump_file", "dirty_block_dump_file", "fntrace_arm",
    "fntrace_arm_clear", "fntrace_armed", "fntrace_clear", "fntrace_dump", "unknown_dispatch_log", "bioscall_dump",
    "bios_info", "hle_dump", "card_trace_dump", "card_txn_dump", "card_read_summary", "card_read_summary_reset",
    "card_data_writes", "card_data_writes_reset", "sio_irq_dump", "sio_irq_window", "evcb_snapshot", "evcb_walk_dump",
    "evcb_walk_stats", "imask_trace", "card_handoff", "watch", "unwatch", "wtrace_arm", "wtrace_disarm",
    "wtrace_disarm_all", "wtrace_reset", "wtrace_ranges", "wtrace_dump", "wtrace_stats", "wtrace_boot_dump",
    "wtrace_boot_summary", "wtrace_boot_stats", "wtrace_boot_reset", "wtrace_all_dump", "wtrace_all_stats",
    "wtrace_all_reset", "wtrace_trans_dump", "wtrace_trans_stats", "wtrace_trans_reset", "call_focus_dump",
    "call_focus_stats", "call_focus_reset", "wtrace_range", "wtrace_add", "wtrace_del", "wtrace_clear",
    "freeze_check", "d44_ring", "irqctx_ring", "sp_ring", "disp_ring", "cyc_watch", "cyc_watch_dump",
    "cyc_watch_clear", "pc_probe_arm", "pc_probe_dump", "pc_probe_clear", "mmio_dump", "mmio_clear", "capture_freeze",
    "rtrace_dump", "rtrace_clear", "rtrace_arm", "rtrace_ranges", "rtrace_stats", "gp1_dump", "mdec_state",
    "mdec_trace", "fmv_state", "mdec_trace_clear", "set_input", "press", "pad_status", "clear_input",
    "input_route_clear", "input_route_append", "input_route_start", "input_route_stop", "input_route_status",
    "savestate", "turbo", "turbo_state", "pause", "continue", "step", "run_to_frame", "dirty_break_range",
    "dirty_break_clear", "dirty_break_state", "history", "get_frame", "frame_range", "frame_timeseries",
    "first_failure", "read_frame_ram", "set_snapshot", "get_snapshots", "screenshot", "screenshot_file",
    "screenshot_hires", "display_ring_get", "display_ring_aux", "display_ring_stats", "dump_buffer", "wide_full",
    "wide_shot", "gpu_opcodes", "gpu_ring_stats", "gpu_frame_dump", "a0_history", "c0_history", "capture_quads",
    "get_quads", "gte_state", "gte_ring_dump", "gte_intpl_dump", "gte_frame_stats", "gte_latch_dump", "quit",
    "dispatch_stats", "dispatch_check", "dispatch_tail", "card_mgr_trace", "card_mgr_clear", "fn_filter",
    "fn_disable", "fn_clear", "fn_stats", "fn_entry_dump", "fn_entry_tail", "fn_exit_dump", "overlay_dump",
    "cd_read_log", "overlay_loader_status", "overlay_candidates", "overlay_native_ring", "overlay_irq_suppress_on",
    "overlay_irq_suppress_off", "overlay_irq_ratelimit", "overlay_native_event_granularity", "event_ring_dump",
    "event_ring_tail", "event_ring_clear", "overlay_diff_on", "overlay_diff_off", "overlay_shadow_dump",
    "overlay_shadow_detail", "overlay_fp_dump", "dirty_insn_gate", "insn_freeze", "insn_freeze_status",
    "insn_freeze_target", "s3_smear_watch", "callret_watch", "insn_freeze_snapshot", "ra_load_watch",
    "overlay_native_on", "overlay_native_off", "overlay_native_block", "overlay_cps_probe", "overlay_capture_dump",
    "cdrom_instant_rate", "cd_overwrite", "cdrom_bursts", "cdrom_timing", "turbo_loads", "turbo_audio_sink",
    "load_transitions", "autocompile_status", "autocompile_run", "overlay_rescan",
};

// Walks the command table and the expected names side by side, calling each handler directly
// rather than through a server. A row passes when its name matches and its reply parses as JSON
// without the "not built yet" error. Other errors are accepted, since the handlers get no
// arguments. The table must end exactly where the list does, so adding, removing or moving a
// command means changing kRows as well.
TEST(TraceFamilyRows, EachRowIsServedByItsOwnHandler) {
  psx_test::TempDir dir; // the file-writing rows write here
  // Has to succeed before the first handler runs, otherwise the rows that write files would put
  // them somewhere other than the temporary folder.
  ASSERT_EQ(plat_diag_dir_set(dir.path().c_str()), 0);
  // The table carries no count; its end is marked by a row whose name is null.
  const DebugCommand *row = debug_command_table();
  for (const char *name : kRows) {
    // Stops the test if the table is shorter than the list. Going on would call the handler of the
    // end marker and then step past it.
    ASSERT_NE(row->name, nullptr) << name;
    // A mismatch does not stop the loop. One row inserted in the middle therefore shows up as a
    // failure for the names after it too, and the first failure marks the place to look.
    EXPECT_STREQ(row->name, name);
    // The same id and an empty argument object go to every row, including "quit", "pause" and
    // "step". Those handlers must return to the caller, because the loop goes on to the rows
    // behind them in this same process.
    const std::string reply = psx_test::run_command(row->handler, 3, "{}");
    // Advances before the synth_recurse branch, whose continue would otherwise skip the step and
    // leave the table one row behind the list from there on.
    ++row;
    // strcmp gives 0 for equal strings, so the negation selects this one command. It is told apart
    // by the expected name, not by the name in the table.
    if (!std::strcmp(name, "synth_recurse")) {
      // An empty reply is not valid JSON, so this row is checked here and never reaches
      // parse_reply.
      EXPECT_EQ(reply, "") << "answers nothing by design";
      continue;
    }
    const nlohmann::json r = psx_test::parse_reply(reply);
    // A reply without an "error" member yields the empty default and passes. For example, a
    // complaint about a missing argument also passes, because it shows that a real handler
    // answered.
    EXPECT_NE(r.value("error", std::string()), "not built yet") << name;
  }
  // After the last expected name the pointer must stand on the end marker. A command appended to
  // the table but not to kRows is caught here, as the loop itself never looks beyond its own list.
  EXPECT_EQ(row->name, nullptr) << "rows beyond the list";
  // Done while dir is still in scope, so the process-wide setting does not keep naming this test's
  // folder afterwards.
  plat_diag_dir_set("");
}

} // namespace
