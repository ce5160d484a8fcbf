# The card directory scan, as translated/bios/card_files/ reads it; linked at
# 0xBFC01A84.
        .set noreorder
        .set noat
        .text
first:
LBFC01A84:
        addiu   $sp, $sp, -32                   # 0xBFC01A84
        sw      $ra, 28($sp)                    # 0xBFC01A88
        sw      $s2, 24($sp)                    # 0xBFC01A8C
        sw      $s1, 20($sp)                    # 0xBFC01A90
        sw      $s0, 16($sp)                    # 0xBFC01A94
        addu    $s2, $a2, $zero                 # 0xBFC01A98
        addu    $s0, $a1, $zero                 # 0xBFC01A9C
        sra     $t0, $a0, 31                    # 0xBFC01AA0
        srl     $t0, $t0, 28                    # 0xBFC01AA4
        addu    $t0, $a0, $t0                   # 0xBFC01AA8
        sra     $t0, $t0, 4                     # 0xBFC01AAC
        sll     $t1, $t0, 9                     # 0xBFC01AB0
        sll     $t2, $t0, 5                     # 0xBFC01AB4
        subu    $t1, $t1, $t2                   # 0xBFC01AB8
        sll     $t2, $a1, 5                     # 0xBFC01ABC
        addu    $t1, $t1, $t2                   # 0xBFC01AC0
        addiu   $s1, $t1, 20008                 # 0xBFC01AC4
LBFC01AC8:
        slti    $t0, $s0, 15                    # 0xBFC01AC8
        beq     $t0, $zero, LBFC01B7C           # 0xBFC01ACC
        nop                                     # 0xBFC01AD0
LBFC01AD4:
        addiu   $t2, $zero, 192                 # 0xBFC01AD4
        jalr    $ra, $t2                        # 0xBFC01AD8
        addiu   $t1, $zero, 29                  # 0xBFC01ADC
LBFC01AE0:
        lw      $t0, 0($s1)                     # 0xBFC01AE0
        addiu   $t1, $zero, 81                  # 0xBFC01AE4
        beq     $v0, $zero, LBFC01AF4           # 0xBFC01AE8
        nop                                     # 0xBFC01AEC
LBFC01AF0:
        addiu   $t1, $zero, 161                 # 0xBFC01AF0
LBFC01AF4:
        bne     $t0, $t1, LBFC01B64             # 0xBFC01AF4
        nop                                     # 0xBFC01AF8
LBFC01AFC:
        lb      $t0, 10($s1)                    # 0xBFC01AFC
        nop                                     # 0xBFC01B00
        beq     $t0, $zero, LBFC01B64           # 0xBFC01B04
        addu    $t3, $zero, $zero               # 0xBFC01B08
LBFC01B0C:
        slti    $t4, $t3, 20                    # 0xBFC01B0C
        beq     $t4, $zero, LBFC01B70           # 0xBFC01B10
        addu    $t4, $s1, $t3                   # 0xBFC01B14
LBFC01B18:
        lb      $t5, 10($t4)                    # 0xBFC01B18
        addu    $t6, $s2, $t3                   # 0xBFC01B1C
        lb      $t6, 0($t6)                     # 0xBFC01B20
        bne     $t5, $zero, LBFC01B44           # 0xBFC01B24
        addiu   $t7, $zero, 63                  # 0xBFC01B28
LBFC01B2C:
        beq     $t6, $zero, LBFC01B70           # 0xBFC01B2C
        nop                                     # 0xBFC01B30
LBFC01B34:
        beq     $t6, $t7, LBFC01B70             # 0xBFC01B34
        nop                                     # 0xBFC01B38
LBFC01B3C:
        b       LBFC01B64                       # 0xBFC01B3C
        nop                                     # 0xBFC01B40
LBFC01B44:
        beq     $t6, $zero, LBFC01B64           # 0xBFC01B44
        nop                                     # 0xBFC01B48
LBFC01B4C:
        beq     $t6, $t7, LBFC01B5C             # 0xBFC01B4C
        nop                                     # 0xBFC01B50
LBFC01B54:
        bne     $t6, $t5, LBFC01B64             # 0xBFC01B54
        nop                                     # 0xBFC01B58
LBFC01B5C:
        b       LBFC01B0C                       # 0xBFC01B5C
        addiu   $t3, $t3, 1                     # 0xBFC01B60
LBFC01B64:
        addiu   $s0, $s0, 1                     # 0xBFC01B64
        b       LBFC01AC8                       # 0xBFC01B68
        addiu   $s1, $s1, 32                    # 0xBFC01B6C
LBFC01B70:
        sw      $s0, 20976($zero)               # 0xBFC01B70
        b       LBFC01B80                       # 0xBFC01B74
        addu    $v0, $s0, $zero                 # 0xBFC01B78
LBFC01B7C:
        addiu   $v0, $zero, -1                  # 0xBFC01B7C
LBFC01B80:
        lw      $ra, 28($sp)                    # 0xBFC01B80
        lw      $s2, 24($sp)                    # 0xBFC01B84
        lw      $s1, 20($sp)                    # 0xBFC01B88
        lw      $s0, 16($sp)                    # 0xBFC01B8C
        jr      $ra                             # 0xBFC01B90
        addiu   $sp, $sp, 32                    # 0xBFC01B94
