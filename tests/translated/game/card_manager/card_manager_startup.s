# The guest code of the card manager's start-up steps, stop and close, 0x80125D1C-0x80125DF7,
# rebuilt from its blocks, resume points and calls, as the translations in
# translated/game/card_manager/card_manager_startup.cpp read it; words outside a routine stay zero.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x80125D1C
func_80125D1C:
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        lui     $at, 0x801B
        sw      $zero, 0x2C6C($at)
        lui     $at, 0x801B
        jal     0x801278BC
        sw      $zero, 0x2CB0($at)
b_80125D38:
        lw      $ra, 16($sp)
        nop
        jr      $ra
        addiu   $sp, $sp, 24
        .org    0x2C		# 0x80125D48
func_80125D48:
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        jal     0x80127AC8
        nop
b_80125D58:
        lw      $ra, 16($sp)
        nop
        jr      $ra
        addiu   $sp, $sp, 24
        .org    0x4C		# 0x80125D68
func_80125D68:
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        jal     0x8012770C
        nop
b_80125D78:
        lui     $v1, 0x801B
        addiu   $v0, $zero, -1
        sw      $zero, 0x2C70($v1)
        sw      $zero, 0x2C74($v1)
        sw      $zero, 0x2C78($v1)
        sw      $v0, 0x2C80($v1)
        jal     0x801278EC
        nop
b_80125D98:
        addiu   $a0, $zero, 7
        lui     $a1, 0x8012
        jal     0x801063C0
        ori     $a1, $a1, 0x75AC
b_80125DA8:
        lw      $ra, 16($sp)
        nop
        jr      $ra
        addiu   $sp, $sp, 24
        .org    0x9C		# 0x80125DB8
func_80125DB8:
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        lui     $v1, 0x801B
        addu    $a1, $zero, $zero
b_80125DC8:
        lw      $v0, 0x2C70($v1)
        nop
        bne     $v0, $zero, b_80125DC8
        nop
b_80125DD8:
        jal     0x801063C0
        addiu   $a0, $zero, 7
b_80125DE0:
        jal     0x80127AE8
        nop
b_80125DE8:
        lw      $ra, 16($sp)
        nop
        jr      $ra
        addiu   $sp, $sp, 24
