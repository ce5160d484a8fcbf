# The guest code of the card file creation and deletion, 0x80127054-0x80127417,
# rebuilt from their steps, calls and pieces, as the translations in
# translated/game/card_manager/card_file_create_delete.cpp read them. The create
# is laid out as its pieces; the delete is one routine of the same shape.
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
        nop
        beq     $v0, $zero, C_path
        addu    $s1, $zero, $zero
        lui     $a0, 0x800E
        jal     0x801282DC
        addiu   $a0, $a0, 0x3068
        j       C_leave
        addiu   $v0, $zero, -1
C_path:
        addu    $a0, $s3, $zero
        jal     0x80127630
        addiu   $a1, $sp, 16
        addiu   $a0, $sp, 16
        jal     0x8012825C
        addu    $a1, $s0, $zero
        lw      $v0, 0xC($s2)
        lw      $t1, -4($s2)
        addiu   $v1, $zero, 1
        sllv    $v1, $v1, $v0
        or      $t1, $t1, $v1
        addiu   $a0, $sp, 16
        addiu   $a1, $zero, 1
        jal     0x80128D1C
        sw      $t1, -4($s2)
        sll     $s4, $s4, 16
        ori     $s4, $s4, 0x200
        bltz    $v0, C_new
        nop
        jal     0x80128D5C
        addu    $a0, $v0, $zero
        j       C_leave
        addiu   $v0, $zero, 6
func_80127104:
        j       C_leave
        addiu   $v0, $zero, 7
C_new:
        addu    $s0, $s2, $zero
        addiu   $s2, $zero, 2
C_again:
        addiu   $a0, $sp, 16
C_try:
        jal     0x80128D1C
        addu    $a1, $s4, $zero
        bgez    $v0, C_made
        nop
        jal     0x80126F24
        addu    $a0, $zero, $zero
        lw      $v1, 0($s0)
        lui     $at, 0x801B
        sw      $v0, 0x2CC4($at)
        blez    $v1, C_start
        lui     $a0, 0x800E
        jal     0x801282DC
        addiu   $a0, $a0, 0x2F18
        j       C_wait
        nop
C_start:
        addiu   $v0, $zero, 2
        sw      $v0, 0($s0)
        sw      $zero, 4($s0)
        sw      $zero, 8($s0)
        lui     $a0, 0x8012
        addiu   $a0, $a0, 0x609C
        jal     0x8012771C
        sw      $s3, 0xC($s0)
C_wait:
        lui     $v1, 0x801B
        addiu   $v1, $v1, 0x2C70
        lw      $v0, 0($v1)
        nop
        bne     $v0, $zero, C_busy
        nop
        lw      $v0, 8($v1)
        nop
        beq     $v0, $zero, C_restore
        nop
C_busy:
        lw      $t0, 0($v1)
        lw      $a3, 4($v1)
        nop
C_done:
        lui     $v0, 0x801B
        lw      $v0, 0x2C78($v0)
        nop
        beq     $v0, $zero, C_done
        nop
        lui     $v1, 0x801B
        addiu   $v1, $v1, 0x2C78
        sw      $zero, 0($v1)
        lui     $v0, 0x801B
        lw      $v0, 0x2CBC($v0)
        nop
        sw      $v0, 48($sp)
C_restore:
        lui     $a0, 0x801B
        lw      $a0, 0x2CC4($a0)
        nop
        jal     0x80126F24
        nop
        lw      $v0, 48($sp)
        nop
        addiu   $v1, $zero, 3
        beq     $v0, $v1, C_try
        addiu   $a0, $sp, 16
        beq     $v0, $s2, C_two
        nop
        beq     $v0, $zero, func_80127104
        nop
        j       C_leave
        nop
C_two:
        addiu   $s1, $s1, 1
        slti    $v1, $s1, 4
        bne     $v1, $zero, C_again
        nop
        j       C_leave
        nop
C_made:
        jal     0x80128D5C
        addu    $a0, $v0, $zero
        addu    $v0, $zero, $zero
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
        nop
        beq     $v0, $zero, D_path
        addu    $s1, $zero, $zero
        lui     $a0, 0x800E
        jal     0x801282DC
        addiu   $a0, $a0, 0x3068
        j       D_leave
        addiu   $v0, $zero, -1
D_path:
        addu    $a0, $s2, $zero
        jal     0x80127630
        addiu   $a1, $sp, 16
        addiu   $a0, $sp, 16
        jal     0x8012825C
        addu    $a1, $s0, $zero
        lw      $v0, 0xC($s3)
        lw      $t1, -4($s3)
        addiu   $v1, $zero, 1
        sllv    $v1, $v1, $v0
        or      $t1, $t1, $v1
        sw      $t1, -4($s3)
        addu    $s0, $s3, $zero
        addiu   $s3, $zero, 2
D_again:
        addiu   $a0, $sp, 16
D_try:
        jal     0x80128D8C
        nop
        beq     $v0, $zero, D_failed
        sw      $v0, 48($sp)
        j       D_leave
        addu    $v0, $zero, $zero
D_failed:
        jal     0x80126F24
        addu    $a0, $zero, $zero
        lw      $v1, 0($s0)
        lui     $at, 0x801B
        sw      $v0, 0x2CC4($at)
        blez    $v1, D_start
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
        lui     $v1, 0x801B
        addiu   $v1, $v1, 0x2C70
        lw      $v0, 0($v1)
        nop
        bne     $v0, $zero, D_busy
        nop
        lw      $v0, 8($v1)
        nop
        beq     $v0, $zero, D_restore
        nop
D_busy:
        lw      $t0, 0($v1)
        lw      $a3, 4($v1)
        nop
D_done:
        lui     $v0, 0x801B
        lw      $v0, 0x2C78($v0)
        nop
        beq     $v0, $zero, D_done
        nop
        lui     $v1, 0x801B
        addiu   $v1, $v1, 0x2C78
        sw      $zero, 0($v1)
        lui     $v0, 0x801B
        lw      $v0, 0x2CBC($v0)
        nop
        sw      $v0, 48($sp)
D_restore:
        lui     $a0, 0x801B
        jal     0x80126F24
        lw      $a0, 0x2CC4($a0)
        lw      $v0, 48($sp)
        addiu   $v1, $zero, 3
        beq     $v0, $v1, D_try
        addiu   $a0, $sp, 16
        beq     $v0, $s3, D_two
        nop
        beq     $v0, $zero, D_five
        nop
        j       D_leave
        nop
D_two:
        addiu   $s1, $s1, 1
        slti    $v1, $s1, 4
        bne     $v1, $zero, D_again
        nop
        j       D_leave
        nop
D_five:
        j       D_leave
        addiu   $v0, $zero, 5
D_leave:
        lw      $ra, 72($sp)
        lw      $s3, 68($sp)
        lw      $s2, 64($sp)
        lw      $s1, 60($sp)
        lw      $s0, 56($sp)
        jr      $ra
        addiu   $sp, $sp, 80
