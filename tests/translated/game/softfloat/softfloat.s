# The game's software double-precision library, 0x800FC8BC-0x800FE1EF, as
# the translations in translated/game/softfloat/ read it; linked at
# 0x800FC8BC. The kernel-call stub 0x80128C4C is the tests' stub.
        .set noreorder
        .set noat
        .text
        .set first, 0x800FC8BC
dadd:                                   # 0x800FC8BC: x + y
        addiu   $sp, $sp, -96
        sw      $s0, 56($sp)
        sw      $s1, 60($sp)
        sw      $s2, 64($sp)
        sw      $s3, 68($sp)
        sw      $s4, 72($sp)
        sw      $s5, 76($sp)
        sw      $s6, 80($sp)
        sw      $s7, 84($sp)
        sw      $ra, 88($sp)
        sw      $zero, 48($sp)
        sw      $zero, 52($sp)
        addu    $s7, $zero, $zero
        addu    $s0, $a0, $zero
        addu    $s1, $a1, $zero
        addu    $s2, $a2, $zero
        addu    $s3, $a3, $zero
        lui     $t0, 0x7FFF
        ori     $t0, $t0, 0xFFFF
        and     $t1, $s1, $t0
        or      $t1, $t1, $s0
        bne     $t1, $zero, da_xnz
        nop
        addu    $v0, $s2, $zero
        b       da_ret
        addu    $v1, $s3, $zero
da_xnz: and     $t1, $s3, $t0
        or      $t1, $t1, $s2
        bne     $t1, $zero, da_ynz
        nop
        addu    $v0, $s0, $zero
        b       da_ret
        addu    $v1, $s1, $zero
da_ynz: sra     $s4, $s1, 20
        andi    $s4, $s4, 0x7FF
        sra     $s5, $s3, 20
        andi    $s5, $s5, 0x7FF
        addiu   $t0, $s5, 54
        slt     $t0, $t0, $s4
        beq     $t0, $zero, da_gap
        nop
        addu    $v0, $s0, $zero
        b       da_ret
        addu    $v1, $s1, $zero
da_gap: addiu   $t0, $s4, 54
        slt     $t0, $t0, $s5
        beq     $t0, $zero, da_sig
        nop
        addu    $v0, $s2, $zero
        b       da_ret
        addu    $v1, $s3, $zero
da_sig: lui     $t0, 0xF
        ori     $t0, $t0, 0xFFFF
        lui     $t1, 0x10
        and     $t2, $s1, $t0
        or      $t2, $t2, $t1
        sw      $s0, 24($sp)
        sw      $t2, 28($sp)
        and     $t2, $s3, $t0
        or      $t2, $t2, $t1
        sw      $s2, 32($sp)
        bgez    $s1, da_ypos
        sw      $t2, 36($sp)
        addiu   $a0, $sp, 24
        lw      $a1, 24($sp)
        jal     0x800FD47C
        lw      $a2, 28($sp)
da_ypos: bgez   $s3, da_up
        nop
        addiu   $a0, $sp, 32
        lw      $a1, 32($sp)
        jal     0x800FD47C
        lw      $a2, 36($sp)
da_up:  addiu   $t0, $zero, 9
        sw      $t0, 16($sp)
        addiu   $a0, $sp, 24
        addu    $a1, $zero, $zero
        lw      $a2, 24($sp)
        jal     0x800FCCEC
        lw      $a3, 28($sp)
        addiu   $t0, $zero, 9
        sw      $t0, 16($sp)
        addiu   $a0, $sp, 32
        addu    $a1, $zero, $zero
        lw      $a2, 32($sp)
        jal     0x800FCCEC
        lw      $a3, 36($sp)
        slt     $t0, $s5, $s4
        beq     $t0, $zero, da_alx
        nop
        subu    $t1, $s4, $s5
        sw      $t1, 16($sp)
        addiu   $a0, $sp, 32
        addiu   $a1, $zero, 1
        lw      $a2, 32($sp)
        jal     0x800FCCEC
        lw      $a3, 36($sp)
        b       da_sum
        addu    $s6, $s4, $zero
da_alx: subu    $t1, $s5, $s4
        sw      $t1, 16($sp)
        addiu   $a0, $sp, 24
        addiu   $a1, $zero, 1
        lw      $a2, 24($sp)
        jal     0x800FCCEC
        lw      $a3, 28($sp)
        addu    $s6, $s5, $zero
da_sum: lw      $t0, 36($sp)
        addiu   $a0, $sp, 24
        sw      $t0, 16($sp)
        lw      $a1, 24($sp)
        lw      $a2, 28($sp)
        jal     0x800FCC3C
        lw      $a3, 32($sp)
        lw      $t0, 28($sp)
        nop
        bgez    $t0, da_pos
        nop
        addiu   $a0, $sp, 24
        lw      $a1, 24($sp)
        jal     0x800FD47C
        lw      $a2, 28($sp)
        b       da_norm
        lui     $s7, 0x8000
da_pos: lw      $t1, 24($sp)
        nop
        or      $t1, $t1, $t0
        bne     $t1, $zero, da_norm
        nop
        lw      $v0, 48($sp)
        b       da_ret
        lw      $v1, 52($sp)
da_norm: lw     $t0, 28($sp)
        lui     $t1, 0xE000
        and     $t0, $t0, $t1
        bne     $t0, $zero, da_top
        nop
        addiu   $t0, $zero, 1
        sw      $t0, 16($sp)
        addiu   $a0, $sp, 24
        addu    $a1, $zero, $zero
        lw      $a2, 24($sp)
        jal     0x800FCCEC
        lw      $a3, 28($sp)
        b       da_norm
        addiu   $s6, $s6, -1
da_top: lw      $t0, 28($sp)
        lui     $t1, 0x4000
        and     $t0, $t0, $t1
        beq     $t0, $zero, da_rnd
        nop
        addiu   $t0, $zero, 1
        sw      $t0, 16($sp)
        addiu   $a0, $sp, 24
        addiu   $a1, $zero, 1
        lw      $a2, 24($sp)
        jal     0x800FCCEC
        lw      $a3, 28($sp)
        addiu   $s6, $s6, 1
da_rnd: lw      $t0, 24($sp)
        addiu   $t1, $zero, 255
        andi    $t0, $t0, 0x200
        beq     $t0, $zero, da_inc
        nop
        addiu   $t1, $zero, 256
da_inc: sw      $t1, 40($sp)
        sw      $zero, 44($sp)
        sw      $zero, 16($sp)
        addiu   $a0, $sp, 24
        lw      $a1, 24($sp)
        lw      $a2, 28($sp)
        jal     0x800FCC3C
        lw      $a3, 40($sp)
        lw      $t0, 28($sp)
        lui     $t1, 0x4000
        and     $t0, $t0, $t1
        beq     $t0, $zero, da_fit
        nop
        addiu   $t0, $zero, 1
        sw      $t0, 16($sp)
        addiu   $a0, $sp, 24
        addiu   $a1, $zero, 1
        lw      $a2, 24($sp)
        jal     0x800FCCEC
        lw      $a3, 28($sp)
        addiu   $s6, $s6, 1
da_fit: addiu   $t0, $zero, 9
        sw      $t0, 16($sp)
        addiu   $a0, $sp, 24
        addiu   $a1, $zero, 1
        lw      $a2, 24($sp)
        jal     0x800FCCEC
        lw      $a3, 28($sp)
        lw      $t0, 28($sp)
        lui     $t1, 0xFFEF
        ori     $t1, $t1, 0xFFFF
        and     $t2, $t0, $t1
        slti    $t0, $s6, 2047
        bne     $t0, $zero, da_make
        addiu   $a0, $zero, 34
        jal     0x800FE18C
        addiu   $a1, $zero, 11
        lui     $v1, 0x7FF0
        or      $v1, $v1, $s7
        b       da_ret
        addu    $v0, $zero, $zero
da_make: sll    $t0, $s6, 20
        or      $v1, $t2, $t0
        or      $v1, $v1, $s7
        lw      $v0, 24($sp)
da_ret: lw      $ra, 88($sp)
        lw      $s7, 84($sp)
        lw      $s6, 80($sp)
        lw      $s5, 76($sp)
        lw      $s4, 72($sp)
        lw      $s3, 68($sp)
        lw      $s2, 64($sp)
        lw      $s1, 60($sp)
        lw      $s0, 56($sp)
        jr      $ra
        addiu   $sp, $sp, 96

        .org    0x800FCC3C - first
padd:                                   # WordPair a + b through 16-bit halves
        addiu   $sp, $sp, -16
        sw      $a1, 20($sp)
        sw      $a2, 24($sp)
        sw      $a3, 28($sp)
        lw      $t3, 32($sp)            # b.hi
        andi    $t0, $a1, 0xFFFF
        andi    $t1, $a3, 0xFFFF
        addu    $t0, $t0, $t1
        sw      $t0, 0($sp)             # s: low halves
        srl     $t1, $a1, 16
        srl     $t2, $a3, 16
        addu    $t1, $t1, $t2
        sw      $t1, 4($sp)             # t: high halves
        lui     $t2, 1
        and     $t4, $t0, $t2
        beq     $t4, $zero, pa_hi
        nop
        lw      $t1, 4($sp)
        nop
        addiu   $t1, $t1, 1
        sw      $t1, 4($sp)
pa_hi:  addu    $t2, $a2, $t3
        sw      $t2, 8($sp)             # hi
        lui     $t4, 1
        lw      $t1, 4($sp)
        nop
        and     $t4, $t1, $t4
        beq     $t4, $zero, pa_lo
        nop
        addiu   $t2, $t2, 1
        sw      $t2, 8($sp)
pa_lo:  lw      $t1, 4($sp)
        lw      $t0, 0($sp)
        sll     $t1, $t1, 16
        andi    $t0, $t0, 0xFFFF
        or      $t1, $t1, $t0
        sw      $t1, 12($sp)            # lo
        lw      $t2, 8($sp)
        addu    $v0, $a0, $zero
        sw      $t1, 0($a0)
        sw      $t2, 4($a0)
        jr      $ra
        addiu   $sp, $sp, 16

        .org    0x800FCCEC - first
psa:                                   # WordPair shift on the home slots, one bit per pass
        sw      $a2, 8($sp)
        sw      $a3, 12($sp)
        bne     $a1, $zero, psa_r
        addu    $t4, $zero, $zero
        b       psa_lt
        nop
psa_l:  lw      $t1, 8($sp)
        lw      $t2, 12($sp)
        nop
        sll     $t2, $t2, 1
        srl     $t3, $t1, 31
        or      $t2, $t2, $t3
        sll     $t1, $t1, 1
        sw      $t1, 8($sp)
        sw      $t2, 12($sp)
        addiu   $t4, $t4, 1
psa_lt: lw      $t0, 16($sp)
        nop
        slt     $t5, $t4, $t0
        bne     $t5, $zero, psa_l
        nop
        b       psa_done
        nop
psa_r:  b       psa_rt
        nop
psa_rl: lw      $t1, 8($sp)
        lw      $t2, 12($sp)
        nop
        srl     $t1, $t1, 1
        andi    $t3, $t2, 1
        sll     $t3, $t3, 31
        or      $t1, $t1, $t3
        sra     $t2, $t2, 1
        sw      $t1, 8($sp)
        sw      $t2, 12($sp)
        addiu   $t4, $t4, 1
psa_rt: lw      $t0, 16($sp)
        nop
        slt     $t5, $t4, $t0
        bne     $t5, $zero, psa_rl
        nop
psa_done: lw    $t1, 8($sp)
        lw      $t2, 12($sp)
        sw      $t1, 0($a0)
        sw      $t2, 4($a0)
        jr      $ra
        addu    $v0, $a0, $zero

        .org    0x800FCDAC - first
ddiv:                                   # x / y, restoring division
        addiu   $sp, $sp, -104
        sw      $s0, 72($sp)
        sw      $s1, 76($sp)
        sw      $s2, 80($sp)
        sw      $s3, 84($sp)
        sw      $s4, 88($sp)
        sw      $s5, 92($sp)
        sw      $ra, 96($sp)
        sra     $t0, $a1, 20
        andi    $t0, $t0, 0x7FF
        sra     $t1, $a3, 20
        andi    $t1, $t1, 0x7FF
        subu    $s0, $t0, $t1
        addiu   $s0, $s0, 1022
        xor     $s1, $a1, $a3
        lui     $t2, 0x8000
        and     $s1, $s1, $t2
        lui     $t2, 0x7FFF
        ori     $t2, $t2, 0xFFFF
        and     $t3, $a3, $t2
        or      $t3, $t3, $a2
        bne     $t3, $zero, dd_ynz
        nop
        lui     $v1, 0x7FFF
        ori     $v1, $v1, 0xFFFF
        beq     $s1, $zero, dd_byz
        addiu   $v0, $zero, -1
        addiu   $v1, $zero, -1
dd_byz: b       dd_ret
        nop
dd_ynz: and     $t3, $a1, $t2
        or      $t3, $t3, $a0
        bne     $t3, $zero, dd_xnz
        nop
        addu    $v1, $s1, $zero
        addu    $v0, $zero, $zero
        b       dd_ret
        nop
dd_xnz: lui     $t2, 0xF
        ori     $t2, $t2, 0xFFFF
        lui     $t3, 0x10
        and     $t4, $a1, $t2
        or      $t4, $t4, $t3
        sw      $a0, 48($sp)
        sw      $t4, 52($sp)
        and     $t4, $a3, $t2
        or      $t4, $t4, $t3
        sw      $a2, 56($sp)
        sw      $t4, 60($sp)
        lw      $a0, 48($sp)
        lw      $a1, 52($sp)
        lw      $a2, 56($sp)
        jal     0x800FD08C
        lw      $a3, 60($sp)
        bgez    $v0, dd_start
        nop
        addiu   $t0, $zero, 1
        sw      $t0, 16($sp)
        addiu   $a0, $sp, 48
        addu    $a1, $zero, $zero
        lw      $a2, 48($sp)
        jal     0x800FCCEC
        lw      $a3, 52($sp)
        addiu   $s0, $s0, -1
dd_start: sw    $zero, 24($sp)
        sw      $zero, 28($sp)
        sw      $zero, 32($sp)
        lui     $t0, 0x20
        sw      $t0, 36($sp)
dd_loop: lw     $a0, 48($sp)
        lw      $a1, 52($sp)
        lw      $a2, 56($sp)
        jal     0x800FD08C
        lw      $a3, 60($sp)
        bltz    $v0, dd_next
        nop
        lw      $t0, 24($sp)
        lw      $t1, 32($sp)
        nop
        or      $t0, $t0, $t1
        sw      $t0, 24($sp)
        lw      $t0, 28($sp)
        lw      $t1, 36($sp)
        nop
        or      $t0, $t0, $t1
        sw      $t0, 28($sp)
        addiu   $a0, $sp, 64
        lw      $a1, 56($sp)
        jal     0x800FD47C
        lw      $a2, 60($sp)
        lw      $t0, 68($sp)
        addiu   $a0, $sp, 48
        sw      $t0, 16($sp)
        lw      $a1, 48($sp)
        lw      $a2, 52($sp)
        jal     0x800FCC3C
        lw      $a3, 64($sp)
dd_next: addiu  $t0, $zero, 1
        sw      $t0, 16($sp)
        addiu   $a0, $sp, 48
        addu    $a1, $zero, $zero
        lw      $a2, 48($sp)
        jal     0x800FCCEC
        lw      $a3, 52($sp)
        addiu   $t0, $zero, 1
        sw      $t0, 16($sp)
        addiu   $a0, $sp, 32
        addiu   $a1, $zero, 1
        lw      $a2, 32($sp)
        jal     0x800FD0DC
        lw      $a3, 36($sp)
        lw      $t0, 36($sp)
        nop
        bne     $t0, $zero, dd_loop
        nop
        lw      $t0, 32($sp)
        nop
        bne     $t0, $zero, dd_loop
        nop
        bltz    $s0, dd_small
        nop
        addiu   $t0, $zero, 1
        sw      $t0, 40($sp)
        sw      $zero, 44($sp)
        sw      $zero, 16($sp)
        addiu   $a0, $sp, 24
        lw      $a1, 24($sp)
        lw      $a2, 28($sp)
        jal     0x800FCC3C
        lw      $a3, 40($sp)
        addiu   $s0, $s0, 1
        addiu   $t0, $zero, 1
        sw      $t0, 16($sp)
        b       dd_place
        nop
dd_small: subu  $s2, $zero, $s0
        addiu   $t0, $zero, 1
        andi    $t1, $s2, 31
        sllv    $t0, $t0, $t1
        sw      $t0, 40($sp)
        sw      $zero, 44($sp)
        sw      $zero, 16($sp)
        addiu   $a0, $sp, 24
        lw      $a1, 24($sp)
        lw      $a2, 28($sp)
        jal     0x800FCC3C
        lw      $a3, 40($sp)
        addu    $s0, $zero, $zero
        addiu   $t0, $s2, 1
        sw      $t0, 16($sp)
dd_place: addiu $a0, $sp, 24
        addiu   $a1, $zero, 1
        lw      $a2, 24($sp)
        jal     0x800FD0DC
        lw      $a3, 28($sp)
        lw      $t0, 28($sp)
        lui     $t1, 0xFFEF
        ori     $t1, $t1, 0xFFFF
        and     $s3, $t0, $t1
        slti    $t0, $s0, 2047
        bne     $t0, $zero, dd_make
        nop
        addiu   $a0, $zero, 34
        jal     0x800FE18C
        addiu   $a1, $zero, 15
        lui     $v1, 0x7FF0
        beq     $s1, $zero, dd_inf
        addu    $v0, $zero, $zero
        lui     $v1, 0xFFF0
dd_inf: b       dd_ret
        nop
dd_make: sll    $t0, $s0, 20
        or      $v1, $s3, $t0
        or      $v1, $v1, $s1
        lw      $v0, 24($sp)
dd_ret: lw      $ra, 96($sp)
        lw      $s5, 92($sp)
        lw      $s4, 88($sp)
        lw      $s3, 84($sp)
        lw      $s2, 80($sp)
        lw      $s1, 76($sp)
        lw      $s0, 72($sp)
        jr      $ra
        addiu   $sp, $sp, 104

        .org    0x800FD08C - first
pcmp:                                   # WordPair unsigned compare
        sw      $a0, 0($sp)
        sw      $a1, 4($sp)
        sw      $a2, 8($sp)
        sw      $a3, 12($sp)
        sltu    $t0, $a3, $a1
        bne     $t0, $zero, pc_gt
        sltu    $t0, $a1, $a3
        bne     $t0, $zero, pc_lt
        sltu    $t0, $a2, $a0
        bne     $t0, $zero, pc_gt
        sltu    $t0, $a0, $a2
        bne     $t0, $zero, pc_lt
        nop
        b       pc_ret
        addu    $v0, $zero, $zero
pc_gt:  b       pc_ret
        addiu   $v0, $zero, 1
pc_lt:  addiu   $v0, $zero, -1
pc_ret: jr      $ra
        nop

        .org    0x800FD0DC - first
psl:                                   # WordPair shift on the home slots, one bit per pass
        sw      $a2, 8($sp)
        sw      $a3, 12($sp)
        bne     $a1, $zero, psl_r
        addu    $t4, $zero, $zero
        b       psl_lt
        nop
psl_l:  lw      $t1, 8($sp)
        lw      $t2, 12($sp)
        nop
        sll     $t2, $t2, 1
        srl     $t3, $t1, 31
        or      $t2, $t2, $t3
        sll     $t1, $t1, 1
        sw      $t1, 8($sp)
        sw      $t2, 12($sp)
        addiu   $t4, $t4, 1
psl_lt: lw      $t0, 16($sp)
        nop
        slt     $t5, $t4, $t0
        bne     $t5, $zero, psl_l
        nop
        b       psl_done
        nop
psl_r:  b       psl_rt
        nop
psl_rl: lw      $t1, 8($sp)
        lw      $t2, 12($sp)
        nop
        srl     $t1, $t1, 1
        andi    $t3, $t2, 1
        sll     $t3, $t3, 31
        or      $t1, $t1, $t3
        srl     $t2, $t2, 1
        sw      $t1, 8($sp)
        sw      $t2, 12($sp)
        addiu   $t4, $t4, 1
psl_rt: lw      $t0, 16($sp)
        nop
        slt     $t5, $t4, $t0
        bne     $t5, $zero, psl_rl
        nop
psl_done: lw    $t1, 8($sp)
        lw      $t2, 12($sp)
        sw      $t1, 0($a0)
        sw      $t2, 4($a0)
        jr      $ra
        addu    $v0, $a0, $zero

        .org    0x800FD19C - first
dtoi:                                   # double to int, toward zero
        addiu   $sp, $sp, -56
        sw      $s0, 32($sp)
        sw      $s1, 36($sp)
        sw      $s2, 40($sp)
        sw      $s3, 44($sp)
        sw      $ra, 48($sp)
        addu    $s0, $a0, $zero
        addu    $s1, $a1, $zero
        lui     $t0, 0x7FFF
        ori     $t0, $t0, 0xFFFF
        and     $t0, $s1, $t0
        or      $t0, $t0, $s0
        bne     $t0, $zero, di_nz
        lui     $v0, 0x8000
        b       di_ret
        and     $v0, $s1, $v0
di_nz:  sra     $s2, $s1, 20
        andi    $s2, $s2, 0x7FF
        slti    $t0, $s2, 1054
        bne     $t0, $zero, di_fits
        addiu   $a0, $zero, 34
        jal     0x800FE18C
        addiu   $a1, $zero, 17
        bltz    $s1, di_ret
        lui     $v0, 0x8000
        lui     $v0, 0x7FFF
        b       di_ret
        ori     $v0, $v0, 0xFFFF
di_fits: lui    $t0, 0xF
        ori     $t0, $t0, 0xFFFF
        and     $a3, $s1, $t0
        lui     $t0, 0x10
        or      $a3, $a3, $t0
        addu    $a2, $s0, $zero
        addiu   $t0, $zero, 10
        sw      $t0, 16($sp)
        addiu   $a0, $sp, 24
        addu    $a1, $zero, $zero
        nop
        nop
        jal     0x800FCCEC
        nop
        lw      $s3, 28($sp)
        addiu   $t0, $s2, -1022
        sltiu   $t0, $t0, 32
        bne     $t0, $zero, di_mag
        addiu   $t1, $zero, 1053
        b       di_ret
        addu    $v0, $zero, $zero
di_mag: subu    $t1, $t1, $s2
        srlv    $v0, $s3, $t1
        bltz    $s1, di_neg
        nop
        b       di_ret
        nop
di_neg: subu    $v0, $zero, $v0
di_ret: lw      $ra, 48($sp)
        lw      $s3, 44($sp)
        lw      $s2, 40($sp)
        lw      $s1, 36($sp)
        lw      $s0, 32($sp)
        jr      $ra
        addiu   $sp, $sp, 56

        .org    0x800FD29C - first
itod:                                   # int to double, exact
        addiu   $sp, $sp, -56
        sw      $s0, 32($sp)
        sw      $s1, 36($sp)
        sw      $s2, 40($sp)
        sw      $s3, 44($sp)
        sw      $ra, 48($sp)
        addu    $s0, $a0, $zero
        bne     $s0, $zero, id_nz
        lui     $t0, 0x8000
        addu    $v0, $zero, $zero
        b       id_ret
        addu    $v1, $zero, $zero
id_nz:  bne     $s0, $t0, id_sign
        addu    $s1, $zero, $zero
        lui     $v1, 0xC1E0
        b       id_ret
        addu    $v0, $zero, $zero
id_sign: bgez   $s0, id_pos
        addiu   $s2, $zero, 1053
        lui     $s1, 0x8000
        subu    $s0, $zero, $s0
id_pos: lui     $s3, 0x100
id_by4: slt     $t0, $s0, $s3
        beq     $t0, $zero, id_by1h
        nop
        sll     $s0, $s0, 4
        b       id_by4
        addiu   $s2, $s2, -4
id_by1h: lui    $s3, 0x4000
id_by1: slt     $t0, $s0, $s3
        beq     $t0, $zero, id_place
        nop
        sll     $s0, $s0, 1
        b       id_by1
        addiu   $s2, $s2, -1
id_place: addiu $t0, $zero, 10
        sw      $t0, 16($sp)
        addiu   $a0, $sp, 24
        addiu   $a1, $zero, 1
        addu    $a2, $zero, $zero
        addu    $a3, $s0, $zero
        nop
        nop
        nop
        jal     0x800FD0DC
        nop
        lw      $t0, 28($sp)
        nop
        lui     $t1, 0xFFEF
        ori     $t1, $t1, 0xFFFF
        and     $t0, $t0, $t1
        or      $t0, $t0, $s1
        sll     $t1, $s2, 20
        or      $t0, $t0, $t1
        sw      $t0, 28($sp)
        lw      $v0, 24($sp)
        lw      $v1, 28($sp)
id_ret: lw      $ra, 48($sp)
        lw      $s3, 44($sp)
        lw      $s2, 40($sp)
        lw      $s1, 36($sp)
        lw      $s0, 32($sp)
        jr      $ra
        addiu   $sp, $sp, 56

        .org    0x800FD39C - first
dlt2:                                  # x < y in library order: -1, else 0
        addu    $t0, $a0, $zero
        addu    $t1, $a1, $zero
        bne     $t1, $a3, dlt2_diff
        nop
        beq     $t0, $a2, dlt2_no
        nop
dlt2_diff: lui  $v1, 0x7FFF
        ori     $v1, $v1, 0xFFFF
        and     $a0, $t1, $v1
        or      $a0, $a0, $t0
        bne     $a0, $zero, dlt2_sign
        nop
        and     $a0, $a3, $v1
        or      $a0, $a0, $a2
        beq     $a0, $zero, dlt2_no
        nop
dlt2_sign: lui  $v1, 0x8000
        and     $a0, $t1, $v1
        and     $v1, $a3, $v1
        bne     $a0, $v1, dlt2_far
        nop
        sra     $v1, $t1, 20
        andi    $v1, $v1, 0x7FF
        sra     $a0, $a3, 20
        andi    $a0, $a0, 0x7FF
        slt     $v0, $v1, $a0
        bne     $v0, $zero, dlt2_near
        nop
        bne     $v1, $a0, dlt2_far
        lui     $v1, 0xF
        ori     $v1, $v1, 0xFFFF
        and     $v0, $t1, $v1
        and     $v1, $a3, $v1
        lui     $a0, 0x10
        or      $v0, $v0, $a0
        or      $v1, $v1, $a0
        sltu    $a0, $v0, $v1
        bne     $a0, $zero, dlt2_near
        nop
        bne     $v0, $v1, dlt2_far
        sltu    $v0, $t0, $a2
        bne     $v0, $zero, dlt2_near
        nop
dlt2_far: bgez  $t1, dlt2_no           # x further from zero than y
        nop
        addiu   $v0, $zero, -1
        jr      $ra
        nop
dlt2_near: bltz $t1, dlt2_no           # x nearer to zero than y
        nop
        addiu   $v0, $zero, -1
        jr      $ra
        nop
dlt2_no: jr     $ra
        addu    $v0, $zero, $zero

        .org    0x800FD47C - first
pneg:                                   # WordPair two's-complement negation
        addiu   $sp, $sp, -40
        sw      $s0, 32($sp)
        sw      $ra, 36($sp)
        addu    $s0, $a0, $zero
        addiu   $t0, $zero, 1
        sw      $t0, 24($sp)
        sw      $zero, 28($sp)
        nor     $a1, $a1, $zero
        nor     $a2, $a2, $zero
        sw      $a1, 44($sp)
        sw      $a2, 48($sp)
        lw      $a3, 24($sp)
        lw      $t0, 28($sp)
        addiu   $a0, $sp, 44
        sw      $t0, 16($sp)
        nop
        nop
        jal     0x800FCC3C
        nop
        lw      $t0, 44($sp)
        lw      $v1, 48($sp)
        sw      $t0, 0($s0)
        sw      $v1, 4($s0)
        addu    $v0, $s0, $zero
        lw      $ra, 36($sp)
        lw      $s0, 32($sp)
        jr      $ra
        addiu   $sp, $sp, 40

        .org    0x800FD4EC - first
dmul:                                   # x * y
        addiu   $sp, $sp, -128
        sw      $s0, 88($sp)
        sw      $s1, 92($sp)
        sw      $s2, 96($sp)
        sw      $s3, 100($sp)
        sw      $s4, 104($sp)
        sw      $s5, 108($sp)
        sw      $s6, 112($sp)
        sw      $s7, 116($sp)
        sw      $fp, 120($sp)
        sw      $ra, 124($sp)
        addu    $t0, $a0, $zero
        addu    $t1, $a1, $zero
        xor     $fp, $a1, $a3
        lui     $t3, 0x8000
        and     $fp, $fp, $t3
        lui     $t2, 0x7FFF
        ori     $t2, $t2, 0xFFFF
        and     $t3, $t1, $t2
        or      $t3, $t3, $t0
        beq     $t3, $zero, dm_zero
        and     $t3, $a3, $t2
        or      $t3, $t3, $a2
        bne     $t3, $zero, dm_nz
        sra     $t4, $t1, 20
dm_zero: sw     $zero, 72($sp)
        b       dm_ret
        sw      $fp, 76($sp)
dm_nz:  andi    $t4, $t4, 0x7FF
        sra     $t5, $a3, 20
        andi    $t5, $t5, 0x7FF
        addu    $t4, $t4, $t5
        sw      $t4, 80($sp)
        addiu   $s7, $t4, -1022
        lui     $t5, 0xF
        ori     $t5, $t5, 0xFFFF
        lui     $t6, 0x10
        and     $t7, $t1, $t5
        or      $t7, $t7, $t6
        sw      $t0, 40($sp)
        sw      $t7, 44($sp)
        and     $t7, $a3, $t5
        or      $t7, $t7, $t6
        sw      $a2, 48($sp)
        sw      $t7, 52($sp)
        addiu   $s3, $zero, 21
        addiu   $s4, $sp, 56
        addiu   $s5, $sp, 64
        sw      $s3, 16($sp)
        addu    $a0, $s4, $zero
        addiu   $a1, $zero, 1
        lw      $a2, 40($sp)
        lw      $a3, 44($sp)
        nop
        jal     0x800FD0DC
        nop
        lw      $s6, 56($sp)
        sw      $s3, 16($sp)
        addu    $a0, $s4, $zero
        addiu   $a1, $zero, 1
        lw      $a2, 48($sp)
        jal     0x800FD0DC
        lw      $a3, 52($sp)
        lw      $s2, 56($sp)
        lui     $t8, 0x1F
        ori     $t8, $t8, 0xFFFF
        lw      $t0, 40($sp)
        lw      $t1, 48($sp)
        and     $s0, $t0, $t8
        and     $s1, $t1, $t8
        addiu   $a0, $sp, 24
        addu    $a1, $s6, $zero
        jal     0x800FD800
        addu    $a2, $s2, $zero
        addu    $a0, $s5, $zero
        addu    $a1, $s0, $zero
        nop
        jal     0x800FD800
        addu    $a2, $s2, $zero
        sw      $s3, 16($sp)
        addu    $a0, $s4, $zero
        addiu   $a1, $zero, 1
        lw      $a2, 64($sp)
        jal     0x800FD0DC
        lw      $a3, 68($sp)
        lw      $t0, 60($sp)
        addiu   $a0, $sp, 24
        lw      $a1, 24($sp)
        lw      $a2, 28($sp)
        sw      $t0, 16($sp)
        lw      $a3, 56($sp)
        jal     0x800FCC3C
        nop
        addu    $a0, $s5, $zero
        addu    $a1, $s1, $zero
        jal     0x800FD800
        addu    $a2, $s6, $zero
        sw      $s3, 16($sp)
        addu    $a0, $s4, $zero
        addiu   $a1, $zero, 1
        lw      $a2, 64($sp)
        jal     0x800FD0DC
        lw      $a3, 68($sp)
        lw      $t0, 60($sp)
        addiu   $a0, $sp, 24
        lw      $a1, 24($sp)
        lw      $a2, 28($sp)
        sw      $t0, 16($sp)
        lw      $a3, 56($sp)
        jal     0x800FCC3C
        nop
        lw      $t0, 28($sp)
        nop
        bgez    $t0, dm_half
        nop
        addiu   $t0, $zero, 1024
        sw      $t0, 32($sp)
        sw      $zero, 36($sp)
        sw      $zero, 16($sp)
        addiu   $a0, $sp, 24
        lw      $a1, 24($sp)
        lw      $a2, 28($sp)
        jal     0x800FCC3C
        lw      $a3, 32($sp)
        b       dm_shift
        addiu   $t0, $zero, 11
dm_half: addiu  $t0, $zero, 512
        sw      $t0, 32($sp)
        sw      $zero, 36($sp)
        sw      $zero, 16($sp)
        addiu   $a0, $sp, 24
        lw      $a1, 24($sp)
        lw      $a2, 28($sp)
        lw      $a3, 32($sp)
        nop
        nop
        nop
        nop
        jal     0x800FCC3C
        nop
        lw      $t1, 28($sp)
        nop
        bltz    $t1, dm_shift
        addiu   $t0, $zero, 11
        lw      $t1, 80($sp)
        addiu   $t0, $zero, 10
        addiu   $s7, $t1, -1023
dm_shift: sw    $t0, 16($sp)
        addiu   $a0, $sp, 24
        addiu   $a1, $zero, 1
        lw      $a2, 24($sp)
        lw      $a3, 28($sp)
        nop
        nop
        nop
        nop
        nop
        nop
        jal     0x800FD0DC
        nop
        lw      $t0, 28($sp)
        lui     $t1, 0xFFEF
        ori     $t1, $t1, 0xFFFF
        and     $t0, $t0, $t1
        slti    $t2, $s7, 2047
        bne     $t2, $zero, dm_make
        addiu   $a0, $zero, 34
        addiu   $a1, $zero, 13
        jal     0x800FE18C
        nop
        lui     $t0, 0x7FF0
        or      $t0, $t0, $fp
        sw      $t0, 76($sp)
        sw      $zero, 72($sp)
        b       dm_ret
        nop
dm_make: sll    $t2, $s7, 20
        or      $t0, $t0, $t2
        or      $t0, $t0, $fp
        sw      $t0, 76($sp)
        lw      $t1, 24($sp)
        nop
        sw      $t1, 72($sp)
dm_ret: lw      $v0, 72($sp)
        lw      $v1, 76($sp)
        lw      $ra, 124($sp)
        lw      $fp, 120($sp)
        lw      $s7, 116($sp)
        lw      $s6, 112($sp)
        lw      $s5, 108($sp)
        lw      $s4, 104($sp)
        lw      $s3, 100($sp)
        lw      $s2, 96($sp)
        lw      $s1, 92($sp)
        lw      $s0, 88($sp)
        jr      $ra
        addiu   $sp, $sp, 128

        .org    0x800FD800 - first
pmul:                                   # 32 x 32 -> 64 product from 16-bit halves
        addiu   $sp, $sp, -64
        sw      $s0, 40($sp)
        sw      $s1, 44($sp)
        sw      $s2, 48($sp)
        sw      $s3, 52($sp)
        sw      $ra, 56($sp)
        addu    $s3, $a0, $zero
        andi    $s0, $a1, 0xFFFF
        srl     $s1, $a1, 16
        andi    $t0, $a2, 0xFFFF
        srl     $s2, $a2, 16
        mult    $s0, $t0
        mflo    $t1
        sw      $t1, 24($sp)
        sw      $zero, 28($sp)
        mult    $s1, $t0
        mflo    $t1
        sll     $t2, $t1, 16
        srl     $t3, $t1, 16
        sw      $t2, 32($sp)
        sw      $t3, 36($sp)
        sw      $t3, 16($sp)
        addiu   $a0, $sp, 24
        lw      $a1, 24($sp)
        lw      $a2, 28($sp)
        lw      $a3, 32($sp)
        nop
        nop
        jal     0x800FCC3C
        nop
        mult    $s0, $s2
        mflo    $t1
        sll     $t2, $t1, 16
        srl     $t3, $t1, 16
        sw      $t2, 32($sp)
        sw      $t3, 36($sp)
        sw      $t3, 16($sp)
        addiu   $a0, $sp, 24
        lw      $a1, 24($sp)
        lw      $a2, 28($sp)
        jal     0x800FCC3C
        lw      $a3, 32($sp)
        mult    $s1, $s2
        mflo    $t1
        lw      $t0, 28($sp)
        nop
        addu    $t0, $t0, $t1
        sw      $t0, 28($sp)
        lw      $t2, 24($sp)
        addu    $v0, $s3, $zero
        sw      $t2, 0($s3)
        sw      $t0, 4($s3)
        lw      $ra, 56($sp)
        lw      $s3, 52($sp)
        lw      $s2, 48($sp)
        lw      $s1, 44($sp)
        lw      $s0, 40($sp)
        jr      $ra
        addiu   $sp, $sp, 64

        .org    0x800FD8EC - first
dneg:                                   # -x, never -0.0
        addu    $v0, $a0, $zero
        addu    $v1, $a1, $zero
        addu    $a2, $a0, $zero
        bne     $a0, $zero, dn_flip
        addu    $a3, $a1, $zero
        bne     $a1, $zero, dn_flip
        nop
        jr      $ra
        nop
dn_flip: lui    $t0, 0x8000
        xor     $a3, $a1, $t0
        addu    $v1, $a3, $zero
        jr      $ra
        nop

        .org    0x800FD92C - first
tkern:                                  # tan of x reduced by quarter turns; n to *a2
        addiu   $sp, $sp, -56
        sw      $s0, 16($sp)
        sw      $s1, 20($sp)
        sw      $s2, 24($sp)
        sw      $s3, 28($sp)
        sw      $s4, 32($sp)
        sw      $s5, 36($sp)
        sw      $s6, 40($sp)
        sw      $s7, 44($sp)
        sw      $fp, 48($sp)
        sw      $ra, 52($sp)
        addu    $s2, $a0, $zero
        addu    $s3, $a1, $zero
        addu    $fp, $a2, $zero
        lui     $at, 0x800E
        lw      $a2, 0x2198($at)
        jal     0x800FCDAC
        lw      $a3, 0x219C($at)
        addu    $s0, $v0, $zero
        addu    $s1, $v1, $zero
        addu    $s4, $v0, $zero
        addu    $s5, $v1, $zero
        addu    $a0, $s2, $zero
        addu    $a1, $s3, $zero
        addu    $a2, $zero, $zero
        jal     0x800FDDBC
        addu    $a3, $zero, $zero
        bgez    $v0, tk_pos
        lui     $at, 0x800E
        lw      $a2, 0x21A8($at)
        lw      $a3, 0x21AC($at)
        b       tk_add
        nop
tk_pos: lw      $a2, 0x21A0($at)
        lw      $a3, 0x21A4($at)
        nop
tk_add: addiu   $s4, $zero, 19
        addu    $a0, $s0, $zero
        addu    $a1, $s1, $zero
        nop
        jal     0x800FC8BC
        nop
        addu    $a0, $v0, $zero
        jal     0x800FD19C
        addu    $a1, $v1, $zero
        sw      $v0, 0($fp)
        addu    $s6, $zero, $zero
        addu    $s7, $zero, $zero
        lw      $a0, 0($fp)
        jal     0x800FD29C
        nop
        addu    $s0, $v0, $zero
        addu    $s1, $v1, $zero
        addu    $a0, $v0, $zero
        addu    $a1, $v1, $zero
        lui     $at, 0x800E
        lw      $a2, 0x21B0($at)
        jal     0x800FD4EC
        lw      $a3, 0x21B4($at)
        addu    $a0, $s2, $zero
        addu    $a1, $s3, $zero
        addu    $a2, $v0, $zero
        jal     0x800FDEEC
        addu    $a3, $v1, $zero
        addu    $s2, $v0, $zero
        addu    $s3, $v1, $zero
        addu    $a0, $s0, $zero
        addu    $a1, $s1, $zero
        lui     $at, 0x800E
        lw      $a2, 0x21B8($at)
        jal     0x800FD4EC
        lw      $a3, 0x21BC($at)
        addu    $a0, $s2, $zero
        addu    $a1, $s3, $zero
        addu    $a2, $v0, $zero
        jal     0x800FC8BC
        addu    $a3, $v1, $zero
        addu    $s2, $v0, $zero
        addu    $s3, $v1, $zero
        addu    $a0, $v0, $zero
        addu    $a1, $v1, $zero
        addu    $a2, $v0, $zero
        jal     0x800FD4EC
        addu    $a3, $v1, $zero
        addu    $s0, $v0, $zero
        addu    $s1, $v1, $zero
tk_loop: jal    0x800FD29C              # acc = r2 / (k - acc), k = 19, 17, ..., 3
        addu    $a0, $s4, $zero
        addu    $a0, $v0, $zero
        addu    $a1, $v1, $zero
        addu    $a2, $s6, $zero
        jal     0x800FDEEC
        addu    $a3, $s7, $zero
        addu    $a0, $s0, $zero
        addu    $a1, $s1, $zero
        addu    $a2, $v0, $zero
        jal     0x800FCDAC
        addu    $a3, $v1, $zero
        addu    $s6, $v0, $zero
        addu    $s7, $v1, $zero
        addiu   $s4, $s4, -2
        slti    $t0, $s4, 3
        beq     $t0, $zero, tk_loop
        addu    $a2, $s6, $zero
        lui     $at, 0x800E
        lw      $a0, 0x21C0($at)
        lw      $a1, 0x21C4($at)
        jal     0x800FDEEC
        addu    $a3, $s7, $zero
        addu    $a0, $s2, $zero
        addu    $a1, $s3, $zero
        addu    $a2, $v0, $zero
        jal     0x800FCDAC
        addu    $a3, $v1, $zero
        lw      $ra, 52($sp)
        lw      $fp, 48($sp)
        lw      $s7, 44($sp)
        lw      $s6, 40($sp)
        lw      $s5, 36($sp)
        lw      $s4, 32($sp)
        lw      $s3, 28($sp)
        lw      $s2, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 56

        .org    0x800FDB24 - first
dtan:                                   # tan x
        addiu   $sp, $sp, -40
        sw      $s0, 24($sp)
        sw      $s1, 28($sp)
        sw      $ra, 32($sp)
        jal     0x800FD92C
        addiu   $a2, $sp, 16
        lw      $t0, 16($sp)
        addu    $s0, $v0, $zero
        andi    $t0, $t0, 1
        beq     $t0, $zero, tn_ret
        addu    $s1, $v1, $zero
        addu    $a0, $v0, $zero
        addu    $a1, $v1, $zero
        addu    $a2, $zero, $zero
        jal     0x800FDE9C
        addu    $a3, $zero, $zero
        bne     $v0, $zero, tn_div
        nop
        lui     $at, 0x800E
        lw      $v0, 0x21C8($at)
        lw      $v1, 0x21CC($at)
        b       tn_ret
        nop
tn_div: lui     $at, 0x800E
        lw      $a0, 0x21D0($at)
        lw      $a1, 0x21D4($at)
        addu    $a2, $s0, $zero
        jal     0x800FCDAC
        addu    $a3, $s1, $zero
tn_ret: lw      $ra, 32($sp)
        lw      $s1, 28($sp)
        lw      $s0, 24($sp)
        jr      $ra
        addiu   $sp, $sp, 40

        .org    0x800FDBAC - first
dsin:                                   # sin x = 2t / (1 + t t), t = tan(x / 2)
        addiu   $sp, $sp, -40
        sw      $s0, 24($sp)
        sw      $s1, 28($sp)
        sw      $ra, 32($sp)
        lui     $at, 0x800E
        lw      $a2, 0x21D8($at)
        jal     0x800FD4EC
        lw      $a3, 0x21DC($at)
        addu    $a0, $v0, $zero
        addu    $a1, $v1, $zero
        jal     0x800FD92C
        addiu   $a2, $sp, 16
        addu    $s0, $v0, $zero
        addu    $s1, $v1, $zero
        addu    $a0, $v0, $zero
        addu    $a1, $v1, $zero
        addu    $a2, $v0, $zero
        jal     0x800FC8BC
        addu    $a3, $v1, $zero
        addu    $a0, $s0, $zero
        addu    $a1, $s1, $zero
        addu    $a2, $s0, $zero
        addu    $a3, $s1, $zero
        addu    $s0, $v0, $zero
        jal     0x800FD4EC
        addu    $s1, $v1, $zero
        addu    $a0, $v0, $zero
        addu    $a1, $v1, $zero
        lui     $at, 0x800E
        lw      $a2, 0x21E0($at)
        jal     0x800FC8BC
        lw      $a3, 0x21E0+4($at)
        addu    $a0, $s0, $zero
        addu    $a1, $s1, $zero
        addu    $a2, $v0, $zero
        jal     0x800FCDAC
        addu    $a3, $v1, $zero
        addu    $s0, $v0, $zero
        addu    $s1, $v1, $zero
        lw      $t0, 16($sp)
        nop
        andi    $t0, $t0, 1
        beq     $t0, $zero, sn_pos
        addu    $a0, $s0, $zero
        jal     0x800FD8EC
        addu    $a1, $s1, $zero
        b       sn_ret
        nop
sn_pos: addu    $v0, $s0, $zero
        addu    $v1, $s1, $zero
sn_ret: lw    $ra, 32($sp)
        lw      $s1, 28($sp)
        lw      $s0, 24($sp)
        jr      $ra
        addiu   $sp, $sp, 40

        .org    0x800FDC88 - first
dcos:                                   # cos x as the sine of pi/2 - |x|
        addiu   $sp, $sp, -40
        sw      $s0, 24($sp)
        sw      $s1, 28($sp)
        sw      $ra, 32($sp)
        addu    $s0, $a0, $zero
        addu    $s1, $a1, $zero
        addu    $a2, $zero, $zero
        jal     0x800FD39C
        addu    $a3, $zero, $zero
        bltz    $v0, cs_neg
        lui     $at, 0x800E
        lw      $a0, 0x21F0($at)
        lw      $a1, 0x21F4($at)
        addu    $a2, $s0, $zero
        jal     0x800FDEEC
        addu    $a3, $s1, $zero
        b       cs_half
        nop
cs_neg: move    $a0, $s0
        addu    $a1, $s1, $zero
        lw      $a2, 0x21E8($at)
        jal     0x800FC8BC
        lw      $a3, 0x21EC($at)
cs_half: move   $a0, $v0
        addu    $a1, $v1, $zero
        lui     $at, 0x800E
        lw      $a2, 0x21F8($at)
        jal     0x800FD4EC
        lw      $a3, 0x21FC($at)
        addu    $a0, $v0, $zero
        addu    $a1, $v1, $zero
        jal     0x800FD92C
        addiu   $a2, $sp, 16
        addu    $s0, $v0, $zero
        addu    $s1, $v1, $zero
        addu    $a0, $v0, $zero
        addu    $a1, $v1, $zero
        addu    $a2, $v0, $zero
        jal     0x800FC8BC
        addu    $a3, $v1, $zero
        addu    $a0, $s0, $zero
        addu    $a1, $s1, $zero
        addu    $a2, $s0, $zero
        addu    $a3, $s1, $zero
        addu    $s0, $v0, $zero
        jal     0x800FD4EC
        addu    $s1, $v1, $zero
        addu    $a0, $v0, $zero
        addu    $a1, $v1, $zero
        lui     $at, 0x800E
        lw      $a2, 0x2200($at)
        jal     0x800FC8BC
        lw      $a3, 0x2200+4($at)
        addu    $a0, $s0, $zero
        addu    $a1, $s1, $zero
        addu    $a2, $v0, $zero
        jal     0x800FCDAC
        addu    $a3, $v1, $zero
        addu    $s0, $v0, $zero
        addu    $s1, $v1, $zero
        lw      $t0, 16($sp)
        nop
        andi    $t0, $t0, 1
        beq     $t0, $zero, cs_pos
        nop
        addu    $a0, $s0, $zero
        jal     0x800FD8EC
        addu    $a1, $s1, $zero
        b       cs_ret
        nop
cs_pos: addu    $v0, $s0, $zero
        addu    $v1, $s1, $zero
cs_ret: lw    $ra, 32($sp)
        lw      $s1, 28($sp)
        lw      $s0, 24($sp)
        jr      $ra
        addiu   $sp, $sp, 40

        .org    0x800FDDBC - first
dlt:                                   # x < y in library order: -1, else 0
        addu    $t0, $a0, $zero
        addu    $t1, $a1, $zero
        bne     $t1, $a3, dlt_diff
        nop
        beq     $t0, $a2, dlt_no
        nop
dlt_diff: lui  $v1, 0x7FFF
        ori     $v1, $v1, 0xFFFF
        and     $a0, $t1, $v1
        or      $a0, $a0, $t0
        bne     $a0, $zero, dlt_sign
        nop
        and     $a0, $a3, $v1
        or      $a0, $a0, $a2
        beq     $a0, $zero, dlt_no
        nop
dlt_sign: lui  $v1, 0x8000
        and     $a0, $t1, $v1
        and     $v1, $a3, $v1
        bne     $a0, $v1, dlt_far
        nop
        sra     $v1, $t1, 20
        andi    $v1, $v1, 0x7FF
        sra     $a0, $a3, 20
        andi    $a0, $a0, 0x7FF
        slt     $v0, $a0, $v1
        bne     $v0, $zero, dlt_far
        nop
        bne     $v1, $a0, dlt_near
        lui     $v1, 0xF
        ori     $v1, $v1, 0xFFFF
        and     $v0, $t1, $v1
        and     $v1, $a3, $v1
        lui     $a0, 0x10
        or      $v0, $v0, $a0
        or      $v1, $v1, $a0
        sltu    $a0, $v1, $v0
        bne     $a0, $zero, dlt_far
        nop
        bne     $v0, $v1, dlt_near
        sltu    $v0, $t0, $a2
        bne     $v0, $zero, dlt_near
        nop
dlt_far: bgez   $t1, dlt_no            # x further from zero than y
        nop
        addiu   $v0, $zero, -1
        jr      $ra
        nop
dlt_near: bltz  $t1, dlt_no            # x nearer to zero than y
        nop
        addiu   $v0, $zero, -1
        jr      $ra
        nop
dlt_no: jr      $ra
        addu    $v0, $zero, $zero

        .org    0x800FDE9C - first
dne:                                    # x != y in library order: 1, else 0
        bne     $a1, $a3, ne_diff
        nop
        beq     $a0, $a2, ne_no
        nop
ne_diff: lui    $v1, 0x7FFF
        ori     $v1, $v1, 0xFFFF
        and     $v0, $a1, $v1
        or      $v0, $v0, $a0
        bne     $v0, $zero, ne_yes
        nop
        and     $v0, $a3, $v1
        or      $v0, $v0, $a2
        bne     $v0, $zero, ne_yes
        nop
ne_no:  jr      $ra
        addu    $v0, $zero, $zero
ne_yes: jr      $ra
        addiu   $v0, $zero, 1

        .org    0x800FDEEC - first
dsub:                                   # x - y
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        addu    $t0, $a0, $zero
        addu    $t1, $a1, $zero
        lui     $v1, 0x7FFF
        ori     $v1, $v1, 0xFFFF
        and     $v0, $a3, $v1
        or      $v0, $v0, $a2
        bne     $v0, $zero, sb_ynz
        and     $v0, $t1, $v1
        addu    $v0, $t0, $zero
        b       sb_ret
        addu    $v1, $t1, $zero
sb_ynz: or      $v0, $v0, $t0
        bne     $v0, $zero, sb_add
        nop
        addu    $a0, $a2, $zero
        jal     0x800FD8EC
        addu    $a1, $a3, $zero
        b       sb_ret
        nop
sb_add: lui     $v1, 0x8000
        xor     $a3, $a3, $v1
        addu    $a0, $t0, $zero
        addu    $a1, $t1, $zero
        jal     0x800FC8BC
        nop
sb_ret: lw      $ra, 16($sp)
        nop
        jr      $ra
        addiu   $sp, $sp, 24

        .org    0x800FDF6C - first
dsqrt:                                  # Heron's iteration from max(x, 1.0)
        addiu   $sp, $sp, -48
        sw      $s0, 16($sp)
        sw      $s1, 20($sp)
        sw      $s2, 24($sp)
        sw      $s3, 28($sp)
        sw      $s4, 32($sp)
        sw      $s5, 36($sp)
        sw      $ra, 40($sp)
        addu    $s4, $a0, $zero
        addu    $s5, $a1, $zero
        addu    $s0, $zero, $zero
        addu    $s1, $zero, $zero
        addu    $a2, $s0, $zero
        jal     0x800FE0AC
        addu    $a3, $s1, $zero
        bne     $v0, $zero, sq_pos
        addu    $a0, $s4, $zero
        addu    $a1, $s5, $zero
        addu    $a2, $s0, $zero
        jal     0x800FD39C
        addu    $a3, $s1, $zero
        bgez    $v0, sq_zero
        addiu   $a0, $zero, 33
        jal     0x800FE18C
        addiu   $a1, $zero, 6
sq_zero: move   $v0, $s0
        b       sq_ret
        addu    $v1, $s1, $zero
sq_pos: lui     $at, 0x800E
        lw      $s0, 0x2208($at)
        lw      $s1, 0x220C($at)
        addu    $a0, $s4, $zero
        addu    $a1, $s5, $zero
        addu    $a2, $s0, $zero
        jal     0x800FE0AC
        addu    $a3, $s1, $zero
        blez    $v0, sq_step
        nop
        addu    $s0, $s4, $zero
        addu    $s1, $s5, $zero
sq_step: move   $a0, $s4
        addu    $a1, $s5, $zero
        addu    $a2, $s0, $zero
        jal     0x800FCDAC
        addu    $a3, $s1, $zero
        addu    $a0, $v0, $zero
        addu    $a1, $v1, $zero
        addu    $a2, $s0, $zero
        jal     0x800FC8BC
        addu    $a3, $s1, $zero
        addu    $a0, $v0, $zero
        addu    $a1, $v1, $zero
        lui     $at, 0x800E
        lw      $a2, 0x2210($at)
        jal     0x800FD4EC
        lw      $a3, 0x2214($at)
        addu    $s2, $s0, $zero
        addu    $s3, $s1, $zero
        addu    $s0, $v0, $zero
        addu    $s1, $v1, $zero
        addu    $a0, $v0, $zero
        addu    $a1, $v1, $zero
        addu    $a2, $s2, $zero
        jal     0x800FD39C
        addu    $a3, $s3, $zero
        bltz    $v0, sq_step
        addu    $v0, $s2, $zero
        addu    $v1, $s3, $zero
sq_ret: lw      $ra, 40($sp)
        lw      $s5, 36($sp)
        lw      $s4, 32($sp)
        lw      $s3, 28($sp)
        lw      $s2, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 48

        .org    0x800FE0AC - first
dgt:                                   # x > y in library order: 1, else 0
        addu    $t0, $a0, $zero
        addu    $t1, $a1, $zero
        bne     $t1, $a3, dgt_diff
        nop
        beq     $t0, $a2, dgt_no
        nop
dgt_diff: lui  $v1, 0x7FFF
        ori     $v1, $v1, 0xFFFF
        and     $a0, $t1, $v1
        or      $a0, $a0, $t0
        bne     $a0, $zero, dgt_sign
        nop
        and     $a0, $a3, $v1
        or      $a0, $a0, $a2
        beq     $a0, $zero, dgt_no
        nop
dgt_sign: lui  $v1, 0x8000
        and     $a0, $t1, $v1
        and     $v1, $a3, $v1
        bne     $a0, $v1, dgt_far
        nop
        sra     $v1, $t1, 20
        andi    $v1, $v1, 0x7FF
        sra     $a0, $a3, 20
        andi    $a0, $a0, 0x7FF
        slt     $v0, $a0, $v1
        bne     $v0, $zero, dgt_far
        nop
        bne     $v1, $a0, dgt_near
        lui     $v1, 0xF
        ori     $v1, $v1, 0xFFFF
        and     $v0, $t1, $v1
        and     $v1, $a3, $v1
        lui     $a0, 0x10
        or      $v0, $v0, $a0
        or      $v1, $v1, $a0
        sltu    $a0, $v1, $v0
        bne     $a0, $zero, dgt_far
        nop
        bne     $v0, $v1, dgt_near
        sltu    $v0, $a2, $t0
        bne     $v0, $zero, dgt_far
        nop
dgt_near: srl   $v0, $t1, 31           # x nearer to zero than y: its sign
        jr      $ra
        nop
dgt_far: bltz   $t1, dgt_no            # x further from zero than y
        nop
        addiu   $v0, $zero, 1
        jr      $ra
        nop
dgt_no: jr      $ra
        addu    $v0, $zero, $zero

        .org    0x800FE18C - first
report:                                 # errno, origin; event 0xF4000002
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        lui     $at, 0x8013
        sw      $a0, 0x2318($at)
        lui     $at, 0x8013
        sw      $a1, 0x231C($at)
        addiu   $t0, $zero, 33
        bne     $a0, $t0, rp_range
        addiu   $t0, $zero, 34
        lui     $a0, 0xF400
        ori     $a0, $a0, 2
        jal     0x80128C4C
        addiu   $a1, $zero, 0x301
        b       rp_done
        nop
rp_range: bne   $a0, $t0, rp_done
        nop
        lui     $a0, 0xF400
        ori     $a0, $a0, 2
        jal     0x80128C4C
        addiu   $a1, $zero, 0x302
rp_done: lw     $ra, 16($sp)
        addu    $v0, $zero, $zero
        jr      $ra
        addiu   $sp, $sp, 24
