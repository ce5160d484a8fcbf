# The guest code of the sine and cosine, 0x8010AE8C-0x8010AFFB, as the
# translations in translated/game/math/game_sincos.cpp read it; linked at
# 0x8010AE8C (.org places each routine).
        .set noreorder
        .set noat
        .text
sin:                                    # 0x8010AE8C
        addiu   $sp, $sp, -24
        bltz    $a0, sin_neg
        sw      $ra, 16($sp)
        jal     sin4096
        andi    $a0, $a0, 0xFFF
        j       sin_out
        nop
sin_neg:                                # 0x8010AEA8
        subu    $a0, $zero, $a0
        jal     sin4096
        andi    $a0, $a0, 0xFFF
        subu    $v0, $zero, $v0
sin_out:                                # 0x8010AEB8
        lw      $ra, 16($sp)
        addiu   $sp, $sp, 24
        jr      $ra
        nop
        .org    0x8010AEC8 - 0x8010AE8C
sin4096:                                # 0x8010AEC8
        slti    $v0, $a0, 2049
        beq     $v0, $zero, s_2049
        slti    $v0, $a0, 1025
        beq     $v0, $zero, s_1025
        sll     $v0, $a0, 1
        lui     $at, 0x8013
        addu    $at, $at, $v0
        lh      $v0, 0x416C($at)
        j       s_done
        nop
s_1025:                                 # 0x8010AEF0
        addiu   $v0, $zero, 2048
        subu    $v0, $v0, $a0
        sll     $v0, $v0, 1
        lui     $at, 0x8013
        addu    $at, $at, $v0
        lh      $v0, 0x416C($at)
        j       s_done
        nop
s_2049:                                 # 0x8010AF10
        slti    $v0, $a0, 3073
        bne     $v0, $zero, s_3072
        sll     $v0, $a0, 1
        addiu   $v0, $zero, 4096
        subu    $v0, $v0, $a0
        sll     $v0, $v0, 1
        lui     $at, 0x8013
        addu    $at, $at, $v0
        lh      $v0, 0x416C($at)
        j       s_done
        subu    $v0, $zero, $v0
s_3072:                                 # 0x8010AF3C
        lui     $at, 0x8013
        addu    $at, $at, $v0
        lh      $v0, 0x316C($at)
        nop
        subu    $v0, $zero, $v0
s_done:                                 # 0x8010AF50
        jr      $ra
        nop
        .org    0x8010AF5C - 0x8010AE8C
cos:                                    # 0x8010AF5C
        bgez    $a0, c_abs
        nop
        subu    $a0, $zero, $a0
c_abs:                                  # 0x8010AF68
        andi    $a0, $a0, 0xFFF
        slti    $v0, $a0, 2049
        beq     $v0, $zero, c_2049
        slti    $v0, $a0, 1025
        beq     $v0, $zero, c_1025
        addiu   $v0, $zero, 1024
        subu    $v0, $v0, $a0
        sll     $v0, $v0, 1
        lui     $at, 0x8013
        addu    $at, $at, $v0
        lh      $v0, 0x416C($at)
        j       c_done
        nop
c_1025:                                 # 0x8010AF9C
        sll     $v0, $a0, 1
        lui     $at, 0x8013
        addu    $at, $at, $v0
        lh      $v0, 0x396C($at)
        j       c_done
        subu    $v0, $zero, $v0
c_2049:                                 # 0x8010AFB4
        slti    $v0, $a0, 3073
        bne     $v0, $zero, c_3072
        addiu   $v0, $zero, 3072
        sll     $v0, $a0, 1
        lui     $at, 0x8013
        addu    $at, $at, $v0
        lh      $v0, 0x296C($at)
        j       c_done
        nop
c_3072:                                 # 0x8010AFD8
        subu    $v0, $v0, $a0
        sll     $v0, $v0, 1
        lui     $at, 0x8013
        addu    $at, $at, $v0
        lh      $v0, 0x416C($at)
        nop
        subu    $v0, $zero, $v0
c_done:                                 # 0x8010AFF4
        jr      $ra
        nop
