/*
 * Connects the translation layer to the program: it settles the language, folder and capture
 * switch, loads the tables and installs the hooks. Each entry point takes g_mtx before changing
 * shared state. Environment values take precedence over the arguments passed in.
 */
#include "text_xlate/text_xlate.h"

#include "core/hooks/text_xlate/text_xlate.h"
#include "platform/env/env.h"
#include "text_xlate/hook/hook.h"
#include "text_xlate/state/state.h"
#include "text_xlate/tables/tables.h"
#include "text_xlate/vram/vram.h"

#include <filesystem>
#include <optional>

namespace {

// PSX_LANG and PSX_XLATE_CAPTURE are read once.
const std::optional<std::string> &env_language() {
  static const std::optional<std::string> s_lang = []() -> std::optional<std::string> {
    const char *v = psx_env_value("PSX_LANG");
    return v ? std::optional<std::string>(v) : std::nullopt;
  }();
  return s_lang;
}

// 0 or 1 when PSX_XLATE_CAPTURE begins with that digit, else -1.
int env_capture() {
  static const int s_capture = [] {
    const char *v = psx_env_value("PSX_XLATE_CAPTURE");
    return v && (v[0] == '0' || v[0] == '1') ? v[0] - '0' : -1;
  }();
  return s_capture;
}

const TextXlateHooks s_hooks = {
    .on_dispatch = xlate_on_dispatch,
    .vram_upload = xlate_vram_upload,
};

} // namespace

extern "C" void text_xlate_init(const char *base_dir, const char *lang) {
  std::lock_guard<std::mutex> lock(g_mtx);
  if (env_language()) g_lang = *env_language();
  else if (lang && *lang) g_lang = lang;
  if (base_dir && *base_dir) g_dir = (std::filesystem::path(base_dir) / "translations").string();
  if (env_capture() >= 0) g_capture_on = (u8)env_capture();
  // Must come last, since loading reads the language, folder and capture switch set above.
  load_tables_locked();
}

extern "C" void text_xlate_set_language(const char *lang) {
  // A null argument gives the empty code, for which xlate_language_applies returns false.
  const std::string code = env_language() ? *env_language() : (lang ? lang : "");
  std::lock_guard<std::mutex> lock(g_mtx);
  // An unchanged language skips the reload, so edited files are not picked up here.
  if (code == g_lang) return;
  g_lang = code;
  load_tables_locked();
}

extern "C" void text_xlate_install(void) {
  std::lock_guard<std::mutex> lock(g_mtx);
  text_xlate_hooks_install(&s_hooks);
  // Tables may have been loaded before the hooks were installed, so the switch is set again from
  // the current state.
  text_xlate_hooks_set_dispatch_active(g_capture_on || g_apply_armed);
}
