# The guest code of the world objects pass, rebuilt from its interfaces and algorithm, as the translation in generated/game/scene_draw/world_objects.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800E730C
func_800E730C:
        addiu   $sp, $sp, -120
        sw      $ra, 0x74($sp)
        sw      $fp, 0x70($sp)
        sw      $s7, 0x6C($sp)
        sw      $s6, 0x68($sp)
        sw      $s5, 0x64($sp)
        sw      $s4, 0x60($sp)
        sw      $s3, 0x5C($sp)
        sw      $s2, 0x58($sp)
        sw      $s1, 0x54($sp)
        sw      $s0, 0x50($sp)
        lui     $v0, 0x8014
        lh      $v0, -0x45B8($v0)
        lui     $at, 0x8014
        sw      $a0, -0x45CC($at)
        addiu   $s6, $zero, 0xCC
        bne     $v0, $zero, b_800E735C
        addiu   $s7, $zero, 0
b_800E7354:
        j       b_800E7368
        addiu   $s7, $zero, 1
b_800E735C:
        beq     $a0, $zero, b_800E7368
        nop
b_800E7364:
        addiu   $s6, $zero, 0xE0
b_800E7368:
        lui     $v0, 0x8014
        lw      $v0, -0x4608($v0)
        nop
        blez    $v0, b_800E7488
        addu    $s0, $zero, $zero
b_800E737C:
        lui     $s1, 0x8014
        addiu   $s1, $s1, 0x2F30
        lui     $s2, 0x8018
        addiu   $s2, $s2, -0x20F0
        addiu   $s5, $zero, 9
b_800E7390:
        lh      $v1, 0($s1)
        nop
        beq     $v1, $s5, b_800E7468
        addiu   $v0, $v1, -10
b_800E73A0:
        beq     $s7, $zero, b_800E73CC
        sltiu   $a0, $v0, 3
b_800E73A8:
        beq     $a0, $zero, b_800E73CC
        nop
b_800E73B0:
        lui     $a0, 0x8018
        lh      $a0, 0x08BA($a0)
        nop
        bne     $a0, $v0, b_800E7468
        addu    $s3, $s0, $zero
b_800E73C4:
        j       b_800E7400
        nop
b_800E73CC:
        addiu   $a0, $zero, 8
        beq     $v1, $a0, b_800E7400
        addu    $s3, $s0, $zero
b_800E73D8:
        lw      $a0, 0($s2)
        nop
        bne     $a0, $zero, b_800E7400
        addiu   $a1, $zero, 1
b_800E73E8:
        bne     $v1, $a1, b_800E7468
        nop
b_800E73F0:
        lh      $a0, 2($s1)
        nop
        beq     $a0, $zero, b_800E7468
        addu    $s3, $s0, $a0
b_800E7400:
        sll     $v0, $s3, 2
        addu    $v0, $v0, $s3
        sll     $v1, $v0, 2
        addu    $v0, $v0, $v1
        sll     $v0, $v0, 2
        lui     $s4, 0x8018
        addiu   $s4, $s4, -0x1578
        addu    $s4, $s4, $v0
        lw      $a0, 8($s4)
        addiu   $a1, $sp, 16
        jal     0x80114BBC
        addiu   $a2, $sp, 48
b_800E7430:
        jal     0x80112EC4
        addiu   $a0, $sp, 16
b_800E7438:
        jal     0x80112E98
        addiu   $a0, $sp, 48
b_800E7440:
        lui     $at, 0x8014
        sw      $s3, -0x45D8($at)
        lui     $a1, 0x8014
        lw      $a1, -0x45D0($a1)
        lui     $a2, 0x8014
        lw      $a2, -0x457C($a2)
        addu    $a1, $a1, $s6
        lui     $a3, 0x1F80
        jal     0x8011F11C
        addiu   $a0, $s4, 4
b_800E7468:
        lui     $v0, 0x8014
        lw      $v0, -0x4608($v0)
        addiu   $s0, $s0, 1
        addiu   $s1, $s1, 20
        addiu   $s2, $s2, 4
        slt     $v0, $s0, $v0
        bne     $v0, $zero, b_800E7390
        nop
b_800E7488:
        lw      $ra, 0x74($sp)
        lw      $fp, 0x70($sp)
        lw      $s7, 0x6C($sp)
        lw      $s6, 0x68($sp)
        lw      $s5, 0x64($sp)
        lw      $s4, 0x60($sp)
        lw      $s3, 0x5C($sp)
        lw      $s2, 0x58($sp)
        lw      $s1, 0x54($sp)
        lw      $s0, 0x50($sp)
        jr      $ra
        addiu   $sp, $sp, 120
b_800E74B8:
        .rept   193
        nop
        .endr
