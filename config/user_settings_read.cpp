// load_user_settings: a forgiving reader. A key of the wrong type or with a
// value outside its accepted set is skipped alone; only a file that cannot
// be parsed at all marks the record.
#include <algorithm>
#include <cerrno>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

#include "config/file_read.h"
#include "config/runtime_config.h"
#include "config/settings_keys.h"
#include "config/toml/toml.h"
#include "config/toml/toml_file.h"
#include "config/user_settings.h"
#include "platform/atomic_file/atomic_file.h"

namespace fs = std::filesystem;

namespace VantrelixV4 {

namespace {

// A table of the file beside the names the reader asks it for: whatever
// else it holds is unknown to this program.
struct Table {
  // Both members are references, so a Table must not outlive the parsed root or the name set it
  // was built on. The reference is also why contains() can be const and still add to `asked`.
  const toml::value &value;
  std::set<std::string> &asked;
  bool contains(const char *name) const {
    // Noted before the lookup and whatever the value turns out to be, so a known key with a bad
    // value is skipped by its reader but not listed as unknown.
    asked.insert(name);
    return value.contains(name);
  }
};

// The keys of the file that nothing asked for, as "[group] key" (a whole
// group as "[group]", a top-level value by its name), sorted.
std::vector<std::string> unasked(const toml::value &root, const std::set<std::string> &groups,
                                 const std::map<std::string, std::set<std::string>> &asked) {
  std::vector<std::string> out;
  for (const auto &[name, value] : root.as_table()) {
    if (!groups.count(name)) {
      // An unknown group is reported once and its keys are not listed: [foo] with two keys gives
      // the single entry "[foo]", while a top-level foo = 1 gives "foo".
      out.push_back(value.is_table() ? "[" + name + "]" : name);
      continue;
    }
    const auto keys = asked.find(name);
    // A known group name that holds a plain value, such as audio = 3, ends here: it was not read
    // as a group, and it is not reported either.
    if (!value.is_table() || keys == asked.end()) continue;
    for (const auto &entry : value.as_table())
      if (!keys->second.count(entry.first)) out.push_back("[" + name + "] " + entry.first);
  }
  // The table's own iteration order need not be by name, so the list is sorted to come out the
  // same each time.
  std::sort(out.begin(), out.end());
  return out;
}

// An absent key and one of the wrong type both give nullopt. toml::get throws on a type mismatch,
// and catching that here is what lets one bad key be skipped without losing the rest of the file.
template <class T>
std::optional<T> key(const Table &table, const char *name) {
  if (!table.contains(name)) return std::nullopt;
  try {
    return toml::get<T>(table.value.at(name));
  } catch (const std::exception &) {
    return std::nullopt;
  }
}

std::optional<bool> boolean(const Table &t, const char *name) { return key<bool>(t, name); }
std::optional<int64_t> integer(const Table &t, const char *name) {
  return key<toml::integer>(t, name);
}
std::optional<std::string> text(const Table &t, const char *name) {
  return key<std::string>(t, name);
}
// An empty text counts as absent, so the default stays and the presence flag is not set.
std::optional<std::string> nonempty_text(const Table &t, const char *name) {
  std::optional<std::string> s = text(t, name);
  return s && !s->empty() ? s : std::nullopt;
}
// Both bounds are inclusive. The test is done in 64 bits, before put() narrows the value, so
// 4294967297 is refused instead of turning into 1.
std::optional<int64_t> integer_in(const Table &t, const char *name, int64_t lo, int64_t hi) {
  std::optional<int64_t> v = integer(t, name);
  return v && *v >= lo && *v <= hi ? v : std::nullopt;
}
// The keys that keep only the low 32 bits.
std::optional<int32_t> low32(const Table &t, const char *name) {
  std::optional<int64_t> v = integer(t, name);
  if (!v) return std::nullopt;
  // Range checks in the callers see the wrapped number: 4294967298 arrives there as 2.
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

// The position in `words` is the number stored, so the order of each list must agree with the
// numbering in UserSettings and with the words the writer emits: "vulkan" in third place gives 2.
// The match is exact, including case.
std::optional<int32_t> word_value(const Table &t, const char *name,
                                  std::initializer_list<const char *> words) {
  std::optional<std::string> s = text(t, name);
  if (!s) return std::nullopt;
  const int i = word_index(*s, words);
  return i < 0 ? std::nullopt : std::optional<int32_t>(i);
}

// Nearest of `steps` (ascending); a tie goes to the smaller.
int32_t snap(int32_t value, std::initializer_list<int32_t> steps) {
  // Values beyond either end land on the end step. The strict comparison below keeps the earlier
  // step on a tie: for 75 between 50 and 100 both distances are 25, so 50 stays.
  int32_t best = *steps.begin();
  for (int32_t s : steps) {
    // Widened to 64 bits because a value near the int32_t minimum less a step would overflow in
    // 32.
    const int64_t d = static_cast<int64_t>(value) - s;
    const int64_t best_d = static_cast<int64_t>(value) - best;
    if ((d < 0 ? -d : d) < (best_d < 0 ? -best_d : best_d)) best = s;
  }
  return best;
}

// An empty optional leaves both the member and its flag alone, so a second put() on the same
// member overrides the first only when it brings a value. The cast narrows silently, so ranges
// must be checked before the call. V is deduced from the optional, which is why callers wrap plain
// values in std::optional.
template <class T, class V>
void put(bool &flag, T &member, const std::optional<V> &value) {
  if (!value) return;
  member = static_cast<T>(*value);
  flag = true;
}

void read_video(UserSettings &s, const Table &v) {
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
  // An integer outside 0 to 2 becomes windowed and still counts as present: 7 is stored as 0 with
  // the flag set. Other settings, such as volume, drop an out-of-range value instead.
  if (fullscreen && (*fullscreen < 0 || *fullscreen > 2)) fullscreen = 0;
  // Reached with no value when the key is absent or not an integer, so a boolean is accepted too:
  // true means mode 1, false means windowed.
  if (!fullscreen) {
    const std::optional<bool> b = boolean(v, "fullscreen");
    if (b) fullscreen = *b ? 1 : 0;
  }
  put(s.has_fullscreen, s.fullscreen, fullscreen);

  put(s.has_low_latency_input, s.low_latency_input, boolean(v, "low_latency_input"));
  if (std::optional<std::string> w = text(v, "vsync")) {
    const int i = word_index(*w, {"on", "vsync", "off", "immediate", "adaptive"});
    // Runs parallel to the word list above, so the two must change together: "off" is at index 2
    // and gives 0, the same as "immediate". An unknown word leaves the default and the flag
    // untouched.
    static const int32_t kVsync[] = {1, 1, 0, 0, -1};
    if (i >= 0) put(s.has_vsync, s.vsync, std::optional<int32_t>(kVsync[i]));
  }
  put(s.has_frame_interpolation, s.frame_interpolation, boolean(v, "frame_interpolation"));
  std::optional<int32_t> fps = low32(v, "frame_interpolation_fps");
  // Zero is let through because it has its own meaning; any other value under 90 is dropped, so 60
  // and -1 both leave the setting unset.
  if (fps && *fps != 0 && *fps < 90) fps.reset();
  put(s.has_frame_interpolation_fps, s.frame_interpolation_fps, fps);
  if (std::optional<std::string> ratio = text(v, "aspect_ratio")) {
    int w = 0, h = 0;
    // Parsed into locals, so a refused text leaves the default pair of width and height whole.
    if (parse_aspect_ratio(*ratio, &w, &h)) {
      s.aspect_ratio_w = w;
      s.aspect_ratio_h = h;
      s.has_aspect_ratio = true;
    }
  }
  put(s.has_adaptive_view, s.adaptive_view, boolean(v, "adaptive_view"));
  // Any integer is accepted for the two rewind values and moved to a step rather than refused: a
  // depth of 120 becomes 100, and an interval of 10, equally far from 8 and 12, becomes 8.
  if (std::optional<int32_t> d = low32(v, "rewind_depth"))
    put(s.has_rewind_depth, s.rewind_depth, std::optional<int32_t>(snap(*d, {50, 100, 150, 200})));
  if (std::optional<int32_t> i = low32(v, "rewind_interval"))
    put(s.has_rewind_interval, s.rewind_interval,
        std::optional<int32_t>(snap(*i, {1, 4, 8, 12, 15})));
}

void read_audio(UserSettings &s, const Table &a) {
  std::optional<int32_t> rate = low32(a, "frequency");
  // Only these four rates count; another one is dropped, not moved to the nearest.
  if (rate && *rate != 32000 && *rate != 32040 && *rate != 44100 && *rate != 48000) rate.reset();
  put(s.has_frequency, s.frequency, rate);
  put(s.has_spu_hq, s.spu_hq, boolean(a, "spu_hq"));
  std::optional<int32_t> volume = low32(a, "volume");
  if (volume && (*volume < 0 || *volume > 100)) volume.reset();
  put(s.has_volume, s.volume, volume);
}

// The gamepad button-or-chord codes the host understands.
std::optional<int64_t> hotkey(const Table &t, const char *name) {
  std::optional<int64_t> c = integer(t, name);
  if (!c) return std::nullopt;
  const int64_t v = *c;
  // Codes in the gaps, 27 to 99 and 112 to 1000, are refused, as are negative ones. The upper
  // limit is the largest int32_t, so put() can narrow an accepted code without changing it.
  const bool ok =
      v == 0 || (v >= 1 && v <= 26) || (v >= 100 && v <= 111) || (v >= 1001 && v <= 2147483647);
  return ok ? c : std::nullopt;
}

void read_hotkeys(UserSettings &s, const Table &h) {
  put(s.has_rewind_pad, s.rewind_pad, hotkey(h, "rewind_pad"));
  put(s.has_save_state_menu_pad, s.save_state_menu_pad, hotkey(h, "save_state_menu_pad"));
}

// The path is kept as the file gives it: a relative one is not resolved here, and nothing checks
// that it exists.
void read_path(bool &flag, fs::path &member, const Table &t, const char *name) {
  if (std::optional<std::string> p = nonempty_text(t, name)) {
    member = fs::path(*p);
    flag = true;
  }
}

void read_memcard(UserSettings &s, const Table &m) {
  read_path(s.has_memcard_dir, s.memcard_dir, m, "dir");
  read_path(s.has_card1, s.card1, m, "card1");
  read_path(s.has_card2, s.card2, m, "card2");
  put(s.has_enable1, s.enable1, boolean(m, "enable1"));
  put(s.has_enable2, s.enable2, boolean(m, "enable2"));
}

void read_trondel_timing(UserSettings &s, const Table &t) {
  if (std::optional<std::string> mode = text(t, "mode")) {
    const std::string word = toml_fields::lowercase(*mode);
    // The converted word, not the text as typed, is both matched and stored. The index itself is
    // not used; it only shows that the word is in the list.
    if (word_index(word, {"off", "stock", "easy", "medium", "custom", "permissive"}) >= 0)
      put(s.has_trondel_timing_mode, s.trondel_timing_mode, std::optional<std::string>(word));
  }
  put(s.has_trondel_extra_early, s.trondel_extra_early, integer_in(t, "extra_early", 0, 60));
  put(s.has_trondel_extra_late, s.trondel_extra_late, integer_in(t, "extra_late", 0, 60));
}

void read_controller(UserSettings &s, const Table &c) {
  for (int p = 0; p < kSettingsPlayers; ++p) {
    put(s.has_pad_device[p], s.pad_device[p], nonempty_text(c, settings_keys::kDevice[p]));
    if (std::optional<bool> analog = boolean(c, settings_keys::kAnalog[p]))
      put(s.has_pad_mode[p], s.pad_mode[p],
          std::optional<int32_t>(*analog ? kPadModeAnalog : kPadModeDigital));
    // Read after the analog flag, so the mode text wins when the file has both. Asking for both
    // names also keeps either one from being reported as unknown.
    if (std::optional<std::string> mode = text(c, settings_keys::kMode[p]))
      put(s.has_pad_mode[p], s.pad_mode[p],
          std::optional<int32_t>(pad_mode_from_settings_string(*mode, kPadModeAnalog)));
    put(s.has_pad_deadzone[p], s.pad_deadzone[p],
        integer_in(c, settings_keys::kDeadzone[p], 0, 32767));
  }
  put(s.has_multitap, s.multitap, boolean(c, "multitap"));
  put(s.has_multitap_analog, s.multitap_analog, boolean(c, "multitap_analog"));
  // Must follow the loop above, whose flags tell which players have their own value. With deadzone
  // = 5000 and only the first player set, to 2000, that player keeps 2000 and the other four get
  // 5000 with their flags set, so the next save writes a line for each player.
  if (std::optional<int64_t> dz = integer_in(c, "deadzone", 0, 32767)) {
    put(s.has_deadzone, s.deadzone, dz);
    // The shared value fills every player without a deadzone of its own.
    for (int p = 0; p < kSettingsPlayers; ++p)
      if (!s.has_pad_deadzone[p]) put(s.has_pad_deadzone[p], s.pad_deadzone[p], dz);
  }
}

// A group that is absent or is not a table is skipped.
class Groups {
 public:
  // Keeps a reference, so the root must outlive this object.
  explicit Groups(const toml::value &root) : root_(root) {}
  template <class Read> void read(const char *name, Read read_group) {
    // The name is noted before the checks, so that a known group holding something other than a
    // table is not listed as unknown.
    asked_groups_.insert(name);
    if (!root_.is_table() || !root_.contains(name) || !root_.at(name).is_table()) return;
    // The subscript creates the group's key set on first use, and the Table fills it while
    // read_group runs. A group that is not a table never gets a set, which unasked() relies on.
    read_group(Table{root_.at(name), asked_keys_[name]});
  }
  std::vector<std::string> unknown() const {
    // The root is tested first because as_table() throws on anything but a table.
    return root_.is_table() ? unasked(root_, asked_groups_, asked_keys_) : std::vector<std::string>{};
  }

 private:
  const toml::value &root_;
  std::set<std::string> asked_groups_;
  std::map<std::string, std::set<std::string>> asked_keys_;
};

void read_all(UserSettings &s, const toml::value &root) {
  Groups g(root);
  g.read("video", [&](const Table &t) { read_video(s, t); });
  g.read("audio", [&](const Table &t) { read_audio(s, t); });
  g.read("hotkeys", [&](const Table &t) { read_hotkeys(s, t); });
  g.read("launcher", [&](const Table &t) { put(s.has_skip_launcher, s.skip_launcher, boolean(t, "skip_launcher")); });
  g.read("netplay", [&](const Table &t) {
    put(s.has_player_name, s.player_name, nonempty_text(t, "player_name"));
    put(s.has_lobby_url, s.lobby_url, nonempty_text(t, "lobby_url"));
  });
  g.read("bios", [&](const Table &t) { read_path(s.has_bios_path, s.bios_path, t, "path"); });
  g.read("disc", [&](const Table &t) { read_path(s.has_disc_path, s.disc_path, t, "path"); });
  g.read("memcard", [&](const Table &t) { read_memcard(s, t); });
  g.read("localization", [&](const Table &t) { put(s.has_language, s.language, nonempty_text(t, "language")); });
  g.read("trondel_timing", [&](const Table &t) { read_trondel_timing(s, t); });
  g.read("controller", [&](const Table &t) { read_controller(s, t); });
  // Has to come after the last read(): a group not yet asked for would be listed as unknown.
  s.unknown_keys = g.unknown();
}

} // namespace

UserSettings load_user_settings(const fs::path &path) {
  UserSettings s;
  if (path.empty()) return s;
  std::string bytes;
  const FileRead read = read_whole_file(path, toml_fields::kPlayerTomlLimit, bytes);
  // No file is the normal state before the first save, so the defaults go back without
  // parse_error, just as for an empty path.
  if (read.kind == PLAT_FILE_MISSING) return s;
  if (read.kind != PLAT_FILE_REGULAR || read.too_large) {
    s.parse_error = true;
    s.unusable = file_read_problem(read, toml_fields::kPlayerTomlLimit);
    return s;
  }
  toml::value root;
  try {
    // A regular file whose reading failed is thrown into the handler below, so it is reported like
    // a syntax error: parse_error is set and `unusable` stays empty.
    if (read.error) throw std::runtime_error(file_read_problem(read, toml_fields::kPlayerTomlLimit));
    root = toml_fields::parse_toml_text(bytes, path.string());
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
    // The first name has no number: settings.toml goes to settings.toml.bad, then to
    // settings.toml.bad.2, and so on up to .bad.99.
    bad += n == 1 ? std::string(".bad") : ".bad." + std::to_string(n);
    // The rename itself refuses a taken name. Looking for a free name first and renaming
    // afterwards would leave a moment in which another file could appear there and be overwritten.
    if (plat_rename_noreplace(path.c_str(), bad.c_str()) == 0) return bad;
    // Only a taken name is worth another try; any other error ends the search, and the caller gets
    // an empty path.
    if (errno != EEXIST) break;
  }
  return {};
}

} // namespace VantrelixV4
