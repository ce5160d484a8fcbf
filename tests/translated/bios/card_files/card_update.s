# The guarded directory update, the auto-format flag exchange and the card
# busy test, 0xBFC0175C-0xBFC01823, as translated/bios/card_files/ reads
# them; linked at 0xBFC0175C.
        .set noreorder
        .set noat
        .text
first:
LBFC0175C:
        addiu   $sp, $sp, -72                   # 0xBFC0175C
        sw      $ra, 64($sp)                    # 0xBFC01760
        sw      $a0, 72($sp)                    # 0xBFC01764
        sw      $a1, 76($sp)                    # 0xBFC01768
        jal     0xBFC066B0                      # 0xBFC0176C
        addiu   $a0, $sp, 16                    # 0xBFC01770
LBFC01774:
        bne     $v0, $zero, LBFC017AC           # 0xBFC01774
        lw      $a0, 72($sp)                    # 0xBFC01778
LBFC0177C:
        lw      $a3, 76($sp)                    # 0xBFC0177C
        addiu   $a1, $sp, 16                    # 0xBFC01780
        lui     $a2, 0xbfc0                     # 0xBFC01784
        jal     0xBFC00D60                      # 0xBFC01788
        ori     $a2, $a2, 1300                  # 0xBFC0178C
LBFC01790:
        lw      $a0, 72($sp)                    # 0xBFC01790
        lw      $a3, 76($sp)                    # 0xBFC01794
        addiu   $a1, $sp, 16                    # 0xBFC01798
        lui     $a2, 0xbfc0                     # 0xBFC0179C
        jal     0xBFC00D60                      # 0xBFC017A0
        ori     $a2, $a2, 1312                  # 0xBFC017A4
LBFC017A8:
        addu    $v0, $zero, $zero               # 0xBFC017A8
LBFC017AC:
        lw      $ra, 64($sp)                    # 0xBFC017AC
        nop                                     # 0xBFC017B0
        jr      $ra                             # 0xBFC017B4
        addiu   $sp, $sp, 72                    # 0xBFC017B8
        .org 0x64
LBFC017C0:
        lw      $v0, 19360($zero)               # 0xBFC017C0
        sw      $a0, 19360($zero)               # 0xBFC017C4
        jr      $ra                             # 0xBFC017C8
        nop                                     # 0xBFC017CC
LBFC017D0:
        lw      $t0, 4($a0)                     # 0xBFC017D0
        nop                                     # 0xBFC017D4
        sra     $t1, $t0, 31                    # 0xBFC017D8
        srl     $t1, $t1, 28                    # 0xBFC017DC
        addu    $t0, $t0, $t1                   # 0xBFC017E0
        sra     $t0, $t0, 4                     # 0xBFC017E4
        sll     $t0, $t0, 2                     # 0xBFC017E8
        lw      $t1, 19364($t0)                 # 0xBFC017EC
        nop                                     # 0xBFC017F0
        beq     $t1, $zero, LBFC01804           # 0xBFC017F4
        nop                                     # 0xBFC017F8
LBFC017FC:
        jr      $ra                             # 0xBFC017FC
        addiu   $v0, $zero, 1                   # 0xBFC01800
LBFC01804:
        addiu   $sp, $sp, -24                   # 0xBFC01804
        sw      $ra, 16($sp)                    # 0xBFC01808
        jal     0xBFC07578                      # 0xBFC0180C
        nop                                     # 0xBFC01810
LBFC01814:
        lw      $ra, 16($sp)                    # 0xBFC01814
        addu    $v0, $zero, $zero               # 0xBFC01818
        jr      $ra                             # 0xBFC0181C
        addiu   $sp, $sp, 24                    # 0xBFC01820
