// Guest data of the game's file loading: the file table the start-up fills,
// the words of the one CD request in flight and the main program's words the
// loaders share.
#pragma once

// The game's small-data base register.
#define guest_game_gp 0x8013B7BCu

// File-table set-up (func_800F6FDC): count and name words come with the
// executable; sector and size words are filled once, one per file index.
#define guest_file_count 0x8013B7E0u
#define guest_file_names 0x80130BF8u
#define guest_file_sector 0x80184858u
#define guest_file_size 0x80184890u

// CD request machine (func_800F70AC posts, func_800F70C4 steps).
#define guest_cd_req_state 0x8013BC18u
#define guest_cd_req_sector 0x8013BC1Cu
#define guest_cd_req_count 0x8013BC20u
#define guest_cd_req_dest 0x8013BC24u
#define guest_cd_result 0x8013BC28u       // 8 bytes: drive responses
#define guest_cd_param 0x8013BC30u        // mode byte or BCD position
#define guest_cd_settle_count 0x8013BC38u
#define guest_cd_retry_count 0x8013BC3Cu
#define guest_cd_state_table 0x800E1D44u  // 9 words: the state blocks

// Main program words the loaders read and advance.
#define guest_load_address 0x8013B870u
#define guest_game_state 0x8013BA4Au // half-word
