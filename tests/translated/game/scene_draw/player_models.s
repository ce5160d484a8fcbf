# The guest code of the player models pass, rebuilt from its interfaces and algorithm, as the translation in translated/game/scene_draw/player_models.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800E77BC
func_800E77BC:
        addiu   $sp, $sp, -136
        sw      $ra, 0x84($sp)
        sw      $fp, 0x80($sp)
        sw      $s7, 0x7C($sp)
        sw      $s6, 0x78($sp)
        sw      $s5, 0x74($sp)
        sw      $s4, 0x70($sp)
        sw      $s3, 0x6C($sp)
        sw      $s2, 0x68($sp)
        sw      $s1, 0x64($sp)
        sw      $s0, 0x60($sp)
        sw      $a0, 0x88($sp)
        lui     $v1, 0x8014
        lh      $v1, -0x45B4($v1)
        lui     $v0, 0x8014
        lh      $v0, -0x45B6($v0)
        addiu   $a0, $zero, 12
        bne     $v0, $a0, b_800E780C
        nop
b_800E7808:
        addiu   $v1, $zero, 1
b_800E780C:
        sw      $v1, 0x50($sp)
        blez    $v1, b_800E79F8
        addu    $s0, $zero, $zero
b_800E7818:
        lui     $s1, 0x8018
        addiu   $s1, $s1, -0x06A8
        lui     $s4, 0x8018
        addiu   $s4, $s4, -0x28C8
        addiu   $v0, $s1, 0x013C
        sw      $v0, 0x58($sp)
b_800E7830:
        lw      $v0, 8($s1)
        addiu   $v1, $zero, 10
        beq     $v0, $v1, b_800E79D0
        nop
b_800E7840:
        lh      $v0, 0x0568($s1)
        nop
        beq     $v0, $zero, b_800E7878
        nop
b_800E7850:
        lw      $v0, 4($s1)
        nop
        slti    $v0, $v0, 90
        beq     $v0, $zero, b_800E7878
        nop
b_800E7864:
        lhu     $v0, 0x0568($s1)
        nop
        andi    $v0, $v0, 2
        bne     $v0, $zero, b_800E79D0
        nop
b_800E7878:
        lh      $v0, 0x08A6($s1)
        nop
        beq     $v0, $zero, b_800E78B0
        nop
b_800E7888:
        lw      $v0, 0x08B0($s1)
        nop
        andi    $v0, $v0, 1
        beq     $v0, $zero, b_800E78B0
        addu    $a0, $s0, $zero
b_800E789C:
        lw      $a1, 0x88($sp)
        jal     0x800F5BFC
        nop
b_800E78A8:
        bne     $v0, $zero, b_800E79D0
        nop
b_800E78B0:
        lw      $v0, 0x58($sp)
        addu    $s2, $zero, $zero
        sw      $v0, 0x54($sp)
        addu    $s3, $s4, $zero
        addu    $s5, $s1, $zero
b_800E78C4:
        addiu   $v0, $zero, 3
        bne     $s2, $v0, b_800E78E8
        nop
b_800E78D0:
        lw      $v0, 0x14($s1)
        addiu   $v1, $zero, 6
        beq     $v0, $v1, b_800E79B8
        nop
b_800E78E0:
        j       b_800E7918
        nop
b_800E78E8:
        addiu   $v0, $zero, 4
        bne     $s2, $v0, b_800E7918
        nop
b_800E78F4:
        lw      $v0, 0x14($s1)
        nop
        slti    $v1, $v0, 9
        beq     $v1, $zero, b_800E79B8
        addiu   $v1, $zero, 3
b_800E7908:
        beq     $v0, $v1, b_800E79B8
        addiu   $v1, $zero, 7
b_800E7910:
        beq     $v0, $v1, b_800E79B8
        nop
b_800E7918:
        lh      $s6, 0($s3)
        addiu   $v0, $zero, -1
        beq     $s6, $v0, b_800E79D0
        nop
b_800E7928:
        lw      $a0, 0x80($s5)
        addiu   $a1, $sp, 16
        jal     0x80114BBC
        addiu   $a2, $sp, 48
b_800E7938:
        jal     0x80112EC4
        addiu   $a0, $sp, 16
b_800E7940:
        jal     0x80112E98
        addiu   $a0, $sp, 48
b_800E7948:
        sll     $v0, $s6, 1
        addu    $v0, $v0, $s6
        sll     $s7, $v0, 3
        lui     $v0, 0x8014
        lh      $v0, -0x45B8($v0)
        nop
        beq     $v0, $zero, b_800E7990
        nop
b_800E7968:
        lw      $v0, 0x88($sp)
        nop
        beq     $v0, $zero, b_800E7990
        nop
b_800E7978:
        lw      $a0, 0x54($sp)
        lui     $a1, 0x8014
        lw      $a1, -0x45D0($a1)
        addu    $a0, $a0, $s7
        j       b_800E79A8
        addiu   $a1, $a1, 0xE0
b_800E7990:
        addiu   $a0, $s1, 0x7C
        addu    $a0, $a0, $s7
        lui     $a1, 0x8014
        lw      $a1, -0x45D0($a1)
        nop
        addiu   $a1, $a1, 0xCC
b_800E79A8:
        lui     $a2, 0x8014
        lw      $a2, -0x457C($a2)
        jal     0x80114F54
        nop
b_800E79B8:
        addiu   $s2, $s2, 1
        addiu   $s3, $s3, 2
        addiu   $s5, $s5, 24
        slti    $v0, $s2, 5
        bne     $v0, $zero, b_800E78C4
        nop
b_800E79D0:
        lw      $v0, 0x58($sp)
        lw      $v1, 0x50($sp)
        addiu   $s0, $s0, 1
        addiu   $s1, $s1, 2752
        addiu   $s4, $s4, 72
        addiu   $v0, $v0, 2752
        sw      $v0, 0x58($sp)
        slt     $v1, $s0, $v1
        bne     $v1, $zero, b_800E7830
        nop
b_800E79F8:
        lw      $ra, 0x84($sp)
        lw      $fp, 0x80($sp)
        lw      $s7, 0x7C($sp)
        lw      $s6, 0x78($sp)
        lw      $s5, 0x74($sp)
        lw      $s4, 0x70($sp)
        lw      $s3, 0x6C($sp)
        lw      $s2, 0x68($sp)
        lw      $s1, 0x64($sp)
        lw      $s0, 0x60($sp)
        jr      $ra
        addiu   $sp, $sp, 136
b_800E7A28:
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
