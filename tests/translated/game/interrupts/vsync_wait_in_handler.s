# An interrupt handler that polls for a blank itself: it acknowledges every
# line, waits for blank 8 with a budget of one (no blank can come in here,
# so the budget runs out) and returns from the exception. Linked at
# 0x80100600.
        .set noreorder
        .set noat
        .text
        lui     $k0, 0x1F80
        sw      $zero, 0x1070($k0)      # I_STAT: every line acknowledged
        addiu   $sp, $sp, -24
        sw      $ra, 16($sp)
        li      $a0, 8
        jal     0x80106264
        li      $a1, 1
        lw      $ra, 16($sp)
        addiu   $sp, $sp, 24
        mfc0    $k0, $14
        nop
        jr      $k0
        rfe
