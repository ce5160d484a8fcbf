// The host side of the two controller ports: the players' devices, the
// gamepad maps read from input.ini, the PSX pad word's layout and the
// sampling of the pads into the SIO.
#pragma once

#include "core/types/types.h"

typedef struct _SDL_GameController SDL_GameController;

PSX_EXTERN_C_BEGIN

// Pad word bits; the word is active low (0xFFFF: nothing pressed).
enum {
  PSX_PAD_SELECT = 0x0001,
  PSX_PAD_L3 = 0x0002,
  PSX_PAD_R3 = 0x0004,
  PSX_PAD_START = 0x0008,
  PSX_PAD_UP = 0x0010,
  PSX_PAD_RIGHT = 0x0020,
  PSX_PAD_DOWN = 0x0040,
  PSX_PAD_LEFT = 0x0080,
  PSX_PAD_L2 = 0x0100,
  PSX_PAD_R2 = 0x0200,
  PSX_PAD_L1 = 0x0400,
  PSX_PAD_R1 = 0x0800,
  PSX_PAD_TRIANGLE = 0x1000,
  PSX_PAD_CIRCLE = 0x2000,
  PSX_PAD_CROSS = 0x4000,
  PSX_PAD_SQUARE = 0x8000,
};

enum { SOURCE_BUTTON = 1, SOURCE_AXIS_POS = 2, SOURCE_AXIS_NEG = 3 };

typedef struct ControllerSource {
  s32 kind; // SOURCE_*
  s32 code; // gamepad button or axis number
} ControllerSource;

// A source list longer than this keeps its first entries.
#define PSX_MAP_MAX_SOURCES 16
#define PSX_MAP_ENTRIES 24

// Entry indices in map order.
enum {
  MAP_UP, MAP_DOWN, MAP_LEFT, MAP_RIGHT, MAP_CROSS, MAP_CIRCLE, MAP_SQUARE, MAP_TRIANGLE,
  MAP_L1, MAP_R1, MAP_L2, MAP_R2, MAP_L3, MAP_R3, MAP_START, MAP_SELECT,
  MAP_LS_UP, MAP_LS_DOWN, MAP_LS_LEFT, MAP_LS_RIGHT, MAP_RS_UP, MAP_RS_DOWN, MAP_RS_LEFT,
  MAP_RS_RIGHT,
};

typedef struct PsxButtonMap {
  u16 bit; // 0 for the stick directions
  const char *name;
  ControllerSource sources[PSX_MAP_MAX_SOURCES];
  s32 source_count;
  u16 dpad_bit; // what a left-stick direction presses on a digital pad
} PsxButtonMap;

enum { PLAYER_NONE = 0, PLAYER_KEYBOARD = 1, PLAYER_GAMEPAD = 2 };
enum { PAD_MODE_HYBRID = 0, PAD_MODE_ANALOG = 1, PAD_MODE_DIGITAL = 2 };

typedef struct PlayerInput {
  s32 kind;             // PLAYER_*
  char device_guid[40]; // wanted pad, "" for any; the opened pad's afterwards
  s32 pad_mode;         // PAD_MODE_*
  u8 analog_latched;    // hybrid mode's current type
  s32 deadzone;         // not positive: controller_deadzone applies
  SDL_GameController *gamepad;
  s32 instance_id; // -1 when no gamepad is open
  u8 rumble_small;
  u8 rumble_large;
  u8 rumble_known;
  u8 rumble_reported;
} PlayerInput;

extern PlayerInput g_players[2];
extern s32 controller_deadzone; // 0..32767

// The default map, and the map for a player's pad (a [mapping.<guid>]
// section when one matches its GUID text exactly).
PsxButtonMap *controller_map_default(void);
const PsxButtonMap *controller_map_for(const PlayerInput *player);

// Parses a comma-separated source list into `out`; returns the count.
int parse_source_list(const char *text, ControllerSource *out, int cap);
// Makes `text` the source list of the default map's entry `name`.
void apply_sources_to_map(const char *name, const char *text);

// Maps a player's device setting ("keyboard", "none", "auto", a GUID...)
// onto its kind and wanted GUID.
void player_input_set_device(PlayerInput *player, const char *device);
// Start-up's dead zones: player 1's setting also becomes the general one;
// a negative setting falls back to `general` (3277 when that is negative).
void player_input_set_deadzones(int p1, int p2, int general);

// PSX_DEV_INPUT: every connected gamepad drives player 1.
int dev_any_input_enabled(void);

// Reads input.ini beside the executable, writing the default file first
// when there is none.
void load_input_config(const char *argv0);
// Opens or reassigns the players' gamepads and tells the SIO which pads exist.
void refresh_player_devices(void);
void close_controller(void);
// Builds both players' pad words and sticks and hands them to the SIO.
void sample_pad_into_sio(int reason);
void apply_input_override_to_sio(u16 word);

PSX_EXTERN_C_END
