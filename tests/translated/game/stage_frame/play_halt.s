# The guest code of the play-halt tests and the halt button check, rebuilt from their interfaces and algorithm, as the translation in translated/game/stage_frame/play_halt.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800E67B4
func_800E67B4:
        lui     $v0, 0x8014
        lw      $v0, -0x474C($v0)
        nop
        slti    $v0, $v0, 2
        beq     $v0, $zero, func_800E683C
        addiu   $v0, $zero, 1
b_800E67CC:
        lui     $v0, 0x8014
        lw      $v0, -0x4314($v0)
        nop
        slti    $v1, $v0, 9
        beq     $v1, $zero, func_800E6838
        lui     $v0, 0x8018
b_800E67E4:
        lw      $v1, -0x06A4($v0)
        lui     $a0, 0x8018
        slti    $v1, $v1, 90
        beq     $v1, $zero, func_800E683C
        addiu   $v0, $zero, 1
b_800E67F8:
        lw      $v1, 0x041C($a0)
        nop
        slti    $v1, $v1, 90
        beq     $v1, $zero, func_800E683C
        addiu   $v0, $zero, 1
b_800E680C:
        lw      $v1, -0x069C($a0)
        nop
        bne     $v1, $zero, func_800E683C
        addiu   $v0, $zero, 1
b_800E681C:
        lw      $v1, 0x0424($a0)
        nop
        bne     $v1, $zero, func_800E683C
        addiu   $v0, $zero, 1
b_800E682C:
        addu    $v0, $zero, $zero
        jr      $ra
        nop
func_800E6838:
        addiu   $v0, $zero, 1
func_800E683C:
        lui     $v1, 0x8018
        sh      $zero, -0x00BA($v1)
        sh      $zero, 0x0A06($v1)
        jr      $ra
        nop
func_800E6850:
        lui     $v0, 0x8014
        lw      $v0, -0x474C($v0)
        nop
        slti    $v0, $v0, 2
        beq     $v0, $zero, func_800E68D8
        addiu   $v0, $zero, 1
b_800E6868:
        lui     $v0, 0x8014
        lw      $v0, -0x4314($v0)
        nop
        slti    $v1, $v0, 9
        beq     $v1, $zero, func_800E68D4
        lui     $v0, 0x8018
b_800E6880:
        lw      $v1, -0x06A4($v0)
        lui     $a0, 0x8018
        slti    $v1, $v1, 90
        beq     $v1, $zero, func_800E68D8
        addiu   $v0, $zero, 1
b_800E6894:
        lw      $v1, 0x041C($a0)
        nop
        slti    $v1, $v1, 90
        beq     $v1, $zero, func_800E68D8
        addiu   $v0, $zero, 1
b_800E68A8:
        lw      $v1, -0x06A0($a0)
        nop
        bne     $v1, $zero, func_800E68D8
        addiu   $v0, $zero, 1
b_800E68B8:
        lw      $v1, 0x0420($a0)
        nop
        bne     $v1, $zero, func_800E68D8
        addiu   $v0, $zero, 1
b_800E68C8:
        addu    $v0, $zero, $zero
        jr      $ra
        nop
func_800E68D4:
        addiu   $v0, $zero, 1
func_800E68D8:
        lui     $v1, 0x8018
        sh      $zero, -0x00BA($v1)
        sh      $zero, 0x0A06($v1)
        jr      $ra
        nop
func_800E68EC:
        addiu   $sp, $sp, -24
        sw      $s0, 16($sp)
        addiu   $s0, $zero, 1
        sw      $ra, 20($sp)
        jal     0x800E67B4
        nop
b_800E6904:
        beq     $v0, $s0, b_800E6920
        nop
b_800E690C:
        lui     $v0, 0x8014
        lw      $v0, -0x474C($v0)
        nop
        bne     $v0, $s0, b_800E69B4
        nop
b_800E6920:
        jal     0x800E67B4
        nop
b_800E6928:
        bne     $v0, $s0, b_800E69AC
        nop
b_800E6930:
        lui     $v0, 0x8014
        lw      $v0, -0x4538($v0)
        lui     $v1, 0x8014
        lw      $v1, -0x4534($v1)
        nop
        or      $v0, $v0, $v1
        andi    $v0, $v0, 0x40
        beq     $v0, $zero, b_800E69AC
        nop
b_800E6954:
        lui     $v1, 0x8014
        lw      $v1, -0x4314($v1)
        nop
        addiu   $v0, $zero, 9
        bne     $v1, $v0, b_800E698C
        nop
b_800E696C:
        lui     $v0, 0x8014
        lw      $v0, -0x4318($v0)
        nop
        beq     $v0, $zero, b_800E69AC
        addiu   $v0, $zero, 5
b_800E6980:
        lui     $at, 0x8014
        j       b_800E69AC
        sw      $v0, -0x430C($at)
b_800E698C:
        addiu   $v0, $v1, -6
        sltiu   $v0, $v0, 3
        bne     $v0, $zero, b_800E69A4
        addiu   $v0, $zero, 90
b_800E699C:
        bne     $v1, $v0, b_800E69AC
        nop
b_800E69A4:
        lui     $at, 0x8014
        sw      $s0, -0x4674($at)
b_800E69AC:
        lui     $at, 0x8014
        sw      $s0, -0x474C($at)
b_800E69B4:
        lw      $ra, 20($sp)
        lw      $s0, 16($sp)
        addiu   $sp, $sp, 24
        jr      $ra
        nop
