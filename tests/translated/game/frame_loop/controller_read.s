        .set noreorder
        .set noat
        .text
# The controller read, 0x800E3880-0x800E39D3; linked at 0x800E3880.
first:
        .org 0x0
func_800E3880:
        addiu $sp, $sp, -40
        sw $s2, 24($sp)
        lui $s2, 0x8018
        addiu $s2, $s2, 0x42F0
        sw $ra, 36($sp)
        sw $s4, 32($sp)
        ori $s4, $zero, 0xFFFF
        sw $s3, 28($sp)
        addiu $s3, $zero, 4
        sw $s1, 20($sp)
        sw $s0, 16($sp)
        lw $v0, 0($s2)
        lw $v1, 4($s2)
        sw $v0, 796($gp)
        sw $v1, 800($gp)
        jal 0x80129708
        addu $a0, $zero, $zero
        addu $s0, $v0, $zero
        addu $a0, $zero, $zero
        addiu $a1, $zero, 1
        jal 0x801297C8
        addu $a2, $zero, $zero
        lui $v1, 0x8018
        lbu $v1, -0x290E($v1)
        lui $a0, 0x8018
        lbu $a0, -0x290D($a0)
        sll $v1, $v1, 8
        or $v1, $v1, $a0
        nor $v1, $zero, $v1
        andi $s1, $v1, 0xFFFF
        bne $s1, $s4, L_800E3904
        nop
        addu $s1, $zero, $zero
L_800E3904:
        sltu $s0, $zero, $s0
        xor $v0, $v0, $s3
        sltiu $v0, $v0, 1
        and $s0, $s0, $v0
        bne $s0, $zero, L_800E3920
        nop
        addu $s1, $zero, $zero
L_800E3920:
        sw $s1, 0($s2)
        jal 0x80129708
        addiu $a0, $zero, 0x10
        addu $s0, $v0, $zero
        addiu $a0, $zero, 0x10
        addiu $a1, $zero, 1
        jal 0x801297C8
        addu $a2, $zero, $zero
        lui $v1, 0x8018
        lbu $v1, -0x28EC($v1)
        lui $a0, 0x8018
        lbu $a0, -0x28EB($a0)
        sll $v1, $v1, 8
        or $v1, $v1, $a0
        nor $v1, $zero, $v1
        andi $s1, $v1, 0xFFFF
        bne $s1, $s4, L_800E396C
        nop
        addu $s1, $zero, $zero
L_800E396C:
        sltu $s0, $zero, $s0
        xor $v0, $v0, $s3
        sltiu $v0, $v0, 1
        and $s0, $s0, $v0
        bne $s0, $zero, L_800E3988
        nop
        addu $s1, $zero, $zero
L_800E3988:
        sw $s1, 4($s2)
        lw $v0, 0($s2)
        lw $v1, 796($gp)
        lw $a0, 800($gp)
        nor $v1, $zero, $v1
        and $v0, $v0, $v1
        nor $a0, $zero, $a0
        and $a0, $s1, $a0
        sw $v0, 780($gp)
        sw $a0, 784($gp)
        lw $ra, 36($sp)
        lw $s4, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 40
