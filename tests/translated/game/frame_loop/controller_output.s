        .set noreorder
        .set noat
        .text
# The controller initialisation, clear, request store and output update,
# 0x800E4F84-0x800E522F; linked at 0x800E4F84.
first:
        .org 0x0
func_800E4F84:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        lui $a0, 0x8018
        addiu $a0, $a0, -0x2910
        jal 0x8012B75C
        addiu $a1, $a0, 34
        jal 0x8012967C
        nop
        lui $v0, 0x8018
        addiu $v0, $v0, 0x42E0
        sb $zero, 0($v0)
        sb $zero, 1($v0)
        sb $zero, 2($v0)
        sb $zero, 3($v0)
        sb $zero, 4($v0)
        sb $zero, 5($v0)
        sb $zero, 6($v0)
        sb $zero, 7($v0)
        sb $zero, 8($v0)
        sb $zero, 9($v0)
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
        .org 0x60
func_800E4FE4:
        lui $v0, 0x8018
        addiu $v0, $v0, 0x42E0
        sb $zero, 0($v0)
        sb $zero, 1($v0)
        sb $zero, 2($v0)
        sb $zero, 3($v0)
        sb $zero, 4($v0)
        sb $zero, 5($v0)
        sb $zero, 6($v0)
        sb $zero, 7($v0)
        sb $zero, 8($v0)
        sb $zero, 9($v0)
        jr $ra
        nop
        .org 0x98
func_800E501C:
        sll $v0, $a0, 1
        addu $v0, $v0, $a0
        sll $v0, $v0, 2
        subu $v0, $v0, $a0
        sll $v0, $v0, 2
        subu $v0, $v0, $a0
        sll $v0, $v0, 6
        lui $at, 0x8018
        addiu $at, $at, -0x06A8
        addu $v0, $v0, $at
        jr $ra
        sh $a1, 1444($v0)
        .org 0xC8
func_800E504C:
        addiu $sp, $sp, -56
        sw $ra, 52($sp)
        sw $fp, 48($sp)
        sw $s7, 44($sp)
        sw $s6, 40($sp)
        sw $s5, 36($sp)
        sw $s4, 32($sp)
        sw $s3, 28($sp)
        sw $s2, 24($sp)
        sw $s1, 20($sp)
        sw $s0, 16($sp)
        lw $v0, 1316($gp)
        addu $s0, $zero, $zero
        bne $v0, $zero, L_800E5200
        lui $s5, 0x8018
        addiu $s5, $s5, -0x15C0
        addiu $s6, $zero, -1
        addiu $s7, $zero, 1
        addiu $fp, $zero, 6
L_800E5098:
        lh $v0, 652($gp)
        nop
        bne $v0, $zero, L_800E50B0
        sll $s3, $s0, 4
        beq $s0, $s7, L_800E51F4
        nop
L_800E50B0:
        sll $v0, $s0, 1
        addu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 6
        lui $s1, 0x8018
        addiu $s1, $s1, -0x06A8
        addu $s1, $s1, $v0
        sll $v0, $s0, 2
        addu $v0, $v0, $s0
        lui $s2, 0x8018
        addiu $s2, $s2, 0x42E0
        addu $s2, $s2, $v0
        jal 0x80129708
        addu $a0, $s3, $zero
        lh $v1, 1444($s1)
        addu $s4, $v0, $zero
        beq $v1, $zero, L_800E5148
        sll $v0, $v1, 1
        addu $v0, $v0, $v1
        sll $v0, $v0, 1
        addu $v0, $v0, $s5
        addiu $a0, $v0, -6
        lh $v0, 0($a0)
        sh $zero, 1444($s1)
        beq $v0, $s6, L_800E512C
        nop
        sh $v0, 1446($s1)
        sb $s7, 2($s2)
L_800E512C:
        lh $v0, 2($a0)
        nop
        beq $v0, $s6, L_800E5148
        nop
        lbu $v1, 4($a0)
        sh $v0, 1448($s1)
        sb $v1, 3($s2)
L_800E5148:
        lh $v0, 1446($s1)
        nop
        blez $v0, L_800E516C
        addiu $v0, $v0, -1
        sh $v0, 1446($s1)
        sll $v0, $v0, 16
        bne $v0, $zero, L_800E516C
        nop
        sb $zero, 2($s2)
L_800E516C:
        lh $v0, 1448($s1)
        nop
        blez $v0, L_800E5190
        addiu $v0, $v0, -1
        sh $v0, 1448($s1)
        sll $v0, $v0, 16
        bne $v0, $zero, L_800E5190
        nop
        sb $zero, 3($s2)
L_800E5190:
        bne $s4, $s7, L_800E519C
        nop
        sb $zero, 4($s2)
L_800E519C:
        lbu $v0, 4($s2)
        nop
        bne $v0, $zero, L_800E51E8
        addiu $a1, $s2, 2
        addu $a0, $s3, $zero
        jal 0x80129ABC
        addiu $a2, $zero, 2
        addiu $v0, $zero, 2
        beq $s4, $v0, L_800E51E0
        nop
        bne $s4, $fp, L_800E51E4
        addu $a0, $s3, $zero
        lui $a1, 0x8014
        jal 0x80129A3C
        addiu $a1, $a1, -0x4844
        beq $v0, $zero, L_800E51E4
        nop
L_800E51E0:
        sb $s7, 4($s2)
L_800E51E4:
        addiu $a1, $s2, 2
L_800E51E8:
        addu $a0, $s3, $zero
        jal 0x80129ABC
        addiu $a2, $zero, 2
L_800E51F4:
        slti $v0, $s0, 1
        bne $v0, $zero, L_800E5098
        addiu $s0, $s0, 1
L_800E5200:
        lw $ra, 52($sp)
        lw $fp, 48($sp)
        lw $s7, 44($sp)
        lw $s6, 40($sp)
        lw $s5, 36($sp)
        lw $s4, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 56
