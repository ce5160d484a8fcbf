# The guest code of the card events' open and close and the library stop, 0x801278EC-0x80127B9B,
# rebuilt from its blocks, resume points and calls, as the translations in
# translated/game/card_manager/card_event_setup.cpp read it; words outside a routine stay zero.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x801278EC
func_801278EC:
        addiu   $sp, $sp, -24
        sw      $ra, 20($sp)
        jal     0x80128CEC
        sw      $s0, 16($sp)
b_801278FC:
        addu    $s0, $v0, $zero
        lui     $a0, 0xF400
        ori     $a0, $a0, 0x1
        addiu   $a1, $zero, 4
        addiu   $a2, $zero, 0x1000
        lui     $a3, 0x8012
        jal     0x80128C5C
        addiu   $a3, $a3, 0x781C
b_8012791C:
        lui     $at, 0x801B
        sw      $v0, 0x2D18($at)
        lui     $a0, 0xF400
        ori     $a0, $a0, 0x1
        ori     $a1, $zero, 0x8000
        addiu   $a2, $zero, 0x1000
        lui     $a3, 0x8012
        jal     0x80128C5C
        addiu   $a3, $a3, 0x7830
b_80127940:
        lui     $at, 0x801B
        sw      $v0, 0x2D1C($at)
        lui     $a0, 0xF400
        ori     $a0, $a0, 0x1
        addiu   $a1, $zero, 0x100
        addiu   $a2, $zero, 0x1000
        lui     $a3, 0x8012
        jal     0x80128C5C
        addiu   $a3, $a3, 0x7844
b_80127964:
        lui     $at, 0x801B
        sw      $v0, 0x2D20($at)
        lui     $a0, 0xF400
        ori     $a0, $a0, 0x1
        addiu   $a1, $zero, 0x2000
        addiu   $a2, $zero, 0x1000
        lui     $a3, 0x8012
        jal     0x80128C5C
        addiu   $a3, $a3, 0x7858
b_80127988:
        lui     $at, 0x801B
        sw      $v0, 0x2D24($at)
        lui     $a0, 0xF000
        ori     $a0, $a0, 0x11
        addiu   $a1, $zero, 4
        addiu   $a2, $zero, 0x1000
        lui     $a3, 0x8012
        jal     0x80128C5C
        addiu   $a3, $a3, 0x786C
b_801279AC:
        lui     $at, 0x801B
        sw      $v0, 0x2D28($at)
        lui     $a0, 0xF000
        ori     $a0, $a0, 0x11
        ori     $a1, $zero, 0x8000
        addiu   $a2, $zero, 0x1000
        lui     $a3, 0x8012
        jal     0x80128C5C
        addiu   $a3, $a3, 0x7880
b_801279D0:
        lui     $at, 0x801B
        sw      $v0, 0x2D2C($at)
        lui     $a0, 0xF000
        ori     $a0, $a0, 0x11
        addiu   $a1, $zero, 0x100
        addiu   $a2, $zero, 0x1000
        lui     $a3, 0x8012
        jal     0x80128C5C
        addiu   $a3, $a3, 0x7894
b_801279F4:
        lui     $at, 0x801B
        sw      $v0, 0x2D30($at)
        lui     $a0, 0xF000
        ori     $a0, $a0, 0x11
        addiu   $a1, $zero, 0x2000
        addiu   $a2, $zero, 0x1000
        lui     $a3, 0x8012
        jal     0x80128C5C
        addiu   $a3, $a3, 0x78A8
b_80127A18:
        lui     $a0, 0x801B
        sw      $v0, 0x2D34($a0)
        lw      $a0, 0x2D18($a0)
        jal     0x80128C9C
        nop
b_80127A2C:
        lui     $a0, 0x801B
        lw      $a0, 0x2D1C($a0)
        jal     0x80128C9C
        nop
b_80127A3C:
        lui     $a0, 0x801B
        lw      $a0, 0x2D20($a0)
        jal     0x80128C9C
        nop
b_80127A4C:
        lui     $a0, 0x801B
        lw      $a0, 0x2D24($a0)
        jal     0x80128C9C
        nop
b_80127A5C:
        lui     $a0, 0x801B
        lw      $a0, 0x2D28($a0)
        jal     0x80128C9C
        nop
b_80127A6C:
        lui     $a0, 0x801B
        lw      $a0, 0x2D2C($a0)
        jal     0x80128C9C
        nop
b_80127A7C:
        lui     $a0, 0x801B
        lw      $a0, 0x2D30($a0)
        jal     0x80128C9C
        nop
b_80127A8C:
        lui     $a0, 0x801B
        lw      $a0, 0x2D34($a0)
        jal     0x80128C9C
        nop
b_80127A9C:
        jal     0x80127B9C
        nop
b_80127AA4:
        addiu   $v0, $zero, 1
        bne     $s0, $v0, b_80127AB8
        nop
b_80127AB0:
        jal     0x80128CFC
        nop
b_80127AB8:
        lw      $ra, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 24
        .org    0x1DC		# 0x80127AC8
func_80127AC8:
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        jal     0x80127F80
        nop
b_80127AD8:
        lw      $ra, 16($sp)
        nop
        jr      $ra
        addiu   $sp, $sp, 24
        .org    0x1FC		# 0x80127AE8
func_80127AE8:
        addiu   $sp, $sp, -24
        sw      $ra, 20($sp)
        jal     0x80128CEC
        sw      $s0, 16($sp)
b_80127AF8:
        lui     $a0, 0x801B
        lw      $a0, 0x2D18($a0)
        jal     0x80128C6C
        addu    $s0, $v0, $zero
b_80127B08:
        lui     $a0, 0x801B
        lw      $a0, 0x2D1C($a0)
        jal     0x80128C6C
        nop
b_80127B18:
        lui     $a0, 0x801B
        lw      $a0, 0x2D20($a0)
        jal     0x80128C6C
        nop
b_80127B28:
        lui     $a0, 0x801B
        lw      $a0, 0x2D24($a0)
        jal     0x80128C6C
        nop
b_80127B38:
        lui     $a0, 0x801B
        lw      $a0, 0x2D28($a0)
        jal     0x80128C6C
        nop
b_80127B48:
        lui     $a0, 0x801B
        lw      $a0, 0x2D2C($a0)
        jal     0x80128C6C
        nop
b_80127B58:
        lui     $a0, 0x801B
        lw      $a0, 0x2D30($a0)
        jal     0x80128C6C
        nop
b_80127B68:
        lui     $a0, 0x801B
        lw      $a0, 0x2D34($a0)
        jal     0x80128C6C
        nop
b_80127B78:
        addiu   $v0, $zero, 1
        bne     $s0, $v0, b_80127B8C
        nop
b_80127B84:
        jal     0x80128CFC
        nop
b_80127B8C:
        lw      $ra, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 24
