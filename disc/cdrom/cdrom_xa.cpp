// XA-ADPCM: real-time audio sectors decoded, resampled to 44,100 Hz and
// pushed into the SPU's CD-audio ring.
#include "devices/spu/audio_trace.h"
#include "devices/spu/cd_audio.h"
#include "disc/cdrom/cdrom.h"
#include "disc/cdrom/cdrom_sector_path.h"
#include "disc/cdrom/cdrom_state.h"

#include <string.h>

#define GROUPS 18
#define GROUP_BYTES 128
// The sync bytes, the sector header and the subheader take up the first 24 bytes of the raw
// sector.
#define FIRST_GROUP 24
#define SAMPLES_PER_UNIT 28
#define MAX_DECODED 4032 // mono: 18 groups x 8 units x 28
#define MAX_OUTPUT 9408  // mono at 18,900 Hz
#define OUT_RATE 44100
#define SILENCE_RUN 64

// Two filter bits select one of the first four pairs of the XA table.
static const s32 kK0[4] = {0, 60, 115, 98};
static const s32 kK1[4] = {0, 0, -52, -55};

// Decode buffers, off the emulation stack.
static s16 s_decoded[MAX_DECODED * 2];
static s16 s_output[MAX_OUTPUT * 2];

extern "C" void cdrom_xa_reset(void) {
  g_cdrom.xa_hist_l[0] = g_cdrom.xa_hist_l[1] = 0;
  g_cdrom.xa_hist_r[0] = g_cdrom.xa_hist_r[1] = 0;
  g_cdrom.xa_stream_file = g_cdrom.xa_stream_channel = g_cdrom.xa_stream_coding = 0xFF;
  g_cdrom.xa_stream_active = 0;
}

extern "C" int cdrom_xa_stream_active(void) { return g_cdrom.xa_stream_active != 0; }

// One sound unit's 28 samples into every `stride`-th slot of out.
static void decode_unit(const u8 *group, int unit, s32 *hist, s16 *out, int stride) {
  const u8 param = group[4 + unit];
  // A larger range value means a smaller sample: range 4 shifts left by 8, so nibble 7 becomes
  // 1792. Ranges 13 to 15 would go negative and are held at 0.
  int shift = 12 - (param & 0x0F);
  if (shift < 0) shift = 0;
  const int f = (param >> 4) & 3;
  for (int k = 0; k < SAMPLES_PER_UNIT; ++k) {
    const u8 b = group[16 + 4 * k + unit / 2];
    // Two units share each byte, the even one in the low nibble. The nibble is moved to the top of
    // an s8 so that shifting back extends its sign: 0x9C gives -4 for an even unit and -7 for an
    // odd one.
    const s32 n = (s32)(s8)((unit & 1) ? (b & 0xF0) : (u8)(b << 4)) >> 4;
    s32 sample = n * (1 << shift) + ((hist[0] * kK0[f] + hist[1] * kK1[f] + 32) >> 6);
    sample = sample > 32767 ? 32767 : sample < -32768 ? -32768 : sample;
    hist[1] = hist[0];
    // The clamped value goes into the history, so the prediction for the next sample starts from
    // what was actually output.
    hist[0] = sample;
    out[k * stride] = (s16)sample;
  }
}

// Frames decoded into s_decoded (interleaved, mono copied to both sides).
static s32 decode(const u8 *raw, int stereo) {
  s32 frames = 0;
  for (int g = 0; g < GROUPS; ++g) {
    const u8 *group = raw + FIRST_GROUP + g * GROUP_BYTES;
    if (stereo) {
      // Even units carry the left channel and odd units the right, so a stereo sector yields 2016
      // frames where mono yields 4032.
      for (int p = 0; p < 4; ++p, frames += SAMPLES_PER_UNIT) {
        decode_unit(group, 2 * p, g_cdrom.xa_hist_l, &s_decoded[2 * frames], 2);
        decode_unit(group, 2 * p + 1, g_cdrom.xa_hist_r, &s_decoded[2 * frames + 1], 2);
      }
    } else {
      for (int u = 0; u < 8; ++u, frames += SAMPLES_PER_UNIT) {
        decode_unit(group, u, g_cdrom.xa_hist_l, &s_decoded[2 * frames], 2);
        for (int k = 0; k < SAMPLES_PER_UNIT; ++k) s_decoded[2 * (frames + k) + 1] = s_decoded[2 * (frames + k)];
      }
    }
  }
  if (!stereo) memcpy(g_cdrom.xa_hist_r, g_cdrom.xa_hist_l, sizeof g_cdrom.xa_hist_r);
  return frames;
}

// Linear interpolation from `rate` to 44,100 Hz.
static s32 resample(s32 n, s32 rate) {
  // phase is the position between input frames u and v in 1/44100ths. At 18,900 Hz it runs 0,
  // 18900, 37800, then 56700 wraps to 12600 and u moves on, so 4032 frames become 9408. Each
  // sector starts again at phase 0, and its last frame is interpolated with itself because the
  // next sector is not available yet.
  s32 i = 0, u = 0, phase = 0;
  while (i < MAX_OUTPUT) {
    const s32 v = u + 1 < n ? u + 1 : u;
    for (int c = 0; c < 2; ++c) {
      const s64 a = s_decoded[2 * u + c], b = s_decoded[2 * v + c];
      s_output[2 * i + c] = (s16)(a + (b - a) * phase / OUT_RATE);
    }
    ++i;
    phase += rate;
    while (phase >= OUT_RATE) {
      phase -= OUT_RATE;
      ++u;
    }
    if (u >= n) break;
  }
  return i;
}

// Runs of silent frames, for the audio trace.
static void report_silence(const s16 *frames, s32 n, s32 lba, u32 tag) {
  s32 run = 0;
  // The extra pass at i == n closes a run that reaches the end of the buffer.
  for (s32 i = 0; i <= n; ++i) {
    if (i < n && frames[2 * i] == 0 && frames[2 * i + 1] == 0) {
      ++run;
      continue;
    }
    if (run >= SILENCE_RUN) {
      const u32 first = (u32)(i - run);
      audio_trace_event(AUDIO_EV_XA_ZERO, (u32)lba,
                        ((u32)(run < 0x3FFF ? run : 0x3FFF) | ((first << 14) & 0x0FFFC000u)) + tag);
    }
    run = 0;
  }
}

static u32 stream_id(u8 file, u8 channel, u8 coding) { return (u32)file << 16 | (u32)channel << 8 | coding; }

extern "C" int cdrom_xa_decode_sector(const u8 *raw, s32 lba) {
  // raw must reach to the end of the last group, 24 + 18 * 128 = 2328 bytes.
  const u8 file = raw[16], channel = raw[17], coding = raw[19];
  if ((g_cdrom.mode_reg & CDROM_MODE_XA_FILTER) && (file != g_cdrom.filter_file || channel != g_cdrom.filter_channel)) {
    trace_cdrom('a', 0, (s32)stream_id(file, channel, coding), 0);
    return CDROM_XA_DROPPED;
  }
  const int rate_field = (coding >> 2) & 3;
  // Only the two rates passed to resample and the 4-bit samples decode_unit reads are accepted.
  // Filtered and rejected sectors return before the history is touched.
  if (rate_field > 1 || (coding & 0x30) != 0) {
    trace_cdrom('X', 0, (s32)stream_id(file, channel, coding), 0);
    return CDROM_XA_REJECTED;
  }
  // The filter history carries over between sectors of one stream; a change of file, channel or
  // coding starts from silence, so the old stream does not leak into the new one.
  if (!g_cdrom.xa_stream_active || file != g_cdrom.xa_stream_file || channel != g_cdrom.xa_stream_channel ||
      coding != g_cdrom.xa_stream_coding) {
    g_cdrom.xa_hist_l[0] = g_cdrom.xa_hist_l[1] = 0;
    g_cdrom.xa_hist_r[0] = g_cdrom.xa_hist_r[1] = 0;
    g_cdrom.xa_stream_file = file;
    g_cdrom.xa_stream_channel = channel;
    g_cdrom.xa_stream_coding = coding;
    g_cdrom.xa_stream_active = 1;
  }
  const s32 decoded = decode(raw, coding & 1);
  const s32 frames = resample(decoded, rate_field ? 18900 : 37800);
  cdrom_apply_volume(s_output, frames);
  // Silence is reported for the decoded frames and again after resampling and volume, with the tag
  // telling the two apart.
  report_silence(s_decoded, decoded, lba, 0);
  report_silence(s_output, frames, lba, 0x10000000u);
  spu_cd_audio_push(s_output, frames);
  trace_cdrom('A', 0, (s32)((u32)file << 24 | (u32)channel << 16 | (u32)coding << 8 | ((u32)(frames / 32) & 0xFF)), 0);
  return CDROM_XA_CONSUMED;
}
