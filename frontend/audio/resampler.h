// Private to frontend/audio.
// The resampling ring between the SPU (filled at the guest rate) and the
// audio device (drained at the device rate). A windowed-sinc polyphase filter
// whose step follows the ring's fill, so the two clocks' drift neither starves
// nor overflows it. No function locks: the caller serialises push and pull.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct RabConfig {
  s32 channels;            // 1 or 2, interleaved
  double input_rate;       // Hz of pushed frames
  double output_rate;      // Hz at which pulled frames are consumed
  s32 taps;                // filter length in input frames; even, >= 4
  s32 phases;              // fractional positions of the bank; >= 16
  double target_fill_ms;   // the controller's aim, and the priming threshold
  double capacity_basis_ms; // ring holds max(target + 40, this) ms plus taps
  double kp;               // gain on the filtered relative fill error
  double ki;               // integral gain, per second
  double correction_limit; // largest ratio correction either way
  double error_tau_ms;     // low-pass time constant of the fill error
  double slew_pct_per_s;   // how fast the applied correction may move
  double dead_band_ms;     // fill error inside this band counts as zero
} RabConfig;

typedef struct RabStats {
  u64 frames_pushed;
  u64 frames_pulled;
  u64 underruns; // output frames produced while starved after priming
  u64 overruns;  // input frames dropped because the ring was full
  double fill_ms; // as measured at the last pull
  double correction; // applied after the last pull
} RabStats;

typedef struct RabState {
  RabConfig cfg;
  s32 half_taps;
  float *bank; // taps x phases, one row per phase
  float *ring; // capacity x channels, value / 32768
  s64 capacity;
  u64 write_pos; // frames ever written; frame n sits in slot n % capacity
  double read_pos; // centre of the next output frame, same numbering
  double step;     // input frames per output frame
  double filt_err;
  double correction;
  double integral;
  double gain; // output fade, 0..1
  s32 primed;  // fill has reached the target once
  float last[2];
  RabStats stats;
} RabState;

enum {
  RAB_OK = 0,
  RAB_ERR_NULL = 1,
  RAB_ERR_CHANNELS = 2,
  RAB_ERR_TAPS = 3,
  RAB_ERR_PHASES = 4,
  RAB_ERR_RATE = 5, // a rate or the target fill not above 0, or not finite
  RAB_ERR_BANK = 6,
  RAB_ERR_RING = 7,
};

void rab_config_defaults(RabConfig *cfg);
// RAB_OK, or one of the error codes with the state left unready.
int rab_init(RabState *s, const RabConfig *cfg);
void rab_free(RabState *s);
double rab_fill_ms(const RabState *s);
int rab_push(RabState *s, const s16 *frames, int count);
// Always writes exactly count frames (silence or held output when starved).
int rab_pull(RabState *s, s16 *out, int count);
void rab_get_stats(const RabState *s, RabStats *out);

PSX_EXTERN_C_END
