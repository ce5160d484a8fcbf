# The guest code of the players' collision pass, rebuilt from its calls, resume points and algorithm, as the translation in translated/game/geometry/collision_pass.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F18F8
func_800F18F8:
        addiu   $sp, $sp, -96
        sw      $s0, 56($sp)
        sw      $s1, 60($sp)
        sw      $s2, 64($sp)
        sw      $s3, 68($sp)
        sw      $s4, 72($sp)
        sw      $s5, 76($sp)
        sw      $s6, 80($sp)
        sw      $s7, 84($sp)
        sw      $ra, 88($sp)
        lui     $v0, 0x8014
        lh      $v0, -0x45B4($v0)       # the player count
        nop
        blez    $v0, b_800F1ABC
        addu    $s0, $zero, $zero
b_800F1934: # game state 12 passes the player by
        lui     $v0, 0x8014
        lh      $v0, -0x45B6($v0)
        li      $v1, 12
        beq     $v0, $v1, b_800F1AA0
        sll     $v1, $s0, 1
b_800F1948: # the record
        addu    $v1, $v1, $s0
        sll     $v1, $v1, 2
        subu    $v1, $v1, $s0
        sll     $v1, $v1, 2
        subu    $v1, $v1, $s0
        sll     $v1, $v1, 6
        lui     $s1, 0x8018
        addiu   $s1, $s1, -0x06A8
        addu    $s1, $v1, $s1
        sh      $zero, 1514($s1)        # the collision flag
        lh      $v0, 1428($s1)          # v = speed / 2, not below 0
        nop
        srl     $v1, $v0, 31
        addu    $v0, $v0, $v1
        sra     $v0, $v0, 1
        bgez    $v0, b_800F1990
        sh      $zero, 16($sp)
b_800F198C:
        addu    $v0, $zero, $zero
b_800F1990: # D = orientation x (0, 0, v)
        sh      $zero, 18($sp)
        sh      $v0, 20($sp)
        addiu   $a0, $s1, 2024
        addiu   $a1, $sp, 16
        jal     0x8010B9FC
        addiu   $a2, $sp, 24
b_800F19A8: # the look-ahead point
        lw      $v0, 24($sp)
        lw      $v1, 1084($s1)
        lw      $a0, 32($sp)
        addu    $v1, $v1, $v0
        sw      $v1, 1084($s1)
        lw      $v1, 1092($s1)
        nop
        addu    $v1, $v1, $a0
        sw      $v1, 1092($s1)
        addiu   $a0, $s1, 1084
        addiu   $a1, $sp, 40
        jal     0x800F1AEC
        addiu   $a2, $sp, 44
b_800F19DC:
        sw      $v0, 48($sp)
        lw      $v0, 40($sp)
        nop
        beq     $v0, $zero, b_800F1A38
        addiu   $a0, $s1, 1084
b_800F19F0: # a hit ahead: pushed back there
        addiu   $a2, $sp, 48
        jal     0x800F1DE4
        addiu   $a1, $sp, 44
b_800F19FC: # back from the look-ahead, flagged
        lw      $v0, 24($sp)
        lw      $v1, 1084($s1)
        li      $a1, 1
        subu    $v1, $v1, $v0
        sw      $v1, 1084($s1)
        sh      $a1, 1514($s1)
        lw      $v0, 32($sp)
        lw      $v1, 1092($s1)
        nop
        subu    $v1, $v1, $v0
        sw      $v1, 1092($s1)
        jal     0x800EDCDC
        addu    $a0, $s0, $zero
b_800F1A30:
        j       b_800F1A5C
        nop
b_800F1A38: # no hit ahead: back to the point
        lw      $v0, 24($sp)
        lw      $v1, 1084($s1)
        lw      $a0, 32($sp)
        subu    $v1, $v1, $v0
        sw      $v1, 1084($s1)
        lw      $v1, 1092($s1)
        nop
        subu    $v1, $v1, $a0
        sw      $v1, 1092($s1)
b_800F1A5C: # the position itself
        addiu   $a0, $s1, 1084
        addiu   $a1, $sp, 40
        nop
        jal     0x800F1AEC
        addiu   $a2, $sp, 44
b_800F1A70:
        sw      $v0, 48($sp)
        lw      $v0, 40($sp)
        nop
        beq     $v0, $zero, b_800F1AA0
        addiu   $a0, $s1, 1084
b_800F1A84:
        addiu   $a2, $sp, 48
        jal     0x800F1DE4
        addiu   $a1, $sp, 44
b_800F1A90:
        li      $v0, 1
        sh      $v0, 1514($s1)
        jal     0x800EDCDC
        addu    $a0, $s0, $zero
b_800F1AA0: # the count read again
        addiu   $s0, $s0, 1
        lui     $v0, 0x8014
        lh      $v0, -0x45B4($v0)
        nop
        slt     $v0, $s0, $v0
        bne     $v0, $zero, b_800F1934
        nop
b_800F1ABC:
        lw      $ra, 88($sp)
        lw      $s7, 84($sp)
        lw      $s6, 80($sp)
        lw      $s5, 76($sp)
        lw      $s4, 72($sp)
        lw      $s3, 68($sp)
        lw      $s2, 64($sp)
        lw      $s1, 60($sp)
        lw      $s0, 56($sp)
        nop
        jr      $ra
        addiu   $sp, $sp, 96
