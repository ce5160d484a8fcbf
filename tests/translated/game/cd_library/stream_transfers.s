        .set noreorder
        .set noat
        .text
# The word copy and the DMA transfer start.
        .org 0x0
func_8010ACB8:
        beq $a2, $zero, l0ACDC
        addu $v1, $zero, $zero
l0ACC0:
        lw $v0, 0($a1)
        addiu $v1, $v1, 1
        addiu $a1, $a1, 4
        sw $v0, 0($a0)
        sltu $v0, $v1, $a2
        bne $v0, $zero, l0ACC0
        addiu $a0, $a0, 4
l0ACDC:
        jr $ra
        nop
        .org 0x2C
func_8010ACE4:
        addiu $sp, $sp, -48
        sw $s0, 24($sp)
        addu $s0, $a0, $zero
        sw $s2, 32($sp)
        addu $s2, $a1, $zero
        sw $s3, 36($sp)
        addu $s3, $a2, $zero
        sw $s4, 40($sp)
        addu $s4, $a3, $zero
        sw $ra, 44($sp)
        sw $s1, 28($sp)
        sll $v1, $s0, 4
        lui $v0, 0x1F80
        addu $v1, $v1, $v0
        lw $v0, 0x1088($v1)
        lbu $s1, 68($sp)
        lui $a0, 0x100
        and $v0, $v0, $a0
        lui $a2, 1
        beq $v0, $zero, l0AD6C
        addu $a1, $zero, $zero
l0AD38:
        beq $a1, $a2, l0AD5C
        nop
l0AD40:
        lw $v0, 0x1088($v1)
        addiu $a1, $a1, 1
        and $v0, $v0, $a0
        bne $v0, $zero, l0AD38
        nop
l0AD54:
        j l0AD6C
        nop
l0AD5C:
        lw $a1, 0x1088($v1)
        lui $a0, 0x800E
        jal 0x801282DC
        addiu $a0, $a0, 0x2888
l0AD6C:
        lui $v0, 0x8013
        lw $v0, 0x4138($v0)
        addiu $a1, $zero, 1
        lbu $v1, 2($v0)
        sllv $a0, $a1, $s0
        bne $s1, $a1, l0AD90
        nop
l0AD88:
        j l0AD98
        or $v1, $v1, $a0
l0AD90:
        nor $a0, $zero, $a0
        and $v1, $v1, $a0
l0AD98:
        sb $v1, 2($v0)
        lui $v0, 0x8013
        lw $v0, 0x4138($v0)
        nop
        lw $v0, 0($v0)
        nop
        sw $v0, 16($sp)
        lui $a0, 0x8013
        lw $a0, 0x4134($a0)
        sll $v1, $s0, 2
        lw $v0, 0($a0)
        addiu $v1, $v1, 3
        addiu $a1, $zero, 1
        sllv $v1, $a1, $v1
        or $v0, $v0, $v1
        sw $v0, 0($a0)
        sll $v1, $s0, 4
        lui $v0, 0x1F80
        addu $v1, $v1, $v0
        sw $s2, 0x1080($v1)
        sll $v0, $s3, 16
        or $v0, $v0, $s4
        sw $v0, 0x1084($v1)
l0ADF4:
        lui $v0, 0x8013
        lw $v0, 0x411C($v0)
        nop
        lbu $v0, 0($v0)
        nop
        andi $v0, $v0, 64
        beq $v0, $zero, l0ADF4
        nop
l0AE14:
        lw $v0, 64($sp)
        nop
        sw $v0, 0x1088($v1)
        lw $v0, 0x1088($v1)
        nop
        sw $v0, 16($sp)
        lw $ra, 44($sp)
        lw $s4, 40($sp)
        lw $s3, 36($sp)
        lw $s2, 32($sp)
        lw $s1, 28($sp)
        lw $s0, 24($sp)
        jr $ra
        addiu $sp, $sp, 48
