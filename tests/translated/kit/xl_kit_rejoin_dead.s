# The branch's delay slot loads an address, and the block it reaches reads
# through that register after its first step, at the start of a line. The
# same words run in ROM and in cached RAM.
        .set noreorder
        .set noat
        .text
first:
        lw      $v1, 0($a0)
        nop
        nop
        beq     $v1, $zero, first + 0x1C
        lw      $t3, 4($a0)
        jr      $ra
        addiu   $v0, $zero, 1
        nop
        lw      $v0, 0($t3)
        jr      $ra
        nop
