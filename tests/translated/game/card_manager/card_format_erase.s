# The guest code of the card format and erase, 0x80127418-0x80127557, rebuilt
# from their steps and calls, as the translations in
# translated/game/card_manager/card_format_erase.cpp read them; words outside a routine stay zero.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x80127418
func_80127418:
        addiu   $sp, $sp, -88
        sw      $ra, 80($sp)
        lui     $v1, 0x801B
        lw      $v0, 0x2C70($v1)
        nop
        bne     $v0, $zero, F_busy
        nop
        lw      $v0, 0x2C7C($v1)
        lw      $t1, 0x2C6C($v1)
        addiu   $t2, $zero, 1
        sllv    $t2, $t2, $v0
        or      $t1, $t1, $t2
        addiu   $a1, $sp, 16
        jal     0x80127630
        sw      $t1, 0x2C6C($v1)
        jal     0x80127B9C
        nop
        jal     0x80128D6C
        addiu   $a0, $sp, 16
        jal     0x80127D7C
        nop
        jal     0x80127558
        addu    $a0, $v0, $zero
        j       F_leave
        nop
F_busy:
        lui     $a0, 0x800E
        jal     0x801282DC
        addiu   $a0, $a0, 0x3068
        addiu   $v0, $zero, -1
F_leave:
        lw      $ra, 80($sp)
        nop
        jr      $ra
        addiu   $sp, $sp, 88
        .org    0x8C		# 0x801274A4
func_801274A4:
        addiu   $sp, $sp, -160
        sw      $s0, 144($sp)
        sw      $s1, 148($sp)
        sw      $ra, 152($sp)
        lui     $v0, 0x801B
        lw      $v0, 0x2C70($v0)
        addu    $s1, $a0, $zero
        bne     $v0, $zero, E_busy
        addiu   $v0, $zero, 127
        addiu   $t0, $sp, 16
        addiu   $v1, $zero, 0xFF
E_fill:
        addu    $t1, $t0, $v0
        sb      $v1, 0($t1)
        bne     $v0, $zero, E_fill
        addiu   $v0, $v0, -1
        addu    $s0, $zero, $zero
E_sector:
        jal     0x80127B9C
        nop
        jal     0x801276BC
        nop
        addu    $a0, $s1, $zero
        addu    $a1, $s0, $zero
        jal     0x801276AC
        addiu   $a2, $sp, 16
        jal     0x80127D7C
        nop
        bne     $v0, $zero, E_leave
        addu    $v0, $zero, $zero
        addiu   $s0, $s0, 1
        slti    $v0, $s0, 15
        bne     $v0, $zero, E_sector
        nop
        j       E_leave
        addiu   $v0, $zero, 1
E_busy:
        lui     $a0, 0x800E
        jal     0x801282DC
        addiu   $a0, $a0, 0x3068
        addiu   $v0, $zero, -1
E_leave:
        lw      $ra, 152($sp)
        lw      $s1, 148($sp)
        lw      $s0, 144($sp)
        jr      $ra
        addiu   $sp, $sp, 160
