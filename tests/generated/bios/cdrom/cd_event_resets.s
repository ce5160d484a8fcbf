# The CD-ROM event resets A and B, 0x6F8-0x80F, rebuilt from their steps;
# linked at 0x6F8.
        .set noreorder
        .set noat
        .text
reset_a:                                # 0x6F8
        addiu   $sp, $sp, -32
        addiu   $t1, $zero, 0x20
        sw      $ra, 28($sp)
        sw      $s1, 24($sp)
        sw      $s0, 20($sp)
        lui     $s1, 0xF000             # 0x70C
        addiu   $s0, $zero, 0xB0
        addiu   $a1, $zero, 0x20
        jalr    $s0
        addiu   $a0, $s1, 3
        addiu   $t1, $zero, 0x20        # 0x720
        addiu   $a1, $zero, 0x80
        jalr    $s0
        ori     $a0, $s1, 3
        addiu   $t1, $zero, 0x20        # 0x730
        ori     $a1, $zero, 0x8000
        jalr    $s0
        ori     $a0, $s1, 3
        addiu   $t1, $zero, 0x20        # 0x740
        addiu   $a1, $zero, 0x100
        jalr    $s0
        ori     $a0, $s1, 3
        addiu   $t1, $zero, 0x20        # 0x750: the tail call
        lw      $ra, 28($sp)
        ori     $a0, $s1, 3
        addu    $t9, $s0, $zero
        lw      $s1, 24($sp)
        lw      $s0, 20($sp)
        addiu   $a1, $zero, 0x200
        jr      $t9
        addiu   $sp, $sp, 32
reset_b:                                # 0x774
        addiu   $sp, $sp, -32
        addiu   $t1, $zero, 0x20
        sw      $ra, 28($sp)
        sw      $s1, 24($sp)
        sw      $s0, 20($sp)
        lui     $s1, 0xF000
        addiu   $s0, $zero, 0xB0
        addiu   $a1, $zero, 0x40
        jalr    $s0
        addiu   $a0, $s1, 3
        addiu   $t1, $zero, 0x20        # 0x79C
        addiu   $a1, $zero, 0x10
        jalr    $s0
        ori     $a0, $s1, 3
        addiu   $t1, $zero, 0x20        # 0x7AC
        addiu   $a1, $zero, 0x20
        jalr    $s0
        ori     $a0, $s1, 3
        addiu   $t1, $zero, 0x20        # 0x7BC
        addiu   $a1, $zero, 0x80
        jalr    $s0
        ori     $a0, $s1, 3
        addiu   $t1, $zero, 0x20        # 0x7CC
        ori     $a1, $zero, 0x8000
        jalr    $s0
        ori     $a0, $s1, 3
        addiu   $t1, $zero, 0x20        # 0x7DC
        addiu   $a1, $zero, 0x100
        jalr    $s0
        ori     $a0, $s1, 3
        addiu   $t1, $zero, 0x20        # 0x7EC: the tail call
        lw      $ra, 28($sp)
        ori     $a0, $s1, 3
        addu    $t9, $s0, $zero
        lw      $s1, 24($sp)
        lw      $s0, 20($sp)            # 0x800
        addiu   $a1, $zero, 0x200
        jr      $t9                     # 0x808
        addiu   $sp, $sp, 32
