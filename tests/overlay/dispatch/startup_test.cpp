// Start-up of the loader: the host-service table, the switches read once
// (each case in a fresh process) and rescans.
#include "tests/overlay/dispatch_fixture.h"

#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/dispatch/dispatch.h"
#include "core/dispatch/syscall.h"
#include "core/gte/gte.h"
#include "core/gte/gte_hooks.h"
#include "core/interp/interp.h"
#include "core/interp/precise_slice_entry.h"
#include "core/irq/irq.h"
#include "core/irq/irq_delivery.h"
#include "gpu/ws/gpu_ws_config.h"
#include "gpu/ws/gpu_ws_draw.h"
#include "gpu/ws/ws_cull.h"
#include "gpu/ws/ws_cull_backdrop.h"
#include "tests/core/core_fixture.h"
#include "tests/support/test_env.h"

#include <optional>
#include <string>

using namespace overlay_test;

namespace {

class OverlayStartup : public DispatchFixture {};

// Compares the host-service table slot by slot as raw addresses. Order is the contract here: an
// entry inserted or moved in the middle shifts each later slot, and the failure message names the
// first one that differs. Slot 7 must be null, not merely unused.
TEST_F(OverlayStartup, TheCallbackTableHoldsTheHostsInSlotOrder) {
  start();
  void *const want[43] = {
      (void *)overlay_dispatch_call_probed, (void *)overlay_ci_wrapper, (void *)overlay_ci_at_wrapper,
      (void *)overlay_advance_cycles, (void *)gte_execute, (void *)psx_syscall, (void *)psx_unknown_dispatch,
      nullptr, (void *)psx_restore_state_escape, (void *)&g_psx_call_bail, (void *)&g_psx_bail_first,
      (void *)&g_psx_bail_resolved, (void *)psx_ws_backdrop_x, (void *)psx_ws_x_margin, (void *)psx_ws_sprite_tag,
      (void *)psx_ws_backdrop_value, (void *)psx_native_bad_entry, (void *)psx_cyc_load_word_slow,
      (void *)psx_cyc_load_half_slow, (void *)psx_cyc_load_byte, (void *)psx_cyc_lwc2_read,
      (void *)psx_icache_fetch_fn, (void *)psx_muldiv_set, (void *)psx_muldiv_stall, (void *)psx_mult_latency_s,
      (void *)psx_mult_latency_u, (void *)psx_gte_stall, (void *)psx_gte_read, (void *)psx_slice_block_impl,
      (void *)gte_read_data, (void *)gte_read_ctrl, (void *)gte_write_data, (void *)gte_write_ctrl,
      (void *)psx_rfe_mark_escape, (void *)psx_ws_player_x_bound, (void *)gte_precision_store_word,
      (void *)psx_ws_depth_bound, (void *)psx_ws_plane_nx, (void *)psx_ws_xclip_bound,
      (void *)psx_ws_cull_keep_result, (void *)psx_ws_aspect_cone_result, (void *)psx_ws_angle_widen, nullptr};
  // Reading the table as an array of pointers holds only while its members are pointer-sized and
  // lie without gaps.
  void *const *slots = reinterpret_cast<void *const *>(overlay_modules_callbacks());
  for (int i = 0; i < 42; ++i) EXPECT_EQ(slots[i], want[i]) << "slot " << i;
  // Slot 42 is left out of the loop above, because it points to a nested table of hooks; the null
  // at the end of the expected list only fills its place. The assertion has to stop the test
  // before a null table is read.
  void *const *pgxp = static_cast<void *const *>(slots[42]);
  ASSERT_NE(pgxp, nullptr);
  for (int i = 0; i < 5; ++i) EXPECT_NE(pgxp[i], nullptr) << "PGXP hook " << i;
}

TEST_F(OverlayStartup, SwitchesAreReadOnceAtStartUp) {
  // One switch per case, with a second one where two have to interact; a null also_name means
  // there is none. The check is a plain function pointer, so its lambda cannot capture and judges
  // by loader state and the last message alone.
  struct Case {
    const char *what, *name, *value, *also_name, *also_value;
    bool (*check)(const std::string &msg);
  };
  const Case cases[] = {
      {"a duplicate and a zero seed one entry", "PSX_NATIVE_BLOCK", "0x80010000, 0x80010000 0", nullptr, nullptr,
       [](const std::string &msg) {
         // The accepted address comes back as a physical one, 0x80010000 as 0x10000, while the
         // message quotes the text as given. The buffer has room for four, so the count of 1 is
         // not forced by its size.
         u32 list[4] = {};
         return overlay_loader_native_block_list(list, 4) == 1 && list[0] == 0x10000u &&
                msg == "PSX_NATIVE_BLOCK seeded 1 native-block entry from '0x80010000, 0x80010000 0'";
       }},
      {"rate limit 0 becomes 1", "PSX_OVERLAY_IRQ_RATELIMIT", "0", nullptr, nullptr,
       [](const std::string &msg) {
         int on = 0;
         // Starts at 9, a value no case expects, so an output left unwritten fails the check.
         u32 rate = 9;
         overlay_loader_get_irq_suppress(&on, &rate, nullptr);
         return on == 1 && rate == 1 && msg == "PSX_OVERLAY_IRQ_RATELIMIT set: native overlay IRQ checks every 1 call(s)";
       }},
      {"suppression wins over the rate limit", "PSX_OVERLAY_IRQ_SUPPRESS", "1", "PSX_OVERLAY_IRQ_RATELIMIT", "5",
       [](const std::string &) {
         // Both switches are set. Full suppression is reported as on with rate 0, which tells it
         // from a rate limit, whose lowest rate is 1.
         int on = 0;
         u32 rate = 9;
         overlay_loader_get_irq_suppress(&on, &rate, nullptr);
         return on == 1 && rate == 0;
       }},
      {"a hex budget", "PSX_OVERLAY_IRQ_BUDGET", "0x100", nullptr, nullptr,
       [](const std::string &msg) {
         return g_ovl_irq.budget == 0x100u &&
                msg == "PSX_OVERLAY_IRQ_BUDGET set: native overlay IRQ checks every 256 guest cycle(s)";
       }},
      {"native execution off", "PSX_OVERLAY_NATIVE_OFF", "1", nullptr, nullptr,
       [](const std::string &) { return overlay_loader_get_native_exec() == 0; }},
      {"a value beginning with 0 is off", "PSX_OVERLAY_DIFF", "0yes", nullptr, nullptr,
       [](const std::string &) { return shadow_diff_mode() == 0; }},
      {"an octal diff address", "PSX_OVERLAY_DIFF_ADDR", "010", nullptr, nullptr,
       [](const std::string &msg) { return msg == "PSX_OVERLAY_DIFF_ADDR set: shadow diff restricted to 0x00000008"; }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Lives for one pass of the loop, so the second variable belongs to its own case only. It has
    // to be set before the fresh process begins.
    std::optional<psx_test::ScopedEnv> also;
    if (c.also_name) also.emplace(c.also_name, std::string(c.also_value));
    core_test::expect_in_fresh_process(c.name, c.value, [&] {
      // Start-up runs inside the callback, after the variables are set; a loader started earlier
      // would already have read its switches.
      start();
      return c.check(overlay_loader_last_msg());
    });
  }
}

TEST_F(OverlayStartup, RescanFrozenOrBeforeStartUpChangesNothingAfterwardsRegistersNewModules) {
  overlay_loader_rescan();
  EXPECT_EQ(overlay_candidate_count(), 0) << "before start-up";
  start();
  // Installed after start-up, so only a rescan can find the module.
  const std::filesystem::path so = install(OVL_DISPATCH_GOOD);
  // The count of 3 expected below equals the F records of the manifest, so this file beside the
  // module adds no candidate.
  psx_test::write_file(so.parent_path() / "00100000_00000001.resident", "vantrelix bios resident shard v1\n");
  // Taken before the freeze: a frozen rescan must leave the generation alone, and the later real
  // one must change it.
  const u32 gen = overlay_modules_lazy_generation();
  overlay_loader_set_load_freeze(1);
  overlay_loader_rescan();
  EXPECT_EQ(overlay_candidate_count(), 0) << "while load-frozen";
  EXPECT_EQ(overlay_modules_lazy_generation(), gen);
  overlay_loader_set_load_freeze(0);
  overlay_loader_rescan();
  EXPECT_EQ(overlay_candidate_count(), 3);
  EXPECT_NE(overlay_modules_lazy_generation(), gen);
  EXPECT_EQ(call(kAdd, 2, 3), 1);
  // Exactly one native dispatch shows that the call above ran the module's code and was not
  // interpreted.
  u64 native = 0;
  overlay_loader_get_dispatch_figures(&native, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(native, 1u);
}

TEST_F(OverlayStartup, NothingDispatchesBeforeStartUp) {
  // The module is already in the cache, so the refusals below come from the missing start-up and
  // not from a missing module.
  install(OVL_DISPATCH_GOOD);
  EXPECT_EQ(overlay_loader_dispatch(&cpu, kAdd), 0);
  EXPECT_EQ(overlay_loader_call_native(&cpu, kAdd), 0);
  EXPECT_EQ(overlay_loader_is_candidate(kAdd), 0);
  // The range lookup takes a physical address: the mask turns 0x80100000 into 0x00100000. A result
  // of -1 means no candidate.
  EXPECT_EQ(overlay_find_by_range(kAdd & 0x1FFFFFFFu), -1);
  start();
  // The call has to come before the candidate check, since it is what loads the module.
  EXPECT_EQ(call(kAdd, 2, 3), 1);
  EXPECT_EQ(overlay_loader_is_candidate(kAdd), 1) << "lazily loaded at the first call";
}

} // namespace
