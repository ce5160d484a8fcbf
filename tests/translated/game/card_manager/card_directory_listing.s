# The guest code of the card directory listing, 0x80126CC4-0x80126F23, rebuilt
# from its steps, calls and pieces, as the translation in
# translated/game/card_manager/card_directory_listing.cpp reads it.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x80126CC4
func_80126CC4:
        addiu   $sp, $sp, -144
        sw      $s0, 104($sp)
        sw      $s1, 108($sp)
        sw      $s2, 112($sp)
        sw      $s3, 116($sp)
        sw      $s4, 120($sp)
        sw      $s5, 124($sp)
        sw      $s6, 128($sp)
        sw      $s7, 132($sp)
        sw      $fp, 136($sp)
        sw      $ra, 140($sp)
        addu    $s7, $a0, $zero
        addu    $s0, $a1, $zero
        addu    $s6, $a2, $zero
        lui     $s3, 0x801B
        addiu   $s3, $s3, 0x2C70
        sw      $a3, 92($sp)
        lw      $v0, 0($s3)
        nop
        beq     $v0, $zero, L_path
        nop
        lui     $a0, 0x800E
        jal     0x801282DC
        addiu   $a0, $a0, 0x3068
        j       L_leave
        addiu   $v0, $zero, -1
L_path:
        addu    $a0, $s7, $zero
        jal     0x80127630
        addiu   $a1, $sp, 16
        addiu   $a0, $sp, 16
        jal     0x8012825C
        addu    $a1, $s0, $zero
        addu    $s2, $zero, $zero
        addu    $s1, $zero, $zero
        sw      $zero, 88($sp)
        lw      $v0, 0xC($s3)
        lw      $t1, -4($s3)
        addiu   $v1, $zero, 1
        sllv    $v1, $v1, $v0
        or      $t1, $t1, $v1
        sw      $t1, -4($s3)
        lw      $fp, 160($sp)
        lw      $v1, 164($sp)
        addu    $s5, $zero, $zero
        addu    $v0, $fp, $v1
        blez    $v0, L_count
        addiu   $v0, $sp, 80
        sw      $v0, 96($sp)
        addu    $s4, $zero, $zero
L_turn:
        bne     $s1, $zero, L_next
        nop
L_first:
        jal     0x80127B9C
        nop
        addiu   $a0, $sp, 16
        addiu   $a1, $sp, 48
        jal     0x80128F3C
        nop
        bne     $v0, $zero, L_entry
        slt     $v0, $s1, $fp
        jal     0x80127D7C
        nop
        jal     0x80127558
        addu    $a0, $v0, $zero
        beq     $v0, $zero, L_count
        sw      $v0, 88($sp)
        addiu   $s2, $s2, 1
        slti    $v0, $s2, 4
        bne     $v0, $zero, L_first
        nop
        jal     0x80126F24
        addu    $a0, $zero, $zero
        lw      $v1, 0($s3)
        lui     $at, 0x801B
        sw      $v0, 0x2CC4($at)
        lui     $a0, 0x800E
        blez    $v1, L_start
        addiu   $t0, $zero, 2
        jal     0x801282DC
        addiu   $a0, $a0, 0x2F18
        j       L_wait
        addu    $a0, $zero, $zero
L_start:
        sw      $t0, 0($s3)
        sw      $zero, 4($s3)
        sw      $zero, 8($s3)
        lui     $a0, 0x8012
        addiu   $a0, $a0, 0x609C
        lui     $at, 0x801B
        jal     0x8012771C
        sw      $s7, 0x2C7C($at)
        addu    $a0, $zero, $zero
L_wait:
        addu    $a1, $zero, $zero
        jal     0x80126F38
        addiu   $a2, $sp, 88
        lui     $a0, 0x801B
        lw      $a0, 0x2CC4($a0)
        jal     0x80126F24
        nop
        lw      $v0, 88($sp)
        j       L_leave
        nop
L_next:
        jal     0x80128D7C
        addiu   $a0, $sp, 48
        addu    $s0, $v0, $zero
        beq     $s0, $zero, L_count
        slt     $v0, $s1, $fp
L_entry:
        bne     $v0, $zero, L_on
        nop
        beq     $s6, $zero, L_on
        nop
        addu    $t0, $s6, $s4
        addiu   $t1, $sp, 48
        lw      $t2, 96($sp)
L_copy:
        lw      $v0, 0($t1)
        lw      $v1, 4($t1)
        lw      $a0, 8($t1)
        lw      $a1, 12($t1)
        sw      $v0, 0($t0)
        sw      $v1, 4($t0)
        sw      $a0, 8($t0)
        sw      $a1, 12($t0)
        addiu   $t1, $t1, 16
        bne     $t1, $t2, L_copy
        addiu   $t0, $t0, 16
        lw      $v0, 0($t1)
        lw      $v1, 4($t1)
        addiu   $s4, $s4, 40
        sw      $v0, 0($t0)
        sw      $v1, 4($t0)
        addiu   $s5, $s5, 1
L_on:
        lw      $v0, 164($sp)
        addiu   $s1, $s1, 1
        addu    $v0, $fp, $v0
        slt     $v0, $s1, $v0
        bne     $v0, $zero, L_turn
        nop
L_count:
        lw      $v1, 92($sp)
        nop
        beq     $v1, $zero, L_leave
        addu    $v0, $zero, $zero
        sw      $s5, 0($v1)
L_leave:
        lw      $ra, 140($sp)
        lw      $fp, 136($sp)
        lw      $s7, 132($sp)
        lw      $s6, 128($sp)
        lw      $s5, 124($sp)
        lw      $s4, 120($sp)
        lw      $s3, 116($sp)
        lw      $s2, 112($sp)
        lw      $s1, 108($sp)
        lw      $s0, 104($sp)
        jr      $ra
        addiu   $sp, $sp, 144
