# The read step dispatcher, rebuilt; out of range it goes on at 0x2F38.
        .set noreorder
        .set noat
        .text
first:
        .set    out, first + 0x2F38 - 0x2B5C
        addu    $a3, $zero, $zero       # 0x2B5C: a sector read's steps
        lui     $v0, 0
        lw      $a0, 0x4C58($v0)        # the current port
        lui     $v1, 0
        lw      $v1, 0x4C48($v1)        # the step number
        sll     $a2, $a0, 2
        lui     $v0, 0
        addu    $v0, $v0, $a2
        lw      $v0, 0x4C08($v0)        # the port's sector
        addiu   $v1, $v1, -1
        sltiu   $at, $v1, 13
        beq     $at, $zero, out      # out of range: -1
        nop
        sll     $v1, $v1, 2
        lui     $at, 0xBFC1
        addu    $at, $at, $v1
        lw      $a1, -0x5CDC($at)       # the read table at 0xBFC0A324
        nop
        jr      $a1
        lui     $v1, 0x1F80
