# The guest code of the card check starter, request routine and pieces, 0x80125DF8-0x80126033,
# rebuilt from its blocks, resume points and calls, as the translations in
# translated/game/card_manager/card_check.cpp read it; words outside a routine stay zero.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x80125DF8
func_80125DF8:
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        lui     $v1, 0x801B
        lw      $v0, 0x2C70($v1)
        addu    $a1, $a0, $zero
        nop
        bgtz    $v0, b_80125E40
        nop
b_80125E18:
        addiu   $v0, $zero, 1
        sw      $v0, 0x2C70($v1)
        sw      $zero, 0x2C74($v1)
        sw      $zero, 0x2C78($v1)
        sw      $a0, 0x2C7C($v1)
        lui     $a0, 0x8012
        jal     0x8012771C
        addiu   $a0, $a0, 0x5E60
b_80125E38:
        j       b_80125E50
        addiu   $v0, $zero, 1
b_80125E40:
        lui     $a0, 0x800E
        jal     0x801282DC
        addiu   $a0, $a0, 0x2F18
b_80125E4C:
        addu    $v0, $zero, $zero
b_80125E50:
        lw      $ra, 16($sp)
        nop
        jr      $ra
        addiu   $sp, $sp, 24
        .org    0x68		# 0x80125E60
func_80125E60:
        addiu   $sp, $sp, -32
        sw      $s0, 16($sp)
        sw      $s1, 20($sp)
        sw      $ra, 24($sp)
        addu    $s0, $a0, $zero
        lw      $v0, 0($a0)
        nop
        beq     $v0, $zero, b_80125EA4
        addiu   $s1, $zero, 10
b_80125E84:
        bltz    $v0, func_8012601C
        nop
b_80125E8C:
        beq     $v0, $s1, b_80125EB8
        addiu   $v1, $zero, 11
b_80125E94:
        beq     $v0, $v1, b_80125EE4
        nop
b_80125E9C:
        j       func_8012601C
        nop
b_80125EA4:
        lui     $at, 0x801B
        sw      $zero, 0x2C5C($at)
        lui     $at, 0x801B
        sw      $zero, 0x2C58($at)
        sw      $s1, 0($s0)
b_80125EB8:
        jal     0x80127B9C
        nop
b_80125EC0:
        lui     $a0, 0x801B
        lw      $a0, 0x2C7C($a0)
        jal     0x8012768C
        nop
b_80125ED0:
        lw      $v0, 0($s0)
        nop
        addiu   $v0, $v0, 1
        j       func_8012601C
        sw      $v0, 0($s0)
b_80125EE4:
        jal     0x80127E54
        nop
b_80125EEC:
        beq     $v0, $zero, func_8012601C
        nop
b_80125EF4:
        jal     0x80127CA4
        nop
b_80125EFC:
        lui     $at, 0x801B
        sw      $v0, 0x2C5C($at)
        addu    $a0, $v0, $zero
        nop
        beq     $a0, $zero, b_80125F54
        addiu   $v0, $zero, 1
b_80125F14:
        bltz    $a0, b_80125F2C
        slti    $v1, $a0, 3
b_80125F1C:
        bne     $v1, $zero, func_80125FA4
        addiu   $v1, $zero, 4
b_80125F24:
        beq     $a0, $v1, b_80125F38
        nop
b_80125F2C:
        nop
        j       func_80125FD0
        nop
b_80125F38:
        jal     0x80127558
        addiu   $a0, $zero, 4
b_80125F40:
        lui     $at, 0x801B
        sw      $v0, 0x2C74($at)
        nop
        j       func_80126020
        addiu   $v0, $zero, 1
b_80125F54:
        lui     $s0, 0x801B
        addiu   $s0, $s0, 0x2C7C
        .org    0x164		# 0x80125F5C
func_80125F5C:
        lw      $a0, 0($s0)
        .org    0x168		# 0x80125F60
func_80125F60:
        lui     $v1, 0x801B
        lw      $v1, 0x2C6C($v1)
        sllv    $v0, $v0, $a0
        and     $v0, $v1, $v0
        bne     $v0, $zero, b_80125F80
        addiu   $v0, $zero, 4
b_80125F78:
        lui     $at, 0x801B
        sw      $v0, 0x2C5C($at)
b_80125F80:
        lui     $a0, 0x801B
        lw      $a0, 0x2C5C($a0)
        jal     0x80127558
        nop
b_80125F90:
        lui     $at, 0x801B
        sw      $v0, 0x2C74($at)
        nop
        j       func_80126020
        addiu   $v0, $zero, 1
        .org    0x1AC		# 0x80125FA4
func_80125FA4:
        lui     $v1, 0x801B
        lw      $v0, 0x2C58($v1)
        nop
        addiu   $v0, $v0, 1
        sw      $v0, 0x2C58($v1)
        slti    $v0, $v0, 5
        nop
        beq     $v0, $zero, func_80125FD0
        nop
b_80125FC8:
        j       func_8012601C
        sw      $s1, 0($s0)
        .org    0x1D8		# 0x80125FD0
func_80125FD0:
        lui     $s0, 0x801B
        addiu   $s0, $s0, 0x2C7C
        lw      $a0, 0($s0)
        addiu   $v0, $zero, 1
        sllv    $v0, $v0, $a0
        nor     $v0, $zero, $v0
        lui     $v1, 0x801B
        lw      $a1, 0x2C6C($v1)
        nop
        and     $a1, $a1, $v0
        sw      $a1, 0x2C6C($v1)
        lui     $a0, 0x801B
        lw      $a0, 0x2C5C($a0)
        jal     0x80127558
        nop
b_8012600C:
        lui     $at, 0x801B
        sw      $v0, 0x2C74($at)
        j       func_80126020
        addiu   $v0, $zero, 1
        .org    0x224		# 0x8012601C
func_8012601C:
        addu    $v0, $zero, $zero
        .org    0x228		# 0x80126020
func_80126020:
        lw      $ra, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 32
