# The guest code of the row 0 lit flat triangle renderer, rebuilt from its blocks, registers, frame and steps.
        .set noreorder
        .set noat
        .text
first:
func_800EA6D4:
        addiu $sp, $sp, -88
        sw $fp, 80($sp)
        sw $s3, 60($sp)
        sw $s2, 56($sp)
        sw $s4, 64($sp)
        sw $s7, 76($sp)
        sw $ra, 84($sp)
        sw $s6, 72($sp)
        sw $s5, 68($sp)
        sw $s1, 52($sp)
        sw $s0, 48($sp)
        sw $a2, 96($sp)
        lw $fp, 104($sp)
        addu $s3, $a0, $zero
        addu $s2, $a1, $zero
        lui $s4, 0x1F80
        lw $s7, 112($sp)
        lui $v0, 0x2080
        ori $v0, $v0, 0x8080
        mtc2 $v0, $6
        lui $v0, 0x8014
        lw $s6, -0x47A0($v0)
        lui $v0, 0x8014
        lw $s5, -0x4770($v0)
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
        sw $v0, 32($sp)
        sw $v1, 36($sp)
        sw $a1, 40($sp)
        addu $s1, $zero, $zero
        blez $fp, L800EAA34
        nop
        addiu $s0, $a0, 14
L800EA778:
        lhu $v0, -4($s0)
        lhu $v1, -2($s0)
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
        blez $v0, L800EAA20
        nop
        swc2 $12, 8($a3)
        swc2 $13, 12($a3)
        swc2 $14, 16($a3)
        lh $v0, 8($a3)
        lh $v1, 12($a3)
        addu $a1, $v0, $zero
        slt $t0, $v1, $v0
        beq $t0, $zero, L800EA808
        addu $a0, $v0, $zero
        b L800EA80C
        addu $a0, $v1, $zero
L800EA808:
        addu $a1, $v1, $zero
L800EA80C:
        lh $a2, 16($a3)
        nop
        slt $t0, $a1, $a2
        beq $t0, $zero, L800EA828
        slt $t1, $a2, $a0
        b L800EA834
        addu $a1, $a2, $zero
L800EA828:
        beq $t1, $zero, L800EA834
        subu $t2, $zero, $s6
        addu $a0, $a2, $zero
L800EA834:
        subu $t2, $zero, $s6
        slt $t0, $a1, $t2
        bne $t0, $zero, L800EAA20
        slt $t1, $s6, $a0
        bne $t1, $zero, L800EAA20
        nop
        lh $v0, 10($a3)
        lh $v1, 14($a3)
        addu $a1, $v0, $zero
        slt $t0, $v1, $v0
        beq $t0, $zero, L800EA86C
        addu $a0, $v0, $zero
        b L800EA870
        addu $a0, $v1, $zero
L800EA86C:
        addu $a1, $v1, $zero
L800EA870:
        lh $a2, 18($a3)
        nop
        slt $t0, $a1, $a2
        beq $t0, $zero, L800EA88C
        slt $t1, $a2, $a0
        b L800EA898
        addu $a1, $a2, $zero
L800EA88C:
        beq $t1, $zero, L800EA898
        subu $t2, $zero, $s5
        addu $a0, $a2, $zero
L800EA898:
        subu $t2, $zero, $s5
        slt $t0, $a1, $t2
        bne $t0, $zero, L800EAA20
        slt $t1, $s5, $a0
        bne $t1, $zero, L800EAA20
        nop
        mfc2 $t0, $17
        mfc2 $v0, $18
        mfc2 $v1, $19
        slt $t1, $t0, $v0
        beq $t1, $zero, L800EA8D0
        slt $t2, $t0, $v1
        addu $t0, $v0, $zero
        slt $t2, $t0, $v1
L800EA8D0:
        beq $t2, $zero, L800EA8E0
        sra $t0, $t0, 2
        b L800EA8E0
        sra $t0, $v1, 2
L800EA8E0:
        lwc2 $6, 4($s3)
        lhu $v0, -6($s0)
        lw $v1, 96($sp)
        sll $v0, $v0, 3
        addu $v0, $v0, $v1
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        nop
        cop2 0x108041B      # NCCS
        lbu $v1, -11($s0)
        nop
        nop
        nop
        swc2 $22, 4($a3)
        sb $v1, 7($a3)
        lui $v0, 0x8014
        lh $v0, -0x45B6($v0)
        addiu $v1, $zero, 12
        lw $a0, 40($sp)
        bne $v0, $v1, L800EA954
        nop
        lui $v0, 0x8014
        lw $v0, -0x45D8($v0)
        nop
        slti $v1, $v0, 6
        bne $v1, $zero, L800EA954
        slti $v1, $v0, 14
        bne $v1, $zero, L800EA96C
        nop
L800EA954:
        addiu $v1, $zero, 0x22
        slt $v0, $t0, $a0
        nop
        beq $v0, $zero, L800EA96C
        nop
        sb $v1, 7($a3)
L800EA96C:
        lw $v0, 32($sp)
        nop
        slt $v0, $t0, $v0
        beq $v0, $zero, L800EA9E0
        nop
        lw $t1, 36($sp)
        addiu $v1, $zero, 1
        sw $v1, 0($s4)
        lhu $a0, -4($s0)
        lhu $a1, -2($s0)
        lhu $a2, 0($s0)
        lw $v0, 712($gp)
        lw $v1, 4($s7)
        sw $a3, 16($sp)
        srav $v0, $t0, $v0
        sll $v0, $v0, 2
        addu $v0, $v1, $v0
        sll $a0, $a0, 3
        addu $a0, $a0, $s2
        sll $a1, $a1, 3
        addu $a1, $a1, $s2
        sll $a2, $a2, 3
        addu $a2, $a2, $s2
        addiu $a3, $a3, 4
        sw $s4, 24($sp)
        jal 0x8010CBAC
        sw $v0, 20($sp)
        b L800EAA20
        addu $a3, $v0, $zero
L800EA9E0:
        lui $v0, 0x8014
        lw $v0, -0x457C($v0)
        lw $v1, 4($s7)
        lui $a0, 0x00FF
        srav $v0, $t0, $v0
        sll $v0, $v0, 2
        addu $v0, $v1, $v0
        lw $v1, 0($v0)
        ori $a0, $a0, 0xFFFF
        and $v1, $v1, $a0
        lui $a1, 0x0400
        or $v1, $v1, $a1
        sw $v1, 0($a3)
        and $a1, $a3, $a0
        sw $a1, 0($v0)
        addiu $a3, $a3, 20
L800EAA20:
        addiu $s1, $s1, 1
        addiu $s0, $s0, 16
        slt $v0, $s1, $fp
        bne $v0, $zero, L800EA778
        addiu $s3, $s3, 16
L800EAA34:
        lw $ra, 84($sp)
        lw $fp, 80($sp)
        lw $s7, 76($sp)
        lw $s6, 72($sp)
        lw $s5, 68($sp)
        lw $s4, 64($sp)
        lw $s3, 60($sp)
        lw $s2, 56($sp)
        lw $s1, 52($sp)
        lw $s0, 48($sp)
        addu $v0, $a3, $zero
        jr $ra
        addiu $sp, $sp, 88
