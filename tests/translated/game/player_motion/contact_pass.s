# The guest code of the player contact pass, rebuilt from its blocks and algorithm, as the translation in translated/game/player_motion/contact_pass.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800EEC78
b_800EEC78:
        addiu $sp, $sp, -184
        sw $s0, 144($sp)
        sw $s1, 148($sp)
        sw $s2, 152($sp)
        sw $s3, 156($sp)
        sw $s4, 160($sp)
        sw $s5, 164($sp)
        sw $s6, 168($sp)
        sw $s7, 172($sp)
        sw $fp, 176($sp)
        sw $ra, 180($sp)
        lh $v0, 656($gp)
        sw $zero, 120($sp)
        blez $v0, b_800EF18C
        addu $s0, $zero, $zero
b_800EECB4:
        lui $s1, 0x8018
        addiu $s1, $s1, -0x6A8
        lui $s5, 0x8014
        addiu $s5, $s5, -0x4450
b_800EECC4:
        xori $s2, $s0, 1
        sll $v0, $s2, 1
        addu $v0, $v0, $s2
        sll $v0, $v0, 2
        subu $v0, $v0, $s2
        sll $v0, $v0, 2
        subu $v0, $v0, $s2
        sll $v0, $v0, 6
        lui $v1, 0x8018
        addiu $v1, $v1, -0x6A8
        addu $s3, $v0, $v1
        sh $zero, 1510($s1)
        lh $a0, 1282($s1)
        lui $t0, 0x6666
        ori $t0, $t0, 0x6667
        mult $a0, $t0
        sra $a1, $a0, 31
        mfhi $t1
        sra $t1, $t1, 2
        subu $t1, $t1, $a1
        lh $a0, 1282($s3)
        nop
        mult $a0, $t0
        sra $a1, $a0, 31
        mfhi $s6
        sra $s6, $s6, 2
        subu $s6, $s6, $a1
        lw $v0, 20($s1)
        lw $v1, 20($s3)
        addiu $t2, $zero, 2
        sltiu $a0, $v0, 2
        beq $a0, $zero, b_800EED98
        sltiu $a0, $v1, 2
b_800EED48:
        beq $a0, $zero, b_800EED74
        nop
b_800EED50:
        bne $t1, $t2, b_800EED74
        nop
b_800EED58:
        bne $s6, $t2, b_800EED74
        nop
b_800EED60:
        addiu $v0, $zero, 1
        sw $v0, 120($sp)
        addiu $a0, $zero, 350
        b b_800EEDEC
        sw $a0, 0($s5)
b_800EED74:
        lh $a0, 1524($s1)
        addiu $v0, $zero, 1
        bne $a0, $v0, b_800EED8C
        addiu $a0, $zero, 350
b_800EED84:
        b b_800EEDEC
        sw $zero, 0($s5)
b_800EED8C:
        sw $a0, 0($s5)
        b b_800EEDEC
        nop
b_800EED98:
        addiu $a0, $zero, 350
        sw $a0, 0($s5)
        bne $t1, $t2, b_800EEDEC
        nop
b_800EEDA8:
        bne $s6, $t2, b_800EEDEC
        xori $a0, $v0, 2
b_800EEDB0:
        beq $a0, $zero, b_800EEDD8
        xori $a0, $v0, 7
b_800EEDB8:
        beq $a0, $zero, b_800EEDD8
        addiu $a0, $v1, -3
b_800EEDC0:
        sltiu $a0, $a0, 4
        beq $a0, $zero, b_800EEDEC
        nop
b_800EEDCC:
        addiu $a0, $zero, 1
        b b_800EEDEC
        sw $a0, 120($sp)
b_800EEDD8:
        xori $a0, $v1, 2
        beq $a0, $zero, b_800EEDCC
        xori $a0, $v1, 7
b_800EEDE4:
        beq $a0, $zero, b_800EEDCC
        nop
b_800EEDEC:
        lw $v0, 1084($s3)
        lw $v1, 1084($s1)
        nop
        subu $v0, $v0, $v1
        sw $v0, 24($sp)
        sw $zero, 28($sp)
        lw $v0, 1092($s3)
        lw $v1, 1092($s1)
        nop
        subu $v0, $v0, $v1
        sw $v0, 32($sp)
        addiu $a0, $sp, 24
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        jal 0x8010C084
        addiu $a1, $sp, 40
b_800EEF7C:
        lw $a0, 40($sp)
        lw $v0, 44($sp)
        lw $v1, 48($sp)
        addu $a0, $a0, $v0
        jal 0x8010B10C
        addu $a0, $a0, $v1
b_800EEF94:
        addu $s4, $v0, $zero
        lh $v0, 1524($s1)
        nop
        beq $v0, $zero, b_800EF004
        slti $v0, $s4, 350
b_800EEFA8:
        beq $v0, $zero, b_800EF004
        addiu $v1, $zero, 2
b_800EEFB0:
        bne $s6, $v1, b_800EF004
        lw $v0, 20($s3)
b_800EEFB8:
        nop
        xori $v1, $v0, 2
        beq $v1, $zero, b_800EEFD0
        xori $v1, $v0, 7
b_800EEFC8:
        bne $v1, $zero, b_800EF004
        nop
b_800EEFD0:
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        jal 0x801E23E0
        addu $a0, $s2, $zero
b_800EF004:
        lw $v0, 0($s5)
        nop
        slt $v0, $s4, $v0
        beq $v0, $zero, b_800EF16C
        nop
b_800EF018:
        lw $v0, 120($sp)
        nop
        bne $v0, $zero, b_800EF088
        nop
b_800EF028:
        lh $v0, 1282($s1)
        addiu $v1, $zero, 21
        bne $v0, $v1, b_800EF16C
        addiu $v1, $zero, 2
b_800EF038:
        bne $s6, $v1, b_800EF16C
        lw $v0, 20($s1)
b_800EF040:
        lw $v1, 20($s3)
        sltiu $a0, $v0, 2
        bne $a0, $zero, b_800EF16C
        xori $a0, $v0, 2
b_800EF050:
        beq $a0, $zero, b_800EF070
        xori $a0, $v0, 7
b_800EF058:
        beq $a0, $zero, b_800EF070
        sltiu $a0, $v1, 2
b_800EF060:
        bne $a0, $zero, b_800EF164
        nop
b_800EF068:
        b b_800EF16C
        nop
b_800EF070:
        addiu $a0, $v1, -3
        sltiu $a0, $a0, 4
        bne $a0, $zero, b_800EF164
        nop
b_800EF080:
        b b_800EF16C
        nop
b_800EF088:
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        jal 0x801E23E0
        addu $a0, $s0, $zero
b_800EF164:
        jal 0x801E23E0
        addu $a0, $s2, $zero
b_800EF16C:
        addiu $s0, $s0, 1
        addiu $s1, $s1, 2752
        addiu $s5, $s5, 4
        lh $v0, 656($gp)
        nop
        slt $v0, $s0, $v0
        bne $v0, $zero, b_800EECC4
        nop
b_800EF18C:
        addiu $v0, $zero, 1000
        sh $v0, 60($sp)
        sh $zero, 56($sp)
        sh $zero, 58($sp)
        lh $v0, 656($gp)
        nop
        blez $v0, b_800EF70C
        addu $s0, $zero, $zero
b_800EF1AC:
        lui $s1, 0x8018
        addiu $s1, $s1, -0x6A8
        lui $s5, 0x8014
        addiu $s5, $s5, -0x4450
b_800EF1BC:
        lw $v0, 12($s1)
        nop
        bne $v0, $zero, b_800EF6EC
        nop
b_800EF1CC:
        lh $v0, 1518($s1)
        nop
        bne $v0, $zero, b_800EF6EC
        addu $s2, $zero, $zero
b_800EF1DC:
        lui $s3, 0x8018
        addiu $s3, $s3, -0x6A8
        lh $v0, 656($gp)
        nop
        blez $v0, b_800EF6EC
        nop
b_800EF1F4:
        beq $s2, $s0, b_800EF6D0
        nop
b_800EF1FC:
        lw $v0, 12($s3)
        nop
        bne $v0, $zero, b_800EF6D0
        nop
b_800EF20C:
        lh $v0, 1518($s3)
        nop
        bne $v0, $zero, b_800EF6D0
        nop
b_800EF21C:
        lw $v0, 1084($s3)
        lw $v1, 1084($s1)
        nop
        subu $v0, $v0, $v1
        sw $v0, 24($sp)
        sw $zero, 28($sp)
        lw $v0, 1092($s3)
        lw $v1, 1092($s1)
        nop
        subu $v0, $v0, $v1
        sw $v0, 32($sp)
        addiu $a0, $sp, 24
        jal 0x8010C084
        addiu $a1, $sp, 40
b_800EF254:
        lw $a0, 40($sp)
        lw $v0, 44($sp)
        lw $v1, 48($sp)
        addu $a0, $a0, $v0
        jal 0x8010B10C
        addu $a0, $a0, $v1
b_800EF26C:
        lw $v1, 0($s5)
        nop
        slt $v0, $v0, $v1
        beq $v0, $zero, b_800EF6D0
        nop
b_800EF280:
        lh $v0, 1282($s1)
        addiu $v1, $zero, 21
        bne $v0, $v1, b_800EF404
        lw $v0, 20($s1)
b_800EF290:
        nop
        sltiu $v0, $v0, 2
        bne $v0, $zero, b_800EF404
        nop
b_800EF2A0:
        lw $v0, 1128($s1)
        lui $v1, 0x6666
        ori $v1, $v1, 0x6667
        mult $v0, $v1
        sra $v0, $v0, 31
        mfhi $a0
        sra $a0, $a0, 1
        subu $a0, $a0, $v0
        sw $a0, 1128($s1)
        lw $v0, 1136($s1)
        nop
        mult $v0, $v1
        sra $v0, $v0, 31
        mfhi $a0
        sra $a0, $a0, 1
        subu $a0, $a0, $v0
        sw $a0, 1136($s1)
        lhu $v0, 1382($s3)
        nop
        bne $v0, $zero, b_800EF6D0
        nop
b_800EF2F4:
        lhu $v0, 1384($s3)
        nop
        bne $v0, $zero, b_800EF6D0
        nop
b_800EF304:
        lh $s4, 1496($s3)
        nop
        nop
        nop
        nop
        jal 0x800FD29C
        addu $a0, $s4, $zero
b_800EF320:
        addu $a0, $v0, $zero
        addu $a1, $v1, $zero
        addu $a2, $zero, $zero
        jal 0x800FD4EC
        lui $a3, 0x3FF8
b_800EF334:
        addu $a0, $v0, $zero
        jal 0x800FD19C
        addu $a1, $v1, $zero
b_800EF340:
        sh $v0, 1496($s3)
        lhu $v0, 1128($s1)
        lhu $v1, 1132($s1)
        lhu $a0, 1136($s1)
        sh $v0, 128($sp)
        sh $v1, 130($sp)
        sh $a0, 132($sp)
        addiu $v0, $sp, 128
        sw $v0, 16($sp)
        sw $zero, 20($sp)
        addu $a0, $s2, $zero
        lh $a1, 1404($s1)
        addiu $a2, $zero, 2
        addiu $a3, $s1, 532
        nop
        nop
        nop
        jal 0x800ED62C
        nop
b_800EF38C:
        sh $s4, 1496($s3)
        sll $v0, $s2, 3
        lui $v1, 0x8018
        addu $v1, $v1, $v0
        lh $v0, 0x4288($v1)
        nop
        beq $v0, $zero, b_800EF6D0
        nop
b_800EF3AC:
        lh $v0, 1438($s3)
        nop
        bne $v0, $zero, b_800EF6D0
        addiu $v0, $zero, 100
b_800EF3BC:
        sh $v0, 1438($s3)
        addiu $v0, $zero, 127
        sw $v0, 16($sp)
        lw $v0, 20($s3)
        addiu $v1, $zero, 4
        bne $v0, $v1, b_800EF3DC
        addiu $a1, $zero, 122
b_800EF3D8:
        addiu $a1, $zero, 142
b_800EF3DC:
        addu $a0, $s2, $zero
        addiu $a2, $zero, 60
        nop
        nop
        nop
        nop
        jal 0x800E425C
        addiu $a3, $zero, 127
b_800EF3FC:
        b b_800EF6D0
        nop
b_800EF404:
        lui $v0, 0x8018
        lh $v1, -0xB4($v0)
        lh $a0, 0xA0C($v0)
        nop
        or $v1, $v1, $a0
        bne $v1, $zero, b_800EF68C
        nop
b_800EF420:
        lh $v0, 1518($s1)
        nop
        bne $v0, $zero, b_800EF550
        nop
b_800EF430:
        lui $v1, 0x801B
        addiu $v1, $v1, -0x32C8
        lw $t0, 0($v1)
        lw $t1, 4($v1)
        lw $t2, 8($v1)
        lw $t3, 12($v1)
        sw $t0, 80($sp)
        sw $t1, 84($sp)
        sw $t2, 88($sp)
        sw $t3, 92($sp)
        lw $t0, 16($v1)
        lw $t1, 20($v1)
        lw $t2, 24($v1)
        lw $t3, 28($v1)
        sw $t0, 96($sp)
        sw $t1, 100($sp)
        sw $t2, 104($sp)
        lh $a0, 1208($s1)
        sw $t3, 108($sp)
        addiu $a0, $a0, 2048
        jal 0x8010C65C
        addiu $a1, $sp, 80
b_800EF488:
        addiu $a0, $sp, 80
        addiu $a1, $sp, 56
        nop
        jal 0x8010B9FC
        addiu $a2, $sp, 64
b_800EF49C:
        lw $v0, 64($sp)
        lw $a1, 1452($s3)
        lw $a2, 1452($s1)
        mult $v0, $a1
        mflo $v0
        div $zero, $v0, $a2
        bne $a2, $zero, b_800EF4C0
        nop
b_800EF4BC:
        nop
b_800EF4C0:
        addiu $at, $zero, -1
        bne $a2, $at, b_800EF4D8
        lui $at, 0x8000
b_800EF4CC:
        bne $v0, $at, b_800EF4D8
        nop
b_800EF4D4:
        nop
b_800EF4D8:
        mflo $v0
        srl $v1, $v0, 31
        addu $v0, $v0, $v1
        sra $v0, $v0, 1
        lw $v1, 1128($s1)
        nop
        addu $v1, $v1, $v0
        sw $v1, 1128($s1)
        lw $v0, 72($sp)
        nop
        mult $v0, $a1
        mflo $v0
        div $zero, $v0, $a2
        bne $a2, $zero, b_800EF518
        nop
b_800EF514:
        nop
b_800EF518:
        addiu $at, $zero, -1
        bne $a2, $at, b_800EF530
        lui $at, 0x8000
b_800EF524:
        bne $v0, $at, b_800EF530
        nop
b_800EF52C:
        nop
b_800EF530:
        mflo $v0
        srl $v1, $v0, 31
        addu $v0, $v0, $v1
        sra $v0, $v0, 1
        lw $v1, 1136($s1)
        nop
        addu $v1, $v1, $v0
        sw $v1, 1136($s1)
b_800EF550:
        lui $v1, 0x801B
        addiu $v1, $v1, -0x32C8
        lw $t0, 0($v1)
        lw $t1, 4($v1)
        lw $t2, 8($v1)
        lw $t3, 12($v1)
        sw $t0, 80($sp)
        sw $t1, 84($sp)
        sw $t2, 88($sp)
        sw $t3, 92($sp)
        lw $t0, 16($v1)
        lw $t1, 20($v1)
        lw $t2, 24($v1)
        lw $t3, 28($v1)
        sw $t0, 96($sp)
        sw $t1, 100($sp)
        sw $t2, 104($sp)
        lh $a0, 1208($s1)
        sw $t3, 108($sp)
        nop
        nop
        nop
        nop
        nop
        jal 0x8010C65C
        addiu $a1, $sp, 80
b_800EF5B8:
        addiu $a0, $sp, 80
        addiu $a1, $sp, 56
        jal 0x8010B9FC
        addiu $a2, $sp, 64
b_800EF5C8:
        lh $v0, 1518($s3)
        nop
        bne $v0, $zero, b_800EF68C
        nop
b_800EF5D8:
        lw $v0, 64($sp)
        lw $a1, 1452($s1)
        lw $a2, 1452($s3)
        mult $v0, $a1
        mflo $v0
        div $zero, $v0, $a2
        bne $a2, $zero, b_800EF5FC
        nop
b_800EF5F8:
        nop
b_800EF5FC:
        addiu $at, $zero, -1
        bne $a2, $at, b_800EF614
        lui $at, 0x8000
b_800EF608:
        bne $v0, $at, b_800EF614
        nop
b_800EF610:
        nop
b_800EF614:
        mflo $v0
        srl $v1, $v0, 31
        addu $v0, $v0, $v1
        sra $v0, $v0, 1
        lw $v1, 1128($s3)
        nop
        addu $v1, $v1, $v0
        sw $v1, 1128($s3)
        lw $v0, 72($sp)
        nop
        mult $v0, $a1
        mflo $v0
        div $zero, $v0, $a2
        bne $a2, $zero, b_800EF654
        nop
b_800EF650:
        nop
b_800EF654:
        addiu $at, $zero, -1
        bne $a2, $at, b_800EF66C
        lui $at, 0x8000
b_800EF660:
        bne $v0, $at, b_800EF66C
        nop
b_800EF668:
        nop
b_800EF66C:
        mflo $v0
        srl $v1, $v0, 31
        addu $v0, $v0, $v1
        sra $v0, $v0, 1
        lw $v1, 1136($s3)
        nop
        addu $v1, $v1, $v0
        sw $v1, 1136($s3)
b_800EF68C:
        lh $v0, 1326($s1)
        nop
        beq $v0, $zero, b_800EF6AC
        nop
b_800EF69C:
        lh $v0, 1524($s1)
        nop
        beq $v0, $zero, b_800EF6D0
        nop
b_800EF6AC:
        lh $v0, 1524($s3)
        nop
        bne $v0, $zero, b_800EF6D0
        addu $a0, $s0, $zero
b_800EF6BC:
        addu $a1, $s2, $zero
        lw $a2, 120($sp)
        nop
        jal 0x800EE3C8
        nop
b_800EF6D0:
        addiu $s2, $s2, 1
        addiu $s3, $s3, 2752
        lh $v0, 656($gp)
        nop
        slt $v0, $s2, $v0
        bne $v0, $zero, b_800EF1F4
        nop
b_800EF6EC:
        addiu $s0, $s0, 1
        addiu $s1, $s1, 2752
        addiu $s5, $s5, 4
        lh $v0, 656($gp)
        nop
        slt $v0, $s0, $v0
        bne $v0, $zero, b_800EF1BC
        nop
b_800EF70C:
        nop
        nop
        nop
        nop
        lw $ra, 180($sp)
        lw $fp, 176($sp)
        lw $s7, 172($sp)
        lw $s6, 168($sp)
        lw $s5, 164($sp)
        lw $s4, 160($sp)
        lw $s3, 156($sp)
        lw $s2, 152($sp)
        lw $s1, 148($sp)
        lw $s0, 144($sp)
        jr $ra
        addiu $sp, $sp, 184
