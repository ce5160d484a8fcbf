// Guest data of the BIOS debug-port output: the run and byte writers, the
// debug formatter and the report of a table call no routine serves.
#pragma once

// ReduZERE_func_1FC091EC, the debug formatter.
// Digit characters by value, 0-15.
#define bios_debug_digits 0xBFC1E4C0u
// Written for a hexadecimal value of 0.
#define bios_debug_zero_char 0xBFC09F1Cu
// Padding character of the string directive.
#define bios_debug_pad_char 0xBFC09F84u
// Sign character before a negative decimal value.
#define bios_debug_minus 0xBFC09F88u
// Two characters before the digits of a pointer.
#define bios_debug_pointer_prefix 0xBFC09F8Cu
// The report of an unknown directive: 22 characters, the letter, one more.
#define bios_debug_unknown_text 0xBFC09F90u
#define bios_debug_unknown_text_length 22
#define bios_debug_unknown_end 0xBFC09FA8u

// ReduZERE_func_1FC05C8C, the unserved table-call report.
// System-table word holding the address of thread block 0.
#define bios_thread_blocks_slot 0x00000110u
// Byte register written once the report is out, before the final loop.
#define bios_debug_stop 0x1F802081u
// Its formats: the call, the saved state, r0-r31 in groups of four, the
// resume pc with HI, and the closing line.
#define bios_report_call 0xBFC09830u
#define bios_report_state 0xBFC09860u
#define bios_report_r0 0xBFC09894u
#define bios_report_r4 0xBFC098BCu
#define bios_report_r8 0xBFC098E4u
#define bios_report_r12 0xBFC0990Cu
#define bios_report_r16 0xBFC09934u
#define bios_report_r20 0xBFC0995Cu
#define bios_report_r24 0xBFC09984u
#define bios_report_r28 0xBFC099ACu
#define bios_report_resume 0xBFC099D4u
#define bios_report_end 0xBFC09670u

// ReduZERE_func_1FC22C94, the report of an exception code the cause dispatch
// does not serve (A0 40h): the system-table word of the process block, the
// saved cause and pc of a thread block, and its format.
#define bios_process_blocks_slot 0x00000108u
#define bios_unresolved_cause 0x98u
#define bios_unresolved_pc 0x88u
#define bios_unresolved_text 0xBFC22CC0u
