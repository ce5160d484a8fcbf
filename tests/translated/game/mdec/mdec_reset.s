        .set noreorder
        .set noat
        .text
        .org 0x0
func_801254DC:
        addiu $sp, $sp, -0x18
        sw $ra, 0x10($sp)
        beq $a0, $zero, L80125500
        addu $a1, $a0, $zero
L801254EC:
        addiu $v0, $zero, 1
        beq $a1, $v0, L80125560
        nop
L801254F8:
        b L801255B0
        nop
L80125500:
        lui $v1, 0x8014
        lw $v1, -0x5850($v1)
        lui $v0, 0x8000
        sw $v0, 0($v1)
        lui $v1, 0x8014
        lw $v1, -0x587C($v1)
        lui $v0, 0x8014
        sw $zero, 0($v1)
        lw $v0, -0x5870($v0)
        lui $v1, 0x8014
        sw $zero, 0($v0)
        lw $v1, -0x5850($v1)
        lui $v0, 0x6000
        sw $v0, 0($v1)
        lui $a0, 0x8014
        addiu $a0, $a0, -0x5994
        jal 0x801255CC
        addiu $a1, $zero, 0x20
L80125548:
        lui $a0, 0x8014
        addiu $a0, $a0, -0x5910
        jal 0x801255CC
        addiu $a1, $zero, 0x20
L80125558:
        b L801255BC
        nop
L80125560:
        lui $v1, 0x8014
        lw $v1, -0x5850($v1)
        lui $v0, 0x8000
        sw $v0, 0($v1)
        lui $v1, 0x8014
        lw $v1, -0x587C($v1)
        lui $v0, 0x8014
        sw $zero, 0($v1)
        lw $v0, -0x5870($v0)
        lui $v1, 0x8014
        sw $zero, 0($v0)
        lw $v1, -0x5870($v1)
        nop
        lw $v0, 0($v1)
        lui $v1, 0x8014
        lw $v1, -0x5850($v1)
        lui $v0, 0x6000
        sw $v0, 0($v1)
        b L801255BC
        nop
L801255B0:
        lui $a0, 0x800E
        jal 0x801282DC
        addiu $a0, $a0, 0x2EC8
L801255BC:
        lw $ra, 0x10($sp)
        nop
        jr $ra
        addiu $sp, $sp, 0x18
