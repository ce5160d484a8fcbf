/*
 * Puts the shared GTE, widescreen and PGXP switches back to their start values before and after
 * each test, so no setting leaks into the next one. Projections go through the register interface
 * of the fixture's own CPU record. The camera has to be set before a projection, because project
 * writes only V0.
 */
#include "tests/core/gte/gte_precise_fixture.h"

#include "core/gte/gte.h"
#include "core/gte/gte_hooks_ws.h"
#include "core/gte/gte_precision.h"
#include "core/gte/pgxp.h"
#include "devices/machine/machine.h"
#include "gpu/ws/gpu_ws_config.h"

namespace core_test {

static void reset_switches() {
  // No depth is queried here, so eight ends cover up to eight nested sections and surplus ends
  // must do no harm.
  for (int i = 0; i < 8; ++i) gte_precision_speculative_end();
  while (pgxp_test_suppress_depth()) pgxp_suppress_end();
  gte_set_display_aspect(4, 3);
  gte_ws_set_suppress(0);
  gte_ws_set_far_threshold(900);
  gte_ws_set_dome_expand(0, 0, 0);
  gte_ws_configure_dome_sites(nullptr, 0);
  gte_dome_probe(0, 4000);
  // Reading the depth statistics also clears them.
  gte_ws_get_sz_stats(nullptr, nullptr, nullptr, nullptr);
  gte_geometry_correction_set(0);
  pgxp_set_enabled(0);
  pgxp_set_cpu_mode(0);
  pgxp_set_tolerance(0.5f);
  gpu_ws_set_precise_nclip(0);
}

void GtePrecise::SetUp() {
  machine_wiring_install();
  reset_switches();
}

void GtePrecise::TearDown() { reset_switches(); }

void GtePrecise::set_camera(s32 depth, u32 h) {
  gte_write_ctrl(&cpu, 0, 0x1000);
  gte_write_ctrl(&cpu, 2, 0x1000);
  gte_write_ctrl(&cpu, 4, 0x1000);
  gte_write_ctrl(&cpu, 5, 0);
  gte_write_ctrl(&cpu, 6, 0);
  gte_write_ctrl(&cpu, 7, (u32)depth);
  gte_write_ctrl(&cpu, 24, 0);
  gte_write_ctrl(&cpu, 25, 0);
  gte_write_ctrl(&cpu, 26, h);
}

u32 GtePrecise::project(s16 x, s16 y) {
  gte_write_data(&cpu, 0, sxy(x, y));
  gte_write_data(&cpu, 1, 0);
  gte_execute(&cpu, 0x4A180001); // RTPS, sf
  return gte_read_data(&cpu, 14);
}

} // namespace core_test
