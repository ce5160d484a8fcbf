# The guest code of the row 3 lit gouraud textured triangle renderer, rebuilt from its blocks, registers, frame and steps.
        .set noreorder
        .set noat
        .text
first:
func_800E8E78:
        addiu $sp, $sp, -96
        addu $v1, $a0, $zero
        sw $s2, 64($sp)
        addu $s2, $a1, $zero
        sw $s6, 80($sp)
        addu $s6, $a2, $zero
        sw $s5, 76($sp)
        lui $s5, 0x1F80
        sw $s7, 84($sp)
        lw $s7, 120($sp)
        sw $ra, 92($sp)
        sw $fp, 88($sp)
        sw $s4, 72($sp)
        sw $s3, 68($sp)
        sw $s1, 60($sp)
        sw $s0, 56($sp)
        lui $v0, 0x3480
        ori $v0, $v0, 0x8080
        mtc2 $v0, $6
        lui $v0, 0x8014
        lw $s4, -0x47A0($v0)
        lui $v0, 0x8014
        lw $s3, -0x4770($v0)
        lui $v0, 0x8014
        lw $fp, -0x45E8($v0)
        addiu $v0, $zero, 320
        sw $v0, 4($s5)
        addiu $v0, $zero, 240
        sw $v0, 8($s5)
        lui $v0, 0x8014
        lw $v0, -0x45EC($v0)
        lui $a0, 0x8014
        lw $a0, -0x4594($a0)
        lui $a1, 0x8014
        lw $a1, -0x45D8($a1)
        sw $v0, 48($sp)
        bne $a1, $zero, L800E9204
        sw $a0, 52($sp)
L800E8F10:
        lw $v0, 112($sp)
        addu $s1, $zero, $zero
        blez $v0, L800E953C
        nop
L800E8F20:
        addiu $s0, $v1, 26
L800E8F24:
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
        blez $v0, L800E91E4
        nop
L800E8F88:
        swc2 $12, 8($a3)
        swc2 $13, 20($a3)
        swc2 $14, 32($a3)
        lh $v0, 8($a3)
        lh $v1, 20($a3)
        addu $a1, $v0, $zero
        slt $t0, $v1, $v0
        beq $t0, $zero, L800E8FB4
        addu $a0, $v0, $zero
L800E8FAC:
        b L800E8FB8
        addu $a0, $v1, $zero
L800E8FB4:
        addu $a1, $v1, $zero
L800E8FB8:
        lh $a2, 32($a3)
        nop
        slt $t0, $a1, $a2
        beq $t0, $zero, L800E8FD4
        slt $t1, $a2, $a0
L800E8FCC:
        b L800E8FE0
        addu $a1, $a2, $zero
L800E8FD4:
        beq $t1, $zero, L800E8FE0
        subu $t2, $zero, $s4
L800E8FDC:
        addu $a0, $a2, $zero
L800E8FE0:
        subu $t2, $zero, $s4
L800E8FE4:
        slt $t0, $a1, $t2
        bne $t0, $zero, L800E91E4
        slt $t1, $s4, $a0
L800E8FF0:
        bne $t1, $zero, L800E91E4
        nop
L800E8FF8:
        lh $v0, 10($a3)
        lh $v1, 22($a3)
        addu $a1, $v0, $zero
        slt $t0, $v1, $v0
        beq $t0, $zero, L800E9018
        addu $a0, $v0, $zero
L800E9010:
        b L800E901C
        addu $a0, $v1, $zero
L800E9018:
        addu $a1, $v1, $zero
L800E901C:
        lh $a2, 34($a3)
        nop
        slt $t0, $a1, $a2
        beq $t0, $zero, L800E9038
        slt $t1, $a2, $a0
L800E9030:
        b L800E9044
        addu $a1, $a2, $zero
L800E9038:
        beq $t1, $zero, L800E9044
        subu $t2, $zero, $s3
L800E9040:
        addu $a0, $a2, $zero
L800E9044:
        subu $t2, $zero, $s3
L800E9048:
        slt $t0, $a1, $t2
        bne $t0, $zero, L800E91E4
        slt $t1, $s3, $a0
L800E9054:
        bne $t1, $zero, L800E91E4
        nop
L800E905C:
        mfc2 $t0, $17
        mfc2 $v0, $18
        mfc2 $v1, $19
        slt $t1, $t0, $v0
        beq $t1, $zero, L800E907C
        slt $t2, $t0, $v1
L800E9074:
        addu $t0, $v0, $zero
        slt $t2, $t0, $v1
L800E907C:
        beq $t2, $zero, L800E9088
        nop
L800E9084:
        addu $t0, $v1, $zero
L800E9088:
        lw $v0, -22($s0)
        lw $v1, -18($s0)
        sw $v0, 12($a3)
        sw $v1, 24($a3)
        sra $t0, $t0, 2
        lw $v0, -14($s0)
        lhu $v1, -10($s0)
        sw $v0, 36($a3)
        lhu $a0, -6($s0)
        lhu $a1, -2($s0)
        sll $v1, $v1, 3
        addu $v1, $v1, $s6
        sll $a0, $a0, 3
        addu $a0, $a0, $s6
        sll $a1, $a1, 3
        addu $a1, $a1, $s6
        lwc2 $0, 0($v1)
        lwc2 $1, 4($v1)
        lwc2 $2, 0($a0)
        lwc2 $3, 4($a0)
        lwc2 $4, 0($a1)
        lwc2 $5, 4($a1)
        nop
        cop2 0x118043F      # NCCT
        lbu $v1, -23($s0)
        nop
        nop
        nop
        nop
        swc2 $20, 4($a3)
        swc2 $21, 16($a3)
        swc2 $22, 28($a3)
        sb $v1, 7($a3)
        lw $v0, 48($sp)
        nop
        slt $v0, $t0, $v0
        beq $v0, $zero, L800E91A4
        nop
L800E9120:
        addiu $v0, $zero, 2
        sw $v0, 0($s5)
        lhu $a0, -8($s0)
        lhu $a1, -4($s0)
        lhu $a2, 0($s0)
        addiu $v0, $a3, 24
        sw $v0, 16($sp)
        addiu $v0, $a3, 36
        sw $v0, 20($sp)
        addiu $v0, $a3, 4
        sw $v0, 24($sp)
        addiu $v0, $a3, 16
        sw $v0, 28($sp)
        addiu $v0, $a3, 28
        sw $v0, 32($sp)
        sw $a3, 36($sp)
        lw $v1, 4($s7)
        lw $v0, 712($gp)
        addiu $a3, $a3, 12
        sw $s5, 44($sp)
        sll $a0, $a0, 3
        addu $a0, $a0, $s2
        sll $a1, $a1, 3
        addu $a1, $a1, $s2
        sll $a2, $a2, 3
        addu $a2, $a2, $s2
        srav $v0, $t0, $v0
        sll $v0, $v0, 2
        addu $v0, $v1, $v0
        jal 0x8010D0EC
        sw $v0, 40($sp)
L800E919C:
        b L800E91E4
        addu $a3, $v0, $zero
L800E91A4:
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
        lui $a1, 0x0900
        or $v1, $v1, $a1
        sw $v1, 0($a3)
        and $a1, $a3, $a0
        addiu $a3, $a3, 40
        sw $a1, 0($v0)
L800E91E4:
        lw $v0, 112($sp)
        addiu $s1, $s1, 1
        addiu $s0, $s0, 28
        slt $v0, $s1, $v0
        bne $v0, $zero, L800E8F24
        nop
L800E91FC:
        j L800E953C
        nop
L800E9204:
        lw $v0, 112($sp)
        addu $s1, $zero, $zero
        blez $v0, L800E953C
        nop
L800E9214:
        addiu $s0, $v1, 26
L800E9218:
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
        blez $v0, L800E9524
        nop
L800E927C:
        swc2 $12, 8($a3)
        swc2 $13, 20($a3)
        swc2 $14, 32($a3)
        lh $v0, 8($a3)
        lh $v1, 20($a3)
        addu $a1, $v0, $zero
        slt $t0, $v1, $v0
        beq $t0, $zero, L800E92A8
        addu $a0, $v0, $zero
L800E92A0:
        b L800E92AC
        addu $a0, $v1, $zero
L800E92A8:
        addu $a1, $v1, $zero
L800E92AC:
        lh $a2, 32($a3)
        nop
        slt $t0, $a1, $a2
        beq $t0, $zero, L800E92C8
        slt $t1, $a2, $a0
L800E92C0:
        b L800E92D4
        addu $a1, $a2, $zero
L800E92C8:
        beq $t1, $zero, L800E92D4
        subu $t2, $zero, $s4
L800E92D0:
        addu $a0, $a2, $zero
L800E92D4:
        subu $t2, $zero, $s4
L800E92D8:
        slt $t0, $a1, $t2
        bne $t0, $zero, L800E9524
        slt $t1, $s4, $a0
L800E92E4:
        bne $t1, $zero, L800E9524
        nop
L800E92EC:
        lh $v0, 10($a3)
        lh $v1, 22($a3)
        addu $a1, $v0, $zero
        slt $t0, $v1, $v0
        beq $t0, $zero, L800E930C
        addu $a0, $v0, $zero
L800E9304:
        b L800E9310
        addu $a0, $v1, $zero
L800E930C:
        addu $a1, $v1, $zero
L800E9310:
        lh $a2, 34($a3)
        nop
        slt $t0, $a1, $a2
        beq $t0, $zero, L800E932C
        slt $t1, $a2, $a0
L800E9324:
        b L800E9338
        addu $a1, $a2, $zero
L800E932C:
        beq $t1, $zero, L800E9338
        subu $t2, $zero, $s3
L800E9334:
        addu $a0, $a2, $zero
L800E9338:
        subu $t2, $zero, $s3
L800E933C:
        slt $t0, $a1, $t2
        bne $t0, $zero, L800E9524
        slt $t1, $s3, $a0
L800E9348:
        bne $t1, $zero, L800E9524
        nop
L800E9350:
        mfc2 $t0, $17
        mfc2 $v0, $18
        mfc2 $v1, $19
        slt $t1, $t0, $v0
        beq $t1, $zero, L800E9370
        slt $t2, $t0, $v1
L800E9368:
        addu $t0, $v0, $zero
        slt $t2, $t0, $v1
L800E9370:
        beq $t2, $zero, L800E937C
        nop
L800E9378:
        addu $t0, $v1, $zero
L800E937C:
        lw $v0, -22($s0)
        lw $v1, -18($s0)
        sw $v0, 12($a3)
        sw $v1, 24($a3)
        sra $t0, $t0, 2
        lw $v0, -14($s0)
        lhu $v1, -10($s0)
        sw $v0, 36($a3)
        lhu $a0, -6($s0)
        lhu $a1, -2($s0)
        sll $v1, $v1, 3
        addu $v1, $v1, $s6
        sll $a0, $a0, 3
        addu $a0, $a0, $s6
        sll $a1, $a1, 3
        addu $a1, $a1, $s6
        lwc2 $0, 0($v1)
        lwc2 $1, 4($v1)
        lwc2 $2, 0($a0)
        lwc2 $3, 4($a0)
        lwc2 $4, 0($a1)
        lwc2 $5, 4($a1)
        nop
        cop2 0x118043F      # NCCT
        lbu $v1, -23($s0)
        nop
        nop
        nop
        nop
        swc2 $20, 4($a3)
        swc2 $21, 16($a3)
        swc2 $22, 28($a3)
        sb $v1, 7($a3)
        lui $v0, 0x8014
        lh $v0, -0x45B6($v0)
        addiu $v1, $zero, 12
        bne $v0, $v1, L800E9434
        lw $a0, 52($sp)
L800E9414:
        lui $v0, 0x8014
        lw $v0, -0x45D8($v0)
        nop
        slti $v1, $v0, 6
        bne $v1, $zero, L800E9434
        slti $v1, $v0, 14
L800E942C:
        bne $v1, $zero, L800E944C
        nop
L800E9434:
        addiu $v1, $zero, 0x36
        slt $v0, $t0, $a0
        nop
        beq $v0, $zero, L800E944C
        nop
L800E9448:
        sb $v1, 7($a3)
L800E944C:
        lw $v0, 48($sp)
        nop
        slt $v0, $t0, $v0
        beq $v0, $zero, L800E94E4
        nop
L800E9460:
        addiu $v0, $zero, 1
        sw $v0, 0($s5)
        lhu $a0, -8($s0)
        lhu $a1, -4($s0)
        lhu $a2, 0($s0)
        addiu $v0, $a3, 24
        sw $v0, 16($sp)
        addiu $v0, $a3, 36
        sw $v0, 20($sp)
        addiu $v0, $a3, 4
        sw $v0, 24($sp)
        addiu $v0, $a3, 16
        sw $v0, 28($sp)
        addiu $v0, $a3, 28
        sw $v0, 32($sp)
        sw $a3, 36($sp)
        lw $v1, 4($s7)
        lw $v0, 712($gp)
        addiu $a3, $a3, 12
        sw $s5, 44($sp)
        sll $a0, $a0, 3
        addu $a0, $a0, $s2
        sll $a1, $a1, 3
        addu $a1, $a1, $s2
        sll $a2, $a2, 3
        addu $a2, $a2, $s2
        srav $v0, $t0, $v0
        sll $v0, $v0, 2
        addu $v0, $v1, $v0
        jal 0x8010D0EC
        sw $v0, 40($sp)
L800E94DC:
        b L800E9524
        addu $a3, $v0, $zero
L800E94E4:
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
        lui $a1, 0x0900
        or $v1, $v1, $a1
        sw $v1, 0($a3)
        and $a1, $a3, $a0
        addiu $a3, $a3, 40
        sw $a1, 0($v0)
L800E9524:
        lw $v0, 112($sp)
        addiu $s1, $s1, 1
        addiu $s0, $s0, 28
        slt $v0, $s1, $v0
        bne $v0, $zero, L800E9218
        nop
L800E953C:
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
