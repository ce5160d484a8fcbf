# The memory-card layer's engine, 0xBFC00E98-0xBFC016AF: the card event
# delivery, the completion handler, its state handlers and exits with the
# directory load step around them, the fatal stop and the three callbacks;
# linked at 0xBFC00E98. The words between them stay empty here.
        .set noreorder
        .set noat
        .text
        .equ bios_card_done, 0x4C00
        .equ bios_card_flags, 0xAE9C
        .equ bios_card_flag1, 0xAEA0
        .equ bios_card_flag2, 0xAEA4
        .equ bios_card_op_state, 0x4BA4
        .equ bios_card_op_descriptor, 0x4BAC
        .equ bios_card_op_buffer, 0x4BB4
        .equ bios_card_op_count, 0x4BC4
        .equ bios_card_op_sector, 0x4BCC
        .equ bios_card_load_frames, 0x4C78
        .equ bios_card_load_phase, 0x4C80
        .set handler_exit, first + 0x1124 - 0xE98
        .set write_cont, first + 0x1154 - 0xE98
        .set event_exit, first + 0x127C - 0xE98
        .set fail_exit, first + 0x1300 - 0xE98
        .set success_exit, first + 0xFB0 - 0xE98
        .equ bios_card_broken_sectors, 0x4C88
        .equ bios_card_frame_buffer, 0x4D28
        .equ bios_card_directory, 0x4E28

## The card event delivery: the port idle, then the card event.
F_deliver:
first:
        sll     $a0, $a0, 2
        sw      $zero, bios_card_op_state($a0)
        sw      $zero, bios_card_load_phase($a0)
        sw      $zero, bios_card_load_frames($a0)
        lui     $a0, 0xF400
        ori     $a0, $a0, 1
        addiu   $t2, $zero, 0xB0
        jr      $t2
        addiu   $t1, $zero, 0x07
X_deliver:

        .org    0xEE0 - 0xE98
## The completion handler: the frame, the done word, then the state's handler.
F_handler:
        addiu   $sp, $sp, -120
        sw      $s0, 80($sp)
        sw      $s1, 84($sp)
        sw      $s2, 88($sp)
        sw      $s3, 92($sp)
        sw      $s4, 96($sp)
        sw      $s5, 100($sp)
        sw      $s6, 104($sp)
        sw      $s7, 108($sp)
        sw      $fp, 112($sp)
        sw      $ra, 116($sp)
        addu    $s5, $zero, $zero
        addiu   $v0, $zero, 1
        sw      $v0, bios_card_done($zero)
        addiu   $t2, $zero, 0xB0
        jalr    $t2
        addiu   $t1, $zero, 0x58
## the channel the driver reports: its port and the port's words
B_handler_port:
        addu    $s4, $v0, $zero
        sra     $t0, $v0, 31
        srl     $t0, $t0, 28
        addu    $t0, $v0, $t0
        sra     $s0, $t0, 4
        sll     $s1, $s0, 2
        addiu   $s6, $zero, bios_card_op_descriptor
        addu    $t0, $s6, $s1
        lw      $s2, 0($t0)
        addiu   $s3, $zero, bios_card_op_state
        addu    $t0, $s3, $s1
        lw      $v0, 0($t0)
        nop
        sltiu   $t0, $v0, 9
        beq     $t0, $zero, fail_exit
        sll     $v1, $v0, 2
## the state's handler from the image's table
B_handler_table:
        lui     $t0, 0xBFC1
        addu    $t0, $t0, $v1
        lw      $t0, -0x6054($t0)
        nop
        jr      $t0
        nop
X_handler:

        .org    0xF8C - 0xE98
## Write finish: the descriptor's own event, the last sector's position.
F_write_finish:
        lw      $a0, 0x28($s2)
        addiu   $a1, $zero, 4
        addiu   $t2, $zero, 0xB0
        jalr    $t2
        addiu   $t1, $zero, 0x07
B_write_finish_pos:
        lw      $t0, 0x10($s2)
        nop
        addiu   $t0, $t0, 128
        sw      $t0, 0x10($s2)
## Success exit: the card event, spec 4.
F_success:
        j       event_exit
        addiu   $a1, $zero, 4
X_success:

## Read step: one sector fewer to go.
F_read_step:
        lw      $t0, bios_card_op_count($s1)
        nop
        addiu   $t0, $t0, -1
        bne     $t0, $zero, B_read_next
        sw      $t0, bios_card_op_count($s1)
## the last sector: the position, the card event, then the descriptor's own
B_read_last:
        lw      $t0, 0x10($s2)
        nop
        addiu   $t0, $t0, 128
        sw      $t0, 0x10($s2)
        addu    $a0, $s0, $zero
        jal     F_deliver
        addiu   $a1, $zero, 4
B_read_last_event:
        lw      $a0, 0x28($s2)
        addiu   $a1, $zero, 4
        lw      $ra, 116($sp)
        lw      $fp, 112($sp)
        lw      $s7, 108($sp)
        lw      $s6, 104($sp)
        lw      $s5, 100($sp)
        lw      $s4, 96($sp)
        lw      $s3, 92($sp)
        lw      $s2, 88($sp)
        lw      $s1, 84($sp)
        lw      $s0, 80($sp)
        addiu   $t2, $zero, 0xB0
        addiu   $t1, $zero, 0x07
        jr      $t2
        addiu   $sp, $sp, 120
## the next sector: buffer, position and index on, then its card sector
B_read_next:
        lw      $t0, bios_card_op_buffer($s1)
        nop
        addiu   $t0, $t0, 128
        sw      $t0, bios_card_op_buffer($s1)
        lw      $t0, 0x10($s2)
        nop
        addiu   $t0, $t0, 128
        sw      $t0, 0x10($s2)
        lw      $a2, bios_card_op_sector($s1)
        lw      $a1, 0x24($s2)
        addiu   $a2, $a2, 1
        sw      $a2, bios_card_op_sector($s1)
        jal     0xBFC02594
        addu    $a0, $s0, $zero
B_read_mapped:
        addu    $s7, $v0, $zero
        addu    $a0, $s0, $zero
        jal     0xBFC025EC
        addu    $a1, $v0, $zero
B_read_replaced:
        addiu   $t0, $zero, -1
        beq     $v0, $t0, B_read_request
        addu    $a1, $s7, $zero
## a broken sector: its replacement instead
B_read_replacement:
        addu    $a1, $v0, $zero
B_read_request:
        lw      $a2, bios_card_op_buffer($s1)
        addu    $a0, $s4, $zero
        addiu   $t2, $zero, 0xB0
        jalr    $t2
        addiu   $t1, $zero, 0x4F
B_read_started:
        beq     $v0, $zero, fail_exit
        nop
B_read_done:
        j       handler_exit
        nop
X_read_step:

        .org    0x10C4 - 0xE98
## Write restart: the port back in the write state.
F_write_restart:
        addu    $t0, $s3, $s1
        addiu   $t1, $zero, 3
        sw      $t1, 0($t0)
## Write step: one sector fewer to go; after the last, the status request.
F_write_step:
        lw      $t0, bios_card_op_count($s1)
        nop
        addiu   $t0, $t0, -1
        bne     $t0, $zero, write_cont
        sw      $t0, bios_card_op_count($s1)
B_write_last:
        sw      $zero, bios_card_done($zero)
        jal     0xBFC00CFC
        addu    $a0, $s4, $zero
B_write_locked:
        beq     $v0, $zero, B_write_refused
        addu    $t0, $s3, $s1
## started: the write finishes when the status request ends
B_write_pending:
        addiu   $t1, $zero, 7
        j       handler_exit
        sw      $t1, 0($t0)
## refused: flag 1 and the error event
B_write_refused:
        addiu   $t1, $zero, 1
        lui     $at, 1
        sw      $t1, -0x5164($at)
        addu    $a0, $s0, $zero
        jal     F_deliver
        ori     $a1, $zero, 0x8000
B_write_refused_end:
        j       handler_exit
        nop
## Handler exit: the saved registers back, the frame released.
F_handler_exit:
        lw      $ra, 116($sp)
        lw      $fp, 112($sp)
        lw      $s7, 108($sp)
        lw      $s6, 104($sp)
        lw      $s5, 100($sp)
        lw      $s4, 96($sp)
        lw      $s3, 92($sp)
        lw      $s2, 88($sp)
        lw      $s1, 84($sp)
        lw      $s0, 80($sp)
        jr      $ra
        addiu   $sp, $sp, 120
## Write continuation: buffer, position and index on, then the next sector.
F_write_cont:
        lw      $t0, bios_card_op_buffer($s1)
        nop
        addiu   $t0, $t0, 128
        sw      $t0, bios_card_op_buffer($s1)
        lw      $t0, 0x10($s2)
        nop
        addiu   $t0, $t0, 128
        sw      $t0, 0x10($s2)
        lw      $a2, bios_card_op_sector($s1)
        lw      $a1, 0x24($s2)
        addiu   $a2, $a2, 1
        sw      $a2, bios_card_op_sector($s1)
        jal     0xBFC02594
        addu    $a0, $s0, $zero
B_write_mapped:
        addu    $s7, $v0, $zero
        addu    $a0, $s0, $zero
        jal     0xBFC025EC
        addu    $a1, $v0, $zero
B_write_replaced:
        addiu   $t0, $zero, -1
        beq     $v0, $t0, B_write_request
        addu    $a1, $s7, $zero
## a broken sector: its replacement instead
B_write_replacement:
        addu    $a1, $v0, $zero
B_write_request:
        lw      $a2, bios_card_op_buffer($s1)
        addu    $a0, $s4, $zero
        addiu   $t2, $zero, 0xB0
        jalr    $t2
        addiu   $t1, $zero, 0x4E
B_write_started:
        beq     $v0, $zero, fail_exit
        nop
B_write_done:
        j       handler_exit
        nop
X_write_cont:


        .org    0x11E0 - 0xE98
## Directory load step, in the completion handler's frame: the header (phase
## 1), 15 directory frames (2), 20 broken-sector frames (3). s7 = the port's
## frame buffer, fp = its directory cache; a link outside 0-14 ends a chain.
F_load_step:
        sll     $t0, $s0, 7
        addiu   $s7, $t0, bios_card_frame_buffer
        sll     $t0, $s0, 9
        sll     $t1, $s0, 5
        subu    $t0, $t0, $t1
        addiu   $fp, $t0, bios_card_directory
        lw      $t0, bios_card_load_phase($s1)
        addiu   $t1, $zero, 1
        beq     $t0, $t1, B_ls_header
        addiu   $t1, $zero, 2
        beq     $t0, $t1, B_ls_entry
        addiu   $t1, $zero, 3
        beq     $t0, $t1, B_ls_slot
        nop
## no load runs: nothing changes
        j       handler_exit
        nop
## phase 1: "MC" decides, the check byte is not tested
B_ls_header:
        lbu     $t0, 0($s7)
        lbu     $t1, 1($s7)
        addiu   $t2, $zero, 0x4D
        bne     $t0, $t2, B_ls_no_header
        addiu   $t2, $zero, 0x43
        bne     $t1, $t2, B_ls_no_header
        nop
        b       B_ls_reset
        nop
## phase 2: a frame that passes its check goes into entry n
B_ls_entry:
        jal     0xBFC003C4
        addu    $a0, $s7, $zero
        lw      $s2, bios_card_load_frames($s1)
        beq     $v0, $zero, B_ls_entry_next
        sll     $a0, $s2, 5
        addu    $a0, $fp, $a0
        addu    $a1, $s7, $zero
        jal     0xBFC085D8
        addiu   $a2, $zero, 32
        b       B_ls_entry_next
        nop
        .org    0x127C - 0xE98
## Event exit: the saved registers back, then the card event with a1.
F_event_exit:
        lw      $ra, 116($sp)
        lw      $fp, 112($sp)
        lw      $s7, 108($sp)
        lw      $s6, 104($sp)
        lw      $s5, 100($sp)
        lw      $s4, 96($sp)
        lw      $s3, 92($sp)
        lw      $s2, 88($sp)
        lw      $s1, 84($sp)
        addu    $a0, $s0, $zero
        lw      $s0, 80($sp)
        j       F_deliver
        addiu   $sp, $sp, 120
X_event_exit:

        .org    0x12B0 - 0xE98
## the next directory frame, or the directory is complete
B_ls_entry_next:
        addiu   $s2, $s2, 1
        sw      $s2, bios_card_load_frames($s1)
        slti    $t0, $s2, 15
        beq     $t0, $zero, B_ls_directory
        addu    $a0, $s4, $zero
        addiu   $a1, $s2, 1
        addu    $a2, $s7, $zero
        addiu   $t2, $zero, 0xB0
        jalr    $t2
        addiu   $t1, $zero, 0x4F
        beq     $v0, $zero, fail_exit
        nop
        j       handler_exit
        nop
## no "MC": done word 0, flag 3, event 0x2000
B_ls_no_header:
        sw      $zero, bios_card_done($zero)
        addiu   $t0, $zero, 1
        lui     $at, 1
        sw      $t0, bios_card_flag2 - 0x10000($at)
        j       event_exit
        addiu   $a1, $zero, 0x2000
        .org    0x1300 - 0xE98
## Failure exit: done word 0, flag 1, the error event.
F_fail_exit:
        sw      $zero, bios_card_done($zero)
        addiu   $t0, $zero, 1
B_fail_flag:
        lui     $at, 1
        sw      $t0, -0x5164($at)
        j       event_exit
        ori     $a1, $zero, 0x8000
X_fail_exit:

        .org    0x1318 - 0xE98
## a good header: every entry free, then directory frame 1
B_ls_reset:
        addu    $s2, $fp, $zero
        addiu   $s5, $fp, 480
B_ls_reset_entry:
        addu    $a0, $s2, $zero
        jal     0xBFC06084
        addiu   $a1, $zero, 32
        addiu   $t0, $zero, -1
        sw      $zero, 4($s2)
        sh      $t0, 8($s2)
        addiu   $t0, $zero, 0xA0
        addiu   $s2, $s2, 32
        bne     $s2, $s5, B_ls_reset_entry
        sw      $t0, -32($s2)
        addu    $a0, $s4, $zero
        addiu   $a1, $zero, 1
        addu    $a2, $s7, $zero
        addiu   $t2, $zero, 0xB0
        jalr    $t2
        addiu   $t1, $zero, 0x4F
        beq     $v0, $zero, fail_exit
        nop
        sw      $zero, bios_card_load_frames($s1)
        addiu   $t0, $zero, 2
        j       handler_exit
        sw      $t0, bios_card_load_phase($s1)
## the directory complete: every chain checked
B_ls_directory:
        addu    $s2, $zero, $zero
B_ls_repair:
        addu    $a0, $s0, $zero
        jal     0xBFC003F8
        addu    $a1, $s2, $zero
        slti    $t0, $s2, 14
        bne     $t0, $zero, B_ls_repair
        addiu   $s2, $s2, 1
## reference counts in the frame's scratch words, from live first blocks only
        addiu   $t0, $sp, 16
        addiu   $t1, $sp, 76
B_ls_zero:
        addiu   $t0, $t0, 4
        bne     $t0, $t1, B_ls_zero
        sw      $zero, -4($t0)
        addu    $t0, $zero, $zero
B_ls_count:
        sll     $t1, $t0, 5
        addu    $t1, $fp, $t1
        lw      $t2, 0($t1)
        addiu   $t3, $zero, 0x51
        bne     $t2, $t3, B_ls_count_next
        sll     $t2, $t0, 2
        addu    $t2, $sp, $t2
        addiu   $t3, $zero, 1
        sw      $t3, 16($t2)
        lw      $t2, 4($t1)
        lh      $t4, 8($t1)
        sra     $t3, $t2, 31
        srl     $t3, $t3, 19
        addu    $t2, $t2, $t3
        sra     $t2, $t2, 13
        addiu   $t2, $t2, -1
## blocks - 1 links followed, up to the chain's end
B_ls_follow:
        blez    $t2, B_ls_count_next
        sltiu   $t3, $t4, 15
        beq     $t3, $zero, B_ls_count_next
        sll     $t3, $t4, 2
        addu    $t3, $sp, $t3
        lw      $t5, 16($t3)
        addiu   $t2, $t2, -1
        addiu   $t5, $t5, 1
        sw      $t5, 16($t3)
        sll     $t3, $t4, 5
        addu    $t3, $fp, $t3
        lh      $t4, 8($t3)
        b       B_ls_follow
        nop
B_ls_count_next:
        slti    $t1, $t0, 14
        bne     $t1, $zero, B_ls_count
        addiu   $t0, $t0, 1
## every unreached entry freed, deleted files included; names kept
        addu    $t0, $zero, $zero
        addiu   $t3, $zero, 0xA0
        addiu   $t4, $zero, -1
B_ls_sweep:
        sll     $t1, $t0, 2
        addu    $t1, $sp, $t1
        lw      $t1, 16($t1)
        sll     $t2, $t0, 5
        bne     $t1, $zero, B_ls_sweep_next
        addu    $t2, $fp, $t2
        sw      $zero, 4($t2)
        sw      $t3, 0($t2)
        sh      $t4, 8($t2)
B_ls_sweep_next:
        slti    $t1, $t0, 14
        bne     $t1, $zero, B_ls_sweep
        addiu   $t0, $t0, 1
## every broken-sector slot free, then broken-sector frame 0
        sll     $t0, $s1, 2
        addu    $t0, $t0, $s1
        sll     $t0, $t0, 2
        addiu   $t0, $t0, bios_card_broken_sectors
        addiu   $t1, $t0, 80
B_ls_free_slot:
        addiu   $t0, $t0, 4
        bne     $t0, $t1, B_ls_free_slot
        sw      $t4, -4($t0)
        addu    $a0, $s4, $zero
        addiu   $a1, $zero, 16
        addu    $a2, $s7, $zero
        addiu   $t2, $zero, 0xB0
        jalr    $t2
        addiu   $t1, $zero, 0x4F
        beq     $v0, $zero, B_ls_slots_refused
        nop
        sw      $zero, bios_card_load_frames($s1)
        addiu   $t0, $zero, 3
        j       handler_exit
        sw      $t0, bios_card_load_phase($s1)
## refused: the error event alone, no flag, the done word left 1
B_ls_slots_refused:
        addu    $a0, $s0, $zero
        jal     0xBFC00E98
        ori     $a1, $zero, 0x8000
        j       handler_exit
        nop
## phase 3: a frame that passes its check goes into slot m
B_ls_slot:
        jal     0xBFC003C4
        addu    $a0, $s7, $zero
        lw      $s2, bios_card_load_frames($s1)
        beq     $v0, $zero, B_ls_slot_next
        sll     $a0, $s2, 2
        sll     $t0, $s1, 2
        addu    $t0, $t0, $s1
        sll     $t0, $t0, 2
        addiu   $t0, $t0, bios_card_broken_sectors
        addu    $a0, $t0, $a0
        addu    $a1, $s7, $zero
        jal     0xBFC085D8
        addiu   $a2, $zero, 4
## the next broken-sector frame, or the load is done
B_ls_slot_next:
        addiu   $s2, $s2, 1
        sw      $s2, bios_card_load_frames($s1)
        slti    $t0, $s2, 20
        beq     $t0, $zero, success_exit
        addu    $a0, $s4, $zero
        addiu   $a1, $s2, 16
        addu    $a2, $s7, $zero
        addiu   $t2, $zero, 0xB0
        jalr    $t2
        addiu   $t1, $zero, 0x4F
        beq     $v0, $zero, fail_exit
        nop
        j       handler_exit
        nop
        .org    0x153C - 0xE98
## The fatal stop: two messages, the debug port's stop byte, then its loop.
F_fatal:
        lui     $a0, 0xBFC1
        addiu   $a0, $a0, -0x69C8
        lui     $a1, 0xBFC1
        addiu   $a1, $a1, -0x69E0
        jal     0xBFC091EC
        addiu   $a2, $zero, 5
B_fatal_second:
        lui     $a0, 0xBFC1
        jal     0xBFC091EC
        addiu   $a0, $a0, -0x6990
B_fatal_store:
        lui     $t0, 0x1F80
        sb      $zero, 0x2081($t0)
B_fatal_loop:
        beq     $zero, $zero, B_fatal_loop
        nop
X_fatal:

## Callback 0x8000: flag 1; a busy port's operation ends with the error event.
F_cb_error:
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        addiu   $t0, $zero, 1
        lui     $at, 1
        sw      $t0, bios_card_flags - 0x10000($at)
        addiu   $t2, $zero, 0xB0
        jalr    $t2                     # B0 function 58h: the port
        addiu   $t1, $zero, 0x58
B_cb_error_port:
        sra     $t0, $v0, 31            # port = v0 / 16
        srl     $t0, $t0, 28
        addu    $t0, $v0, $t0
        sra     $a0, $t0, 4
        sll     $t0, $a0, 2
        lw      $t1, bios_card_op_state($t0)
        lw      $ra, 16($sp)
        beq     $t1, $zero, B_cb_error_idle
        addiu   $sp, $sp, 24
B_cb_error_busy:
        j       F_deliver
        ori     $a1, $zero, 0x8000
B_cb_error_idle:
        jr      $ra
        nop
X_cb_error:

        .org    0x15E0 - 0xE98
## Callback 0x100: flag 2; a busy port's operation ends with its event.
F_cb_vblank:
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        addiu   $t0, $zero, 1
        lui     $at, 1
        sw      $t0, bios_card_flag1 - 0x10000($at)
        addiu   $t2, $zero, 0xB0
        jalr    $t2                     # B0 function 58h: the port
        addiu   $t1, $zero, 0x58
B_cb_vblank_port:
        sra     $t0, $v0, 31            # port = v0 / 16
        srl     $t0, $t0, 28
        addu    $t0, $v0, $t0
        sra     $a0, $t0, 4
        sll     $t0, $a0, 2
        lw      $t1, bios_card_op_state($t0)
        lw      $ra, 16($sp)
        beq     $t1, $zero, B_cb_vblank_idle
        addiu   $sp, $sp, 24
B_cb_vblank_busy:
        j       F_deliver
        addiu   $a1, $zero, 0x100
B_cb_vblank_idle:
        jr      $ra
        nop
X_cb_vblank:

        .org    0x1650 - 0xE98
## Callback 0x2000: flag 3; a busy port's operation ends with its event.
F_cb_status:
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        addiu   $t0, $zero, 1
        lui     $at, 1
        sw      $t0, bios_card_flag2 - 0x10000($at)
        addiu   $t2, $zero, 0xB0
        jalr    $t2                     # B0 function 58h: the port
        addiu   $t1, $zero, 0x58
B_cb_status_port:
        sra     $t0, $v0, 31            # port = v0 / 16
        srl     $t0, $t0, 28
        addu    $t0, $v0, $t0
        sra     $a0, $t0, 4
        sll     $t0, $a0, 2
        lw      $t1, bios_card_op_state($t0)
        lw      $ra, 16($sp)
        beq     $t1, $zero, B_cb_status_idle
        addiu   $sp, $sp, 24
B_cb_status_busy:
        j       F_deliver
        addiu   $a1, $zero, 0x2000
B_cb_status_idle:
        jr      $ra
        nop
X_cb_status:
