# ROM code waiting for the display's field bit to change: every uncached
# fetch ends the read's overlap.
        .set noreorder
        .set noat
        .text
first:
        lui     $t0, 0x1F80
        lw      $t2, 0x1814($t0)
        lui     $t3, 0x8000
        and     $t2, $t2, $t3
        lw      $v1, 0x1814($t0)
        nop
        and     $v1, $v1, $t3
        beq     $v1, $t2, first + 0x10
        addiu   $v0, $v0, 1
        jr      $ra
        nop
