        .set noreorder
        .set noat
        .text
# Forward ordering-table clear: each entry links to the next, the last to
# the terminator. An n of 0 or less clears one entry, so the count never
# runs down from 0xFFFFFFFF.
        .org 0x0
func_8012274C:
        addiu $sp, $sp, -32
        sw $ra, 24($sp)
        lui $v0, 0x8014
        lbu $v0, -23266($v0)
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        move $s0, $a0
        sltiu $v0, $v0, 2
        bne $v0, $zero, L_80122790
        move $s1, $a1
L_80122774:
        lui $v0, 0x8014
        lw $v0, -23272($v0)
        lui $a0, 0x800e
        addiu $a0, $a0, 11768
        move $a1, $s0
        jalr $v0
        move $a2, $s1
L_80122790:
        addiu $v1, $s1, -1
        lui $t0, 0xFF00
        lui $t1, 0x00FF
L_8012279C:
        blez $v1, L_801227CC
        ori $t1, $t1, 0xFFFF
L_801227A4:
        sb $zero, 3($s0)
        lw $v0, 0($s0)
        addiu $a2, $s0, 4
        and $a2, $a2, $t1
        and $v0, $v0, $t0
        or $v0, $v0, $a2
        sw $v0, 0($s0)
        addiu $v1, $v1, -1
        bgtz $v1, L_801227A4
        addiu $s0, $s0, 4
L_801227CC:
        lui $v1, 0x8014
        addiu $v1, $v1, -23096
        and $v1, $v1, $t1
        lui $at, 0x0400
        or $v1, $v1, $at
        lui $a0, 0x8014
        addiu $a0, $a0, -23076
        sw $v1, 0($a0)
        and $a0, $a0, $t1
        sw $a0, 0($s0)
        move $v0, $s0
        lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        nop
        nop
        jr $ra
        addiu $sp, $sp, 32
# Reverse ordering-table clear by the driver's DMA 6 routine; entry 0 then
# links to the terminator instead of ending the list.
        .org 0xC8
func_80122814:
        addiu $sp, $sp, -32
        sw $ra, 24($sp)
        lui $v0, 0x8014
        lbu $v0, -23266($v0)
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        move $s0, $a0
        sltiu $v0, $v0, 2
        bne $v0, $zero, L_8012285C
        move $s1, $a1
L_8012283C:
        lui $v0, 0x8014
        lw $v0, -23272($v0)
        lui $a0, 0x800e
        addiu $a0, $a0, 11792
        move $a1, $s0
        move $a2, $s1
        jalr $v0
        nop
L_8012285C:
        lui $v0, 0x8014
        lw $v0, -23276($v0)
        move $a0, $s0
        lw $v0, 44($v0)
        nop
        jalr $v0
        move $a1, $s1
L_80122878:
        lui $v1, 0xff
        ori $v1, $v1, 0xffff
        lui $a0, 0x414
        addiu $a0, $a0, -23096
        lui $a1, 0x8014
        addiu $a1, $a1, -23076
        sw $a0, 0($a1)
        and $a1, $a1, $v1
        sw $a1, 0($s0)
        move $v0, $s0
        lw $ra, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        nop
        nop
        addiu $sp, $sp, 32
        jr $ra
        nop
# One packet at once: wait for the GPU, then its words to GP0.
        .org 0x174
func_801228C0:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        sw $ra, 20($sp)
        move $s0, $a0
        lui $v0, 0x8014
        lw $v0, -23276($v0)
        nop
        lw $v0, 60($v0)
        nop
        jalr $v0
        move $a0, $zero
L_801228EC:
        lui $v0, 0x8014
        lw $v0, -23276($v0)
        lbu $a1, 3($s0)
        lw $v0, 20($v0)
        addiu $a0, $s0, 4
        jalr $v0
        nop
L_80122908:
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
# Queues a primitive list for sending, by its own address.
        .org 0x1D0
func_8012291C:
        addiu $sp, $sp, -24
        sw $ra, 20($sp)
        lui $v0, 0x8014
        lbu $v0, -23266($v0)
        sw $s0, 16($sp)
        sltiu $v0, $v0, 2
        bne $v0, $zero, L_80122958
        move $s0, $a0
L_8012293C:
        lui $v0, 0x8014
        lw $v0, -23272($v0)
        lui $a0, 0x800e
        addiu $a0, $a0, 11816
        move $a1, $s0
        jalr $v0
        nop
L_80122958:
        lui $v0, 0x8014
        lw $v0, -23276($v0)
        nop
        lw $a0, 24($v0)
        lw $v1, 8($v0)
        move $a1, $s0
        move $a2, $zero
        jalr $v1
        move $a3, $zero
L_8012297C:
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
