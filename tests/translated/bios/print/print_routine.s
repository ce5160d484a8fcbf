# The print routine, 0xBFC04F64-0xBFC04FA3, as translated/bios/print/ reads
# it; linked at 0xBFC04F64.
        .set noreorder
        .set noat
        .text
print:                                  # 0xBFC04F64
        addiu   $sp, $sp, -32
        sw      $a1, 36($sp)            # the values: one run of words from the
        sw      $a2, 40($sp)            # caller's home slot of a1 on
        sw      $a3, 44($sp)
        sw      $ra, 28($sp)
        move    $a2, $a0                # the format
        addiu   $a3, $sp, 36
        sw      $a3, 16($sp)
        lui     $a0, 0xBFC0
        addiu   $a0, $a0, 0x4668        # the counted console write
        jal     0xBFC088F0
        move    $a1, $zero
        lw      $ra, 28($sp)            # 0xBFC04F94
        nop
        jr      $ra
        addiu   $sp, $sp, 32
