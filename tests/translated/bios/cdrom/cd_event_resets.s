# The CD-ROM event resets A and B, 0x6F8-0x80F, rebuilt from their steps;
# linked at 0x6F8.
        .set noreorder
        .set noat
        .text
reset_a:                                # 0x6F8: the frame keeps ra, s1 and s0
        addiu   $sp, $sp, -32
        addiu   $t1, $zero, 0x20
        sw      $ra, 28($sp)
        sw      $s1, 24($sp)
        sw      $s0, 20($sp)
        lui     $s1, 0xF000             # 0x70C: the class's upper half, the vector; specifier 0x20
        addiu   $s0, $zero, 0xB0
        addiu   $a1, $zero, 0x20
        jalr    $s0
        addiu   $a0, $s1, 3
        addiu   $t1, $zero, 0x20        # 0x720: specifier 0x80
        addiu   $a1, $zero, 0x80
        jalr    $s0
        ori     $a0, $s1, 3
        addiu   $t1, $zero, 0x20        # 0x730: specifier 0x8000
        ori     $a1, $zero, 0x8000
        jalr    $s0
        ori     $a0, $s1, 3
        addiu   $t1, $zero, 0x20        # 0x740: specifier 0x100
        addiu   $a1, $zero, 0x100
        jalr    $s0
        ori     $a0, $s1, 3
        addiu   $t1, $zero, 0x20        # 0x750: specifier 0x200, a tail call to the caller
        lw      $ra, 28($sp)
        ori     $a0, $s1, 3
        addu    $t9, $s0, $zero
        lw      $s1, 24($sp)
        lw      $s0, 20($sp)
        addiu   $a1, $zero, 0x200
        jr      $t9
        addiu   $sp, $sp, 32
reset_b:                                # 0x774: the same frame; specifier 0x40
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
        addiu   $t1, $zero, 0x20        # 0x79C: specifier 0x10
        addiu   $a1, $zero, 0x10
        jalr    $s0
        ori     $a0, $s1, 3
        addiu   $t1, $zero, 0x20        # 0x7AC: specifier 0x20
        addiu   $a1, $zero, 0x20
        jalr    $s0
        ori     $a0, $s1, 3
        addiu   $t1, $zero, 0x20        # 0x7BC: specifier 0x80
        addiu   $a1, $zero, 0x80
        jalr    $s0
        ori     $a0, $s1, 3
        addiu   $t1, $zero, 0x20        # 0x7CC: specifier 0x8000
        ori     $a1, $zero, 0x8000
        jalr    $s0
        ori     $a0, $s1, 3
        addiu   $t1, $zero, 0x20        # 0x7DC: specifier 0x100
        addiu   $a1, $zero, 0x100
        jalr    $s0
        ori     $a0, $s1, 3
        addiu   $t1, $zero, 0x20        # 0x7EC: specifier 0x200, a tail call to the caller
        lw      $ra, 28($sp)
        ori     $a0, $s1, 3
        addu    $t9, $s0, $zero
        lw      $s1, 24($sp)
        lw      $s0, 20($sp)            # 0x800
        addiu   $a1, $zero, 0x200
        jr      $t9                     # 0x808
        addiu   $sp, $sp, 32
