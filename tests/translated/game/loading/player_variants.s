        .set noreorder
        .set noat
        .text
# The player variant table, 0x800F78F8-0x800F7A87; linked at 0x800F78F8.
func_800F78F8:
        addiu $sp, $sp, -40
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $s3, 28($sp)
        sw $ra, 32($sp)
        lw $v0, 0xB4($gp)
        nop
        addiu $v0, $v0, 3
        addiu $v1, $zero, -4
        and $s0, $v0, $v1
        lui $v0, 0x8018
        lw $v0, 0x487C($v0)
        lui $s3, 0x8013
        addiu $s3, $s3, 0x1924
        lhu $a0, 0($s3)
        lhu $a1, 2($s3)
        addu $a2, $s0, $zero
        jal 0x800F70AC
        addu $a0, $v0, $a0
L_800F7948:
        jal 0x800F70C4
        addiu $a0, $zero, 10
        beq $v0, $zero, L_800F7968
        nop
        jal 0x801060EC
        addiu $a0, $zero, 1
        j L_800F7948
        nop
L_800F7968:
        lh $v0, 0x290($gp)
        addu $s1, $zero, $zero
        lui $s2, 0x8018
        blez $v0, L_800F7A64
        addiu $s2, $s2, -0x06A8
L_800F797C:
        lw $v0, 20($s2)
        lw $v1, 24($s2)
        sll $a0, $v0, 2
        addu $a0, $a0, $v0
        sll $a0, $a0, 2
        lw $a1, 28($s2)
        sll $v1, $v1, 1
        addu $a0, $a0, $v1
        andi $a1, $a1, 1
        addu $a0, $a0, $a1
        sll $v0, $a0, 3
        sll $v1, $a0, 1
        addu $v0, $v0, $v1
        addu $v0, $v0, $a0
        sll $v0, $v0, 5
        addu $a0, $s0, $v0
        addiu $a1, $s2, 1552
        addiu $a2, $a0, 352
L_800F79C4:
        lw $t0, 0($a0)
        lw $t1, 4($a0)
        lw $t2, 8($a0)
        lw $t3, 12($a0)
        sw $t0, 0($a1)
        sw $t1, 4($a1)
        sw $t2, 8($a1)
        sw $t3, 12($a1)
        addiu $a0, $a0, 16
        bne $a0, $a2, L_800F79C4
        addiu $a1, $a1, 16
        lhu $v0, 1856($s2)
        lh $v1, 50($s2)
        nop
        addu $v0, $v0, $v1
        bgtz $v0, L_800F7A0C
        nop
        addiu $v0, $zero, 1
L_800F7A0C:
        sh $v0, 2184($s2)
        lbu $v0, 1900($s2)
        sh $zero, 2188($s2)
        sh $v0, 2186($s2)
        lbu $a1, 1891($s2)
        nop
        beq $a1, $zero, L_800F7A50
        addu $a0, $zero, $zero
        addiu $a2, $s2, 1555
L_800F7A30:
        lbu $v0, 0($a2)
        lhu $v1, 2188($s2)
        addiu $a0, $a0, 1
        addu $v0, $v0, $v1
        sh $v0, 2188($s2)
        slt $v1, $a0, $a1
        bne $v1, $zero, L_800F7A30
        addiu $a2, $a2, 148
L_800F7A50:
        lh $v0, 0x290($gp)
        addiu $s1, $s1, 1
        slt $v0, $s1, $v0
        bne $v0, $zero, L_800F797C
        addiu $s2, $s2, 2752
L_800F7A64:
        lui $v0, 0x8013
        lw $v0, 0x1928($v0)
        lw $ra, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 40
