# The card device's rename, as translated/bios/card_files/ reads it; linked
# at 0xBFC023C8.
        .set noreorder
        .set noat
        .text
first:
LBFC023C8:
        addiu   $sp, $sp, -104                  # 0xBFC023C8
        sw      $ra, 100($sp)                   # 0xBFC023CC
        sw      $s4, 96($sp)                    # 0xBFC023D0
        sw      $s3, 92($sp)                    # 0xBFC023D4
        sw      $s2, 88($sp)                    # 0xBFC023D8
        sw      $s1, 84($sp)                    # 0xBFC023DC
        sw      $s0, 80($sp)                    # 0xBFC023E0
        addu    $s0, $a0, $zero                 # 0xBFC023E4
        addu    $s1, $a1, $zero                 # 0xBFC023E8
        lw      $t0, 4($a0)                     # 0xBFC023EC
        addiu   $t1, $zero, 16                  # 0xBFC023F0
        sw      $t1, 24($a0)                    # 0xBFC023F4
        sra     $t2, $t0, 31                    # 0xBFC023F8
        srl     $t2, $t2, 28                    # 0xBFC023FC
        addu    $t0, $t0, $t2                   # 0xBFC02400
        sra     $t0, $t0, 4                     # 0xBFC02404
        sll     $t1, $t0, 9                     # 0xBFC02408
        sll     $t2, $t0, 5                     # 0xBFC0240C
        subu    $t1, $t1, $t2                   # 0xBFC02410
        addiu   $s3, $t1, 20008                 # 0xBFC02414
        sll     $t0, $t0, 2                     # 0xBFC02418
        lw      $t0, 19364($t0)                 # 0xBFC0241C
        nop                                     # 0xBFC02420
        bne     $t0, $zero, LBFC0252C           # 0xBFC02424
        addiu   $t0, $zero, 16                  # 0xBFC02428
LBFC0242C:
        jal     0xBFC07578                      # 0xBFC0242C
        addu    $s2, $a3, $zero                 # 0xBFC02430
LBFC02434:
        lw      $a0, 4($s0)                     # 0xBFC02434
        jal     0xBFC01830                      # 0xBFC02438
        nop                                     # 0xBFC0243C
LBFC02440:
        beq     $v0, $zero, LBFC0252C           # 0xBFC02440
        addiu   $t0, $zero, 16                  # 0xBFC02444
LBFC02448:
        addu    $a0, $zero, $zero               # 0xBFC02448
        addiu   $t2, $zero, 192                 # 0xBFC0244C
        jalr    $ra, $t2                        # 0xBFC02450
        addiu   $t1, $zero, 26                  # 0xBFC02454
LBFC02458:
        lw      $a0, 4($s0)                     # 0xBFC02458
        addu    $a1, $zero, $zero               # 0xBFC0245C
        jal     0xBFC01A84                      # 0xBFC02460
        addu    $a2, $s2, $zero                 # 0xBFC02464
LBFC02468:
        addiu   $t1, $zero, -1                  # 0xBFC02468
        bne     $v0, $t1, LBFC0252C             # 0xBFC0246C
        addiu   $t0, $zero, 17                  # 0xBFC02470
LBFC02474:
        lw      $a0, 4($s0)                     # 0xBFC02474
        addu    $a1, $zero, $zero               # 0xBFC02478
        jal     0xBFC01A84                      # 0xBFC0247C
        addu    $a2, $s1, $zero                 # 0xBFC02480
LBFC02484:
        addiu   $t1, $zero, -1                  # 0xBFC02484
        beq     $v0, $t1, LBFC0252C             # 0xBFC02488
        addiu   $t0, $zero, 2                   # 0xBFC0248C
LBFC02490:
        sll     $t0, $v0, 5                     # 0xBFC02490
        addu    $s4, $s3, $t0                   # 0xBFC02494
        sll     $t2, $v0, 2                     # 0xBFC02498
        addiu   $t0, $sp, 16                    # 0xBFC0249C
        addu    $t3, $sp, $t2                   # 0xBFC024A0
        addiu   $t1, $sp, 76                    # 0xBFC024A4
LBFC024A8:
        sw      $zero, 0($t0)                   # 0xBFC024A8
        addiu   $t0, $t0, 4                     # 0xBFC024AC
        bne     $t0, $t1, LBFC024A8             # 0xBFC024B0
        nop                                     # 0xBFC024B4
LBFC024B8:
        addiu   $t1, $zero, 81                  # 0xBFC024B8
        sw      $t1, 16($t3)                    # 0xBFC024BC
        addu    $t7, $s2, $zero                 # 0xBFC024C0
LBFC024C4:
        addu    $t4, $zero, $zero               # 0xBFC024C4
LBFC024C8:
        slti    $t5, $t4, 20                    # 0xBFC024C8
        beq     $t5, $zero, LBFC024F4           # 0xBFC024CC
        addu    $t6, $s4, $t4                   # 0xBFC024D0
LBFC024D4:
        lb      $t5, 0($t7)                     # 0xBFC024D4
        addiu   $t4, $t4, 1                     # 0xBFC024D8
        addiu   $t7, $t7, 1                     # 0xBFC024DC
        sb      $t5, 10($t6)                    # 0xBFC024E0
        bne     $t5, $zero, LBFC024C8           # 0xBFC024E4
        nop                                     # 0xBFC024E8
LBFC024EC:
        b       LBFC024F8                       # 0xBFC024EC
        nop                                     # 0xBFC024F0
LBFC024F4:
        sb      $zero, 10($t6)                  # 0xBFC024F4
LBFC024F8:
        beq     $s2, $zero, LBFC0252C           # 0xBFC024F8
        addiu   $t0, $zero, 16                  # 0xBFC024FC
LBFC02500:
        lw      $a0, 4($s0)                     # 0xBFC02500
        jal     0xBFC0175C                      # 0xBFC02504
        addiu   $a1, $sp, 16                    # 0xBFC02508
LBFC0250C:
        bne     $v0, $zero, LBFC02520           # 0xBFC0250C
        nop                                     # 0xBFC02510
LBFC02514:
        sw      $zero, 24($s0)                  # 0xBFC02514
        b       LBFC02534                       # 0xBFC02518
        addu    $v0, $zero, $zero               # 0xBFC0251C
LBFC02520:
        addu    $t7, $s1, $zero                 # 0xBFC02520
        b       LBFC024C4                       # 0xBFC02524
        addu    $s2, $zero, $zero               # 0xBFC02528
LBFC0252C:
        sw      $t0, 24($s0)                    # 0xBFC0252C
        addiu   $v0, $zero, 1                   # 0xBFC02530
LBFC02534:
        lw      $ra, 100($sp)                   # 0xBFC02534
        lw      $s4, 96($sp)                    # 0xBFC02538
        lw      $s3, 92($sp)                    # 0xBFC0253C
        lw      $s2, 88($sp)                    # 0xBFC02540
        lw      $s1, 84($sp)                    # 0xBFC02544
        lw      $s0, 80($sp)                    # 0xBFC02548
        jr      $ra                             # 0xBFC0254C
        addiu   $sp, $sp, 104                   # 0xBFC02550
