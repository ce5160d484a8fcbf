# The linear and the binary search, 0xBFC0611C-0xBFC0621F, as
# translated/bios/tables/ reads them; linked at 0xBFC0611C.
        .set noreorder
        .set noat
        .text
linear:                                 # 0xBFC0611C
        blez    $a2, l_none
        addu    $v0, $zero, $zero
        addiu   $sp, $sp, -24
        b       l_call
        sw      $ra, 20($sp)
l_none:                                 # 0xBFC06130
        jr      $ra
        nop
l_call:                                 # 0xBFC06138
        lw      $t0, 40($sp)            # the caller's fifth argument
        addiu   $a2, $a2, -1
        sw      $a0, 24($sp)
        sw      $a1, 28($sp)
        jalr    $ra, $t0
        sw      $a2, 32($sp)
        lw      $a0, 24($sp)            # 0xBFC06150
        lw      $a1, 28($sp)
        lw      $a2, 32($sp)
        beq     $v0, $zero, l_out
        addu    $v0, $a1, $zero
        bgtz    $a2, l_call             # 0xBFC06164
        addu    $a1, $a1, $a3
        addu    $v0, $zero, $zero       # 0xBFC0616C
l_out:                                  # 0xBFC06170
        lw      $ra, 20($sp)
        nop
        jr      $ra
        addiu   $sp, $sp, 24

binary:                                 # 0xBFC06180
        addiu   $sp, $sp, -40
        sw      $s0, 24($sp)
        sw      $s1, 28($sp)
        sw      $s2, 32($sp)
        sw      $ra, 36($sp)
        sw      $a0, 40($sp)
        addu    $s2, $a1, $zero
        addu    $s1, $zero, $zero
b_test:                                 # 0xBFC061A0
        slt     $v0, $s1, $a2
        bne     $v0, $zero, b_probe
        addu    $t0, $s1, $a2
        addu    $v1, $zero, $zero       # 0xBFC061AC
b_out:                                  # 0xBFC061B0
        lw      $ra, 36($sp)
        addu    $v0, $v1, $zero
        lw      $s2, 32($sp)
        lw      $s1, 28($sp)
        lw      $s0, 24($sp)
        jr      $ra
        addiu   $sp, $sp, 40
b_probe:                                # 0xBFC061CC
        srl     $s0, $t0, 1
        mult    $s0, $a3
        sw      $a2, 48($sp)
        sw      $a3, 52($sp)
        mflo    $t0
        lw      $t1, 56($sp)            # the caller's fifth argument
        addu    $a0, $s2, $t0
        lw      $a1, 40($sp)            # the key
        jalr    $ra, $t1
        sw      $a0, 16($sp)
        lw      $v1, 16($sp)            # 0xBFC061F4
        beq     $v0, $zero, b_out
        lw      $a2, 48($sp)
        lw      $a3, 52($sp)            # 0xBFC06200
        slt     $t2, $v0, $zero
        bne     $t2, $zero, b_below
        nop
        b       b_test                  # 0xBFC06210
        addiu   $s1, $s0, 1
b_below:                                # 0xBFC06218
        b       b_test
        addu    $a2, $s0, $zero
