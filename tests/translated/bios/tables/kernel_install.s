# The kernel re-install, the A0 table install and the second constant
# routine, 0xBFC05E10-0xBFC05E73, as translated/bios/tables/ reads them;
# linked at 0xBFC05E10.
        .set noreorder
        .set noat
        .text
reinstall:                              # 0xBFC05E10
        addiu   $sp, $sp, -24
        sw      $ra, 20($sp)
        lui     $a2, 0xBFC1
        lw      $a2, -0x69FC($a2)       # the kernel's length
        lui     $a1, 0xBFC2
        addiu   $a1, $a1, -0x1B2C       # the kernel image
        lui     $a0, 0
        jal     0xBFC085D8
        addiu   $a0, $a0, 0x500
        lw      $ra, 20($sp)            # 0xBFC05E34
        lui     $a2, 0xBFC1
        lw      $a2, -0x69F8($a2)       # the length cleared
        lui     $a0, 0
        addiu   $a0, $a0, 0x4BA0
        addu    $a1, $zero, $zero
        j       0xBFC086C4
        addiu   $sp, $sp, 24

a0_install:                             # 0xBFC05E54
        lui     $a0, 0
        addiu   $a0, $a0, 0x200
        lui     $a1, 0
        addiu   $a1, $a1, 0x464C
        j       0xBFC085D8
        addiu   $a2, $zero, 0x300

zero_again:                             # 0xBFC05E6C
        jr      $ra
        addu    $v0, $zero, $zero
