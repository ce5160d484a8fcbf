# The fixture routine at 0x80130200 as the guest holds it: a call of the
# routine at 0x80120000, then v0 + 1.
        .set noreorder
        .set noat
        .text
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        jal     0x80120000
        nop
        lw      $ra, 16($sp)
        addiu   $v0, $v0, 1
        jr      $ra
        addiu   $sp, $sp, 24
