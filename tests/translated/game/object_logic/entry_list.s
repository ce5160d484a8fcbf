# The guest code of the players' entry lists, rebuilt from their blocks, continuations and algorithm, as the translation in translated/game/object_logic/entry_list.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F518C
func_800F518C:
        lui     $a3, 0x8014
        lh      $v0, -0x45B4($a3)
        lui     $t0, 0x8018
        blez    $v0, b_800F5208
        addiu   $t0, $t0, -0x6A8
        addu    $a1, $zero, $zero
b_800F51A4:  # player a1
        sll     $v0, $a1, 1
        addu    $v0, $v0, $a1
        sll     $v0, $v0, 2
        subu    $v0, $v0, $a1
        sll     $v0, $v0, 2
        subu    $v0, $v0, $a1
        sll     $v0, $v0, 6
        addu    $a0, $v0, $t0
        lh      $t1, 2206($a0)
        lh      $v0, 2210($a0)
        sh      $zero, 2208($a0)
        sh      $zero, 2214($a0)
        sh      $zero, 2216($a0)
        addu    $v1, $zero, $zero
        beq     $t1, $zero, b_800F51F0
        sll     $v0, $v0, 2
        lui     $at, 0x8013
        addu    $at, $at, $v0
        lbu     $v1, 0x0A7C($at)
b_800F51F0:
        lh      $v0, -0x45B4($a3)
        sh      $v1, 2190($a0)
        addiu   $a1, $a1, 1
        slt     $v0, $a1, $v0
        bne     $v0, $zero, b_800F51A4
        nop
b_800F5208:
        jr      $ra
        nop
        .org    0x84		# 0x800F5210
func_800F5210:
        bltz    $a0, b_800F5230
        nop
        lui     $v0, 0x8014
        lh      $v0, -0x45B4($v0)
        nop
        slt     $v0, $a0, $v0
        bne     $v0, $zero, func_800F5238
        slti    $v0, $a1, 2
b_800F5230:
        jr      $ra
        addu    $v0, $zero, $zero
        .org    0xAC		# 0x800F5238
func_800F5238:
        bne     $v0, $zero, b_800F5244
        addu    $v1, $a1, $zero
        addiu   $v1, $zero, 1
b_800F5244:  # v1 the count stored
        sll     $v0, $a0, 1
        addu    $v0, $v0, $a0
        sll     $v0, $v0, 2
        subu    $v0, $v0, $a0
        sll     $v0, $v0, 2
        subu    $v0, $v0, $a0
        sll     $v0, $v0, 6
        lui     $at, 0x8018
        addiu   $at, $at, -0x6A8
        addu    $t1, $v0, $at
        sh      $v1, 2206($t1)
        addu    $a3, $zero, $zero
        addu    $t2, $a2, $zero
        addu    $t3, $t1, $zero
b_800F527C:  # slot a3: the source word's low half while a3 < count, else 0
        slt     $v0, $a3, $v1
        beq     $v0, $zero, b_800F5290
        addu    $t0, $zero, $zero
        lhu     $t0, 0($t2)
        nop
b_800F5290:
        sh      $t0, 2210($t3)
        addiu   $a3, $a3, 1
        addiu   $t2, $t2, 4
        slti    $v0, $a3, 1
        bne     $v0, $zero, b_800F527C
        addiu   $t3, $t3, 2
        jr      $ra
        addiu   $v0, $zero, 1
        .org    0x124		# 0x800F52B0
func_800F52B0:
        sll     $v0, $a0, 1
        addu    $v0, $v0, $a0
        sll     $v0, $v0, 2
        subu    $v0, $v0, $a0
        sll     $v0, $v0, 2
        subu    $v0, $v0, $a0
        sll     $v0, $v0, 6
        lui     $at, 0x8018
        addiu   $at, $at, -0x6A8
        addu    $a1, $v0, $at
        lh      $v1, 2206($a1)
        nop
        beq     $v1, $zero, b_800F5328
        addu    $v0, $zero, $zero
        lhu     $v0, 2208($a1)
        nop
        addiu   $v0, $v0, 1
        sh      $v0, 2208($a1)
        sll     $v0, $v0, 16
        sra     $v0, $v0, 16
        slt     $v0, $v0, $v1
        bne     $v0, $zero, b_800F5310
        nop
        sh      $zero, 2208($a1)
b_800F5310:
        lh      $v0, 2208($a1)
        nop
        sll     $v0, $v0, 1
        addu    $v0, $a1, $v0
        lh      $v0, 2210($v0)
        nop
b_800F5328:
        jr      $ra
        nop
        .org    0x1A4		# 0x800F5330
func_800F5330:
        sll     $v0, $a0, 1
        addu    $v0, $v0, $a0
        sll     $v0, $v0, 2
        subu    $v0, $v0, $a0
        sll     $v0, $v0, 2
        subu    $v0, $v0, $a0
        sll     $v0, $v0, 6
        lui     $at, 0x8018
        addiu   $at, $at, -0x6A8
        addu    $a0, $v0, $at
        lh      $v0, 2208($a0)
        lh      $v1, 2214($a0)
        sll     $v0, $v0, 1
        addu    $v0, $a0, $v0
        lh      $a1, 2210($v0)
        bne     $v1, $zero, func_800F5384
        nop
        lh      $v0, 1198($a0)
        nop
        bgez    $v0, func_800F538C
        addiu   $v0, $a1, -1
        .org    0x1F8		# 0x800F5384
func_800F5384:
        jr      $ra
        addiu   $v0, $zero, -1
        .org    0x200		# 0x800F538C
func_800F538C:
        sltiu   $v0, $v0, 37
        bne     $v0, $zero, b_800F53A0
        nop
        j       func_800F5384
        nop
b_800F53A0:
        sll     $v1, $a1, 2
        sh      $a1, 2214($a0)
        sh      $zero, 2216($a0)
        sh      $zero, 2220($a0)
        addiu   $v0, $zero, -1
        sh      $v0, 2390($a0)
        sh      $v0, 2388($a0)
        lui     $v0, 0x8013
        addiu   $v0, $v0, 0x0A7C
        addu    $v0, $v1, $v0
        lbu     $v0, 1($v0)
        nop
        jr      $ra
        nop
        .org    0x2E0		# 0x800F546C
func_800F546C:
        lui     $a3, 0x8014
        lh      $v0, -0x45B4($a3)
        nop
        blez    $v0, b_800F54A8
        addu    $a1, $zero, $zero
        lui     $a0, 0x8018
        addiu   $a0, $a0, -0x6A8
b_800F5488:
        sh      $zero, 2214($a0)
        sh      $zero, 2216($a0)
        lh      $v0, -0x45B4($a3)
        addiu   $a1, $a1, 1
        addiu   $a0, $a0, 2752
        slt     $v0, $a1, $v0
        bne     $v0, $zero, b_800F5488
        nop
b_800F54A8:
        jr      $ra
        nop
        .org    0x324		# 0x800F54B0
func_800F54B0:
        sll     $v0, $a0, 1
        addu    $v0, $v0, $a0
        sll     $v0, $v0, 2
        subu    $v0, $v0, $a0
        sll     $v0, $v0, 2
        subu    $v0, $v0, $a0
        sll     $v0, $v0, 6
        lui     $at, 0x8018
        addiu   $at, $at, -0x6A8
        addu    $v1, $v0, $at
        lh      $v0, 1542($v1)
        nop
        beq     $v0, $zero, b_800F54F8
        addu    $a2, $zero, $zero
        addiu   $v0, $v0, -1
        sh      $v0, 1542($v1)
        sh      $zero, 1508($v1)
        addiu   $a2, $zero, 1
b_800F54F8:
        jr      $ra
        addu    $v0, $a2, $zero
