// Public header of frontend/diag.
// The post-load probe: for 300 vertical blanks after a savestate load (with
// PSX_POST_LOAD_PROBE=1) one line per turn of what the machine and the
// presenter did, and which guest pcs it sat on while GP0 stayed silent.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

#define POST_LOAD_PROBE_TURNS 300
#define POST_LOAD_PROBE_PCS 8

// Figures of services the probe reports that other components own.
typedef struct PostLoadProbeServices {
  u64 dirty_pumps;
  u64 ci_unit, ci_supp, ci_none, ci_sr, ci_deliv, ci_enter;
  u64 adv_n, adv_sum;
  u32 adv_max;
  s32 cd_wait, boost_left, xa;
} PostLoadProbeServices;

void post_load_probe_read_services(PostLoadProbeServices *out);

// Called by the savestate load hook; a new arming restarts the probe.
void post_load_probe_arm(void);
// Turns left; 0 when the probe is idle.
int post_load_probe_left(void);
// One turn's step; PostLoadProbeScope calls it.
void post_load_probe_step(int load_accel, int presented);

PSX_EXTERN_C_END

#ifdef __cplusplus
// Lives for the host turn and runs the probe's step when the turn is left.
class PostLoadProbeScope {
 public:
  PostLoadProbeScope() = default;
  ~PostLoadProbeScope() { post_load_probe_step(accel_, reached_); }
  PostLoadProbeScope(const PostLoadProbeScope &) = delete;
  PostLoadProbeScope &operator=(const PostLoadProbeScope &) = delete;
  void close(bool load_accel, bool presented) {
    accel_ = load_accel;
    reached_ = presented;
  }

 private:
  bool accel_ = false, reached_ = false;
};
#endif
