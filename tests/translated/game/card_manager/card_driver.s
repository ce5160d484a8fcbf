# The guest code of the card driver's set-up, start and stop, 0x80127EDC-0x80127FA7,
# rebuilt from its blocks, resume points and calls, as the translations in
# translated/game/card_manager/card_driver.cpp read it; words outside a routine stay zero.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x80127EDC
func_80127EDC:
        addiu   $sp, $sp, -24
        sw      $s0, 16($sp)
        sw      $ra, 20($sp)
        addu    $s0, $a0, $zero
        jal     0x80128D9C
        addu    $a0, $zero, $zero
b_80127EF4:
        jal     0x80128CEC
        nop
b_80127EFC:
        jal     0x801291F8
        nop
b_80127F04:
        bne     $v0, $zero, b_80127F10
        nop
b_80127F0C:
        addu    $s0, $zero, $zero
b_80127F10:
        jal     0x80127FAC
        addu    $a0, $s0, $zero
b_80127F18:
        jal     0x80128178
        nop
b_80127F20:
        jal     0x80128074
        nop
b_80127F28:
        jal     0x80128108
        nop
b_80127F30:
        jal     0x80128CFC
        nop
b_80127F38:
        lw      $ra, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 24
        .org    0x6C		# 0x80127F48
func_80127F48:
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        jal     0x80128CEC
        nop
b_80127F58:
        jal     0x80127FBC
        nop
b_80127F60:
        jal     0x80128D9C
        addu    $a0, $zero, $zero
b_80127F68:
        jal     0x80128CFC
        nop
b_80127F70:
        lw      $ra, 16($sp)
        nop
        jr      $ra
        addiu   $sp, $sp, 24
        .org    0xA4		# 0x80127F80
func_80127F80:
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        jal     0x80127FCC
        nop
b_80127F90:
        jal     0x801281AC
        nop
b_80127F98:
        lw      $ra, 16($sp)
        nop
        jr      $ra
        addiu   $sp, $sp, 24
