// Guest data of the game's start-up, interrupt and callback manager, its
// vertical-blank and DMA dispatchers, the frame wait and the button words.
#pragma once

// Start-up (func_80105ECC): the area it clears, its saved return address,
// the heap it hands over and the two sizes the executable brings.
#define guest_zero_area_start 0x8013B7F0u
#define guest_zero_area_end 0x801B3080u
#define guest_startup_gp 0x8013B7BCu
#define guest_startup_return_address 0x8013BD40u
#define guest_heap_base 0x80132AE4u
#define guest_heap_size 0x80132AE8u
#define guest_stack_size 0x80132B04u
#define guest_memory_top 0x80132B08u
// The runners (func_80105F74, func_80105FE4): their run-once flag and the
// built-in routine list, empty in this program.
#define guest_init_done 0x80132AE0u
#define guest_init_routine_list 0x800E31B8u

// Button interface (func_8010604C): the word the kernel's controller
// service keeps and the start's stored argument.
#define guest_button_word 0x801AA6B0u
#define guest_button_init_mode 0x801AA6C0u

// Frame wait (func_801060EC): the GPU status and counter-1 count addresses,
// the last synchronisation point; the time-out's text.
#define guest_gpu_status_pointer 0x80132B14u
#define guest_timer1_count_pointer 0x80132B18u
#define guest_last_sync_ticks 0x80132B1Cu
#define guest_last_sync_vblank 0x80132B20u
#define guest_vsync_timeout_text 0x800E2308u

// Interrupt and callback manager (func_80106490): the words holding the
// service table's and the registers' addresses, the unserved-exit count,
// the video-mode word and the diagnostics' texts.
#define guest_service_table_pointer 0x80133C0Cu
#define guest_interrupt_status_pointer 0x80133C10u
#define guest_interrupt_mask_pointer 0x80133C14u
#define guest_dma_control_pointer 0x80133C18u
#define guest_unserved_interrupt_count 0x80133C1Cu
#define guest_video_mode 0x80133C8Cu
#define guest_stopped_interrupt_text 0x800E234Cu
#define guest_unserved_interrupt_text 0x800E2368u
// InterruptServiceTable: routine words called by the front ends.
#define SERVICE_DMA_CALLBACK 4u
#define SERVICE_INSTALL_HANDLER 8u
#define SERVICE_START 12u
#define SERVICE_SLOT4 16u
#define SERVICE_VBLANK_CALLBACK 20u
#define SERVICE_SLOT6 24u
// InterruptManagerState: 4200 bytes, cleared as 1050 words by the start;
// the exit context is a RegisterContextBuffer, its saved sp the top of the
// interrupt stack behind it.
#define guest_interrupt_manager 0x80132B84u
#define IMGR_STARTED 0u
#define IMGR_IN_INTERRUPT 2u
#define IMGR_HANDLER(n) (4u + 4u * (n))
#define IMGR_ENABLED 48u
#define IMGR_EXIT_CONTEXT 56u
#define guest_exit_context (guest_interrupt_manager + IMGR_EXIT_CONTEXT)
#define guest_interrupt_stack_top 0x80133B9Cu

// Vertical-blank dispatcher (func_80106A14): eight callback slots, the blank
// count and the word holding the register the set-up writes 0x100 to.
#define guest_vblank_callbacks 0x80133C2Cu
#define guest_vblank_counter 0x80133C4Cu
#define guest_vblank_setup_register_pointer 0x80133C50u

// DMA dispatcher (func_80106B28): the word holding DICR's address, one
// callback per channel (slot 7 cleared, unused), the word holding the
// channel register blocks' base and the diagnostic's texts.
#define guest_dma_interrupt_pointer 0x80133C5Cu
#define guest_dma_callbacks 0x80133C60u
#define DMA_CHANNELS 7u
#define guest_dma_channel_registers_pointer 0x80133C80u
#define guest_dma_flag_text 0x800E2388u
#define guest_dma_channel_text 0x800E23A4u
