# The guest code of the card file open, close and read start, 0x801262D0-0x80126553,
# rebuilt from their steps and calls, as the translations in
# translated/game/card_manager/card_file_open.cpp read them; words outside a routine stay zero.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x801262D0
func_801262D0:
        addiu   $sp, $sp, -64
        sw      $s0, 24($sp)
        sw      $s1, 28($sp)
        sw      $s2, 32($sp)
        sw      $s3, 36($sp)
        sw      $s4, 40($sp)
        sw      $s5, 44($sp)
        sw      $s6, 48($sp)
        sw      $s7, 52($sp)
        sw      $ra, 56($sp)
        addu    $s2, $a0, $zero
        addu    $s3, $a1, $zero
        addu    $s4, $a2, $zero
        lui     $s0, 0x801B
        addiu   $s0, $s0, 0x2C70
        lw      $v0, 0x10($s0)
        nop
        bltz    $v0, O_path
        lui     $a0, 0x800E
        addiu   $a0, $a0, 0x2FC0
        jal     0x801282DC
        nop
        b       O_result
        addiu   $s3, $zero, -1
O_path:
        addu    $a0, $s2, $zero
        lui     $a1, 0x801B
        jal     0x80127630
        addiu   $a1, $a1, 0x2C90
        addiu   $a0, $s0, 0x20
        jal     0x8012825C
        addu    $a1, $s3, $zero
        sw      $s2, 0xC($s0)
        addu    $s1, $zero, $zero
        addu    $s3, $zero, $zero
        addiu   $s5, $zero, 3
        addiu   $s6, $zero, 2
O_try:
        jal     0x80127B9C
        nop
        addiu   $a0, $s0, 0x20
        jal     0x80128D1C
        ori     $a1, $s4, 0x8000
        bgez    $v0, O_result
        sw      $v0, 0x10($s0)
        jal     0x80126F24
        addu    $a0, $zero, $zero
        lw      $v1, 0($s0)
        sw      $v0, 0x54($s0)
        blez    $v1, O_start
        addiu   $t0, $zero, 2
        lui     $a0, 0x800E
        jal     0x801282DC
        addiu   $a0, $a0, 0x2F18
        b       O_wait1
        addu    $a0, $zero, $zero
O_start:
        sw      $t0, 0($s0)
        sw      $zero, 4($s0)
        sw      $zero, 8($s0)
        sw      $s2, 0xC($s0)
        lui     $a0, 0x8012
        addiu   $a0, $a0, 0x609C
        jal     0x8012771C
        nop
        addu    $a0, $zero, $zero
O_wait1:
        addu    $a1, $zero, $zero
        jal     0x80126F38
        addiu   $a2, $sp, 16
        lw      $a0, 0x54($s0)
        nop
        jal     0x80126F24
        nop
        lw      $v0, 16($sp)
        nop
        beq     $v0, $s5, O_try
        nop
        bne     $v0, $s6, O_other
        nop
        addiu   $s1, $s1, 1
        slti    $v1, $s1, 5
        bne     $v1, $zero, O_try
        nop
O_other:
        bne     $v0, $zero, O_keep
        nop
        addiu   $v0, $zero, 5
O_keep:
        addu    $s3, $v0, $zero
        b       O_result
        nop
O_result:
        addu    $v0, $s3, $zero
        lw      $ra, 56($sp)
        lw      $s7, 52($sp)
        lw      $s6, 48($sp)
        lw      $s5, 44($sp)
        lw      $s4, 40($sp)
        lw      $s3, 36($sp)
        lw      $s2, 32($sp)
        lw      $s1, 28($sp)
        lw      $s0, 24($sp)
        jr      $ra
        addiu   $sp, $sp, 64
        .org    0x188		# 0x80126458
func_80126458:
        addiu   $sp, $sp, -24
        sw      $s0, 16($sp)
        sw      $ra, 20($sp)
        lui     $s0, 0x801B
        addiu   $s0, $s0, 0x2C80
        lw      $a0, 0($s0)
        nop
        bltz    $a0, C_leave
        nop
        jal     0x80128D5C
        nop
        addiu   $v0, $zero, -1
        sw      $v0, 0($s0)
C_leave:
        lw      $ra, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 24
        .org    0x1CC		# 0x8012649C
func_8012649C:
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        lui     $a3, 0x801B
        addiu   $a3, $a3, 0x2C80
        lw      $v0, 0($a3)
        lui     $t0, 0x800E
        bltz    $v0, S_refuse
        addiu   $t0, $t0, 0x2FE8
        lw      $v0, -16($a3)
        lui     $t0, 0x800E
        bgtz    $v0, S_refuse
        addiu   $t0, $t0, 0x2F18
        andi    $v0, $a2, 0x7F
        lui     $t0, 0x800E
        bne     $v0, $zero, S_refuse
        addiu   $t0, $t0, 0x300C
        andi    $v0, $a1, 0x7F
        lui     $t0, 0x800E
        bne     $v0, $zero, S_refuse
        addiu   $t0, $t0, 0x3038
        lui     $v1, 0x801B
        addiu   $v0, $zero, 5
        sw      $v0, 0x2C70($v1)
        sw      $zero, 0x2C74($v1)
        sw      $zero, 0x2C78($v1)
        sw      $a1, 0x2C84($v1)
        sw      $a0, 0x2C8C($v1)
        sw      $a2, 0x2C88($v1)
        lui     $a0, 0x8012
        jal     0x8012771C
        addiu   $a0, $a0, 0x6554
        j       S_leave
        addiu   $v0, $zero, 1
S_refuse:
        jal     0x801282DC
        addu    $a0, $t0, $zero
        addu    $v0, $zero, $zero
S_leave:
        lw      $ra, 16($sp)
        nop
        jr      $ra
        addiu   $sp, $sp, 24
