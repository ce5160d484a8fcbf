# Two callers of a table call, linked at 0x80150000: a0 = the stub's
# address (0xA0, 0xB0 or 0xC0), t1 = the function number as the test sets it.
        .set noreorder
        .set noat
        .text
call:                                   # 0x80150000: a call, back at 0x80150010
        addiu   $sp, $sp, -24
        sw      $ra, 20($sp)
        jalr    $a0
        nop
        lw      $ra, 20($sp)
        addiu   $sp, $sp, 24
        jr      $ra
        nop
tail:                                   # 0x80150020: a jump with the caller's own ra
        jr      $a0
        nop
