# The add and remove routines of the interrupt-handler lists,
# 0x1EB8-0x1F6B, rebuilt from their blocks and steps; the translations in
# translated/bios/kernel/kernel_handler_lists.cpp follow it. Linked at 0x1EB8.
        .set noreorder
        .set noat
        .text
add:                                    # 0x1EB8: record a1 at the head of list a0
        lui     $v0, 0
        lw      $v0, 0x100($v0)         # the list heads
        sll     $a0, $a0, 3
        addu    $v0, $a0, $v0           # the slot
        lw      $v1, 0($v0)
        sw      $a1, 0($v0)
        sw      $v1, 0($a1)
        jr      $ra
        addu    $v0, $zero, $zero
remove:                                 # 0x1EDC: record a1 from list a0
        lui     $v0, 0
        lw      $v1, 0x100($v0)
        sll     $a0, $a0, 3
        addu    $v1, $v1, $a0           # the slot
        lw      $v0, 0($v1)             # the first record
        nop
        beq     $v0, $zero, none
        nop
        bne     $v0, $a1, not_first     # 0x1EFC
        nop
        lw      $a0, 0($a1)             # 0x1F04: the first goes
        jr      $ra
        sw      $a0, 0($v1)
not_first:                              # 0x1F10
        lw      $v1, 0($v0)
        nop
        bne     $v1, $zero, test
        nop
        addu    $v0, $zero, $zero       # 0x1F20: one record, not this one
none:                                   # 0x1F24
        jr      $ra
        nop
walk:                                   # 0x1F2C: v0 the record before v1
        lw      $a0, 0($v1)
        nop
        beq     $a0, $zero, end
        addu    $v0, $v1, $zero
        addu    $v1, $a0, $zero         # 0x1F3C
test:                                   # 0x1F40
        bne     $v1, $a1, walk
        nop
        lw      $a0, 0($v1)             # 0x1F48: found
        nop
        sw      $a0, 0($v0)
        jr      $ra
        addu    $v0, $v1, $zero
end:                                    # 0x1F5C
        beq     $zero, $zero, ret0
        nop
ret0:                                   # 0x1F64
        jr      $ra
        addu    $v0, $zero, $zero
