# The guest code of the world objects pass, rebuilt from its interfaces and algorithm, as the translation in translated/game/scene_draw/world_objects.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800E730C
func_800E730C:
        addiu   $sp, $sp, -0x78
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
        beq     $v0, $zero, b_800E73DC
        nop
b_800E7350:
        bne     $a0, $zero, b_800E7698
        nop
b_800E7358:
        j       b_800E7550
        nop
b_800E7360:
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
b_800E73DC:
        lui     $v0, 0x8014
        lw      $v0, -0x4608($v0)
        nop
        blez    $v0, b_800E7788
        addu    $s0, $zero, $zero
b_800E73F0:
        lui     $s1, 0x8014
        addiu   $s1, $s1, 0x2F30
        lui     $s2, 0x8018
        addiu   $s2, $s2, -0x20F0
        addiu   $s5, $zero, 0x9
b_800E7404:
        lh      $v1, 0x0($s1)
        nop
        beq     $v1, $s5, b_800E74D8
        addiu   $v0, $v1, -0xA
b_800E7414:
        sltiu   $a0, $v0, 0x3
        beq     $a0, $zero, b_800E743C
        nop
b_800E7420:
        lui     $a0, 0x8018
        lh      $a0, 0x8BA($a0)
        nop
        bne     $a0, $v0, b_800E74D8
        addu    $s3, $s0, $zero
b_800E7434:
        j       b_800E7470
        nop
b_800E743C:
        addiu   $a0, $zero, 0x8
        beq     $v1, $a0, b_800E7470
        addu    $s3, $s0, $zero
b_800E7448:
        lw      $a0, 0x0($s2)
        nop
        bne     $a0, $zero, b_800E7470
        addiu   $a1, $zero, 0x1
b_800E7458:
        bne     $v1, $a1, b_800E74D8
        nop
b_800E7460:
        lh      $a0, 0x2($s1)
        nop
        beq     $a0, $zero, b_800E74D8
        addu    $s3, $s0, $a0
b_800E7470:
        sll     $v0, $s3, 2
        addu    $v0, $v0, $s3
        sll     $v1, $v0, 2
        addu    $v0, $v0, $v1
        sll     $v0, $v0, 2
        lui     $s4, 0x8018
        addiu   $s4, $s4, -0x1578
        addu    $s4, $s4, $v0
        lw      $a0, 0x8($s4)
        addiu   $a1, $sp, 0x10
        jal     0x80114BBC
        addiu   $a2, $sp, 0x30
b_800E74A0:
        jal     0x80112EC4
        addiu   $a0, $sp, 0x10
b_800E74A8:
        jal     0x80112E98
        addiu   $a0, $sp, 0x30
b_800E74B0:
        lui     $at, 0x8014
        sw      $s3, -0x45D8($at)
        lui     $a1, 0x8014
        lw      $a1, -0x45D0($a1)
        lui     $a2, 0x8014
        lw      $a2, -0x457C($a2)
        addiu   $a1, $a1, 0xCC
        lui     $a3, 0x1F80
        jal     0x8011F11C
        addiu   $a0, $s4, 0x4
b_800E74D8:
        lui     $v0, 0x8014
        lw      $v0, -0x4608($v0)
        addiu   $s0, $s0, 0x1
        addiu   $s1, $s1, 0x14
        addiu   $s2, $s2, 0x4
        slt     $v0, $s0, $v0
        bne     $v0, $zero, b_800E7404
        nop
b_800E74F8:
        j       b_800E7788
        nop
b_800E7500:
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
b_800E7550:
        lui     $v0, 0x8014
        lw      $v0, -0x4608($v0)
        nop
        blez    $v0, b_800E7788
        addu    $s0, $zero, $zero
b_800E7564:
        lui     $s1, 0x8014
        addiu   $s1, $s1, 0x2F30
        lui     $s2, 0x8018
        addiu   $s2, $s2, -0x20F0
        addiu   $s5, $zero, 0x9
b_800E7578:
        lh      $v1, 0x0($s1)
        nop
        beq     $v1, $s5, b_800E7620
        addiu   $a0, $zero, 0x8
b_800E7588:
        beq     $v1, $a0, b_800E75B8
        addu    $s3, $s0, $zero
b_800E7590:
        lw      $a0, 0x0($s2)
        nop
        bne     $a0, $zero, b_800E75B8
        addiu   $a1, $zero, 0x1
b_800E75A0:
        bne     $v1, $a1, b_800E7620
        nop
b_800E75A8:
        lh      $a0, 0x2($s1)
        nop
        beq     $a0, $zero, b_800E7620
        addu    $s3, $s0, $a0
b_800E75B8:
        sll     $v0, $s3, 2
        addu    $v0, $v0, $s3
        sll     $v1, $v0, 2
        addu    $v0, $v0, $v1
        sll     $v0, $v0, 2
        lui     $s4, 0x8018
        addiu   $s4, $s4, -0x1578
        addu    $s4, $s4, $v0
        lw      $a0, 0x8($s4)
        addiu   $a1, $sp, 0x10
        jal     0x80114BBC
        addiu   $a2, $sp, 0x30
b_800E75E8:
        jal     0x80112EC4
        addiu   $a0, $sp, 0x10
b_800E75F0:
        jal     0x80112E98
        addiu   $a0, $sp, 0x30
b_800E75F8:
        lui     $at, 0x8014
        sw      $s3, -0x45D8($at)
        lui     $a1, 0x8014
        lw      $a1, -0x45D0($a1)
        lui     $a2, 0x8014
        lw      $a2, -0x457C($a2)
        addiu   $a1, $a1, 0xCC
        lui     $a3, 0x1F80
        jal     0x8011F11C
        addiu   $a0, $s4, 0x4
b_800E7620:
        lui     $v0, 0x8014
        lw      $v0, -0x4608($v0)
        addiu   $s0, $s0, 0x1
        addiu   $s1, $s1, 0x14
        addiu   $s2, $s2, 0x4
        slt     $v0, $s0, $v0
        bne     $v0, $zero, b_800E7578
        nop
b_800E7640:
        j       b_800E7788
        nop
b_800E7648:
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
b_800E7698:
        lui     $v0, 0x8014
        lw      $v0, -0x4608($v0)
        nop
        blez    $v0, b_800E7788
        addu    $s0, $zero, $zero
b_800E76AC:
        lui     $s1, 0x8014
        addiu   $s1, $s1, 0x2F30
        lui     $s2, 0x8018
        addiu   $s2, $s2, -0x20F0
        addiu   $s5, $zero, 0x9
b_800E76C0:
        lh      $v1, 0x0($s1)
        nop
        beq     $v1, $s5, b_800E7768
        addiu   $a0, $zero, 0x8
b_800E76D0:
        beq     $v1, $a0, b_800E7700
        addu    $s3, $s0, $zero
b_800E76D8:
        lw      $a0, 0x0($s2)
        nop
        bne     $a0, $zero, b_800E7700
        addiu   $a1, $zero, 0x1
b_800E76E8:
        bne     $v1, $a1, b_800E7768
        nop
b_800E76F0:
        lh      $a0, 0x2($s1)
        nop
        beq     $a0, $zero, b_800E7768
        addu    $s3, $s0, $a0
b_800E7700:
        sll     $v0, $s3, 2
        addu    $v0, $v0, $s3
        sll     $v1, $v0, 2
        addu    $v0, $v0, $v1
        sll     $v0, $v0, 2
        lui     $s4, 0x8018
        addiu   $s4, $s4, -0x1578
        addu    $s4, $s4, $v0
        lw      $a0, 0x8($s4)
        addiu   $a1, $sp, 0x10
        jal     0x80114BBC
        addiu   $a2, $sp, 0x30
b_800E7730:
        jal     0x80112EC4
        addiu   $a0, $sp, 0x10
b_800E7738:
        jal     0x80112E98
        addiu   $a0, $sp, 0x30
b_800E7740:
        lui     $at, 0x8014
        sw      $s3, -0x45D8($at)
        lui     $a1, 0x8014
        lw      $a1, -0x45D0($a1)
        lui     $a2, 0x8014
        lw      $a2, -0x457C($a2)
        addiu   $a1, $a1, 0xE0
        lui     $a3, 0x1F80
        jal     0x8011F11C
        addiu   $a0, $s4, 0x4
b_800E7768:
        lui     $v0, 0x8014
        lw      $v0, -0x4608($v0)
        addiu   $s0, $s0, 0x1
        addiu   $s1, $s1, 0x14
        addiu   $s2, $s2, 0x4
        slt     $v0, $s0, $v0
        bne     $v0, $zero, b_800E76C0
        nop
b_800E7788:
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
        addiu   $sp, $sp, 0x78
b_800E77B8:
        nop
