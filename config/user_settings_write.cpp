// save_user_settings: hand-formatted text, only the values whose flags are
// set, written in one piece so a crash never leaves half a file.
#include "config/path_text.h"
#include "config/runtime_config.h"
#include "config/settings_keys.h"
#include "config/toml/toml.h"
#include "config/toml/toml_quote.h"
#include "config/user_settings.h"
#include "platform/atomic_file/atomic_file.h"

namespace fs = std::filesystem;

namespace VantrelixV4 {

namespace {

// Collects the whole file in `out`, so nothing reaches the disk while the text is being built.
// Each prefix carries the key and its equals sign, with any padding. word() adds quotes but
// escapes nothing, so it is only for fixed words; free text has to go through text() or path().
class Writer {
 public:
  std::string out;
  bool texts_ok = true; // false once a text had to be left out

  void line(const std::string &text) {
    out += text;
    out += '\n';
  }
  void table(const char *name) {
    line("");
    line(name);
  }
  void boolean(const char *prefix, bool value) {
    line(std::string(prefix) + (value ? "true" : "false"));
  }
  void integer(const char *prefix, int32_t value) { line(prefix + std::to_string(value)); }
  void word(const char *prefix, const char *value) {
    line(std::string(prefix) + '"' + value + '"');
  }
  // A text that is not UTF-8 cannot be stored in TOML; writing it would make
  // the whole file unreadable, so it alone is left out.
  void text(const std::string &prefix, const std::string &value) {
    // The quoted form is what gets checked, since that is what the file will hold.
    const std::string q = quote_toml(value);
    if (!toml_fields::toml_text_problem(q).empty()) {
      // Never set back to true, so a single text left out makes the whole save report failure,
      // even though the other lines are still written.
      texts_ok = false;
      return;
    }
    line(prefix + q);
  }
  void path(const char *prefix, const fs::path &value) {
    // A copy, because the slashes are changed in place through its buffer and the settings must
    // stay as they are.
    std::string t = value.string();
    cfg_path_forward_slashes(t.data());
    text(prefix, t);
  }
};

// A number outside the known range falls back to the first word, here "software". The words here
// and in crt_word() must be ones the reader's lists contain, in the same numbering, or the key
// would be dropped or changed on the next load.
const char *renderer_word(int32_t v) { return v == 2 ? "vulkan" : v == 1 ? "opengl" : "software"; }
const char *crt_word(int32_t v) {
  return v == 1 ? "crt" : v == 2 ? "composite" : v == 3 ? "trinitron" : "raw";
}
// Several accepted spellings fold into one: a file that said "off" is saved as "immediate", and
// "vsync" as "on".
const char *vsync_word(int32_t v) { return v == 0 ? "immediate" : v < 0 ? "adaptive" : "on"; }

void write_video(Writer &w, const UserSettings &s) {
  // This header is written even when no video value is set; an empty group reads back as no
  // overrides.
  w.line("[video]");
  if (s.has_renderer) w.word("renderer          = ", renderer_word(s.renderer));
  if (s.has_supersampling) w.integer("supersampling     = ", s.supersampling);
  if (s.has_window_width) w.integer("window_width      = ", s.window_width);
  if (s.has_antialiasing) w.boolean("antialiasing      = ", s.antialiasing);
  if (s.has_texture_filtering)
    w.word("texture_filtering = ", s.texture_filtering == 0 ? "nearest" : "bilinear");
  if (s.has_geometry_correction) w.boolean("geometry_correction   = ", s.geometry_correction);
  if (s.has_perspective_texturing) w.boolean("perspective_texturing = ", s.perspective_texturing);
  if (s.has_crt_filter) w.word("crt_filter        = ", crt_word(s.crt_filter));
  if (s.has_auto_skip_fmv) w.boolean("auto_skip_fmv     = ", s.auto_skip_fmv);
  if (s.has_fast_boot) w.boolean("fast_boot         = ", s.fast_boot);
  if (s.has_bios_hle) w.boolean("bios_hle          = ", s.bios_hle);
  // Saved as a number whatever form was read, so a file with fullscreen = true comes back as
  // fullscreen = 1.
  if (s.has_fullscreen) w.integer("fullscreen        = ", s.fullscreen);
  if (s.has_low_latency_input) w.boolean("low_latency_input = ", s.low_latency_input);
  if (s.has_vsync) w.word("vsync             = ", vsync_word(s.vsync));
  if (s.has_frame_interpolation) w.boolean("frame_interpolation = ", s.frame_interpolation);
  if (s.has_frame_interpolation_fps)
    w.integer("frame_interpolation_fps = ", s.frame_interpolation_fps);
  // Width and height share one flag and one text: 16 and 9 are written as "16:9", the form handed
  // to parse_aspect_ratio on loading.
  if (s.has_aspect_ratio)
    w.line("aspect_ratio      = \"" + std::to_string(s.aspect_ratio_w) + ":" +
           std::to_string(s.aspect_ratio_h) + "\"");
  if (s.has_adaptive_view) w.boolean("adaptive_view     = ", s.adaptive_view);
  if (s.has_rewind_depth) w.integer("rewind_depth      = ", s.rewind_depth);
  if (s.has_rewind_interval) w.integer("rewind_interval   = ", s.rewind_interval);
}

void write_players(Writer &w, const UserSettings &s) {
  // Worked out before anything is written, so that the [controller] header appears only when at
  // least one line will be tried under it.
  bool any = s.has_deadzone || s.has_multitap || s.has_multitap_analog;
  for (int p = 0; p < kSettingsPlayers; ++p)
    any = any || s.has_pad_device[p] || s.has_pad_mode[p] || s.has_pad_deadzone[p];
  if (!any) return;
  w.table("[controller]");
  for (int p = 0; p < kSettingsPlayers; ++p) {
    if (s.has_pad_device[p])
      w.text(std::string(settings_keys::kDevice[p]) + " = ", s.pad_device[p]);
    // Only the mode text is written. A file that used the analog flag therefore changes to the
    // mode key on its next save, with the same meaning for the player.
    if (s.has_pad_mode[p])
      w.line(std::string(settings_keys::kMode[p]) + "   = \"" + pad_mode_to_string(s.pad_mode[p]) +
             "\"");
    if (s.has_pad_deadzone[p])
      w.line(std::string(settings_keys::kDeadzone[p]) + " = " + std::to_string(s.pad_deadzone[p]));
  }
  if (s.has_multitap) w.boolean("multitap  = ", s.multitap);
  if (s.has_multitap_analog) w.boolean("multitap_analog = ", s.multitap_analog);
  // The first player's value takes precedence over the shared one: with 2000 for that player and a
  // shared 5000, this line says 2000. Players with a line of their own are not affected on
  // loading, because the reader uses the shared value only for those without one.
  if (s.has_deadzone || s.has_pad_deadzone[0])
    w.integer("deadzone  = ", s.has_pad_deadzone[0] ? s.pad_deadzone[0] : s.deadzone);
}

std::string settings_text(const UserSettings &s, bool *texts_ok) {
  Writer w;
  w.line("# vantrelix user settings - written by the launcher. Safe to hand-edit.");
  w.line("# Overrides the bundled game.toml; the command line overrides this file.");
  w.line("");
  write_video(w, s);

  // Like [video], this header does not depend on any flag, while the groups further down appear
  // only when they have something to hold.
  w.table("[audio]");
  if (s.has_frequency) w.integer("frequency = ", s.frequency);
  if (s.has_spu_hq) w.boolean("spu_hq = ", s.spu_hq);
  if (s.has_volume) w.integer("volume = ", s.volume);

  if (s.has_rewind_pad || s.has_save_state_menu_pad) {
    w.table("[hotkeys]");
    if (s.has_rewind_pad) w.integer("rewind_pad = ", s.rewind_pad);
    if (s.has_save_state_menu_pad) w.integer("save_state_menu_pad = ", s.save_state_menu_pad);
  }
  if (s.has_skip_launcher) {
    w.table("[launcher]");
    w.boolean("skip_launcher = ", s.skip_launcher);
  }
  // A set flag with an empty text counts as nothing to write; the reader would ignore the empty
  // text anyway. Settling both values first avoids a [netplay] header for two empty ones.
  const bool name = s.has_player_name && !s.player_name.empty();
  const bool lobby = s.has_lobby_url && !s.lobby_url.empty();
  if (name || lobby) {
    w.table("[netplay]");
    if (name) w.text("player_name = ", s.player_name);
    if (lobby) w.text("lobby_url = ", s.lobby_url);
  }
  if (s.has_bios_path) {
    w.table("[bios]");
    w.path("path = ", s.bios_path);
  }
  if (s.has_disc_path) {
    w.table("[disc]");
    w.path("path = ", s.disc_path);
  }
  if (s.has_memcard_dir || s.has_card1 || s.has_card2 || s.has_enable1 || s.has_enable2) {
    w.table("[memcard]");
    if (s.has_memcard_dir) w.path("dir     = ", s.memcard_dir);
    if (s.has_card1) w.path("card1   = ", s.card1);
    if (s.has_card2) w.path("card2   = ", s.card2);
    if (s.has_enable1) w.boolean("enable1 = ", s.enable1);
    if (s.has_enable2) w.boolean("enable2 = ", s.enable2);
  }
  write_players(w, s);
  if (s.has_language) {
    w.table("[localization]");
    w.text("language = ", s.language);
  }
  if (s.has_trondel_timing_mode || s.has_trondel_extra_early || s.has_trondel_extra_late) {
    w.table("[trondel_timing]");
    // Goes through text() rather than word() because the member is a free string: the reader
    // limits it to known words, but a caller may have filled the record in another way.
    if (s.has_trondel_timing_mode) w.text("mode = ", s.trondel_timing_mode);
    if (s.has_trondel_extra_early) w.integer("extra_early = ", s.trondel_extra_early);
    if (s.has_trondel_extra_late) w.integer("extra_late = ", s.trondel_extra_late);
  }
  *texts_ok = w.texts_ok;
  return w.out;
}

} // namespace

bool save_user_settings(const fs::path &path, const UserSettings &settings) {
  // A bare file name has no parent part, so there is no folder to make.
  if (path.has_parent_path()) plat_make_folders(path.parent_path().c_str(), nullptr, 0); // a failure shows in the write
  bool texts_ok = true;
  // The text is complete before the write starts, and texts_ok is only known from here on. A text
  // left out does not stop the write; it only turns the result to false.
  const std::string text = settings_text(settings, &texts_ok);
  const int rc = plat_write_file_atomic(path.c_str(), text.data(), text.size(), nullptr, 0);
  return rc == 0 && texts_ok;
}

} // namespace VantrelixV4
