// Private to translated/game/movie.
// Guest data of the movie player: the decode state shared by the playback
// loop, the slice callback and the frame source, the stream ring and the
// movie words the selector sets.
#pragma once

// MovieDecodeState (func_800F98B8 sets it up), one record of 56 bytes.
#define guest_movie_state 0x801848C8u
#define MDS_RL_BUFFER 0u     // u32 x 2, 0x28000 bytes each
#define MDS_RL_INDEX 8u      // the buffer of the frame converted last
#define MDS_SLICE_BUFFER 12u // u32 x 2, 7,680 bytes each
#define MDS_SLICE_INDEX 20u  // the buffer receiving the slice decoded now
#define MDS_AREA 24u         // s16 x, y, w, h, two of them
#define MDS_AREA_INDEX 40u   // the area the frame decoded now goes to
#define MDS_SLICE 44u        // s16 x, y, w, h
#define MDS_FRAME_DONE 52u
#define MOVIE_STATE_BYTES 56u
#define RECT_X 0u
#define RECT_Y 2u
#define RECT_W 4u
#define RECT_H 6u

// Where the game's free memory starts is guest_sprite_set_address
// (guest_game_stage_frame.h; guest_free_memory elsewhere): the set-up takes
// its buffers there.

// The stream ring's 32 sectors and the decoder's code table.
#define guest_movie_ring 0x80184908u
#define guest_movie_vlc_table 0x80194908u
// A frame's first slot header: its number and size.
#define MOVIE_SLOT_FRAME 8u   // u32
#define MOVIE_SLOT_WIDTH 16u  // u16
#define MOVIE_SLOT_HEIGHT 18u // u16

// The last frame size seen (initial values with the executable).
#define guest_movie_width 0x8013B7E4u
#define guest_movie_height 0x8013B7E8u
// The movie the selector picked: path, end frame, the loop's stop flag.
#define guest_movie_stop 0x8013BC40u
#define guest_movie_end_frame 0x8013BC44u
#define guest_movie_name 0x8013BC48u

// The selector's (func_800F935C) code words by movie number and its path
// slots of 20 bytes, one per case.
#define guest_movie_cases 0x800E1F38u
#define guest_movie_names 0x8013202Cu
#define MOVIE_NAME_SLOT 20u
#define MOVIE_COUNT 37u

// Format strings of the diagnostic lines (texts with the executable).
#define guest_movie_stall_format 0x800E1EE8u
#define guest_movie_restart_format 0x800E1F00u
#define guest_movie_timeout_format 0x800E1F1Cu
