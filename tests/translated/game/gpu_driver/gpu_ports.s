        .set noreorder
        .set noat
        .text
# GPU status word.
        .org 0x0
func_801238A4:
        lui $v0, 0x8014
        lw $v0, -0x59DC($v0)
        nop
        lw $v0, 0($v0)
        jr $ra
        nop
# Ordering-table clear by DMA 6, from the last entry down, then wait for
# the channel under the time-out.
        .org 0x18
func_801238BC:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        sw $ra, 20($sp)
        addu $s0, $a1, $zero
        lui $v1, 0x8014
        lw $v1, -0x59C0($v1)
        lui $at, 0x0800
        lw $v0, 0($v1)
        nop
        or $v0, $v0, $at
        sw $v0, 0($v1)
        lui $v1, 0x8014
        lw $v1, -0x59C4($v1)
        nop
        sw $zero, 0($v1)
        sll $v0, $a1, 2
        addu $v0, $a0, $v0
        addiu $v0, $v0, -4
        lui $v1, 0x8014
        lw $v1, -0x59CC($v1)
        nop
        sw $v0, 0($v1)
        lui $v1, 0x8014
        lw $v1, -0x59C8($v1)
        nop
        sw $a1, 0($v1)
        lui $v1, 0x8014
        lw $v1, -0x59C4($v1)
        lui $v0, 0x1100
        ori $v0, $v0, 2
        jal 0x80124938
        sw $v0, 0($v1)
Lo_poll:
        lui $v1, 0x8014
        lw $v1, -0x59C4($v1)
        nop
        lw $v0, 0($v1)
        lui $at, 0x0100
        and $v0, $v0, $at
        beq $v0, $zero, Lo_done
        nop
        jal 0x8012496C
        nop
        beq $v0, $zero, Lo_poll
        nop
        b Lo_out
        addiu $v0, $zero, -1
Lo_done:
        addu $v0, $s0, $zero
Lo_out:
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
