// The host's offer goes into the record field by field: it sets only what it
// offers, so whatever it leaves alone keeps the front end's value.
#include "launcher/handoff/handoff_codegen.h"

#include "launcher/entry/entry.h"
#include "overlay/codegen_host/codegen_host.h"

namespace {

// The record's progress and job types match the host's; the update query
// names its buffers the other way round.
CodegenHostOffer s_offer;

// Swaps the buffer pairs for the host's query. The callback has no context argument, so it reaches
// that query through the static offer.
int update_latest_first(char *latest, size_t latest_size, char *installed, size_t installed_size) {
  return s_offer.toolchain_update_available(installed, installed_size, latest, latest_size);
}

// Zero, false and null count as not offered, so the host can switch a flag on but never off.
template <class T> void set_if(T &field, T value) {
  if (value) field = value;
}

} // namespace

bool psx_game_codegen_setup_apply(VorlinLauncherCHost *host) {
  if (!host) return false;
  // Starts from an empty offer, so nothing from an earlier call is carried over. If the host then
  // declines, the launcher's record is still untouched.
  s_offer = CodegenHostOffer{};
  if (!vantrelix_codegen_host_apply(&s_offer, &kCodegenConfig)) return false;
  const CodegenHostOffer &o = s_offer;
  VorlinLauncherCHost &h = *host;
  set_if(h.bios_select_offered, o.bios_selectable);
  set_if(h.setup_required, o.setup_required);
  set_if(h.setup_action_label, o.prepare_label);
  set_if(h.setup_action_help, o.prepare_help);
  // The callback and its context move as a pair, so neither is ever combined with the front end's
  // own.
  if (o.persist_setup) {
    h.persist_setup = o.persist_setup;
    h.persist_user = o.persist_setup_ctx;
  }
  set_if(h.generate_offered, o.prepare_uses_selected_disc);
  set_if(h.generate_title, o.prepare_step_title);
  set_if(h.generate_progress, o.prepare_busy_text);
  set_if(h.generate_done, o.prepare_done_text);
  // Naming the type turns off deduction, which would need both arguments to have the same type;
  // the host's pointer then only has to convert.
  set_if<VorlinLauncherJobFn>(h.generate, o.generate);
  set_if<VorlinLauncherJobFn>(h.rebuild, o.rebuild);
  set_if(h.chain_rebuild, o.rebuild_after_generate);
  set_if(h.relaunch_after_build, o.relaunch_after_rebuild);
  set_if(h.rebuild_scheduling_text, o.rebuild_busy_text);
  set_if(h.rebuild_exit_text, o.rebuild_done_text);
  set_if<VorlinLauncherJobFn>(h.pgo_optimize, o.pgo_optimize);
  set_if(h.pgo_scheduling_text, o.pgo_busy_text);
  set_if(h.pgo_exit_text, o.pgo_done_text);
  set_if(h.setup_flow, o.rebuild_required);
  set_if(h.toolchain_offered, o.toolchain_step);
  set_if(h.toolchain_ready, o.toolchain_is_ready);
  set_if<VorlinLauncherEnsureToolchainFn>(h.ensure_toolchain, o.toolchain_ensure);
  set_if(h.codegen_host, o.codegen_available);
  // The wrapper goes in only when the host has a query for it to call.
  if (o.toolchain_update_available) h.toolchain_update = update_latest_first;
  set_if(h.toolchain_repair_note, o.toolchain_repair_note);
  return true;
}

void psx_game_codegen_relaunch_or_exit(const char *disc_path) {
  char relaunch[512] = {};
  // Without a relaunch path the host gets an empty text, not a null pointer.
  if (!vorlin_launcher_relaunch_exe(relaunch, sizeof relaunch)) relaunch[0] = 0;
  vantrelix_codegen_host_relaunch_or_exit(disc_path, relaunch);
}
