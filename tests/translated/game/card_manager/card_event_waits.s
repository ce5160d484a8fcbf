# The guest code of the card events' reset, waits and flag codes, 0x80127B9C-0x80127ECB,
# rebuilt from its blocks, resume points and calls, as the translations in
# translated/game/card_manager/card_event_waits.cpp read it; words outside a routine stay zero.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x80127B9C
func_80127B9C:
        addiu   $sp, $sp, -24
        lui     $a0, 0x801B
        lw      $a0, 0x2D18($a0)
        sw      $ra, 16($sp)
        jal     0x80128C8C
        nop
b_80127BB4:
        lui     $a0, 0x801B
        lw      $a0, 0x2D1C($a0)
        nop
        jal     0x80128C8C
        nop
b_80127BC8:
        lui     $a0, 0x801B
        lw      $a0, 0x2D20($a0)
        nop
        jal     0x80128C8C
        nop
b_80127BDC:
        lui     $a0, 0x801B
        lw      $a0, 0x2D24($a0)
        nop
        jal     0x80128C8C
        nop
b_80127BF0:
        lui     $a0, 0x801B
        lw      $a0, 0x2D28($a0)
        nop
        jal     0x80128C8C
        nop
b_80127C04:
        lui     $a0, 0x801B
        lw      $a0, 0x2D2C($a0)
        nop
        jal     0x80128C8C
        nop
b_80127C18:
        lui     $a0, 0x801B
        lw      $a0, 0x2D30($a0)
        nop
        jal     0x80128C8C
        nop
b_80127C2C:
        lui     $a0, 0x801B
        lw      $a0, 0x2D34($a0)
        nop
        jal     0x80128C8C
        nop
b_80127C40:
        lui     $v1, 0x801B
        sw      $zero, 0x2D44($v1)
        lw      $v0, 0x2D44($v1)
        nop
        sw      $v0, 0x2D40($v1)
        lw      $v0, 0x2D40($v1)
        nop
        sw      $v0, 0x2D3C($v1)
        lw      $v0, 0x2D3C($v1)
        nop
        sw      $v0, 0x2D38($v1)
        sw      $zero, 0x2D54($v1)
        lw      $v0, 0x2D54($v1)
        nop
        sw      $v0, 0x2D50($v1)
        lw      $v0, 0x2D50($v1)
        nop
        sw      $v0, 0x2D4C($v1)
        lw      $v0, 0x2D4C($v1)
        nop
        sw      $v0, 0x2D48($v1)
        lw      $ra, 16($sp)
        addu    $v0, $zero, $zero
        jr      $ra
        addiu   $sp, $sp, 24
        .org    0x108		# 0x80127CA4
func_80127CA4:
        addiu   $sp, $sp, -24
        sw      $s0, 16($sp)
        sw      $ra, 20($sp)
b_80127CB0:
        lui     $v0, 0x801B
        lw      $v0, 0x2D3C($v0)
        lui     $a0, 0x801B
        lw      $a0, 0x2D38($a0)
        lui     $a1, 0x801B
        lw      $a1, 0x2D40($a1)
        sll     $v0, $v0, 1
        addu    $v0, $a0, $v0
        lui     $a0, 0x801B
        lw      $a0, 0x2D44($a0)
        sll     $a1, $a1, 2
        addu    $v0, $v0, $a1
        sll     $a0, $a0, 3
        addu    $s0, $v0, $a0
        beq     $s0, $zero, b_80127CB0
        lui     $a0, 0x801B
b_80127CF0:
        lw      $a0, 0x2D28($a0)
        nop
        jal     0x80128C8C
        nop
b_80127D00:
        lui     $a0, 0x801B
        lw      $a0, 0x2D2C($a0)
        nop
        jal     0x80128C8C
        nop
b_80127D14:
        lui     $a0, 0x801B
        lw      $a0, 0x2D30($a0)
        nop
        jal     0x80128C8C
        nop
b_80127D28:
        lui     $a0, 0x801B
        lw      $a0, 0x2D34($a0)
        nop
        jal     0x80128C8C
        nop
b_80127D3C:
        lui     $v1, 0x801B
        sw      $zero, 0x2D44($v1)
        lw      $v0, 0x2D44($v1)
        nop
        sw      $v0, 0x2D40($v1)
        lw      $v0, 0x2D40($v1)
        nop
        sw      $v0, 0x2D3C($v1)
        lw      $v0, 0x2D3C($v1)
        nop
        sw      $v0, 0x2D38($v1)
        lw      $ra, 20($sp)
        sra     $v0, $s0, 1
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 24
        .org    0x1E0		# 0x80127D7C
func_80127D7C:
        addiu   $sp, $sp, -24
        sw      $s0, 16($sp)
        sw      $ra, 20($sp)
b_80127D88:
        lui     $v0, 0x801B
        lw      $v0, 0x2D4C($v0)
        lui     $a0, 0x801B
        lw      $a0, 0x2D48($a0)
        lui     $a1, 0x801B
        lw      $a1, 0x2D50($a1)
        sll     $v0, $v0, 1
        addu    $v0, $a0, $v0
        lui     $a0, 0x801B
        lw      $a0, 0x2D54($a0)
        sll     $a1, $a1, 2
        addu    $v0, $v0, $a1
        sll     $a0, $a0, 3
        addu    $s0, $v0, $a0
        beq     $s0, $zero, b_80127D88
        lui     $a0, 0x801B
b_80127DC8:
        lw      $a0, 0x2D18($a0)
        nop
        jal     0x80128C8C
        nop
b_80127DD8:
        lui     $a0, 0x801B
        lw      $a0, 0x2D1C($a0)
        nop
        jal     0x80128C8C
        nop
b_80127DEC:
        lui     $a0, 0x801B
        lw      $a0, 0x2D20($a0)
        nop
        jal     0x80128C8C
        nop
b_80127E00:
        lui     $a0, 0x801B
        lw      $a0, 0x2D24($a0)
        nop
        jal     0x80128C8C
        nop
b_80127E14:
        lui     $v1, 0x801B
        sw      $zero, 0x2D54($v1)
        lw      $v0, 0x2D54($v1)
        nop
        sw      $v0, 0x2D50($v1)
        lw      $v0, 0x2D50($v1)
        nop
        sw      $v0, 0x2D4C($v1)
        lw      $v0, 0x2D4C($v1)
        nop
        sw      $v0, 0x2D48($v1)
        lw      $ra, 20($sp)
        sra     $v0, $s0, 1
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 24
        .org    0x2B8		# 0x80127E54
func_80127E54:
        lui     $v0, 0x801B
        lw      $v0, 0x2D3C($v0)
        lui     $a0, 0x801B
        lw      $a0, 0x2D38($a0)
        lui     $a1, 0x801B
        lw      $a1, 0x2D40($a1)
        sll     $v0, $v0, 1
        addu    $v0, $a0, $v0
        lui     $a0, 0x801B
        lw      $a0, 0x2D44($a0)
        sll     $a1, $a1, 2
        addu    $v0, $v0, $a1
        sll     $a0, $a0, 3
        jr      $ra
        addu    $v0, $v0, $a0
        .org    0x2F4		# 0x80127E90
func_80127E90:
        lui     $v0, 0x801B
        lw      $v0, 0x2D4C($v0)
        lui     $a0, 0x801B
        lw      $a0, 0x2D48($a0)
        lui     $a1, 0x801B
        lw      $a1, 0x2D50($a1)
        sll     $v0, $v0, 1
        addu    $v0, $a0, $v0
        lui     $a0, 0x801B
        lw      $a0, 0x2D54($a0)
        sll     $a1, $a1, 2
        addu    $v0, $v0, $a1
        sll     $a0, $a0, 3
        jr      $ra
        addu    $v0, $v0, $a0
