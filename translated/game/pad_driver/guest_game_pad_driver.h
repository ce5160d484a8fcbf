// Guest data of the game's controller driver: its routine and step tables,
// driver words, port records, receive areas and send logs, handler record,
// idle counters and the time-out words.
#pragma once

// Routine table (func_8012B75C and func_8012BDCC fill it): the driver calls
// its own services only through these words.
#define guest_pad_routine_table 0x8013B714u
#define PAD_SLOT_END_PORT 0x8013B714u
#define PAD_SLOT_RESET_PORT_STATE 0x8013B718u
#define PAD_SLOT_NEXT_SEND_BYTE 0x8013B71Cu
#define PAD_SLOT_ENABLE_OUTPUTS 0x8013B720u
#define PAD_SLOT_PORT_TO_RECORD 0x8013B728u
#define PAD_SLOT_PREPARE_EXCHANGE 0x8013B72Cu
#define PAD_SLOT_REQUEST_GATE 0x8013B730u
#define PAD_SLOT_PROCESS_REPLY 0x8013B734u
#define PAD_SLOT_FINISH_COMMAND 0x8013B738u
#define PAD_SLOT_VBLANK_HOOK 0x8013B73Cu
#define PAD_SLOT_SCAN_HOOK_SECOND 0x8013B740u
#define PAD_SLOT_SCAN_HOOK_FIRST 0x8013B744u
#define PAD_ROUTINE_SLOTS 13u

// Driver words (func_8012B75C sets the first; the others belong to the
// scan, the frame and the executable's data).
#define guest_pad_records 0x8013B748u
#define guest_pad_polling_enabled 0x8013B74Cu
#define guest_pad_scan_hooks_enabled 0x8013B750u
#define guest_pad_current_port 0x8013B754u
#define guest_pad_exchange_step 0x8013B758u
#define guest_pad_power_used 0x8013B75Cu
#define guest_pad_multitap_mode 0x8013B760u
#define guest_pad_first_port 0x8013B764u
#define guest_pad_last_port 0x8013B768u
#define guest_pad_pending_replies 0x8013B76Cu // two s32, one per port
#define guest_pad_interrupt_status_pointer 0x8013B774u
#define guest_pad_sio_pointer 0x8013B778u
#define guest_pad_poll_ran 0x8013B77Cu
#define guest_pad_bytes_left 0x8013B78Cu
#define guest_pad_sio_data_pointer 0x8013B790u
#define guest_pad_sub_prepare 0x8013B794u
// The five exchange steps of a frame, called by the step runner only.
#define guest_pad_step_table 0x8013B798u
#define PAD_EXCHANGE_STEPS 5u
#define guest_pad_sio_release_pointer 0x8013B7ACu

// Zero-initialised area: the kernel handler record (func_80129C24 fills
// it), vertical blanks each port went unscanned, the list cursor, the
// receive areas and send logs (35 bytes per port), the port records and
// the running time-out (func_8012C25C).
#define guest_pad_handler_record 0x801B2DD8u
#define guest_pad_idle_frames 0x801B2DE8u
#define guest_pad_list_cursor 0x801B2DF8u
#define guest_pad_receive_areas 0x801B2E08u
#define guest_pad_send_logs 0x801B2E50u
#define PAD_AREA_BYTES 35u
#define guest_pad_port_records 0x801B2E98u
#define guest_pad_port1_record 0x801B2F88u
#define guest_pad_timeout_start 0x801B3078u
#define guest_pad_timeout_limit 0x801B307Cu

// ControllerPortRecord: 240 bytes, words 4-aligned.
#define PADREC_MODE_TABLE 0u
#define PADREC_ACTUATOR_TABLE 4u
#define PADREC_LIST_TABLE 8u
#define PADREC_SUB_RECORDS 12u
#define PADREC_PRIMARY_RECORD 16u
#define PADREC_PREPARE_HANDLER 20u
#define PADREC_RESPONSE_HANDLER 24u
#define PADREC_MAP_REQUEST 32u
#define PADREC_COMMAND_PARAMETER 36u
#define PADREC_OUTPUT_BUFFER 40u
#define PADREC_COMMAND_PARAMETERS 44u
#define PADREC_INPUT_BUFFER 48u
#define PADREC_OUTPUT_LENGTH 52u
#define PADREC_PARAMETER_COUNT 53u
#define PADREC_QUEUED_COMMAND 54u
#define PADREC_PREVIOUS_COMMAND 55u
#define PADREC_ADAPTER_BUSY 56u
#define PADREC_RECEIVE_AREA 60u
#define PADREC_SEND_LOG 64u
#define PADREC_RECEIVE_INDEX 68u
#define PADREC_SEND_INDEX 69u
#define PADREC_CONFIG_STATE 70u
#define PADREC_STEP_INDEX 71u
#define PADREC_LIST_BYTES_LEFT 72u
#define PADREC_CAPABILITY_PHASE 73u
#define PADREC_RETRY_COUNT 74u
#define PADREC_FAILURE_COUNT 76u
#define PADREC_EXCHANGE_HOLD 80u
#define PADREC_REQUESTED_MODE 81u
#define PADREC_MODE_UNCHANGED 83u
#define PADREC_OUTPUT_ENABLE 87u // six bytes
#define PADREC_ACTUATOR_MAP 93u  // six bytes
#define PADREC_TABLE_AREA 99u    // 128 bytes
#define PADREC_MODE_COUNT 227u
#define PADREC_CURRENT_MODE_INDEX 228u
#define PADREC_CURRENT_MODE_ID 230u
#define PADREC_CONTROLLER_TYPE 232u
#define PADREC_ACTUATOR_COUNT 233u
#define PADREC_LIST_COUNT 234u
#define PADREC_LIST_BYTES_NEEDED 236u
#define PADREC_BYTES 240u
#define PAD_OUTPUT_SLOTS 6u

static_assert(PADREC_TABLE_AREA + 128u == PADREC_MODE_COUNT, "the tables end where the counts begin");
static_assert(PADREC_LIST_BYTES_NEEDED + 4u == PADREC_BYTES, "a port record is 240 bytes");
static_assert(PADREC_OUTPUT_ENABLE + PAD_OUTPUT_SLOTS == PADREC_ACTUATOR_MAP &&
                  PADREC_ACTUATOR_MAP + PAD_OUTPUT_SLOTS == PADREC_TABLE_AREA,
              "the two six-byte maps lie between the mode request and the tables");
static_assert(((PADREC_OUTPUT_BUFFER | PADREC_COMMAND_PARAMETERS | PADREC_INPUT_BUFFER | PADREC_RECEIVE_AREA |
                PADREC_SEND_LOG | PADREC_FAILURE_COUNT | PADREC_LIST_BYTES_NEEDED) & 3u) == 0u,
              "word fields are 4-aligned");
static_assert(guest_pad_port_records + PADREC_BYTES == guest_pad_port1_record, "records follow each other");
static_assert(guest_pad_port1_record + PADREC_BYTES == guest_pad_timeout_start, "the time-out follows them");
static_assert(guest_pad_receive_areas + 2u * PAD_AREA_BYTES + 2u == guest_pad_send_logs &&
                  guest_pad_send_logs + 2u * PAD_AREA_BYTES + 2u == guest_pad_port_records,
              "areas, logs and records are laid out in a row");
static_assert(guest_pad_routine_table + 4u * PAD_ROUTINE_SLOTS == guest_pad_records, "13 routine slots");

// ControllerActuatorEntry: 5 bytes per actuator, one after the other in a
// port's tables (func_8012ABAC); bytes 1 and 4 split one reply byte.
#define PADACT_BYTE0 0u
#define PADACT_BYTE1 1u // low 7 bits of the reply byte
#define PADACT_KIND 2u  // 0 on/off, else a level; also the map bytes it needs (0 as 1)
#define PADACT_POWER 3u // power units drawn while on
#define PADACT_TOP_BIT 4u // 0 or 1: bit 7 of the reply byte
#define PADACT_BYTES 5u

// ControllerListEntry: 8 bytes per list; bytes 1-3 are never written.
#define PADLIST_COUNT 0u
#define PADLIST_ADDRESS 4u
#define PADLIST_BYTES 8u

// The executable's case table of func_801298C0: the five case addresses in
// order, so byte selector k reads actuator entry byte k - 1.
#define guest_pad_actuator_byte_cases 0x800E3198u
#define PAD_ACTUATOR_BYTE_CASES 5u
