# Load and run, 0xBFC0648C-0xBFC06633, as translated/bios/exec/ reads it;
# linked at 0xBFC0648C.
        .set noreorder
        .set noat
        .text
LBFC0648C:
        addiu   $sp, $sp, -0x50                 # 0xBFC0648C
        sw      $s0, 0x34($sp)                  # 0xBFC06490
        sw      $s1, 0x38($sp)                  # 0xBFC06494
        sw      $s2, 0x3C($sp)                  # 0xBFC06498
        sw      $s3, 0x40($sp)                  # 0xBFC0649C
        sw      $s4, 0x44($sp)                  # 0xBFC064A0
        sw      $s5, 0x48($sp)                  # 0xBFC064A4
        sw      $ra, 0x4C($sp)                  # 0xBFC064A8
        addu    $s2, $a1, $zero                 # 0xBFC064AC
        addu    $s1, $a2, $zero                 # 0xBFC064B0
        ori     $s3, $zero, 0x8558              # 0xBFC064B4
        addu    $s0, $a0, $zero                 # 0xBFC064B8
        addiu   $s4, $sp, 0x10                  # 0xBFC064BC
        addiu   $t5, $sp, 0x34                  # 0xBFC064C0
        addu    $t9, $zero, $zero               # 0xBFC064C4
        nop                                     # 0xBFC064C8
LBFC064CC:
        lb      $t0, 0($s0)                     # 0xBFC064CC
        addiu   $s0, $s0, 1                     # 0xBFC064D0
        beq     $s4, $t5, LBFC06604             # 0xBFC064D4
        xori    $t1, $t0, 0x3A                  # 0xBFC064D8
        sltiu   $t1, $t1, 1                     # 0xBFC064DC
        or      $t9, $t9, $t1                   # 0xBFC064E0
        addiu   $t1, $t9, -1                    # 0xBFC064E4
        addiu   $t2, $t0, -0x61                 # 0xBFC064E8
        or      $t2, $t2, $t1                   # 0xBFC064EC
        sltiu   $t2, $t2, 0x1A                  # 0xBFC064F0
        sll     $t2, $t2, 5                     # 0xBFC064F4
        xor     $t0, $t0, $t2                   # 0xBFC064F8
        nop                                     # 0xBFC064FC
        sb      $t0, 0($s4)                     # 0xBFC06500
        bne     $t0, $zero, LBFC064CC           # 0xBFC06504
        addiu   $s4, $s4, 1                     # 0xBFC06508
        addiu   $t3, $sp, 0x10                  # 0xBFC0650C
        addiu   $t1, $zero, 0x3B                # 0xBFC06510
LBFC06514:
        lb      $t0, 0($t3)                     # 0xBFC06514
        nop                                     # 0xBFC06518
        beq     $t0, $zero, LBFC065DC           # 0xBFC0651C
        addiu   $t3, $t3, 1                     # 0xBFC06520
        bne     $t0, $t1, LBFC06514             # 0xBFC06524
        nop                                     # 0xBFC06528
LBFC0652C:
        lw      $t0, 0x20($s3)                  # 0xBFC0652C
        lw      $t2, 0x24($s3)                  # 0xBFC06530
        addiu   $a0, $zero, 2                   # 0xBFC06534
        sw      $t0, -4($s3)                    # 0xBFC06538
        sw      $t2, -8($s3)                    # 0xBFC0653C
        syscall                                 # 0xBFC06540
        addiu   $a0, $sp, 0x10                  # 0xBFC06544
        nop                                     # 0xBFC06548
        nop                                     # 0xBFC0654C
        nop                                     # 0xBFC06550
        nop                                     # 0xBFC06554
        jal     0xBFC063E4                      # 0xBFC06558
        addu    $a1, $s3, $zero                 # 0xBFC0655C
        beq     $v0, $zero, LBFC06620           # 0xBFC06560
        addu    $a2, $zero, $zero               # 0xBFC06564
        sw      $s2, 0x20($s3)                  # 0xBFC06568
        sw      $s1, 0x24($s3)                  # 0xBFC0656C
        addiu   $a1, $zero, 1                   # 0xBFC06570
        jal     0xBFC06634                      # 0xBFC06574
        addu    $a0, $s3, $zero                 # 0xBFC06578
LBFC0657C:
        addu    $a1, $zero, $zero               # 0xBFC0657C
        lui     $a0, 0xBFC1                     # 0xBFC06580
        jal     0xBFC04F64                      # 0xBFC06584
        addiu   $a0, $a0, -0x65B4               # 0xBFC06588
        addiu   $a0, $zero, 2                   # 0xBFC0658C
        syscall                                 # 0xBFC06590
        addu    $a0, $zero, $zero               # 0xBFC06594
        jal     0xBFC06270                      # 0xBFC06598
        addu    $a1, $s3, $zero                 # 0xBFC0659C
        beq     $v0, $zero, LBFC065C8           # 0xBFC065A0
        addu    $a2, $zero, $zero               # 0xBFC065A4
        lw      $t0, -4($s3)                    # 0xBFC065A8
        lw      $t2, -8($s3)                    # 0xBFC065AC
        addiu   $a1, $zero, 1                   # 0xBFC065B0
        sw      $t0, 0x20($s3)                  # 0xBFC065B4
        sw      $t2, 0x24($s3)                  # 0xBFC065B8
        nop                                     # 0xBFC065BC
        jal     0xBFC06634                      # 0xBFC065C0
        addu    $a0, $s3, $zero                 # 0xBFC065C4
LBFC065C8:
        lui     $a0, 0xBFC1                     # 0xBFC065C8
        jal     0xBFC04F64                      # 0xBFC065CC
        addiu   $a0, $a0, -0x6598               # 0xBFC065D0
LBFC065D4:
        b       LBFC065D4                       # 0xBFC065D4
        nop                                     # 0xBFC065D8
LBFC065DC:
        addiu   $t6, $t3, 1                     # 0xBFC065DC
        sltu    $t6, $t6, $t5                   # 0xBFC065E0
        addiu   $t0, $zero, 0x3B                # 0xBFC065E4
        beq     $t6, $zero, LBFC06604           # 0xBFC065E8
        addiu   $t2, $zero, 0x31                # 0xBFC065EC
        sb      $t0, -1($t3)                    # 0xBFC065F0
        sb      $t2, 0($t3)                     # 0xBFC065F4
        sb      $zero, 1($t3)                   # 0xBFC065F8
        b       LBFC0652C                       # 0xBFC065FC
        nop                                     # 0xBFC06600
LBFC06604:
        lw      $t0, 0x20($s3)                  # 0xBFC06604
        lw      $t2, 0x24($s3)                  # 0xBFC06608
        addiu   $a0, $zero, 2                   # 0xBFC0660C
        sw      $t0, -4($s3)                    # 0xBFC06610
        sw      $t2, -8($s3)                    # 0xBFC06614
        syscall                                 # 0xBFC06618
        nop                                     # 0xBFC0661C
LBFC06620:
        lui     $a0, 0xBFC1                     # 0xBFC06620
        jal     0xBFC04F64                      # 0xBFC06624
        addiu   $a0, $a0, -0x65C4               # 0xBFC06628
        b       LBFC0657C                       # 0xBFC0662C
        nop                                     # 0xBFC06630
