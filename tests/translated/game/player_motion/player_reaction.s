# The guest code of the player reaction, rebuilt from its calls, resume points and algorithm, as the translation in translated/game/player_motion/player_reaction.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800ED62C
func_800ED62C:
        addiu   $sp, $sp, -128
        sw      $s0, 88($sp)
        sw      $s1, 92($sp)
        sw      $s2, 96($sp)
        sw      $s3, 100($sp)
        sw      $s4, 104($sp)
        sw      $s5, 108($sp)
        sw      $s6, 112($sp)
        sw      $s7, 116($sp)
        sw      $fp, 120($sp)
        sw      $ra, 124($sp)
        addu    $s0, $a0, $zero
        addu    $s2, $a1, $zero
        addu    $s5, $a2, $zero
        addu    $s6, $a3, $zero
        lw      $s3, 144($sp)
        lw      $s4, 148($sp)
        sll     $v0, $a0, 1
        addu    $v0, $v0, $a0
        sll     $v0, $v0, 2
        subu    $v0, $v0, $a0
        sll     $v0, $v0, 2
        subu    $v0, $v0, $a0
        sll     $v0, $v0, 6
        lui     $v1, 0x8018
        addiu   $v1, $v1, -0x06A8
        addu    $s1, $v0, $v1
        sw      $zero, 344($gp)
        sh      $zero, 2218($s1)
        jal     0x800F3F98
        addu    $a0, $s0, $zero
b_800ED6A8:
        sll     $v0, $s0, 2
        addu    $v0, $v0, $gp
        sw      $zero, 412($v0)
        addiu   $v0, $zero, -1
        beq     $s5, $v0, b_800EDCA8
        nop
b_800ED6C0:
        lh      $v0, 0($s3)
        lh      $v1, 2($s3)
        lh      $a0, 4($s3)
        sra     $v0, $v0, 6
        sra     $v1, $v1, 6
        sra     $a0, $a0, 6
        sh      $v0, 1004($gp)
        sh      $v1, 1006($gp)
        sh      $a0, 1008($gp)
        lw      $t0, 0($s6)
        lw      $t1, 4($s6)
        lw      $t2, 8($s6)
        lh      $v0, 1004($gp)
        lh      $v1, 1006($gp)
        lh      $a0, 1008($gp)
        subu    $t0, $t0, $v0
        subu    $t1, $t1, $v1
        subu    $t2, $t2, $a0
        lw      $v0, 532($s1)
        lw      $v1, 536($s1)
        lw      $a0, 540($s1)
        subu    $v0, $v0, $t0
        subu    $v1, $v1, $t1
        subu    $a0, $a0, $t2
        sw      $v0, 24($sp)
        sw      $v1, 28($sp)
        sw      $a0, 32($sp)
        addiu   $a1, $sp, 56
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        jal     0x8010C1EC
        addiu   $a0, $s1, 512
b_800ED758:
        addiu   $a0, $sp, 56
        addiu   $a1, $sp, 24
        jal     0x8010B75C
        addiu   $a2, $sp, 40
b_800ED768:
        lw      $a0, 48($sp)
        lw      $a1, 40($sp)
        jal     0x8011007C
        nop
b_800ED778:
        addiu   $v1, $v0, 1024
        bgez    $v1, b_800ED78C
        addu    $a1, $s2, $zero
b_800ED784:
        addiu   $v0, $zero, 4096
        subu    $v1, $v0, $v1
b_800ED78C:
        bne     $s4, $zero, b_800ED7A4
        sh      $v1, 1218($s1)
b_800ED794:
        jal     0x800F2C84
        addu    $a0, $s0, $zero
b_800ED79C:
        j       b_800ED7B0
        nop
b_800ED7A4:
        addu    $a0, $s0, $zero
        jal     0x800F2DF4
        nop
b_800ED7B0:
        addiu   $v0, $zero, 10
        sh      $v0, 1386($s1)
        lh      $v0, 1160($s1)
        lh      $v1, 1488($s1)
        nop
        slt     $t0, $v0, $v1
        bne     $t0, $zero, b_800ED7D4
        nop
b_800ED7D0:
        sh      $v1, 1160($s1)
b_800ED7D4:
        addiu   $v0, $zero, 2
        bne     $s5, $v0, b_800ED81C
        nop
b_800ED7E0:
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
        jal     0x800E3570
        addu    $a0, $s0, $zero
b_800ED810:
        bne     $v0, $zero, b_800ED81C
        nop
b_800ED818:
        addiu   $s5, $zero, 1
b_800ED81C:
        bne     $s4, $zero, b_800ED880
        nop
b_800ED824:
        lh      $v0, 1418($s1)
        lh      $v1, 1414($s1)
        nop
        slt     $t0, $v0, $v1
        beq     $t0, $zero, b_800ED8D4
        nop
b_800ED83C:
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        jal     0x800E3570
        addu    $a0, $s0, $zero
b_800ED868:
        beq     $v0, $zero, b_800ED8D4
        nop
b_800ED870:
        addiu   $s5, $zero, 2
        sh      $zero, 1412($s1)
        j       b_800ED8D4
        sh      $zero, 1414($s1)
b_800ED880:
        lh      $v0, 1420($s1)
        lh      $v1, 1414($s1)
        nop
        slt     $t0, $v0, $v1
        beq     $t0, $zero, b_800ED8D4
        nop
b_800ED898:
        sh      $zero, 1412($s1)
        sh      $zero, 1414($s1)
        nop
        nop
        nop
        nop
        nop
        jal     0x800E3570
        addu    $a0, $s0, $zero
b_800ED8BC:
        beq     $v0, $zero, b_800ED8CC
        nop
b_800ED8C4:
        j       b_800ED8D4
        addiu   $s5, $zero, 2
b_800ED8CC:
        addiu   $v0, $zero, 200
        sh      $v0, 1382($s1)
b_800ED8D4:
        sll     $v0, $s0, 3
        lui     $v1, 0x8018
        addu    $v1, $v1, $v0
        lh      $v0, 0x4288($v1)
        nop
        blez    $v0, b_800EDC78
        nop
b_800ED8F0:
        addiu   $v0, $zero, 2
        bne     $s5, $v0, b_800EDB4C
        nop
b_800ED8FC:
        addiu   $v0, $zero, 1
        sh      $v0, 1216($s1)
        addiu   $v0, $zero, 2
        sh      $v0, 1506($s1)
        sh      $zero, 1508($s1)
        sw      $zero, 1100($s1)
        sw      $zero, 1104($s1)
        sw      $zero, 1108($s1)
        sh      $zero, 1372($s1)
        sh      $zero, 1380($s1)
        sh      $zero, 1378($s1)
        lh      $v0, 1496($s1)
        nop
        subu    $v0, $zero, $v0
        sw      $v0, 1132($s1)
        lhu     $v0, 1424($s1)
        nop
        sh      $v0, 1382($s1)
        lhu     $v0, 728($gp)
        nop
        sh      $v0, 1214($s1)
        addiu   $v0, $zero, 127
        sw      $v0, 16($sp)
        addu    $a0, $s0, $zero
        addiu   $a1, $zero, 119
        addiu   $a2, $zero, 60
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
        jal     0x800E425C
        addiu   $a3, $zero, 127
b_800ED994:
        lui     $v0, 0x8020
        lw      $v0, -0x4608($v0)
        nop
        beq     $v0, $zero, b_800EDB30
        nop
b_800ED9A8:
        lui     $t0, 0x801F
        lw      $t0, -0x1380($t0)
        nop
        lhu     $v0, 0($t0)
        nop
        sll     $v1, $v0, 4
        addu    $v1, $v1, $v0
        sll     $v1, $v1, 2
        lui     $t1, 0x801F
        addiu   $t1, $t1, -0x1348
        addu    $t1, $t1, $v1
        addiu   $v0, $zero, 2
        sh      $v0, 0($t1)
        sh      $zero, 2($t1)
        lui     $v0, 0x8013
        lw      $v0, -0x15B8($v0)
        nop
        sw      $v0, 4($t1)
        sw      $v0, 8($t1)
        sw      $zero, 16($t1)
        lui     $t2, 0x801B
        addiu   $t2, $t2, -0x32C8
        lw      $v0, 0($t2)
        lw      $v1, 4($t2)
        sw      $v0, 20($t1)
        sw      $v1, 24($t1)
        lw      $v0, 8($t2)
        lw      $v1, 12($t2)
        sw      $v0, 28($t1)
        sw      $v1, 32($t1)
        lw      $v0, 16($t2)
        lw      $v1, 20($t2)
        sw      $v0, 36($t1)
        sw      $v1, 40($t1)
        lw      $v0, 24($t2)
        lw      $v1, 28($t2)
        sw      $v0, 44($t1)
        sw      $v1, 48($t1)
        lw      $v0, 2012($s1)
        lw      $v1, 2016($s1)
        lw      $a0, 2020($s1)
        sw      $v0, 40($t1)
        sw      $v1, 44($t1)
        sw      $a0, 48($t1)
        lui     $v0, 0x6000
        ori     $v0, $v0, 0x0040
        sw      $v0, 52($t1)
        addiu   $t0, $t0, 2
        lui     $at, 0x801F
        sw      $t0, -0x1380($at)
        lui     $v1, 0x8020
        lw      $v0, -0x4608($v1)
        nop
        addiu   $v0, $v0, -1
        sw      $v0, -0x4608($v1)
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
b_800EDB30:
        addu    $a0, $s1, $zero
        addiu   $a1, $zero, 10
        addiu   $a2, $zero, 1
        jal     0x801CD88C
        addu    $a3, $zero, $zero
b_800EDB44:
        j       b_800EDBEC
        addiu   $a1, $zero, 5
b_800EDB4C:
        addiu   $v0, $zero, 1
        bne     $s5, $v0, b_800EDB78
        nop
b_800EDB58:
        addiu   $v0, $zero, 5
        sh      $v0, 1216($s1)
        lhu     $v0, 708($gp)
        nop
        sh      $v0, 1214($s1)
        addiu   $a1, $zero, 6
        j       b_800EDB90
        addiu   $a2, $zero, 1
b_800EDB78:
        sh      $zero, 1216($s1)
        lhu     $v0, 720($gp)
        nop
        sh      $v0, 1214($s1)
        addiu   $a1, $zero, 4
        addu    $a2, $zero, $zero
b_800EDB90:
        addu    $a0, $s1, $zero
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
        jal     0x801CD88C
        addu    $a3, $zero, $zero
b_800EDBE8:
        addiu   $a1, $zero, 3
b_800EDBEC:
        addu    $a0, $s0, $zero
        jal     0x800E501C
        nop
b_800EDBF8:
        lh      $v0, 1216($s1)
        nop
        sll     $v1, $v0, 2
        addu    $v1, $v1, $v0
        lh      $t0, 1004($gp)
        lh      $t1, 1008($gp)
        mult    $t0, $v1
        mflo    $t0
        mult    $t1, $v1
        mflo    $t1
        lh      $v0, 1506($s1)
        nop
        beq     $v0, $zero, b_800EDC60
        nop
b_800EDC30:
        lui     $t2, 0x6666
        ori     $t2, $t2, 0x6667
        mult    $t0, $t2
        mfhi    $t3
        sra     $t3, $t3, 2
        sra     $t4, $t0, 31
        subu    $t0, $t3, $t4
        mult    $t1, $t2
        mfhi    $t3
        sra     $t3, $t3, 2
        sra     $t4, $t1, 31
        subu    $t1, $t3, $t4
b_800EDC60:
        lw      $v0, 1128($s1)
        lw      $v1, 1136($s1)
        addu    $v0, $v0, $t0
        addu    $v1, $v1, $t1
        sw      $v0, 1128($s1)
        sw      $v1, 1136($s1)
b_800EDC78:
        sw      $s5, 344($gp)
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        j       b_800EDCAC
        addiu   $v0, $zero, 1
b_800EDCA8:
        addu    $v0, $zero, $zero
b_800EDCAC:
        lw      $ra, 124($sp)
        lw      $fp, 120($sp)
        lw      $s7, 116($sp)
        lw      $s6, 112($sp)
        lw      $s5, 108($sp)
        lw      $s4, 104($sp)
        lw      $s3, 100($sp)
        lw      $s2, 96($sp)
        lw      $s1, 92($sp)
        lw      $s0, 88($sp)
        jr      $ra
        addiu   $sp, $sp, 128
