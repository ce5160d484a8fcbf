// Guest data of the game's CD library: the words through which it reaches
// the drive, DMA and SPU, the command state its interrupt service keeps,
// the per-command tables and texts of the executable, and the words the
// reads, the file search and the stream own.
#pragma once

// Port pointer words, loaded before every access (command layer).
#define guest_cd_index_port_pointer 0x80134008u    // 0x1F801800
#define guest_cd_response_port_pointer 0x8013400Cu // 0x1F801801
#define guest_cd_parameter_port_pointer 0x80134010u // 0x1F801802
#define guest_cd_flag_port_pointer 0x80134014u     // 0x1F801803
#define guest_cd_common_delay_pointer 0x80134018u  // 0x1F801020
#define guest_cd_spu_base_pointer 0x8013401Cu      // 0x1F801C00
#define guest_cd_delay_size_pointer 0x8013403Cu    // 0x1F801018
#define guest_cd_dpcr_pointer 0x80134040u          // 0x1F8010F0
#define guest_cd_dma3_madr_pointer 0x80134044u     // 0x1F8010B0
#define guest_cd_dma3_bcr_pointer 0x80134048u      // 0x1F8010B4
#define guest_cd_dma3_chcr_pointer 0x8013404Cu     // 0x1F8010B8
// The streaming side's own pointer words.
#define guest_stream_index_port_pointer 0x8013411Cu
#define guest_stream_data_port_pointer 0x80134124u
#define guest_stream_request_port_pointer 0x80134128u
#define guest_stream_delay_size_pointer 0x8013412Cu
#define guest_stream_common_delay_pointer 0x80134130u
#define guest_stream_dpcr_pointer 0x80134134u
#define guest_stream_dicr_pointer 0x80134138u
#define guest_stream_dma3_chcr_pointer 0x8013413Cu
#define guest_stream_dma3_chcr_pointer_b 0x8013414Cu

// Command state (func_801076BC, func_80108160, func_801085F4).
#define guest_cd_sync_callback 0x80133D44u
#define guest_cd_ready_callback 0x80133D48u
#define guest_cd_message_level 0x80133D4Cu
#define guest_cd_status_word 0x80133D50u
#define guest_cd_second_status_word 0x80133D54u
#define guest_cd_shell_open_count 0x80133D58u
#define guest_cd_setloc_parameters 0x80133D5Cu
#define guest_cd_setmode_parameter 0x80133D60u
#define guest_cd_last_command 0x80133D61u
#define guest_cd_sync_status 0x80134020u
#define guest_cd_ready_status 0x80134021u
#define guest_cd_data_end_status 0x80134022u
#define guest_cd_startup_argument 0x80134024u
#define guest_cd_sync_result 0x801AA710u
#define guest_cd_ready_result 0x801AA718u
#define guest_cd_data_end_result 0x801AA720u
// CdWaitTimeout (func_80107C18): deadline, pass count, name text address.
#define guest_cd_wait_timeout 0x801AA728u
#define CDWAIT_DEADLINE 0u
#define CDWAIT_PASSES 4u
#define CDWAIT_NAME 8u
// Stored by the handler's setter (func_80108D38), read by nothing.
#define guest_cd_handler_setting 0x80133FECu

// Per-command tables: one word per command code (its low 8 bits).
#define guest_cd_position_flags 0x80133CBCu
#define guest_cd_command_names 0x80133D68u
#define guest_cd_status_names 0x80133DE8u
#define guest_cd_completion_follows 0x80133E08u
#define guest_cd_ready_resets 0x80133E88u
#define guest_cd_ack_carries_status 0x80133F08u
#define guest_cd_parameter_counts 0x80133F88u

// Interrupt service (func_801076BC): its texts and the case table.
#define guest_cd_drive_error_text 0x800E2550u
#define guest_cd_drive_error_format 0x800E255Cu
#define guest_cd_unexpected_text 0x800E2578u
#define guest_cd_unexpected_format 0x800E258Cu
#define guest_cd_report_cases 0x800E2598u

// Waits and command write (func_80107C18, func_80107E98, func_80108160):
// the two time-out lines, the routines' names, the command write's formats.
#define guest_cd_timeout_text 0x800E2524u
#define guest_cd_timeout_format 0x800E2534u
#define guest_cd_completion_wait_name 0x800E25ACu
#define guest_cd_data_wait_name 0x800E25B4u
#define guest_cd_command_trace_format 0x800E25C0u
#define guest_cd_missing_parameters_format 0x800E25C8u
#define guest_cd_command_write_name 0x800E25D8u
// Drive initialisation (func_80108804): its two start-up lines.
#define guest_cd_startup_text 0x800E2618u
#define guest_cd_startup_format 0x800E2624u
// Library start (func_80106DDC) and the name look-ups (func_80107008).
#define guest_cd_no_drive_text 0x800E23B8u
#define guest_cd_unknown_name_text 0x800E23D8u

// Sector read (func_80109D4C): completion callback, flags, CdReadState.
#define guest_cd_read_callback 0x80133CACu
#define guest_cd_read_flags 0x80133CB0u
#define guest_cd_read_state 0x8013406Cu
// CdReadState: thirteen words.
#define CDREAD_TOTAL 0u          // sectors asked for
#define CDREAD_BUFFER 4u         // destination start
#define CDREAD_NEXT 8u           // where the next sector's data goes
#define CDREAD_MODE 12u          // drive mode (low byte sent with Setmode)
#define CDREAD_WORDS 16u         // words per sector; 512 checks headers
#define CDREAD_REMAINING 20u     // 0 complete, negative failed
#define CDREAD_LAST_SECTOR 24u   // blank count at the last sector or (re)start
#define CDREAD_STARTED 28u       // blank count at the start
#define CDREAD_EXPECTED 32u      // sector number the next header carries
#define CDREAD_SAVED_SYNC 36u    // the caller's callbacks
#define CDREAD_SAVED_READY 40u
#define CDREAD_SAVED_DMA 44u
#define CDREAD_RESULT 48u        // result bytes of the last data report
// File search (func_80108E1C): the cached directory, the shell-open count
// of the last path-table load, the caches and the sector buffer.
#define guest_cd_cached_directory 0x8013405Cu
#define guest_cd_path_table_shell_count 0x80134060u
#define guest_cd_directory_cache 0x801AA748u
#define guest_cd_path_table_cache 0x801AAD48u
#define guest_cd_sector_buffer 0x801AC348u
// CdFileRecord (24 bytes): BCD position, size in bytes, name of 16 bytes.
#define CDFILE_SIZE 4u
#define CDFILE_NAME 8u
#define CDFILE_BYTES 24u
// PathTableEntry (44 bytes): number, parent (0 ends the table), first sector, name of 32 bytes.
#define PATHTABLE_PARENT 4u
#define PATHTABLE_SECTOR 8u
#define PATHTABLE_NAME 12u
#define PATHTABLE_BYTES 44u
// Stream (func_8010A13C): ring words, sector size, frame words, outcome.
#define guest_stream_ring 0x801AA6C8u
#define guest_stream_sector_size 0x801AA740u
#define guest_stream_reader_outcome 0x80134164u
// StreamRing, word by word (func_8010A13C, func_80109FEC, func_8010A39C).
#define guest_stream_current_frame 0x801AA6C8u
#define guest_stream_expected_sector 0x801AA6CCu // u16
#define guest_stream_transfer_mode 0x801AA6D0u
#define guest_stream_overrun 0x801AA6D4u
#define guest_stream_next_channel 0x801AA6D8u
#define guest_stream_start_frame 0x801AA6DCu
#define guest_stream_channel 0x801AA6E0u
#define guest_stream_completion_pending 0x801AA6E4u
#define guest_stream_source_index 0x801AA6E8u
#define guest_stream_write_index 0x801AA6ECu
#define guest_stream_frame_start 0x801AA6F0u
#define guest_stream_read_index 0x801AA6F4u
#define guest_stream_source 0x801AA6F8u
#define guest_stream_end_frame 0x801AA6FCu
#define guest_stream_waiting 0x801AA700u
#define guest_stream_slot_data 0x801AA704u
#define guest_stream_base 0x801AA708u
#define guest_stream_slots 0x801AA70Cu
#define guest_stream_last_position 0x801ACB48u // 4 bytes
#define guest_stream_last_frame 0x801ACB4Cu
#define guest_stream_frame_callback 0x801ACB58u
#define guest_stream_end_callback 0x801ACB5Cu
#define guest_stream_slot_header 0x801ACB60u
// StreamSlotHeader: 32 bytes per slot at B + 32 i; data 2016 bytes per slot
// at B + 32 N + 2016 i.
#define STREAM_HEADER_BYTES 32u
#define STREAM_DATA_BYTES 2016u
#define STREAM_HDR_STATE 0u  // u16
#define STREAM_HDR_TYPE 2u   // u16, channel in bits 10-14
#define STREAM_HDR_COUNT 6u  // u16
#define STREAM_HDR_FRAME 8u  // u32
#define STREAM_HDR_POSITION 28u
#define STREAM_SLOT_FREE 0u
#define STREAM_SLOT_WRAP 1u
#define STREAM_SLOT_COMPLETE 2u
#define STREAM_SLOT_STORED 3u
#define STREAM_SLOT_TAKEN 4u
#define STREAM_SECTOR_MARK 0x0160u
