// Guest data of the BIOS's CD-ROM sector layer, its ISO 9660 reader and the
// CD device's functions: event handles, caches and buffers in kernel RAM,
// the texts they read from the image.
#pragma once

#include "core/types/types.h"

// ReduZERE_func_1FC02E70, the event set-up: the five CD-ROM event handles
// (class 0xF0000003), one per event specifier.
#define bios_cd_event_dma_done 0x00004BE4u   // 0x10: the last sector's transfer ended
#define bios_cd_event_complete 0x00004BE0u   // 0x20: the request ended
#define bios_cd_event_response 0x00004BDCu   // 0x40: a further response
#define bios_cd_event_short_read 0x00004BD8u // 0x80: a read ended with sectors outstanding
#define bios_cd_event_error 0x00004BD4u      // 0x8000: the request failed
#define bios_cd_event_class 0xF0000003u
#define bios_cd_event_mark_ready 0x2000u

// ReduZERE_func_1FC03D28, the interrupt hook-up: the two handler records
// (next, handler, verifier, spare) in the kernel's priority-0 list.
#define bios_cd_controller_record 0x00005EC8u
#define bios_cd_dma_record 0x00005EB8u
#define bios_cd_controller_handler 0x00000A14u
#define bios_cd_controller_verifier 0x00000A8Cu
#define bios_cd_dma_handler 0x00000A50u
#define bios_cd_dma_verifier 0x00000978u

// ReduZERE_func_1FC03A78, the sector read: the class of the reports it
// makes through A0 A1h and the mode of its read requests.
#define bios_cd_report_class 0x44u
#define bios_cd_data_mode 0x80u

// ReduZERE_func_1FC03404, the volume mount.
#define bios_cd_sector_buffer 0x00008598u // one sector, to 0x8D97
#define bios_cd_path_cache 0x00005674u    // 45 BiosCdPathEntry, to 0x5E2F
#define bios_cd_path_count 0x00005E30u
#define bios_cd_identity 0x00005E34u // volume size XOR the first path-table sector's words

// One path-table record as cached.
struct BiosCdPathEntry {
  u32 number; // 1-based
  u32 parent; // the parent's number; the root is its own
  u32 extent; // the directory's first sector
  char name[32];
};
static_assert(sizeof(BiosCdPathEntry) == 44, "a path-table cache entry is 44 bytes");
#define BIOS_CD_PATH(field) ((u32)offsetof(BiosCdPathEntry, field))

// ReduZERE_func_1FC0310C, the path lookup: the directory cache of one
// directory's first sector, its count and whose it is, the last match and
// the joined path.
#define bios_cd_dir_cache 0x000052ACu // 40 BiosCdDirEntry, to 0x566B
#define bios_cd_dir_count 0x0000566Cu
#define bios_cd_dir_number 0x00005670u // the path-table number of the cached directory; 0 none
#define bios_cd_last_match 0x000052A8u
#define bios_cd_joined_path 0x00005208u // 128 bytes, to 0x5287

// One directory record as cached. The name may run on into the next
// entry's first word.
struct BiosCdDirEntry {
  u32 spill;
  u32 extent;
  u32 size;
  char name[12];
};
static_assert(sizeof(BiosCdDirEntry) == 24, "a directory cache entry is 24 bytes");
#define BIOS_CD_DIR(field) ((u32)offsetof(BiosCdDirEntry, field))

// ReduZERE_func_1FC03A30, change directory: the current directory, upper
// case, emptied by the event set-up.
#define bios_cd_current_dir 0x00005E38u // 128 bytes, to 0x5EB7

// ReduZERE_func_1FC038FC, the first entry: the search state.
#define bios_cd_search_pattern 0x00005288u // 21 bytes
#define bios_cd_search_dir 0x000052A0u
#define bios_cd_search_first 0x000052A4u

// Texts of the image.
#define bios_rom_cd_separator 0xBFC096F4u
#define bios_rom_iso_identifier 0xBFC096F8u
#define bios_rom_version_suffix 0xBFC09700u
#define bios_rom_cd_device 0xBFC09FD0u
#define bios_rom_card_device 0xBFC0A020u
