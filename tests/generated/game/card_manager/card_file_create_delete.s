# The guest code of the card file creation and deletion, 0x80127054-0x80127417,
# rebuilt from their steps and calls, as the translations in
# generated/game/card_manager/card_file_create_delete.cpp read them; words outside a routine stay zero.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x80127054
func_80127054:
        addiu   $sp, $sp, -80
        sw      $s0, 56($sp)
        sw      $s1, 60($sp)
        sw      $s2, 64($sp)
        sw      $s3, 68($sp)
        sw      $s4, 72($sp)
        sw      $ra, 76($sp)
        addu    $s3, $a0, $zero
        addu    $s0, $a1, $zero
        addu    $s4, $a2, $zero
        lui     $s2, 0x801B
        addiu   $s2, $s2, 0x2C70
        lw      $v0, 0($s2)
        addu    $t0, $s0, $zero
        bne     $v0, $zero, C_busy
        addiu   $v0, $zero, 28
C_len:
        addiu   $v0, $v0, -1
        beq     $v0, $zero, C_refused
        addiu   $t0, $t0, 1
        lbu     $v1, -1($t0)
        nop
        bne     $v1, $zero, C_len
        addu    $a0, $s3, $zero
        jal     0x80127630
        addiu   $a1, $sp, 16
        addiu   $a0, $sp, 16
        jal     0x8012825C
        addu    $a1, $s0, $zero
        addu    $s1, $zero, $zero
        lw      $v0, 0xC($s2)
        lw      $t1, -4($s2)
        addiu   $v1, $zero, 1
        sllv    $v1, $v1, $v0
        or      $t1, $t1, $v1
        addiu   $a0, $sp, 16
        addiu   $a1, $zero, 1
        jal     0x80128D1C
        sw      $t1, -4($s2)
        bltz    $v0, C_new
        sll     $s4, $s4, 16
        jal     0x80128D5C
        addu    $a0, $v0, $zero
        j       C_leave
        addiu   $v0, $zero, 6
C_new:
        ori     $s4, $s4, 0x200
        addu    $s0, $s2, $zero
        addiu   $s2, $zero, 2
C_try:
        addiu   $a0, $sp, 16
        jal     0x80128D1C
        addu    $a1, $s4, $zero
        bgez    $v0, C_made
        nop
        jal     0x80126F24
        addu    $a0, $zero, $zero
        lw      $v1, 0($s0)
        lui     $at, 0x801B
        blez    $v1, C_start
        sw      $v0, 0x2CC4($at)
        lui     $a0, 0x800E
        jal     0x801282DC
        addiu   $a0, $a0, 0x2F18
        j       C_wait
        nop
C_start:
        sw      $s2, 0($s0)
        sw      $zero, 4($s0)
        sw      $zero, 8($s0)
        lui     $a0, 0x8012
        addiu   $a0, $a0, 0x609C
        jal     0x8012771C
        sw      $s3, 0xC($s0)
C_wait:
        lw      $v0, 0($s0)
        lw      $v1, 8($s0)
        bne     $v0, $zero, C_poll
        nop
        beq     $v1, $zero, C_restore
        nop
C_poll:
        lw      $t0, 0($s0)
        lw      $a3, 4($s0)
C_done:
        lw      $v0, 8($s0)
        nop
        beq     $v0, $zero, C_done
        nop
        lw      $v0, 0x4C($s0)
        sw      $zero, 8($s0)
        sw      $v0, 48($sp)
C_restore:
        lui     $a0, 0x801B
        jal     0x80126F24
        lw      $a0, 0x2CC4($a0)
        lw      $v0, 48($sp)
        addiu   $v1, $zero, 3
        beq     $v0, $v1, C_try
        nop
        beq     $v0, $s2, C_two
        nop
        bne     $v0, $zero, C_leave
        nop
        j       C_leave
        addiu   $v0, $zero, 7
C_two:
        addiu   $s1, $s1, 1
        slti    $v1, $s1, 4
        bne     $v1, $zero, C_try
        nop
        j       C_leave
        nop
C_made:
        jal     0x80128D5C
        addu    $a0, $v0, $zero
        j       C_leave
        addu    $v0, $zero, $zero
C_busy:
        lui     $a0, 0x800E
        jal     0x801282DC
        addiu   $a0, $a0, 0x3068
C_refused:
        addiu   $v0, $zero, -1
C_leave:
        lw      $ra, 76($sp)
        lw      $s4, 72($sp)
        lw      $s3, 68($sp)
        lw      $s2, 64($sp)
        lw      $s1, 60($sp)
        lw      $s0, 56($sp)
        jr      $ra
        addiu   $sp, $sp, 80
        .org    0x208		# 0x8012725C
func_8012725C:
        addiu   $sp, $sp, -80
        sw      $s0, 56($sp)
        sw      $s1, 60($sp)
        sw      $s2, 64($sp)
        sw      $s3, 68($sp)
        sw      $ra, 72($sp)
        addu    $s2, $a0, $zero
        addu    $s0, $a1, $zero
        lui     $s3, 0x801B
        addiu   $s3, $s3, 0x2C70
        lw      $v0, 0($s3)
        addu    $t0, $s0, $zero
        bne     $v0, $zero, D_busy
        addiu   $v0, $zero, 28
D_len:
        addiu   $v0, $v0, -1
        beq     $v0, $zero, D_refused
        addiu   $t0, $t0, 1
        lbu     $v1, -1($t0)
        nop
        bne     $v1, $zero, D_len
        addu    $a0, $s2, $zero
        jal     0x80127630
        addiu   $a1, $sp, 16
        addiu   $a0, $sp, 16
        jal     0x8012825C
        addu    $a1, $s0, $zero
        addu    $s1, $zero, $zero
        lw      $v0, 0xC($s3)
        lw      $t1, -4($s3)
        addiu   $v1, $zero, 1
        sllv    $v1, $v1, $v0
        or      $t1, $t1, $v1
        sw      $t1, -4($s3)
        addu    $s0, $s3, $zero
        addiu   $s3, $zero, 2
D_try:
        jal     0x80128D8C
        addiu   $a0, $sp, 16
        beq     $v0, $zero, D_failed
        sw      $v0, 48($sp)
        j       D_leave
        addu    $v0, $zero, $zero
D_failed:
        jal     0x80126F24
        addu    $a0, $zero, $zero
        lw      $v1, 0($s0)
        lui     $at, 0x801B
        blez    $v1, D_start
        sw      $v0, 0x2CC4($at)
        lui     $a0, 0x800E
        jal     0x801282DC
        addiu   $a0, $a0, 0x2F18
        j       D_wait
        nop
D_start:
        sw      $s3, 0($s0)
        sw      $zero, 4($s0)
        sw      $zero, 8($s0)
        lui     $a0, 0x8012
        addiu   $a0, $a0, 0x609C
        jal     0x8012771C
        sw      $s2, 0xC($s0)
D_wait:
        lw      $v0, 0($s0)
        lw      $v1, 8($s0)
        bne     $v0, $zero, D_poll
        nop
        beq     $v1, $zero, D_restore
        nop
D_poll:
        lw      $t0, 0($s0)
        lw      $a3, 4($s0)
D_done:
        lw      $v0, 8($s0)
        nop
        beq     $v0, $zero, D_done
        nop
        lw      $v0, 0x4C($s0)
        sw      $zero, 8($s0)
        sw      $v0, 48($sp)
D_restore:
        lui     $a0, 0x801B
        jal     0x80126F24
        lw      $a0, 0x2CC4($a0)
        lw      $v0, 48($sp)
        addiu   $v1, $zero, 3
        beq     $v0, $v1, D_try
        nop
        beq     $v0, $s3, D_two
        nop
        bne     $v0, $zero, D_leave
        nop
        j       D_leave
        addiu   $v0, $zero, 5
D_two:
        addiu   $s1, $s1, 1
        slti    $v1, $s1, 4
        bne     $v1, $zero, D_try
        nop
        j       D_leave
        nop
D_busy:
        lui     $a0, 0x800E
        jal     0x801282DC
        addiu   $a0, $a0, 0x3068
D_refused:
        addiu   $v0, $zero, -1
D_leave:
        lw      $ra, 72($sp)
        lw      $s3, 68($sp)
        lw      $s2, 64($sp)
        lw      $s1, 60($sp)
        lw      $s0, 56($sp)
        jr      $ra
        addiu   $sp, $sp, 80
