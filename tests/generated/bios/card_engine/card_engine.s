# The memory-card layer's engine, 0xBFC00E98-0xBFC0130F and
# 0xBFC0153C-0xBFC016AF: the card event delivery, the completion handler,
# its state handlers and exits, the fatal stop and the three callbacks, as
# generated/bios/card_engine/ reads them; linked at 0xBFC00E98. The words
# between them stay empty here.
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

        .macro  callback flag, spec
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        addiu   $t0, $zero, 1
        lui     $at, 1
        sw      $t0, \flag - 0x10000($at)
        addiu   $t2, $zero, 0xB0
        jalr    $t2
        addiu   $t1, $zero, 0x58
        .endm
        .macro  callback_end spec
        sra     $t0, $v0, 31
        srl     $t0, $t0, 28
        addu    $t0, $v0, $t0
        sra     $a0, $t0, 4
        sll     $t0, $a0, 2
        lw      $t1, bios_card_op_state($t0)
        lw      $ra, 16($sp)
        .endm

## Callback 0x8000: flag 1; a busy port's operation ends with the error event.
F_cb_error:
        callback bios_card_flags
B_cb_error_port:
        callback_end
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
        callback bios_card_flag1
B_cb_vblank_port:
        callback_end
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
        callback bios_card_flag2
B_cb_status_port:
        callback_end
        beq     $t1, $zero, B_cb_status_idle
        addiu   $sp, $sp, 24
B_cb_status_busy:
        j       F_deliver
        addiu   $a1, $zero, 0x2000
B_cb_status_idle:
        jr      $ra
        nop
X_cb_status:
