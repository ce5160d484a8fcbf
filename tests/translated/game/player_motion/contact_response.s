# The guest code of the player contact response, rebuilt from its calls, resume points and algorithm, as the translation in translated/game/player_motion/contact_response.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800EDCDC
func_800EDCDC:
        addiu   $sp, $sp, -120
        sw      $s0, 80($sp)
        sw      $s1, 84($sp)
        sw      $s2, 88($sp)
        sw      $s3, 92($sp)
        sw      $s4, 96($sp)
        sw      $s5, 100($sp)
        sw      $s6, 104($sp)
        sw      $s7, 108($sp)
        sw      $fp, 112($sp)
        sw      $ra, 116($sp)
        addu    $s0, $a0, $zero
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
        lw      $v0, 1084($s1)
        lw      $v1, 1088($s1)
        lw      $a0, 1092($s1)
        sw      $v0, 532($s1)
        sw      $v1, 536($s1)
        sw      $a0, 540($s1)
        lw      $v0, 4($s1)
        nop
        slti    $v0, $v0, 90
        beq     $v0, $zero, b_800EE300
        nop
b_800EDD60:
        lw      $v0, 8($s1)
        nop
        bgtz    $v0, b_800EE300
        nop
b_800EDD70:
        lh      $v0, 1282($s1)
        addiu   $v1, $zero, 21
        bne     $v0, $v1, b_800EDDA8
        nop
b_800EDD80:
        sw      $zero, 1128($s1)
        sw      $zero, 1136($s1)
        lhu     $v0, 1488($s1)
        nop
        sh      $v0, 1160($s1)
        lh      $v0, 1524($s1)
        addiu   $v1, $zero, 1
        bne     $v0, $v1, b_800EDDA8
        addiu   $v1, $zero, 2
b_800EDDA4:
        sh      $v1, 1524($s1)
b_800EDDA8:
        lhu     $v0, 1322($s1)
        nop
        addiu   $v0, $v0, 5
        sh      $v0, 1322($s1)
        sll     $v0, $v0, 16
        sra     $v0, $v0, 16
        slti    $v0, $v0, 31
        bne     $v0, $zero, b_800EDDD0
        addiu   $v0, $zero, 30
b_800EDDCC:
        sh      $v0, 1322($s1)
b_800EDDD0:
        lw      $v0, 1084($s1)
        lw      $v1, 1340($s1)
        lw      $a0, 1092($s1)
        lw      $a1, 1344($s1)
        subu    $s5, $v0, $v1
        subu    $s6, $a0, $a1
        sw      $v1, 1332($s1)
        sw      $a1, 1336($s1)
        sw      $v0, 1340($s1)
        sw      $a0, 1344($s1)
        lw      $s3, 596($gp)
        nop
        sh      $s3, 1324($s1)
        sll     $v0, $s3, 2
        addu    $v0, $v0, $s3
        sll     $v0, $v0, 2
        lui     $s4, 0x8014
        addiu   $s4, $s4, 0x2F30
        addu    $s4, $s4, $v0
        lh      $v0, 1488($s1)
        addiu   $v1, $zero, 100
        mult    $v0, $v1
        mflo    $v0
        lui     $v1, 0x1B4E
        ori     $v1, $v1, 0x81B5
        mult    $v0, $v1
        mfhi    $v1
        sra     $v1, $v1, 4
        sra     $v0, $v0, 31
        subu    $v1, $v1, $v0
        lh      $v0, 1160($s1)
        nop
        slt     $v0, $v1, $v0
        beq     $v0, $zero, b_800EE1CC
        nop
b_800EDE5C:
        beq     $s3, $zero, b_800EE1CC
        nop
b_800EDE64:
        sll     $v0, $s3, 2
        lui     $v1, 0x8018
        addu    $v1, $v1, $v0
        lw      $v0, -0x2078($v1)
        addiu   $v1, $zero, 1
        bne     $v0, $v1, b_800EDF8C
        nop
b_800EDE80:
        addiu   $a0, $zero, 15
        addiu   $a1, $zero, 60
        addiu   $a2, $zero, 127
        nop
        nop
        nop
        nop
        nop
        nop
        jal     0x800E40F8
        addiu   $a3, $zero, 127
b_800EDEAC:
        addiu   $v0, $zero, -1
        sw      $v0, 16($sp)
        addu    $a0, $s3, $zero
        addu    $a1, $zero, $zero
        addiu   $a2, $zero, -1
        nop
        nop
        jal     0x801B94EC
        addiu   $a3, $s1, 532
b_800EDED0:
        beq     $v0, $zero, b_800EE1CC
        nop
b_800EDED8:
        sll     $v0, $s3, 2
        lui     $v1, 0x8018
        addu    $v1, $v1, $v0
        addiu   $v0, $zero, 2
        sw      $v0, -0x2078($v1)
        sw      $s0, -0x1FB8($v1)
        addu    $a0, $s0, $zero
        nop
        nop
        nop
        jal     0x800E501C
        addiu   $a1, $zero, 6
b_800EDF08:
        lh      $v0, 14($s4)
        addiu   $v1, $zero, 1
        beq     $v0, $v1, b_800EDF3C
        addiu   $a0, $zero, 18
b_800EDF18:
        addiu   $v1, $zero, 3
        beq     $v0, $v1, b_800EDF3C
        addiu   $a0, $zero, 20
b_800EDF24:
        addiu   $v1, $zero, 4
        beq     $v0, $v1, b_800EDF3C
        addiu   $a0, $zero, 21
b_800EDF30:
        addiu   $v1, $zero, 6
        bne     $v0, $v1, b_800EE1CC
        addiu   $a0, $zero, 23
b_800EDF3C:
        addiu   $a1, $zero, 60
        addiu   $a2, $zero, 127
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
        jal     0x800E40F8
        addiu   $a3, $zero, 127
b_800EDF84:
        j       b_800EE1CC
        nop
b_800EDF8C:
        lh      $v0, 0($s4)
        nop
        addiu   $v1, $zero, 1
        bne     $v0, $v1, b_800EE1CC
        nop
b_800EDFA0:
        sh      $s5, 56($sp)
        sh      $zero, 58($sp)
        sh      $s6, 60($sp)
        addiu   $a1, $sp, 24
        nop
        jal     0x8010C1EC
        addiu   $a0, $s1, 512
b_800EDFBC:
        addiu   $a0, $sp, 24
        addiu   $a1, $sp, 56
        nop
        nop
        nop
        jal     0x8010B9FC
        addiu   $a2, $sp, 64
b_800EDFD8:
        lw      $a0, 72($sp)
        lw      $a1, 64($sp)
        jal     0x8011007C
        nop
b_800EDFE8:
        addiu   $v1, $v0, 1024
        slti    $a0, $v1, 2048
        bne     $a0, $zero, b_800EDFFC
        nop
b_800EDFF8:
        addiu   $v1, $v0, -3072
b_800EDFFC:
        slti    $v0, $v1, 228
        beq     $v0, $zero, b_800EE018
        addiu   $s7, $zero, 1
b_800EE008:
        slti    $v0, $v1, -227
        beq     $v0, $zero, b_800EE154
        nop
b_800EE014:
        addiu   $s7, $zero, -1
b_800EE018:
        lh      $v0, 652($gp)
        addiu   $v1, $zero, 1
        bne     $v0, $zero, b_800EE04C
        nop
b_800EE028:
        bne     $s0, $v1, b_800EE04C
        sll     $v0, $s7, 6
b_800EE030:
        sll     $v1, $s7, 3
        subu    $v0, $v0, $v1
        lhu     $v1, 1068($s1)
        nop
        addu    $v1, $v1, $v0
        j       b_800EE1CC
        sh      $v1, 1068($s1)
b_800EE04C:
        sll     $v0, $s7, 5
        sll     $v1, $s7, 1
        addu    $v0, $v0, $v1
        lhu     $v1, 1068($s1)
        nop
        addu    $v1, $v1, $v0
        sh      $v1, 1068($s1)
        lh      $v0, 1488($s1)
        addiu   $v1, $zero, 100
        mult    $v0, $v1
        mflo    $v0
        lui     $v1, 0x8888
        ori     $v1, $v1, 0x8889
        mult    $v0, $v1
        mfhi    $v1
        addu    $v1, $v1, $v0
        sra     $v1, $v1, 6
        sra     $v0, $v0, 31
        subu    $v1, $v1, $v0
        lh      $v0, 1160($s1)
        nop
        slt     $v0, $v1, $v0
        beq     $v0, $zero, b_800EE1CC
        nop
b_800EE0AC:
        lh      $v0, 1328($s1)
        nop
        bne     $v0, $zero, b_800EE1CC
        addiu   $v0, $zero, 20
b_800EE0BC:
        sh      $v0, 1328($s1)
        addu    $a0, $zero, $zero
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
        jal     0x801DA514
        addiu   $a1, $s1, 1084
b_800EE12C:
        addiu   $a0, $zero, 15
        addiu   $a1, $zero, 60
        addiu   $a2, $zero, 127
        jal     0x800E40F8
        addiu   $a3, $zero, 127
b_800EE140:
        addu    $a0, $s0, $zero
        jal     0x800E501C
        addiu   $a1, $zero, 6
b_800EE14C:
        j       b_800EE1CC
        nop
b_800EE154:
        lh      $v0, 1328($s1)
        nop
        bne     $v0, $zero, b_800EE1CC
        addiu   $v0, $zero, 20
b_800EE164:
        sh      $v0, 1328($s1)
        addu    $a0, $zero, $zero
        nop
        nop
        nop
        nop
        nop
        nop
        jal     0x801DA514
        addiu   $a1, $s1, 1084
b_800EE18C:
        addiu   $a0, $zero, 15
        addiu   $a1, $zero, 60
        addiu   $a2, $zero, 127
        jal     0x800E40F8
        addiu   $a3, $zero, 127
b_800EE1A0:
        addu    $a0, $s0, $zero
        jal     0x800E501C
        addiu   $a1, $zero, 6
b_800EE1AC:
        addiu   $v0, $zero, -1
        sw      $v0, 16($sp)
        addu    $a0, $s3, $zero
        lh      $a1, 1406($s1)
        addiu   $a2, $zero, -1
        addiu   $a3, $s1, 532
        jal     0x801B94EC
        nop
b_800EE1CC:
        lh      $v0, 654($gp)
        addiu   $v1, $zero, 11
        bne     $v0, $v1, b_800EE280
        addiu   $v0, $s3, -4
b_800EE1DC:
        sltiu   $v0, $v0, 8
        beq     $v0, $zero, b_800EE280
        nop
b_800EE1E8:
        lh      $v0, 1382($s1)
        nop
        bne     $v0, $zero, b_800EE280
        nop
b_800EE1F8:
        lh      $v0, 1384($s1)
        nop
        bne     $v0, $zero, b_800EE280
        nop
b_800EE208:
        lh      $v0, 1548($s1)
        nop
        bne     $v0, $zero, b_800EE280
        nop
b_800EE218:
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
        jal     0x801DECDC
        addu    $a0, $s0, $zero
b_800EE258:
        lh      $v0, 1328($s1)
        addiu   $v1, $zero, 20
        bne     $v0, $zero, b_800EE280
        addiu   $a0, $zero, 62
b_800EE268:
        sh      $v1, 1328($s1)
        addiu   $a1, $zero, 60
        addiu   $a2, $zero, 127
        nop
        jal     0x800E40F8
        addiu   $a3, $zero, 127
b_800EE280:
        lh      $v0, 652($gp)
        addiu   $v1, $zero, 1
        bne     $v0, $zero, b_800EE298
        nop
b_800EE290:
        beq     $s0, $v1, b_800EE300
        nop
b_800EE298:
        lh      $v0, 1160($s1)
        addiu   $v1, $zero, 100
        mult    $v0, $v1
        mflo    $v0
        lui     $v1, 0x8888
        ori     $v1, $v1, 0x8889
        mult    $v0, $v1
        mfhi    $v1
        addu    $v1, $v1, $v0
        sra     $v1, $v1, 6
        sra     $v0, $v0, 31
        subu    $v1, $v1, $v0
        sh      $v1, 1160($s1)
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
b_800EE300:
        lw      $ra, 116($sp)
        lw      $fp, 112($sp)
        lw      $s7, 108($sp)
        lw      $s6, 104($sp)
        lw      $s5, 100($sp)
        lw      $s4, 96($sp)
        lw      $s3, 92($sp)
        lw      $s2, 88($sp)
        lw      $s1, 84($sp)
        lw      $s0, 80($sp)
        jr      $ra
        addiu   $sp, $sp, 120
