// The runtime block of game.toml: [localization], [runtime],
// [trondel_timing], [video], [audio] and [controller].
#include "config/config.h"
#include "config/runtime_block.h"

#include "config/config_fields.h"
#include "config/toml/toml.h"

#include <fmt/format.h>

#include <cstdio>
#include <stdexcept>

using namespace VantrelixV4::toml_fields;

namespace VantrelixV4 {

namespace {

// The largest int32_t value, so an LBA that passes the range check casts to int32_t without loss.
constexpr int64_t kMaxLba = 2147483647;

// Throws with a formatted message. The format string is checked against the argument types at
// compile time, and [[noreturn]] lets callers go on without an else branch, since a rejected value
// never reaches the code after the call.
template <typename... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args &&...args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// Reads an integer key that must lie in [lo, hi]; false when absent.
bool ranged(const toml::value &t, const char *key, int64_t lo, int64_t hi, int64_t *out,
            fmt::format_string<int64_t> message) {
  // On absence *out keeps its old content, so a caller may use its value only when the result is
  // true.
  if (!has(t, key)) return false;
  const int64_t v = get_int(t, key);
  // The int64_t{v} temporary makes fail deduce plain int64_t, which matches the type of `message`;
  // passing the const variable itself would deduce a reference type and not compile.
  if (v < lo || v > hi) fail(message, int64_t{v});
  *out = v;
  return true;
}

// An absent key leaves the field and the flag alone, so the default from RuntimeConfig stands. The
// flag tells a key that spells out the default from one that is missing: turbo_loads = false still
// sets has_turbo_loads.
void set_bool(const toml::value &t, const char *key, bool &field, bool *presence = nullptr) {
  if (!has(t, key)) return;
  field = get_bool(t, key);
  if (presence) *presence = true;
}

// Works as set_bool does. An empty string counts as present, so window_title = "" sets
// has_window_title.
void set_string(const toml::value &t, const char *key, std::string &field, bool *presence = nullptr) {
  if (!has(t, key)) return;
  field = get_string(t, key);
  if (presence) *presence = true;
}

void read_localization(RuntimeConfig &out, const toml::value &root) {
  if (!has(root, "localization")) return;
  const toml::value &l = toml::find(root, "localization");
  set_string(l, "language", out.language);
  // Read second, so "default" wins over "language" when the table has both.
  set_string(l, "default", out.language);
  // A "languages" value that is not an array is ignored, not rejected.
  if (!has(l, "languages") || !toml::find(l, "languages").is_array()) return;
  for (const toml::value &entry : toml::find(l, "languages").as_array()) {
    // Entries without a code are skipped, but an entry that is not a table makes has throw.
    if (!has(entry, "code")) continue;
    RuntimeConfig::LanguageOption option;
    option.code = get_string(entry, "code");
    // The code doubles as the label when none is given: {code = "fr"} is listed as "fr".
    option.label = has(entry, "label") ? get_string(entry, "label") : option.code;
    if (!option.code.empty()) out.languages.push_back(std::move(option));
  }
}

// Accepts only a relative path with no ".." component. `dir` must not be empty, because the first
// character is read at once; read_runtime checks that before the call. The test works on the text
// alone and treats both slashes as separators on every platform.
void check_persist_dir(const std::string &dir) {
  const char *field = "runtime.overlay_capture_persist_dir";
  if (dir.find('\0') != std::string::npos) fail("{} must not contain a NUL byte", field);
  auto is_letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  const char first = dir[0];
  // A drive prefix counts as absolute even without a slash after it, so "C:cache" is refused as
  // well as "C:\cache" and "/cache".
  const bool absolute = (dir.size() >= 2 && dir[1] == ':')
                            ? (is_letter(first) || first == '/' || first == '\\')
                            : (first == '/' || first == '\\');
  if (absolute) fail("{} must be project-relative", field);
  size_t start = 0;
  // Walks the components between separators. In "a/../b" the second pass compares characters 2 to
  // 3 with ".." and fails, while "a..b" is a single component and passes. When no separator is
  // left, end becomes the size and start moves one past it, which ends the loop.
  while (start <= dir.size()) {
    size_t end = dir.find_first_of("/\\", start);
    if (end == std::string::npos) end = dir.size();
    if (dir.compare(start, end - start, "..") == 0) fail("{} must stay inside the project", field);
    start = end + 1;
  }
}

// Checks one route table completely before appending it, so a rejected route never enters
// warm_cd_routes. `label` names the table in the messages, as both spellings of the setting come
// through here.
void read_route(RuntimeConfig &out, const toml::value &t, const std::string &label) {
  if (!has(t, "arm_lba") || !has(t, "lbas")) fail("{} arm_lba and lbas are required", label);
  RuntimeConfig::WarmCdRoute route;
  const int64_t arm = get_int(t, "arm_lba");
  if (arm < 0 || arm > kMaxLba) fail("{} arm_lba out of range: {}", label, arm);
  route.arm_lba = static_cast<int32_t>(arm);
  const toml::array &lbas = get_array(t, "lbas");
  // The lower bound also makes the front() calls in the duplicate check below valid, for this
  // route and for those stored earlier.
  if (lbas.empty() || lbas.size() > 64) fail("{} lbas must contain 1..64 entries", label);
  for (const toml::value &item : lbas) {
    const int64_t lba = toml::get<toml::integer>(item);
    if (lba < 0 || lba > kMaxLba) fail("{} LBA out of range: {}", label, lba);
    route.lbas.push_back(static_cast<int32_t>(lba));
  }
  // Uses its own default of 32; the [runtime] key of the same name is not consulted.
  const int64_t per_frame = opt_int(t, "instant_max_per_frame", 32);
  if (per_frame < 1 || per_frame > 4096)
    fail("{} instant_max_per_frame out of range (1..4096): {}", label, per_frame);
  route.instant_max_per_frame = static_cast<int32_t>(per_frame);
  // Two routes clash when both the arm LBA and the first list entry are equal. Arm 100 with {200,
  // 201} clashes with arm 100 with {200, 300}, but not with arm 100 with {201}.
  for (const RuntimeConfig::WarmCdRoute &prior : out.warm_cd_routes)
    if (prior.arm_lba == route.arm_lba && prior.lbas.front() == route.lbas.front())
      fail("{} duplicates route arm {} / first LBA {}", label, route.arm_lba, route.lbas.front());
  out.warm_cd_routes.push_back(std::move(route));
}

// Reads the deprecated single table first and the array after it. Both append to the same list, so
// an array entry that repeats the single route is refused as a duplicate, and together they can
// give up to 17 routes.
void read_warm_routes(RuntimeConfig &out, const toml::value &r) {
  if (has(r, "warm_cd_route")) {
    std::fputs("vantrelix: warning: [runtime.warm_cd_route] is deprecated; use [[runtime.warm_cd_routes]]\n",
               stderr);
    read_route(out, toml::find(r, "warm_cd_route"), "[runtime.warm_cd_route]");
  }
  if (!has(r, "warm_cd_routes")) return;
  const toml::value &routes = toml::find(r, "warm_cd_routes");
  // The array may be left out, but not present and empty.
  if (!routes.is_array() || routes.as_array().empty() || routes.as_array().size() > 16)
    fail("[[runtime.warm_cd_routes]] must contain 1..16 routes");
  size_t i = 0;
  for (const toml::value &entry : routes.as_array()) {
    // Tested here so that a stray entry gets this message and not the library's type error from
    // has.
    if (!entry.is_table()) fail("[[runtime.warm_cd_routes]] entries must be tables");
    read_route(out, entry, fmt::format("[[runtime.warm_cd_routes]] entry {}", i++));
  }
}

void read_runtime(RuntimeConfig &out, const toml::value &root, const std::filesystem::path &project_root) {
  if (!has(root, "runtime")) return;
  const toml::value &r = toml::find(root, "runtime");
  int64_t v = 0;
  // Runs after read_localization, so this key overrides the language chosen there.
  set_string(r, "language", out.language);
  // `v` is shared by the ranged calls and is read only after one returns true. The bound of 65535
  // makes the cast to uint16_t lossless.
  if (ranged(r, "debug_port", 0, 65535, &v, "[runtime] debug_port out of range (0..65535): {}")) {
    out.debug_port = static_cast<uint16_t>(v);
    out.has_debug_port = true;
  }
  set_string(r, "window_title", out.window_title, &out.has_window_title);
  if (has(r, "controller")) {
    // Lowercased before the comparison, so "DualShock" is accepted and stored as "dualshock".
    out.controller = lowercase(get_string(r, "controller"));
    if (out.controller != "digital" && out.controller != "dualshock")
      fail("[runtime] controller must be 'digital' or 'dualshock', got '{}'", out.controller);
    out.has_controller = true;
  }
  if (has(r, "memcard_dir")) {
    // A relative directory is placed under the project root, while an absolute one is kept as
    // given.
    out.memcard_dir = project_path(project_root, get_string(r, "memcard_dir"));
    out.has_memcard_dir = true;
  }
  set_string(r, "disc_speed", out.disc_speed, &out.has_disc_speed);
  if (ranged(r, "instant_max_per_frame", 1, 4096, &v,
             "[runtime] instant_max_per_frame out of range (1..4096): {}")) {
    out.instant_max_per_frame = static_cast<uint32_t>(v);
    out.has_instant_max_per_frame = true;
  }
  read_warm_routes(out, r);
  set_bool(r, "fast_boot", out.fast_boot);
  set_bool(r, "reduzere", out.reduzere);
  set_bool(r, "bios_hle", out.bios_hle);
  set_bool(r, "bios_hle_keep_intro", out.bios_hle_keep_intro);
  set_bool(r, "hle_scheduler", out.hle_scheduler);
  set_bool(r, "overlay_cache", out.overlay_cache);
  set_bool(r, "overlay_capture_history", out.overlay_capture_history);
  if (has(r, "overlay_capture_persist_dir")) {
    out.overlay_capture_persist_dir = get_string(r, "overlay_capture_persist_dir");
    // An empty string skips the check and is kept as it is.
    if (!out.overlay_capture_persist_dir.empty()) check_persist_dir(out.overlay_capture_persist_dir);
  }
  set_bool(r, "turbo_loads", out.turbo_loads, &out.has_turbo_loads);
  set_bool(r, "offer_turbo_loads", out.offer_turbo_loads, &out.has_offer_turbo_loads);
  set_bool(r, "turbo_audio_sink", out.turbo_audio_sink);
  set_bool(r, "idle_skip", out.idle_skip);
  if (has(r, "overlay_autocompile_cmd")) {
    out.overlay_autocompile_cmd = get_string(r, "overlay_autocompile_cmd");
    // The switch follows the command: an empty string leaves autocompilation off even though the
    // key is present.
    out.overlay_autocompile = !out.overlay_autocompile_cmd.empty();
  }
  if (has(r, "overlay_autocompile_cmd_tcc")) {
    out.overlay_autocompile_cmd_tcc = get_string(r, "overlay_autocompile_cmd_tcc");
    out.overlay_autocompile_tcc = !out.overlay_autocompile_cmd_tcc.empty();
  }
  set_string(r, "overlay_backend", out.overlay_backend);
  // Appends to the vector, which starts empty because parse_runtime_block resets `out`.
  append_hex_list(r, "overlay_native_block", "runtime.overlay_native_block", out.overlay_native_block);
}

void read_trondel_timing(RuntimeConfig &out, const toml::value &root) {
  if (!has(root, "trondel_timing")) return;
  // Set by the table alone, so an empty [trondel_timing] counts as present with the default mode
  // and extras.
  out.has_trondel_timing = true;
  const toml::value &t = toml::find(root, "trondel_timing");
  // The word is stored in lower case without a check against known modes.
  if (has(t, "mode")) out.trondel_timing_mode = lowercase(get_string(t, "mode"));
  // Pairs each key with a pointer to its field, so both share one range check and one message.
  for (auto [key, field] : {std::pair{"extra_early", &out.trondel_extra_early},
                            std::pair{"extra_late", &out.trondel_extra_late}}) {
    if (!has(t, key)) continue;
    const int64_t v = get_int(t, key);
    if (v < 0 || v > 60) fail("[trondel_timing] {} out of range (0..60): {}", key, v);
    *field = static_cast<int32_t>(v);
  }
}

// A string key that must be one of `names`; stores the matching code.
struct Choice {
  const char *name;
  // Several names may share a code, as "on" and "vsync" do for the vsync key.
  int32_t code;
};
// Matches the text exactly, including case: "OpenGL" is refused where "opengl" gives 1. An absent
// key leaves `field` at its default, and an unknown word throws.
void read_choice(const toml::value &t, const char *key, std::initializer_list<Choice> names,
                 int32_t &field, fmt::format_string<std::string &> message) {
  if (!has(t, key)) return;
  // Not const on purpose: fail deduces std::string& from it, the argument type that `message` was
  // declared with.
  std::string text = get_string(t, key);
  for (const Choice &c : names)
    if (text == c.name) {
      field = c.code;
      return;
    }
  fail(message, text);
}

void read_video(RuntimeConfig &out, const toml::value &root) {
  if (!has(root, "video")) return;
  const toml::value &t = toml::find(root, "video");
  int64_t v = 0;
  if (ranged(t, "supersampling", 1, 4, &v, "[video] supersampling out of range (1..4): {}"))
    out.supersampling = static_cast<int32_t>(v);
  set_bool(t, "antialiasing", out.antialiasing);
  read_choice(t, "texture_filtering", {{"nearest", 0}, {"bilinear", 1}}, out.texture_filtering,
              "[video] texture_filtering must be \"nearest\" or \"bilinear\": {}");
  read_choice(t, "renderer", {{"software", 0}, {"opengl", 1}, {"vulkan", 2}}, out.renderer,
              "[video] renderer must be \"software\", \"opengl\" or \"vulkan\": {}");
  set_bool(t, "offer_vulkan", out.offer_vulkan);
  set_bool(t, "geometry_correction", out.geometry_correction);
  set_bool(t, "perspective_texturing", out.perspective_texturing);
  set_bool(t, "pgxp_cpu_mode", out.pgxp_cpu_mode);
  // Asks for a TOML float, so 1.0 is accepted while the integer 1 raises the library's type error.
  if (has(t, "pgxp_tolerance")) out.pgxp_tolerance = toml::find<toml::floating>(t, "pgxp_tolerance");
  read_choice(t, "crt_filter", {{"raw", 0}, {"crt", 1}, {"composite", 2}, {"trinitron", 3}},
              out.crt_filter, "[video] crt_filter must be \"raw\"|\"crt\"|\"composite\"|\"trinitron\": {}");
  set_bool(t, "auto_skip_fmv", out.auto_skip_fmv);
  set_bool(t, "offer_skip_fmv", out.offer_skip_fmv);
  for (auto [key, field] : {std::pair{"fmv_skip_total_table", &out.fmv_skip_total_table},
                            std::pair{"fmv_skip_movie_id", &out.fmv_skip_movie_id},
                            std::pair{"fmv_skip_end_total", &out.fmv_skip_end_total}})
    if (has(t, key)) *field = static_cast<int32_t>(get_int(t, key));
  set_bool(t, "fmv_skip_no_xa", out.fmv_skip_no_xa);
  if (has(t, "fmv_skip_no_xa_hold")) {
    const int32_t hold = static_cast<int32_t>(get_int(t, "fmv_skip_no_xa_hold"));
    if (hold < 4 || hold > 3600) fail("[video] fmv_skip_no_xa_hold must be between 4 and 3600 vblanks");
    out.fmv_skip_no_xa_hold = hold;
  }
  set_bool(t, "low_latency_input", out.low_latency_input);
  read_choice(t, "vsync", {{"on", 1}, {"vsync", 1}, {"off", 0}, {"immediate", 0}, {"adaptive", -1}},
              out.vsync, "[video] vsync must be \"on\"|\"off\"|\"immediate\"|\"adaptive\": {}");
  set_bool(t, "frame_interpolation", out.frame_interpolation);
  if (has(t, "frame_interpolation_fps")) {
    const int32_t fps = static_cast<int32_t>(get_int(t, "frame_interpolation_fps"));
    // Zero is the special value that selects the display's rate. Other values start at 90, so 60
    // is refused.
    if (fps != 0 && fps < 90) fail("[video] frame_interpolation_fps must be 0 (display) or >= 90");
    out.frame_interpolation_fps = fps;
  }
  set_bool(t, "offer_frame_interpolation", out.offer_frame_interpolation);
  if (has(t, "aspect_ratio")) {
    const std::string text = get_string(t, "aspect_ratio");
    int w = 0, h = 0;
    // Parsed into locals and stored as a pair, so width and height always come from the same text.
    if (!parse_aspect_ratio(text, &w, &h))
      fail("[video] aspect_ratio must be \"W:H\", no narrower than 4:3 and no wider than 32:9 "
           "(e.g. \"4:3\", \"16:9\"): {}",
           text);
    out.aspect_ratio_w = w;
    out.aspect_ratio_h = h;
  }
}

void read_audio(RuntimeConfig &out, const toml::value &root) {
  if (!has(root, "audio")) return;
  const toml::value &t = toml::find(root, "audio");
  int64_t v = 0;
  if (ranged(t, "buffer_ms", 30, 500, &v, "[audio] buffer_ms out of range (30..500): {}"))
    out.buffer_ms = static_cast<int32_t>(v);
  set_bool(t, "spu_hq", out.spu_hq);
}

// Several keys write the same pad modes, so the order of the calls below is the precedence: later
// calls win.
void read_controller(RuntimeConfig &out, const toml::value &root) {
  if (!has(root, "controller")) return;
  const toml::value &t = toml::find(root, "controller");
  // Turns a boolean key into a pad mode for each listed player: true gives 1 (analog), false gives
  // 2 (digital).
  auto analog_key = [&](const char *key, std::initializer_list<int32_t *> modes) {
    if (!has(t, key)) return;
    const int32_t mode = get_bool(t, key) ? kPadModeAnalog : kPadModeDigital;
    for (int32_t *m : modes) *m = mode;
    out.has_pad_modes = true;
  };
  auto mode_key = [&](const char *key, std::initializer_list<int32_t *> modes) {
    if (!has(t, key)) return;
    // An unknown word falls back to analog without an error and still sets has_pad_modes; "hybrid"
    // throws.
    const int32_t mode = pad_mode_from_string(get_string(t, key), kPadModeAnalog);
    for (int32_t *m : modes) *m = mode;
    out.has_pad_modes = true;
  };
  // The shared key comes before the per-player ones so that p1_analog and p2_analog can override
  // it.
  analog_key("default_analog", {&out.p1_pad_mode, &out.p2_pad_mode});
  analog_key("p1_analog", {&out.p1_pad_mode});
  analog_key("p2_analog", {&out.p2_pad_mode});
  // The mode words come after the booleans and beat them, even the shared one: p1_analog = true
  // with default_mode = "digital" leaves player 1 at 2 (digital), unless p1_mode follows.
  mode_key("default_mode", {&out.p1_pad_mode, &out.p2_pad_mode});
  mode_key("p1_mode", {&out.p1_pad_mode});
  mode_key("p2_mode", {&out.p2_pad_mode});
  set_string(t, "p1_device", out.p1_device);
  // Presence here means a non-empty name, so p1_device = "" counts as not set.
  out.has_p1_device = !out.p1_device.empty();
  set_string(t, "p2_device", out.p2_device);
  out.has_p2_device = !out.p2_device.empty();
  set_bool(t, "lock_mode", out.lock_mode);
  set_bool(t, "lock_device", out.lock_device);
  int64_t v = 0;
  if (ranged(t, "deadzone", 0, 32767, &v, "[controller] deadzone out of range (0..32767): {}")) {
    // An explicit 0 is in range and sets the flag, which keeps it apart from a missing key.
    out.deadzone = static_cast<int32_t>(v);
    out.has_deadzone = true;
  }
  if (ranged(t, "multitap_port", 1, 2, &v, "[controller] multitap_port must be 1 or 2, got {}")) {
    out.multitap_port = static_cast<int32_t>(v);
    out.has_multitap_port = true;
  }
  set_bool(t, "multitap_analog", out.multitap_analog, &out.has_multitap_analog);
  set_bool(t, "legacy_pad_config", out.legacy_pad_config);
  if (ranged(t, "anti_deadzone", 0, 32767, &v, "[controller] anti_deadzone out of range (0..32767): {}")) {
    out.anti_deadzone = static_cast<int32_t>(v);
    out.has_anti_deadzone = true;
  }
}

} // namespace

// Each reader returns at once when its table is absent. An exception leaves `out` partly filled,
// so a caller should use it only after a normal return.
void parse_runtime_block(RuntimeConfig &out, const toml::value &root,
                         const std::filesystem::path &project_root) {
  // The readers append to vectors and leave absent keys alone, so values from an earlier parse
  // would survive without this reset; a warm CD route read again would even be refused as a
  // duplicate.
  out = RuntimeConfig{};
  // Must precede read_runtime, whose language key has the last word.
  read_localization(out, root);
  read_runtime(out, root, project_root);
  read_trondel_timing(out, root);
  read_video(out, root);
  read_audio(out, root);
  read_controller(out, root);
}

} // namespace VantrelixV4
