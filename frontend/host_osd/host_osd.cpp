// OSD state. The presenter and the frame-interpolation thread both read it,
// and reading drops expired elements, so every entry point holds s_lock.
#include "frontend/host_osd/host_osd.h"

#include <SDL.h>
#include <string.h>

#include <mutex>

#include "core/hooks/savestate_hooks/savestate_hooks.h"
#include "platform/text/text.h"
#include "platform/clamp/clamp.h"

// Which text s_img holds in rasterized form. HOLDS_NOTHING makes the next read that wants a text
// draw it again.
enum OsdImgHolds { HOLDS_NOTHING, HOLDS_MESSAGE, HOLDS_STATUS };

constexpr int kDefaultMs = 2000;

static std::mutex s_lock;

static char s_msg[64];
static u32 s_expire_ms;
static bool s_active;
static char s_status_msg[64];
static bool s_status_active;
static int s_vol_pct = 100;
static u32 s_vol_expire_ms;
static bool s_vol_active;
static bool s_vol_dirty; // s_vol_img holds the bar for s_vol_pct
static int s_volume = 100;
// Set when something on show has gone, so that one more present is asked for to wipe it off the
// screen.
static bool s_needs_clear;
static OsdImgHolds s_img_holds = HOLDS_NOTHING;
static u32 s_img[OSD_TEXT_MAX_W * OSD_TEXT_H];
static int s_img_w;
static u32 s_vol_img[OSD_VOL_W * OSD_VOL_H];

// Still showing while now - expiry is negative, as 32-bit tick arithmetic.
static bool due(u32 expire_ms) { return (s32)(SDL_GetTicks() - expire_ms) >= 0; }

// Runs with s_lock held, from the readers, as no timer drops the message. The strip is marked
// stale only if it holds the message; a status text already in it stays usable.
static void expire_message() {
  if (!s_active || !due(s_expire_ms)) return;
  s_active = false;
  s_msg[0] = '\0';
  if (s_img_holds == HOLDS_MESSAGE) s_img_holds = HOLDS_NOTHING;
  s_needs_clear = true;
}

// True when the bar expired just now.
static bool expire_volume() {
  if (!s_vol_active || !due(s_vol_expire_ms)) return false;
  s_vol_active = false;
  s_vol_dirty = false;
  s_needs_clear = true;
  return true;
}

// Expects s_lock to be held. std::mutex is not recursive, so host_volume_adjust comes here instead
// of calling host_osd_show_volume, which would lock a second time.
static void show_volume(int percent, int duration_ms) {
  s_vol_pct = psx_clamp_int(percent, 0, 100);
  // The sum may wrap, which due() allows for: 2000 ms from tick 0xFFFFFF00 gives 0x6D0, and the
  // signed difference is still -2000 at the start.
  s_vol_expire_ms = SDL_GetTicks() + (u32)(duration_ms > 0 ? duration_ms : kDefaultMs);
  s_vol_active = true;
  s_vol_dirty = false;
  // An active element makes host_osd_needs_present answer 1 by itself, so the pending wipe need
  // not be remembered.
  s_needs_clear = false;
}

// The strip for the text that shows (the message hides the status line).
static bool text_image(u32 **pixels, int *width, int *height) {
  expire_message();
  const OsdImgHolds want = s_active ? HOLDS_MESSAGE : s_status_active ? HOLDS_STATUS : HOLDS_NOTHING;
  // Rasterizes only when the strip holds another kind of text. The kind alone cannot tell a new
  // message from an old one, so the setters reset s_img_holds when they replace a text.
  if (want != HOLDS_NOTHING && want != s_img_holds) {
    s_img_w = osd_rasterize_text(s_img, want == HOLDS_MESSAGE ? s_msg : s_status_msg);
    s_img_holds = want;
  }
  const bool shown = want != HOLDS_NOTHING;
  if (pixels) *pixels = shown ? s_img : nullptr;
  if (width) *width = shown ? s_img_w : 0;
  if (height) *height = shown ? OSD_TEXT_H : 0;
  return shown;
}

static bool volume_image(u32 **pixels, int *width, int *height) {
  expire_volume();
  // The bar is drawn once after each show_volume, by the first reader, and reused until the next
  // one.
  if (s_vol_active && !s_vol_dirty) {
    osd_draw_volume_bar(s_vol_img, s_vol_pct);
    s_vol_dirty = true;
  }
  if (pixels) *pixels = s_vol_active ? s_vol_img : nullptr;
  if (width) *width = s_vol_active ? OSD_VOL_W : 0;
  if (height) *height = s_vol_active ? OSD_VOL_H : 0;
  return s_vol_active;
}

void host_osd_push(const char *text, int duration_ms) {
  if (!text || !text[0]) return;
  std::lock_guard<std::mutex> hold(s_lock);
  psx_copy_text(s_msg, sizeof s_msg, text);
  s_expire_ms = SDL_GetTicks() + (u32)(duration_ms > 0 ? duration_ms : kDefaultMs);
  s_active = true;
  s_needs_clear = false;
  // Without this a second message would find HOLDS_MESSAGE already set and the strip would keep
  // the first one's pixels.
  if (s_img_holds == HOLDS_MESSAGE) s_img_holds = HOLDS_NOTHING;
}

void host_osd_set_status(const char *text) {
  std::lock_guard<std::mutex> hold(s_lock);
  if (s_img_holds == HOLDS_STATUS) s_img_holds = HOLDS_NOTHING;
  if (text && text[0]) {
    psx_copy_text(s_status_msg, sizeof s_status_msg, text);
    s_status_active = true;
    s_needs_clear = false;
    return;
  }
  // Only a status line that was really set needs wiping; clearing an empty one asks for no
  // present.
  if (s_status_active) s_needs_clear = true;
  s_status_msg[0] = '\0';
  s_status_active = false;
}

void host_osd_show_volume(int percent, int duration_ms) {
  std::lock_guard<std::mutex> hold(s_lock);
  show_volume(percent, duration_ms);
}

int host_volume_get(void) {
  std::lock_guard<std::mutex> hold(s_lock);
  return s_volume;
}

void host_volume_set(int percent) {
  std::lock_guard<std::mutex> hold(s_lock);
  s_volume = psx_clamp_int(percent, 0, 100);
}

int host_volume_adjust(int delta) {
  std::lock_guard<std::mutex> hold(s_lock);
  // The sum is clamped before it is stored, so 95 plus 10 gives 100 and the bar shows 100 too.
  s_volume = psx_clamp_int(s_volume + delta, 0, 100);
  show_volume(s_volume, kDefaultMs);
  return s_volume;
}

int host_osd_image(u32 **pixels, int *width, int *height) {
  std::lock_guard<std::mutex> hold(s_lock);
  return text_image(pixels, width, height);
}

int host_osd_volume_image(u32 **pixels, int *width, int *height) {
  std::lock_guard<std::mutex> hold(s_lock);
  return volume_image(pixels, width, height);
}

int host_osd_needs_present(void) {
  // Asked before s_lock is taken, so the code behind these two hooks does not run with the OSD
  // locked.
  if (psx_rewind_needs_present() || psx_savestate_menu_needs_present()) return 1;
  std::lock_guard<std::mutex> hold(s_lock);
  expire_message();
  if (s_active || s_status_active) return 1;
  // With nothing on show, the answer is whether something has left since the last finished
  // present.
  if (!s_vol_active) return s_needs_clear;
  expire_volume();
  return 1; // showing, or gone just now and one present must remove it
}

void host_osd_present_done(void) {
  std::lock_guard<std::mutex> hold(s_lock);
  // An element past its time but not yet dropped still counts as active here. Its wipe is
  // requested later, when a reader drops it, and so is not lost.
  if (!s_active && !s_status_active && !s_vol_active) s_needs_clear = false;
}

// Text and bar are copied under one hold of the lock, so both belong to the same moment and the
// caller can use them while other threads push new ones.
void host_osd_snapshot(HostOsdSnapshot *out) {
  std::lock_guard<std::mutex> hold(s_lock);
  u32 *px = nullptr;
  text_image(&px, &out->text_w, &out->text_h);
  // With no text px is null and out->text keeps what it held before, so a caller must go by text_w
  // and text_h. The bar's pixels depend on vol_shown in the same way.
  if (px) memcpy(out->text, px, sizeof(u32) * (size_t)(out->text_w * out->text_h));
  out->vol_shown = volume_image(nullptr, nullptr, nullptr);
  if (out->vol_shown) memcpy(out->vol, s_vol_img, sizeof s_vol_img);
}
