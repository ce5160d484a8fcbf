# The guest code of the card file transfers on the open file, 0x80126554-0x80126883,
# rebuilt from their steps and calls, as the translations in
# translated/game/card_manager/card_file_transfers.cpp read it; words outside a routine stay zero.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x80126554
func_80126554:
        addiu   $sp, $sp, -32
        sw      $s0, 16($sp)
        sw      $s1, 20($sp)
        sw      $ra, 24($sp)
        addu    $s1, $a0, $zero
        lw      $v0, 0($a0)
        addiu   $s0, $zero, 10
        beq     $v0, $zero, R_first
        addiu   $v1, $zero, 30
        beq     $v0, $s0, R_seek
        nop
        beq     $v0, $v1, R_wait
        nop
        j       R_ret0
        nop
R_first:
        lui     $at, 0x8014
        sw      $zero, -0x49FC($at)
        sw      $s0, 0($s1)
R_seek:
        lui     $v0, 0x801B
        lw      $a0, 0x2C80($v0)
        lw      $a1, 0x2C84($v0)
        jal     0x80128D2C
        addiu   $a2, $zero, 0
        lui     $v1, 0x801B
        lw      $v1, 0x2C84($v1)
        nop
        bne     $v0, $v1, R_seek
        nop
        jal     0x80127B9C
        nop
R_start:
        lui     $v0, 0x801B
        lw      $a0, 0x2C80($v0)
        lw      $a1, 0x2C8C($v0)
        jal     0x80128D3C
        lw      $a2, 0x2C88($v0)
        bne     $v0, $zero, R_start
        addiu   $v0, $zero, 30
        j       R_ret0
        sw      $v0, 0($s1)
R_wait:
        jal     0x80127E54
        nop
        beq     $v0, $zero, R_ret0
        nop
        jal     0x80127CA4
        nop
        bne     $v0, $zero, R_fail
        addu    $a0, $v0, $zero
        jal     0x80127558
        nop
        lui     $at, 0x801B
        sw      $v0, 0x2C74($at)
        j       R_leave
        addiu   $v0, $zero, 1
R_fail:
        lui     $v1, 0x8014
        lw      $v0, -0x49FC($v1)
        nop
        addiu   $v0, $v0, 1
        sw      $v0, -0x49FC($v1)
        slti    $v0, $v0, 4
        beq     $v0, $zero, R_last
        nop
        j       R_ret0
        sw      $s0, 0($s1)
R_last:
        jal     0x80127558
        nop
        lui     $at, 0x801B
        sw      $v0, 0x2C74($at)
        j       R_leave
        addiu   $v0, $zero, 1
R_ret0:
        addu    $v0, $zero, $zero
R_leave:
        lw      $ra, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 32
        .org    0x13C		# 0x80126690
func_80126690:
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        lui     $a3, 0x801B
        addiu   $a3, $a3, 0x2C80
        lw      $v0, 0($a3)
        lui     $t0, 0x800E
        bltz    $v0, W_refuse
        addiu   $t0, $t0, 0x2FE8
        lw      $v0, -16($a3)
        lui     $t0, 0x800E
        bgtz    $v0, W_refuse
        addiu   $t0, $t0, 0x2F18
        andi    $v0, $a2, 0x7F
        lui     $t0, 0x800E
        bne     $v0, $zero, W_refuse
        addiu   $t0, $t0, 0x300C
        andi    $v0, $a1, 0x7F
        lui     $t0, 0x800E
        bne     $v0, $zero, W_refuse
        addiu   $t0, $t0, 0x3038
        lui     $v1, 0x801B
        addiu   $v0, $zero, 6
        sw      $v0, 0x2C70($v1)
        sw      $zero, 0x2C74($v1)
        sw      $zero, 0x2C78($v1)
        sw      $a1, 0x2C84($v1)
        sw      $a0, 0x2C8C($v1)
        sw      $a2, 0x2C88($v1)
        lui     $a0, 0x8012
        jal     0x8012771C
        addiu   $a0, $a0, 0x6748
        j       W_leave
        addiu   $v0, $zero, 1
W_refuse:
        jal     0x801282DC
        addu    $a0, $t0, $zero
        addu    $v0, $zero, $zero
W_leave:
        lw      $ra, 16($sp)
        nop
        jr      $ra
        addiu   $sp, $sp, 24
        .org    0x1F4		# 0x80126748
func_80126748:
        addiu   $sp, $sp, -32
        sw      $s0, 16($sp)
        sw      $s1, 20($sp)
        sw      $ra, 24($sp)
        addu    $s1, $a0, $zero
        lw      $v0, 0($a0)
        addiu   $s0, $zero, 10
        beq     $v0, $zero, X_first
        addiu   $v1, $zero, 30
        beq     $v0, $s0, X_seek
        nop
        beq     $v0, $v1, X_wait
        nop
        j       X_ret0
        nop
X_first:
        lui     $at, 0x8014
        sw      $zero, -0x49F8($at)
        j       X_ret0
        sw      $s0, 0($s1)
X_seek:
        lui     $v0, 0x801B
        lw      $a0, 0x2C80($v0)
        lw      $a1, 0x2C84($v0)
        jal     0x80128D2C
        addiu   $a2, $zero, 0
        lui     $v1, 0x801B
        lw      $v1, 0x2C84($v1)
        nop
        bne     $v0, $v1, X_seek
        nop
        jal     0x80127B9C
        nop
X_start:
        lui     $v0, 0x801B
        lw      $a0, 0x2C80($v0)
        lw      $a1, 0x2C8C($v0)
        jal     0x80128D4C
        lw      $a2, 0x2C88($v0)
        bne     $v0, $zero, X_start
        addiu   $v0, $zero, 30
        j       X_ret0
        sw      $v0, 0($s1)
X_wait:
        jal     0x80127E54
        nop
        beq     $v0, $zero, X_ret0
        nop
        jal     0x80127CA4
        nop
        bne     $v0, $zero, X_fail
        addu    $a0, $v0, $zero
        jal     0x80127558
        nop
        lui     $at, 0x801B
        sw      $v0, 0x2C74($at)
        j       X_leave
        addiu   $v0, $zero, 1
X_fail:
        lui     $v1, 0x8014
        lw      $v0, -0x49F8($v1)
        nop
        addiu   $v0, $v0, 1
        sw      $v0, -0x49F8($v1)
        slti    $v0, $v0, 4
        beq     $v0, $zero, X_last
        nop
        j       X_ret0
        sw      $s0, 0($s1)
X_last:
        jal     0x80127558
        nop
        lui     $at, 0x801B
        sw      $v0, 0x2C74($at)
        j       X_leave
        addiu   $v0, $zero, 1
X_ret0:
        addu    $v0, $zero, $zero
X_leave:
        lw      $ra, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 32
