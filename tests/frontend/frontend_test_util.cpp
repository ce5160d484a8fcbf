/*
 * Records what start-up asks of its receivers as lines of text, and runs start-up and boot inside
 * a test's child process. Each receiver in the table formats its arguments through record, which
 * appends one line to a list shared by the whole process. A test hands the table to start-up and
 * then compares the list. The scoped helpers change process-wide state, the verbose flag and the
 * working folder, for as long as they live.
 */
#include "tests/frontend/frontend_test_util.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <unistd.h>

#include "frontend/boot/host_boot.h"
#include "frontend/startup/startup.h"
#include "platform/verbose/verbose.h"

namespace fe_test {

// Nothing here empties the list, so a test that wants only its own calls clears it first.
std::vector<std::string> &recorded_calls() {
  static std::vector<std::string> calls;
  return calls;
}

namespace {

void put(std::ostringstream &) {}
// Writes one value and recurses on the rest, with a comma only while values remain; the empty
// overload above ends the recursion.
template <class T, class... Rest> void put(std::ostringstream &o, const T &v, const Rest &...rest) {
  o << v;
  if constexpr (sizeof...(rest) > 0) o << ",";
  put(o, rest...);
}

// Numbers come out in hexadecimal without a prefix, so expected lines must be written that way: a
// call with 1 and 16 ends in "(1,10)".
template <class... Args> void record(const char *name, const Args &...args) {
  std::ostringstream o;
  o << std::hex << name << "(";
  put(o, args...);
  o << ")";
  recorded_calls().push_back(o.str());
}

// "[a b c]" of a list with its count.
template <class T> std::string list(const T *v, int n) {
  std::ostringstream o;
  o << std::hex << "[";
  // The cast prints elements of a character-sized type as numbers. It also widens negative ones,
  // so -1 in a list reads as sixteen f digits. A count of 0 gives "[]" and never touches the
  // pointer.
  for (int i = 0; i < n; ++i) o << (i ? " " : "") << (long long)v[i];
  o << "]";
  return o.str();
}

} // namespace

const StartupReceivers &recording_receivers() {
  // The entries fill the table by position. Many share the same signature, so two swapped entries
  // would still compile and record the wrong names; keep the order of the fields in
  // StartupReceivers.
  static const StartupReceivers r = {
      [](const char *root, const char *lang) { record("text_xlate_init", root, lang); },
      [](u32 a) { record("vsync_site", a); },
      [](u32 a) { record("vsync_extra_site", a); },
      [](int on) { record("ws_auto_ui_squash", on); },
      [](int on) { record("ws_full_2d", on); },
      [](u32 a, u32 b, u32 c, u32 d, u32 e, u32 f, u32 g, u32 h) {
        record("ws_bg2d_configure", a, b, c, d, e, f, g, h);
      },
      [](int on) { record("ws_gte_game_mode", on); },
      [](int on) { record("ws_precise_nclip", on); },
      [](u32 a, const u32 *v, int n) { record("ws_gameplay_state_gate", a, list(v, n)); },
      [](int on) { record("ws_nw_hud_corners", on); },
      [](u32 lo, u32 hi) { record("ws_nw_left_hud_packet_range", lo, hi); },
      [](int on) { record("ws_nw_backdrop", on); },
      [](int on) { record("ws_nw_flat_backdrop", on); },
      [](int on) { record("ws_nw_phase_backdrop", on); },
      [](int on, int pct) { record("ws_nw_textured_edges", on, pct); },
      [](int on) { record("gl_wide_fast", on); },
      [](const u32 *a, const u32 *e, int n) {
        record("ws_signed_x_bound_sites", list(a, n), list(e, n));
      },
      [](int on) { record("ws_clear_reveal", on); },
      [](int px) { record("ws_cull_guard_pixels", px); },
      [](int px) { record("ws_activation_guard_pixels", px); },
      [](const u32 *b, int nb, const u32 *s, int ns, const u32 *r, int nr) {
        record("ws_explicit_cull_sites", list(b, nb), list(s, ns), list(r, nr));
      },
      [](const u32 *a, int n) { record("ws_slti_lower", list(a, n)); },
      [](const u32 *a, int n) { record("ws_negsub", list(a, n)); },
      [](const u32 *a, int n) { record("ws_vxrange", list(a, n)); },
      [](const u32 *a, int n) { record("ws_depth", list(a, n)); },
      [](const u32 *a, int n) { record("ws_plane_nx", list(a, n)); },
      [](const u32 *a, int n) { record("ws_xclip_load", list(a, n)); },
      [](const u32 *a, const u32 *e, const s32 *k, int n) {
        record("ws_cull_keep_sites", list(a, n), list(e, n), list(k, n));
      },
      [](const u32 *a, const u32 *e, int n) { record("ws_angle_sites", list(a, n), list(e, n)); },
      [](const GpuWsAspectCone *c) {
        // The first four lists run in parallel and share the cone's count, while the queue
        // capacities are always three.
        record("ws_aspect_cone", list(c->addrs, c->count), list(c->cos_thresholds, c->count),
               list(c->x_regs, c->count), list(c->queue_guards, c->count), c->forward_addr,
               list(c->queue_capacities, 3));
      },
      [](const u32 *a, int n) { record("gte_dome_sites", list(a, n)); },
      [](int cull, int backdrop) { record("ws_auto_hooks", cull, backdrop); },
      [](const u32 *w, int nw, const u32 *h, int nh) {
        record("ws_cull_imms", list(w, nw), list(h, nh));
      },
      [](const u32 *a, int n) { record("ws_backdrop_sites", list(a, n)); },
      [](int port2) { record("sio_multitap_port", port2); },
      [](int on) {
        record("sio_multitap_analog", on);
        // This receiver's result goes back to the caller, so it answers with the mode it was asked
        // for.
        return on;
      },
      [](int on) { record("sio_legacy_cfg", on); },
      [](int on) { record("hle_scheduler_default", on); },
      [] { record("precise_slice_init"); },
  };
  return r;
}

ScopedVerbose::ScopedVerbose() { plat_verbose_set(1); }
// Sets the flag to 0 whatever it was before, so the end of an inner scope also ends the effect of
// an outer one.
ScopedVerbose::~ScopedVerbose() { plat_verbose_set(0); }

ScopedCwd::ScopedCwd(const std::filesystem::path &dir) : old_(std::filesystem::current_path()) {
  std::filesystem::current_path(dir);
}

ScopedCwd::~ScopedCwd() {
  // The error code overload keeps a failed return, such as to a folder since deleted, from
  // throwing out of the destructor.
  std::error_code ec;
  std::filesystem::current_path(old_, ec);
}

// The working folder and standard output are changed for good, which is why this belongs in a
// child process. The arguments are taken by value because argv needs writable text that lasts
// through both stages.
int run_main_in(const std::filesystem::path &dir, std::vector<std::string> args, const BiosRegistry &bios,
                void (*before_boot)()) {
  if (chdir(dir.c_str()) != 0) std::_Exit(90);
  // The path is opened after the change of folder, so `dir` has to be absolute. Codes 90 and 91
  // tell a failed set-up from an exit code of the program.
  if (!std::freopen((dir / "stdout.txt").c_str(), "w", stdout)) std::_Exit(91);
  std::vector<char *> argv;
  static char prog[] = "gorbuzzle";
  argv.push_back(prog);
  for (std::string &a : args) argv.push_back(a.data());
  StartupState st;
  int code = startup_run(st, (int)argv.size(), argv.data());
  // A negative code means start-up wants the boot to follow; zero or more is already the exit
  // code, and then neither `before_boot` nor the boot runs.
  if (code < 0) {
    if (before_boot) before_boot();
    BootOptions options;
    options.bios = bios;
    code = boot_run(st, options);
  }
  return code;
}

} // namespace fe_test
