# An interrupt handler for the stub tests: keeps EPC, t1 and t2 at
# 0x800FFF00, 0x800FFF04 and 0x800FFF08, acknowledges every line and returns
# from the exception; only k0 and k1 change. Linked at 0x80100400.
        .set noreorder
        .set noat
        .text
        lui     $k1, 0x8010
        mfc0    $k0, $14
        nop
        sw      $k0, -0x100($k1)        # where the exception returns to
        sw      $t1, -0xFC($k1)
        sw      $t2, -0xF8($k1)
        lui     $k0, 0x1F80
        sw      $zero, 0x1070($k0)      # I_STAT: every line acknowledged
        mfc0    $k0, $14
        nop
        jr      $k0
        rfe
