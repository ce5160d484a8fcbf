// Guest data of the BIOS kernel that its translated routines share: the
// system-table words the start-up sets, the kernel's own words and records
// that come with its copy, and the call tables.
#pragma once

#include "core/cpu/psx_types.h"

// The kernel's system table; the routines reach its words from here.
#define bios_system_table 0x00000100u
// Set by the handler-list set-up 1FC06A38: the address of the four 8-byte
// list slots, whose first words head lists 0-3.
#define bios_list_heads 0x00000100u
// Set by the process set-up 1FC06728: the address of the process block,
// whose first word is the current thread block.
#define bios_process_block 0x00000108u
// Set by the event table set-up 1FC05578: the first event block and the
// byte size of the array (28 bytes a block).
#define bios_event_blocks 0x00000120u
#define bios_event_bytes 0x00000124u

// With the kernel copy: the word the exception entry loads its stack from.
#define bios_kernel_stack 0x00004B84u
// Set by 1FC05B74 and 1FC05B88: the jump buffer the default exit resumes.
#define bios_exit_buffer 0x00004BF8u
// With the kernel copy: the exception handler record that 207C puts on a
// list.
#define bios_exception_record 0x0000463Cu

// The call tables the dispatchers read: A0 (filled by the start-up), C0, B0
// and the two-word fourth table, which come with the kernel copy.
#define bios_a0_table 0x00000200u
#define bios_c0_table 0x0000494Cu
#define bios_b0_table 0x000049CCu
#define bios_fourth_table 0x00004B7Cu
// The report of a table call no routine serves (1FC05C8C), in the ROM.
#define bios_missing_call_report 0xBFC05C8Cu

// The interrupt controller and the root counters, reached through KSEG1:
// counter n's count, mode and target at bios_timers + 16n + 0, 4 and 8.
#define bios_io_base 0xBF800000u
#define bios_i_stat 0xBF801070u
#define bios_i_mask 0xBF801074u
#define bios_timers 0xBF801100u

// Cleared by the acknowledge-table reset 1CA0, one word set by 1CC8: a
// word per I_STAT bit; non-zero, the interrupt-source dispatch 16E4
// acknowledges that source after its event.
#define bios_irq_ack_table 0x0000650Cu
// With the kernel copy: the record 1CA0 puts on a list, 16E4 its verifier.
#define bios_irq_record 0x0000462Cu
// Set to 1 by the counter initialisation 1CE0, one word changed by 1D84: a
// word per counter 0-3; non-zero, the counter's handler acknowledges its
// interrupt and ends the exception.
#define bios_counter_ack_words 0x000064FCu
// With the kernel copy: the counters' handler records, 16 bytes each.
#define bios_counter_records 0x000045ECu
// In the ROM: the I_MASK bits of counters 0-3, read by 1E24 and 1E58.
#define bios_counter_masks 0xBFC0A2CCu

// Set by the heap set-ups 2598 and 25E0: the first free block of heap 0
// and heap 1, or the end marker, which ends every free list.
#define bios_heap0_head 0x00006544u
#define bios_heap1_head 0x00006540u
#define bios_heap_end 0x00006538u
