# The guest code of the row 1 lit gouraud triangle renderer, rebuilt from its blocks, registers, frame and steps.
        .set noreorder
        .set noat
        .text
first:
func_800E9E44:
        addiu $sp, $sp, -96
        sw $s0, 56($sp)
        sw $s1, 60($sp)
        sw $s2, 64($sp)
        sw $s3, 68($sp)
        sw $s4, 72($sp)
        sw $s5, 76($sp)
        sw $s6, 80($sp)
        sw $s7, 84($sp)
        sw $fp, 88($sp)
        sw $ra, 92($sp)
        addu $s3, $a0, $zero
        addu $s2, $a1, $zero
        addu $s7, $a2, $zero
        lui $s4, 0x1F80
        lw $fp, 120($sp)
        lui $t1, 0x3080
        ori $t1, $t1, 0x8080
        mtc2 $t1, $6
        lui $v0, 0x8014
        lw $s6, -0x47A0($v0)
        addiu $v0, $zero, 320
        sw $v0, 4($s4)
        addiu $v0, $zero, 240
        sw $v0, 8($s4)
        lui $v0, 0x8014
        lw $v0, -0x45EC($v0)
        lui $v1, 0x8014
        lw $v1, -0x45E8($v1)
        lui $a1, 0x8014
        lw $a1, -0x4594($a1)
        sw $v0, 40($sp)
        sw $v1, 44($sp)
        sw $a1, 48($sp)
        lw $t1, 112($sp)
        lui $v0, 0x8014
        lw $s5, -0x4770($v0)
        nop
        addu $s1, $zero, $zero
        blez $t1, L800EA1E8
        nop
        addiu $s0, $a0, 18
L800E9EEC:
        lhu $v0, -8($s0)
        lhu $v1, -4($s0)
        lhu $a0, 0($s0)
        sll $v0, $v0, 3
        addu $v0, $v0, $s2
        sll $v1, $v1, 3
        addu $v1, $v1, $s2
        sll $a0, $a0, 3
        addu $a0, $a0, $s2
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        lwc2 $2, 0($v1)
        lwc2 $3, 4($v1)
        lwc2 $4, 0($a0)
        lwc2 $5, 4($a0)
        nop
        cop2 0x280030      # RTPT
        nop
        nop
        cop2 0x1400006      # NCLIP
        nop
        mfc2 $v0, $24
        nop
        blez $v0, L800EA1CC
        nop
        swc2 $12, 8($a3)
        swc2 $13, 16($a3)
        swc2 $14, 24($a3)
        lh $v0, 8($a3)
        lh $v1, 16($a3)
        addu $a1, $v0, $zero
        slt $t0, $v1, $v0
        beq $t0, $zero, L800E9F7C
        addu $a0, $v0, $zero
        b L800E9F80
        addu $a0, $v1, $zero
L800E9F7C:
        addu $a1, $v1, $zero
L800E9F80:
        lh $a2, 24($a3)
        nop
        slt $t0, $a1, $a2
        beq $t0, $zero, L800E9F9C
        slt $t1, $a2, $a0
        b L800E9FA8
        addu $a1, $a2, $zero
L800E9F9C:
        beq $t1, $zero, L800E9FA8
        subu $t2, $zero, $s6
        addu $a0, $a2, $zero
L800E9FA8:
        subu $t2, $zero, $s6
        slt $t0, $a1, $t2
        bne $t0, $zero, L800EA1CC
        slt $t1, $s6, $a0
        bne $t1, $zero, L800EA1CC
        nop
        lh $v0, 10($a3)
        lh $v1, 18($a3)
        addu $a1, $v0, $zero
        slt $t0, $v1, $v0
        beq $t0, $zero, L800E9FE0
        addu $a0, $v0, $zero
        b L800E9FE4
        addu $a0, $v1, $zero
L800E9FE0:
        addu $a1, $v1, $zero
L800E9FE4:
        lh $a2, 26($a3)
        nop
        slt $t0, $a1, $a2
        beq $t0, $zero, L800EA000
        slt $t1, $a2, $a0
        b L800EA00C
        addu $a1, $a2, $zero
L800EA000:
        beq $t1, $zero, L800EA00C
        subu $t2, $zero, $s5
        addu $a0, $a2, $zero
L800EA00C:
        subu $t2, $zero, $s5
        slt $t0, $a1, $t2
        bne $t0, $zero, L800EA1CC
        slt $t1, $s5, $a0
        bne $t1, $zero, L800EA1CC
        nop
        mfc2 $t0, $17
        mfc2 $v0, $18
        mfc2 $v1, $19
        slt $t1, $t0, $v0
        beq $t1, $zero, L800EA044
        slt $t2, $t0, $v1
        addu $t0, $v0, $zero
        slt $t2, $t0, $v1
L800EA044:
        beq $t2, $zero, L800EA054
        sra $t0, $t0, 2
        b L800EA054
        sra $t0, $v1, 2
L800EA054:
        lwc2 $6, 4($s3)
        lhu $v0, -10($s0)
        lhu $v1, -6($s0)
        lhu $a0, -2($s0)
        sll $v0, $v0, 3
        addu $v0, $v0, $s7
        sll $v1, $v1, 3
        addu $v1, $v1, $s7
        sll $a0, $a0, 3
        addu $a0, $a0, $s7
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        lwc2 $2, 0($v1)
        lwc2 $3, 4($v1)
        lwc2 $4, 0($a0)
        lwc2 $5, 4($a0)
        nop
        cop2 0x118043F      # NCCT
        lbu $v1, -15($s0)
        nop
        swc2 $20, 4($a3)
        swc2 $21, 12($a3)
        swc2 $22, 20($a3)
        sb $v1, 7($a3)
        lui $v0, 0x8014
        lh $v0, -0x45B6($v0)
        addiu $v1, $zero, 12
        lw $a0, 48($sp)
        nop
        bne $v0, $v1, L800EA0F0
        nop
        lui $v0, 0x8014
        lw $v0, -0x45D8($v0)
        nop
        slti $v1, $v0, 6
        bne $v1, $zero, L800EA0F0
        slti $v1, $v0, 14
        bne $v1, $zero, L800EA108
        nop
L800EA0F0:
        addiu $v1, $zero, 0x32
        slt $v0, $t0, $a0
        nop
        beq $v0, $zero, L800EA108
        nop
        sb $v1, 7($a3)
L800EA108:
        lw $v0, 40($sp)
        nop
        slt $v0, $t0, $v0
        beq $v0, $zero, L800EA18C
        nop
        lw $t1, 44($sp)
        addiu $v0, $zero, 1
        sw $v0, 0($s4)
        lhu $a0, -8($s0)
        lhu $a1, -4($s0)
        lhu $a2, 0($s0)
        addiu $v0, $a3, 12
        sw $v0, 16($sp)
        addiu $v0, $a3, 20
        sw $v0, 20($sp)
        lw $v0, 712($gp)
        sw $a3, 24($sp)
        lw $v1, 4($fp)
        addiu $a3, $a3, 4
        sw $s4, 32($sp)
        srav $v0, $t0, $v0
        sll $v0, $v0, 2
        addu $v1, $v1, $v0
        sll $a0, $a0, 3
        addu $a0, $a0, $s2
        sll $a1, $a1, 3
        addu $a1, $a1, $s2
        sll $a2, $a2, 3
        addu $a2, $a2, $s2
        jal 0x8010CF5C
        sw $v1, 28($sp)
        b L800EA1CC
        addu $a3, $v0, $zero
L800EA18C:
        lui $v0, 0x8014
        lw $v0, -0x457C($v0)
        lw $v1, 4($fp)
        lui $a0, 0x00FF
        srav $v0, $t0, $v0
        sll $v0, $v0, 2
        addu $v0, $v1, $v0
        lw $v1, 0($v0)
        ori $a0, $a0, 0xFFFF
        and $v1, $v1, $a0
        lui $a1, 0x0600
        or $v1, $v1, $a1
        sw $v1, 0($a3)
        and $a1, $a3, $a0
        addiu $a3, $a3, 28
        sw $a1, 0($v0)
L800EA1CC:
        lw $v0, 112($sp)
        addiu $s1, $s1, 1
        addiu $s0, $s0, 20
        addiu $s3, $s3, 20
        slt $v0, $s1, $v0
        bne $v0, $zero, L800E9EEC
        nop
L800EA1E8:
        lw $ra, 92($sp)
        lw $fp, 88($sp)
        lw $s7, 84($sp)
        lw $s6, 80($sp)
        lw $s5, 76($sp)
        lw $s4, 72($sp)
        lw $s3, 68($sp)
        lw $s2, 64($sp)
        lw $s1, 60($sp)
        lw $s0, 56($sp)
        addu $v0, $a3, $zero
        jr $ra
        addiu $sp, $sp, 96
