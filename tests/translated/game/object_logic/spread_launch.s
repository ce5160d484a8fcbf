# The guest code of the spread launch, rebuilt from its blocks, calls and algorithm, as the translation in translated/game/object_logic/spread_launch.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F58AC
func_800F58AC:
        addiu   $sp, $sp, -144
        sw      $s0, 104($sp)
        sw      $s1, 108($sp)
        sw      $s2, 112($sp)
        sw      $s3, 116($sp)
        sw      $s4, 120($sp)
        sw      $s5, 124($sp)
        sw      $s6, 128($sp)
        sw      $s7, 132($sp)
        sw      $ra, 136($sp)
        addu    $s0, $a0, $zero
        addu    $s1, $a1, $zero
        lh      $s2, 8($s1)
        lui     $v0, 0x8014
        lwl     $v1, -0x482D($v0)
        lwr     $v1, -0x4830($v0)
        lwl     $a0, -0x4829($v0)
        lwr     $a0, -0x482C($v0)
        swl     $v1, 27($sp)
        swr     $v1, 24($sp)
        swl     $a0, 31($sp)
        swr     $a0, 28($sp)
        lh      $s4, -0x4828($v0)
        lh      $s6, -0x4826($v0)
        lh      $s7, -0x4824($v0)
        lw      $v1, 32($s1)
        lw      $a0, 36($s1)
        lw      $a1, 40($s1)
        lw      $a2, 44($s1)
        sw      $v1, 56($sp)
        sw      $a0, 60($sp)
        sw      $a1, 64($sp)
        sw      $a2, 68($sp)
        lw      $v1, 48($s1)
        lw      $a0, 52($s1)
        lw      $a1, 56($s1)
        lw      $a2, 60($s1)
        sw      $v1, 72($sp)
        sw      $a0, 76($sp)
        sw      $a1, 80($sp)
        sw      $a2, 84($sp)
        bltz    $s2, b_800F5970
        addu    $s3, $zero, $zero
        lui     $v0, 0x8014
        lh      $v0, -0x45B4($v0)
        nop
        slt     $v0, $s2, $v0
        bne     $v0, $zero, b_800F598C
        nop
b_800F5970:  # no valid target: M keeps its orientation
        addiu   $a0, $sp, 56
        addiu   $a1, $sp, 24
        addiu   $a2, $sp, 40
        jal     0x8010B9FC
        nop
        j       b_800F5A00
        nop
b_800F598C:  # d = the target's point - M's translation
        sll     $v0, $s2, 1
        addu    $v0, $v0, $s2
        sll     $v0, $v0, 2
        subu    $v0, $v0, $s2
        sll     $v0, $v0, 2
        subu    $v0, $v0, $s2
        sll     $v0, $v0, 6
        lui     $at, 0x8018
        addiu   $at, $at, -0x6A8
        addu    $v1, $v0, $at
        addiu   $v1, $v1, 1980
        lw      $v0, 0($v1)
        lw      $a0, 4($v1)
        lw      $a1, 8($v1)
        lw      $a2, 76($sp)
        lw      $a3, 80($sp)
        lw      $t0, 84($sp)
        subu    $v0, $v0, $a2
        subu    $a0, $a0, $a3
        subu    $a1, $a1, $t0
        sw      $v0, 40($sp)
        sw      $a0, 44($sp)
        sw      $a1, 48($sp)
        addiu   $a0, $sp, 40
        jal     0x8010B23C
        addiu   $a1, $sp, 40
        addiu   $a0, $sp, 40
        jal     0x801C7D94
        addiu   $a1, $sp, 56
b_800F5A00:  # s1 = p's pool
        sll     $v0, $s0, 1
        addu    $v0, $v0, $s0
        sll     $v0, $v0, 3
        addu    $v0, $v0, $s0
        sll     $v0, $v0, 4
        subu    $v0, $v0, $s0
        sll     $v0, $v0, 4
        lui     $at, 0x8018
        addiu   $at, $at, 0x0ED8
        addu    $s1, $v0, $at
b_800F5A28:  # pass s3: a free slot, or the sound
        jal     0x801B63E8
        addu    $a0, $s0, $zero
        lwl     $t0, 27($sp)
        lwr     $t0, 24($sp)
        lwl     $t1, 31($sp)
        lwr     $t1, 28($sp)
        swl     $t0, 99($sp)
        swr     $t0, 96($sp)
        swl     $t1, 103($sp)
        swr     $t1, 100($sp)
        bltz    $v0, b_800F5BB4
        nop
        sll     $a0, $v0, 3
        subu    $a0, $a0, $v0
        sll     $a0, $a0, 3
        addu    $a0, $a0, $v0
        sll     $a0, $a0, 2
        addu    $s5, $s1, $a0
        lhu     $v0, 24($sp)
        nop
        addu    $v0, $v0, $s4
        sh      $v0, 96($sp)
        lhu     $v0, 26($sp)
        nop
        addu    $v0, $v0, $s6
        sh      $v0, 98($sp)
        lhu     $v0, 28($sp)
        nop
        addu    $v0, $v0, $s7
        sh      $v0, 100($sp)
        lhu     $v0, 30($sp)
        nop
        sh      $v0, 102($sp)
        sll     $v0, $s4, 16
        sra     $v0, $v0, 18
        sh      $v0, 88($sp)
        sll     $v0, $s6, 16
        sra     $v0, $v0, 18
        sh      $v0, 90($sp)
        sll     $v0, $s7, 16
        sra     $v0, $v0, 18
        sh      $v0, 92($sp)
        lui     $v0, 0x8014
        lhu     $v0, -0x4822($v0)
        nop
        sh      $v0, 94($sp)
        nop
        nop
        nop
        nop
        nop
        sll     $v0, $s0, 1
        addu    $v0, $v0, $s0
        sll     $v0, $v0, 2
        subu    $v0, $v0, $s0
        sll     $v0, $v0, 2
        subu    $v0, $v0, $s0
        sll     $v0, $v0, 6
        lui     $at, 0x8018
        addiu   $at, $at, -0x6A8
        addu    $a3, $v0, $at
        addu    $a0, $s5, $zero
        lui     $a1, 0x8013
        addiu   $a1, $a1, 0x0778
        jal     0x800F6994
        addiu   $a2, $zero, 112
        sw      $zero, 16($sp)
        addu    $a0, $s5, $zero
        addiu   $a1, $sp, 56
        addu    $a2, $zero, $zero
        jal     0x800F6A18
        addiu   $a3, $sp, 96
        addu    $a0, $s5, $zero
        addu    $a1, $s2, $zero
        addu    $a2, $zero, $zero
        jal     0x800F6E90
        addiu   $a3, $sp, 88
        bne     $s3, $zero, b_800F5B74
        addiu   $v0, $zero, 1
        subu    $s6, $zero, $s6
        sll     $s6, $s6, 16
        j       b_800F5BA4
        sra     $s6, $s6, 16
b_800F5B74:  # after pass 1: (y, 0, z); after pass 2: x negated
        bne     $s3, $v0, b_800F5B90
        addiu   $v0, $zero, 2
        subu    $s4, $zero, $s6
        sll     $s4, $s4, 16
        sra     $s4, $s4, 16
        j       b_800F5BA4
        addu    $s6, $zero, $zero
b_800F5B90:
        bne     $s3, $v0, b_800F5BA4
        nop
        subu    $s4, $zero, $s4
        sll     $s4, $s4, 16
        sra     $s4, $s4, 16
b_800F5BA4:
        addiu   $s3, $s3, 1
        slti    $v0, $s3, 4
        bne     $v0, $zero, b_800F5A28
        nop
b_800F5BB4:
        addiu   $a0, $zero, 25
        addiu   $a1, $zero, 1
        addiu   $a2, $zero, 61
        addiu   $v0, $zero, 127
        sw      $v0, 16($sp)
        jal     0x800F6278
        addiu   $a3, $zero, 127
        lw      $ra, 136($sp)
        lw      $s7, 132($sp)
        lw      $s6, 128($sp)
        lw      $s5, 124($sp)
        lw      $s4, 120($sp)
        lw      $s3, 116($sp)
        lw      $s2, 112($sp)
        lw      $s1, 108($sp)
        lw      $s0, 104($sp)
        jr      $ra
        addiu   $sp, $sp, 144
