// Guest data of the game's memory-card manager: the operation record, the
// request stack, the card events and the card driver's kernel patches.
#pragma once

// Manager start-up (func_80125D1C, func_80125D68) and card check
// (func_80125E60): the check's retries and code, the directory load's
// retries, code and new-card flag, and the channels whose card was taken in.
#define guest_card_check_retries 0x801B2C58u
#define guest_card_check_code 0x801B2C5Cu
#define guest_card_load_retries 0x801B2C60u
#define guest_card_load_code 0x801B2C64u
#define guest_card_new_flag 0x801B2C68u
#define guest_card_known_mask 0x801B2C6Cu

// Operation record and file words (func_801275AC and the entry routines),
// one record from 0x801B2C70 (guest_card_state: request_kind, result_code,
// done_flag, card_channel, file_handle, transfer_offset, transfer_length,
// transfer_buffer, path_name, done_callback).
#define guest_card_op 0x801B2C70u
#define guest_card_result 0x801B2C74u
#define guest_card_done 0x801B2C78u
#define guest_card_channel 0x801B2C7Cu
#define guest_card_file_fd 0x801B2C80u
#define guest_card_file_offset 0x801B2C84u
#define guest_card_file_length 0x801B2C88u
#define guest_card_file_buffer 0x801B2C8Cu
#define guest_card_path 0x801B2C90u // 32 bytes
#define CARD_PATH_BYTES 32u
#define guest_card_done_callback 0x801B2CB0u
#define guest_card_last_op 0x801B2CB8u     // guest_card_last_kind
#define guest_card_last_result 0x801B2CBCu
#define guest_card_saved_callback 0x801B2CC4u

// Operation kinds in guest_card_op.
#define CARD_OP_CHECK 1
#define CARD_OP_CHECK_AND_LOAD 2
#define CARD_OP_READ_BY_NAME 3
#define CARD_OP_WRITE_BY_NAME 4
#define CARD_OP_READ 5
#define CARD_OP_WRITE 6

// Request stack (func_8012771C): the top index (-1 empty, at most 3,
// guest_card_request_top), four CardRequestParams (step word +0 and three
// free words, cleared at the push; guest_card_requests) and four routine
// addresses (guest_card_request_handlers).
#define guest_card_request_count 0x8013B61Cu
#define guest_card_request_params 0x801B2CC8u
#define guest_card_request_routines 0x801B2D08u
#define CARD_REQUEST_PARAMS_BYTES 16u

// Card events (func_801278EC): handles and flags of the software class
// (0xF4000001) then the hardware class (0xF0000011), each ordered by event
// 0x0004, 0x8000, 0x0100, 0x2000 (events 0-7 in one array of each:
// guest_card_event_handles, guest_card_event_flags).
#define guest_card_sw_event_handles 0x801B2D18u
#define guest_card_sw_event_flags 0x801B2D38u
#define CARD_EVENT_SW_CLASS 0xF4000001u
#define CARD_EVENT_HW_CLASS 0xF0000011u
#define CARD_EVENT_MODE_HANDLER 0x1000u

// Device path (func_80127630): the six-byte device name with two digit
// places at bytes 2 and 3, in the executable's data.
#define guest_card_device_template 0x800E3088u
// The sector the new-card acknowledgement writes (func_801276CC).
#define CARD_ACK_SECTOR 63u

// Card messages in the executable's data: the busy message and the full
// request stack.
#define guest_card_busy_message 0x800E2F18u
#define guest_card_stack_full_message 0x800E3098u
// The file operations' refusals: a file open, no file open, a byte count or
// an offset that is not whole sectors, busy (the by-name and listing form).
#define guest_card_file_open_message 0x800E2FC0u
#define guest_card_no_file_message 0x800E2FE8u
#define guest_card_count_message 0x800E300Cu
#define guest_card_offset_message 0x800E3038u
#define guest_card_op_busy_message 0x800E3068u

// Transfers on the open file (func_80126554, func_80126748): the failed
// attempts of the read and of the write step; the by-name steps
// (func_8012699C, func_80126BBC) clear a word each when they start.
#define guest_card_read_retries 0x8013B604u
#define guest_card_write_retries 0x8013B608u
#define guest_card_read_name_word 0x8013B60Cu
#define guest_card_write_name_word 0x8013B610u

// Card check with directory load (func_8012609C): the entry of each step,
// 32 words in the executable's data.
#define guest_card_mount_steps 0x800E2F40u
#define CARD_MOUNT_STEP_WORDS 32u

// Driver patches (func_80128074, func_80128108, func_801281AC): the patch
// routines' return addresses, the kernel-RAM copies of the two routines
// (11 words from 0xDF80, then 17 from 0xDFAC) and where the interrupt-wait
// copy goes on.
#define guest_kernel_card_routines 0x0000DF80u
#define guest_kernel_card_resume 0x0000DFFCu
#define CARD_KERNEL_ROUTINE_WORDS 28u
// Words of the executable copied as data: the jump stub (5 words), the
// block for the controller-acknowledge service (5) and the three words put
// over the exception handler at stop.
#define guest_card_jump_stub_words 0x8012804Cu
#define guest_card_ack_patch_words 0x80128060u
#define guest_card_stop_patch_words 0x8012821Cu
