# The guest code of the card library's kernel patches, 0x80128074-0x8012821B,
# rebuilt from its blocks, resume points and calls, as the translations in
# translated/game/card_manager/card_kernel_patches.cpp read it; words outside a routine stay zero.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x80128074
func_80128074:
        lui     $at, 0x801B
        sw      $ra, 0x2D58($at)
        jal     0x80128CEC
        nop
b_80128084:
        addiu   $t1, $zero, 0x56
        addiu   $t2, $zero, 0xB0
        jalr    $ra, $t2
        nop
b_80128094:
        lw      $v0, 0x18($v0)
        nop
        lw      $v1, 0x70($v0)
        lw      $a0, 0x74($v0)
        nop
        andi    $v1, $v1, 0xFFFF
        sll     $v1, $v1, 16
        andi    $a0, $a0, 0xFFFF
        addu    $a1, $v1, $a0
        lui     $a2, 0x8013
        addiu   $a2, $a2, -0x7FB4
        addiu   $a3, $a1, 0x28
        addiu   $t0, $zero, 5
b_801280C8:
        lw      $t1, 0($a2)
        addiu   $a2, $a2, 4
        addiu   $t0, $t0, -1
        sw      $t1, 0($a3)
        bne     $t0, $zero, b_801280C8
        addiu   $a3, $a3, 4
b_801280E0:
        nop
        addiu   $a1, $a1, 0x3C
        lui     $at, 1
        jal     0x80128C0C
        sw      $a1, -0x2004($at)
b_801280F4:
        lui     $at, 0x801B
        lw      $ra, 0x2D58($at)
        nop
        jr      $ra
        nop
        .org    0x94		# 0x80128108
func_80128108:
        lui     $at, 0x801B
        sw      $ra, 0x2D58($at)
        jal     0x80128CEC
        nop
b_80128118:
        addiu   $t1, $zero, 0x57
        addiu   $t2, $zero, 0xB0
        jalr    $ra, $t2
        nop
b_80128128:
        lw      $v0, 0x16C($v0)
        nop
        lui     $a2, 0x8013
        addiu   $a2, $a2, -0x7FA0
        addiu   $a3, $v0, 0x9C8
        addiu   $t0, $zero, 5
b_80128140:
        lw      $t1, 0($a2)
        addiu   $a2, $a2, 4
        addiu   $t0, $t0, -1
        sw      $t1, 0($a3)
        bne     $t0, $zero, b_80128140
        addiu   $a3, $a3, 4
b_80128158:
        nop
        jal     0x80128C0C
        nop
b_80128164:
        lui     $at, 0x801B
        lw      $ra, 0x2D58($at)
        nop
        jr      $ra
        nop
        .org    0x104		# 0x80128178
func_80128178:
        lui     $a0, 0x8012
        addiu   $a0, $a0, 0x7FDC
        ori     $a1, $zero, 0xDF80
        addiu   $a2, $zero, 28
b_80128188:
        lw      $v0, 0($a0)
        addiu   $a0, $a0, 4
        addiu   $a2, $a2, -1
        sw      $v0, 0($a1)
        bne     $a2, $zero, b_80128188
        addiu   $a1, $a1, 4
b_801281A0:
        nop
        jr      $ra
        nop
        .org    0x138		# 0x801281AC
func_801281AC:
        lui     $at, 0x801B
        sw      $ra, 0x2D68($at)
        jal     0x80128CEC
        nop
b_801281BC:
        addiu   $t1, $zero, 0x56
        addiu   $t2, $zero, 0xB0
        jalr    $ra, $t2
        nop
b_801281CC:
        lw      $v0, 0x18($v0)
        lui     $a2, 0x8013
        addiu   $a2, $a2, -0x7DE4
        addiu   $a3, $v0, 0x70
        addiu   $t0, $zero, 3
b_801281E0:
        lw      $t1, 0($a2)
        addiu   $a2, $a2, 4
        addiu   $t0, $t0, -1
        sw      $t1, 0($a3)
        bne     $t0, $zero, b_801281E0
        addiu   $a3, $a3, 4
b_801281F8:
        jal     0x80128C0C
        nop
b_80128200:
        jal     0x80128CFC
        nop
b_80128208:
        lui     $at, 0x801B
        lw      $ra, 0x2D68($at)
        nop
        jr      $ra
        nop
