# An interrupt handler for the start-up loop test, linked at 0x80100400.
# It counts its entries at 0x800FFF08. The first returns with the line
# still raised, so the next interrupt check takes it again; the second keeps
# the interrupted pc at 0x800FFF00, puts the word at 0x800FFF04 in the
# interrupted runner's return-address slot (0xC above sp, so the loop ends
# there), acknowledges every line and returns from the exception.
        .set noreorder
        .set noat
        .text
        lui     $k1, 0x8010
        lw      $k0, -0xF8($k1)
        nop
        addiu   $k0, $k0, 1
        sw      $k0, -0xF8($k1)
        addiu   $k0, $k0, -2
        bltz    $k0, back
        nop
        mfc0    $k0, $14
        nop
        sw      $k0, -0x100($k1)        # the interrupted pc
        lw      $k0, -0xFC($k1)
        nop
        sw      $k0, 0xC($sp)
        lui     $k0, 0x1F80
        sw      $zero, 0x1070($k0)      # I_STAT: every line acknowledged
back:
        mfc0    $k0, $14
        nop
        jr      $k0
        rfe
