# The guest code of the card check with directory load, starter and request
# routine, 0x80126034-0x801262CF, rebuilt from their resume points and calls,
# as the translations in translated/game/card_manager/card_mount.cpp read them.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x80126034
func_80126034:
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        lui     $v1, 0x801B
        lw      $v0, 0x2C70($v1)
        addu    $a1, $a0, $zero
        nop
        bgtz    $v0, M_busy
        nop
        addiu   $v0, $zero, 2
        sw      $v0, 0x2C70($v1)
        sw      $zero, 0x2C74($v1)
        sw      $zero, 0x2C78($v1)
        sw      $a0, 0x2C7C($v1)
        lui     $a0, 0x8012
        jal     0x8012771C
        addiu   $a0, $a0, 0x609C
        j       M_leave
        addiu   $v0, $zero, 1
M_busy:
        lui     $a0, 0x800E
        jal     0x801282DC
        addiu   $a0, $a0, 0x2F18
        addu    $v0, $zero, $zero
M_leave:
        lw      $ra, 16($sp)
        nop
        jr      $ra
        addiu   $sp, $sp, 24
        .org    0x68		# 0x8012609C
func_8012609C:
        addiu   $sp, $sp, -32
        sw      $s0, 16($sp)
        sw      $s1, 20($sp)
        sw      $ra, 24($sp)
        addu    $s0, $a0, $zero
        lw      $v0, 0($a0)
        nop
        sltiu   $v1, $v0, 32
        beq     $v1, $zero, K_ret0
        sll     $v0, $v0, 2
        lui     $v1, 0x800E
        addu    $v1, $v1, $v0
        lw      $v0, 0x2F40($v1)
        nop
        jr      $v0
        nop
K_step0:
        lui     $at, 0x801B
        sw      $zero, 0x2C68($at)
        lui     $at, 0x801B
        sw      $zero, 0x2C64($at)
        lui     $at, 0x801B
        sw      $zero, 0x2C60($at)
        lui     $a0, 0x8012
        jal     0x8012771C
        addiu   $a0, $a0, 0x5E60
        addiu   $v0, $zero, 10
        j       K_ret0
        sw      $v0, 0($s0)
K_step10:
        lui     $v1, 0x801B
        addiu   $v1, $v1, 0x2C74
        lw      $v1, 0($v1)
        addiu   $v0, $zero, 3
        beq     $v1, $zero, K_to30
        nop
        bne     $v1, $v0, K_leave
        addiu   $v0, $zero, 1
        addiu   $v0, $zero, 1
        lui     $at, 0x801B
        sw      $v0, 0x2C68($at)
        lui     $v1, 0x801B
        lw      $a0, 0x2C7C($v1)
        lw      $t0, 0x2C6C($v1)
        sllv    $v0, $v0, $a0
        or      $t0, $t0, $v0
        sw      $t0, 0x2C6C($v1)
        jal     0x80127B9C
        nop
        lui     $a0, 0x801B
        jal     0x801276CC
        lw      $a0, 0x2C7C($a0)
        addiu   $v0, $zero, 21
        j       K_ret0
        sw      $v0, 0($s0)
K_step21:
        jal     0x80127E90
        nop
        beq     $v0, $zero, K_ret0
        nop
        jal     0x80127D7C
        nop
        addiu   $v0, $zero, 30
        sw      $v0, 0($s0)
K_step30:
        jal     0x80127B9C
        nop
        lui     $a0, 0x801B
        lw      $a0, 0x2C7C($a0)
        jal     0x8012769C
        nop
        lw      $v0, 0($s0)
        nop
        addiu   $v0, $v0, 1
        j       K_ret0
        sw      $v0, 0($s0)
K_step31:
        jal     0x80127E54
        nop
        beq     $v0, $zero, K_ret0
        nop
        jal     0x80127CA4
        nop
        lui     $at, 0x801B
        sw      $v0, 0x2C64($at)
        addu    $t1, $v0, $zero
        slti    $v0, $v0, 3
        beq     $v0, $zero, K_high
        addiu   $v0, $zero, 4
        bgtz    $t1, K_retry
        lui     $v1, 0x801B
        beq     $t1, $zero, K_ok
        nop
        j       K_end
        nop
K_high:
        lui     $v1, 0x801B
        bne     $t1, $v0, K_end
        nop
K_retry:
        lw      $v0, 0x2C60($v1)
        addiu   $t1, $zero, 30
K_count:
        addiu   $v0, $v0, 1
        sw      $v0, 0x2C60($v1)
        slti    $v0, $v0, 5
        beq     $v0, $zero, K_end
        addu    $v0, $zero, $zero
K_again:
        sw      $t1, 0($s0)
K_again2:
        lw      $ra, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 32
K_ok:
        lui     $v1, 0x801B
        lw      $v0, 0x2C68($v1)
        nop
        sltu    $v0, $zero, $v0
        sll     $t0, $v0, 1
        addu    $v0, $v0, $t0
        sw      $v0, 0x2C74($v1)
        j       K_leave
        addiu   $v0, $zero, 1
K_to30:
        addiu   $v0, $zero, 30
        j       K_ret0
        sw      $v0, 0($s0)
K_end:
        lui     $a0, 0x801B
        lw      $a0, 0x2C64($a0)
        addiu   $v0, $zero, 4
        bne     $a0, $v0, K_map
        nop
        lui     $at, 0x801B
        addiu   $at, $at, 0x2C74
        sw      $v0, 0($at)
        j       K_leave
        addiu   $v0, $zero, 1
K_map:
        jal     0x80127558
        nop
        lui     $at, 0x801B
        addiu   $at, $at, 0x2C74
        sw      $v0, 0($at)
        j       K_leave
        addiu   $v0, $zero, 1
K_ret0:
        addu    $v0, $zero, $zero
K_leave:
        lw      $ra, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 32
