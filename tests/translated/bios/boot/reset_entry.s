# The reset entry, 0xBFC00000-0xBFC00077: memory control and RAM size, five
# empty cache lines, on to the boot main; linked at 0xBFC00000.
        .set noreorder
        .set noat
        .text
        lui     $t0, 0x0013
        ori     $t0, $t0, 0x243F
        lui     $at, 0x1F80
        sw      $t0, 0x1010($at)
        nop
        addiu   $t0, $zero, 0x0B88
        lui     $at, 0x1F80
        sw      $t0, 0x1060($at)
        nop                             # 0xBFC00020: five empty lines
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        nop
        j       0xBFC001AC
        nop
