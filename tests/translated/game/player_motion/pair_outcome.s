# The guest code of the players' pair contact outcome, rebuilt from its blocks and algorithm, as the translation in translated/game/player_motion/pair_outcome.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800EE3C8
func_800EE3C8:
        addiu $sp, $sp, -128
        sw $s0, 96($sp)
        addu $s0, $a0, $zero
        sw $s1, 100($sp)
        addu $s1, $a1, $zero
        sw $s2, 104($sp)
        sw $s3, 108($sp)
        sw $s4, 112($sp)
        sw $s5, 116($sp)
        sw $ra, 120($sp)
        addu $t0, $a2, $zero
        nop
        sll $v0, $s0, 1
        addu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 6
        lui $s4, 0x8018
        addiu $s4, $s4, -0x6A8
        addu $s2, $v0, $s4
        sll $v0, $s1, 1
        addu $v0, $v0, $s1
        sll $v0, $v0, 2
        subu $v0, $v0, $s1
        sll $v0, $v0, 2
        subu $v0, $v0, $s1
        sll $v0, $v0, 6
        lui $v1, 0x8018
        addiu $v1, $v1, -0x6A8
        addu $s3, $v0, $v1
        lh $v0, 1488($s2)
        nop
        lh $v1, 1160($s2)
        nop
        sll $a0, $v0, 1
        addu $a0, $a0, $v0
        sll $a0, $a0, 3
        addu $a0, $a0, $v0
        sll $a0, $a0, 2
        lui $a1, 0x8888
        ori $a1, $a1, 0x8889
        mult $a0, $a1
        nop
        nop
        mfhi $a2
        addu $a2, $a2, $a0
        sra $a2, $a2, 6
        sra $a3, $a0, 31
        subu $a2, $a2, $a3
        slt $v0, $a2, $v1
        bne $v0, $zero, b_800EE4B8
        nop
b_800EE4A0:
        lh $v0, 1524($s2)
        nop
        bne $v0, $zero, b_800EE4B8
        nop
b_800EE4B0:
        beq $t0, $zero, b_800EE7BC
        nop
b_800EE4B8:
        lh $v0, 1382($s3)
        nop
        bne $v0, $zero, b_800EE850
        nop
b_800EE4C8:
        lh $v0, 1384($s3)
        nop
        bne $v0, $zero, b_800EE850
        nop
b_800EE4D8:
        lh $v1, 1524($s2)
        nop
        addiu $v0, $zero, 2
        bne $v1, $v0, b_800EE554
        nop
b_800EE4EC:
        lw $v0, 8($s3)
        nop
        bne $v0, $zero, b_800EE850
        nop
b_800EE4FC:
        lh $v0, 1524($s3)
        nop
        bne $v0, $zero, b_800EE850
        nop
b_800EE50C:
        lh $v0, 1518($s3)
        nop
        bne $v0, $zero, b_800EE850
        addiu $v0, $zero, 50
b_800EE51C:
        sh $v0, 1518($s3)
        lh $a1, 1404($s2)
        nop
        jal 0x800F2C84
        addu $a0, $s1, $zero
b_800EE530:
        addiu $a0, $zero, 17
        addiu $a1, $zero, 60
        addiu $a2, $zero, 127
        jal 0x800E40F8
        addiu $a3, $zero, 127
b_800EE544:
        jal 0x800EE330
        addu $a0, $s1, $zero
b_800EE54C:
        j b_800EE850
        nop
b_800EE554:
        lh $v0, 1326($s2)
        nop
        bne $v0, $zero, b_800EE5C0
        addiu $v0, $zero, 10
b_800EE564:
        lw $v1, 20($s2)
        sh $v0, 1326($s2)
        addiu $v1, $v1, -6
        sltiu $v1, $v1, 2
        bne $v1, $zero, b_800EE5C0
        nop
b_800EE57C:
        bne $t0, $zero, b_800EE5B4
        nop
b_800EE584:
        lh $v0, 1506($s2)
        nop
        bne $v0, $zero, b_800EE5B4
        addiu $v0, $zero, 1
b_800EE594:
        lh $v1, 1496($s2)
        sh $v0, 1506($s2)
        sh $zero, 1508($s2)
        subu $v0, $zero, $v1
        srl $v1, $v0, 31
        addu $v0, $v0, $v1
        sra $v0, $v0, 1
        sw $v0, 1104($s2)
b_800EE5B4:
        addu $a0, $s0, $zero
        jal 0x800E501C
        addiu $a1, $zero, 7
b_800EE5C0:
        lh $v0, 1326($s3)
        nop
        bne $v0, $zero, b_800EE708
        nop
b_800EE5D0:
        lh $v0, 1518($s3)
        nop
        bne $v0, $zero, b_800EE708
        addiu $v0, $zero, 10
b_800EE5E0:
        sll $v1, $s1, 1
        addu $v1, $v1, $s1
        sll $v1, $v1, 2
        subu $v1, $v1, $s1
        sll $v1, $v1, 2
        subu $v1, $v1, $s1
        sll $v1, $v1, 6
        lui $t1, 0x8018
        addiu $t1, $t1, -0x6A8
        addu $v1, $v1, $t1
        sh $v0, 1326($v1)
        nop
        addu $a0, $s1, $zero
        jal 0x800E501C
        addiu $a1, $zero, 7
b_800EE61C:
        lw $v0, 532($s3)
        lw $v1, 532($s2)
        nop
        subu $v0, $v0, $v1
        sw $v0, 16($sp)
        lw $v0, 536($s3)
        lw $v1, 536($s2)
        nop
        subu $v0, $v0, $v1
        sw $v0, 20($sp)
        lw $v0, 540($s3)
        lw $v1, 540($s2)
        nop
        subu $v0, $v0, $v1
        sw $v0, 24($sp)
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        addiu $a0, $s3, 512
        jal 0x8010C1EC
        addiu $a1, $sp, 32
b_800EE684:
        addiu $a0, $sp, 32
        addiu $a1, $sp, 16
        jal 0x8010B75C
        addiu $a2, $sp, 64
b_800EE694:
        lw $a0, 72($sp)
        lw $a1, 64($sp)
        jal 0x8011007C
        nop
b_800EE6A4:
        addiu $v0, $v0, 1024
        bgez $v0, b_800EE6B8
        nop
b_800EE6B0:
        addiu $v1, $zero, 4096
        subu $v0, $v1, $v0
b_800EE6B8:
        lw $v1, 20($s3)
        nop
        addiu $v1, $v1, -6
        sltiu $v1, $v1, 2
        beq $v1, $zero, b_800EE6FC
        nop
b_800EE6D0:
        lui $v1, 0x51EB
        ori $v1, $v1, 0x851F
        mult $v0, $v1
        sra $a0, $v0, 31
        mfhi $v1
        sra $v1, $v1, 4
        subu $v1, $v1, $a0
        sh $v1, 1218($s3)
        addiu $v0, $zero, 10
        j b_800EE708
        sh $v0, 1214($s3)
b_800EE6FC:
        sh $v0, 1218($s3)
        addiu $v0, $zero, 30
        sh $v0, 1214($s3)
b_800EE708:
        lh $v1, 1326($s2)
        addiu $v0, $zero, 10
        bne $v1, $v0, b_800EE7BC
        nop
b_800EE718:
        sll $t2, $s0, 1
        addu $t2, $t2, $s0
        sll $t2, $t2, 2
        subu $t2, $t2, $s0
        sll $t2, $t2, 2
        subu $t2, $t2, $s0
        sll $t2, $t2, 6
        lui $t1, 0x8018
        addiu $t1, $t1, -0x6A8
        addu $t2, $t2, $t1
        sll $t3, $s1, 1
        addu $t3, $t3, $s1
        sll $t3, $t3, 2
        subu $t3, $t3, $s1
        sll $t3, $t3, 2
        subu $t3, $t3, $s1
        sll $t3, $t3, 6
        lui $t1, 0x8018
        addiu $t1, $t1, -0x6A8
        addu $t3, $t3, $t1
        nop
        lw $v0, 1980($t2)
        lw $v1, 1980($t3)
        nop
        addu $v0, $v0, $v1
        sra $a1, $v0, 1
        sw $a1, 80($sp)
        lw $v0, 1984($t2)
        lw $v1, 1984($t3)
        nop
        addu $v0, $v0, $v1
        sra $a2, $v0, 1
        sw $a2, 84($sp)
        lw $v0, 1988($t2)
        lw $v1, 1988($t3)
        nop
        addu $v0, $v0, $v1
        sra $a3, $v0, 1
        sw $a3, 88($sp)
        jal 0x801DAAAC
        addiu $a0, $sp, 80
b_800EE7BC:
        lh $v0, 1488($s2)
        lh $v1, 1160($s2)
        sll $a0, $v0, 1
        addu $a0, $a0, $v0
        sll $a0, $a0, 3
        addu $a0, $a0, $v0
        sll $a0, $a0, 2
        lui $a1, 0x8888
        ori $a1, $a1, 0x8889
        mult $a0, $a1
        mfhi $a2
        addu $a2, $a2, $a0
        sra $a2, $a2, 6
        sra $a3, $a0, 31
        subu $a2, $a2, $a3
        slt $v0, $a2, $v1
        bne $v0, $zero, b_800EE850
        nop
b_800EE804:
        lh $v0, 1326($s2)
        nop
        bne $v0, $zero, b_800EE850
        addiu $v0, $zero, 10
b_800EE814:
        sll $t2, $s0, 1
        addu $t2, $t2, $s0
        sll $t2, $t2, 2
        subu $t2, $t2, $s0
        sll $t2, $t2, 2
        subu $t2, $t2, $s0
        sll $t2, $t2, 6
        lui $t1, 0x8018
        addiu $t1, $t1, -0x6A8
        addu $t2, $t2, $t1
        sh $v0, 1326($t2)
        nop
        addu $a0, $s0, $zero
        jal 0x800E501C
        addiu $a1, $zero, 8
b_800EE850:
        sll $t2, $s0, 1
        addu $t2, $t2, $s0
        sll $t2, $t2, 2
        subu $t2, $t2, $s0
        sll $t2, $t2, 2
        subu $t2, $t2, $s0
        sll $t2, $t2, 6
        lui $t1, 0x8018
        addiu $t1, $t1, -0x6A8
        addu $t2, $t2, $t1
        lh $v0, 1160($t2)
        nop
        srl $v1, $v0, 31
        addu $v0, $v0, $v1
        sra $v0, $v0, 1
        sh $v0, 1160($t2)
        nop
        addu $v0, $s2, $zero
        lw $ra, 120($sp)
        lw $s5, 116($sp)
        lw $s4, 112($sp)
        lw $s3, 108($sp)
        lw $s2, 104($sp)
        lw $s1, 100($sp)
        lw $s0, 96($sp)
        jr $ra
        addiu $sp, $sp, 128
