# The two loads of the routine at 0x80130600 in the guest's order: the
# second word first.
        .set noreorder
        .set noat
        .text
        lw $v1, 4($a0)
        lw $v0, 0($a0)
        jr $ra
        nop
