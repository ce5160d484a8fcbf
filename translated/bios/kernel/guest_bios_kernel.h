// Guest data of the BIOS kernel that its translated routines share: the
// system table at 0x100 and the event, thread, process and interrupt-handler
// blocks it points to, the kernel's own words and records that come with its
// copy, and the call tables. The guest kernel, the BIOS services and the
// host's scheduler all find the arrays through the table's words.
#pragma once

#include "core/types/types.h"

// The kernel's system table; the routines reach its words from here.
#define bios_system_table 0x00000100u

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
// BiosSystemTable: pairs of words, an array's address and its byte size
// (the device records give their end instead). Written by the handler-list,
// event and thread set-ups and the device-table initialisation.
#define bios_systab_handler_lists 0x00000100u
#define bios_systab_handler_lists_size 0x00000104u
#define bios_systab_process_blocks 0x00000108u
#define bios_systab_process_blocks_size 0x0000010Cu
#define bios_systab_thread_blocks 0x00000110u
#define bios_systab_thread_blocks_size 0x00000114u
#define bios_systab_event_blocks 0x00000120u
#define bios_systab_event_blocks_size 0x00000124u
#define bios_systab_file_descriptors 0x00000140u
#define bios_systab_file_descriptors_size 0x00000144u
#define bios_systab_device_records 0x00000150u
#define bios_systab_device_records_end 0x00000154u

// The interrupt-handler list heads (handler-list set-up): four heads of
// 8 bytes, priority 0 first; a head's first word is its first record.
#define BIOS_HANDLER_HEADS_BYTES 32u

// BiosEventBlock (event table set-up): 28 bytes; a handle is
// 0xF1000000 | index, of which only the low 16 bits are used.
#define BIOS_EVENT_CLASS 0u
#define BIOS_EVENT_STATUS 4u
#define BIOS_EVENT_SPEC 8u
#define BIOS_EVENT_MODE 12u
#define BIOS_EVENT_HANDLER 16u
#define BIOS_EVENT_BYTES 28u
#define BIOS_EVENT_HANDLE 0xF1000000u
// Status words; a block is in use while its status is not 0.
#define BIOS_EVENT_DISABLED 0x1000u
#define BIOS_EVENT_ENABLED 0x2000u
#define BIOS_EVENT_READY 0x4000u
// Modes: delivery calls the handler, or marks the block ready.
#define BIOS_EVENT_MODE_CALL 0x1000u
#define BIOS_EVENT_MODE_READY 0x2000u

// BiosProcessBlock (thread table set-up): 4 bytes, the current thread's
// block. Only the first of the array is used.
#define BIOS_PROCESS_CURRENT 0u
#define BIOS_PROCESS_BYTES 4u

// BiosThreadBlock (thread table set-up): 192 bytes; a handle is
// 0xFF000000 | index, of which only the low 16 bits are used.
#define BIOS_THREAD_STATUS 0x00u
#define BIOS_THREAD_MODE 0x04u
#define BIOS_THREAD_REG(n) (0x08u + 4u * (n))
#define BIOS_THREAD_GP BIOS_THREAD_REG(28)
#define BIOS_THREAD_SP BIOS_THREAD_REG(29)
#define BIOS_THREAD_FP BIOS_THREAD_REG(30)
#define BIOS_THREAD_RESUME_PC 0x88u
#define BIOS_THREAD_HI 0x8Cu
#define BIOS_THREAD_SR 0x94u
#define BIOS_THREAD_BYTES 192u
#define BIOS_THREAD_HANDLE 0xFF000000u
#define BIOS_THREAD_FREE 0x1000u
#define BIOS_THREAD_IN_USE 0x4000u

// Texts the set-ups print.
#define bios_text_event_blocks 0xBFC09810u  // event table set-up: a1 = the block count
#define bios_text_threads 0xBFC09A78u       // thread table set-up: a1 = the thread count
