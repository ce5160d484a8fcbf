# The guest code of the slot placement, rebuilt from its blocks, calls and algorithm, as the translation in translated/game/object_logic/slot_placement.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F6A18
func_800F6A18:
        addiu   $sp, $sp, -128
        sw      $s0, 104($sp)
        addu    $s0, $a0, $zero
        sw      $s1, 108($sp)
        addu    $s1, $a1, $zero
        sw      $s2, 112($sp)
        addu    $s2, $a3, $zero
        sw      $s3, 116($sp)
        lw      $s3, 144($sp)
        sw      $ra, 120($sp)
        lui     $v0, 0x8014
        lwl     $v1, -18477($v0)
        lwr     $v1, -18480($v0)
        lwl     $a3, -18473($v0)
        lwr     $a3, -18476($v0)
        swl     $v1, 75($sp)
        swr     $v1, 72($sp)
        swl     $a3, 79($sp)
        swr     $a3, 76($sp)
        beq     $a2, $zero, b_800F6AE0
        nop
        lh      $v0, 0($a2)
        nop
        bne     $v0, $zero, b_800F6A94
        lh      $v0, 2($a2)
        nop
        bne     $v0, $zero, b_800F6A94
        lh      $v0, 4($a2)
        nop
        beq     $v0, $zero, b_800F6AE0
        nop
b_800F6A94:  # P = M x the offset + M's translation
        addu    $a0, $s1, $zero
        addu    $a1, $a2, $zero
        addiu   $a2, $sp, 48
        jal     0x8010B9FC
        nop
        lw      $v0, 48($sp)
        lw      $v1, 20($s1)
        lw      $a0, 52($sp)
        lw      $a1, 24($s1)
        lw      $a2, 56($sp)
        lw      $a3, 28($s1)
        addu    $v0, $v0, $v1
        addu    $a0, $a0, $a1
        addu    $a2, $a2, $a3
        sw      $v0, 48($sp)
        sw      $a0, 52($sp)
        sw      $a2, 56($sp)
        j       b_800F6B94
        nop
b_800F6AE0:
        lui     $v0, 0x8014
        lh      $v0, -0x468C($v0)
        sh      $zero, 80($sp)
        beq     $v0, $zero, b_800F6B70
        addiu   $v1, $zero, -1100
        sh      $v1, 82($sp)
        addiu   $v1, $zero, 2500
        sh      $v1, 84($sp)
        addu    $a0, $s1, $zero
        addiu   $a1, $sp, 80
        sh      $zero, 86($sp)
        jal     0x8010B9FC
        addiu   $a2, $sp, 88
        lhu     $v0, 20($s1)
        lhu     $v1, 88($sp)
        nop
        addu    $v0, $v0, $v1
        sll     $v0, $v0, 16
        sra     $v0, $v0, 16
        sw      $v0, 48($sp)
        lhu     $v0, 24($s1)
        lhu     $v1, 92($sp)
        nop
        addu    $v0, $v0, $v1
        sll     $v0, $v0, 16
        sra     $v0, $v0, 16
        sw      $v0, 52($sp)
        lhu     $v0, 28($s1)
        lhu     $v1, 96($sp)
        nop
        addu    $v0, $v0, $v1
        sll     $v0, $v0, 16
        sra     $v0, $v0, 16
        sw      $v0, 56($sp)
        j       b_800F6B94
        nop
b_800F6B70:  # P = M's translation
        lw      $v0, 20($s1)
        nop
        sw      $v0, 48($sp)
        lw      $v0, 24($s1)
        nop
        sw      $v0, 52($sp)
        lw      $v0, 28($s1)
        nop
        sw      $v0, 56($sp)
b_800F6B94:  # D = M x the direction
        addu    $a0, $s1, $zero
        beq     $s2, $zero, b_800F6BA4
        addiu   $a1, $sp, 72
        addu    $a1, $s2, $zero
b_800F6BA4:
        addiu   $a2, $sp, 64
        nop
        jal     0x8010BA4C
        nop
        lh      $v0, 64($sp)
        nop
        bne     $v0, $zero, b_800F6BEC
        nop
        lh      $v0, 66($sp)
        nop
        bne     $v0, $zero, b_800F6BEC
        nop
        lh      $v0, 68($sp)
        nop
        bne     $v0, $zero, b_800F6BEC
        nop
        addiu   $v1, $zero, 4096
        sh      $v1, 66($sp)
b_800F6BEC:
        addiu   $a0, $sp, 64
        nop
        jal     0x8010B26C
        addiu   $a1, $sp, 64
        lh      $v0, 64($sp)
        nop
        sra     $v0, $v0, 6
        sh      $v0, 72($sp)
        lh      $v0, 66($sp)
        nop
        sra     $v0, $v0, 6
        sh      $v0, 74($sp)
        lh      $v0, 68($sp)
        nop
        sra     $v0, $v0, 6
        sh      $v0, 76($sp)
        lbu     $v0, 134($s0)
        addiu   $v1, $zero, 13
        bne     $v0, $v1, b_800F6C7C
        nop
        lhu     $v1, 128($s0)
        lh      $v0, 72($sp)
        nop
        mult    $v0, $v1
        mflo    $v0
        sh      $v0, 72($sp)
        lh      $v0, 74($sp)
        nop
        mult    $v0, $v1
        mflo    $v0
        sh      $v0, 74($sp)
        lh      $v0, 76($sp)
        nop
        mult    $v0, $v1
        mflo    $v0
        sh      $v0, 76($sp)
b_800F6C7C:
        addiu   $a0, $sp, 64
        nop
        nop
        jal     0x801C7D54
        addiu   $a1, $sp, 16
        lw      $v0, 48($sp)
        lw      $v1, 52($sp)
        lw      $a0, 56($sp)
        sw      $v0, 36($sp)
        sw      $v1, 40($sp)
        sw      $a0, 44($sp)
        lwl     $v0, 75($sp)
        lwr     $v0, 72($sp)
        lwl     $v1, 79($sp)
        lwr     $v1, 76($sp)
        swl     $v0, 19($s0)
        swr     $v0, 16($s0)
        swl     $v1, 23($s0)
        swr     $v1, 20($s0)
        bne     $s3, $zero, b_800F6CD8
        nop
        lui     $s3, 0x801B
        addiu   $s3, $s3, 0x3408
b_800F6CD8:
        lwl     $v0, 3($s3)
        lwr     $v0, 0($s3)
        lwl     $v1, 7($s3)
        lwr     $v1, 4($s3)
        swl     $v0, 27($s0)
        swr     $v0, 24($s0)
        swl     $v1, 31($s0)
        swr     $v1, 28($s0)
        lwl     $v0, 19($sp)
        lwr     $v0, 16($sp)
        lwl     $v1, 23($sp)
        lwr     $v1, 20($sp)
        swl     $v0, 35($s0)
        swr     $v0, 32($s0)
        swl     $v1, 39($s0)
        swr     $v1, 36($s0)
        lwl     $v0, 27($sp)
        lwr     $v0, 24($sp)
        lwl     $v1, 31($sp)
        lwr     $v1, 28($sp)
        swl     $v0, 43($s0)
        swr     $v0, 40($s0)
        swl     $v1, 47($s0)
        swr     $v1, 44($s0)
        lwl     $v0, 35($sp)
        lwr     $v0, 32($sp)
        lwl     $v1, 39($sp)
        lwr     $v1, 36($sp)
        swl     $v0, 51($s0)
        swr     $v0, 48($s0)
        swl     $v1, 55($s0)
        swr     $v1, 52($s0)
        lwl     $v0, 43($sp)
        lwr     $v0, 40($sp)
        lwl     $v1, 47($sp)
        lwr     $v1, 44($sp)
        swl     $v0, 59($s0)
        swr     $v0, 56($s0)
        swl     $v1, 63($s0)
        swr     $v1, 60($s0)
        lui     $t0, 0x801B
        addiu   $t0, $t0, -0x32C8
        lw      $v0, 0($t0)
        lw      $v1, 4($t0)
        lw      $a0, 8($t0)
        lw      $a1, 12($t0)
        sw      $v0, 64($s0)
        sw      $v1, 68($s0)
        sw      $a0, 72($s0)
        sw      $a1, 76($s0)
        sw      $v0, 96($s0)
        sw      $v1, 100($s0)
        sw      $a0, 104($s0)
        sw      $a1, 108($s0)
        lw      $v0, 16($t0)
        lw      $v1, 20($t0)
        lw      $a0, 24($t0)
        lw      $a1, 28($t0)
        sw      $v0, 80($s0)
        sw      $v1, 84($s0)
        sw      $a0, 88($s0)
        sw      $a1, 92($s0)
        sw      $v0, 112($s0)
        sw      $v1, 116($s0)
        sw      $a0, 120($s0)
        sw      $a1, 124($s0)
        lw      $v0, 48($sp)
        lw      $v1, 52($sp)
        lw      $a0, 56($sp)
        lw      $a1, 60($sp)
        sw      $v0, 144($s0)
        sw      $v1, 148($s0)
        sw      $a0, 152($s0)
        sw      $a1, 156($s0)
        sw      $v0, 160($s0)
        sw      $v1, 164($s0)
        sw      $a0, 168($s0)
        sw      $v0, 172($s0)
        addiu   $t0, $t0, 0x66D8
        lwl     $v0, 3($t0)
        lwr     $v0, 0($t0)
        lwl     $v1, 7($t0)
        lwr     $v1, 4($t0)
        swl     $v0, 203($s0)
        swr     $v0, 200($s0)
        swl     $v1, 207($s0)
        swr     $v1, 204($s0)
        lwl     $v0, 11($t0)
        lwr     $v0, 8($t0)
        lwl     $v1, 15($t0)
        lwr     $v1, 12($t0)
        swl     $v0, 211($s0)
        swr     $v0, 208($s0)
        swl     $v1, 215($s0)
        swr     $v1, 212($s0)
        lwl     $v0, 67($sp)
        lwr     $v0, 64($sp)
        lwl     $v1, 71($sp)
        lwr     $v1, 68($sp)
        swl     $v0, 219($s0)
        swr     $v0, 216($s0)
        swl     $v1, 223($s0)
        swr     $v1, 220($s0)
        lw      $ra, 120($sp)
        lw      $s3, 116($sp)
        lw      $s2, 112($sp)
        lw      $s1, 108($sp)
        lw      $s0, 104($sp)
        jr      $ra
        addiu   $sp, $sp, 128
