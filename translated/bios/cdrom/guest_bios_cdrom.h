// Guest data of the kernel's CD-ROM driver and its fast fill: the driver's
// words in kernel RAM (0 from the reset's clear until the driver sets them),
// and the registers it reaches from the I/O base 0x1F800000 (0xBF800000
// for the interrupt registers).
#pragma once

// ReduZERE_func_00001594, the driver's initialisation, sets these and the
// command entries and interrupt cases share them.
// 0xFFFF while idle, else the code of the operation under way.
#define bios_cd_state 0x00005F10u
// The state a completion makes current again; 0xFFFF from initialisation on.
#define bios_cd_saved_state 0x00005F0Cu
// 1 once the controller acknowledged a read command.
#define bios_cd_read_acked 0x00005F08u
// Words per sector of the current read: 0x200, 0x246 or 0x249.
#define bios_cd_sector_words 0x00005F04u
// Where the byte of a status request goes.
#define bios_cd_status_pointer 0x00005F00u
// Sectors of the read whose transfer has not started, has not finished.
#define bios_cd_sectors_to_start 0x00005EFCu
#define bios_cd_sectors_to_finish 0x00005EF8u
// Where the next sector's transfer goes.
#define bios_cd_transfer_pointer 0x00005EF4u
// The mode of the last set mode or read: its low byte goes to the controller.
#define bios_cd_mode 0x00005EF0u
// The two response bytes of the last error.
#define bios_cd_error_status 0x00005EEDu
#define bios_cd_error_code 0x00005EECu
// 1 while the re-initialisation after an error runs.
#define bios_cd_retry 0x00005EE8u
// 0 while initialisation waits, 1 done, 2 refused by the controller.
#define bios_cd_init_result 0x00005EE4u
// The interrupt flags the controller's verifier read last.
#define bios_cd_irq_flags 0x00005EE0u
// Two words, controller then DMA: 1 = that handler acknowledges its
// interrupt and ends the exception.
#define bios_cd_handler_flags 0x00005ED8u
#define bios_cd_dma_handler_flag 0x00005EDCu
// Response bytes of a data-ready interrupt outside a read (8 bytes).
#define bios_cd_response 0x00004BE8u
// Guest word 0: the dummy stores after an acknowledgement; nothing reads it.
#define bios_cd_dummy_word 0x00000000u

// ReduZERE_func_00000540, the fast fill: where it goes on after its
// alignment step, one word per start address modulo 4 (image data).
#define bios_fast_fill_entries 0x000005A8u

// Register offsets from the I/O base.
#define bios_io_cd_delay 0x1018      // memory control of the controller's bus
#define bios_io_common_delay 0x1020  // memory control shared by the devices
#define bios_io_i_stat 0x1070
#define bios_io_i_mask 0x1074
#define bios_io_dma3_address 0x10B0  // channel 3: RAM address, block size, control
#define bios_io_dma3_block 0x10B4
#define bios_io_dma3_control 0x10B8
#define bios_io_dma_control 0x10F0   // the channels' enables
#define bios_io_dma_interrupt 0x10F4 // the channels' interrupt enables and flags
#define bios_io_cd_index 0x1800      // write: register index; read: status
#define bios_io_cd_command 0x1801    // index 0 write: command; read: response byte
#define bios_io_cd_response 0x1801   // its read side: the next response byte
#define bios_io_cd_parameter 0x1802  // index 0: parameter byte; index 1: interrupt enable
#define bios_io_cd_flags 0x1803      // index 1: interrupt flags; index 0: request
