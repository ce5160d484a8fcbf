# The port lock and the directory write-back, 0xBFC00CFC-0xBFC00E7F, as
# translated/bios/card_files/ reads them; linked at 0xBFC00CFC.
        .set noreorder
        .set noat
        .text
first:
LBFC00CFC:
        addiu   $sp, $sp, -24                   # 0xBFC00CFC
        sw      $ra, 20($sp)                    # 0xBFC00D00
        sw      $s0, 16($sp)                    # 0xBFC00D04
        sra     $t0, $a0, 31                    # 0xBFC00D08
        srl     $t0, $t0, 28                    # 0xBFC00D0C
        addu    $t0, $a0, $t0                   # 0xBFC00D10
        sra     $t0, $t0, 4                     # 0xBFC00D14
        sll     $s0, $t0, 2                     # 0xBFC00D18
        addiu   $t1, $zero, 1                   # 0xBFC00D1C
        sw      $t1, 19364($s0)                 # 0xBFC00D20
        addiu   $t2, $zero, 176                 # 0xBFC00D24
        jalr    $ra, $t2                        # 0xBFC00D28
        addiu   $t1, $zero, 77                  # 0xBFC00D2C
LBFC00D30:
        sltu    $v1, $zero, $v0                 # 0xBFC00D30
        bne     $v0, $zero, LBFC00D40           # 0xBFC00D34
        nop                                     # 0xBFC00D38
LBFC00D3C:
        sw      $zero, 19364($s0)               # 0xBFC00D3C
LBFC00D40:
        addu    $v0, $v1, $zero                 # 0xBFC00D40
        lw      $ra, 20($sp)                    # 0xBFC00D44
        lw      $s0, 16($sp)                    # 0xBFC00D48
        jr      $ra                             # 0xBFC00D4C
        addiu   $sp, $sp, 24                    # 0xBFC00D50
        .org 0x64
LBFC00D60:
        addiu   $sp, $sp, -48                   # 0xBFC00D60
        sw      $ra, 40($sp)                    # 0xBFC00D64
        sw      $s5, 36($sp)                    # 0xBFC00D68
        sw      $s4, 32($sp)                    # 0xBFC00D6C
        sw      $s3, 28($sp)                    # 0xBFC00D70
        sw      $s2, 24($sp)                    # 0xBFC00D74
        sw      $s1, 20($sp)                    # 0xBFC00D78
        sw      $s0, 16($sp)                    # 0xBFC00D7C
        addu    $s4, $a0, $zero                 # 0xBFC00D80
        addu    $s5, $a1, $zero                 # 0xBFC00D84
        addu    $s3, $a2, $zero                 # 0xBFC00D88
        addu    $s2, $a3, $zero                 # 0xBFC00D8C
        sra     $t0, $a0, 31                    # 0xBFC00D90
        srl     $t0, $t0, 28                    # 0xBFC00D94
        addu    $t0, $a0, $t0                   # 0xBFC00D98
        sra     $s0, $t0, 4                     # 0xBFC00D9C
        addu    $s1, $zero, $zero               # 0xBFC00DA0
LBFC00DA4:
        lw      $a0, 0($s2)                     # 0xBFC00DA4
        jalr    $ra, $s3                        # 0xBFC00DA8
        nop                                     # 0xBFC00DAC
LBFC00DB0:
        bne     $v0, $zero, LBFC00E20           # 0xBFC00DB0
        nop                                     # 0xBFC00DB4
LBFC00DB8:
        sll     $t0, $s0, 9                     # 0xBFC00DB8
        sll     $t1, $s0, 5                     # 0xBFC00DBC
        subu    $t0, $t0, $t1                   # 0xBFC00DC0
        sll     $t1, $s1, 5                     # 0xBFC00DC4
        addu    $t0, $t0, $t1                   # 0xBFC00DC8
        addiu   $a1, $t0, 20008                 # 0xBFC00DCC
        sll     $a0, $s0, 7                     # 0xBFC00DD0
        addiu   $a0, $a0, 19752                 # 0xBFC00DD4
        jal     0xBFC085D8                      # 0xBFC00DD8
        addiu   $a2, $zero, 32                  # 0xBFC00DDC
LBFC00DE0:
        sll     $a0, $s0, 7                     # 0xBFC00DE0
        jal     0xBFC0039C                      # 0xBFC00DE4
        addiu   $a0, $a0, 19752                 # 0xBFC00DE8
LBFC00DEC:
        sll     $a2, $s0, 7                     # 0xBFC00DEC
        addiu   $a2, $a2, 19752                 # 0xBFC00DF0
        addu    $a0, $s4, $zero                 # 0xBFC00DF4
        addiu   $a1, $s1, 1                     # 0xBFC00DF8
        addiu   $t2, $zero, 176                 # 0xBFC00DFC
        jalr    $ra, $t2                        # 0xBFC00E00
        addiu   $t1, $zero, 78                  # 0xBFC00E04
LBFC00E08:
        beq     $v0, $zero, LBFC00E74           # 0xBFC00E08
        nop                                     # 0xBFC00E0C
LBFC00E10:
        jal     0xBFC07604                      # 0xBFC00E10
        nop                                     # 0xBFC00E14
LBFC00E18:
        beq     $v0, $zero, LBFC00E74           # 0xBFC00E18
        nop                                     # 0xBFC00E1C
LBFC00E20:
        addiu   $s1, $s1, 1                     # 0xBFC00E20
        slti    $t0, $s1, 15                    # 0xBFC00E24
        bne     $t0, $zero, LBFC00DA4           # 0xBFC00E28
        addiu   $s2, $s2, 4                     # 0xBFC00E2C
LBFC00E30:
        jal     0xBFC00CFC                      # 0xBFC00E30
        addu    $a0, $s4, $zero                 # 0xBFC00E34
LBFC00E38:
        beq     $v0, $zero, LBFC00E74           # 0xBFC00E38
        nop                                     # 0xBFC00E3C
LBFC00E40:
        jal     0xBFC07604                      # 0xBFC00E40
        nop                                     # 0xBFC00E44
LBFC00E48:
        beq     $v0, $zero, LBFC00E74           # 0xBFC00E48
        addiu   $v0, $zero, 1                   # 0xBFC00E4C
LBFC00E50:
        lw      $ra, 40($sp)                    # 0xBFC00E50
        lw      $s5, 36($sp)                    # 0xBFC00E54
        lw      $s4, 32($sp)                    # 0xBFC00E58
        lw      $s3, 28($sp)                    # 0xBFC00E5C
        lw      $s2, 24($sp)                    # 0xBFC00E60
        lw      $s1, 20($sp)                    # 0xBFC00E64
        lw      $s0, 16($sp)                    # 0xBFC00E68
        jr      $ra                             # 0xBFC00E6C
        addiu   $sp, $sp, 48                    # 0xBFC00E70
LBFC00E74:
        addu    $a0, $s5, $zero                 # 0xBFC00E74
        jal     0xBFC066EC                      # 0xBFC00E78
        addiu   $a1, $zero, 1                   # 0xBFC00E7C
