// Guest data of the BIOS file layer: the device table, the file descriptors,
// the kernel words the layer keeps and the texts of the image it prints. The
// device areas read their records and descriptors through the two layouts
// here.
#pragma once

#include "core/types/types.h"
#include <cstddef>

// BiosDeviceRecord: a row of the device table, free while its name word is
// 0. Registration copies the 80 bytes a device supplies; the operation words
// point at the device's routines.
struct BiosDeviceRecord {
  u32 name;           // guest address of the NUL-terminated device name
  u32 flags;          // 0x2: what the flag test reports; 0x4: a block device; 0x10: reads and writes itself
  u32 block_size;     // bytes per block of a block device
  u32 description;    // the text the device listing prints beside the name
  u32 init_op;        // () right after the registration
  u32 open_op;        // (descriptor, path after the ':', mode): 0 opened
  u32 transfer_op;    // (descriptor, 1 read or 2 write, byte count): amount moved, 0, or below 0 failed
  u32 close_op;       // (descriptor): 0 closed
  u32 control_op;     // (descriptor, command, argument): 0 or more accepted
  u32 read_op;        // (descriptor, buffer, byte count): bytes read, or below 0 failed
  u32 write_op;       // as read_op, writing
  u32 path_op;        // (descriptor, path after the ':'): 0 done
  u32 spare_30;       // not called by the file layer
  u32 first_entry_op; // (search descriptor, pattern, entry buffer)
  u32 next_entry_op;  // (search descriptor, entry buffer)
  u32 device_op;      // (descriptor): 0 done
  u32 spare_40;       // not called by the file layer
  u32 two_path_op;    // (descriptor, path, second descriptor, second path): 0 done
  u32 remove_op;      // (name) before the removal frees the record
  u32 spare_4c;       // not used by the file layer
};
static_assert(sizeof(BiosDeviceRecord) == 80, "a device record is 80 bytes");
#define BIOS_DEV(field) ((u32)offsetof(BiosDeviceRecord, field))

// BiosFileDescriptor: descriptor n of the table. A device's routines leave
// their failure code in `error`; the layer copies it to BiosFileLastError.
struct BiosFileDescriptor {
  u32 mode;     // the open mode; 0 free. 0x4: set by control 0x6601; 0x1000: gets 0x6602 before transfers
  u32 unit;     // from the device name of the path
  u32 buffer;   // of the transfer under way
  u32 count;    // of the transfer under way: bytes, or blocks on a block device
  u32 position; // in bytes
  u32 flags;    // the device record's flags, copied at open
  u32 error;    // the code a failing device routine left
  u32 device;   // the device record
  u32 size;     // the device's own: the file size in bytes (CD-ROM, memory card)
  u32 first;    // the device's own: first sector (CD-ROM), first directory entry (memory card)
  u32 number;   // n, written once by the initialisation
};
static_assert(sizeof(BiosFileDescriptor) == 44, "a file descriptor is 44 bytes");
#define BIOS_FD(field) ((u32)offsetof(BiosFileDescriptor, field))

// The device table, ten records, and the sixteen descriptors behind it.
#define bios_device_table 0x00005F18u
#define bios_device_table_end 0x00006238u
#define bios_device_record_size 80u
#define bios_descriptors 0x00006238u
#define bios_descriptors_end 0x000064F8u
#define bios_descriptor_size 44u
#define bios_descriptors_size 0x2C0u
// The console kind it was given, kept for the standard-stream reset.
#define bios_console_kind 0x00004C6Cu
// A word of its own (read by 1FC0414C, written by 1FC0415C), cleared here.
#define bios_file_spare_word 0x00005F14u
// The descriptor of the running directory search (0: none), cleared here.
#define BiosFileSearchDescriptor 0x00004BF4u

// ReduZERE_func_1FC046C0 and the other file operations: the last error code.
#define BiosFileLastError 0x00004BF0u

// ReduZERE_func_1FC03F00, the first-entry search: the mode that marks its
// descriptor as kept. Free descriptors (mode 0) and this one are the two
// values whose left shift by one is 0, the test every operation makes.
#define bios_search_mark 0x80000000u

// Texts of the image the layer prints: the listing line (name,
// description), the failed lookup's two lines, the fatal report and its
// reason for a full table, the bad seek origin and the misaligned block
// transfer.
#define bios_rom_device_line 0xBFC09704u
#define bios_rom_no_device 0xBFC09710u
#define bios_rom_device_list 0xBFC09728u
#define bios_rom_fatal 0xBFC0973Cu
#define bios_rom_no_descriptor 0xBFC09D04u
#define bios_rom_bad_seek 0xBFC0976Cu
#define bios_rom_misaligned 0xBFC09780u

// BiosDirEntry, the caller's record of a directory search.
#define bios_dirent_attributes 0x14
#define bios_dirent_size 0x18
#define bios_dirent_first 0x20
