# The card device's open and create, as translated/bios/card_files/ reads it;
# linked at 0xBFC01BC4.
        .set noreorder
        .set noat
        .text
first:
LBFC01BC4:
        addiu   $sp, $sp, -120                  # 0xBFC01BC4
        sw      $ra, 112($sp)                   # 0xBFC01BC8
        sw      $s7, 108($sp)                   # 0xBFC01BCC
        sw      $s6, 104($sp)                   # 0xBFC01BD0
        sw      $s5, 100($sp)                   # 0xBFC01BD4
        sw      $s4, 96($sp)                    # 0xBFC01BD8
        sw      $s3, 92($sp)                    # 0xBFC01BDC
        sw      $s2, 88($sp)                    # 0xBFC01BE0
        sw      $s1, 84($sp)                    # 0xBFC01BE4
        sw      $s0, 80($sp)                    # 0xBFC01BE8
        addu    $s0, $a0, $zero                 # 0xBFC01BEC
        addu    $s1, $a1, $zero                 # 0xBFC01BF0
        addu    $s2, $a2, $zero                 # 0xBFC01BF4
        lw      $t0, 4($a0)                     # 0xBFC01BF8
        addiu   $t1, $zero, 16                  # 0xBFC01BFC
        sw      $t1, 24($a0)                    # 0xBFC01C00
        sra     $t2, $t0, 31                    # 0xBFC01C04
        srl     $t2, $t2, 28                    # 0xBFC01C08
        addu    $t0, $t0, $t2                   # 0xBFC01C0C
        sra     $t0, $t0, 4                     # 0xBFC01C10
        sll     $t1, $t0, 9                     # 0xBFC01C14
        sll     $t2, $t0, 5                     # 0xBFC01C18
        subu    $t1, $t1, $t2                   # 0xBFC01C1C
        addiu   $s3, $t1, 20008                 # 0xBFC01C20
        sll     $t0, $t0, 2                     # 0xBFC01C24
        lw      $t0, 19364($t0)                 # 0xBFC01C28
        nop                                     # 0xBFC01C2C
        bne     $t0, $zero, LBFC01E70           # 0xBFC01C30
        addiu   $t0, $zero, 16                  # 0xBFC01C34
LBFC01C38:
        jal     0xBFC07578                      # 0xBFC01C38
        nop                                     # 0xBFC01C3C
LBFC01C40:
        andi    $t0, $s2, 32768                 # 0xBFC01C40
        bne     $t0, $zero, LBFC01C60           # 0xBFC01C44
        nop                                     # 0xBFC01C48
LBFC01C4C:
        lw      $a0, 4($s0)                     # 0xBFC01C4C
        jal     0xBFC01830                      # 0xBFC01C50
        nop                                     # 0xBFC01C54
LBFC01C58:
        beq     $v0, $zero, LBFC01E70           # 0xBFC01C58
        addiu   $t0, $zero, 16                  # 0xBFC01C5C
LBFC01C60:
        addu    $a0, $zero, $zero               # 0xBFC01C60
        addiu   $t2, $zero, 192                 # 0xBFC01C64
        jalr    $ra, $t2                        # 0xBFC01C68
        addiu   $t1, $zero, 26                  # 0xBFC01C6C
LBFC01C70:
        lw      $a0, 4($s0)                     # 0xBFC01C70
        addu    $a1, $zero, $zero               # 0xBFC01C74
        jal     0xBFC01A84                      # 0xBFC01C78
        addu    $a2, $s1, $zero                 # 0xBFC01C7C
LBFC01C80:
        andi    $t0, $s2, 512                   # 0xBFC01C80
        bne     $t0, $zero, LBFC01CB8           # 0xBFC01C84
        addiu   $t1, $zero, -1                  # 0xBFC01C88
LBFC01C8C:
        beq     $v0, $t1, LBFC01E70             # 0xBFC01C8C
        addiu   $t0, $zero, 2                   # 0xBFC01C90
LBFC01C94:
        sll     $t0, $v0, 5                     # 0xBFC01C94
        addu    $t0, $s3, $t0                   # 0xBFC01C98
        lw      $t1, 4($t0)                     # 0xBFC01C9C
        sw      $v0, 36($s0)                    # 0xBFC01CA0
        sw      $zero, 16($s0)                  # 0xBFC01CA4
        sw      $zero, 24($s0)                  # 0xBFC01CA8
        sw      $t1, 32($s0)                    # 0xBFC01CAC
        b       LBFC01E78                       # 0xBFC01CB0
        addu    $v0, $zero, $zero               # 0xBFC01CB4
LBFC01CB8:
        bne     $v0, $t1, LBFC01E70             # 0xBFC01CB8
        addiu   $t0, $zero, 17                  # 0xBFC01CBC
LBFC01CC0:
        addiu   $t0, $sp, 16                    # 0xBFC01CC0
        addiu   $t1, $sp, 76                    # 0xBFC01CC4
LBFC01CC8:
        sw      $zero, 0($t0)                   # 0xBFC01CC8
        addiu   $t0, $t0, 4                     # 0xBFC01CCC
        bne     $t0, $t1, LBFC01CC8             # 0xBFC01CD0
        nop                                     # 0xBFC01CD4
LBFC01CD8:
        addu    $t0, $s3, $zero                 # 0xBFC01CD8
        addu    $t1, $zero, $zero               # 0xBFC01CDC
        addu    $t2, $zero, $zero               # 0xBFC01CE0
LBFC01CE4:
        lw      $t3, 0($t0)                     # 0xBFC01CE4
        addiu   $t1, $t1, 1                     # 0xBFC01CE8
        andi    $t3, $t3, 240                   # 0xBFC01CEC
        xori    $t3, $t3, 160                   # 0xBFC01CF0
        sltiu   $t3, $t3, 1                     # 0xBFC01CF4
        addu    $t2, $t2, $t3                   # 0xBFC01CF8
        slti    $t4, $t1, 15                    # 0xBFC01CFC
        bne     $t4, $zero, LBFC01CE4           # 0xBFC01D00
        addiu   $t0, $t0, 32                    # 0xBFC01D04
LBFC01D08:
        srl     $s4, $s2, 16                    # 0xBFC01D08
        sll     $t3, $s4, 13                    # 0xBFC01D0C
        sw      $t3, 32($s0)                    # 0xBFC01D10
        beq     $t2, $zero, LBFC01E70           # 0xBFC01D14
        addiu   $t0, $zero, 28                  # 0xBFC01D18
LBFC01D1C:
        sltu    $t4, $t2, $s4                   # 0xBFC01D1C
        bne     $t4, $zero, LBFC01E70           # 0xBFC01D20
        nop                                     # 0xBFC01D24
LBFC01D28:
        bne     $s4, $zero, LBFC01D34           # 0xBFC01D28
        nop                                     # 0xBFC01D2C
LBFC01D30:
        addiu   $s4, $zero, 1                   # 0xBFC01D30
LBFC01D34:
        addu    $s5, $zero, $zero               # 0xBFC01D34
        addu    $s7, $zero, $zero               # 0xBFC01D38
        addiu   $s6, $zero, -1                  # 0xBFC01D3C
LBFC01D40:
        sll     $t0, $s7, 5                     # 0xBFC01D40
        addu    $t0, $s3, $t0                   # 0xBFC01D44
        lw      $t1, 0($t0)                     # 0xBFC01D48
        nop                                     # 0xBFC01D4C
        andi    $t1, $t1, 240                   # 0xBFC01D50
        addiu   $t2, $zero, 160                 # 0xBFC01D54
        bne     $t1, $t2, LBFC01DD0             # 0xBFC01D58
        sll     $t3, $s7, 2                     # 0xBFC01D5C
LBFC01D60:
        addu    $t3, $sp, $t3                   # 0xBFC01D60
        bne     $s5, $zero, LBFC01DB8           # 0xBFC01D64
        addiu   $t3, $t3, 16                    # 0xBFC01D68
LBFC01D6C:
        addiu   $t1, $zero, 81                  # 0xBFC01D6C
        sw      $t1, 0($t0)                     # 0xBFC01D70
        sw      $t1, 0($t3)                     # 0xBFC01D74
        lw      $t1, 32($s0)                    # 0xBFC01D78
        addu    $s6, $s7, $zero                 # 0xBFC01D7C
        sw      $t1, 4($t0)                     # 0xBFC01D80
        addu    $t7, $s1, $zero                 # 0xBFC01D84
        addu    $t4, $zero, $zero               # 0xBFC01D88
LBFC01D8C:
        lb      $t6, 0($t7)                     # 0xBFC01D8C
        addu    $t5, $t0, $t4                   # 0xBFC01D90
        addiu   $t4, $t4, 1                     # 0xBFC01D94
        sb      $t6, 10($t5)                    # 0xBFC01D98
        beq     $t6, $zero, LBFC01DA8           # 0xBFC01D9C
        slti    $t5, $t4, 20                    # 0xBFC01DA0
LBFC01DA4:
        addiu   $t7, $t7, 1                     # 0xBFC01DA4
LBFC01DA8:
        bne     $t5, $zero, LBFC01D8C           # 0xBFC01DA8
        nop                                     # 0xBFC01DAC
LBFC01DB0:
        b       LBFC01DC8                       # 0xBFC01DB0
        nop                                     # 0xBFC01DB4
LBFC01DB8:
        sh      $s7, 8($s5)                     # 0xBFC01DB8
        addiu   $t1, $zero, 82                  # 0xBFC01DBC
        sw      $t1, 0($t0)                     # 0xBFC01DC0
        sw      $t1, 0($t3)                     # 0xBFC01DC4
LBFC01DC8:
        addiu   $s4, $s4, -1                    # 0xBFC01DC8
        addu    $s5, $t0, $zero                 # 0xBFC01DCC
LBFC01DD0:
        addiu   $s7, $s7, 1                     # 0xBFC01DD0
        blez    $s4, LBFC01DE4                  # 0xBFC01DD4
        slti    $t1, $s7, 15                    # 0xBFC01DD8
LBFC01DDC:
        bne     $t1, $zero, LBFC01D40           # 0xBFC01DDC
        nop                                     # 0xBFC01DE0
LBFC01DE4:
        addiu   $t1, $zero, -1                  # 0xBFC01DE4
        sh      $t1, 8($s5)                     # 0xBFC01DE8
        sll     $t0, $s6, 5                     # 0xBFC01DEC
        addu    $t0, $s3, $t0                   # 0xBFC01DF0
        beq     $t0, $s5, LBFC01E00             # 0xBFC01DF4
        addiu   $t1, $zero, 83                  # 0xBFC01DF8
LBFC01DFC:
        sw      $t1, 0($s5)                     # 0xBFC01DFC
LBFC01E00:
        lw      $a0, 4($s0)                     # 0xBFC01E00
        jal     0xBFC0175C                      # 0xBFC01E04
        addiu   $a1, $sp, 16                    # 0xBFC01E08
LBFC01E0C:
        bne     $v0, $zero, LBFC01E34           # 0xBFC01E0C
        sll     $t0, $s6, 5                     # 0xBFC01E10
LBFC01E14:
        addu    $t0, $s3, $t0                   # 0xBFC01E14
        lw      $t1, 4($t0)                     # 0xBFC01E18
        sw      $s6, 36($s0)                    # 0xBFC01E1C
        sw      $zero, 16($s0)                  # 0xBFC01E20
        sw      $zero, 24($s0)                  # 0xBFC01E24
        sw      $t1, 32($s0)                    # 0xBFC01E28
        b       LBFC01E78                       # 0xBFC01E2C
        addu    $v0, $zero, $zero               # 0xBFC01E30
LBFC01E34:
        addu    $t0, $s3, $zero                 # 0xBFC01E34
        addiu   $t1, $sp, 16                    # 0xBFC01E38
        addiu   $t2, $sp, 76                    # 0xBFC01E3C
        addiu   $t3, $zero, 160                 # 0xBFC01E40
        addiu   $t4, $zero, -1                  # 0xBFC01E44
LBFC01E48:
        lw      $t5, 0($t1)                     # 0xBFC01E48
        addiu   $t1, $t1, 4                     # 0xBFC01E4C
        beq     $t5, $zero, LBFC01E64           # 0xBFC01E50
        nop                                     # 0xBFC01E54
LBFC01E58:
        sw      $t3, 0($t0)                     # 0xBFC01E58
        sw      $zero, 4($t0)                   # 0xBFC01E5C
        sh      $t4, 8($t0)                     # 0xBFC01E60
LBFC01E64:
        bne     $t1, $t2, LBFC01E48             # 0xBFC01E64
        addiu   $t0, $t0, 32                    # 0xBFC01E68
LBFC01E6C:
        addiu   $t0, $zero, 16                  # 0xBFC01E6C
LBFC01E70:
        sw      $t0, 24($s0)                    # 0xBFC01E70
        addiu   $v0, $zero, 1                   # 0xBFC01E74
LBFC01E78:
        lw      $ra, 112($sp)                   # 0xBFC01E78
        lw      $s7, 108($sp)                   # 0xBFC01E7C
        lw      $s6, 104($sp)                   # 0xBFC01E80
        lw      $s5, 100($sp)                   # 0xBFC01E84
        lw      $s4, 96($sp)                    # 0xBFC01E88
        lw      $s3, 92($sp)                    # 0xBFC01E8C
        lw      $s2, 88($sp)                    # 0xBFC01E90
        lw      $s1, 84($sp)                    # 0xBFC01E94
        lw      $s0, 80($sp)                    # 0xBFC01E98
        jr      $ra                             # 0xBFC01E9C
        addiu   $sp, $sp, 120                   # 0xBFC01EA0
