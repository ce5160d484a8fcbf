# The write step dispatcher, rebuilt; out of range it goes on at 0x3304.
        .set noreorder
        .set noat
        .text
first:
        .set    out, first + 0x3304 - 0x2F44
        addu    $a3, $zero, $zero       # 0x2F44: a sector write's steps
        lui     $v0, 0
        lw      $a0, 0x4C58($v0)
        lui     $v1, 0
        lw      $v1, 0x4C48($v1)
        sll     $a1, $a0, 2
        lui     $v0, 0
        addu    $v0, $v0, $a1
        lw      $v0, 0x4C08($v0)
        addiu   $v1, $v1, -1
        sltiu   $at, $v1, 10
        beq     $at, $zero, out      # out of range: -1, no frame yet
        nop
        sll     $v1, $v1, 2
        lui     $at, 0xBFC1
        addu    $at, $at, $v1
        lw      $a2, -0x5CA8($at)       # the write table at 0xBFC0A358
        nop
        addiu   $sp, $sp, -24           # the steps leave through the shared exit
        lui     $v1, 0x1F80
        jr      $a2
        sw      $ra, 20($sp)
