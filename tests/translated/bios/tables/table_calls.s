# The stub installation, the jump-buffer setters, the constant routines,
# the table queries, the decimal conversion and the table patch,
# 0xBFC05AFC-0xBFC05C8B, as translated/bios/tables/ reads them; linked at
# 0xBFC05AFC.
        .set noreorder
        .set noat
        .text
copy16:                                 # 0xBFC05AFC
        addu    $v1, $zero, $zero
        addiu   $v0, $zero, 16
c_word:                                 # 0xBFC05B04
        addu    $a2, $a0, $v1
        lw      $a3, 0($a2)
        addu    $a2, $a1, $v1
        addiu   $v1, $v1, 4
        bne     $v1, $v0, c_word
        sw      $a3, 0($a2)
        jr      $ra                     # 0xBFC05B1C
        nop

stubs:                                  # 0xBFC05B24
        addiu   $sp, $sp, -24
        sw      $ra, 20($sp)
        lui     $a0, 0xBFC0
        addiu   $a0, $a0, 0x6960
        jal     0xBFC05AFC
        addiu   $a1, $zero, 0xA0
        lui     $a0, 0xBFC0             # 0xBFC05B3C
        addiu   $a0, $a0, 0x6970
        jal     0xBFC05AFC
        addiu   $a1, $zero, 0xB0
        lui     $a0, 0xBFC0             # 0xBFC05B4C
        lw      $ra, 20($sp)
        addiu   $a0, $a0, 0x6980
        addiu   $a1, $zero, 0xC0
        j       0xBFC05AFC
        addiu   $sp, $sp, 24

exception_stub:                         # 0xBFC05B64
        lui     $a0, 0xBFC0
        addiu   $a0, $a0, 0x6950
        j       0xBFC05AFC
        addiu   $a1, $zero, 0x80

default_buffer:                         # 0xBFC05B74
        lui     $v0, 0
        addiu   $v0, $v0, 0x4B4C
        lui     $at, 0
        jr      $ra
        sw      $v0, 0x4BF8($at)

set_buffer:                             # 0xBFC05B88
        lui     $v0, 0
        jr      $ra
        sw      $a0, 0x4BF8($v0)

clear_word:                             # 0xBFC05B94
        jr      $ra
        sw      $zero, 24($a0)

zero:                                   # 0xBFC05B9C
        jr      $ra
        addu    $v0, $zero, $zero

rom_address:                            # 0xBFC05BA4
        lui     $v0, 0xBFC0
        jr      $ra
        addiu   $v0, $v0, 0x80

b0_query:                               # 0xBFC05BB0
        addiu   $sp, $sp, -24
        sw      $ra, 20($sp)
        addu    $a0, $ra, $zero
        jal     0xBFC07E84
        addu    $a1, $zero, $zero
        lw      $ra, 20($sp)            # 0xBFC05BC4
        lui     $v0, 0
        addiu   $v0, $v0, 0x49CC
        jr      $ra
        addiu   $sp, $sp, 24

c0_query:                               # 0xBFC05BD8
        addiu   $sp, $sp, -24
        sw      $ra, 20($sp)
        addu    $a0, $ra, $zero
        jal     0xBFC07E84
        addiu   $a1, $zero, 1
        lw      $ra, 20($sp)            # 0xBFC05BEC
        lui     $v0, 0
        addiu   $v0, $v0, 0x494C
        jr      $ra
        addiu   $sp, $sp, 24

decimal:                                # 0xBFC05C00
        addiu   $a2, $zero, 10
        j       0xBFC086E8
        addu    $a1, $zero, $zero
decimal_again:                          # 0xBFC05C0C
        j       0xBFC05C00
        nop

patch:                                  # 0xBFC05C14
        lui     $v0, 0
        lui     $a1, 0
        addiu   $a1, $a1, 0x200
        lui     $v1, 0
        addiu   $v1, $v1, 0x4A94
        lui     $a0, 0
        addiu   $a0, $a0, 0x4ABC
p_word:                                 # 0xBFC05C30
        lw      $a2, 0($v1)
        nop
        sw      $a2, 0($a1)
        addiu   $v1, $v1, 4
        bne     $v1, $a0, p_word
        addiu   $a1, $a1, 4
        lw      $a2, 0($v1)             # 0xBFC05C48
        addiu   $v0, $v0, 0x200
        sw      $a2, 0xEC($v0)
        lw      $a2, 4($v1)
        nop
        sw      $a2, 0xF0($v0)
        lw      $a2, 8($v1)
        nop
        sw      $a2, 0xF4($v0)
        lw      $a2, 12($v1)
        nop
        sw      $a2, 0xF8($v0)
        lw      $a2, 0x2C($v0)
        nop
        ori     $a2, $a2, 1
        jr      $ra
        sw      $a2, 0x2C($v0)
