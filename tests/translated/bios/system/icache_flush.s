# The instruction-cache flush, 0xBFC057F0-0xBFC05857, as
# translated/bios/system/ reads it; linked at 0xBFC057F0.
        .set noreorder
        .set noat
        .text
LBFC057F0:
        mfc0    $t0, $12                        # 0xBFC057F0
        mtc0    $zero, $12                      # 0xBFC057F4
        lui     $t1, 0xFFFE                     # 0xBFC057F8
        lui     $t2, 1                          # 0xBFC057FC
        ori     $t2, $t2, 0xE90C                # 0xBFC05800
        sw      $t2, 0x130($t1)                 # 0xBFC05804
        lui     $t5, 1                          # 0xBFC05808
        mtc0    $t5, $12                        # 0xBFC0580C
        addu    $t3, $zero, $zero               # 0xBFC05810
        addiu   $t4, $zero, 0xF80               # 0xBFC05814
LBFC05818:
        sw      $zero, 0($t3)                   # 0xBFC05818
        sw      $zero, 0x10($t3)                # 0xBFC0581C
        sw      $zero, 0x20($t3)                # 0xBFC05820
        sw      $zero, 0x30($t3)                # 0xBFC05824
        sw      $zero, 0x40($t3)                # 0xBFC05828
        sw      $zero, 0x50($t3)                # 0xBFC0582C
        sw      $zero, 0x60($t3)                # 0xBFC05830
        sw      $zero, 0x70($t3)                # 0xBFC05834
        bne     $t3, $t4, LBFC05818             # 0xBFC05838
        addiu   $t3, $t3, 0x80                  # 0xBFC0583C
        mtc0    $zero, $12                      # 0xBFC05840
        addiu   $t2, $t2, 0x7C                  # 0xBFC05844
        sw      $t2, 0x130($t1)                 # 0xBFC05848
        mtc0    $t0, $12                        # 0xBFC0584C
        jr      $ra                             # 0xBFC05850
        nop                                     # 0xBFC05854
