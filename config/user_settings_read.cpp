// load_user_settings: a forgiving reader. A key of the wrong type or with a
// value outside its accepted set is skipped alone; only a file that cannot
// be parsed at all marks the record.
#include <cerrno>
#include <initializer_list>
#include <optional>

#include "config/runtime_config.h"
#include "config/settings_keys.h"
#include "config/toml_fields.h"
#include "config/toml_file.h"
#include "config/user_settings.h"
#include "platform/psx_atomic_file.h"

namespace fs = std::filesystem;

namespace VantrelixV4 {

namespace {

// A group that is absent or is not a table is skipped.
const toml::value *group(const toml::value &root, const char *name) {
  if (!root.is_table() || !root.contains(name)) return nullptr;
  const toml::value &g = root.at(name);
  return g.is_table() ? &g : nullptr;
}

template <class T>
std::optional<T> key(const toml::value &table, const char *name) {
  if (!table.contains(name)) return std::nullopt;
  try {
    return toml::get<T>(table.at(name));
  } catch (const std::exception &) {
    return std::nullopt;
  }
}

std::optional<bool> boolean(const toml::value &t, const char *name) { return key<bool>(t, name); }
std::optional<int64_t> integer(const toml::value &t, const char *name) {
  return key<toml::integer>(t, name);
}
std::optional<std::string> text(const toml::value &t, const char *name) {
  return key<std::string>(t, name);
}
std::optional<std::string> nonempty_text(const toml::value &t, const char *name) {
  std::optional<std::string> s = text(t, name);
  return s && !s->empty() ? s : std::nullopt;
}
std::optional<int64_t> integer_in(const toml::value &t, const char *name, int64_t lo, int64_t hi) {
  std::optional<int64_t> v = integer(t, name);
  return v && *v >= lo && *v <= hi ? v : std::nullopt;
}
// The keys that keep only the low 32 bits.
std::optional<int32_t> low32(const toml::value &t, const char *name) {
  std::optional<int64_t> v = integer(t, name);
  if (!v) return std::nullopt;
  return static_cast<int32_t>(*v); // C++20 conversions wrap
}

// Index of `word` in `words`, -1 when it is none of them.
int word_index(const std::string &word, std::initializer_list<const char *> words) {
  int i = 0;
  for (const char *w : words) {
    if (word == w) return i;
    ++i;
  }
  return -1;
}

std::optional<int32_t> word_value(const toml::value &t, const char *name,
                                  std::initializer_list<const char *> words) {
  std::optional<std::string> s = text(t, name);
  if (!s) return std::nullopt;
  const int i = word_index(*s, words);
  return i < 0 ? std::nullopt : std::optional<int32_t>(i);
}

// Nearest of `steps` (ascending); a tie goes to the smaller.
int32_t snap(int32_t value, std::initializer_list<int32_t> steps) {
  int32_t best = *steps.begin();
  for (int32_t s : steps) {
    const int64_t d = static_cast<int64_t>(value) - s;
    const int64_t best_d = static_cast<int64_t>(value) - best;
    if ((d < 0 ? -d : d) < (best_d < 0 ? -best_d : best_d)) best = s;
  }
  return best;
}

template <class T, class V>
void put(bool &flag, T &member, const std::optional<V> &value) {
  if (!value) return;
  member = static_cast<T>(*value);
  flag = true;
}

void read_video(UserSettings &s, const toml::value &v) {
  put(s.has_renderer, s.renderer, word_value(v, "renderer", {"software", "opengl", "vulkan"}));
  put(s.has_supersampling, s.supersampling, integer_in(v, "supersampling", 1, 4));
  put(s.has_window_width, s.window_width, integer_in(v, "window_width", 640, 3840));
  put(s.has_antialiasing, s.antialiasing, boolean(v, "antialiasing"));
  put(s.has_texture_filtering, s.texture_filtering,
      word_value(v, "texture_filtering", {"nearest", "bilinear"}));
  put(s.has_geometry_correction, s.geometry_correction, boolean(v, "geometry_correction"));
  put(s.has_perspective_texturing, s.perspective_texturing, boolean(v, "perspective_texturing"));
  put(s.has_crt_filter, s.crt_filter,
      word_value(v, "crt_filter", {"raw", "crt", "composite", "trinitron"}));
  put(s.has_auto_skip_fmv, s.auto_skip_fmv, boolean(v, "auto_skip_fmv"));
  put(s.has_turbo_loads, s.turbo_loads, boolean(v, "turbo_loads"));
  put(s.has_fast_boot, s.fast_boot, boolean(v, "fast_boot"));
  put(s.has_bios_hle, s.bios_hle, boolean(v, "bios_hle"));

  std::optional<int32_t> fullscreen = low32(v, "fullscreen");
  if (fullscreen && (*fullscreen < 0 || *fullscreen > 2)) fullscreen = 0;
  if (!fullscreen) {
    const std::optional<bool> b = boolean(v, "fullscreen");
    if (b) fullscreen = *b ? 1 : 0;
  }
  put(s.has_fullscreen, s.fullscreen, fullscreen);

  put(s.has_low_latency_input, s.low_latency_input, boolean(v, "low_latency_input"));
  if (std::optional<std::string> w = text(v, "vsync")) {
    const int i = word_index(*w, {"on", "vsync", "off", "immediate", "adaptive"});
    static const int32_t kVsync[] = {1, 1, 0, 0, -1};
    if (i >= 0) put(s.has_vsync, s.vsync, std::optional<int32_t>(kVsync[i]));
  }
  put(s.has_frame_interpolation, s.frame_interpolation, boolean(v, "frame_interpolation"));
  std::optional<int32_t> fps = low32(v, "frame_interpolation_fps");
  if (fps && *fps != 0 && *fps < 90) fps.reset();
  put(s.has_frame_interpolation_fps, s.frame_interpolation_fps, fps);
  if (std::optional<std::string> ratio = text(v, "aspect_ratio")) {
    int w = 0, h = 0;
    if (parse_aspect_ratio(*ratio, &w, &h)) {
      s.aspect_ratio_w = w;
      s.aspect_ratio_h = h;
      s.has_aspect_ratio = true;
    }
  }
  put(s.has_adaptive_view, s.adaptive_view, boolean(v, "adaptive_view"));
  if (std::optional<int32_t> d = low32(v, "rewind_depth"))
    put(s.has_rewind_depth, s.rewind_depth, std::optional<int32_t>(snap(*d, {50, 100, 150, 200})));
  if (std::optional<int32_t> i = low32(v, "rewind_interval"))
    put(s.has_rewind_interval, s.rewind_interval,
        std::optional<int32_t>(snap(*i, {1, 4, 8, 12, 15})));
}

void read_audio(UserSettings &s, const toml::value &a) {
  std::optional<int32_t> rate = low32(a, "frequency");
  if (rate && *rate != 32000 && *rate != 32040 && *rate != 44100 && *rate != 48000) rate.reset();
  put(s.has_frequency, s.frequency, rate);
  put(s.has_spu_hq, s.spu_hq, boolean(a, "spu_hq"));
  std::optional<int32_t> volume = low32(a, "volume");
  if (volume && (*volume < 0 || *volume > 100)) volume.reset();
  put(s.has_volume, s.volume, volume);
}

// The gamepad button-or-chord codes the host understands.
std::optional<int64_t> hotkey(const toml::value &t, const char *name) {
  std::optional<int64_t> c = integer(t, name);
  if (!c) return std::nullopt;
  const int64_t v = *c;
  const bool ok =
      v == 0 || (v >= 1 && v <= 26) || (v >= 100 && v <= 111) || (v >= 1001 && v <= 2147483647);
  return ok ? c : std::nullopt;
}

void read_hotkeys(UserSettings &s, const toml::value &h) {
  put(s.has_rewind_pad, s.rewind_pad, hotkey(h, "rewind_pad"));
  put(s.has_save_state_menu_pad, s.save_state_menu_pad, hotkey(h, "save_state_menu_pad"));
}

void read_path(bool &flag, fs::path &member, const toml::value &t, const char *name) {
  if (std::optional<std::string> p = nonempty_text(t, name)) {
    member = fs::path(*p);
    flag = true;
  }
}

void read_memcard(UserSettings &s, const toml::value &m) {
  read_path(s.has_memcard_dir, s.memcard_dir, m, "dir");
  read_path(s.has_card1, s.card1, m, "card1");
  read_path(s.has_card2, s.card2, m, "card2");
  put(s.has_enable1, s.enable1, boolean(m, "enable1"));
  put(s.has_enable2, s.enable2, boolean(m, "enable2"));
}

void read_trondel_timing(UserSettings &s, const toml::value &t) {
  if (std::optional<std::string> mode = text(t, "mode")) {
    const std::string word = toml_fields::lowercase(*mode);
    if (word_index(word, {"off", "stock", "easy", "medium", "custom", "permissive"}) >= 0)
      put(s.has_trondel_timing_mode, s.trondel_timing_mode, std::optional<std::string>(word));
  }
  put(s.has_trondel_extra_early, s.trondel_extra_early, integer_in(t, "extra_early", 0, 60));
  put(s.has_trondel_extra_late, s.trondel_extra_late, integer_in(t, "extra_late", 0, 60));
}

void read_controller(UserSettings &s, const toml::value &c) {
  for (int p = 0; p < kSettingsPlayers; ++p) {
    put(s.has_pad_device[p], s.pad_device[p], nonempty_text(c, settings_keys::kDevice[p]));
    if (std::optional<bool> analog = boolean(c, settings_keys::kAnalog[p]))
      put(s.has_pad_mode[p], s.pad_mode[p],
          std::optional<int32_t>(*analog ? kPadModeAnalog : kPadModeDigital));
    if (std::optional<std::string> mode = text(c, settings_keys::kMode[p]))
      put(s.has_pad_mode[p], s.pad_mode[p],
          std::optional<int32_t>(pad_mode_from_settings_string(*mode, kPadModeAnalog)));
    put(s.has_pad_deadzone[p], s.pad_deadzone[p],
        integer_in(c, settings_keys::kDeadzone[p], 0, 32767));
  }
  put(s.has_multitap, s.multitap, boolean(c, "multitap"));
  put(s.has_multitap_analog, s.multitap_analog, boolean(c, "multitap_analog"));
  if (std::optional<int64_t> dz = integer_in(c, "deadzone", 0, 32767)) {
    put(s.has_deadzone, s.deadzone, dz);
    // The shared value fills every player without a deadzone of its own.
    for (int p = 0; p < kSettingsPlayers; ++p)
      if (!s.has_pad_deadzone[p]) put(s.has_pad_deadzone[p], s.pad_deadzone[p], dz);
  }
}

void read_all(UserSettings &s, const toml::value &root) {
  if (const toml::value *g = group(root, "video")) read_video(s, *g);
  if (const toml::value *g = group(root, "audio")) read_audio(s, *g);
  if (const toml::value *g = group(root, "hotkeys")) read_hotkeys(s, *g);
  if (const toml::value *g = group(root, "launcher"))
    put(s.has_skip_launcher, s.skip_launcher, boolean(*g, "skip_launcher"));
  if (const toml::value *g = group(root, "netplay")) {
    put(s.has_player_name, s.player_name, nonempty_text(*g, "player_name"));
    put(s.has_lobby_url, s.lobby_url, nonempty_text(*g, "lobby_url"));
  }
  if (const toml::value *g = group(root, "bios"))
    read_path(s.has_bios_path, s.bios_path, *g, "path");
  if (const toml::value *g = group(root, "disc"))
    read_path(s.has_disc_path, s.disc_path, *g, "path");
  if (const toml::value *g = group(root, "memcard")) read_memcard(s, *g);
  if (const toml::value *g = group(root, "localization"))
    put(s.has_language, s.language, nonempty_text(*g, "language"));
  if (const toml::value *g = group(root, "trondel_timing")) read_trondel_timing(s, *g);
  if (const toml::value *g = group(root, "controller")) read_controller(s, *g);
}

} // namespace

UserSettings load_user_settings(const fs::path &path) {
  UserSettings s;
  if (path.empty()) return s;
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  if (ec || !fs::exists(st)) return s;
  toml::value root;
  try {
    root = toml_fields::parse_toml_file(path, path.string());
  } catch (const std::exception &) {
    UserSettings broken;
    broken.parse_error = true;
    return broken;
  }
  read_all(s, root);
  return s;
}

fs::path set_aside_broken_settings(const fs::path &path) {
  // Each broken file is kept: a later one takes the next free number.
  for (int n = 1; n <= kMaxBrokenSettings; ++n) {
    fs::path bad = path;
    bad += n == 1 ? std::string(".bad") : ".bad." + std::to_string(n);
    if (plat_rename_noreplace(path.c_str(), bad.c_str()) == 0) return bad;
    if (errno != EEXIST) break;
  }
  return {};
}

} // namespace VantrelixV4
