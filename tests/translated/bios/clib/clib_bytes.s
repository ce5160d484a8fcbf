# The BIOS byte helpers and the string-to-number engine,
# 0xBFC085D8-0xBFC088EF, as translated/bios/clib/ reads them; linked at
# 0xBFC085D8.
        .set noreorder
        .set noat
        .text

# Byte copy: a2 bytes from a1 to a0, ascending; v0 = a0.
copy:                                   # 0xBFC085D8
        move    $v0, $a0
        beqz    $a2, copy_done
        move    $a3, $zero
copy_loop:
        addu    $v1, $a1, $a3
        lbu     $v1, 0($v1)
        addiu   $a3, $a3, 1
        sb      $v1, 0($a0)
        bne     $a3, $a2, copy_loop
        addiu   $a0, $a0, 1
copy_done:
        jr      $ra
        nop

# Overlap-safe copy: ascending below the source, descending above it.
move_bytes:                             # 0xBFC08604
        move    $v0, $a0
        sltu    $v1, $a0, $a1
        beqz    $v1, mv_down
        move    $a3, $zero
        beqz    $a2, mv_done
        nop
mv_up:
        addu    $v1, $a1, $a3
        lbu     $v1, 0($v1)
        addiu   $a3, $a3, 1
        sb      $v1, 0($a0)
        bne     $a3, $a2, mv_up
        addiu   $a0, $a0, 1
mv_done:
        jr      $ra
        nop
mv_down:
        sltu    $v1, $a1, $a0
        beqz    $v1, mv_done            # the same block: nothing to move
        addu    $a1, $a1, $a2           # the source's end
        move    $a3, $a1
        addu    $a0, $a0, $a2           # the destination's end
mv_down_loop:
        subu    $v1, $a1, $a3           # bytes moved so far
        sltu    $v1, $v1, $a2
        beqz    $v1, mv_done
        nop
        addiu   $a3, $a3, -1
        lbu     $v1, 0($a3)
        addiu   $a0, $a0, -1
        b       mv_down_loop
        sb      $v1, 0($a0)

# Byte compare: the sign of the first difference, bytes unsigned.
compare:                                # 0xBFC08674
        move    $a3, $zero
cmp_loop:
        beq     $a3, $a2, cmp_equal
        addu    $v1, $a0, $a3
        lbu     $v1, 0($v1)
        addu    $t0, $a1, $a3
        lbu     $t0, 0($t0)
        nop
        sltu    $v0, $v1, $t0
        bnez    $v0, cmp_below
        sltu    $v0, $t0, $v1
        bnez    $v0, cmp_above
        nop
        b       cmp_loop
        addiu   $a3, $a3, 1
cmp_below:
        jr      $ra
        li      $v0, -1
cmp_above:
        jr      $ra
        li      $v0, 1
cmp_equal:
        jr      $ra
        move    $v0, $zero

# Byte fill: the low byte of a1 into a2 bytes from a0; v0 = a0.
fill:                                   # 0xBFC086C4
        move    $v0, $a0
        addu    $a2, $a0, $a2           # the end
        move    $v1, $a0
fill_loop:
        beq     $v1, $a2, fill_done
        addiu   $v1, $v1, 1
        b       fill_loop
        sb      $a1, -1($v1)
fill_done:
        jr      $ra
        nop

# String to number: a0 = text, a1 = end pointer word or 0, a2 = base.
engine:                                 # 0xBFC086E8
        sltiu   $v0, $a2, 37
        beqz    $v0, eng_bad            # v0 = 0 there
        li      $v1, 1
        beq     $a2, $v1, eng_bad
        move    $v0, $zero
        move    $t1, $zero
        move    $a3, $zero
        move    $t2, $zero
        lui     $t3, 0x7FFF
        ori     $t3, $t3, 0xFFFF
        move    $t5, $a0
        sltiu   $t0, $a2, 1
        bnez    $a2, eng_first
        nop
        li      $a2, 10
        nop
eng_first:
        lb      $v1, 0($a0)
eng_next:
        addiu   $a0, $a0, 1
        addiu   $t4, $v1, -9
        sltiu   $t4, $t4, 5
        xori    $t7, $v1, 32
        sltiu   $t7, $t7, 1
        or      $t4, $t4, $t7
        addiu   $t6, $v1, -43
        ori     $t6, $t6, 2
        xori    $t6, $t6, 2
        beqz    $v1, eng_end
        xori    $t7, $v1, 48
        bnez    $t4, eng_blank
        or      $t7, $t7, $t2
        or      $t7, $t7, $v0
        sltiu   $t7, $t7, 1
        beqz    $t6, eng_sign
        and     $t7, $t7, $t0
        bnez    $t7, eng_octal
        xori    $t7, $v1, 120
        or      $t7, $t7, $v0
        sltiu   $t7, $t7, 1
        and     $t7, $t7, $t2
        and     $t7, $t7, $t0
        bnez    $t7, eng_hex
        addiu   $t4, $v1, -48
        sltiu   $t6, $t4, 10
        beqz    $t6, eng_letter
        ori     $t7, $v1, 0x20
eng_have:
        slt     $t6, $t4, $a2
        beqz    $t6, eng_end
        multu   $v0, $a2
        mflo    $t7
        mfhi    $t6
        addu    $t7, $t7, $t4
        sltu    $t8, $t7, $t4
        or      $t6, $t6, $t8
        sltu    $t8, $t3, $t7
        or      $t6, $t6, $t8
        bnez    $t6, eng_over
        move    $v0, $t7
eng_taken:
        move    $t5, $a0
        li      $a3, 1
        b       eng_next
        lb      $v1, 0($a0)
eng_octal:
        li      $a2, 8
        b       eng_taken
        li      $t2, 1
eng_sign:
        bnez    $a3, eng_end
        nop
        xori    $t6, $v1, 45
        sltiu   $t1, $t6, 1
        li      $a3, 1
        b       eng_first               # the end pointer past the sign
        move    $t5, $a0
eng_over:
        li      $t6, 34
        sw      $t6, 0x4C74($zero)
        lw      $t7, 0x4B88($zero)
        addu    $v0, $t3, $t1
        sw      $t6, 0($t7)
        b       eng_end
        nop
        nop                             # padding, never run
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
eng_blank:
        bnez    $a3, eng_end
        nop
        b       eng_first               # the end pointer past the blank
        move    $t5, $a0
        nop                             # padding, never run
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
eng_hex:
        li      $a2, 16
        li      $t2, 1
        b       eng_taken
        move    $t0, $zero
eng_letter:
        addiu   $t6, $t7, -97
        sltiu   $t6, $t6, 26
        addiu   $t4, $t7, -87
        bnez    $t6, eng_have
        nop
eng_end:
        subu    $t6, $zero, $t1
        xor     $v0, $v0, $t6
        bnez    $a1, eng_put
        subu    $v0, $v0, $t6
        jr      $ra
        nop
eng_put:
        jr      $ra
        sw      $t5, 0($a1)
eng_bad:
        li      $t6, 22
        sw      $t6, 0x4C74($zero)
        lw      $t7, 0x4B88($zero)
        jr      $ra
        sw      $t6, 0($t7)
