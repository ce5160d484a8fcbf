# The guest code of the card event handlers and the library start, 0x8012781C-0x801278EB,
# rebuilt from its blocks, resume points and calls, as the translations in
# translated/game/card_manager/card_event_handlers.cpp read it; words outside a routine stay zero.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x8012781C
func_8012781C:
        addiu   $v0, $zero, 1
        lui     $at, 0x801B
        sw      $v0, 0x2D38($at)
        jr      $ra
        addu    $v0, $zero, $zero
        .org    0x14		# 0x80127830
func_80127830:
        addiu   $v0, $zero, 1
        lui     $at, 0x801B
        sw      $v0, 0x2D3C($at)
        jr      $ra
        addu    $v0, $zero, $zero
        .org    0x28		# 0x80127844
func_80127844:
        addiu   $v0, $zero, 1
        lui     $at, 0x801B
        sw      $v0, 0x2D40($at)
        jr      $ra
        addu    $v0, $zero, $zero
        .org    0x3C		# 0x80127858
func_80127858:
        addiu   $v0, $zero, 1
        lui     $at, 0x801B
        sw      $v0, 0x2D44($at)
        jr      $ra
        addu    $v0, $zero, $zero
        .org    0x50		# 0x8012786C
func_8012786C:
        addiu   $v0, $zero, 1
        lui     $at, 0x801B
        sw      $v0, 0x2D48($at)
        jr      $ra
        addu    $v0, $zero, $zero
        .org    0x64		# 0x80127880
func_80127880:
        addiu   $v0, $zero, 1
        lui     $at, 0x801B
        sw      $v0, 0x2D4C($at)
        jr      $ra
        addu    $v0, $zero, $zero
        .org    0x78		# 0x80127894
func_80127894:
        addiu   $v0, $zero, 1
        lui     $at, 0x801B
        sw      $v0, 0x2D50($at)
        jr      $ra
        addu    $v0, $zero, $zero
        .org    0x8C		# 0x801278A8
func_801278A8:
        addiu   $v0, $zero, 1
        lui     $at, 0x801B
        sw      $v0, 0x2D54($at)
        jr      $ra
        addu    $v0, $zero, $zero
        .org    0xA0		# 0x801278BC
func_801278BC:
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        jal     0x80127EDC
        nop
b_801278CC:
        jal     0x80127F48
        nop
b_801278D4:
        jal     0x80127ECC
        nop
b_801278DC:
        lw      $ra, 16($sp)
        nop
        jr      $ra
        addiu   $sp, $sp, 24
