// Split-screen ages: how many frames ago each half of a vertically split
// screen was last drawn (255 = not seen at this display size).
#include "gpu/gpu_vblank.h"

enum { SPLIT_UNSEEN = 255, SPLIT_RECENT = 9 };

SplitTrace g_split_trace_this;
static u8 s_left_age = SPLIT_UNSEEN, s_right_age = SPLIT_UNSEEN;
static u16 s_recent_w = 0, s_recent_h = 0;

static u8 next_age(u8 drawn, u8 age) {
  if (drawn) return 0;
  return age == SPLIT_UNSEEN ? age : (u8)(age + 1);
}

extern "C" {

void gpu_vblank_reset_split_screen(void) {
  g_split_trace_this = SplitTrace{};
  s_left_age = s_right_age = SPLIT_UNSEEN;
  s_recent_w = s_recent_h = 0;
}

void gpu_vblank_age_split_screen(void) {
  const SplitTrace t = g_split_trace_this;
  // Ages measured at another display size say nothing about this one.
  if (t.width != 0 && (t.width != s_recent_w || t.height != s_recent_h)) {
    s_left_age = s_right_age = SPLIT_UNSEEN;
    s_recent_w = t.width;
    s_recent_h = t.height;
  }
  s_left_age = next_age(t.left_drawn, s_left_age);
  s_right_age = next_age(t.right_drawn, s_right_age);
  g_split_trace_this = SplitTrace{};
}

int gpu_last_frame_vertical_split_screen(void) {
  return s_left_age < SPLIT_RECENT && s_right_age < SPLIT_RECENT;
}

void gpu_vertical_split_debug(int *active, int *left_age, int *right_age) {
  if (active) *active = gpu_last_frame_vertical_split_screen();
  if (left_age) *left_age = s_left_age;
  if (right_age) *right_age = s_right_age;
}

} // extern "C"
