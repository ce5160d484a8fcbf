# The guest code of the completion callback exchange and wait, 0x80126F24-0x80127053,
# rebuilt from its blocks, resume points and calls, as the translations in
# translated/game/card_manager/card_completion_wait.cpp read it; words outside a routine stay zero.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x80126F24
func_80126F24:
        lui     $v1, 0x801B
b_80126F28:
        addiu   $v1, $v1, 0x2CB0
        lw      $v0, 0($v1)
        jr      $ra
        sw      $a0, 0($v1)
        .org    0x14		# 0x80126F38
func_80126F38:
        lui     $v1, 0x801B
        addiu   $v1, $v1, 0x2C70
        lw      $v0, 0($v1)
        nop
        bne     $v0, $zero, b_80126F60
        nop
b_80126F50:
        lw      $v0, 8($v1)
b_80126F54:
        nop
b_80126F58:
        beq     $v0, $zero, b_8012704C
        addiu   $v0, $zero, -1
b_80126F60:
        lw      $t0, 0($v1)
b_80126F64:
        lw      $a3, 4($v1)
        nop
        bne     $a0, $zero, b_80126FCC
        nop
b_80126F74:
        lui     $v0, 0x801B
        lw      $v0, 0x2C78($v0)
        nop
        beq     $v0, $zero, b_80126F74
        nop
b_80126F88:
        beq     $a2, $zero, b_80126FA0
        nop
b_80126F90:
        lui     $v0, 0x801B
        lw      $v0, 0x2CBC($v0)
        nop
        sw      $v0, 0($a2)
b_80126FA0:
        beq     $a1, $zero, b_80126FB8
        nop
b_80126FA8:
        lui     $v0, 0x801B
        lw      $v0, 0x2CB8($v0)
        nop
        sw      $v0, 0($a1)
b_80126FB8:
        lui     $v1, 0x801B
        addiu   $v1, $v1, 0x2C78
        sw      $zero, 0($v1)
        j       b_8012704C
        addiu   $v0, $zero, 1
b_80126FCC:
        lui     $v0, 0x801B
        lw      $v0, 0x2C78($v0)
        nop
        bne     $v0, $zero, b_80127008
        nop
b_80126FE0:
        beq     $a2, $zero, b_80126FF0
        nop
b_80126FE8:
        addu    $v0, $a3, $zero
        sw      $v0, 0($a2)
b_80126FF0:
        beq     $a1, $zero, b_80127000
        nop
b_80126FF8:
        addu    $v0, $t0, $zero
        sw      $v0, 0($a1)
b_80127000:
        j       b_8012704C
        addu    $v0, $zero, $zero
b_80127008:
        beq     $a2, $zero, b_80127020
        nop
b_80127010:
        lui     $v0, 0x801B
        lw      $v0, 0x2CBC($v0)
        nop
        sw      $v0, 0($a2)
b_80127020:
        beq     $a1, $zero, b_80127038
        nop
b_80127028:
        lui     $v0, 0x801B
        lw      $v0, 0x2CB8($v0)
        nop
        sw      $v0, 0($a1)
b_80127038:
        lui     $v1, 0x801B
        addiu   $v1, $v1, 0x2C78
        sw      $zero, 0($v1)
        j       b_8012704C
        addiu   $v0, $zero, 1
b_8012704C:
        jr      $ra
        nop
