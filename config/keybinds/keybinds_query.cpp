// The per-frame questions: which pad buttons, stick directions and d-pad
// inputs a player's keys and mouse buttons hold.
#include "config/keybinds/keybinds_internal.h"
#include "config/keybinds/keybinds.h"

using namespace keybinds_internal;

namespace {

constexpr int kUp = 0, kDown = 1, kLeft = 2, kRight = 3;
constexpr int kFirstStick = 16;
constexpr int kButtons = 16;

bool code_held(const uint8_t *keys, int32_t code) {
  if (code >= 513 && code <= 517) return (mouse_buttons() >> (code - 513)) & 1u;
  return code >= 1 && code <= 511 && keys[code] != 0;
}

bool input_held(const uint8_t *keys, int player, int input) {
  return code_held(keys, psx_keybinds_get_button(player, input)) ||
         code_held(keys, psx_keybinds_get_button_alt(player, input));
}

} // namespace

extern "C" uint16_t psx_keybinds_pad_word(const uint8_t *keys, int player) {
  uint16_t word = 0xFFFF;
  if (!keys || !valid_player(player)) return word;
  for (int i = 0; i < kButtons; ++i)
    if (input_held(keys, player, i)) word = static_cast<uint16_t>(word & ~button_bit(i));
  return word;
}

extern "C" void psx_keybinds_sticks(const uint8_t *keys, int player, uint8_t sticks[4]) {
  if (!keys || !sticks || !valid_player(player)) return;
  // Inputs 16..23 come in (up, down, left, right) for each stick; per axis
  // the negative direction is tested first, so the positive one wins.
  for (int stick = 0; stick < 2; ++stick) {
    const int base = kFirstStick + 4 * stick;
    uint8_t &x = sticks[2 * stick];
    uint8_t &y = sticks[2 * stick + 1];
    if (input_held(keys, player, base + 2)) x = 0;
    if (input_held(keys, player, base + 3)) x = 255;
    if (input_held(keys, player, base + 0)) y = 0;
    if (input_held(keys, player, base + 1)) y = 255;
  }
}

extern "C" int psx_keybinds_dpad_active(const uint8_t *keys, int player) {
  if (!keys || !valid_player(player)) return 0;
  for (int input : {kUp, kDown, kLeft, kRight})
    if (input_held(keys, player, input)) return 1;
  return 0;
}
