// Guest data of the game's kernel-call layer, root counters, controller
// library start-up and the directory-search hook.
#pragma once

// Root counters (func_80128DCC and its neighbours): the word holding the
// address of counter 0's count register (16 bytes per counter: count +0,
// mode +4, target +8), the word holding I_STAT's address (I_MASK at +4)
// and one I_MASK word per counter.
#define guest_root_counter_base_pointer 0x8013B6E0u
#define guest_root_counter_interrupt_pointer 0x8013B6DCu
#define guest_root_counter_interrupt_masks 0x8013B6E4u

// Directory-search hook (func_80128F3C): the first-file routine of the
// device it hooked, and the device name taken from the path (39 bytes and
// the NUL).
#define guest_saved_first_file_routine 0x801B2D78u
#define guest_device_name_buffer 0x801B2D80u
// The kernel's device table: its address at 0x150, its size in bytes at
// 0x154; 80-byte records with the name pointer at +0 and the first-file
// routine at +0x34. A file descriptor's open mode is its word +0.
#define guest_device_table_pointer 0x150u
#define guest_device_table_size 0x154u
#define DEVICE_RECORD_BYTES 80u
#define DEVICE_RECORD_NAME 0x00u
#define DEVICE_RECORD_FIRST_FILE 0x34u

// Vertical-blank port release (func_80129390): its kernel handler record
// (next +0, handler +4, verifier +8, spare +12), the word holding I_STAT's
// address and the word holding the SIO0 block's (control at +10).
#define guest_vblank_release_record 0x801B2DA8u
#define guest_vblank_release_status_pointer 0x8013B704u
#define guest_vblank_release_sio_pointer 0x8013B700u
#define HANDLER_RECORD_HANDLER 4u
#define HANDLER_RECORD_VERIFIER 8u

// Controller library start-up (func_80129208): 1 while it is active, the
// patch routines' return addresses and the two kernel routines captured
// from the B0 table's entry 5Bh.
#define guest_pad_library_active 0x8013B6FCu
#define guest_patch11_return_address 0x801B2DB8u
#define guest_kernel_pad_start_routine 0x801B2DC0u
#define guest_kernel_pad_stop_routine 0x801B2DC4u
#define guest_patch9_return_address 0x801B2DC8u
