# An interrupt handler for the close test: the vertical blank's work, one
# request step, between the interrupted code's registers saved and put back.
        .set noreorder
        .set noat
        .text
        lui     $k1, 0x8010
        sw      $at, 0x500($k1)
        sw      $v0, 0x504($k1)
        sw      $v1, 0x508($k1)
        sw      $a0, 0x50C($k1)
        sw      $a1, 0x510($k1)
        sw      $a2, 0x514($k1)
        sw      $a3, 0x518($k1)
        sw      $t0, 0x51C($k1)
        sw      $t1, 0x520($k1)
        sw      $t2, 0x524($k1)
        sw      $t3, 0x528($k1)
        sw      $t4, 0x52C($k1)
        sw      $t5, 0x530($k1)
        sw      $t6, 0x534($k1)
        sw      $t7, 0x538($k1)
        sw      $t8, 0x53C($k1)
        sw      $t9, 0x540($k1)
        sw      $ra, 0x544($k1)
        jal     0x801275AC
        nop
        lui     $k1, 0x8010
        lw      $at, 0x500($k1)
        lw      $v0, 0x504($k1)
        lw      $v1, 0x508($k1)
        lw      $a0, 0x50C($k1)
        lw      $a1, 0x510($k1)
        lw      $a2, 0x514($k1)
        lw      $a3, 0x518($k1)
        lw      $t0, 0x51C($k1)
        lw      $t1, 0x520($k1)
        lw      $t2, 0x524($k1)
        lw      $t3, 0x528($k1)
        lw      $t4, 0x52C($k1)
        lw      $t5, 0x530($k1)
        lw      $t6, 0x534($k1)
        lw      $t7, 0x538($k1)
        lw      $t8, 0x53C($k1)
        lw      $t9, 0x540($k1)
        lw      $ra, 0x544($k1)
        lui     $k0, 0x1F80
        sw      $zero, 0x1070($k0)      # I_STAT: every line acknowledged
        mfc0    $k0, $14
        nop
        jr      $k0
        rfe
