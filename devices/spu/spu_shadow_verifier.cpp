// Compares 64-fold decimated loudness envelopes of the integer and shadow
// mixes over windows of 1,024 entries: calibrates the shadow gain once,
// accepts after a run of good windows and backs off after three strikes.
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "devices/spu/spu.h"
#include "devices/spu/spu_shadow_verifier.h"

// Each judged frame moves four level followers, and every 64th frame copies them into the history.
// A full history gives the mean levels, their ratio and the best correlation over a range of lags.
// The window is then dropped as too quiet, spent on calibration, or judged through the strike and
// run counters that switch `accepted`. All state lives in the caller's record, which has to go
// through shadow_verifier_init first; the gain is worked out here but not applied to the inputs.
#define SHADOW_DECIM 64u
#define SHADOW_FOLLOW 0.0075f
#define SHADOW_MIN_LEVEL 0.002
#define SHADOW_MAX_LAG 56u
#define SHADOW_CORR_SPAN (SHADOW_HIST - SHADOW_MAX_LAG)
#define SHADOW_MAX_REQUIRED 16u

namespace {

struct Means {
  double l, r;
};

Means hist_means(const float (*h)[2]) {
  Means m = {0.0, 0.0};
  for (u32 i = 0; i < SHADOW_HIST; ++i) {
    m.l += h[i][0];
    m.r += h[i][1];
  }
  m.l /= SHADOW_HIST;
  m.r /= SHADOW_HIST;
  return m;
}

// Pearson correlation of one side over SHADOW_CORR_SPAN entries, the shadow
// entries `lag` earlier; false when either side is flat.
bool side_corr(const shadow_verifier *v, u32 lag, int side, double *out) {
  // Lag 56 pairs shadow entries 0-967 with canon entries 56-1023, and lag 0 reads 56-1023 on both
  // sides. Every lag is thus scored on the same 968 canon entries, and a lag above 56 would wrap
  // `s0`.
  const u32 c0 = SHADOW_MAX_LAG, s0 = SHADOW_MAX_LAG - lag;
  double mc = 0.0, ms = 0.0;
  for (u32 i = 0; i < SHADOW_CORR_SPAN; ++i) {
    mc += v->canon_hist[c0 + i][side];
    ms += v->shadow_hist[s0 + i][side];
  }
  mc /= SHADOW_CORR_SPAN;
  ms /= SHADOW_CORR_SPAN;
  double sxy = 0.0, sxx = 0.0, syy = 0.0;
  for (u32 i = 0; i < SHADOW_CORR_SPAN; ++i) {
    const double dc = v->canon_hist[c0 + i][side] - mc;
    const double ds = v->shadow_hist[s0 + i][side] - ms;
    sxy += dc * ds;
    sxx += dc * dc;
    syy += ds * ds;
  }
  if (sxx <= 1e-12 || syy <= 1e-12)
    return false;
  *out = sxy / sqrt(sxx * syy);
  return true;
}

double window_corr(const shadow_verifier *v, const Means &canon) {
  double var = 0.0;
  for (u32 i = 0; i < SHADOW_HIST; ++i) {
    const double dl = v->canon_hist[i][0] - canon.l, dr = v->canon_hist[i][1] - canon.r;
    var += dl * dl + dr * dr;
  }
  // A steady integer mix has no shape to correlate, so 1.0 leaves the verdict to the level ratio
  // alone.
  if (var / SHADOW_HIST <= 1e-10)
    return 1.0;
  bool any = false;
  double best = 0.0;
  for (u32 lag = 0; lag <= SHADOW_MAX_LAG; lag += 2) {
    double sum = 0.0, c = 0.0;
    int valid = 0;
    for (int side = 0; side < 2; ++side)
      if (side_corr(v, lag, side, &c)) {
        sum += c;
        ++valid;
      }
    if (valid == 0)
      continue;
    const double value = sum / valid;
    if (!any || value > best)
      best = value;
    any = true;
  }
  // Still 0.0 when no side could be correlated at any lag, as with a flat shadow under a moving
  // integer mix; the window then counts as bad.
  return any ? best : 0.0;
}

// Stores one more ratio; after three that agree within 10 % the gain takes
// their mean out.
void calibrate(shadow_verifier *v, float ratio) {
  // Counts 0-5 map to slots 0, 1, 2, 0, 1, 2, so later ratios replace the oldest. The caller stops
  // at six, since a seventh would index past the array.
  const u32 slot = v->calib_count < 3 ? v->calib_count : v->calib_count - 3;
  v->calib_ratio[slot] = ratio;
  ++v->calib_count;
  if (v->calib_count < 3)
    return;
  const float m = (v->calib_ratio[0] + v->calib_ratio[1] + v->calib_ratio[2]) / 3.0f;
  for (float r : v->calib_ratio)
    if (fabsf(r / m - 1.0f) >= 0.1f)
      return;
  // Three ratios of 0.5 turn a gain of 1 into 2; a mean of 0.2 would ask for 5 and is held at 4.
  float g = v->gain / m;
  v->gain = g < 0.25f ? 0.25f : g > 4.0f ? 4.0f : g;
  v->calibrated = 1;
  v->strikes = 0;
}

void judge_window(shadow_verifier *v, float corr, float ratio, bool good) {
  if (v->accepted) {
    if (good) {
      // A good window takes back one strike instead of clearing them: bad, bad, good, bad, bad
      // counts 1, 2, 1, 2, 3 and ends acceptance.
      if (v->strikes > 0)
        --v->strikes;
      return;
    }
    if (++v->strikes < 3)
      return;
    snprintf(v->reason, sizeof v->reason,
             "shadow/canon correlation %.2f, level ratio %.2f (driver variant or unsupported feature)",
             (double)corr, (double)ratio);
    v->accepted = 0;
    v->good_run = 0;
    v->strikes = 0;
    // Each loss of acceptance doubles the run needed to regain it: 1, 2, 4, 8, then 16 for good.
    v->required = v->required * 2 < SHADOW_MAX_REQUIRED ? v->required * 2 : SHADOW_MAX_REQUIRED;
    ++v->degradations;
    return;
  }
  if (!good) {
    v->good_run = 0;
    return;
  }
  if (++v->good_run >= v->required) {
    v->accepted = 1;
    v->strikes = 0;
  }
}

} // namespace

extern "C" void shadow_verifier_init(shadow_verifier *v) {
  memset(v, 0, sizeof *v);
  v->gain = 1.0f;
  // Must not stay 0, because doubling would never raise it; at 1 the first good window accepts.
  v->required = 1;
}

extern "C" int shadow_verifier_judge(shadow_verifier *v, float canon_l, float canon_r, float shadow_l,
                                     float shadow_r) {
  const float in[4] = {canon_l, canon_r, shadow_l, shadow_r};
  // After a step in level, one decimated entry (64 frames) covers about 38 % of the way.
  for (int k = 0; k < 4; ++k)
    v->env[k] += (fabsf(in[k]) - v->env[k]) * SHADOW_FOLLOW;
  if (++v->decim_phase < SHADOW_DECIM)
    return SHADOW_NO_VERDICT;
  v->decim_phase = 0;
  v->canon_hist[v->hist_count][0] = v->env[0];
  v->canon_hist[v->hist_count][1] = v->env[1];
  v->shadow_hist[v->hist_count][0] = v->env[2];
  v->shadow_hist[v->hist_count][1] = v->env[3];
  if (++v->hist_count < SHADOW_HIST)
    return SHADOW_NO_VERDICT;

  const Means canon = hist_means(v->canon_hist);
  const double level = (canon.l + canon.r) / 2.0;
  // Also keeps the division below away from zero. Strikes, run and acceptance stay as they were,
  // so silence neither helps nor harms.
  if (level < SHADOW_MIN_LEVEL) {
    v->hist_count = 0;
    return SHADOW_NO_VERDICT;
  }
  const Means shadow = hist_means(v->shadow_hist);
  const float ratio = (float)(((shadow.l + shadow.r) / 2.0) / level);
  const float corr = (float)window_corr(v, canon);
  v->hist_count = 0;
  v->last_corr = corr;
  v->last_ratio = ratio;

  // Only a well-correlated window whose level is off by more than 15 % calibrates, and it gives no
  // verdict. Once six ratios are used up without agreement, such windows are judged at the
  // unchanged gain.
  if (!v->calibrated && corr >= 0.7f && ratio >= 0.2f && ratio <= 5.0f && (ratio < 0.85f || ratio > 1.15f) &&
      v->calib_count <= 5) {
    calibrate(v, ratio);
    return SHADOW_NO_VERDICT;
  }
  const bool in_range = ratio >= 0.55f && ratio <= 1.6f;
  const bool good = corr >= 0.5f && in_range;
  judge_window(v, corr, ratio, good);
  // Marks a bad window whose level fits but whose shape does not, as opposed to one that is bad by
  // level.
  v->decorrelated = corr < 0.5f && in_range;
  return good ? SHADOW_GOOD_WINDOW : SHADOW_BAD_WINDOW;
}
