# An interrupt handler that runs the controller driver's frame itself, as
# the vertical blank's does: it acknowledges every line, calls the driver's
# handler with 1 and returns from the exception. Linked at 0x80100600.
        .set noreorder
        .set noat
        .text
        lui     $k0, 0x1F80
        sw      $zero, 0x1070($k0)      # I_STAT: every line acknowledged
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        jal     0x80129CB8
        li      $a0, 1
        lw      $ra, 16($sp)
        addiu   $sp, $sp, 24
        mfc0    $k0, $14
        nop
        jr      $k0
        rfe
