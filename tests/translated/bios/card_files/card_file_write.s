# The card file write, as translated/bios/card_files/ reads it; linked at
# 0xBFC029A4.
        .set noreorder
        .set noat
        .text
first:
LBFC029A4:
        addiu   $sp, $sp, -64                   # 0xBFC029A4
        sw      $ra, 60($sp)                    # 0xBFC029A8
        sw      $fp, 56($sp)                    # 0xBFC029AC
        sw      $s7, 52($sp)                    # 0xBFC029B0
        sw      $s6, 48($sp)                    # 0xBFC029B4
        sw      $s5, 44($sp)                    # 0xBFC029B8
        sw      $s4, 40($sp)                    # 0xBFC029BC
        sw      $s3, 36($sp)                    # 0xBFC029C0
        sw      $s2, 32($sp)                    # 0xBFC029C4
        sw      $s1, 28($sp)                    # 0xBFC029C8
        sw      $s0, 24($sp)                    # 0xBFC029CC
        addu    $s0, $a0, $zero                 # 0xBFC029D0
        addu    $s1, $a1, $zero                 # 0xBFC029D4
        addu    $s7, $a2, $zero                 # 0xBFC029D8
        lw      $s4, 4($a0)                     # 0xBFC029DC
        nop                                     # 0xBFC029E0
        sra     $t0, $s4, 31                    # 0xBFC029E4
        srl     $t0, $t0, 28                    # 0xBFC029E8
        addu    $t0, $s4, $t0                   # 0xBFC029EC
        sra     $t0, $t0, 4                     # 0xBFC029F0
        sll     $s5, $t0, 2                     # 0xBFC029F4
        lw      $t0, 19364($s5)                 # 0xBFC029F8
        nop                                     # 0xBFC029FC
        bne     $t0, $zero, LBFC02C58           # 0xBFC02A00
        nop                                     # 0xBFC02A04
LBFC02A08:
        jal     0xBFC07578                      # 0xBFC02A08
        nop                                     # 0xBFC02A0C
LBFC02A10:
        lw      $t0, 16($s0)                    # 0xBFC02A10
        lw      $t1, 32($s0)                    # 0xBFC02A14
        andi    $t2, $t0, 127                   # 0xBFC02A18
        bne     $t2, $zero, LBFC02C50           # 0xBFC02A1C
        sltu    $t2, $t0, $t1                   # 0xBFC02A20
LBFC02A24:
        beq     $t2, $zero, LBFC02C50           # 0xBFC02A24
        srl     $s3, $t0, 7                     # 0xBFC02A28
LBFC02A2C:
        sra     $t0, $s7, 31                    # 0xBFC02A2C
        srl     $t0, $t0, 25                    # 0xBFC02A30
        addu    $t0, $s7, $t0                   # 0xBFC02A34
        sra     $s2, $t0, 7                     # 0xBFC02A38
        lw      $t0, 0($s0)                     # 0xBFC02A3C
        nop                                     # 0xBFC02A40
        andi    $t0, $t0, 32768                 # 0xBFC02A44
        beq     $t0, $zero, LBFC02B1C           # 0xBFC02A48
        nop                                     # 0xBFC02A4C
LBFC02A50:
        lw      $t0, 19364($s5)                 # 0xBFC02A50
        nop                                     # 0xBFC02A54
        bne     $t0, $zero, LBFC02C58           # 0xBFC02A58
        addiu   $t1, $zero, 3                   # 0xBFC02A5C
LBFC02A60:
        sw      $t1, 19364($s5)                 # 0xBFC02A60
        sw      $s0, 19372($s5)                 # 0xBFC02A64
        sw      $s1, 19380($s5)                 # 0xBFC02A68
        sw      $s2, 19396($s5)                 # 0xBFC02A6C
        jal     0xBFC07578                      # 0xBFC02A70
        sw      $s3, 19404($s5)                 # 0xBFC02A74
LBFC02A78:
        bne     $s2, $zero, LBFC02AA0           # 0xBFC02A78
        nop                                     # 0xBFC02A7C
LBFC02A80:
        sw      $zero, 24($s0)                  # 0xBFC02A80
        addiu   $t0, $zero, 1                   # 0xBFC02A84
        sw      $t0, 19456($zero)               # 0xBFC02A88
        sra     $a0, $s5, 2                     # 0xBFC02A8C
        jal     0xBFC00E98                      # 0xBFC02A90
        addiu   $a1, $zero, 4                   # 0xBFC02A94
LBFC02A98:
        b       LBFC02C5C                       # 0xBFC02A98
        addu    $v0, $zero, $zero               # 0xBFC02A9C
LBFC02AA0:
        sra     $a0, $s5, 2                     # 0xBFC02AA0
        lw      $a1, 36($s0)                    # 0xBFC02AA4
        jal     0xBFC02594                      # 0xBFC02AA8
        addu    $a2, $s3, $zero                 # 0xBFC02AAC
LBFC02AB0:
        addiu   $t0, $zero, -1                  # 0xBFC02AB0
        beq     $v0, $t0, LBFC02AFC             # 0xBFC02AB4
        addu    $fp, $v0, $zero                 # 0xBFC02AB8
LBFC02ABC:
        sra     $a0, $s5, 2                     # 0xBFC02ABC
        jal     0xBFC025EC                      # 0xBFC02AC0
        addu    $a1, $fp, $zero                 # 0xBFC02AC4
LBFC02AC8:
        addiu   $t0, $zero, -1                  # 0xBFC02AC8
        beq     $v0, $t0, LBFC02AD8             # 0xBFC02ACC
        addu    $a1, $fp, $zero                 # 0xBFC02AD0
LBFC02AD4:
        addu    $a1, $v0, $zero                 # 0xBFC02AD4
LBFC02AD8:
        addiu   $t0, $zero, 16                  # 0xBFC02AD8
        sw      $t0, 24($s0)                    # 0xBFC02ADC
        addu    $a0, $s4, $zero                 # 0xBFC02AE0
        addu    $a2, $s1, $zero                 # 0xBFC02AE4
        addiu   $t2, $zero, 176                 # 0xBFC02AE8
        jalr    $ra, $t2                        # 0xBFC02AEC
        addiu   $t1, $zero, 78                  # 0xBFC02AF0
LBFC02AF4:
        bne     $v0, $zero, LBFC02B10           # 0xBFC02AF4
        nop                                     # 0xBFC02AF8
LBFC02AFC:
        addiu   $t0, $zero, 16                  # 0xBFC02AFC
        sw      $t0, 24($s0)                    # 0xBFC02B00
        nop                                     # 0xBFC02B04
        b       LBFC02C5C                       # 0xBFC02B08
        addiu   $v0, $zero, -1                  # 0xBFC02B0C
LBFC02B10:
        sw      $zero, 24($s0)                  # 0xBFC02B10
        b       LBFC02C5C                       # 0xBFC02B14
        addu    $v0, $zero, $zero               # 0xBFC02B18
LBFC02B1C:
        blez    $s2, LBFC02C00                  # 0xBFC02B1C
        addu    $s6, $zero, $zero               # 0xBFC02B20
LBFC02B24:
        andi    $t0, $s3, 63                    # 0xBFC02B24
        addiu   $t1, $zero, 64                  # 0xBFC02B28
        subu    $t0, $t1, $t0                   # 0xBFC02B2C
        slt     $t1, $s2, $t0                   # 0xBFC02B30
        beq     $t1, $zero, LBFC02B40           # 0xBFC02B34
        sw      $t0, 16($sp)                    # 0xBFC02B38
LBFC02B3C:
        sw      $s2, 16($sp)                    # 0xBFC02B3C
LBFC02B40:
        sw      $zero, 20($sp)                  # 0xBFC02B40
        sra     $a0, $s5, 2                     # 0xBFC02B44
        lw      $a1, 36($s0)                    # 0xBFC02B48
        jal     0xBFC02594                      # 0xBFC02B4C
        addu    $a2, $s3, $zero                 # 0xBFC02B50
LBFC02B54:
        addiu   $t0, $zero, -1                  # 0xBFC02B54
        beq     $v0, $t0, LBFC02C3C             # 0xBFC02B58
        addu    $fp, $v0, $zero                 # 0xBFC02B5C
LBFC02B60:
        sra     $a0, $s5, 2                     # 0xBFC02B60
        jal     0xBFC025EC                      # 0xBFC02B64
        addu    $a1, $fp, $zero                 # 0xBFC02B68
LBFC02B6C:
        addiu   $t0, $zero, -1                  # 0xBFC02B6C
        beq     $v0, $t0, LBFC02B7C             # 0xBFC02B70
        addu    $a1, $fp, $zero                 # 0xBFC02B74
LBFC02B78:
        addu    $a1, $v0, $zero                 # 0xBFC02B78
LBFC02B7C:
        addu    $a0, $s4, $zero                 # 0xBFC02B7C
        addu    $a2, $s1, $zero                 # 0xBFC02B80
        addiu   $t2, $zero, 176                 # 0xBFC02B84
        jalr    $ra, $t2                        # 0xBFC02B88
        addiu   $t1, $zero, 78                  # 0xBFC02B8C
LBFC02B90:
        beq     $v0, $zero, LBFC02C00           # 0xBFC02B90
        nop                                     # 0xBFC02B94
LBFC02B98:
        jal     0xBFC0767C                      # 0xBFC02B98
        nop                                     # 0xBFC02B9C
LBFC02BA0:
        bne     $v0, $zero, LBFC02C34           # 0xBFC02BA0
        nop                                     # 0xBFC02BA4
LBFC02BA8:
        lw      $t0, 20($sp)                    # 0xBFC02BA8
        lw      $t1, 16($sp)                    # 0xBFC02BAC
        addiu   $t0, $t0, 1                     # 0xBFC02BB0
        addiu   $fp, $fp, 1                     # 0xBFC02BB4
        addiu   $s1, $s1, 128                   # 0xBFC02BB8
        slt     $t2, $t0, $t1                   # 0xBFC02BBC
        bne     $t2, $zero, LBFC02B60           # 0xBFC02BC0
        sw      $t0, 20($sp)                    # 0xBFC02BC4
LBFC02BC8:
        jal     0xBFC00CFC                      # 0xBFC02BC8
        addu    $a0, $s4, $zero                 # 0xBFC02BCC
LBFC02BD0:
        beq     $v0, $zero, LBFC02C00           # 0xBFC02BD0
        nop                                     # 0xBFC02BD4
LBFC02BD8:
        jal     0xBFC0767C                      # 0xBFC02BD8
        nop                                     # 0xBFC02BDC
LBFC02BE0:
        bne     $v0, $zero, LBFC02C34           # 0xBFC02BE0
        nop                                     # 0xBFC02BE4
LBFC02BE8:
        lw      $t0, 16($sp)                    # 0xBFC02BE8
        nop                                     # 0xBFC02BEC
        addu    $s6, $s6, $t0                   # 0xBFC02BF0
        subu    $s2, $s2, $t0                   # 0xBFC02BF4
        bgtz    $s2, LBFC02B24                  # 0xBFC02BF8
        addu    $s3, $s3, $t0                   # 0xBFC02BFC
LBFC02C00:
        sw      $zero, 24($s0)                  # 0xBFC02C00
LBFC02C04:
        sll     $t1, $s6, 7                     # 0xBFC02C04
        lw      $t0, 16($s0)                    # 0xBFC02C08
        nop                                     # 0xBFC02C0C
        addu    $t0, $t0, $t1                   # 0xBFC02C10
        sw      $t0, 16($s0)                    # 0xBFC02C14
        sw      $zero, 19364($s5)               # 0xBFC02C18
        beq     $t1, $s7, LBFC02C5C             # 0xBFC02C1C
        addu    $v0, $t1, $zero                 # 0xBFC02C20
LBFC02C24:
        lw      $v0, 20968($s5)                 # 0xBFC02C24
        nop                                     # 0xBFC02C28
        b       LBFC02C5C                       # 0xBFC02C2C
        subu    $v0, $zero, $v0                 # 0xBFC02C30
LBFC02C34:
        b       LBFC02C00                       # 0xBFC02C34
        sw      $v0, 20968($s5)                 # 0xBFC02C38
LBFC02C3C:
        addiu   $t0, $zero, 1                   # 0xBFC02C3C
        sw      $t0, 20968($s5)                 # 0xBFC02C40
        addiu   $t0, $zero, 16                  # 0xBFC02C44
        b       LBFC02C04                       # 0xBFC02C48
        sw      $t0, 24($s0)                    # 0xBFC02C4C
LBFC02C50:
        addiu   $t0, $zero, 22                  # 0xBFC02C50
        sw      $t0, 24($s0)                    # 0xBFC02C54
LBFC02C58:
        addiu   $v0, $zero, -1                  # 0xBFC02C58
LBFC02C5C:
        lw      $ra, 60($sp)                    # 0xBFC02C5C
        lw      $fp, 56($sp)                    # 0xBFC02C60
        lw      $s7, 52($sp)                    # 0xBFC02C64
        lw      $s6, 48($sp)                    # 0xBFC02C68
        lw      $s5, 44($sp)                    # 0xBFC02C6C
        lw      $s4, 40($sp)                    # 0xBFC02C70
        lw      $s3, 36($sp)                    # 0xBFC02C74
        lw      $s2, 32($sp)                    # 0xBFC02C78
        lw      $s1, 28($sp)                    # 0xBFC02C7C
        lw      $s0, 24($sp)                    # 0xBFC02C80
        jr      $ra                             # 0xBFC02C84
        addiu   $sp, $sp, 64                    # 0xBFC02C88
