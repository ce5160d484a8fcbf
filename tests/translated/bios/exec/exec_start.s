# The executable start and the register-state save and restore,
# 0xBFC06634-0xBFC06727, as translated/bios/exec/ reads them; linked at
# 0xBFC06634.
        .set noreorder
        .set noat
        .text
LBFC06634:
        sw      $s0, 0x38($a0)                  # 0xBFC06634
        sw      $ra, 0x34($a0)                  # 0xBFC06638
        lw      $v0, 0x1C($a0)                  # 0xBFC0663C
        sw      $sp, 0x28($a0)                  # 0xBFC06640
        sw      $fp, 0x2C($a0)                  # 0xBFC06644
        sw      $gp, 0x30($a0)                  # 0xBFC06648
        lw      $t0, 0x20($a0)                  # 0xBFC0664C
        beq     $v0, $zero, LBFC0666C           # 0xBFC06650
        addu    $s0, $a0, $zero                 # 0xBFC06654
        lw      $v1, 0x18($s0)                  # 0xBFC06658
LBFC0665C:
        addi    $v0, $v0, -4                    # 0xBFC0665C
        sw      $zero, 0($v1)                   # 0xBFC06660
        bgtz    $v0, LBFC0665C                  # 0xBFC06664
        addi    $v1, $v1, 4                     # 0xBFC06668
LBFC0666C:
        beq     $t0, $zero, LBFC06684           # 0xBFC0666C
        lw      $gp, 4($s0)                     # 0xBFC06670
        lw      $t2, 0x24($s0)                  # 0xBFC06674
        nop                                     # 0xBFC06678
        add     $sp, $t0, $t2                   # 0xBFC0667C
        addu    $fp, $sp, $zero                 # 0xBFC06680
LBFC06684:
        lw      $t1, 0($s0)                     # 0xBFC06684
        addu    $a0, $a1, $zero                 # 0xBFC06688
        jalr    $ra, $t1                        # 0xBFC0668C
        addu    $a1, $a2, $zero                 # 0xBFC06690
        lw      $ra, 0x34($s0)                  # 0xBFC06694
        lw      $sp, 0x28($s0)                  # 0xBFC06698
        lw      $fp, 0x2C($s0)                  # 0xBFC0669C
        lw      $gp, 0x30($s0)                  # 0xBFC066A0
        lw      $s0, 0x38($s0)                  # 0xBFC066A4
        jr      $ra                             # 0xBFC066A8
        addiu   $v0, $zero, 1                   # 0xBFC066AC

LBFC066B0:
        sw      $ra, 0($a0)                     # 0xBFC066B0
        sw      $sp, 4($a0)                     # 0xBFC066B4
        sw      $fp, 8($a0)                     # 0xBFC066B8
        sw      $s0, 0xC($a0)                   # 0xBFC066BC
        sw      $s1, 0x10($a0)                  # 0xBFC066C0
        sw      $s2, 0x14($a0)                  # 0xBFC066C4
        sw      $s3, 0x18($a0)                  # 0xBFC066C8
        sw      $s4, 0x1C($a0)                  # 0xBFC066CC
        sw      $s5, 0x20($a0)                  # 0xBFC066D0
        sw      $s6, 0x24($a0)                  # 0xBFC066D4
        sw      $s7, 0x28($a0)                  # 0xBFC066D8
        sw      $gp, 0x2C($a0)                  # 0xBFC066DC
        addu    $v0, $zero, $zero               # 0xBFC066E0
        jr      $ra                             # 0xBFC066E4
        nop                                     # 0xBFC066E8

LBFC066EC:
        lw      $ra, 0($a0)                     # 0xBFC066EC
        lw      $sp, 4($a0)                     # 0xBFC066F0
        lw      $fp, 8($a0)                     # 0xBFC066F4
        lw      $s0, 0xC($a0)                   # 0xBFC066F8
        lw      $s1, 0x10($a0)                  # 0xBFC066FC
        lw      $s2, 0x14($a0)                  # 0xBFC06700
        lw      $s3, 0x18($a0)                  # 0xBFC06704
        lw      $s4, 0x1C($a0)                  # 0xBFC06708
        lw      $s5, 0x20($a0)                  # 0xBFC0670C
        lw      $s6, 0x24($a0)                  # 0xBFC06710
        lw      $s7, 0x28($a0)                  # 0xBFC06714
        lw      $gp, 0x2C($a0)                  # 0xBFC06718
        addu    $v0, $a1, $zero                 # 0xBFC0671C
        jr      $ra                             # 0xBFC06720
        nop                                     # 0xBFC06724
