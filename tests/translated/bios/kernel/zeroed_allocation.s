# The zeroed allocation, 0x275C-0x279B, rebuilt from its blocks and steps;
# the translation in translated/bios/kernel/kernel_heap_zeroed.cpp follows
# it. Linked at 0x275C. A failed allocation returns 0 through the allocation's
# own return of 0 instead of filling from address 0.
        .set noreorder
        .set noat
        .text
zeroed:                                 # 0x275C: a0 = count, a1 = size
        mult    $a0, $a1
        mflo    $a0                     # the byte count, cut to 32 bits
        addiu   $sp, $sp, -24
        sw      $s0, 16($sp)
        sw      $ra, 20($sp)
        jal     0x2580                  # heap 0
        addu    $s0, $a0, $zero
        lw      $ra, 20($sp)            # 0x2778
        addu    $a2, $s0, $zero
        lw      $s0, 16($sp)
        addiu   $t1, $zero, 0x2B
        beq     $v0, $zero, zeroed + (0x21A8 - 0x275C) # the allocation's return of 0
        addiu   $sp, $sp, 24
        addu    $a1, $zero, $zero       # 0x2790
        j       0xA0                    # A0 function 2Bh fills it and answers
        addu    $a0, $v0, $zero
