# The empty hooks, the debug-port writers, the endless loop and the start-up
# call tables, 0xBFC08330-0xBFC08477; linked at 0xBFC08330.
        .set noreorder
        .set noat
        .text
        jr      $ra                     # 0xBFC08330
        nop
writer:                                 # 0xBFC08338
        lui     $v1, 0x1F80
writer_next:
        lb      $v0, 0($a0)
        nop
        bne     $v0, $zero, writer_put
        addiu   $a0, $a0, 1
        jr      $ra
        nop
writer_put:                             # 0xBFC08354
        sb      $v0, 0x2080($v1)
        b       writer_next
        nop
        lui     $v0, 0x1F80             # 0xBFC08360
        sb      $a0, 0x2080($v0)
        jr      $ra
        nop
        jr      $ra                     # 0xBFC08370: an empty hook
        nop
        jr      $ra                     # 0xBFC08378: an empty hook
        nop
        jr      $ra                     # 0xBFC08380: an empty hook
        nop
        jr      $ra                     # 0xBFC08388: an empty hook
        nop
loop:                                   # 0xBFC08390
        b       loop
        nop
        jr      $ra                     # 0xBFC08398: an empty hook
        nop
        jr      $ra                     # 0xBFC083A0: an empty hook
        nop
        jr      $ra                     # 0xBFC083A8: an empty hook
        nop
        jr      $ra                     # 0xBFC083B0: an empty hook
        nop
tables:                                 # 0xBFC083B8
        addiu   $sp, $sp, -32
        sw      $s1, 20($sp)
        sw      $s0, 16($sp)
        lui     $s0, 0xBFC0
        addiu   $s0, $s0, 0x80
        lui     $s1, 0xBFC0
        addiu   $s1, $s1, 0x80
        subu    $s1, $s1, $s0
        sw      $s2, 24($sp)
        sw      $ra, 28($sp)
        sra     $s1, $s1, 2
        addu    $s2, $zero, $zero
first_test:                             # 0xBFC083E8
        bne     $s1, $s2, first_call
        nop
        lui     $s0, 0xBFC0
        addiu   $s0, $s0, 0x80
        lui     $s1, 0xBFC0
        addiu   $s1, $s1, 0x84
        subu    $s1, $s1, $s0
        sra     $s1, $s1, 2
        addu    $s2, $zero, $zero
second_test:                            # 0xBFC0840C
        bne     $s1, $s2, second_call
        addu    $v0, $zero, $zero
        lw      $ra, 28($sp)
        lw      $s2, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        lw      $a0, 0x4B88($v0)
        j       0xBFC083B0
        addiu   $sp, $sp, 32
first_call:                             # 0xBFC08430
        lw      $v0, 0($s0)
        nop
        beq     $v0, $zero, first_step
        nop
        jalr    $v0
        nop
first_step:                             # 0xBFC08448
        addiu   $s2, $s2, 1
        b       first_test
        addiu   $s0, $s0, 4
second_call:                            # 0xBFC08454
        lw      $v0, 0($s0)
        nop
        beq     $v0, $zero, second_step
        nop
        jalr    $v0
        nop
second_step:                            # 0xBFC0846C
        addiu   $s2, $s2, 1
        b       second_test
        addiu   $s0, $s0, 4
