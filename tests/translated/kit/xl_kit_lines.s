# Blocks whose lines a cold run fills as it fetches them. The first block
# starts lines after a load's window closed at its register, in a load's
# delay slot and inside a load's window, and ends with a load, so the block
# it runs into opens in that load's shadow. The second starts a line after
# a window closed, then reads the GTE, whose latency retires into the sink
# that line's fill left.
        .set noreorder
        .set noat
        .text
first:
        lw      $t0, 0($a0)
        nop
        addu    $v0, $t0, $zero
        nop
        nop
        lw      $t1, 4($a0)
        nop
        lw      $t2, 8($a0)
        nop
        addu    $v0, $v0, $t1
        lw      $t3, 12($a0)
        nop
        nop
        addu    $v0, $v0, $t2
        addu    $v0, $v0, $t3
        lw      $t4, 16($a0)
        nop
        addu    $v0, $v0, $t4
        jr      $ra
        nop

        .org    first + 0x80
        lw      $t0, 0($a0)
        nop
        addu    $v1, $t0, $zero
        nop
        cop2    0x1400006          # NCLIP
        mfc2    $v0, $9
        nop
        nop
        nop
        jr      $ra
        addu    $v0, $v0, $v1
