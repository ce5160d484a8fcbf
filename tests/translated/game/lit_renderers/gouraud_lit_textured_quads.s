# The guest code of the row 7 lit gouraud textured quad renderer, rebuilt from its blocks, registers, frame and steps.
        .set noreorder
        .set noat
        .text
first:
func_800E9570:
        addiu $sp, $sp, -112
        sw $s0, 72($sp)
        sw $s1, 76($sp)
        sw $s2, 80($sp)
        sw $s3, 84($sp)
        sw $s4, 88($sp)
        sw $s5, 92($sp)
        sw $s6, 96($sp)
        sw $s7, 100($sp)
        sw $fp, 104($sp)
        sw $ra, 108($sp)
        addu $v1, $a0, $zero
        addu $s1, $a1, $zero
        addu $s3, $a2, $zero
        addu $t0, $a3, $zero
        lw $s7, 136($sp)
        lui $v0, 0x3C80
        ori $v0, $v0, 0x8080
        mtc2 $v0, $6
        lui $v0, 0x8014
        lw $s5, -0x47A0($v0)
        lui $v0, 0x8014
        lw $s4, -0x4770($v0)
        lui $v0, 0x8014
        lw $fp, -0x45EC($v0)
        lui $v0, 0x8014
        lw $v0, -0x45E8($v0)
        lui $s6, 0x1F80
        sw $v0, 64($sp)
        addiu $v0, $zero, 320
        sw $v0, 4($s6)
        addiu $v0, $zero, 240
        sw $v0, 8($s6)
        lui $a0, 0x8014
        lw $a0, -0x45D8($a0)
        lui $v0, 0x8014
        lw $v0, -0x4594($v0)
        bne $a0, $zero, L800E99EC
        sw $v0, 68($sp)
L800E960C:
        lw $v0, 128($sp)
        addu $s2, $zero, $zero
        blez $v0, L800E9E10
        nop
L800E961C:
        addiu $s0, $v1, 34
L800E9620:
        lhu $v0, -12($s0)
        lhu $v1, -8($s0)
        lhu $a0, -4($s0)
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
        blez $v0, L800E99CC
        nop
L800E9684:
        swc2 $12, 8($t0)
        swc2 $13, 20($t0)
        swc2 $14, 32($t0)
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
        swc2 $14, 44($t0)
        lh $v0, 8($t0)
        lh $v1, 20($t0)
        addu $a1, $v0, $zero
        slt $t1, $v1, $v0
        beq $t1, $zero, L800E96DC
        addu $a0, $v0, $zero
L800E96D4:
        b L800E96E4
        addu $a0, $v1, $zero
L800E96DC:
        b L800E96E4
        addu $a1, $v1, $zero
L800E96E4:
        lh $a2, 32($t0)
        nop
        slt $t1, $a1, $a2
        beq $t1, $zero, L800E9700
        slt $t3, $a2, $a0
L800E96F8:
        b L800E970C
        addu $a1, $a2, $zero
L800E9700:
        beq $t3, $zero, L800E970C
        nop
L800E9708:
        addu $a0, $a2, $zero
L800E970C:
        lh $a2, 44($t0)
        nop
        slt $t1, $a1, $a2
        beq $t1, $zero, L800E9728
        slt $t3, $a2, $a0
L800E9720:
        b L800E9734
        addu $a1, $a2, $zero
L800E9728:
        beq $t3, $zero, L800E9734
        subu $t4, $zero, $s5
L800E9730:
        addu $a0, $a2, $zero
L800E9734:
        subu $t4, $zero, $s5
L800E9738:
        slt $t1, $a1, $t4
        bne $t1, $zero, L800E99CC
        slt $t3, $s5, $a0
L800E9744:
        bne $t3, $zero, L800E99CC
        nop
L800E974C:
        lh $v0, 10($t0)
        lh $v1, 22($t0)
        addu $a1, $v0, $zero
        slt $t1, $v1, $v0
        beq $t1, $zero, L800E976C
        addu $a0, $v0, $zero
L800E9764:
        b L800E9774
        addu $a0, $v1, $zero
L800E976C:
        b L800E9774
        addu $a1, $v1, $zero
L800E9774:
        lh $a2, 34($t0)
        nop
        slt $t1, $a1, $a2
        beq $t1, $zero, L800E9790
        slt $t3, $a2, $a0
L800E9788:
        b L800E979C
        addu $a1, $a2, $zero
L800E9790:
        beq $t3, $zero, L800E979C
        nop
L800E9798:
        addu $a0, $a2, $zero
L800E979C:
        lh $a2, 46($t0)
        nop
        slt $t1, $a1, $a2
        beq $t1, $zero, L800E97B8
        slt $t3, $a2, $a0
L800E97B0:
        b L800E97C4
        addu $a1, $a2, $zero
L800E97B8:
        beq $t3, $zero, L800E97C4
        subu $t4, $zero, $s4
L800E97C0:
        addu $a0, $a2, $zero
L800E97C4:
        subu $t4, $zero, $s4
L800E97C8:
        slt $t1, $a1, $t4
        bne $t1, $zero, L800E99CC
        slt $t3, $s4, $a0
L800E97D4:
        bne $t3, $zero, L800E99CC
        nop
L800E97DC:
        mfc2 $t1, $16
        mfc2 $v0, $17
        mfc2 $v1, $18
        mfc2 $a0, $19
        slt $t3, $t1, $v0
        beq $t3, $zero, L800E9800
        slt $t4, $t1, $v1
L800E97F8:
        addu $t1, $v0, $zero
        slt $t4, $t1, $v1
L800E9800:
        beq $t4, $zero, L800E9810
        slt $t3, $t1, $a0
L800E9808:
        addu $t1, $v1, $zero
        slt $t3, $t1, $a0
L800E9810:
        beq $t3, $zero, L800E981C
        nop
L800E9818:
        addu $t1, $a0, $zero
L800E981C:
        lw $v0, -30($s0)
        lw $v1, -26($s0)
        lw $a0, -22($s0)
        lw $a1, -18($s0)
        sw $v0, 12($t0)
        sw $v1, 24($t0)
        sw $a0, 36($t0)
        sw $a1, 48($t0)
        sra $t1, $t1, 2
        lhu $v0, -14($s0)
        lhu $v1, -10($s0)
        lhu $a0, -6($s0)
        sll $v0, $v0, 3
        addu $v0, $v0, $s3
        sll $v1, $v1, 3
        addu $v1, $v1, $s3
        sll $a0, $a0, 3
        addu $a0, $a0, $s3
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        lwc2 $2, 0($v1)
        lwc2 $3, 4($v1)
        lwc2 $4, 0($a0)
        lwc2 $5, 4($a0)
        nop
        cop2 0x118043F      # NCCT
        lhu $a1, -2($s0)
        nop
        sll $a1, $a1, 3
        addu $a1, $a1, $s3
        nop
        nop
        swc2 $20, 4($t0)
        swc2 $21, 16($t0)
        swc2 $22, 28($t0)
        lwc2 $0, 0($a1)
        lwc2 $1, 4($a1)
        nop
        cop2 0x108041B      # NCCS
        lbu $v1, -31($s0)
        nop
        nop
        nop
        nop
        nop
        swc2 $22, 40($t0)
        sb $v1, 7($t0)
        slt $v0, $t1, $fp
        beq $v0, $zero, L800E998C
        nop
L800E98E4:
        addiu $v0, $zero, 2
        sw $v0, 0($s6)
        lw $t2, 64($sp)
        lhu $a0, -12($s0)
        lhu $a1, -8($s0)
        lhu $a2, -4($s0)
        lhu $a3, 0($s0)
        addiu $v0, $t0, 12
        sw $v0, 16($sp)
        addiu $v0, $t0, 24
        sw $v0, 20($sp)
        addiu $v0, $t0, 36
        sw $v0, 24($sp)
        addiu $v0, $t0, 48
        sw $v0, 28($sp)
        addiu $v0, $t0, 4
        sw $v0, 32($sp)
        addiu $v0, $t0, 16
        sw $v0, 36($sp)
        addiu $v0, $t0, 28
        sw $v0, 40($sp)
        addiu $v0, $t0, 40
        sw $v0, 44($sp)
        sw $t0, 48($sp)
        lw $v1, 4($s7)
        lw $v0, 712($gp)
        sw $s6, 56($sp)
        sll $a0, $a0, 3
        addu $a0, $a0, $s1
        sll $a1, $a1, 3
        addu $a1, $a1, $s1
        sll $a2, $a2, 3
        addu $a2, $a2, $s1
        sll $a3, $a3, 3
        addu $a3, $a3, $s1
        srav $v0, $t1, $v0
        sll $v0, $v0, 2
        addu $v0, $v1, $v0
        jal 0x8010D8FC
        sw $v0, 52($sp)
L800E9984:
        b L800E99CC
        addu $t0, $v0, $zero
L800E998C:
        lui $v0, 0x8014
        lw $v0, -0x457C($v0)
        lw $v1, 4($s7)
        lui $a0, 0x00FF
        srav $v0, $t1, $v0
        sll $v0, $v0, 2
        addu $v0, $v1, $v0
        lw $v1, 0($v0)
        ori $a0, $a0, 0xFFFF
        and $v1, $v1, $a0
        lui $a1, 0x0C00
        or $v1, $v1, $a1
        sw $v1, 0($t0)
        and $a1, $t0, $a0
        addiu $t0, $t0, 52
        sw $a1, 0($v0)
L800E99CC:
        lw $v0, 128($sp)
        addiu $s2, $s2, 1
        addiu $s0, $s0, 36
        slt $v0, $s2, $v0
        bne $v0, $zero, L800E9620
        nop
L800E99E4:
        j L800E9E10
        nop
L800E99EC:
        lw $v0, 128($sp)
        addu $s2, $zero, $zero
        blez $v0, L800E9E10
        nop
L800E99FC:
        addiu $s0, $v1, 34
L800E9A00:
        lhu $v0, -12($s0)
        lhu $v1, -8($s0)
        lhu $a0, -4($s0)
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
        blez $v0, L800E9DF8
        nop
L800E9A64:
        swc2 $12, 8($t0)
        swc2 $13, 20($t0)
        swc2 $14, 32($t0)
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
        swc2 $14, 44($t0)
        lh $v0, 8($t0)
        lh $v1, 20($t0)
        addu $a1, $v0, $zero
        slt $t1, $v1, $v0
        beq $t1, $zero, L800E9ABC
        addu $a0, $v0, $zero
L800E9AB4:
        b L800E9AC4
        addu $a0, $v1, $zero
L800E9ABC:
        b L800E9AC4
        addu $a1, $v1, $zero
L800E9AC4:
        lh $a2, 32($t0)
        nop
        slt $t1, $a1, $a2
        beq $t1, $zero, L800E9AE0
        slt $t3, $a2, $a0
L800E9AD8:
        b L800E9AEC
        addu $a1, $a2, $zero
L800E9AE0:
        beq $t3, $zero, L800E9AEC
        nop
L800E9AE8:
        addu $a0, $a2, $zero
L800E9AEC:
        lh $a2, 44($t0)
        nop
        slt $t1, $a1, $a2
        beq $t1, $zero, L800E9B08
        slt $t3, $a2, $a0
L800E9B00:
        b L800E9B14
        addu $a1, $a2, $zero
L800E9B08:
        beq $t3, $zero, L800E9B14
        subu $t4, $zero, $s5
L800E9B10:
        addu $a0, $a2, $zero
L800E9B14:
        subu $t4, $zero, $s5
L800E9B18:
        slt $t1, $a1, $t4
        bne $t1, $zero, L800E9DF8
        slt $t3, $s5, $a0
L800E9B24:
        bne $t3, $zero, L800E9DF8
        nop
L800E9B2C:
        lh $v0, 10($t0)
        lh $v1, 22($t0)
        addu $a1, $v0, $zero
        slt $t1, $v1, $v0
        beq $t1, $zero, L800E9B4C
        addu $a0, $v0, $zero
L800E9B44:
        b L800E9B54
        addu $a0, $v1, $zero
L800E9B4C:
        b L800E9B54
        addu $a1, $v1, $zero
L800E9B54:
        lh $a2, 34($t0)
        nop
        slt $t1, $a1, $a2
        beq $t1, $zero, L800E9B70
        slt $t3, $a2, $a0
L800E9B68:
        b L800E9B7C
        addu $a1, $a2, $zero
L800E9B70:
        beq $t3, $zero, L800E9B7C
        nop
L800E9B78:
        addu $a0, $a2, $zero
L800E9B7C:
        lh $a2, 46($t0)
        nop
        slt $t1, $a1, $a2
        beq $t1, $zero, L800E9B98
        slt $t3, $a2, $a0
L800E9B90:
        b L800E9BA4
        addu $a1, $a2, $zero
L800E9B98:
        beq $t3, $zero, L800E9BA4
        subu $t4, $zero, $s4
L800E9BA0:
        addu $a0, $a2, $zero
L800E9BA4:
        subu $t4, $zero, $s4
L800E9BA8:
        slt $t1, $a1, $t4
        bne $t1, $zero, L800E9DF8
        slt $t3, $s4, $a0
L800E9BB4:
        bne $t3, $zero, L800E9DF8
        nop
L800E9BBC:
        mfc2 $t1, $16
        mfc2 $v0, $17
        mfc2 $v1, $18
        mfc2 $a0, $19
        slt $t3, $t1, $v0
        beq $t3, $zero, L800E9BE0
        slt $t4, $t1, $v1
L800E9BD8:
        addu $t1, $v0, $zero
        slt $t4, $t1, $v1
L800E9BE0:
        beq $t4, $zero, L800E9BF0
        slt $t3, $t1, $a0
L800E9BE8:
        addu $t1, $v1, $zero
        slt $t3, $t1, $a0
L800E9BF0:
        beq $t3, $zero, L800E9BFC
        nop
L800E9BF8:
        addu $t1, $a0, $zero
L800E9BFC:
        lw $v0, -30($s0)
        lw $v1, -26($s0)
        lw $a0, -22($s0)
        lw $a1, -18($s0)
        sw $v0, 12($t0)
        sw $v1, 24($t0)
        sw $a0, 36($t0)
        sw $a1, 48($t0)
        sra $t1, $t1, 2
        lhu $v0, -14($s0)
        lhu $v1, -10($s0)
        lhu $a0, -6($s0)
        sll $v0, $v0, 3
        addu $v0, $v0, $s3
        sll $v1, $v1, 3
        addu $v1, $v1, $s3
        sll $a0, $a0, 3
        addu $a0, $a0, $s3
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        lwc2 $2, 0($v1)
        lwc2 $3, 4($v1)
        lwc2 $4, 0($a0)
        lwc2 $5, 4($a0)
        nop
        cop2 0x118043F      # NCCT
        lhu $a1, -2($s0)
        nop
        sll $a1, $a1, 3
        addu $a1, $a1, $s3
        nop
        nop
        swc2 $20, 4($t0)
        swc2 $21, 16($t0)
        swc2 $22, 28($t0)
        lwc2 $0, 0($a1)
        lwc2 $1, 4($a1)
        nop
        cop2 0x108041B      # NCCS
        lbu $v1, -31($s0)
        nop
        nop
        nop
        nop
        nop
        swc2 $22, 40($t0)
        sb $v1, 7($t0)
        lui $v0, 0x8014
        lh $v0, -0x45B6($v0)
        addiu $v1, $zero, 12
        bne $v0, $v1, L800E9CEC
        lw $a0, 68($sp)
L800E9CCC:
        lui $v0, 0x8014
        lw $v0, -0x45D8($v0)
        nop
        slti $v1, $v0, 6
        bne $v1, $zero, L800E9CEC
        slti $v1, $v0, 14
L800E9CE4:
        bne $v1, $zero, L800E9D04
        nop
L800E9CEC:
        addiu $v1, $zero, 0x3E
        slt $v0, $t1, $a0
        nop
        beq $v0, $zero, L800E9D04
        nop
L800E9D00:
        sb $v1, 7($t0)
L800E9D04:
        slt $v0, $t1, $fp
L800E9D08:
        beq $v0, $zero, L800E9DB8
        nop
L800E9D10:
        addiu $v0, $zero, 1
        sw $v0, 0($s6)
        lw $t2, 64($sp)
        lhu $a0, -12($s0)
        lhu $a1, -8($s0)
        lhu $a2, -4($s0)
        lhu $a3, 0($s0)
        addiu $v0, $t0, 12
        sw $v0, 16($sp)
        addiu $v0, $t0, 24
        sw $v0, 20($sp)
        addiu $v0, $t0, 36
        sw $v0, 24($sp)
        addiu $v0, $t0, 48
        sw $v0, 28($sp)
        addiu $v0, $t0, 4
        sw $v0, 32($sp)
        addiu $v0, $t0, 16
        sw $v0, 36($sp)
        addiu $v0, $t0, 28
        sw $v0, 40($sp)
        addiu $v0, $t0, 40
        sw $v0, 44($sp)
        sw $t0, 48($sp)
        lw $v1, 4($s7)
        lw $v0, 712($gp)
        sw $s6, 56($sp)
        sll $a0, $a0, 3
        addu $a0, $a0, $s1
        sll $a1, $a1, 3
        addu $a1, $a1, $s1
        sll $a2, $a2, 3
        addu $a2, $a2, $s1
        sll $a3, $a3, 3
        addu $a3, $a3, $s1
        srav $v0, $t1, $v0
        sll $v0, $v0, 2
        addu $v0, $v1, $v0
        jal 0x8010D8FC
        sw $v0, 52($sp)
L800E9DB0:
        b L800E9DF8
        addu $t0, $v0, $zero
L800E9DB8:
        lui $v0, 0x8014
        lw $v0, -0x457C($v0)
        lw $v1, 4($s7)
        lui $a0, 0x00FF
        srav $v0, $t1, $v0
        sll $v0, $v0, 2
        addu $v0, $v1, $v0
        lw $v1, 0($v0)
        ori $a0, $a0, 0xFFFF
        and $v1, $v1, $a0
        lui $a1, 0x0C00
        or $v1, $v1, $a1
        sw $v1, 0($t0)
        and $a1, $t0, $a0
        addiu $t0, $t0, 52
        sw $a1, 0($v0)
L800E9DF8:
        lw $v0, 128($sp)
        addiu $s2, $s2, 1
        addiu $s0, $s0, 36
        slt $v0, $s2, $v0
        bne $v0, $zero, L800E9A00
        nop
L800E9E10:
        lw $ra, 108($sp)
        lw $fp, 104($sp)
        lw $s7, 100($sp)
        lw $s6, 96($sp)
        lw $s5, 92($sp)
        lw $s4, 88($sp)
        lw $s3, 84($sp)
        lw $s2, 80($sp)
        lw $s1, 76($sp)
        lw $s0, 72($sp)
        addu $v0, $t0, $zero
        jr $ra
        addiu $sp, $sp, 112
