# The guest code of the square root, the reciprocal-root pair and the
# normalisation entries, 0x8010B10C-0x8010B29B, as the translations in
# translated/game/math/game_sqrt.cpp read it; linked at 0x8010B10C. The
# normalisation core at 0x8010B29C is the test's stub.
        .set noreorder
        .set noat
        .text
sqrt:                                   # 0x8010B10C
        mtc2    $a0, $30
        nop
        nop
        mfc2    $v0, $31
        addiu   $at, $zero, 32
        beq     $v0, $at, sqrt_zero
        nop
        andi    $t0, $v0, 1
        addiu   $at, $zero, -2
        and     $t2, $v0, $at
        addiu   $t1, $zero, 31
        subu    $t1, $t1, $t2
        sra     $t1, $t1, 1
        addiu   $t3, $t2, -24
        bltz    $t3, sq_right
        nop
        sllv    $t4, $a0, $t3
        j       sq_look
sq_right:                               # 0x8010B154
        addiu   $t3, $zero, 24
        subu    $t3, $t3, $t2
        srav    $t4, $a0, $t3
sq_look:                                # 0x8010B160
        addiu   $t4, $t4, -64
        sll     $t4, $t4, 1
        lui     $t5, 0x8013
        addu    $t5, $t5, $t4
        lh      $t5, 0x497C($t5)
        nop
        sllv    $t5, $t5, $t1
        srl     $v0, $t5, 12
        jr      $ra
        nop
sqrt_zero:                              # 0x8010B188
        jr      $ra
        addiu   $v0, $zero, 0
        .org    0x8010B19C - 0x8010B10C
rsqrt:                                  # 0x8010B19C
        mtc2    $a0, $30
        nop
        nop
        mfc2    $v0, $31
        addiu   $at, $zero, 32
        beq     $v0, $at, rsqrt_none
        nop
        beq     $v0, $zero, rsqrt_none
        nop
        andi    $t0, $v0, 1
        addiu   $at, $zero, -2
        and     $t2, $v0, $at
        addiu   $t1, $zero, 31
        subu    $t1, $t1, $t2
        sra     $t1, $t1, 1
        addiu   $t3, $t2, -24
        bltz    $t3, rs_right
        nop
        sllv    $t4, $a0, $t3
        j       rs_look
rs_right:                               # 0x8010B1EC
        addiu   $t3, $zero, 24
        subu    $t3, $t3, $t2
        srav    $t4, $a0, $t3
rs_look:                                # 0x8010B1F8
        addiu   $t4, $t4, -64
        sll     $t4, $t4, 1
        lui     $t5, 0x8013
        addu    $t5, $t5, $t4
        lh      $t5, 0x4B10($t5)
        sw      $t1, 0($a2)
        sw      $t5, 0($a1)
        addiu   $v0, $zero, 1
        jr      $ra
        nop
rsqrt_none:                             # 0x8010B220
        jr      $ra
        addiu   $v0, $zero, -1
long_to_short:                          # 0x8010B228
        lw      $t0, 0($a0)
        lw      $t1, 4($a0)
        lw      $t2, 8($a0)
        j       short_tail
        nop
long_to_long:                           # 0x8010B23C
        lw      $t0, 0($a0)
        lw      $t1, 4($a0)
        lw      $t2, 8($a0)
        addu    $a3, $ra, $zero
        jal     0x8010B29C
        nop
        sw      $t0, 0($a1)
        sw      $t1, 4($a1)
        sw      $t2, 8($a1)
        addu    $ra, $a3, $zero
        jr      $ra
        nop
short_to_short:                         # 0x8010B26C
        lh      $t0, 0($a0)
        lh      $t1, 2($a0)
        lh      $t2, 4($a0)
short_tail:                             # 0x8010B278
        addu    $a3, $ra, $zero
        jal     0x8010B29C
        nop
        sh      $t0, 0($a1)
        sh      $t1, 2($a1)
        sh      $t2, 4($a1)
        addu    $ra, $a3, $zero
        jr      $ra
        nop
