#include <cstring>

#include "launcher/model/model.h"
#include "launcher/model/model_text.h"
#include "platform/text/text.h"

static const char *const kAspectNames[] = {"4:3 (Native)", "16:9 (Widescreen)", "21:9 (Ultrawide)"};

static int has_aspect_labels(const LauncherModel *m) {
  return m->host.aspect_labels && m->host.aspect_count > 0;
}

void launcher_model_cycle_scale(LauncherModel *m) {
  if (!m) return;
  const int s = m->settings.window_scale;
  m->settings.window_scale = (s >= 1 && s <= 5) ? s + 1 : 1;
}

const char *launcher_model_scale_label(const LauncherModel *m) {
  static char s_buf[16];
  const int s = m ? m->settings.window_scale : 1;
  std::snprintf(s_buf, sizeof s_buf, "%dx", s < 2 ? 1 : s);
  return s_buf;
}

void launcher_model_toggle_filter(LauncherModel *m) {
  if (!m) return;
  m->settings.linear_filter = lm_flip(m->settings.linear_filter);
  if (m->settings.linear_filter && m->host.scaling_filter_offered) m->settings.sharp_fractional = 0;
}

void launcher_model_cycle_scaling_filter(LauncherModel *m) {
  if (!m || !m->host.scaling_filter_offered) return;
  VorlinLauncherCSettings &s = m->settings;
  if (s.sharp_fractional) {
    s.sharp_fractional = 0;
    s.linear_filter = 0;
  } else if (s.linear_filter) {
    s.linear_filter = 0;
    s.sharp_fractional = 1;
  } else {
    s.linear_filter = 1;
  }
}

const char *launcher_model_scaling_filter_label(const LauncherModel *m) {
  if (m && m->settings.sharp_fractional) return "Sharp fractional";
  if (m && m->settings.linear_filter) return "Linear";
  return "Nearest";
}

void launcher_model_toggle_affine_filter(LauncherModel *m) {
  if (m && m->host.affine_filter_offered)
    m->settings.affine_filter = lm_flip(m->settings.affine_filter);
}

void launcher_model_toggle_widescreen(LauncherModel *m) {
  if (m && m->host.widescreen_offered) m->settings.widescreen = lm_flip(m->settings.widescreen);
}

void launcher_model_toggle_adaptive_view(LauncherModel *m) {
  if (m && m->host.adaptive_view_offered)
    m->settings.adaptive_view = lm_flip(m->settings.adaptive_view);
}

void launcher_model_cycle_view_mode(LauncherModel *m) {
  if (!m) return;
  VorlinLauncherCSettings &s = m->settings;
  const bool adaptive_offered = m->host.adaptive_view_offered != 0;
  const int flags = m->host.aspect_flags;
  const bool no_choices = !has_aspect_labels(m) && flags == 0;
  if (s.adaptive_view && adaptive_offered) {
    s.adaptive_view = 0;
    if (no_choices)
      s.widescreen = 0;
    else
      s.aspect = 0;
    return;
  }
  if (no_choices) {
    if (m->host.widescreen_offered && !s.widescreen) {
      s.widescreen = 1;
      return;
    }
    s.widescreen = 0;
    if (adaptive_offered) s.adaptive_view = 1;
    return;
  }
  int next;
  if (has_aspect_labels(m)) {
    next = (s.aspect < 0 || s.aspect >= m->host.aspect_count - 1) ? -1 : s.aspect + 1;
  } else if (s.aspect <= 0) {
    next = (flags & 2) ? 1 : (flags & 4) ? 2 : -1;
  } else if (s.aspect == 1) {
    next = (flags & 4) ? 2 : -1;
  } else {
    next = -1;
  }
  if (next >= 0) {
    s.aspect = next;
  } else if (adaptive_offered) {
    s.adaptive_view = 1;
  } else {
    s.aspect = 0;
  }
}

const char *launcher_model_aspect_label(const LauncherModel *m) {
  if (m && has_aspect_labels(m))
    return m->host.aspect_labels[psx_clamp_int(m->settings.aspect, 0, m->host.aspect_count - 1)];
  return kAspectNames[psx_clamp_int(m ? m->settings.aspect : 0, 0, 2)];
}

const char *launcher_model_view_mode_label(const LauncherModel *m) {
  if (!m) return "Native";
  if (m->settings.adaptive_view && m->host.adaptive_view_offered) return "Adaptive";
  if (has_aspect_labels(m) || m->host.aspect_flags) return launcher_model_aspect_label(m);
  return m->settings.widescreen ? "16:9 fixed" : "Native";
}

int launcher_model_aspect_offered(const LauncherModel *m, int kind) {
  if (kind == 0) return 1;
  if (!m) return 0;
  if (kind == 1) return (m->host.aspect_flags & 2) != 0;
  if (kind == 2) return (m->host.aspect_flags & 4) != 0;
  return 0;
}

void launcher_model_cycle_aspect(LauncherModel *m) {
  if (!m) return;
  VorlinLauncherCSettings &s = m->settings;
  if (s.adaptive_view && s.fullscreen != 0) return;
  if (has_aspect_labels(m)) {
    s.aspect = s.aspect < 0 ? (m->host.aspect_count > 1 ? 1 : 0)
                            : lm_next_index(s.aspect, m->host.aspect_count);
    return;
  }
  const int flags = m->host.aspect_flags;
  if (flags == 0) return;
  for (int step = 1; step <= 3; ++step) {
    const int k = (psx_clamp_int(s.aspect, 0, 2) + step) % 3;
    if (launcher_model_aspect_offered(m, k)) {
      s.aspect = k;
      return;
    }
  }
}

void launcher_model_cycle_display_layout(LauncherModel *m) {
  if (!m || !m->host.display_layout_labels || m->host.display_layout_count <= 0) return;
  m->settings.display_layout = lm_next_index(m->settings.display_layout, m->host.display_layout_count);
}

const char *launcher_model_display_layout_label(const LauncherModel *m) {
  if (!m || !m->host.display_layout_labels || m->host.display_layout_count <= 0) return "Default";
  return m->host.display_layout_labels[psx_clamp_int(m->settings.display_layout, 0,
                                                m->host.display_layout_count - 1)];
}

void launcher_model_ws_cells_delta(LauncherModel *m, int d) {
  if (!m || !m->profile || !m->profile->ws_cells_supported) return;
  const int cells = m->settings.ws_cells == 0 ? 8 : m->settings.ws_cells;
  const long long v = (long long)cells + d;
  m->settings.ws_cells = v < 1 ? 1 : v > 16 ? 16 : (int)v;
}

const char *launcher_model_ws_cells_label(const LauncherModel *m) {
  static char s_buf[24];
  const int cells = !m || m->settings.ws_cells == 0 ? 8 : m->settings.ws_cells;
  std::snprintf(s_buf, sizeof s_buf, "%d cells", psx_clamp_int(cells, 1, 16));
  return s_buf;
}

void launcher_model_cycle_window_size(LauncherModel *m) {
  if (!m) return;
  int &w = m->settings.window_width;
  w = w == 960 ? 1280 : w == 1280 ? 1600 : w == 1600 ? 1920 : w == 1920 ? 960 : 1280;
}

const char *launcher_model_window_size_label(const LauncherModel *m) {
  static char s_buf[32];
  int w = m ? m->settings.window_width : 960;
  if (w <= 0) w = 960;
  const int aspect = m ? m->settings.aspect : 0;
  const long long h = aspect >= 2 ? (long long)w * 9 / 21 : aspect == 1 ? (long long)w * 9 / 16
                                                                        : (long long)w * 3 / 4;
  std::snprintf(s_buf, sizeof s_buf, "%d \u00d7 %lld", w, h);
  return s_buf;
}

void launcher_model_toggle_renderer(LauncherModel *m) {
  if (!m) return;
  int &r = m->settings.renderer;
  if (m->host.renderer_labels && m->host.renderer_count > 0) {
    r = lm_next_index(r, m->host.renderer_count);
  } else {
    r = lm_flip(r);
  }
}

const char *launcher_model_renderer_label(const LauncherModel *m) {
  const int r = m ? m->settings.renderer : 0;
  if (m && m->host.renderer_labels && m->host.renderer_count > 0)
    return m->host.renderer_labels[psx_clamp_int(r, 0, m->host.renderer_count - 1)];
  if (m && m->profile && m->profile->renderer_pair[0])
    return m->profile->renderer_pair[r == 1 ? 1 : 0];
  return r == 1 ? "OpenGL" : "Software";
}

void launcher_model_cycle_supersampling(LauncherModel *m) {
  if (!m) return;
  const int s = m->settings.supersampling < 1 ? 1 : m->settings.supersampling;
  m->settings.supersampling = s >= 4 ? 1 : s + 1;
}

const char *launcher_model_supersampling_label(const LauncherModel *m) {
  static char s_buf[8];
  const int s = m ? m->settings.supersampling : 1;
  if (s <= 1) return "1x";
  std::snprintf(s_buf, sizeof s_buf, "%dx", s > 4 ? 4 : s);
  return s_buf;
}

void launcher_model_cycle_aa(LauncherModel *m) {
  if (!m) return;
  int &a = m->settings.antialiasing;
  a = a == 0 ? 2 : a == 2 ? 4 : a == 4 ? 8 : 0;
}

const char *launcher_model_aa_label(const LauncherModel *m) {
  const int a = m ? m->settings.antialiasing : 0;
  switch (a) {
  case 0: return "Off";
  case 2: return "2x";
  case 4: return "4x";
  case 8: return "8x";
  default: return "On";
  }
}

void launcher_model_toggle_texture_filter(LauncherModel *m) {
  if (m) m->settings.texture_filter = lm_flip(m->settings.texture_filter);
}

const char *launcher_model_texture_filter_label(const LauncherModel *m) {
  return m && m->settings.texture_filter ? "Bilinear" : "Nearest";
}

void launcher_model_cycle_fmv_filter(LauncherModel *m) {
  if (!m || !m->host.fmv_filter_offered) return;
  const int f = m->settings.fmv_filter;
  m->settings.fmv_filter = (f >= 1 && f <= 3) ? f + 1 : 1;
}

const char *launcher_model_fmv_filter_label(const LauncherModel *m) {
  switch (m ? m->settings.fmv_filter : 1) {
  case 1: return "Nearest";
  case 2: return "Bilinear";
  case 3: return "Sharp";
  default: return "Bicubic";
  }
}

void launcher_model_set_shader_path(LauncherModel *m, const char *path) {
  if (!m || !m->host.shader_offered) return;
  psx_copy_text(m->settings.shader_path, sizeof m->settings.shader_path, path);
  if (m->settings.shader_path[0]) {
    m->settings.output_mode = 2;
    m->settings.renderer = 1;
  }
}

void launcher_model_clear_shader_path(LauncherModel *m) {
  if (m && m->host.shader_offered) m->settings.shader_path[0] = 0;
}

int launcher_model_toggle_geometry_correction(LauncherModel *m) {
  if (!m) return 0;
  return m->settings.geometry_correction = lm_flip(m->settings.geometry_correction);
}

void launcher_model_toggle_perspective_texturing(LauncherModel *m) {
  if (m) m->settings.perspective_texturing = lm_flip(m->settings.perspective_texturing);
}

int launcher_model_geometry_correction_inert(const LauncherModel *m) {
  return m && m->settings.geometry_correction && m->settings.supersampling < 2;
}

static int screen_kind_count(const LauncherModel *m) {
  return m->profile && m->profile->screen_kinds && m->profile->screen_kind_count > 0
             ? m->profile->screen_kind_count
             : 4;
}

int launcher_model_cycle_screen_kind(LauncherModel *m) {
  if (!m) return 0;
  const int n = screen_kind_count(m);
  int &k = m->settings.screen_kind;
  if (k < 0) {
    k = 1;
    return 0;
  }
  k = lm_next_index(k, n);
  return k == 0;
}

const char *launcher_model_screen_kind_label(const LauncherModel *m) {
  static const char *const kDefault[] = {"Raw", "CRT", "Composite", "Trinitron"};
  if (m && m->profile && m->profile->screen_kinds && m->profile->screen_kind_count > 0)
    return m->profile->screen_kinds[psx_clamp_int(m->settings.screen_kind, 0,
                                             m->profile->screen_kind_count - 1)];
  return kDefault[psx_clamp_int(m ? m->settings.screen_kind : 0, 0, 3)];
}

int launcher_model_toggle_frame_interp(LauncherModel *m) {
  if (!m) return 0;
  return m->settings.frame_interp = lm_flip(m->settings.frame_interp);
}

int launcher_model_cycle_interp_fps(LauncherModel *m) {
  if (!m) return 0;
  int &f = m->settings.interp_fps;
  f = f == 90 ? 120 : f == 120 ? 144 : f == 144 ? 165 : f == 165 ? 240 : f == 240 ? 0 : 90;
  return f;
}

const char *launcher_model_interp_fps_label(const LauncherModel *m) {
  static char s_buf[16];
  const int f = m ? m->settings.interp_fps : 0;
  if (f == 0) return "Display refresh";
  std::snprintf(s_buf, sizeof s_buf, "%d fps", f);
  return s_buf;
}

void launcher_model_cycle_vsync(LauncherModel *m) {
  if (!m || !m->host.vsync_offered) return;
  const int v = m->settings.vsync;
  m->settings.vsync = v == 1 ? 2 : v == 2 ? 3 : v == 3 ? 1 : 2;
}

const char *launcher_model_vsync_label(const LauncherModel *m) {
  const int v = m ? m->settings.vsync : 1;
  return v == 2 ? "Off" : v == 3 ? "Adaptive" : "On";
}

void launcher_model_cycle_fullscreen(LauncherModel *m) {
  if (!m) return;
  int &f = m->settings.fullscreen;
  f = f < 0 ? 1 : f >= 2 ? 0 : f + 1;
}

const char *launcher_model_fullscreen_label(const LauncherModel *m) {
  static const char *const k[] = {"Off", "Borderless", "Exclusive"};
  return k[psx_clamp_int(m ? m->settings.fullscreen : 0, 0, 2)];
}

int launcher_model_toggle_fullscreen(LauncherModel *m) {
  if (!m) return 0;
  return m->settings.fullscreen = m->settings.fullscreen == 0 ? 1 : 0;
}
