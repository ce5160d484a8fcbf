# Event delivery and un-delivery, 0x2610-0x275B, rebuilt from their blocks
# and steps; the translations in translated/bios/kernel/kernel_events.cpp
# follow it. Linked at 0x2610.
        .set noreorder
        .set noat
        .text
deliver:                                # 0x2610: a0 = class, a1 = specifier
        addiu   $sp, $sp, -32
        sw      $s2, 24($sp)
        sw      $ra, 28($sp)
        sw      $s1, 20($sp)
        sw      $s0, 16($sp)
        lui     $v0, 0
        addiu   $v0, $v0, 0x100         # the system table
        lw      $s0, 0x20($v0)          # the first block
        lw      $s1, 0x24($v0)          # the array's bytes
        addiu   $s2, $zero, 0x2000
        addu    $s1, $s1, $s0
d_test:                                 # 0x263C
        sltu    $v0, $s0, $s1
        bne     $v0, $zero, d_block
        nop
        lw      $ra, 28($sp)            # 0x2648
        lw      $s2, 24($sp)
        lw      $s1, 20($sp)
        lw      $s0, 16($sp)
        jr      $ra
        addiu   $sp, $sp, 32
d_block:                                # 0x2660
        lw      $v0, 4($s0)             # status
        nop
        bne     $v0, $s2, d_next
        nop
        lw      $v0, 0($s0)             # class
        nop
        bne     $v0, $a0, d_next
        nop
        lw      $v0, 8($s0)             # specifier
        nop
        bne     $v0, $a1, d_next
        nop
        lw      $v0, 12($s0)            # 0x2690: mode
        addiu   $v1, $zero, 0x1000
        bne     $v0, $s2, d_call
        nop
        addiu   $v0, $zero, 0x4000      # 0x26A0: ready
        sw      $v0, 4($s0)
d_next:                                 # 0x26A8
        beq     $zero, $zero, d_test
        addiu   $s0, $s0, 28
d_call:                                 # 0x26B0
        bne     $v0, $v1, d_next
        nop
        lw      $v0, 16($s0)            # the handler
        nop
        beq     $v0, $zero, d_next
        nop
        sw      $a1, 36($sp)            # 0x26C8
        jalr    $v0
        sw      $a0, 32($sp)
        lw      $a1, 36($sp)            # 0x26D4
        lw      $a0, 32($sp)
        beq     $zero, $zero, d_test
        addiu   $s0, $s0, 28
undeliver:                              # 0x26E4: a0 = class, a1 = specifier
        lui     $v1, 0
        addiu   $v1, $v1, 0x100
        lw      $v0, 0x20($v1)
        lw      $v1, 0x24($v1)
        addiu   $a3, $zero, 0x4000
        addu    $v1, $v1, $v0
u_test:                                 # 0x26FC
        sltu    $a2, $v0, $v1
        bne     $a2, $zero, u_block
        nop
        jr      $ra                     # 0x2708
        nop
u_block:                                # 0x2710
        lw      $a2, 4($v0)             # status
        nop
        bne     $a2, $a3, u_next
        nop
        lw      $a2, 0($v0)             # class
        nop
        bne     $a2, $a0, u_next
        nop
        lw      $a2, 8($v0)             # specifier
        nop
        bne     $a2, $a1, u_next
        addiu   $t0, $zero, 0x2000
        lw      $a2, 12($v0)            # mode
        nop
        bne     $a2, $t0, u_next
        nop
        sw      $a2, 4($v0)             # 0x2750: enabled again
u_next:                                 # 0x2754
        beq     $zero, $zero, u_test
        addiu   $v0, $v0, 28
