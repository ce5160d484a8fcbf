// Guest data of the kernel's controller driver: the SIO0 port and the
// interrupt registers as it addresses them, its words, records and buffers
// in kernel RAM, the card words it sets up or serves and the ROM words it
// reads. Every kernel word starts at 0: the reset clears 0x4BA0 up.
#pragma once

// The SIO0 registers, reached through the base 0x1F800000, and the
// interrupt status and mask.
#define bios_sio0_data 0x1F801040u
#define bios_sio0_status 0x1F801044u
#define bios_sio0_mode 0x1F801048u
#define bios_sio0_control 0x1F80104Au
#define bios_sio0_baud 0x1F80104Eu
#define bios_irq_status 0x1F801070u
#define bios_irq_mask 0x1F801074u

// ReduZERE_func_00004278, the driver set-up: the word that says it ran, the
// SIO0 handler record {next, handler, verifier, spare}, the four patch words
// in the ROM and the empty words of the exception entry they go to.
#define bios_pad_setup_done 0x0000AEACu
#define bios_pad_sio0_record 0x0000AEB0u
#define bios_pad_patch_words 0xBFC076F4u
#define bios_pad_patch_target 0x0000281Cu
// ... and the card words it puts in their idle state: the port state bytes
// (one per port, bit 0 set = idle), the current port and the
// transfer-active flag.
#define bios_card_port_state 0x00004C4Cu
#define bios_card_current_port 0x00004C58u
#define bios_card_transfer_active 0x00004C5Cu

// ReduZERE_func_000040A0: non-zero, the vertical-blank handler acknowledges
// the blank itself.
#define bios_pad_vblank_ack 0x0000AEC8u
// ReduZERE_func_000040B0: the two transmit buffer pointers (port 0, port 1).
#define bios_pad_transmit_pointers 0x0000AEC0u
// ReduZERE_func_000040C4, the receive-buffer registration: the two receive
// buffer pointers, the pad word's address, the vertical-blank handler
// record, the polling flag and its message with its text.
#define bios_pad_receive_pointers 0x0000AEDCu
#define bios_pad_result_pointer 0x00004C64u
#define bios_pad_vblank_record 0x0000AECCu
#define bios_pad_polling 0x0000AEE8u
#define bios_pad_registration_format 0xBFC09B80u
#define bios_pad_registration_text 0xBFC09C70u
// ReduZERE_func_0000435C: non-zero, the vertical-blank handler runs the card
// service too.
#define bios_pad_card_service 0x0000AEE4u
// ReduZERE_func_000044C8, the start-up by mode: the two 34-byte receive
// buffers of ports 0 and 1 and its three messages.
#define bios_pad_port0_buffer 0x0000AF1Cu
#define bios_pad_port1_buffer 0x0000AEF8u
#define bios_pad_buffer_size 34
#define bios_pad_started_format 0xBFC09C88u
#define bios_pad_refused_format 0xBFC09CB0u
#define bios_pad_unknown_format 0xBFC09CDCu

// The flags the ROM's support routines set: the raw transmit flag (the
// exchange sends the transmit bytes as they are), the deselect pulse flag
// (its end routine pulses the port select) and the no-acknowledge flag (the
// vertical-blank handler never acknowledges the blank).
#define bios_pad_raw_transmit 0x0000AEECu
#define bios_pad_deselect_pulse 0x0000AEF0u
#define bios_pad_no_ack 0x0000AEF4u

// ReduZERE_func_00003A4C, the pad byte exchange: the port's select bits,
// shared with the card transfer.
#define bios_card_select_bits 0x00004C60u
// ReduZERE_func_000037C0, the SIO0 set-up, clears the card steps' flag-check
// suppression word.
#define bios_card_flag_check_off 0x00004C44u

// ReduZERE_func_00003E6C, the vertical-blank handler's card service: the
// step number, the event port and its delivered flag, the buffer addresses
// and checksum words of both ports, and the data-phase words of the SIO0
// interrupt path (count, checksum pointer, buffer pointer, state byte
// pointer, flag).
#define bios_card_step 0x00004C48u
#define bios_card_event_port 0x00004C54u
#define bios_card_event_delivered 0x00004C50u
#define bios_card_buffers 0x00004C28u
#define bios_card_checksums 0x00004C20u
#define bios_card_data_count 0x00004C30u
#define bios_card_data_checksum 0x00004C34u
#define bios_card_data_buffer 0x00004C38u
#define bios_card_data_state 0x00004C3Cu
#define bios_card_data_flag 0x00004C40u
