// Guest data of the 2D pictures: the image packs the image helpers read, the
// image record and upload rectangle they share, the loading screen's words
// and sprites, and the colour tables the palette animation cycles. Words
// named earlier keep those names: the loading-screen flag
// guest_loading_screen_flag and the first loading sprite
// guest_loading_indicator (guest_game_cd_music.h), the layout request
// guest_screen_mode_request, guest_split_layout and guest_variant_mode
// (guest_game_frame_loop.h), guest_play_index and guest_sprite_set_address
// (guest_game_stage_frame.h). The scratchpad record of the frame loop's
// pack upload keeps the name guest_image_info (guest_game_frame_loop_services.h).
#pragma once

#include "core/types/types.h"
#include "translated/game/cd_music/guest_game_cd_music.h"

// The TextureImageInfo (TEXIMG_*) the image helpers parse into, and the
// VramRect (VRAMRECT_*) every helper upload goes through.
#define guest_flow_image_info 0x801A9370u
#define guest_upload_rect 0x8013BD28u
#define guest_sprite_intensity 0x8013BC5Cu // u8: r, g and b of every built sprite

// The paired-sprite sequence's copy of the load address.
#define guest_saved_load_address 0x8013BCE4u
#define guest_paired_pack_path 0x800E1FE0u
#define GAME_FILE_PAIRED_EXTRA 437u

// Loading screen: the layout request parked while it is up and where its
// picture pack lies; packs 265-272 at random, 273 + index in play mode 1.
#define guest_saved_layout_request 0x8013BCCCu
#define guest_loading_pack_address 0x8013BCD0u
#define GAME_FILE_PICTURES_INDEXED 273u

// LoadingSpriteList: three entries of an enable word, a priority word and
// a SpriteRecord, from guest_loading_indicator on.
#define LOADING_SPRITES 3u
#define LOADING_SPRITE_BYTES 44u
#define LOADING_SPRITE_ENABLE 0u
#define LOADING_SPRITE_PRIORITY 4u
#define LOADING_SPRITE_RECORD 8u
#define guest_loading_sprite(i) (guest_loading_indicator + LOADING_SPRITE_BYTES * (u32)(i))

// Stage sprite sets: file 332 and the pack named at 0x800E1FF8.
#define GAME_FILE_STAGE_SPRITES 332u
#define guest_stage_sprite_path 0x800E1FF8u

// Palette animation: three tables of 16 colours uploaded to VRAM row 480,
// the call counter, the glow and sweep phases and the three case tables of
// the game image.
#define guest_anim_palettes 0x8017E3C0u
#define PALETTE_TABLE_BYTES 32u
#define guest_palette_anim_counter 0x8013BA88u
#define guest_glow_phase 0x8017E3B0u
#define guest_sweep_phase 0x8017E3B4u
#define guest_palette_case_table 0x800E1C44u
#define guest_glow_case_table 0x800E1C7Cu
#define guest_sweep_case_table 0x800E1C94u
