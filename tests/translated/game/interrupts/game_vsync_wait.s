        .set noreorder
        .set noat
        .text
# Frame wait. Negative mode: the blank count. Mode 1: the counter-1 ticks
# since the last synchronisation. Mode 0 and n >= 2: wait for the blank
# (and on an interlaced display the next field), record a new
# synchronisation point and return the ticks measured on entry.
        .org 0x0
func_801060EC:
        lui $v0, 0x8013
        lw $v0, 0x2B14($v0)  # guest_gpu_status_pointer
        lui $v1, 0x8013
        lw $v1, 0x2B18($v1)  # guest_timer1_count_pointer
        addiu $sp, $sp, -40
        sw $s0, 24($sp)
        sw $s1, 28($sp)
        sw $ra, 32($sp)
        lw $s0, 0($v0)
entry_ticks:
        lw $a1, 0($v1)  # the count, read until two reads agree
        nop
        sw $a1, 16($sp)
        lw $a2, 16($sp)
        lw $a3, 0($v1)
        nop
        bne $a3, $a2, entry_ticks
        nop
        lui $v0, 0x8013
        lw $v0, 0x2B1C($v0)  # guest_last_sync_ticks
        lw $v1, 16($sp)
        nop
        subu $v1, $v1, $v0
        bgez $a0, not_query
        andi $s1, $v1, 0xFFFF
        lui $v0, 0x8013
        j wait_ret
        lw $v0, 0x3C4C($v0)  # guest_vblank_counter
not_query:
        addiu $v0, $zero, 1
        bne $a0, $v0, wait_blank
        nop
        j wait_ret
        addu $v0, $s1, $zero
wait_blank:
        blez $a0, mode0
        nop
        lui $v0, 0x8013
        lw $v0, 0x2B20($v0)  # guest_last_sync_vblank
        addiu $a1, $a0, -1
        addiu $v0, $v0, -1
        j wait_target
        addu $a0, $v0, $a0
mode0:
        lui $a0, 0x8013
        lw $a0, 0x2B20($a0)
        addu $a1, $zero, $zero  # no budget: an overdue target times out at once
        nop
wait_target:
        jal 0x80106264
        nop
        lui $v0, 0x8013
        lw $v0, 0x2B14($v0)
        lui $v1, 0x8013
        lw $s0, 0($v0)
        lw $a0, 0x3C4C($v1)
        addiu $a1, $zero, 1
        addiu $a0, $a0, 1
        jal 0x80106264  # the next blank
        nop
        lui $v0, 0x0040
        and $v0, $s0, $v0
        beq $v0, $zero, record_sync
        lui $v1, 0x8000
        lui $v0, 0x8013
        lw $v0, 0x2B14($v0)
        and $a0, $s0, $v1
next_field:
        lw $a1, 0($v0)  # interlaced: until the field bit changes, no time-out
        nop
        and $a1, $a1, $v1
        beq $a1, $a0, next_field
        nop
record_sync:
        lui $v0, 0x8013
        lw $v0, 0x3C4C($v0)
        nop
        lui $at, 0x8013
        sw $v0, 0x2B20($at)
sync_ticks:
        lui $v1, 0x8013
        lw $v1, 0x2B18($v1)
        nop
        lw $a1, 0($v1)
        lui $at, 0x8013
        sw $a1, 0x2B1C($at)
        lui $a2, 0x8013
        lw $a2, 0x2B1C($a2)
        lui $v1, 0x8013
        lw $v1, 0x2B18($v1)
        nop
        lw $a3, 0($v1)
        nop
        bne $a3, $a2, sync_ticks
        nop
        addu $v0, $s1, $zero
wait_ret:
        lw $ra, 32($sp)
        lw $s1, 28($sp)
        lw $s0, 24($sp)
        nop
        jr $ra
        addiu $sp, $sp, 40
# Wait until the blank count reaches a0, at most a1 x 32768 polls; a
# time-out prints, hands the vertical blank to the game's handler alone
# (kernel pad and counter-3 acknowledges off) and returns as if reached.
        .org 0x178
func_80106264:
        addiu $sp, $sp, -32
        sll $a1, $a1, 15
        sw $a1, 16($sp)
        sw $ra, 24($sp)
        lui $v0, 0x8013
        lw $v0, 0x3C4C($v0)
        nop
        slt $v0, $v0, $a0
        beq $v0, $zero, poll_ret
        addu $v0, $zero, $zero
poll:
        lw $v1, 16($sp)
        nop
        addiu $v1, $v1, -1
        addiu $v0, $zero, -1
        sw $v1, 16($sp)
        bne $v1, $v0, poll_check
        nop
        lui $a0, 0x800E
        addiu $a0, $a0, 0x2308
        jal 0x80128234  # B0 3Fh
        nop
        jal 0x80128D9C  # B0 5Bh(0)
        addu $a0, $zero, $zero
        addiu $a0, $zero, 3
        jal 0x80128DBC  # C0 0Ah(3, 0)
        addu $a1, $zero, $zero
        j poll_ret
        nop
poll_check:
        lui $v0, 0x8013
        lw $v0, 0x3C4C($v0)
        nop
        slt $v0, $v0, $a0
        bne $v0, $zero, poll
        addu $v0, $zero, $zero
poll_ret:
        lw $ra, 24($sp)
        nop
        jr $ra
        addiu $sp, $sp, 32
