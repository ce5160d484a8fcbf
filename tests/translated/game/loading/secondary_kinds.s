        .set noreorder
        .set noat
        .text
# The secondary-kind records, 0x800F7FFC-0x800F80FF; linked at 0x800F7FFC.
func_800F7FFC:
        addiu $sp, $sp, -80
        sw $s0, 56($sp)
        sw $s1, 60($sp)
        sw $s2, 64($sp)
        sw $s3, 68($sp)
        sw $s4, 72($sp)
        sw $ra, 76($sp)
        addiu $a0, $sp, 16
        jal 0x800F55F4
        addiu $a1, $zero, 38
        lw $v0, 0xB4($gp)
        nop
        addiu $v0, $v0, 3
        addiu $v1, $zero, -4
        and $s3, $v0, $v1
        sw $s3, 0xB4($gp)
        jal 0x800F7F98
        addu $a0, $s3, $zero
        addu $s1, $s3, $zero
        addu $s2, $s3, $zero
        addu $s0, $zero, $zero
        lui $s4, 0x8018
        addiu $s4, $s4, 0x4798
L_800F8058:
        addu $v0, $sp, $s0
        lbu $v0, 16($v0)
        nop
        beq $v0, $zero, L_800F80C0
        nop
        beq $s1, $s2, L_800F80B4
        nop
        lw $t0, 0($s1)
        lw $t1, 4($s1)
        lw $t2, 8($s1)
        lw $t3, 12($s1)
        sw $t0, 0($s2)
        sw $t1, 4($s2)
        sw $t2, 8($s2)
        sw $t3, 12($s2)
        lw $t0, 16($s1)
        lw $t1, 20($s1)
        lw $t2, 24($s1)
        lw $t3, 28($s1)
        sw $t0, 16($s2)
        sw $t1, 20($s2)
        sw $t2, 24($s2)
        sw $t3, 28($s2)
L_800F80B4:
        sw $s2, 0($s4)
        j L_800F80C4
        addiu $s2, $s2, 32
L_800F80C0:
        sw $zero, 0($s4)
L_800F80C4:
        addiu $s0, $s0, 1
        addiu $s1, $s1, 32
        slti $v0, $s0, 38
        bne $v0, $zero, L_800F8058
        addiu $s4, $s4, 4
        subu $v0, $s2, $s3
        sw $s2, 0xB4($gp)
        lw $ra, 76($sp)
        lw $s4, 72($sp)
        lw $s3, 68($sp)
        lw $s2, 64($sp)
        lw $s1, 60($sp)
        lw $s0, 56($sp)
        jr $ra
        addiu $sp, $sp, 80
