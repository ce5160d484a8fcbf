        .set noreorder
        .set noat
        .text
# Stream start, ready callback, ring reset and frame completion.
        .org 0x0
func_80109F3C:
        addiu $sp, $sp, -32
        sw $s0, 24($sp)
        addu $s0, $a0, $zero
        sw $ra, 28($sp)
        sb $a0, 16($sp)
        addiu $a0, $zero, 14
        addiu $a1, $sp, 16
        jal 0x801070D8
        addu $a2, $zero, $zero
l09F60:
        andi $v0, $s0, 0x100
        beq $v0, $zero, l09F90
        andi $v0, $s0, 32
l09F6C:
        sltiu $v0, $v0, 1
        lui $at, 0x801B
        sw $v0, -0x58C0($at)
        lui $a0, 0x8011
        jal 0x801074F4
        addiu $a0, $a0, -0x5FB4
l09F84:
        lui $a0, 0x8011
        jal 0x801070C4
        addiu $a0, $a0, -0x6040
l09F90:
        addiu $a0, $zero, 27
        addu $a1, $zero, $zero
        jal 0x801070D8
        addu $a2, $zero, $zero
l09FA0:
        lw $ra, 28($sp)
        lw $s0, 24($sp)
        jr $ra
        addiu $sp, $sp, 32
        .org 0x84
func_80109FC0:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        jal 0x8010A39C
        nop
l09FD0:
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
        .org 0xB0
func_80109FEC:
        addiu $sp, $sp, -24
        lui $a1, 0x801B
        lw $a1, -0x58F4($a1)
        sw $ra, 16($sp)
        lui $at, 0x801B
        sw $zero, -0x590C($at)
        lui $at, 0x801B
        sw $zero, -0x5910($at)
        lui $at, 0x801B
        sw $zero, -0x5914($at)
        lui $at, 0x801B
        sw $zero, -0x591C($at)
        jal 0x8010A27C
        addu $a0, $zero, $zero
l0A024:
        lui $at, 0x801B
        sw $zero, -0x592C($at)
        lui $at, 0x801B
        sh $zero, -0x5934($at)
        lui $at, 0x801B
        sw $zero, -0x5938($at)
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
        .org 0x110
func_8010A04C:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        lui $v0, 0x801B
        lw $v0, -0x5910($v0)
        lui $v1, 0x801B
        lw $v1, -0x58F8($v1)
        sll $v0, $v0, 5
        addu $v1, $v1, $v0
        addiu $v0, $zero, 2
        sh $v0, 0($v1)
        lwl $v0, 31($v1)
        lwr $v0, 28($v1)
        lui $at, 0x801B
        swl $v0, -0x34B5($at)
        swr $v0, -0x34B8($at)
        lw $v1, 8($v1)
        lui $v0, 0x801B
        lw $v0, -0x5914($v0)
        lui $a0, 0x801B
        lw $a0, -0x34A8($a0)
        lui $at, 0x801B
        sw $v1, -0x34B4($at)
        lui $at, 0x801B
        sw $v0, -0x5910($at)
        beq $a0, $zero, l0A0BC
        nop
l0A0B4:
        jalr $ra, $a0
        nop
l0A0BC:
        lui $at, 0x801B
        sw $zero, -0x591C($at)
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
