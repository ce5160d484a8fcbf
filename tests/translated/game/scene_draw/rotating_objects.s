# The guest code of the rotating objects pass, rebuilt from its interfaces and algorithm, as the translation in translated/game/scene_draw/rotating_objects.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800E7A90
func_800E7A90:
        addiu   $sp, $sp, -112
        sw      $ra, 0x68($sp)
        sw      $s5, 0x64($sp)
        sw      $s4, 0x60($sp)
        sw      $s3, 0x5C($sp)
        sw      $s2, 0x58($sp)
        sw      $s1, 0x54($sp)
        sw      $s0, 0x50($sp)
        addu    $s5, $a0, $zero
        lui     $s0, 0x8018
        addiu   $s0, $s0, 0x40B8
        lui     $s1, 0x8014
        addiu   $s1, $s1, -0x04D0
        addu    $s2, $zero, $zero
b_800E7AC8:
        lw      $v0, 0($s1)
        nop
        addiu   $v0, $v0, 56
        sw      $v0, 0($s1)
        lui     $v1, 0x801B
        addiu   $v1, $v1, -0x32C8
        lw      $t0, 0($v1)
        lw      $t1, 4($v1)
        lw      $t2, 8($v1)
        lw      $t3, 12($v1)
        sw      $t0, 48($sp)
        sw      $t1, 52($sp)
        sw      $t2, 56($sp)
        sw      $t3, 60($sp)
        lw      $t0, 16($v1)
        lw      $t1, 20($v1)
        lw      $t2, 24($v1)
        lw      $t3, 28($v1)
        sw      $t0, 64($sp)
        sw      $t1, 68($sp)
        sw      $t2, 72($sp)
        sw      $t3, 76($sp)
        lw      $a0, 0($s1)
        jal     0x8010C65C
        addiu   $a1, $sp, 48
b_800E7B2C:
        lw      $v0, 0x3C($s0)
        lw      $v1, 0x40($s0)
        lw      $a0, 0x44($s0)
        sw      $v0, 68($sp)
        sw      $v1, 72($sp)
        sw      $a0, 76($sp)
        lw      $t0, 48($sp)
        lw      $t1, 52($sp)
        lw      $t2, 56($sp)
        lw      $t3, 60($sp)
        sw      $t0, 40($s0)
        sw      $t1, 44($s0)
        sw      $t2, 48($s0)
        sw      $t3, 52($s0)
        lw      $t0, 64($sp)
        lw      $t1, 68($sp)
        lw      $t2, 72($sp)
        lw      $t3, 76($sp)
        sw      $t0, 56($s0)
        sw      $t1, 60($s0)
        sw      $t2, 64($s0)
        sw      $t3, 68($s0)
        sw      $zero, 0x24($s0)
        lw      $a0, 8($s0)
        addiu   $a1, $sp, 16
        jal     0x80114BBC
        addiu   $a2, $sp, 48
b_800E7B98:
        jal     0x80112EC4
        addiu   $a0, $sp, 16
b_800E7BA0:
        jal     0x80112E98
        addiu   $a0, $sp, 48
b_800E7BA8:
        lui     $v0, 0x8014
        lh      $v0, -0x45B8($v0)
        nop
        beq     $v0, $zero, b_800E7BC8
        addiu   $s3, $zero, 0xCC
b_800E7BBC:
        beq     $s5, $zero, b_800E7BC8
        nop
b_800E7BC4:
        addiu   $s3, $zero, 0xE0
b_800E7BC8:
        lui     $a1, 0x8014
        lw      $a1, -0x45D0($a1)
        lui     $a2, 0x8014
        lw      $a2, -0x457C($a2)
        addu    $a1, $a1, $s3
        lui     $a3, 0x1F80
        jal     0x8011652C
        addiu   $a0, $s0, 4
b_800E7BE8:
        lui     $a1, 0x8014
        lw      $a1, -0x45D0($a1)
        lui     $a2, 0x8014
        lw      $a2, -0x457C($a2)
        addu    $a1, $a1, $s3
        lui     $a3, 0x1F80
        jal     0x8011652C
        addiu   $a0, $s0, 20
b_800E7C08:
        addiu   $s2, $s2, 1
        addiu   $s0, $s0, 116
        addiu   $s1, $s1, 4
        slti    $v0, $s2, 4
        bne     $v0, $zero, b_800E7AC8
        nop
b_800E7C20:
        lw      $ra, 0x68($sp)
        lw      $s5, 0x64($sp)
        lw      $s4, 0x60($sp)
        lw      $s3, 0x5C($sp)
        lw      $s2, 0x58($sp)
        lw      $s1, 0x54($sp)
        lw      $s0, 0x50($sp)
        jr      $ra
        addiu   $sp, $sp, 112
b_800E7C44:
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
