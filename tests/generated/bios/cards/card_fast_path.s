# The card driver's port-state read and wait, the fast SIO0 data path and
# the two verifiers, 0x350C-0x3747: the image's own words; linked at 0x350C.
        .set noreorder
        .set noat
        .text
        lui     $v0, 0                  # 0x350C: a port's state byte
        addu    $v0, $v0, $a0
        lbu     $v0, 0x4C4C($v0)
        nop
        jr      $ra
        nop
        lui     $v1, 0                  # 0x3524: wait until the port is idle
        addu    $v1, $v1, $a0
        addiu   $v1, $v1, 0x4C4C
L3530:  lbu     $v0, 0($v1)
        nop
        andi    $v0, $v0, 1
        beq     $v0, $zero, L3530
        nop
        lbu     $v0, 0($v1)
        nop
        jr      $ra
        nop
        lui     $v0, 0                  # 0x3554: the fast data path
        lw      $v0, 0x4C40($v0)        # the data-phase flag
        lui     $v1, 0x1F80
        beq     $v0, $zero, L36D0
        nop
        lw      $v0, 0x1070($v1)        # I_STAT bit 7
        nop
        andi    $v0, $v0, 0x80
        beq     $v0, $zero, L36D0
        nop
        lw      $v0, 0x1074($v1)        # 0x357C: I_MASK bit 7
        nop
        andi    $v0, $v0, 0x80
        beq     $v0, $zero, L36D0
        nop
        lui     $v0, 0                  # 0x3590: the direction by the state byte
        lw      $v0, 0x4C3C($v0)
        nop
        lbu     $v0, 0($v0)
        addiu   $at, $zero, 2
        beq     $v0, $at, L3630
        addiu   $at, $zero, 4
        beq     $v0, $at, L35C0
        nop
        lui     $v0, 0                  # neither: the handler takes the next one
        j       L369C
        sw      $zero, 0x4C40($v0)
L35C0:  lui     $k1, 0                  # send the next buffer byte
        lw      $v0, 0x4C38($k1)
        nop
        lbu     $at, 0($v0)
        addiu   $v0, $v0, 1
        sw      $v0, 0x4C38($k1)
        lbu     $v0, 0x1040($v1)
        sb      $at, 0x1040($v1)
        lhu     $v0, 0x104A($v1)
        nop
        ori     $v0, $v0, 0x10
        sh      $v0, 0x104A($v1)
        lw      $v0, 0x4C34($k1)
        nop
        lw      $k0, 0($v0)
        addiu   $ra, $zero, -129
        xor     $k0, $k0, $at
        sw      $k0, 0($v0)
        sw      $ra, 0x1070($v1)
        lw      $v0, 0x4C30($k1)
        nop
        addiu   $v0, $v0, 1
        sw      $v0, 0x4C30($k1)
        sltiu   $v0, $v0, 128
        bne     $v0, $zero, L369C
        nop
        j       L369C
        sw      $zero, 0x4C40($k1)
L3630:  lui     $k1, 0                  # receive a byte into the buffer
        lbu     $at, 0x1040($v1)
        lw      $v0, 0x4C38($k1)
        nop
        sb      $at, 0($v0)
        addiu   $v0, $v0, 1
        sw      $v0, 0x4C38($k1)
        sb      $zero, 0x1040($v1)
        lhu     $v0, 0x104A($v1)
        nop
        ori     $v0, $v0, 0x10
        sh      $v0, 0x104A($v1)
        lw      $v0, 0x4C34($k1)
        nop
        lw      $k0, 0($v0)
        addiu   $ra, $zero, -129
        xor     $k0, $k0, $at
        sw      $k0, 0($v0)
        sw      $ra, 0x1070($v1)
        lw      $v0, 0x4C30($k1)
        nop
        addiu   $v0, $v0, 1
        sw      $v0, 0x4C30($k1)
        sltiu   $v0, $v0, 127
        bne     $v0, $zero, L369C
        nop
        sw      $zero, 0x4C40($k1)
L369C:  addiu   $k0, $zero, 0x100       # leave the exception from the thread's frame
        lw      $k0, 8($k0)
        nop
        lw      $k0, 0($k0)
        nop
        lw      $at, 0x0C($k0)
        lw      $v0, 0x10($k0)
        lw      $v1, 0x14($k0)
        lw      $ra, 0x84($k0)
        lw      $k0, 0x88($k0)
        nop
        jr      $k0
        rfe
L36D0:  jr      $ra
        nop
        lui     $v1, 0xBF80             # 0x36D8: the SIO0 verifier
        lw      $v0, 0x1074($v1)
        nop
        andi    $v0, $v0, 0x80
        beq     $v0, $zero, L3714
        nop
        lw      $v0, 0x1070($v1)
        nop
        andi    $v0, $v0, 0x80
        beq     $v0, $zero, L3714
        nop
        lui     $v0, 0
        lw      $v0, 0x4C40($v0)
        nop
        sltiu   $v0, $v0, 1
L3714:  jr      $ra
        nop
        lui     $v1, 0xBF80             # 0x371C: the vertical-blank verifier
        lw      $v0, 0x1074($v1)
        nop
        andi    $v0, $v0, 1
        beq     $v0, $zero, L3740
        nop
        lw      $v0, 0x1070($v1)
        nop
        andi    $v0, $v0, 1
L3740:  jr      $ra
        nop
