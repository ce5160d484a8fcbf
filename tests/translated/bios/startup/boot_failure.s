# The fatal start-up error's report, 0xBFC22BA0-0xBFC22BBF, as
# translated/bios/startup/ reads it; linked at 0xBFC22BA0.
        .set noreorder
        .set noat
        .text
        addiu   $sp, $sp, -16           # 0xBFC22BA0
        addu    $a2, $a1, $zero
        addu    $a1, $a0, $zero
        lui     $a0, 0xBFC2
        jal     0xBFC091EC
        addiu   $a0, $a0, 0x2BC0
stay:   beq     $zero, $zero, stay      # 0xBFC22BB8
        nop
