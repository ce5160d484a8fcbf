        .set noreorder
        .set noat
        .text
# The archive entry loads, 0x800F7AAC-0x800F7B17, 0x800F7DBC-0x800F7E27 and
# 0x800F7F98-0x800F7FFB; linked at 0x800F7AAC.
func_800F7AAC:
        addiu $sp, $sp, -24
        sll $a0, $a0, 3
        lui $v0, 0x8013
        addiu $v0, $v0, 0x193C
        sw $s0, 16($sp)
        addu $s0, $a0, $v0
        addu $a2, $a1, $zero
        lui $v0, 0x8018
        lw $v0, 0x4880($v0)
        lhu $a0, 0($s0)
        lhu $a1, 2($s0)
        sw $ra, 20($sp)
        jal 0x800F70AC
        addu $a0, $v0, $a0
L_800F7AE4:
        jal 0x800F70C4
        addiu $a0, $zero, 10
        beq $v0, $zero, L_800F7B04
        nop
        jal 0x801060EC
        addiu $a0, $zero, 1
        j L_800F7AE4
        nop
L_800F7B04:
        lw $v0, 4($s0)
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
        .org 0x310
func_800F7DBC:
        addiu $sp, $sp, -24
        sll $a0, $a0, 3
        lui $v0, 0x8013
        addiu $v0, $v0, 0x1BDC
        sw $s0, 16($sp)
        addu $s0, $a0, $v0
        addu $a2, $a1, $zero
        lui $v0, 0x8018
        lw $v0, 0x4884($v0)
        lhu $a0, 0($s0)
        lhu $a1, 2($s0)
        sw $ra, 20($sp)
        jal 0x800F70AC
        addu $a0, $v0, $a0
L_800F7DF4:
        jal 0x800F70C4
        addiu $a0, $zero, 10
        beq $v0, $zero, L_800F7E14
        nop
        jal 0x801060EC
        addiu $a0, $zero, 1
        j L_800F7DF4
        nop
L_800F7E14:
        lw $v0, 4($s0)
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
        .org 0x4EC
func_800F7F98:
        addu $a2, $a0, $zero
func_800F7F9C:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        lui $s0, 0x8013
        addiu $s0, $s0, 0x192C
        lui $v0, 0x8018
        lw $v0, 0x487C($v0)
        lhu $a0, 0($s0)
        lhu $a1, 2($s0)
        sw $ra, 20($sp)
        jal 0x800F70AC
        addu $a0, $v0, $a0
L_800F7FC8:
        jal 0x800F70C4
        addiu $a0, $zero, 10
        beq $v0, $zero, L_800F7FE8
        nop
        jal 0x801060EC
        addiu $a0, $zero, 1
        j L_800F7FC8
        nop
L_800F7FE8:
        lw $v0, 4($s0)
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
