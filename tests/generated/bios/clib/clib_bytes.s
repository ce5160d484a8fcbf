# The BIOS byte helpers, 0xBFC085D8-0xBFC086E7, as generated/bios/clib/
# reads them; linked at 0xBFC085D8.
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
