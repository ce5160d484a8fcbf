# The card file read, as translated/bios/card_files/ reads it; linked at
# 0xBFC02640.
        .set noreorder
        .set noat
        .text
first:
LBFC02640:
        addiu   $sp, $sp, -64                   # 0xBFC02640
        sw      $ra, 60($sp)                    # 0xBFC02644
        sw      $fp, 56($sp)                    # 0xBFC02648
        sw      $s7, 52($sp)                    # 0xBFC0264C
        sw      $s6, 48($sp)                    # 0xBFC02650
        sw      $s5, 44($sp)                    # 0xBFC02654
        sw      $s4, 40($sp)                    # 0xBFC02658
        sw      $s3, 36($sp)                    # 0xBFC0265C
        sw      $s2, 32($sp)                    # 0xBFC02660
        sw      $s1, 28($sp)                    # 0xBFC02664
        sw      $s0, 24($sp)                    # 0xBFC02668
        addu    $s0, $a0, $zero                 # 0xBFC0266C
        addu    $s1, $a1, $zero                 # 0xBFC02670
        addu    $s7, $a2, $zero                 # 0xBFC02674
        lw      $s4, 4($a0)                     # 0xBFC02678
        nop                                     # 0xBFC0267C
        sra     $t0, $s4, 31                    # 0xBFC02680
        srl     $t0, $t0, 28                    # 0xBFC02684
        addu    $t0, $s4, $t0                   # 0xBFC02688
        sra     $t0, $t0, 4                     # 0xBFC0268C
        sll     $s5, $t0, 2                     # 0xBFC02690
        lw      $t0, 19364($s5)                 # 0xBFC02694
        nop                                     # 0xBFC02698
        bne     $t0, $zero, LBFC028D4           # 0xBFC0269C
        nop                                     # 0xBFC026A0
LBFC026A4:
        jal     0xBFC07578                      # 0xBFC026A4
        nop                                     # 0xBFC026A8
LBFC026AC:
        lw      $t0, 16($s0)                    # 0xBFC026AC
        lw      $t1, 32($s0)                    # 0xBFC026B0
        andi    $t2, $t0, 127                   # 0xBFC026B4
        bne     $t2, $zero, LBFC028CC           # 0xBFC026B8
        sltu    $t2, $t0, $t1                   # 0xBFC026BC
LBFC026C0:
        beq     $t2, $zero, LBFC028CC           # 0xBFC026C0
        srl     $s3, $t0, 7                     # 0xBFC026C4
LBFC026C8:
        sra     $t0, $s7, 31                    # 0xBFC026C8
        srl     $t0, $t0, 25                    # 0xBFC026CC
        addu    $t0, $s7, $t0                   # 0xBFC026D0
        sra     $s2, $t0, 7                     # 0xBFC026D4
        lw      $t0, 0($s0)                     # 0xBFC026D8
        nop                                     # 0xBFC026DC
        andi    $t0, $t0, 32768                 # 0xBFC026E0
        beq     $t0, $zero, LBFC027B8           # 0xBFC026E4
        nop                                     # 0xBFC026E8
LBFC026EC:
        lw      $t0, 19364($s5)                 # 0xBFC026EC
        nop                                     # 0xBFC026F0
        bne     $t0, $zero, LBFC028D4           # 0xBFC026F4
        addiu   $t1, $zero, 2                   # 0xBFC026F8
LBFC026FC:
        sw      $t1, 19364($s5)                 # 0xBFC026FC
        sw      $s0, 19372($s5)                 # 0xBFC02700
        sw      $s1, 19380($s5)                 # 0xBFC02704
        sw      $s2, 19396($s5)                 # 0xBFC02708
        jal     0xBFC07578                      # 0xBFC0270C
        sw      $s3, 19404($s5)                 # 0xBFC02710
LBFC02714:
        bne     $s2, $zero, LBFC0273C           # 0xBFC02714
        nop                                     # 0xBFC02718
LBFC0271C:
        sw      $zero, 24($s0)                  # 0xBFC0271C
        addiu   $t0, $zero, 1                   # 0xBFC02720
        sw      $t0, 19456($zero)               # 0xBFC02724
        sra     $a0, $s5, 2                     # 0xBFC02728
        jal     0xBFC00E98                      # 0xBFC0272C
        addiu   $a1, $zero, 4                   # 0xBFC02730
LBFC02734:
        b       LBFC028D8                       # 0xBFC02734
        addu    $v0, $zero, $zero               # 0xBFC02738
LBFC0273C:
        sra     $a0, $s5, 2                     # 0xBFC0273C
        lw      $a1, 36($s0)                    # 0xBFC02740
        jal     0xBFC02594                      # 0xBFC02744
        addu    $a2, $s3, $zero                 # 0xBFC02748
LBFC0274C:
        addiu   $t0, $zero, -1                  # 0xBFC0274C
        beq     $v0, $t0, LBFC02798             # 0xBFC02750
        addu    $fp, $v0, $zero                 # 0xBFC02754
LBFC02758:
        sra     $a0, $s5, 2                     # 0xBFC02758
        jal     0xBFC025EC                      # 0xBFC0275C
        addu    $a1, $fp, $zero                 # 0xBFC02760
LBFC02764:
        addiu   $t0, $zero, -1                  # 0xBFC02764
        beq     $v0, $t0, LBFC02774             # 0xBFC02768
        addu    $a1, $fp, $zero                 # 0xBFC0276C
LBFC02770:
        addu    $a1, $v0, $zero                 # 0xBFC02770
LBFC02774:
        addiu   $t0, $zero, 16                  # 0xBFC02774
        sw      $t0, 24($s0)                    # 0xBFC02778
        addu    $a0, $s4, $zero                 # 0xBFC0277C
        addu    $a2, $s1, $zero                 # 0xBFC02780
        addiu   $t2, $zero, 176                 # 0xBFC02784
        jalr    $ra, $t2                        # 0xBFC02788
        addiu   $t1, $zero, 79                  # 0xBFC0278C
LBFC02790:
        bne     $v0, $zero, LBFC027AC           # 0xBFC02790
        nop                                     # 0xBFC02794
LBFC02798:
        addiu   $t0, $zero, 16                  # 0xBFC02798
        sw      $t0, 24($s0)                    # 0xBFC0279C
        nop                                     # 0xBFC027A0
        b       LBFC028D8                       # 0xBFC027A4
        addiu   $v0, $zero, -1                  # 0xBFC027A8
LBFC027AC:
        sw      $zero, 24($s0)                  # 0xBFC027AC
        b       LBFC028D8                       # 0xBFC027B0
        addu    $v0, $zero, $zero               # 0xBFC027B4
LBFC027B8:
        blez    $s2, LBFC0287C                  # 0xBFC027B8
        addu    $s6, $zero, $zero               # 0xBFC027BC
LBFC027C0:
        andi    $t0, $s3, 63                    # 0xBFC027C0
        addiu   $t1, $zero, 64                  # 0xBFC027C4
        subu    $t0, $t1, $t0                   # 0xBFC027C8
        slt     $t1, $s2, $t0                   # 0xBFC027CC
        beq     $t1, $zero, LBFC027DC           # 0xBFC027D0
        sw      $t0, 16($sp)                    # 0xBFC027D4
LBFC027D8:
        sw      $s2, 16($sp)                    # 0xBFC027D8
LBFC027DC:
        sw      $zero, 20($sp)                  # 0xBFC027DC
        sra     $a0, $s5, 2                     # 0xBFC027E0
        lw      $a1, 36($s0)                    # 0xBFC027E4
        jal     0xBFC02594                      # 0xBFC027E8
        addu    $a2, $s3, $zero                 # 0xBFC027EC
LBFC027F0:
        addiu   $t0, $zero, -1                  # 0xBFC027F0
        beq     $v0, $t0, LBFC028B8             # 0xBFC027F4
        addu    $fp, $v0, $zero                 # 0xBFC027F8
LBFC027FC:
        sra     $a0, $s5, 2                     # 0xBFC027FC
        jal     0xBFC025EC                      # 0xBFC02800
        addu    $a1, $fp, $zero                 # 0xBFC02804
LBFC02808:
        addiu   $t0, $zero, -1                  # 0xBFC02808
        beq     $v0, $t0, LBFC02818             # 0xBFC0280C
        addu    $a1, $fp, $zero                 # 0xBFC02810
LBFC02814:
        addu    $a1, $v0, $zero                 # 0xBFC02814
LBFC02818:
        addu    $a0, $s4, $zero                 # 0xBFC02818
        addu    $a2, $s1, $zero                 # 0xBFC0281C
        addiu   $t2, $zero, 176                 # 0xBFC02820
        jalr    $ra, $t2                        # 0xBFC02824
        addiu   $t1, $zero, 79                  # 0xBFC02828
LBFC0282C:
        beq     $v0, $zero, LBFC0287C           # 0xBFC0282C
        nop                                     # 0xBFC02830
LBFC02834:
        jal     0xBFC0767C                      # 0xBFC02834
        nop                                     # 0xBFC02838
LBFC0283C:
        bne     $v0, $zero, LBFC028B0           # 0xBFC0283C
        nop                                     # 0xBFC02840
LBFC02844:
        lw      $t0, 20($sp)                    # 0xBFC02844
        lw      $t1, 16($sp)                    # 0xBFC02848
        addiu   $t0, $t0, 1                     # 0xBFC0284C
        addiu   $fp, $fp, 1                     # 0xBFC02850
        addiu   $s1, $s1, 128                   # 0xBFC02854
        slt     $t2, $t0, $t1                   # 0xBFC02858
        bne     $t2, $zero, LBFC027FC           # 0xBFC0285C
        sw      $t0, 20($sp)                    # 0xBFC02860
LBFC02864:
        lw      $t0, 16($sp)                    # 0xBFC02864
        nop                                     # 0xBFC02868
        addu    $s6, $s6, $t0                   # 0xBFC0286C
        subu    $s2, $s2, $t0                   # 0xBFC02870
        bgtz    $s2, LBFC027C0                  # 0xBFC02874
        addu    $s3, $s3, $t0                   # 0xBFC02878
LBFC0287C:
        sw      $zero, 24($s0)                  # 0xBFC0287C
LBFC02880:
        sll     $t1, $s6, 7                     # 0xBFC02880
        lw      $t0, 16($s0)                    # 0xBFC02884
        nop                                     # 0xBFC02888
        addu    $t0, $t0, $t1                   # 0xBFC0288C
        sw      $t0, 16($s0)                    # 0xBFC02890
        sw      $zero, 19364($s5)               # 0xBFC02894
        beq     $t1, $s7, LBFC028D8             # 0xBFC02898
        addu    $v0, $t1, $zero                 # 0xBFC0289C
LBFC028A0:
        lw      $v0, 20968($s5)                 # 0xBFC028A0
        nop                                     # 0xBFC028A4
        b       LBFC028D8                       # 0xBFC028A8
        subu    $v0, $zero, $v0                 # 0xBFC028AC
LBFC028B0:
        b       LBFC0287C                       # 0xBFC028B0
        sw      $v0, 20968($s5)                 # 0xBFC028B4
LBFC028B8:
        addiu   $t0, $zero, 1                   # 0xBFC028B8
        sw      $t0, 20968($s5)                 # 0xBFC028BC
        addiu   $t0, $zero, 16                  # 0xBFC028C0
        b       LBFC02880                       # 0xBFC028C4
        sw      $t0, 24($s0)                    # 0xBFC028C8
LBFC028CC:
        addiu   $t0, $zero, 22                  # 0xBFC028CC
        sw      $t0, 24($s0)                    # 0xBFC028D0
LBFC028D4:
        addiu   $v0, $zero, -1                  # 0xBFC028D4
LBFC028D8:
        lw      $ra, 60($sp)                    # 0xBFC028D8
        lw      $fp, 56($sp)                    # 0xBFC028DC
        lw      $s7, 52($sp)                    # 0xBFC028E0
        lw      $s6, 48($sp)                    # 0xBFC028E4
        lw      $s5, 44($sp)                    # 0xBFC028E8
        lw      $s4, 40($sp)                    # 0xBFC028EC
        lw      $s3, 36($sp)                    # 0xBFC028F0
        lw      $s2, 32($sp)                    # 0xBFC028F4
        lw      $s1, 28($sp)                    # 0xBFC028F8
        lw      $s0, 24($sp)                    # 0xBFC028FC
        jr      $ra                             # 0xBFC02900
        addiu   $sp, $sp, 64                    # 0xBFC02904
