# The report of an exception code the cause dispatch does not serve,
# 0xBFC22C94-0xBFC22CBF, as translated/bios/debug_port/ reads it; linked at
# 0xBFC22C94.
        .set noreorder
        .set noat
        .text
        addiu   $sp, $sp, -16           # 0xBFC22C94
        lw      $v0, 0x108($zero)       # the process block
        lui     $a0, 0xBFC2
        lw      $v0, 0($v0)             # the current thread block
        nop
        lw      $a1, 0x98($v0)          # its saved cause
        lw      $a2, 0x88($v0)          # its saved pc
        jal     0xBFC091EC
        addiu   $a0, $a0, 0x2CC0
stay:   beq     $zero, $zero, stay      # 0xBFC22CB8
        nop
