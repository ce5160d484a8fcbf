# The guest code of the row 4 lit flat quad renderer, rebuilt from its blocks, registers, frame and steps.
        .set noreorder
        .set noat
        .text
first:
func_800EAA68:
        addiu $sp, $sp, -88
        sw $s3, 60($sp)
        sw $s1, 52($sp)
        sw $fp, 80($sp)
        sw $s4, 64($sp)
        sw $s7, 76($sp)
        sw $ra, 84($sp)
        sw $s6, 72($sp)
        sw $s5, 68($sp)
        sw $s2, 56($sp)
        sw $s0, 48($sp)
        sw $a2, 96($sp)
        addu $s3, $a0, $zero
        addu $s1, $a1, $zero
        addu $t1, $a3, $zero
        lw $fp, 104($sp)
        lw $s7, 112($sp)
        lui $s4, 0x1F80
        lui $v0, 0x2880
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
        addu $s2, $zero, $zero
        blez $fp, L800EAE74
        nop
        addiu $s0, $a0, 16
L800EAB10:
        lhu $v0, -6($s0)
        lhu $v1, -4($s0)
        lhu $a0, -2($s0)
        sll $v0, $v0, 3
        addu $v0, $v0, $s1
        sll $v1, $v1, 3
        addu $v1, $v1, $s1
        sll $a0, $a0, 3
        addu $a0, $a0, $s1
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
        blez $v0, L800EAE60
        nop
        swc2 $12, 8($t1)
        swc2 $13, 12($t1)
        swc2 $14, 16($t1)
        lhu $v0, 0($s0)
        nop
        sll $v0, $v0, 3
        addu $v0, $v0, $s1
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        nop
        cop2 0x180001      # RTPS
        nop
        nop
        swc2 $14, 20($t1)
        lh $v0, 8($t1)
        lh $v1, 12($t1)
        addu $a1, $v0, $zero
        slt $t0, $v1, $v0
        beq $t0, $zero, L800EABCC
        addu $a0, $v0, $zero
        b L800EABD4
        addu $a0, $v1, $zero
L800EABCC:
        b L800EABD4
        addu $a1, $v1, $zero
L800EABD4:
        lh $a2, 16($t1)
        nop
        slt $t0, $a1, $a2
        beq $t0, $zero, L800EABF0
        slt $t3, $a2, $a0
        b L800EABFC
        addu $a1, $a2, $zero
L800EABF0:
        beq $t3, $zero, L800EABFC
        nop
        addu $a0, $a2, $zero
L800EABFC:
        lh $a2, 20($t1)
        nop
        slt $t0, $a1, $a2
        beq $t0, $zero, L800EAC18
        slt $t3, $a2, $a0
        b L800EAC24
        addu $a1, $a2, $zero
L800EAC18:
        beq $t3, $zero, L800EAC24
        subu $t4, $zero, $s6
        addu $a0, $a2, $zero
L800EAC24:
        subu $t4, $zero, $s6
        slt $t0, $a1, $t4
        bne $t0, $zero, L800EAE60
        slt $t3, $s6, $a0
        bne $t3, $zero, L800EAE60
        nop
        lh $v0, 10($t1)
        lh $v1, 14($t1)
        addu $a1, $v0, $zero
        slt $t0, $v1, $v0
        beq $t0, $zero, L800EAC5C
        addu $a0, $v0, $zero
        b L800EAC64
        addu $a0, $v1, $zero
L800EAC5C:
        b L800EAC64
        addu $a1, $v1, $zero
L800EAC64:
        lh $a2, 18($t1)
        nop
        slt $t0, $a1, $a2
        beq $t0, $zero, L800EAC80
        slt $t3, $a2, $a0
        b L800EAC8C
        addu $a1, $a2, $zero
L800EAC80:
        beq $t3, $zero, L800EAC8C
        nop
        addu $a0, $a2, $zero
L800EAC8C:
        lh $a2, 22($t1)
        nop
        slt $t0, $a1, $a2
        beq $t0, $zero, L800EACA8
        slt $t3, $a2, $a0
        b L800EACB4
        addu $a1, $a2, $zero
L800EACA8:
        beq $t3, $zero, L800EACB4
        subu $t4, $zero, $s5
        addu $a0, $a2, $zero
L800EACB4:
        subu $t4, $zero, $s5
        slt $t0, $a1, $t4
        bne $t0, $zero, L800EAE60
        slt $t3, $s5, $a0
        bne $t3, $zero, L800EAE60
        nop
        mfc2 $t0, $16
        mfc2 $v0, $17
        mfc2 $v1, $18
        mfc2 $a0, $19
        slt $t3, $t0, $v0
        beq $t3, $zero, L800EACF0
        slt $t4, $t0, $v1
        addu $t0, $v0, $zero
        slt $t4, $t0, $v1
L800EACF0:
        beq $t4, $zero, L800EAD00
        slt $t3, $t0, $a0
        addu $t0, $v1, $zero
        slt $t3, $t0, $a0
L800EAD00:
        beq $t3, $zero, L800EAD10
        sra $t0, $t0, 2
        b L800EAD10
        sra $t0, $a0, 2
L800EAD10:
        lwc2 $6, 4($s3)
        lhu $v0, -8($s0)
        lw $v1, 96($sp)
        sll $v0, $v0, 3
        addu $v0, $v0, $v1
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        nop
        cop2 0x108041B      # NCCS
        lbu $v1, -13($s0)
        nop
        nop
        nop
        swc2 $22, 4($t1)
        sb $v1, 7($t1)
        lui $v0, 0x8014
        lh $v0, -0x45B6($v0)
        addiu $v1, $zero, 12
        lw $a0, 40($sp)
        bne $v0, $v1, L800EAD84
        nop
        lui $v0, 0x8014
        lw $v0, -0x45D8($v0)
        nop
        slti $v1, $v0, 6
        bne $v1, $zero, L800EAD84
        slti $v1, $v0, 14
        bne $v1, $zero, L800EAD9C
        nop
L800EAD84:
        addiu $v1, $zero, 0x2A
        slt $v0, $t0, $a0
        nop
        beq $v0, $zero, L800EAD9C
        nop
        sb $v1, 7($t1)
L800EAD9C:
        lw $v0, 32($sp)
        nop
        slt $v0, $t0, $v0
        beq $v0, $zero, L800EAE20
        nop
        lw $t2, 36($sp)
        addiu $v0, $zero, 1
        sw $v0, 0($s4)
        lhu $a0, -6($s0)
        lhu $a1, -4($s0)
        lhu $a2, -2($s0)
        lhu $a3, 0($s0)
        addiu $v0, $t1, 4
        sw $v0, 16($sp)
        sw $t1, 20($sp)
        lw $v0, 712($gp)
        lw $v1, 4($s7)
        sw $s4, 28($sp)
        srav $v0, $t0, $v0
        sll $v0, $v0, 2
        addu $v1, $v1, $v0
        sll $a0, $a0, 3
        addu $a0, $a0, $s1
        sll $a1, $a1, 3
        addu $a1, $a1, $s1
        sll $a2, $a2, 3
        addu $a2, $a2, $s1
        sll $a3, $a3, 3
        addu $a3, $a3, $s1
        jal 0x8010D2CC
        sw $v1, 24($sp)
        b L800EAE60
        addu $t1, $v0, $zero
L800EAE20:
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
        lui $a1, 0x0500
        or $v1, $v1, $a1
        sw $v1, 0($t1)
        and $a1, $t1, $a0
        addiu $t1, $t1, 24
        sw $a1, 0($v0)
L800EAE60:
        addiu $s2, $s2, 1
        addiu $s0, $s0, 20
        slt $v0, $s2, $fp
        bne $v0, $zero, L800EAB10
        addiu $s3, $s3, 20
L800EAE74:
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
        addu $v0, $t1, $zero
        jr $ra
        addiu $sp, $sp, 88
