# The executable header read, header load and load, 0xBFC06324-0xBFC0648B,
# as translated/bios/exec/ reads them; linked at 0xBFC06324.
        .set noreorder
        .set noat
        .text
LBFC06324:
        addiu   $sp, $sp, -0x18                 # 0xBFC06324
        sw      $ra, 0x14($sp)                  # 0xBFC06328
        sw      $a1, 0x1C($sp)                  # 0xBFC0632C
        lui     $a1, 0                          # 0xBFC06330
        ori     $a1, $a1, 0x8598                # 0xBFC06334
        addiu   $a2, $zero, 0x800               # 0xBFC06338
        addiu   $v0, $zero, 0xB0                # 0xBFC0633C
        jalr    $ra, $v0                        # 0xBFC06340
        addiu   $t1, $zero, 0x34                # 0xBFC06344
        slti    $v1, $v0, 0x800                 # 0xBFC06348
        bne     $v1, $zero, LBFC0636C           # 0xBFC0634C
        addu    $v0, $zero, $zero               # 0xBFC06350
        lw      $a0, 0x1C($sp)                  # 0xBFC06354
        lui     $a1, 0                          # 0xBFC06358
        ori     $a1, $a1, 0x85A8                # 0xBFC0635C
        jal     0xBFC085D8                      # 0xBFC06360
        addiu   $a2, $zero, 0x3C                # 0xBFC06364
        addiu   $v0, $zero, 1                   # 0xBFC06368
LBFC0636C:
        lw      $ra, 0x14($sp)                  # 0xBFC0636C
        nop                                     # 0xBFC06370
        jr      $ra                             # 0xBFC06374
        addiu   $sp, $sp, 0x18                  # 0xBFC06378

LBFC0637C:
        addiu   $sp, $sp, -0x28                 # 0xBFC0637C
        sw      $s1, 0x20($sp)                  # 0xBFC06380
        addiu   $s1, $zero, 0xB0                # 0xBFC06384
        sw      $s0, 0x1C($sp)                  # 0xBFC06388
        sw      $ra, 0x24($sp)                  # 0xBFC0638C
        sw      $a1, 0x2C($sp)                  # 0xBFC06390
        addiu   $a1, $zero, 1                   # 0xBFC06394
        jalr    $ra, $s1                        # 0xBFC06398
        addiu   $t1, $zero, 0x32                # 0xBFC0639C
        bltz    $v0, LBFC063CC                  # 0xBFC063A0
        addu    $s0, $zero, $zero               # 0xBFC063A4
        sw      $v0, 0x10($sp)                  # 0xBFC063A8
        addu    $a0, $v0, $zero                 # 0xBFC063AC
        jal     LBFC06324                       # 0xBFC063B0
        lw      $a1, 0x2C($sp)                  # 0xBFC063B4
        addu    $s0, $v0, $zero                 # 0xBFC063B8
        lw      $a0, 0x10($sp)                  # 0xBFC063BC
        addiu   $t1, $zero, 0x36                # 0xBFC063C0
        jalr    $ra, $s1                        # 0xBFC063C4
        nop                                     # 0xBFC063C8
LBFC063CC:
        addu    $v0, $s0, $zero                 # 0xBFC063CC
        lw      $ra, 0x24($sp)                  # 0xBFC063D0
        lw      $s1, 0x20($sp)                  # 0xBFC063D4
        lw      $s0, 0x1C($sp)                  # 0xBFC063D8
        jr      $ra                             # 0xBFC063DC
        addiu   $sp, $sp, 0x28                  # 0xBFC063E0

LBFC063E4:
        addiu   $sp, $sp, -0x28                 # 0xBFC063E4
        sw      $s0, 0x18($sp)                  # 0xBFC063E8
        addu    $s0, $a1, $zero                 # 0xBFC063EC
        sw      $s1, 0x1C($sp)                  # 0xBFC063F0
        addiu   $s1, $zero, 0xB0                # 0xBFC063F4
        sw      $s2, 0x20($sp)                  # 0xBFC063F8
        sw      $ra, 0x24($sp)                  # 0xBFC063FC
        addiu   $a1, $zero, 1                   # 0xBFC06400
        jalr    $ra, $s1                        # 0xBFC06404
        addiu   $t1, $zero, 0x32                # 0xBFC06408
        bltz    $v0, LBFC0643C                  # 0xBFC0640C
        addu    $s2, $zero, $zero               # 0xBFC06410
        sw      $v0, 0x10($sp)                  # 0xBFC06414
        addu    $a0, $v0, $zero                 # 0xBFC06418
        jal     LBFC06324                       # 0xBFC0641C
        addu    $a1, $s0, $zero                 # 0xBFC06420
        lw      $a0, 0x10($sp)                  # 0xBFC06424
        bne     $v0, $zero, LBFC06458           # 0xBFC06428
        nop                                     # 0xBFC0642C
        addiu   $t1, $zero, 0x36                # 0xBFC06430
        jalr    $ra, $s1                        # 0xBFC06434
        nop                                     # 0xBFC06438
LBFC0643C:
        addu    $v0, $s2, $zero                 # 0xBFC0643C
        lw      $ra, 0x24($sp)                  # 0xBFC06440
        lw      $s2, 0x20($sp)                  # 0xBFC06444
        lw      $s1, 0x1C($sp)                  # 0xBFC06448
        lw      $s0, 0x18($sp)                  # 0xBFC0644C
        jr      $ra                             # 0xBFC06450
        addiu   $sp, $sp, 0x28                  # 0xBFC06454
LBFC06458:
        lw      $a1, 8($s0)                     # 0xBFC06458
        lw      $a2, 0xC($s0)                   # 0xBFC0645C
        addiu   $t1, $zero, 0x34                # 0xBFC06460
        jalr    $ra, $s1                        # 0xBFC06464
        nop                                     # 0xBFC06468
        lw      $a0, 0x10($sp)                  # 0xBFC0646C
        srl     $s2, $v0, 0x1F                  # 0xBFC06470
        jalr    $ra, $s1                        # 0xBFC06474
        addiu   $t1, $zero, 0x36                # 0xBFC06478
        jal     0xBFC057F0                      # 0xBFC0647C
        nop                                     # 0xBFC06480
        b       LBFC0643C                       # 0xBFC06484
        xori    $s2, $s2, 1                     # 0xBFC06488
