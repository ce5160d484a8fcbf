# The guest code of the start-of-play player set-up, rebuilt from its return points, fields and algorithm, as the translation in translated/game/stage_frame/start_of_play.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800E5E34
func_800E5E34:
        addiu   $sp, $sp, -64
        sw      $ra, 60($sp)
        sw      $s4, 56($sp)
        sw      $s3, 52($sp)
        sw      $s2, 48($sp)
        sw      $s1, 44($sp)
        sw      $s0, 40($sp)
        lui     $v0, 0x8014
        lh      $v0, -0x45B4($v0)
        addu    $s1, $zero, $zero
        blez    $v0, b_800E5FFC
        lui     $s4, 0x8018
b_800E5E64:
        addiu   $s4, $s4, -0x06A8
        addu    $s2, $zero, $zero
        addu    $s3, $zero, $zero
b_800E5E70:
        addu    $s0, $s4, $s3
        lh      $v0, 0x045C($s0)
        lh      $v1, 0x045E($s0)
        lh      $a0, 0x0460($s0)
        sw      $v0, 0x043C($s0)
        sw      $v1, 0x0440($s0)
        sw      $a0, 0x0444($s0)
        addiu   $a0, $s0, 0x043C
        addiu   $a1, $sp, 16
        addiu   $a2, $sp, 32
        jal     0x800F0FC0
        nop
b_800E5EA0:
        lw      $v1, 32($sp)
        nop
        bne     $v1, $zero, b_800E5EB4
        nop
b_800E5EB0:
        sw      $v0, 0x0218($s0)
b_800E5EB4:
        addiu   $v0, $zero, -1
        sh      $zero, 0x05E8($s0)
        sh      $zero, 0x04AA($s0)
        sh      $v0, 0x04AE($s0)
        lw      $v0, 0x043C($s0)
        nop
        sw      $v0, 0x0214($s0)
        lw      $v1, 0x0444($s0)
        nop
        bne     $s1, $zero, b_800E5EE8
        sw      $v1, 0x021C($s0)
b_800E5EE0:
        j       b_800E5EEC
        addiu   $v0, $zero, 0x0800
b_800E5EE8:
        addu    $v0, $zero, $zero
b_800E5EEC:
        sh      $v0, 0x042C($s0)
        sw      $zero, 0x0008($s0)
        sw      $zero, 0x000C($s0)
        sw      $zero, 0x0010($s0)
        sw      $zero, 0x0468($s0)
        sw      $zero, 0x046C($s0)
        sw      $zero, 0x0470($s0)
        sw      $zero, 0x05F8($s0)
        sh      $zero, 0x042E($s0)
        sh      $zero, 0x0430($s0)
        sh      $zero, 0x0432($s0)
        sh      $zero, 0x0434($s0)
        sh      $zero, 0x0436($s0)
        sh      $zero, 0x0438($s0)
        sh      $zero, 0x04C8($s0)
        sh      $zero, 0x04D0($s0)
        sh      $zero, 0x04D6($s0)
        sh      $zero, 0x04D8($s0)
        sh      $zero, 0x0502($s0)
        sh      $zero, 0x0508($s0)
        sh      $zero, 0x050C($s0)
        sh      $zero, 0x055C($s0)
        sh      $zero, 0x0562($s0)
        sh      $zero, 0x0568($s0)
        sh      $zero, 0x056A($s0)
        sh      $zero, 0x056E($s0)
        sh      $zero, 0x0584($s0)
        sh      $zero, 0x0586($s0)
        sh      $zero, 0x05EE($s0)
        sh      $zero, 0x05F4($s0)
        sh      $zero, 0x05F6($s0)
        sh      $zero, 0x0782($s0)
        sh      $zero, 0x0784($s0)
        sh      $zero, 0x08AA($s0)
        lui     $at, 0x8014
        addu    $at, $at, $s2
        sh      $zero, -0x4500($at)
        lui     $at, 0x8014
        addu    $at, $at, $s2
        sh      $zero, -0x46E8($at)
        addiu   $v0, $zero, 1
        lui     $at, 0x8014
        sw      $v0, -0x4698($at)
        lui     $at, 0x8014
        sw      $v0, -0x4694($at)
        lui     $at, 0x8014
        sw      $zero, -0x4738($at)
        lui     $at, 0x8014
        sw      $zero, -0x4734($at)
        nop
        lhu     $v0, 0x0618($s0)
        nop
        sh      $v0, 0x0594($s0)
        addu    $a0, $s1, $zero
        jal     0x800F3F98
        nop
b_800E5FCC:
        sll     $v0, $s2, 1
        lui     $at, 0x8014
        addu    $at, $at, $v0
        sw      $zero, -0x46A8($at)
        addiu   $s1, $s1, 1
        addiu   $s2, $s2, 2
        lui     $v0, 0x8014
        lh      $v0, -0x45B4($v0)
        addiu   $s3, $s3, 2752
        slt     $v0, $s1, $v0
        bne     $v0, $zero, b_800E5E70
        nop
b_800E5FFC:
        addiu   $v0, $zero, -512
        lui     $at, 0x8014
        sw      $v0, -0x3F68($at)
        addiu   $v0, $zero, 512
        sw      $v0, -0x3F64($at)
        addiu   $v0, $zero, -1536
        sw      $v0, -0x3F60($at)
        addiu   $v0, $zero, 1536
        sw      $v0, -0x3F5C($at)
        sw      $zero, -0x47A4($at)
        lui     $at, 0x8014
        sh      $zero, -0x468A($at)
        jal     0x801E4430
        nop
b_800E6034:
        jal     0x801B4BE8
        nop
b_800E603C:
        lw      $ra, 60($sp)
        lw      $s4, 56($sp)
        lw      $s3, 52($sp)
        lw      $s2, 48($sp)
        lw      $s1, 44($sp)
        lw      $s0, 40($sp)
        jr      $ra
        addiu   $sp, $sp, 64
