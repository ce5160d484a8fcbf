# A caller of the library's initialisation in RAM past the game text,
# linked at 0x80150000: 320 x 240, flags 0x35, a3 = 1 and 1 on the stack,
# as the direct call in the test passes them.
        .set noreorder
        .set noat
        .text
caller:
        addiu   $sp, $sp, -24
        sw      $ra, 20($sp)
        li      $v0, 1
        sw      $v0, 16($sp)                # the colour-depth flag
        li      $a0, 320
        li      $a1, 240
        li      $a2, 0x35
        li      $a3, 1
        jal     0x8011263C
        nop
        lw      $ra, 20($sp)                # 0x80150028: back from the call
        addiu   $sp, $sp, 24
        jr      $ra
        nop
