# The event table set-up and services, 0xBFC05578-0xBFC057EF, as
# translated/bios/events/ reads them; linked at 0xBFC05578.
        .set noreorder
        .set noat
        .text
LBFC05578:
        addiu   $sp, $sp, -0x20                 # 0xBFC05578
        sw      $a0, 0x20($sp)                  # 0xBFC0557C
        sw      $ra, 0x1C($sp)                  # 0xBFC05580
        addu    $a1, $a0, $zero                 # 0xBFC05584
        lui     $a0, 0xBFC1                     # 0xBFC05588
        jal     0xBFC04F64                      # 0xBFC0558C
        addiu   $a0, $a0, -0x67F0               # 0xBFC05590
        lw      $a0, 0x20($sp)                  # 0xBFC05594
        addiu   $v0, $zero, 0xB0                # 0xBFC05598
        sll     $v1, $a0, 3                     # 0xBFC0559C
        subu    $v1, $v1, $a0                   # 0xBFC055A0
        sll     $a0, $v1, 2                     # 0xBFC055A4
        sw      $a0, 0x10($sp)                  # 0xBFC055A8
        jalr    $ra, $v0                        # 0xBFC055AC
        addiu   $t1, $zero, 0                   # 0xBFC055B0
        lw      $v1, 0x10($sp)                  # 0xBFC055B4
        beq     $v0, $zero, LBFC055F4           # 0xBFC055B8
        lw      $ra, 0x1C($sp)                  # 0xBFC055BC
        lui     $t0, 0                          # 0xBFC055C0
        sw      $v1, 0x124($t0)                 # 0xBFC055C4
        sw      $v0, 0x120($t0)                 # 0xBFC055C8
        addu    $a0, $v0, $zero                 # 0xBFC055CC
        addu    $a1, $v0, $v1                   # 0xBFC055D0
        addu    $v0, $v1, $zero                 # 0xBFC055D4
LBFC055D8:
        sltu    $t0, $a0, $a1                   # 0xBFC055D8
        beq     $t0, $zero, LBFC055F4           # 0xBFC055DC
        lw      $ra, 0x1C($sp)                  # 0xBFC055E0
        sw      $zero, 4($a0)                   # 0xBFC055E4
        addiu   $a0, $a0, 0x1C                  # 0xBFC055E8
        b       LBFC055D8                       # 0xBFC055EC
        nop                                     # 0xBFC055F0
LBFC055F4:
        nop                                     # 0xBFC055F4
        jr      $ra                             # 0xBFC055F8
        addiu   $sp, $sp, 0x20                  # 0xBFC055FC

LBFC05600:
        lui     $v1, 0                          # 0xBFC05600
        lw      $a0, 0x120($v1)                 # 0xBFC05604
        lw      $a1, 0x124($v1)                 # 0xBFC05608
        addu    $v1, $zero, $zero               # 0xBFC0560C
        addu    $a1, $a0, $a1                   # 0xBFC05610
        lw      $t0, 4($a0)                     # 0xBFC05614
LBFC05618:
        sltu    $t1, $a0, $a1                   # 0xBFC05618
        beq     $t1, $zero, LBFC05640           # 0xBFC0561C
        addiu   $v0, $zero, -1                  # 0xBFC05620
        addu    $v0, $v1, $zero                 # 0xBFC05624
        beq     $t0, $zero, LBFC05640           # 0xBFC05628
        nop                                     # 0xBFC0562C
        addiu   $v1, $v1, 1                     # 0xBFC05630
        addiu   $a0, $a0, 0x1C                  # 0xBFC05634
        b       LBFC05618                       # 0xBFC05638
        lw      $t0, 4($a0)                     # 0xBFC0563C
LBFC05640:
        jr      $ra                             # 0xBFC05640
        nop                                     # 0xBFC05644

LBFC05648:
        addiu   $sp, $sp, -0x18                 # 0xBFC05648
        sw      $ra, 0x14($sp)                  # 0xBFC0564C
        sw      $a0, 0x18($sp)                  # 0xBFC05650
        jal     LBFC05600                       # 0xBFC05654
        sw      $a1, 0x1C($sp)                  # 0xBFC05658
        lw      $a0, 0x18($sp)                  # 0xBFC0565C
        addiu   $v1, $zero, -1                  # 0xBFC05660
        beq     $v0, $v1, LBFC056A4             # 0xBFC05664
        lw      $a1, 0x1C($sp)                  # 0xBFC05668
        lui     $t0, 0                          # 0xBFC0566C
        lw      $t0, 0x120($t0)                 # 0xBFC05670
        sll     $t1, $v0, 3                     # 0xBFC05674
        subu    $t1, $t1, $v0                   # 0xBFC05678
        sll     $t1, $t1, 2                     # 0xBFC0567C
        addu    $t2, $t0, $t1                   # 0xBFC05680
        addiu   $t3, $zero, 0x1000              # 0xBFC05684
        sw      $t3, 4($t2)                     # 0xBFC05688
        sw      $a0, 0($t2)                     # 0xBFC0568C
        sw      $a1, 8($t2)                     # 0xBFC05690
        sw      $a2, 0xC($t2)                   # 0xBFC05694
        sw      $a3, 0x10($t2)                  # 0xBFC05698
        lui     $t3, 0xF100                     # 0xBFC0569C
        or      $v0, $v0, $t3                   # 0xBFC056A0
LBFC056A4:
        lw      $ra, 0x14($sp)                  # 0xBFC056A4
        nop                                     # 0xBFC056A8
        jr      $ra                             # 0xBFC056AC
        addiu   $sp, $sp, 0x18                  # 0xBFC056B0

LBFC056B4:
        andi    $a0, $a0, 0xFFFF                # 0xBFC056B4
        lui     $v1, 0                          # 0xBFC056B8
        lw      $v1, 0x120($v1)                 # 0xBFC056BC
        sll     $v0, $a0, 3                     # 0xBFC056C0
        subu    $v0, $v0, $a0                   # 0xBFC056C4
        sll     $v0, $v0, 2                     # 0xBFC056C8
        addu    $v1, $v1, $v0                   # 0xBFC056CC
        lw      $v0, 4($v1)                     # 0xBFC056D0
        addiu   $a0, $zero, 0x2000              # 0xBFC056D4
        beq     $v0, $zero, LBFC056E4           # 0xBFC056D8
        nop                                     # 0xBFC056DC
        sw      $a0, 4($v1)                     # 0xBFC056E0
LBFC056E4:
        jr      $ra                             # 0xBFC056E4
        addiu   $v0, $zero, 1                   # 0xBFC056E8

LBFC056EC:
        andi    $a0, $a0, 0xFFFF                # 0xBFC056EC
        lui     $v1, 0                          # 0xBFC056F0
        lw      $v1, 0x120($v1)                 # 0xBFC056F4
        sll     $v0, $a0, 3                     # 0xBFC056F8
        subu    $v0, $v0, $a0                   # 0xBFC056FC
        sll     $v0, $v0, 2                     # 0xBFC05700
        addu    $v1, $v1, $v0                   # 0xBFC05704
        lw      $v0, 4($v1)                     # 0xBFC05708
        addiu   $a0, $zero, 0x1000              # 0xBFC0570C
        beq     $v0, $zero, LBFC0571C           # 0xBFC05710
        nop                                     # 0xBFC05714
        sw      $a0, 4($v1)                     # 0xBFC05718
LBFC0571C:
        jr      $ra                             # 0xBFC0571C
        addiu   $v0, $zero, 1                   # 0xBFC05720

LBFC05724:
        andi    $a0, $a0, 0xFFFF                # 0xBFC05724
        lui     $v1, 0                          # 0xBFC05728
        lw      $v1, 0x120($v1)                 # 0xBFC0572C
        sll     $v0, $a0, 3                     # 0xBFC05730
        subu    $v0, $v0, $a0                   # 0xBFC05734
        sll     $v0, $v0, 2                     # 0xBFC05738
        addu    $v1, $v1, $v0                   # 0xBFC0573C
        sw      $zero, 4($v1)                   # 0xBFC05740
        jr      $ra                             # 0xBFC05744
        addiu   $v0, $zero, 1                   # 0xBFC05748

LBFC0574C:
        andi    $a0, $a0, 0xFFFF                # 0xBFC0574C
        lui     $v1, 0                          # 0xBFC05750
        lw      $v1, 0x120($v1)                 # 0xBFC05754
        sll     $v0, $a0, 3                     # 0xBFC05758
        subu    $v0, $v0, $a0                   # 0xBFC0575C
        sll     $v0, $v0, 2                     # 0xBFC05760
        addu    $v1, $v1, $v0                   # 0xBFC05764
        lw      $a0, 4($v1)                     # 0xBFC05768
        addiu   $a1, $zero, 0x4000              # 0xBFC0576C
        bne     $a0, $a1, LBFC05784             # 0xBFC05770
        addu    $v0, $zero, $zero               # 0xBFC05774
        addiu   $a0, $zero, 0x2000              # 0xBFC05778
        sw      $a0, 4($v1)                     # 0xBFC0577C
        addiu   $v0, $zero, 1                   # 0xBFC05780
LBFC05784:
        jr      $ra                             # 0xBFC05784
        nop                                     # 0xBFC05788

LBFC0578C:
        andi    $a0, $a0, 0xFFFF                # 0xBFC0578C
        lw      $v1, 0x120($zero)               # 0xBFC05790
        sll     $v0, $a0, 3                     # 0xBFC05794
        subu    $v0, $v0, $a0                   # 0xBFC05798
        sll     $v0, $v0, 2                     # 0xBFC0579C
        addu    $t0, $v1, $v0                   # 0xBFC057A0
        lw      $v1, 4($t0)                     # 0xBFC057A4
        addiu   $a0, $zero, 0x4000              # 0xBFC057A8
        addiu   $a1, $zero, 0x2000              # 0xBFC057AC
        beq     $v1, $a0, LBFC057E0             # 0xBFC057B0
        addiu   $v0, $zero, 1                   # 0xBFC057B4
LBFC057B8:
        bne     $v1, $a1, LBFC057E8             # 0xBFC057B8
        nop                                     # 0xBFC057BC
        lw      $t1, 0xC($t0)                   # 0xBFC057C0
        addiu   $t2, $zero, 0x1000              # 0xBFC057C4
        beq     $t1, $t2, LBFC057E8             # 0xBFC057C8
        nop                                     # 0xBFC057CC
        lw      $v1, 4($t0)                     # 0xBFC057D0
        nop                                     # 0xBFC057D4
        bne     $v1, $a0, LBFC057B8             # 0xBFC057D8
        nop                                     # 0xBFC057DC
LBFC057E0:
        jr      $ra                             # 0xBFC057E0
        sw      $a1, 4($t0)                     # 0xBFC057E4
LBFC057E8:
        jr      $ra                             # 0xBFC057E8
        addu    $v0, $zero, $zero               # 0xBFC057EC
