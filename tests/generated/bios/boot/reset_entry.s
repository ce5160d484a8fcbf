# The reset entry, 0xBFC00000-0xBFC00077, as generated/bios/boot/bios_reset.cpp
# reads it; linked at 0xBFC00000.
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
        .rept   20
        nop
        .endr
        j       0xBFC001AC
        nop
