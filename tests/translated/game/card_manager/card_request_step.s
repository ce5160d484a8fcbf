# The guest code of the result map and the request step, 0x80127558-0x8012762F,
# rebuilt from its blocks, resume points and calls, as the translations in
# translated/game/card_manager/card_request_step.cpp read it; words outside a routine stay zero.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x80127558
func_80127558:
        addiu   $v0, $zero, 1
        beq     $a0, $v0, b_8012759C
        slti    $v0, $a0, 2
b_80127564:
        beq     $v0, $zero, b_8012757C
        nop
b_8012756C:
        beq     $a0, $zero, b_801275A4
        addu    $v0, $zero, $zero
b_80127574:
        j       b_80127594
        nop
b_8012757C:
        addiu   $v0, $zero, 2
        beq     $a0, $v0, b_801275A4
        addiu   $v0, $zero, 1
b_80127588:
        addiu   $v0, $zero, 4
        beq     $a0, $v0, b_801275A4
        addiu   $v0, $zero, 3
b_80127594:
        j       b_801275A4
        ori     $v0, $a0, 0x8000
b_8012759C:
        j       b_801275A4
        addiu   $v0, $zero, 2
b_801275A4:
        jr      $ra
        nop
        .org    0x54		# 0x801275AC
func_801275AC:
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        jal     0x80127804
        nop
b_801275BC:
        bne     $v0, $zero, b_80127620
        nop
b_801275C4:
        jal     0x80127798
        nop
b_801275CC:
        jal     0x80127804
        nop
b_801275D4:
        beq     $v0, $zero, b_80127620
        addiu   $v0, $zero, 1
b_801275DC:
        lui     $v1, 0x801B
        addiu   $v1, $v1, 0x2C70
        addiu   $v0, $zero, 1
        sw      $v0, 8($v1)
        lw      $a0, 0($v1)
        lw      $a1, 4($v1)
        sw      $a0, 0x48($v1)
        sw      $a1, 0x4C($v1)
        sw      $zero, 0($v1)
        sw      $zero, 4($v1)
        lw      $t0, 0x40($v1)
        nop
        addu    $v0, $a1, $zero
        beq     $t0, $zero, b_80127620
        nop
b_80127618:
        jalr    $ra, $t0
        nop
b_80127620:
        lw      $ra, 16($sp)
        nop
        jr      $ra
        addiu   $sp, $sp, 24
