# The guest code of the row 2 lit textured triangle renderer, rebuilt from its blocks, registers, frame and steps.
        .set noreorder
        .set noat
        .text
first:
func_800E7D30:
        addiu $sp, $sp, -88
        sw $s0, 48($sp)
        sw $s1, 52($sp)
        sw $s2, 56($sp)
        sw $s3, 60($sp)
        sw $s4, 64($sp)
        sw $s5, 68($sp)
        sw $s6, 72($sp)
        sw $s7, 76($sp)
        sw $fp, 80($sp)
        sw $ra, 84($sp)
        sw $a2, 96($sp)
        addu $s2, $a1, $zero
        lui $s5, 0x1F80
        lw $s6, 112($sp)
        lui $v0, 0x2480
        ori $v0, $v0, 0x8080
        mtc2 $v0, $6
        lui $v0, 0x8014
        lw $s4, -0x47A0($v0)
        lui $v0, 0x8014
        lw $s3, -0x4770($v0)
        lui $v0, 0x8014
        lw $fp, -0x45EC($v0)
        lui $v0, 0x8014
        lw $s7, -0x45E8($v0)
        addiu $v0, $zero, 320
        sw $v0, 4($s5)
        addiu $v0, $zero, 240
        sw $v0, 8($s5)
        lui $v0, 0x8014
        lw $v0, -0x4594($v0)
        lui $v1, 0x8014
        lw $v1, -0x45D8($v1)
        sw $v0, 40($sp)
        nop
        bne $v1, $zero, L800E807C
        nop
L800E7DC8:
        lw $v0, 104($sp)
        addu $s1, $zero, $zero
        blez $v0, L800E8374
        nop
L800E7DD8:
        addiu $s0, $a0, 22
L800E7DDC:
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
        blez $v0, L800E805C
        nop
L800E7E40:
        swc2 $12, 8($a3)
        swc2 $13, 16($a3)
        swc2 $14, 24($a3)
        lh $v0, 8($a3)
        lh $v1, 16($a3)
        addu $a1, $v0, $zero
        slt $t0, $v1, $v0
        beq $t0, $zero, L800E7E6C
        addu $a0, $v0, $zero
L800E7E64:
        b L800E7E70
        addu $a0, $v1, $zero
L800E7E6C:
        addu $a1, $v1, $zero
L800E7E70:
        lh $a2, 24($a3)
        nop
        slt $t0, $a1, $a2
        beq $t0, $zero, L800E7E8C
        slt $t1, $a2, $a0
L800E7E84:
        b L800E7E98
        addu $a1, $a2, $zero
L800E7E8C:
        beq $t1, $zero, L800E7E98
        subu $t2, $zero, $s4
L800E7E94:
        addu $a0, $a2, $zero
L800E7E98:
        subu $t2, $zero, $s4
L800E7E9C:
        slt $t0, $a1, $t2
        bne $t0, $zero, L800E805C
        slt $t1, $s4, $a0
L800E7EA8:
        bne $t1, $zero, L800E805C
        nop
L800E7EB0:
        lh $v0, 10($a3)
        lh $v1, 18($a3)
        addu $a1, $v0, $zero
        slt $t0, $v1, $v0
        beq $t0, $zero, L800E7ED0
        addu $a0, $v0, $zero
L800E7EC8:
        b L800E7ED4
        addu $a0, $v1, $zero
L800E7ED0:
        addu $a1, $v1, $zero
L800E7ED4:
        lh $a2, 26($a3)
        nop
        slt $t0, $a1, $a2
        beq $t0, $zero, L800E7EF0
        slt $t1, $a2, $a0
L800E7EE8:
        b L800E7EFC
        addu $a1, $a2, $zero
L800E7EF0:
        beq $t1, $zero, L800E7EFC
        subu $t2, $zero, $s3
L800E7EF8:
        addu $a0, $a2, $zero
L800E7EFC:
        subu $t2, $zero, $s3
L800E7F00:
        slt $t0, $a1, $t2
        bne $t0, $zero, L800E805C
        slt $t1, $s3, $a0
L800E7F0C:
        bne $t1, $zero, L800E805C
        nop
L800E7F14:
        mfc2 $t0, $17
        mfc2 $v0, $18
        mfc2 $v1, $19
        slt $t1, $t0, $v0
        beq $t1, $zero, L800E7F34
        slt $t2, $t0, $v1
L800E7F2C:
        addu $t0, $v0, $zero
        slt $t2, $t0, $v1
L800E7F34:
        beq $t2, $zero, L800E7F40
        nop
L800E7F3C:
        addu $t0, $v1, $zero
L800E7F40:
        lw $v0, -18($s0)
        lw $v1, -14($s0)
        lw $a0, -10($s0)
        sw $v0, 12($a3)
        sw $v1, 20($a3)
        sw $a0, 28($a3)
        sra $t0, $t0, 2
        lhu $v0, -6($s0)
        lw $v1, 96($sp)
        sll $v0, $v0, 3
        addu $v0, $v0, $v1
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        nop
        cop2 0x108041B      # NCCS
        lbu $v1, -19($s0)
        nop
        nop
        nop
        nop
        nop
        swc2 $22, 4($a3)
        sb $v1, 7($a3)
        slt $v0, $t0, $fp
        beq $v0, $zero, L800E801C
        nop
L800E7FA8:
        addiu $v0, $zero, 2
        sw $v0, 0($s5)
        lhu $a0, -4($s0)
        lhu $a1, -2($s0)
        lhu $a2, 0($s0)
        addiu $v0, $a3, 20
        sw $v0, 16($sp)
        addiu $v0, $a3, 28
        sw $v0, 20($sp)
        addiu $v0, $a3, 4
        sw $v0, 24($sp)
        sw $a3, 28($sp)
        lw $v1, 4($s6)
        lw $v0, 712($gp)
        addiu $a3, $a3, 12
        sw $s5, 36($sp)
        sll $a0, $a0, 3
        addu $a0, $a0, $s2
        sll $a1, $a1, 3
        addu $a1, $a1, $s2
        sll $a2, $a2, 3
        addu $a2, $a2, $s2
        srav $v0, $t0, $v0
        sll $v0, $v0, 2
        addu $v0, $v1, $v0
        jal 0x8010CDAC
        sw $v0, 32($sp)
L800E8014:
        b L800E805C
        addu $a3, $v0, $zero
L800E801C:
        lui $v0, 0x8014
        lw $v0, -0x457C($v0)
        lw $v1, 4($s6)
        lui $a0, 0x00FF
        srav $v0, $t0, $v0
        sll $v0, $v0, 2
        addu $v0, $v1, $v0
        lw $v1, 0($v0)
        ori $a0, $a0, 0xFFFF
        and $v1, $v1, $a0
        lui $a1, 0x0700
        or $v1, $v1, $a1
        sw $v1, 0($a3)
        and $a1, $a3, $a0
        addiu $a3, $a3, 32
        sw $a1, 0($v0)
L800E805C:
        lw $v0, 104($sp)
        addiu $s1, $s1, 1
        addiu $s0, $s0, 24
        slt $v0, $s1, $v0
        bne $v0, $zero, L800E7DDC
        nop
L800E8074:
        j L800E8374
        nop
L800E807C:
        lw $v0, 104($sp)
        addu $s1, $zero, $zero
        blez $v0, L800E8374
        nop
L800E808C:
        addiu $s0, $a0, 22
L800E8090:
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
        blez $v0, L800E835C
        nop
L800E80F4:
        swc2 $12, 8($a3)
        swc2 $13, 16($a3)
        swc2 $14, 24($a3)
        lh $v0, 8($a3)
        lh $v1, 16($a3)
        addu $a1, $v0, $zero
        slt $t0, $v1, $v0
        beq $t0, $zero, L800E8120
        addu $a0, $v0, $zero
L800E8118:
        b L800E8124
        addu $a0, $v1, $zero
L800E8120:
        addu $a1, $v1, $zero
L800E8124:
        lh $a2, 24($a3)
        nop
        slt $t0, $a1, $a2
        beq $t0, $zero, L800E8140
        slt $t1, $a2, $a0
L800E8138:
        b L800E814C
        addu $a1, $a2, $zero
L800E8140:
        beq $t1, $zero, L800E814C
        subu $t2, $zero, $s4
L800E8148:
        addu $a0, $a2, $zero
L800E814C:
        subu $t2, $zero, $s4
L800E8150:
        slt $t0, $a1, $t2
        bne $t0, $zero, L800E835C
        slt $t1, $s4, $a0
L800E815C:
        bne $t1, $zero, L800E835C
        nop
L800E8164:
        lh $v0, 10($a3)
        lh $v1, 18($a3)
        addu $a1, $v0, $zero
        slt $t0, $v1, $v0
        beq $t0, $zero, L800E8184
        addu $a0, $v0, $zero
L800E817C:
        b L800E8188
        addu $a0, $v1, $zero
L800E8184:
        addu $a1, $v1, $zero
L800E8188:
        lh $a2, 26($a3)
        nop
        slt $t0, $a1, $a2
        beq $t0, $zero, L800E81A4
        slt $t1, $a2, $a0
L800E819C:
        b L800E81B0
        addu $a1, $a2, $zero
L800E81A4:
        beq $t1, $zero, L800E81B0
        subu $t2, $zero, $s3
L800E81AC:
        addu $a0, $a2, $zero
L800E81B0:
        subu $t2, $zero, $s3
L800E81B4:
        slt $t0, $a1, $t2
        bne $t0, $zero, L800E835C
        slt $t1, $s3, $a0
L800E81C0:
        bne $t1, $zero, L800E835C
        nop
L800E81C8:
        mfc2 $t0, $17
        mfc2 $v0, $18
        mfc2 $v1, $19
        slt $t1, $t0, $v0
        beq $t1, $zero, L800E81E8
        slt $t2, $t0, $v1
L800E81E0:
        addu $t0, $v0, $zero
        slt $t2, $t0, $v1
L800E81E8:
        beq $t2, $zero, L800E81F4
        nop
L800E81F0:
        addu $t0, $v1, $zero
L800E81F4:
        lw $v0, -18($s0)
        lw $v1, -14($s0)
        lw $a0, -10($s0)
        sw $v0, 12($a3)
        sw $v1, 20($a3)
        sw $a0, 28($a3)
        sra $t0, $t0, 2
        lhu $v0, -6($s0)
        lw $v1, 96($sp)
        sll $v0, $v0, 3
        addu $v0, $v0, $v1
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        nop
        cop2 0x108041B      # NCCS
        lbu $v1, -19($s0)
        nop
        nop
        nop
        nop
        nop
        swc2 $22, 4($a3)
        sb $v1, 7($a3)
        lui $v0, 0x8014
        lh $v0, -0x45B6($v0)
        addiu $v1, $zero, 12
        bne $v0, $v1, L800E8284
        lw $a0, 40($sp)
L800E8264:
        lui $v0, 0x8014
        lw $v0, -0x45D8($v0)
        nop
        slti $v1, $v0, 6
        bne $v1, $zero, L800E8284
        slti $v1, $v0, 14
L800E827C:
        bne $v1, $zero, L800E829C
        nop
L800E8284:
        addiu $v1, $zero, 0x26
        slt $v0, $t0, $a0
        nop
        beq $v0, $zero, L800E829C
        nop
L800E8298:
        sb $v1, 7($a3)
L800E829C:
        slt $v0, $t0, $fp
L800E82A0:
        beq $v0, $zero, L800E831C
        nop
L800E82A8:
        addiu $v0, $zero, 1
        sw $v0, 0($s5)
        lhu $a0, -4($s0)
        lhu $a1, -2($s0)
        lhu $a2, 0($s0)
        addiu $v0, $a3, 20
        sw $v0, 16($sp)
        addiu $v0, $a3, 28
        sw $v0, 20($sp)
        addiu $v0, $a3, 4
        sw $v0, 24($sp)
        sw $a3, 28($sp)
        lw $v1, 4($s6)
        lw $v0, 712($gp)
        addiu $a3, $a3, 12
        sw $s5, 36($sp)
        sll $a0, $a0, 3
        addu $a0, $a0, $s2
        sll $a1, $a1, 3
        addu $a1, $a1, $s2
        sll $a2, $a2, 3
        addu $a2, $a2, $s2
        srav $v0, $t0, $v0
        sll $v0, $v0, 2
        addu $v0, $v1, $v0
        jal 0x8010CDAC
        sw $v0, 32($sp)
L800E8314:
        b L800E835C
        addu $a3, $v0, $zero
L800E831C:
        lui $v0, 0x8014
        lw $v0, -0x457C($v0)
        lw $v1, 4($s6)
        lui $a0, 0x00FF
        srav $v0, $t0, $v0
        sll $v0, $v0, 2
        addu $v0, $v1, $v0
        lw $v1, 0($v0)
        ori $a0, $a0, 0xFFFF
        and $v1, $v1, $a0
        lui $a1, 0x0700
        or $v1, $v1, $a1
        sw $v1, 0($a3)
        and $a1, $a3, $a0
        addiu $a3, $a3, 32
        sw $a1, 0($v0)
L800E835C:
        lw $v0, 104($sp)
        addiu $s1, $s1, 1
        addiu $s0, $s0, 24
        slt $v0, $s1, $v0
        bne $v0, $zero, L800E8090
        nop
L800E8374:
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
