# A caller of a table call, linked at 0x80150000: t2 = the table address
# (0xA0, 0xB0 or 0xC0), t1 = the function number, a0-a3 the service's.
        .set noreorder
        .set noat
        .text
call:                                   # 0x80150000: back at 0x80150010
        addiu   $sp, $sp, -24
        sw      $ra, 20($sp)
        jalr    $t2
        nop
        lw      $ra, 20($sp)
        addiu   $sp, $sp, 24
        jr      $ra
        nop
