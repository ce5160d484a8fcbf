# The guest code of the waypoint queries, rebuilt from their calls, resume points and algorithms, as the translation in translated/game/geometry/waypoints.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F230C
func_800F230C:
        addiu   $sp, $sp, -80
        sw      $s5, 68($sp)
        lui     $s5, 0x8018
        addiu   $s5, $s5, -0x06F0       # the stage block
        sw      $s4, 64($sp)
        lui     $s4, 0x3B9A
        ori     $s4, $s4, 0xCA00        # best = 1000000000
        sw      $s3, 60($sp)
        addu    $s3, $zero, $zero
        sw      $s1, 52($sp)
        addu    $s1, $zero, $zero
        sw      $s0, 48($sp)
        addu    $s0, $a0, $zero
        sw      $ra, 72($sp)
        sw      $s2, 56($sp)
        lh      $v0, 70($s5)            # the waypoint count
        lw      $s2, 848($gp)           # the waypoint array
        blez    $v0, b_800F23E4
b_800F2354: # difference P - w of waypoint i
        sll     $v0, $s1, 3
b_800F2358:
        addu    $v0, $v0, $s1
        sll     $v0, $v0, 1
        addu    $v0, $v0, $s2
        lh      $v1, 10($v0)
        lw      $a2, 0($s0)
        lh      $a1, 12($v0)
        subu    $a2, $a2, $v1
        sw      $a2, 16($sp)
        lw      $a2, 4($s0)
        lh      $v1, 14($v0)
        subu    $a2, $a2, $a1
        sw      $a2, 20($sp)
        lw      $a2, 8($s0)
        addiu   $a0, $sp, 16
        subu    $a2, $a2, $v1
        sw      $a2, 24($sp)
        jal     0x8010C084
        addiu   $a1, $sp, 32
b_800F23A0: # root of the sum of the squares
        lw      $v0, 32($sp)
        lw      $v1, 36($sp)
        lw      $a0, 40($sp)
        addu    $v0, $v0, $v1
        jal     0x8010B10C
        addu    $a0, $v0, $a0
b_800F23B8: # strictly nearer: the earlier of equals stays
        slt     $v1, $v0, $s4
        beq     $v1, $zero, b_800F23CC
        nop
b_800F23C4:
        addu    $s4, $v0, $zero
        addu    $s3, $s1, $zero
b_800F23CC: # the count read again
        addiu   $s1, $s1, 1
        lh      $v0, 70($s5)
        nop
        slt     $v0, $s1, $v0
        bne     $v0, $zero, b_800F2354
        nop
b_800F23E4:
        addu    $v0, $s3, $zero
        nop
        lw      $ra, 72($sp)
        lw      $s5, 68($sp)
        lw      $s4, 64($sp)
        lw      $s3, 60($sp)
        lw      $s2, 56($sp)
        lw      $s1, 52($sp)
        lw      $s0, 48($sp)
        jr      $ra
        addiu   $sp, $sp, 80
func_800F2410:
        addiu   $sp, $sp, -56
        sw      $ra, 48($sp)
        lui     $v0, 0x8014
        lw      $v0, -0x44F4($v0)
        nop
        sll     $v1, $a1, 3
        addu    $v1, $v1, $a1
        sll     $v1, $v1, 1
        addu    $v1, $v1, $v0           # w - P
        lh      $v0, 10($v1)
        lw      $a2, 0($a0)
        lh      $a3, 12($v1)
        subu    $v0, $v0, $a2
        sw      $v0, 16($sp)
        lw      $a2, 4($a0)
        lh      $v0, 14($v1)
        subu    $a3, $a3, $a2
        sw      $a3, 20($sp)
        lw      $a2, 8($a0)
        addiu   $a0, $sp, 16
        subu    $v0, $v0, $a2
        sw      $v0, 24($sp)
        jal     0x8010C084
        addiu   $a1, $sp, 32
b_800F2470:
        lw      $v0, 32($sp)
        lw      $v1, 36($sp)
        lw      $a0, 40($sp)
        addu    $v0, $v0, $v1
        jal     0x8010B10C
        addu    $a0, $v0, $a0
b_800F2488: # reached below 400
        slti    $v0, $v0, 400
        lw      $ra, 48($sp)
        jr      $ra
        addiu   $sp, $sp, 56
func_800F2498:
        addiu   $sp, $sp, -32
        sw      $s0, 16($sp)
        sw      $s1, 20($sp)
        sw      $ra, 24($sp)
        lui     $v0, 0x8014
        lw      $v0, -0x44F4($v0)
        sll     $s0, $a2, 3
        addu    $s0, $s0, $a2
        sll     $s0, $s0, 1
        addu    $s0, $s0, $v0
        lhu     $s1, 0($s0)             # the link count
        jal     0x801282BC
        nop
b_800F24CC: # no links: remainder 0, no division
        mthi    $zero
        beq     $s1, $zero, b_800F24F4
        nop
b_800F24D8:
        div     $zero, $v0, $s1
        li      $at, -1
        bne     $s1, $at, b_800F24F4
        lui     $at, 0x8000
b_800F24E8:
        bne     $v0, $at, b_800F24F4
        nop
b_800F24F0:
        nop                             # break 6
b_800F24F4: # link k = r mod n
        mfhi    $v0
        sll     $v0, $v0, 1
        addu    $v0, $v0, $s0
        lhu     $v0, 2($v0)
        lw      $ra, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 32
