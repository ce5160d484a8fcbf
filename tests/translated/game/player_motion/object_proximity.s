# The guest code of the object proximity pass, rebuilt from its blocks and algorithm, as the translation in translated/game/player_motion/object_proximity.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F01B0
b_800F01B0:
        addiu $sp, $sp, -144
        lw $v0, 156($gp)
        sw $s0, 104($sp)
        sw $s1, 108($sp)
        sw $s2, 112($sp)
        sw $s3, 116($sp)
        sw $s4, 120($sp)
        sw $s5, 124($sp)
        sw $s6, 128($sp)
        sw $s7, 132($sp)
        sw $fp, 136($sp)
        sw $ra, 140($sp)
        beq $v0, $zero, b_800F074C
        nop
b_800F01E8:
        lh $v0, 656($gp)
        nop
b_800F01F0:
        addu $s0, $zero, $zero
        lui $s6, 0x8018
        addiu $s6, $s6, -0x27F0
        addu $fp, $zero, $zero
        nop
        blez $v0, b_800F074C
        nop
b_800F020C:
        lh $v0, 656($gp)
        nop
        blez $v0, b_800F06E0
        addu $s1, $zero, $zero
b_800F021C:
        sll $s3, $s1, 1
        addu $s3, $s3, $s1
        sll $s3, $s3, 2
        subu $s3, $s3, $s1
        sll $s3, $s3, 2
        subu $s3, $s3, $s1
        sll $s3, $s3, 6
        lui $t1, 0x8018
        addiu $t1, $t1, -0x6A8
        addu $s3, $s3, $t1
        lw $v0, 20($s3)
        lui $v1, 0x8013
        sll $v0, $v0, 3
        addu $v1, $v1, $v0
        lh $s5, -0x2C26($v1)
        beq $s1, $s0, b_800F0490
        nop
b_800F0260:
        lh $v0, 1382($s3)
        nop
        bne $v0, $zero, b_800F0490
        nop
b_800F0270:
        lh $v0, 1384($s3)
        nop
        bne $v0, $zero, b_800F0490
        nop
b_800F0280:
        lh $v0, 1506($s3)
        addiu $v1, $zero, 2
        beq $v0, $v1, b_800F0490
        nop
b_800F0290:
        lh $v0, 1518($s3)
        nop
        bne $v0, $zero, b_800F0490
        nop
b_800F02A0:
        lw $v0, 1980($s3)
        lw $v1, 1984($s3)
        lw $a0, 1988($s3)
        sw $v0, 24($sp)
        sw $v1, 28($sp)
        sw $a0, 32($sp)
        addu $s2, $zero, $zero
        addu $s4, $s6, $zero
b_800F02C0:
        lbu $v0, 0($s4)
        nop
        beq $v0, $zero, b_800F0480
        nop
b_800F02D0:
        lbu $v0, 5($s4)
        nop
        beq $v0, $zero, b_800F0480
        nop
b_800F02E0:
        lw $v0, 24($sp)
        lw $v1, 16($s4)
        nop
        subu $t2, $v0, $v1
        sw $t2, 40($sp)
        lw $v0, 28($sp)
        lw $v1, 20($s4)
        nop
        subu $t3, $v0, $v1
        sw $t3, 44($sp)
        lw $v0, 32($sp)
        lw $v1, 24($s4)
        nop
        subu $t4, $v0, $v1
        sw $t4, 48($sp)
        lhu $v0, 6($s4)
        nop
        addu $s7, $v0, $s5
        bgez $t2, b_800F0334
        addu $v0, $t2, $zero
b_800F0330:
        subu $v0, $zero, $t2
b_800F0334:
        slt $v0, $s7, $v0
        bne $v0, $zero, b_800F0480
        nop
b_800F0340:
        bgez $t3, b_800F034C
        addu $v0, $t3, $zero
b_800F0348:
        subu $v0, $zero, $t3
b_800F034C:
        slt $v0, $s7, $v0
        bne $v0, $zero, b_800F0480
        nop
b_800F0358:
        bgez $t4, b_800F0364
        addu $v0, $t4, $zero
b_800F0360:
        subu $v0, $zero, $t4
b_800F0364:
        slt $v0, $s7, $v0
        bne $v0, $zero, b_800F0480
        nop
b_800F0370:
        mtc2 $t2, $9
        mtc2 $t3, $10
        mtc2 $t4, $11
        nop
        nop
        cop2 0xA00428
        swc2 $25, 56($sp)
        swc2 $26, 60($sp)
        swc2 $27, 64($sp)
        lw $v0, 56($sp)
        lw $v1, 60($sp)
        lw $a0, 64($sp)
        mult $s7, $s7
        addu $v0, $v0, $v1
        addu $v0, $v0, $a0
        mflo $v1
        slt $v0, $v0, $v1
        beq $v0, $zero, b_800F0480
        nop
b_800F03BC:
        addiu $a0, $sp, 40
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        jal 0x8010B228
        addiu $a1, $sp, 72
b_800F03E4:
        lh $v0, 1372($s3)
        lw $s7, 8($s4)
        beq $v0, $zero, b_800F0448
        nop
b_800F03F4:
        lw $v0, 20($s3)
        nop
        slti $v1, $v0, 9
        bne $v1, $zero, b_800F040C
        nop
b_800F0408:
        addu $v0, $zero, $zero
b_800F040C:
        lh $v1, 12($s4)
        sll $v0, $v0, 2
        beq $v1, $zero, b_800F0424
        lui $v1, 0x8013
b_800F041C:
        j b_800F0428
        addiu $v1, $v1, -0x271C
b_800F0424:
        addiu $v1, $v1, -0x273C
b_800F0428:
        addu $v1, $v1, $v0
        lw $v0, 0($v1)
        nop
        mult $v0, $s7
        mflo $s7
        sra $s7, $s7, 12
        beq $s7, $zero, b_800F074C
        nop
b_800F0448:
        lh $v0, 12($s4)
        lbu $v1, 5($s4)
        sw $v0, 20($sp)
        nop
        addiu $v0, $v1, -1
        sltiu $v1, $v0, 5
        beq $v1, $zero, b_800F0618
        sll $v0, $v0, 2
b_800F0468:
        lui $at, 0x800E
        addu $at, $at, $v0
        lw $v0, 0x1CFC($at)
        nop
        jr $v0
        nop
b_800F0480:
        addiu $s2, $s2, 1
        slti $v0, $s2, 28
        bne $v0, $zero, b_800F02C0
        addiu $s4, $s4, 32
b_800F0490:
        lh $v0, 656($gp)
        addiu $s1, $s1, 1
        slt $v0, $s1, $v0
        bne $v0, $zero, b_800F021C
        nop
b_800F04A4:
        j b_800F06E0
        nop
b_800F04AC:
        addu $a0, $s1, $zero
        addu $a1, $s7, $zero
        addiu $a2, $zero, 1
        addiu $a3, $s4, 16
        addiu $v0, $sp, 72
        sw $v0, 16($sp)
        jal 0x800ED62C
        nop
b_800F04CC:
        lhu $v0, 6($s4)
        nop
        sltiu $v0, $v0, 1001
        bne $v0, $zero, b_800F0644
        nop
b_800F04E0:
        sltu $a0, $zero, $s1
        addiu $a0, $a0, 1
        nop
        jal 0x801D769C
        addu $a1, $zero, $zero
b_800F04F4:
        j b_800F0644
        nop
b_800F04FC:
        addu $a0, $s1, $zero
        addu $a1, $s7, $zero
        addiu $a2, $zero, 1
        addiu $a3, $s4, 16
        addiu $v0, $sp, 72
        sw $v0, 16($sp)
        jal 0x800ED62C
        nop
b_800F051C:
        beq $v0, $zero, b_800F0644
        nop
b_800F0524:
        lh $v0, 1214($s3)
        lh $v1, 1546($s3)
        nop
        slt $v1, $v0, $v1
        bne $v1, $zero, b_800F0644
        nop
b_800F053C:
        sh $v0, 1546($s3)
        j b_800F0644
        nop
b_800F0548:
        addu $a0, $s1, $zero
        addu $a1, $s7, $zero
        addiu $a2, $zero, 1
        addiu $a3, $s4, 16
        addiu $v0, $sp, 72
        sw $v0, 16($sp)
        jal 0x800ED62C
        nop
b_800F0568:
        beq $v0, $zero, b_800F0644
        nop
b_800F0570:
        lh $v0, 1214($s3)
        lh $v1, 1548($s3)
        nop
        slt $v1, $v0, $v1
        bne $v1, $zero, b_800F0644
        nop
b_800F0588:
        sh $v0, 1548($s3)
        j b_800F0644
        nop
b_800F0594:
        lhu $v0, 6($s4)
        nop
        sltiu $v0, $v0, 1001
        bne $v0, $zero, b_800F05BC
        nop
b_800F05A8:
        sltu $a0, $zero, $s1
        addiu $a0, $a0, 1
        nop
        jal 0x801D769C
        addu $a1, $zero, $zero
b_800F05BC:
        addu $a0, $s1, $zero
        addu $a1, $s7, $zero
        addiu $a2, $zero, 1
        addiu $a3, $s4, 16
        addiu $v0, $sp, 72
        sw $v0, 16($sp)
        jal 0x800ED62C
        nop
b_800F05DC:
        beq $v0, $zero, b_800F0644
        nop
b_800F05E4:
        lh $v0, 1214($s3)
        lh $v1, 1544($s3)
        nop
        slt $v1, $v0, $v1
        bne $v1, $zero, b_800F0644
        nop
b_800F05FC:
        sh $v0, 1544($s3)
        j b_800F0644
        nop
b_800F0608:
        addiu $a2, $zero, 1
        nop
        j b_800F0628
        nop
b_800F0618:
        addu $a0, $s4, $zero
        jal 0x800F0780
        addu $a1, $s1, $zero
b_800F0624:
        addu $a2, $v0, $zero
b_800F0628:
        addu $a0, $s1, $zero
        addu $a1, $s7, $zero
        addiu $a3, $s4, 16
        addiu $v0, $sp, 72
        sw $v0, 16($sp)
        jal 0x800ED62C
        nop
b_800F0644:
        sll $v0, $s1, 3
        lui $v1, 0x8018
        addiu $v1, $v1, 0x4288
        addu $v0, $v0, $v1
        lh $v0, 0($v0)
        nop
        beq $v0, $zero, b_800F06CC
        nop
b_800F0664:
        lw $v1, 344($gp)
        addiu $v0, $zero, 2
        beq $v1, $v0, b_800F06CC
        nop
b_800F0674:
        lh $v0, 1440($s3)
        nop
        bne $v0, $zero, b_800F06CC
        addiu $v0, $zero, 100
b_800F0684:
        sh $v0, 1440($s3)
        addiu $v0, $zero, 127
        sw $v0, 16($sp)
        addu $a0, $s1, $zero
        addiu $a1, $zero, 118
        addiu $a2, $zero, 60
        nop
        jal 0x800E425C
        addiu $a3, $zero, 127
b_800F06A8:
        jal 0x800F6890
        addu $a0, $s4, $zero
b_800F06B0:
        andi $v0, $v0, 0xFFFF
        bne $v0, $zero, b_800F06CC
        addiu $a0, $zero, 33
b_800F06BC:
        addiu $a1, $zero, 60
        addiu $a2, $zero, 127
        jal 0x800E40F8
        addiu $a3, $zero, 127
b_800F06CC:
        addiu $fp, $fp, 1
        sw $fp, 84($sp)
        nop
        j b_800F0480
        nop
b_800F06E0:
        addiu $s0, $s0, 1
        sw $s0, 80($sp)
        lh $v0, 656($gp)
        nop
        nop
        nop
        slt $v0, $s0, $v0
        beq $v0, $zero, b_800F0744
        nop
b_800F0704:
        sll $v1, $s0, 3
        subu $v1, $v1, $s0
        sll $v1, $v1, 7
        lui $v0, 0x8018
        addiu $v0, $v0, -0x27F0
        addu $s6, $v1, $v0
        sw $s6, 88($sp)
        lh $v0, 656($gp)
        nop
        nop
        nop
        nop
        bgtz $v0, b_800F021C
        addu $s1, $zero, $zero
b_800F073C:
        j b_800F06E0
        nop
b_800F0744:
        j b_800F0750
        addu $v0, $fp, $zero
b_800F074C:
        addu $v0, $zero, $zero
b_800F0750:
        lw $ra, 140($sp)
        lw $fp, 136($sp)
        lw $s7, 132($sp)
        lw $s6, 128($sp)
        lw $s5, 124($sp)
        lw $s4, 120($sp)
        lw $s3, 116($sp)
        lw $s2, 112($sp)
        lw $s1, 108($sp)
        lw $s0, 104($sp)
        jr $ra
        addiu $sp, $sp, 144
