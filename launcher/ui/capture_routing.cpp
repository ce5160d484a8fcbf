/*
 * Turns the next suitable key, button, stick or mouse event into a binding while a capture is
 * pending. launcher_route_event picks one handler from the capture flags in the model; the handler
 * translates the event into the code its store takes, writes it, and then ends the capture or
 * moves it to the next row. Events that do not suit, such as a weak stick push, leave the capture
 * pending. Escape is tested first, then camera, binding and hotkey captures in that order.
 */
#include "launcher/ui/capture_routing.h"

#include <cstring>

#include "launcher/binds/binds.h"

namespace {

constexpr int kPadBindThreshold = 20000;
constexpr int kFieldBindThreshold = 20001;
// Mouse buttons are stored above SDL's keyboard scancodes, so one integer holds either kind:
// button 1 becomes 513 and button 5 becomes 517.
constexpr int kMouseCodeBase = 512;

// The PS1 profile keeps a second key per binding; the others one.
int key_slots(const LauncherModel *m) { return launcher_model_is_psx(m) ? 2 : 1; }

int player(const LauncherModel *m) {
  // A negative player counts as 0 and larger ones wrap, so the result can index the per-player
  // arrays. The binds calls count players from 1, hence the + 1 where they are made.
  return m->config_player < 0 ? 0 : m->config_player % LAUNCHER_MAX_PLAYERS;
}

int slot(const LauncherModel *m) { return m->capture_alt ? 1 : 0; }

bool assist_capture(const LauncherModel *m) {
  return m->capture_assist && m->host.shortcuts_offered;
}

// The face button that opens menus never binds alone in an assist capture.
bool is_select_button(int button) { return button == SDL_CONTROLLER_BUTTON_BACK; }

void route_assist_pad(LauncherModel *m, const SDL_Event &e, const LauncherPadQuery &pads) {
  int code = 0;
  if (e.type == SDL_CONTROLLERAXISMOTION) {
    const int v = e.caxis.value;
    if (v < kPadBindThreshold && v > -kPadBindThreshold) return;
    // Each axis takes two codes: axis 1 gives 102 when pushed negative and 103 when pushed
    // positive.
    code = 100 + 2 * e.caxis.axis + (v > 0 ? 1 : 0);
  } else if (e.type == SDL_CONTROLLERBUTTONDOWN) {
    const int button = e.cbutton.button;
    uint32_t mask = pads.button_mask ? pads.button_mask(e.cbutton.which) : 0;
    // Adds the button just pressed, since the query may be null and then reports nothing. The test
    // keeps the shift inside 32 bits.
    if (button < 32) mask |= 1u << button;
    // Two or more held buttons are stored together as 1000 plus the mask: buttons 0 and 3 give
    // 1000 + 9 = 1009. A single button is stored as its number plus one.
    if (__builtin_popcount(mask) >= 2)
      code = 1000 + static_cast<int>(mask);
    else if (is_select_button(button))
      return;
    else
      code = button + 1;
  } else {
    return;
  }
  launcher_model_set_captured_pad(m, code);
  launcher_model_cancel_capture(m);
}

int event_pad(const SDL_Event &e) {
  if (e.type == SDL_CONTROLLERAXISMOTION) return e.caxis.which;
  return e.cbutton.which;
}

void route_pad_map(LauncherModel *m, const SDL_Event &e, const LauncherPadQuery &pads) {
  if (e.type != SDL_CONTROLLERAXISMOTION && e.type != SDL_CONTROLLERBUTTONDOWN &&
      e.type != SDL_CONTROLLERBUTTONUP)
    return;
  const int p = player(m);
  const int own = m->pad_instance[p];
  // A PS1 profile listens only to the pad assigned to this player; with instance 0, none assigned,
  // every event is dropped.
  if (launcher_model_is_psx(m) && (own == 0 || event_pad(e) != own)) return;
  // Nothing binds until the pad is at rest, or a stick still held over would be taken for the new
  // row. Button releases pass the type test above for this check, and the event that finds the pad
  // at rest is used up by it.
  if (m->map_all_waiting) {
    if (pads.at_rest && pads.at_rest(event_pad(e))) m->map_all_waiting = 0;
    return;
  }
  const int target = m->capture_index;
  if (e.type == SDL_CONTROLLERAXISMOTION) {
    const int v = e.caxis.value, axis = e.caxis.axis;
    if (v < kPadBindThreshold && v > -kPadBindThreshold) return;
    // On a PS1 profile axes 0 to 3 bind only to rows 16 to 23; higher axes bind to any row.
    if (launcher_model_is_psx(m) && axis < 4 && (target < 16 || target > 23)) return;
    launcher_binds_set_pad_button(m, p + 1, target, 2, axis, v >= 0 ? 1 : -1);
  } else if (e.type == SDL_CONTROLLERBUTTONDOWN) {
    launcher_binds_set_pad_button(m, p + 1, target, 1, e.cbutton.button, 0);
  } else {
    return;
  }
  if (m->map_all)
    launcher_model_map_all_advance(m);
  else
    launcher_model_cancel_capture(m);
}

void route_generic_pad(LauncherModel *m, const SDL_Event &e) {
  int kind = 0, value = 0;
  if (e.type == SDL_CONTROLLERAXISMOTION) {
    // Kind 3 is an axis pushed positive, 4 the same axis pushed negative, and 2 a button. A value
    // of 20000 is still ignored here, while the pad handlers above accept it.
    if (e.caxis.value >= kFieldBindThreshold)
      kind = 3;
    else if (e.caxis.value <= -kFieldBindThreshold)
      kind = 4;
    else
      return;
    value = e.caxis.axis;
  } else if (e.type == SDL_CONTROLLERBUTTONDOWN) {
    kind = 2;
    value = e.cbutton.button;
  } else {
    return;
  }
  launcher_binds_set_field(m, player(m) + 1, m->capture_index, slot(m), kind, value);
  launcher_model_cancel_capture(m);
}

void bind_key(LauncherModel *m, int scancode) {
  const int p = player(m) + 1, target = m->capture_index;
  // An assist capture hands the key to the model; the others write it to the bind store at once,
  // with a slot on PS1, where each binding has two.
  if (assist_capture(m))
    launcher_model_set_captured_key(m, scancode);
  else if (!m->profile || key_slots(m) < 2)
    launcher_binds_set_button(m, p, target, scancode);
  else if (launcher_model_is_psx(m))
    launcher_binds_set_button_slot(m, p, target, slot(m), scancode);
  else
    launcher_binds_set_field(m, p, target, slot(m), 1, scancode);
  launcher_model_cancel_capture(m);
}

void route_keyboard(LauncherModel *m, const SDL_Event &e) {
  if (e.type == SDL_KEYDOWN) {
    bind_key(m, e.key.keysym.scancode);
  } else if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button >= 1 && e.button.button <= 5 &&
             key_slots(m) >= 2 && m->host.mouse_offered && !assist_capture(m)) {
    launcher_binds_set_button_slot(m, player(m) + 1, m->capture_index, slot(m),
                                   kMouseCodeBase + e.button.button);
    launcher_model_cancel_capture(m);
  }
}

void route_hotkey(LauncherModel *m, const SDL_Event &e) {
  if (e.type != SDL_KEYDOWN) return;
  const int sc = e.key.keysym.scancode;
  // A modifier pressed alone is skipped, so the user can hold Ctrl and then press the real key;
  // the modifier arrives with that key in keysym.mod.
  if (sc >= SDL_SCANCODE_LCTRL && sc <= SDL_SCANCODE_RGUI) return;
  launcher_binds_set_hotkey(m, m->hk_index, e.key.keysym.sym, e.key.keysym.mod);
  launcher_model_cancel_hk_capture(m);
}

} // namespace

bool launcher_route_event(LauncherModel *m, const SDL_Event &e, const LauncherPadQuery &pads) {
  if (!m || (!m->capture_active && !m->hk_capture && !m->camera_capture)) return true;
  // Tested before any handler, so Escape cancels every kind of capture and cannot be bound itself.
  if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) {
    launcher_model_cancel_capture(m);
    launcher_model_cancel_hk_capture(m);
    launcher_model_cancel_camera_capture(m);
    return false;
  }
  if (m->camera_capture) {
    if (e.type == SDL_KEYDOWN) {
      launcher_binds_set_camera(m, m->camera_index, e.key.keysym.scancode);
      launcher_model_cancel_camera_capture(m);
    }
    return false;
  }
  if (m->capture_active) {
    if (m->capture_pad && assist_capture(m))
      route_assist_pad(m, e, pads);
    else if (m->capture_pad)
      route_pad_map(m, e, pads);
    else if (launcher_binds_wants_pad_capture(m, player(m) + 1))
      route_generic_pad(m, e); // keys are ignored here
    else
      route_keyboard(m, e);
    return false;
  }
  route_hotkey(m, e);
  return false;
}
