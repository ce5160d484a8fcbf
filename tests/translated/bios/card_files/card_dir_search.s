# The card device's next and first directory entry, as
# translated/bios/card_files/ reads them; linked at 0xBFC02144.
        .set noreorder
        .set noat
        .text
first:
LBFC02144:
        addiu   $sp, $sp, -32                   # 0xBFC02144
        sw      $ra, 28($sp)                    # 0xBFC02148
        sw      $s2, 24($sp)                    # 0xBFC0214C
        sw      $s1, 20($sp)                    # 0xBFC02150
        sw      $s0, 16($sp)                    # 0xBFC02154
        addu    $s0, $a0, $zero                 # 0xBFC02158
        addu    $s1, $a1, $zero                 # 0xBFC0215C
        lw      $t0, 4($a0)                     # 0xBFC02160
        nop                                     # 0xBFC02164
        sra     $t1, $t0, 31                    # 0xBFC02168
        srl     $t1, $t1, 28                    # 0xBFC0216C
        addu    $t0, $t0, $t1                   # 0xBFC02170
        sra     $t0, $t0, 4                     # 0xBFC02174
        sll     $t1, $t0, 9                     # 0xBFC02178
        sll     $t2, $t0, 5                     # 0xBFC0217C
        subu    $t1, $t1, $t2                   # 0xBFC02180
        addiu   $s2, $t1, 20008                 # 0xBFC02184
        sll     $t0, $t0, 2                     # 0xBFC02188
        lw      $t0, 19364($t0)                 # 0xBFC0218C
        nop                                     # 0xBFC02190
        beq     $t0, $zero, LBFC021A4           # 0xBFC02194
        nop                                     # 0xBFC02198
LBFC0219C:
        b       LBFC021D0                       # 0xBFC0219C
        addiu   $t0, $zero, 16                  # 0xBFC021A0
LBFC021A4:
        jal     0xBFC07578                      # 0xBFC021A4
        nop                                     # 0xBFC021A8
LBFC021AC:
        lw      $a0, 4($s0)                     # 0xBFC021AC
        lw      $a1, 20976($zero)               # 0xBFC021B0
        addiu   $a2, $zero, 20980               # 0xBFC021B4
        jal     0xBFC01A84                      # 0xBFC021B8
        addiu   $a1, $a1, 1                     # 0xBFC021BC
LBFC021C0:
        addiu   $t0, $zero, -1                  # 0xBFC021C0
        bne     $v0, $t0, LBFC021DC             # 0xBFC021C4
        nop                                     # 0xBFC021C8
LBFC021CC:
        addiu   $t0, $zero, 2                   # 0xBFC021CC
LBFC021D0:
        sw      $t0, 24($s0)                    # 0xBFC021D0
        b       LBFC02240                       # 0xBFC021D4
        addu    $v0, $zero, $zero               # 0xBFC021D8
LBFC021DC:
        sll     $t0, $v0, 5                     # 0xBFC021DC
        addu    $t1, $s2, $t0                   # 0xBFC021E0
        lw      $t2, 0($t1)                     # 0xBFC021E4
        addiu   $t3, $v0, 1                     # 0xBFC021E8
        andi    $t2, $t2, 240                   # 0xBFC021EC
        sw      $t2, 20($s1)                    # 0xBFC021F0
        sll     $t3, $t3, 6                     # 0xBFC021F4
        sw      $t3, 32($s1)                    # 0xBFC021F8
        lw      $t2, 4($t1)                     # 0xBFC021FC
        addu    $t3, $zero, $zero               # 0xBFC02200
        sw      $t2, 24($s1)                    # 0xBFC02204
LBFC02208:
        slti    $t7, $t3, 20                    # 0xBFC02208
        beq     $t7, $zero, LBFC02230           # 0xBFC0220C
        addu    $t4, $t1, $t3                   # 0xBFC02210
LBFC02214:
        lb      $t5, 10($t4)                    # 0xBFC02214
        addu    $t6, $s1, $t3                   # 0xBFC02218
        sb      $t5, 0($t6)                     # 0xBFC0221C
        bne     $t5, $zero, LBFC02208           # 0xBFC02220
        addiu   $t3, $t3, 1                     # 0xBFC02224
LBFC02228:
        b       LBFC02238                       # 0xBFC02228
        nop                                     # 0xBFC0222C
LBFC02230:
        addu    $t6, $s1, $t3                   # 0xBFC02230
        sb      $zero, 0($t6)                   # 0xBFC02234
LBFC02238:
        sw      $zero, 24($s0)                  # 0xBFC02238
        addu    $v0, $s1, $zero                 # 0xBFC0223C
LBFC02240:
        lw      $ra, 28($sp)                    # 0xBFC02240
        lw      $s2, 24($sp)                    # 0xBFC02244
        lw      $s1, 20($sp)                    # 0xBFC02248
        lw      $s0, 16($sp)                    # 0xBFC0224C
        jr      $ra                             # 0xBFC02250
        addiu   $sp, $sp, 32                    # 0xBFC02254
LBFC02258:
        addiu   $sp, $sp, -32                   # 0xBFC02258
        sw      $ra, 28($sp)                    # 0xBFC0225C
        sw      $s2, 24($sp)                    # 0xBFC02260
        sw      $s1, 20($sp)                    # 0xBFC02264
        sw      $s0, 16($sp)                    # 0xBFC02268
        addu    $s0, $a0, $zero                 # 0xBFC0226C
        addu    $s1, $a1, $zero                 # 0xBFC02270
        addu    $s2, $a2, $zero                 # 0xBFC02274
        lw      $t0, 4($a0)                     # 0xBFC02278
        addiu   $t1, $zero, 16                  # 0xBFC0227C
        sw      $t1, 24($a0)                    # 0xBFC02280
        sra     $t2, $t0, 31                    # 0xBFC02284
        srl     $t2, $t2, 28                    # 0xBFC02288
        addu    $t0, $t0, $t2                   # 0xBFC0228C
        sra     $t0, $t0, 4                     # 0xBFC02290
        sll     $t0, $t0, 2                     # 0xBFC02294
        lw      $t0, 19364($t0)                 # 0xBFC02298
        nop                                     # 0xBFC0229C
        bne     $t0, $zero, LBFC02354           # 0xBFC022A0
        nop                                     # 0xBFC022A4
LBFC022A8:
        jal     0xBFC07578                      # 0xBFC022A8
        nop                                     # 0xBFC022AC
LBFC022B0:
        lw      $a0, 4($s0)                     # 0xBFC022B0
        jal     0xBFC01830                      # 0xBFC022B4
        nop                                     # 0xBFC022B8
LBFC022BC:
        beq     $v0, $zero, LBFC02354           # 0xBFC022BC
        nop                                     # 0xBFC022C0
LBFC022C4:
        lb      $t0, 0($s1)                     # 0xBFC022C4
        addiu   $t1, $zero, 20980               # 0xBFC022C8
        bne     $t0, $zero, LBFC022F4           # 0xBFC022CC
        addu    $t2, $zero, $zero               # 0xBFC022D0
LBFC022D4:
        addiu   $t3, $zero, 63                  # 0xBFC022D4
LBFC022D8:
        sb      $t3, 0($t1)                     # 0xBFC022D8
        addiu   $t1, $t1, 1                     # 0xBFC022DC
        slti    $t4, $t1, 21000                 # 0xBFC022E0
        bne     $t4, $zero, LBFC022D8           # 0xBFC022E4
        nop                                     # 0xBFC022E8
LBFC022EC:
        b       LBFC0232C                       # 0xBFC022EC
        nop                                     # 0xBFC022F0
LBFC022F4:
        slti    $t4, $t2, 20                    # 0xBFC022F4
        beq     $t4, $zero, LBFC0232C           # 0xBFC022F8
        addu    $t5, $s1, $t2                   # 0xBFC022FC
LBFC02300:
        lb      $t5, 0($t5)                     # 0xBFC02300
        addiu   $t6, $zero, 42                  # 0xBFC02304
        beq     $t5, $t6, LBFC02324             # 0xBFC02308
        nop                                     # 0xBFC0230C
LBFC02310:
        sb      $t5, 0($t1)                     # 0xBFC02310
        beq     $t5, $zero, LBFC0232C           # 0xBFC02314
        addiu   $t1, $t1, 1                     # 0xBFC02318
LBFC0231C:
        b       LBFC022F4                       # 0xBFC0231C
        addiu   $t2, $t2, 1                     # 0xBFC02320
LBFC02324:
        b       LBFC022D8                       # 0xBFC02324
        addiu   $t3, $zero, 63                  # 0xBFC02328
LBFC0232C:
        addiu   $t0, $zero, -1                  # 0xBFC0232C
        sw      $t0, 20976($zero)               # 0xBFC02330
        addu    $a0, $s0, $zero                 # 0xBFC02334
        addu    $a1, $s2, $zero                 # 0xBFC02338
        lw      $ra, 28($sp)                    # 0xBFC0233C
        lw      $s2, 24($sp)                    # 0xBFC02340
        lw      $s1, 20($sp)                    # 0xBFC02344
        lw      $s0, 16($sp)                    # 0xBFC02348
        j       0xBFC02144                      # 0xBFC0234C
        addiu   $sp, $sp, 32                    # 0xBFC02350
LBFC02354:
        addu    $v0, $zero, $zero               # 0xBFC02354
        lw      $ra, 28($sp)                    # 0xBFC02358
        lw      $s2, 24($sp)                    # 0xBFC0235C
        lw      $s1, 20($sp)                    # 0xBFC02360
        lw      $s0, 16($sp)                    # 0xBFC02364
        jr      $ra                             # 0xBFC02368
        addiu   $sp, $sp, 32                    # 0xBFC0236C
