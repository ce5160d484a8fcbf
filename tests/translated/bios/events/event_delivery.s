# An interrupt handler for the event tests: stores the word at 0x800FFF04
# at the address in 0x800FFF00 (a block's status, as the kernel's delivery
# or a close would), acknowledges every line and returns from the
# exception; only k0 and k1 change. Linked at 0x80100400.
        .set noreorder
        .set noat
        .text
        lui     $k0, 0x8010
        lw      $k1, -0x100($k0)        # the address
        lw      $k0, -0xFC($k0)         # the value
        nop
        sw      $k0, 0($k1)
        lui     $k0, 0x1F80
        sw      $zero, 0x1070($k0)      # I_STAT: every line acknowledged
        mfc0    $k0, $14
        nop
        jr      $k0
        rfe
