# A caller in RAM past the game text, linked at 0x80150000: it calls the
# fixture routine at 0x80130200 and returns what it gave.
        .set noreorder
        .set noat
        .text
        addiu   $sp, $sp, -24
        sw      $ra, 20($sp)
        jal     0x80130200
        nop
        lw      $ra, 20($sp)
        addiu   $sp, $sp, 24
        jr      $ra
        nop
