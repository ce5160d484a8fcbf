# The final halt and the init sequence, 0xBFC09108-0xBFC09197; linked at
# 0xBFC09108.
        .set noreorder
        .set noat
        .text
halt:                                   # 0xBFC09108
        addiu   $sp, $sp, -24
        beq     $a0, $zero, halt_fail
        sw      $ra, 20($sp)
        jal     0xBFC08390
        nop
halt_fail:                              # 0xBFC0911C
        jal     0xBFC08388
        nop
halt_spin:                              # 0xBFC09124
        b       halt_spin
        nop
init:                                   # 0xBFC0912C
        addiu   $sp, $sp, -24
        sw      $ra, 20($sp)
        jal     0xBFC08370
        nop
        jal     0xBFC08398
        nop
        jal     0xBFC08330
        nop
        lui     $a0, 0xBFC1
        jal     0xBFC08338
        addiu   $a0, $a0, -0x60B4
        jal     0xBFC083B8
        nop
        jal     0xBFC08378
        nop
        jal     0xBFC083A0
        nop
        jal     0xBFC08380
        nop
        jal     0xBFC083A8
        nop
        addu    $a0, $zero, $zero
        addu    $a2, $zero, $zero
        jal     0xBFC00144
        addu    $a1, $zero, $zero
        jal     0xBFC00084
        addu    $a0, $v0, $zero
