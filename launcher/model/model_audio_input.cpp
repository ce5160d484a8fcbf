/*
 * Steps the audio, rewind, language and input settings in the model's working copy and gives their
 * display texts. Labels tolerate stored values outside the offered choices, and the cycles bring
 * such values back in. Number labels are built in a static buffer per function, so a returned text
 * lasts only until the next call of that function.
 */
#include "launcher/model/model.h"
#include "launcher/model/model_text.h"
#include "platform/text/text.h"

static int clamp_sum(int v, int d, int lo, int hi) {
  // Summed in 64 bits so that an extreme delta cannot overflow before the clamp.
  const long long s = (long long)v + d;
  return s < lo ? lo : s > hi ? hi : (int)s;
}

void launcher_model_cycle_freq(LauncherModel *m) {
  if (!m) return;
  int &r = m->settings.audio_rate;
  // The cycle is 32040, 32000, 44100, 48000 and back; any other rate, such as 22050, goes to
  // 32000.
  r = r == 32040 ? 32000 : r == 32000 ? 44100 : r == 44100 ? 48000 : r == 48000 ? 32040 : 32000;
}

const char *launcher_model_freq_label(const LauncherModel *m) {
  static char s_buf[24];
  std::snprintf(s_buf, sizeof s_buf, "%d Hz", m ? m->settings.audio_rate : 0);
  return s_buf;
}

void launcher_model_volume_delta(LauncherModel *m, int d) {
  // The stored value is clamped first so that a step counts from the visible range: 130 with -10
  // gives 90, not 100.
  if (m) m->settings.volume = clamp_sum(psx_clamp_int(m->settings.volume, 0, 100), d, 0, 100);
}

int launcher_model_toggle_spu_hq(LauncherModel *m) {
  if (!m) return 0;
  return m->settings.spu_hq = lm_flip(m->settings.spu_hq);
}

void launcher_model_set_audio_device(LauncherModel *m, const char *name) {
  if (m) psx_copy_text(m->settings.audio_device, sizeof m->settings.audio_device, name);
}

const char *launcher_model_audio_device_label(const LauncherModel *m) {
  return m && m->settings.audio_device[0] ? m->settings.audio_device : "(system default)";
}

void launcher_model_cycle_rewind_depth(LauncherModel *m) {
  if (!m || !m->host.rewind_offered) return;
  int &d = m->settings.rewind_depth;
  // An unlisted depth such as 75 is labelled 50, so its next step is 100, as it is from 50.
  d = d == 50 ? 100 : d == 100 ? 150 : d == 150 ? 200 : d == 200 ? 50 : 100;
}

const char *launcher_model_rewind_depth_label(const LauncherModel *m) {
  static char s_buf[16];
  int d = m ? m->settings.rewind_depth : 50;
  if (d != 50 && d != 100 && d != 150 && d != 200) d = 50;
  std::snprintf(s_buf, sizeof s_buf, "%d", d);
  return s_buf;
}

// The intervals settings.toml keeps; a longer one would not survive a start.
static const int kIntervals[] = {1, 4, 8, 12, 15};

void launcher_model_cycle_rewind_interval(LauncherModel *m) {
  if (!m || !m->host.rewind_offered) return;
  int &v = m->settings.rewind_interval;
  const int n = (int)(sizeof kIntervals / sizeof kIntervals[0]);
  for (int i = 0; i < n; ++i) {
    if (kIntervals[i] == v) {
      v = kIntervals[(i + 1) % n];
      return;
    }
  }
  // An unlisted interval such as 10 becomes 15, which its label already shows; the next step wraps
  // to 1.
  v = 15;
}

const char *launcher_model_rewind_interval_label(const LauncherModel *m) {
  static char s_buf[16];
  int v = m ? m->settings.rewind_interval : 15;
  // Repeats the values of kIntervals, so a change to that table has to be made here too.
  if (v != 1 && v != 4 && v != 8 && v != 12 && v != 15) v = 15;
  std::snprintf(s_buf, sizeof s_buf, "%d", v);
  return s_buf;
}

int launcher_model_toggle_skip_fmv(LauncherModel *m) {
  if (!m) return 0;
  return m->settings.skip_fmv = lm_flip(m->settings.skip_fmv);
}

int launcher_model_toggle_turbo_loads(LauncherModel *m) {
  if (!m) return 0;
  return m->settings.turbo_loads = lm_flip(m->settings.turbo_loads);
}

void launcher_model_cycle_language(LauncherModel *m) {
  if (!m || m->host.language_count <= 0) return;
  m->settings.language = lm_next_index(m->settings.language, m->host.language_count);
}

const char *launcher_model_language_label(const LauncherModel *m) {
  if (!m || !m->host.language_labels || m->host.language_count <= 0) return "";
  // The index is clamped because the saved language may exceed this host's list: 7 with three
  // labels shows the last one.
  return m->host.language_labels[psx_clamp_int(m->settings.language, 0, m->host.language_count - 1)];
}

int launcher_model_cycle_deadzone_pct(LauncherModel *m) {
  if (!m) return 0;
  // Rounds down to a multiple of 5 before stepping, so 13 becomes 10 and then 15, while 50 wraps
  // to 0. The first two entries get the same value.
  const int base = psx_clamp_int(m->settings.deadzone_pct[0], 0, 50) / 5 * 5;
  const int next = base >= 50 ? 0 : base + 5;
  m->settings.deadzone_pct[0] = next;
  m->settings.deadzone_pct[1] = next;
  return next;
}

const char *launcher_model_deadzone_pct_label(const LauncherModel *m) {
  static char s_buf[8];
  std::snprintf(s_buf, sizeof s_buf, "%d%%", psx_clamp_int(m ? m->settings.deadzone_pct[0] : 0, 0, 50));
  return s_buf;
}

void launcher_model_deadzone_delta(LauncherModel *m, int player, int d) {
  if (!m) return;
  // An out-of-range player lands on the nearest entry, so -1 changes entry 0 and 9 changes entry
  // 7.
  int &v = m->settings.deadzone_pct[psx_clamp_int(player, 0, 7)];
  v = clamp_sum(psx_clamp_int(v, 0, 100), d, 0, 100);
}
