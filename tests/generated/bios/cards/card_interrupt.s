# The card driver's SIO0 interrupt handler, 0x3834-0x3A4B: one protocol
# step per interrupt through the port's step dispatcher, then wait,
# complete or fail; the image's own words; linked at 0x3834.
        .set noreorder
        .set noat
        .text
        addiu   $sp, $sp, -40           # 0x3834
        sw      $s2, 0x18($sp)          # 0x3838
        sw      $ra, 0x24($sp)
        sw      $s4, 0x20($sp)
        sw      $s3, 0x1C($sp)
        sw      $s1, 0x14($sp)
        sw      $s0, 0x10($sp)
        lui     $s3, 0
        lw      $v0, 0x4C58($s3)        # the current port
        lui     $s4, 0x1F80
        lui     $s2, 0xBF80
        sltu    $v0, $zero, $v0
        sll     $v0, $v0, 13
        sw      $v0, 0x4C60($s3)        # its select bits
        lhu     $v1, 0x104A($s4)
        addiu   $s1, $zero, -129                  # 0x3870
        or      $v1, $v1, $v0
        ori     $v1, $v1, 0x12
        sh      $v1, 0x104A($s4)        # acknowledge, the port kept selected
        addu    $s0, $zero, $zero
L3884:  lw      $v0, 0x4C04($s3)        # the settle count
        nop
        bne     $s0, $v0, L3968
        nop
        lw      $v0, 0x4C48($s3)
        nop
        addiu   $v0, $v0, 1
        sw      $v0, 0x4C48($s3)        # the next step
        lw      $v0, 0x4C58($s3)
        nop
        sll     $v0, $v0, 2
        lw      $v0, 0x4C18($v0)        # the port's step dispatcher
        nop
        jalr    $v0
        nop
        beq     $v0, $zero, L3970       # 0x38C0: go on
        addiu   $v1, $zero, 1
        beq     $v0, $v1, L39AC         # completed
        nop
        sw      $zero, 0x4C5C($s3)      # failed
        sh      $zero, 0x104A($s4)
        lw      $v0, 0x4C50($s3)
        nop
        bne     $v0, $zero, L393C       # a step reported it already
        nop
        sw      $zero, 0x4C44($s3)
        lui     $v0, 0
        lw      $v0, 0x4C58($v0)
        lui     $at, 0
        addu    $at, $at, $v0
        addiu   $v1, $zero, 0x21
        sb      $v1, 0x4C4C($at)
        lui     $v0, 0
        lw      $v0, 0x4C58($v0)
        lui     $at, 0
        sw      $v0, 0x4C54($at)        # the event port
        addu    $a0, $v1, $zero
        addiu   $t2, $zero, 0xA0
        jalr    $t2
        addiu   $t1, $zero, 0xA8
        lui     $a0, 0xF000
        lui     $a1, 0
        ori     $a1, $a1, 0x8000
        nop
        jal     0x2610
        ori     $a0, $a0, 0x11          # 0x3938
L393C:  sw      $zero, 0x4C48($s3)
        sw      $zero, 0x4C50($s3)
        addiu   $a0, $zero, 1
        jal     0x1EDC                  # the record off list 1
        ori     $a1, $zero, 0xAEB0
        sw      $s1, 0x1070($s2)
        lw      $v0, 0x1074($s2)
        nop
        and     $v0, $v0, $s1
        j       L398C
        sw      $v0, 0x1074($s2)
L3968:  j       L3884                   # one settle turn
        addiu   $s0, $s0, 1
L3970:  lui     $v1, 0xBF80
        addiu   $v0, $zero, -129
        sw      $v0, 0x1070($v1)
        lw      $v0, 0x1074($v1)
        nop
        ori     $v0, $v0, 0x80
        sw      $v0, 0x1074($v1)
L398C:  lw      $ra, 0x24($sp)
        lw      $s4, 0x20($sp)
        lw      $s3, 0x1C($sp)
        lw      $s2, 0x18($sp)
        lw      $s1, 0x14($sp)
        lw      $s0, 0x10($sp)
        jr      $ra
        addiu   $sp, $sp, 40
L39AC:  sw      $zero, 0x4C5C($s3)      # completed
        sh      $zero, 0x104A($s4)
        sw      $zero, 0x4C48($s3)
        addiu   $a0, $zero, 1
        jal     0x1EDC
        ori     $a1, $zero, 0xAEB0
        sw      $s1, 0x1070($s2)
        lw      $v0, 0x1074($s2)
        nop
        and     $v0, $v0, $s1
        sw      $v0, 0x1074($s2)
        lw      $v0, 0x4C50($s3)
        nop
        bne     $v0, $zero, L398C       # a step reported it already
        nop
        sw      $zero, 0x4C44($s3)
        lui     $v0, 0
        lw      $v0, 0x4C58($v0)
        lui     $at, 0
        addu    $at, $at, $v0
        addiu   $v1, $zero, 1
        sb      $v1, 0x4C4C($at)
        lui     $v0, 0
        lw      $v0, 0x4C58($v0)
        lui     $at, 0
        sw      $v0, 0x4C54($at)
        addiu   $t2, $zero, 0xA0
        jalr    $t2
        addiu   $t1, $zero, 0xA7
        lw      $ra, 0x24($sp)
        lw      $s4, 0x20($sp)
        lw      $s3, 0x1C($sp)
        lw      $s2, 0x18($sp)
        lw      $s1, 0x14($sp)          # 0x3A30
        lw      $s0, 0x10($sp)
        lui     $a0, 0xF000
        ori     $a0, $a0, 0x11
        addiu   $a1, $zero, 4
        j       0x2610                  # the delivery returns to the caller
        addiu   $sp, $sp, 40
