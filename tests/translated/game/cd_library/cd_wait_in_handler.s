# An interrupt handler that waits for the drive's completion itself: it
# acknowledges every line, runs the completion wait in mode 0 and returns
# from the exception. Linked at 0x80100600.
        .set noreorder
        .set noat
        .text
        lui     $k0, 0x1F80
        sw      $zero, 0x1070($k0)      # I_STAT: every line acknowledged
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        li      $a0, 0
        jal     0x80107C18
        li      $a1, 0
        lw      $ra, 16($sp)
        addiu   $sp, $sp, 24
        mfc0    $k0, $14
        nop
        jr      $k0
        rfe
