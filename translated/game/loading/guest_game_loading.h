// Guest data of the game's file loading: the file table the start-up fills,
// the words of the one CD request in flight and the main program's words the
// loaders share.
#pragma once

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

// Archive entry loads (func_800F7AAC, func_800F7DBC, func_800F7F9C): rows of
// ArchiveEntry, back to back: 3 data, 84 model, 27 secondary model rows.
#define ARCHIVE_ENTRY_SECTOR_OFFSET 0u // u16, from the archive's first sector
#define ARCHIVE_ENTRY_SECTOR_COUNT 2u  // u16
#define ARCHIVE_ENTRY_BYTE_SIZE 4u     // u32
#define ARCHIVE_ENTRY_SIZE 8u
#define guest_data_archive_rows 0x80131924u
#define guest_model_archive_rows 0x8013193Cu
#define guest_secondary_archive_rows 0x80131BDCu
#define GAME_FILE_DATA_ARCHIVE 9u
#define GAME_FILE_MODEL_ARCHIVE 10u
#define GAME_FILE_SECONDARY_ARCHIVE 11u

// Whole-file loads (func_800F733C): file 0's header goes in front of the
// buffer from the template.
#define guest_fixed_load_header 0x800CE000u
#define guest_fixed_load_buffer 0x800CE010u
#define guest_header_template 0x80130BBCu
#define guest_header_ready 0x8013BC10u
// Image packs and model blocks (func_800F73E0, func_800F74A8): rows 0-6 the
// packs, 7-14 the blocks of file 2.
#define guest_file2_rows 0x80130C2Cu
// A model block: flags word at +4, object count at +8, objects from +12.
#define MODEL_BLOCK_COUNT 8u
#define MODEL_BLOCK_OBJECTS 12u
#define MODEL_SLOT_SIZE 16u

// Selector loads (func_800F75E4, func_800F76D0, func_800F77C0): eight code
// words each, every one a target that sets its row table.
#define guest_entry_selectors 0x800E1D6Cu
#define guest_slot_selectors 0x800E1D8Cu
#define guest_item_selectors 0x800E1DACu
// func_800F77C0's four tables of 8 groups of 10 rows, then one row for each
// group 8-15.
#define guest_item_rows_0 0x80130CA4u
#define guest_item_rows_1 0x80130F24u
#define guest_item_rows_2 0x801311A4u
#define guest_item_rows_3 0x80131424u
#define guest_group_rows 0x801316A4u
// func_800F75E4's tables (16, 8, 8, 8 rows) and func_800F76D0's (8 each).
#define guest_entry_rows_0 0x801316E4u
#define guest_entry_rows_1 0x80131764u
#define guest_entry_rows_2 0x801317A4u
#define guest_entry_rows_3 0x801317E4u
#define guest_slot_rows_0 0x80131824u
#define guest_slot_rows_1 0x80131864u
#define guest_slot_rows_2 0x801318A4u
#define guest_slot_rows_3 0x801318E4u

// Player variant table (func_800F78F8): 352-byte rows, 20 to a group, two
// to a pair, read where data archive row 0 was loaded; each player's row is
// copied to PR_VARIANT_ROW (its fields VARIANT_* below).
#define VARIANT_ENTRY_SIZE 352u
#define VARIANT_BLOCK_STRIDE 148u
#define VARIANT_BLOCK_VALUE 3u    // u8 per block
#define VARIANT_BASE_VALUE 304u   // u16
#define VARIANT_SUMMED_BLOCKS 339u
#define VARIANT_COPIED_BYTE 348u

// Secondary-kind records (func_800F7FFC): 38 of 32 bytes in data archive
// row 1; word k the kept record of kind k, or 0.
#define guest_secondary_kind_records 0x80184798u
#define SECONDARY_KINDS 38u
#define SECONDARY_KIND_RECORD_SIZE 32u

// Stage sound banks (func_800F857C, func_800F85F0, func_800F8694): 19
// banks of two rows each (2b + 1 the header, 2b the sample data); each
// secondary kind's u16 bank at +0 of its 4-byte row; byte k of the map the
// library number of kind k's bank, 0xFF when not loaded.
#define guest_sound_archive_rows 0x80131CB4u
#define guest_kind_sounds 0x80130B1Cu
#define guest_sound_bank_map 0x80184830u
#define GAME_FILE_SOUND_ARCHIVE 12u
#define STAGE_SOUND_BANKS 19u

// Player parameter set-up (func_800F81A0): 44-byte PlayerParamBlock rows of
// data archive row 2, 0-93 base rows, from 94 modifier rows by key up to a
// key of -2 or row 255.
#define PARAM_BLOCK_KEY 0u
#define PARAM_BLOCK_VALUES 4u // u16 x 18
#define PARAM_BLOCK_FLAGS 40u // 0x10 halve, 0x20 double the target's value 3
#define PARAM_BLOCK_SIZE 44u

// Model-set loaders (func_800F7B18, func_800F7E28): ModelKindRow, 4 bytes:
// the s16 archive row (84 or 27: none) and the s16 first slot.
#define MODEL_KIND_ROW 0u
#define MODEL_KIND_FIRST_SLOT 2u
#define guest_model_kinds 0x80131DE4u     // 91 rows, model archive
#define guest_secondary_kinds 0x80131F50u // 38 rows, secondary model archive
#define MODEL_KINDS 91u
