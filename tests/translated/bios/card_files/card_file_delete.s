# The card device's delete, as translated/bios/card_files/ reads it; linked
# at 0xBFC01EEC.
        .set noreorder
        .set noat
        .text
first:
LBFC01EEC:
        addiu   $sp, $sp, -104                  # 0xBFC01EEC
        sw      $ra, 100($sp)                   # 0xBFC01EF0
        sw      $s4, 96($sp)                    # 0xBFC01EF4
        sw      $s3, 92($sp)                    # 0xBFC01EF8
        sw      $s2, 88($sp)                    # 0xBFC01EFC
        sw      $s1, 84($sp)                    # 0xBFC01F00
        sw      $s0, 80($sp)                    # 0xBFC01F04
        addu    $s0, $a0, $zero                 # 0xBFC01F08
        addu    $s1, $a1, $zero                 # 0xBFC01F0C
        lw      $t0, 4($a0)                     # 0xBFC01F10
        addiu   $t1, $zero, 16                  # 0xBFC01F14
        sw      $t1, 24($a0)                    # 0xBFC01F18
        sra     $t2, $t0, 31                    # 0xBFC01F1C
        srl     $t2, $t2, 28                    # 0xBFC01F20
        addu    $t0, $t0, $t2                   # 0xBFC01F24
        sra     $t0, $t0, 4                     # 0xBFC01F28
        sll     $t1, $t0, 9                     # 0xBFC01F2C
        sll     $t2, $t0, 5                     # 0xBFC01F30
        subu    $t1, $t1, $t2                   # 0xBFC01F34
        addiu   $s3, $t1, 20008                 # 0xBFC01F38
        sll     $t0, $t0, 2                     # 0xBFC01F3C
        lw      $t0, 19364($t0)                 # 0xBFC01F40
        nop                                     # 0xBFC01F44
        bne     $t0, $zero, LBFC020C4           # 0xBFC01F48
        addiu   $t0, $zero, 16                  # 0xBFC01F4C
LBFC01F50:
        jal     0xBFC07578                      # 0xBFC01F50
        nop                                     # 0xBFC01F54
LBFC01F58:
        lw      $a0, 4($s0)                     # 0xBFC01F58
        jal     0xBFC01830                      # 0xBFC01F5C
        nop                                     # 0xBFC01F60
LBFC01F64:
        beq     $v0, $zero, LBFC020C4           # 0xBFC01F64
        addiu   $t0, $zero, 16                  # 0xBFC01F68
LBFC01F6C:
        addu    $a0, $zero, $zero               # 0xBFC01F6C
        addiu   $t2, $zero, 192                 # 0xBFC01F70
        jalr    $ra, $t2                        # 0xBFC01F74
        addiu   $t1, $zero, 26                  # 0xBFC01F78
LBFC01F7C:
        lw      $a0, 4($s0)                     # 0xBFC01F7C
        addu    $a1, $zero, $zero               # 0xBFC01F80
        jal     0xBFC01A84                      # 0xBFC01F84
        addu    $a2, $s1, $zero                 # 0xBFC01F88
LBFC01F8C:
        addiu   $t1, $zero, -1                  # 0xBFC01F8C
        beq     $v0, $t1, LBFC020C4             # 0xBFC01F90
        addiu   $t0, $zero, 2                   # 0xBFC01F94
LBFC01F98:
        addiu   $t0, $sp, 16                    # 0xBFC01F98
        addiu   $t1, $sp, 76                    # 0xBFC01F9C
LBFC01FA0:
        sw      $zero, 0($t0)                   # 0xBFC01FA0
        addiu   $t0, $t0, 4                     # 0xBFC01FA4
        bne     $t0, $t1, LBFC01FA0             # 0xBFC01FA8
        nop                                     # 0xBFC01FAC
LBFC01FB0:
        sll     $t0, $v0, 5                     # 0xBFC01FB0
        addu    $s4, $s3, $t0                   # 0xBFC01FB4
        addiu   $t1, $zero, 161                 # 0xBFC01FB8
        sw      $t1, 0($s4)                     # 0xBFC01FBC
        sll     $t2, $v0, 2                     # 0xBFC01FC0
        addu    $t2, $sp, $t2                   # 0xBFC01FC4
        addiu   $t1, $zero, 81                  # 0xBFC01FC8
        sw      $t1, 16($t2)                    # 0xBFC01FCC
        lw      $t0, 4($s4)                     # 0xBFC01FD0
        nop                                     # 0xBFC01FD4
        sra     $t1, $t0, 31                    # 0xBFC01FD8
        srl     $t1, $t1, 19                    # 0xBFC01FDC
        addu    $t0, $t0, $t1                   # 0xBFC01FE0
        sra     $t0, $t0, 13                    # 0xBFC01FE4
        addiu   $s2, $t0, -1                    # 0xBFC01FE8
        blez    $s2, LBFC02068                  # 0xBFC01FEC
        nop                                     # 0xBFC01FF0
LBFC01FF4:
        lh      $t0, 8($s4)                     # 0xBFC01FF4
        nop                                     # 0xBFC01FF8
LBFC01FFC:
        sltiu   $t1, $t0, 15                    # 0xBFC01FFC
        beq     $t1, $zero, LBFC02068           # 0xBFC02000
        sll     $t1, $t0, 5                     # 0xBFC02004
LBFC02008:
        addu    $t1, $s3, $t1                   # 0xBFC02008
        lw      $t2, 0($t1)                     # 0xBFC0200C
        lh      $t3, 8($t1)                     # 0xBFC02010
        sll     $t4, $t0, 2                     # 0xBFC02014
        addu    $t4, $sp, $t4                   # 0xBFC02018
        addiu   $t5, $zero, -1                  # 0xBFC0201C
        beq     $t3, $t5, LBFC02050             # 0xBFC02020
        addiu   $t5, $zero, 82                  # 0xBFC02024
LBFC02028:
        bne     $t2, $t5, LBFC02068             # 0xBFC02028
        addiu   $t5, $zero, 162                 # 0xBFC0202C
LBFC02030:
        sw      $t5, 0($t1)                     # 0xBFC02030
        addiu   $t5, $zero, 82                  # 0xBFC02034
        sw      $t5, 16($t4)                    # 0xBFC02038
        addiu   $s2, $s2, -1                    # 0xBFC0203C
        blez    $s2, LBFC02068                  # 0xBFC02040
        nop                                     # 0xBFC02044
LBFC02048:
        b       LBFC01FFC                       # 0xBFC02048
        addu    $t0, $t3, $zero                 # 0xBFC0204C
LBFC02050:
        addiu   $t5, $zero, 83                  # 0xBFC02050
        bne     $t2, $t5, LBFC02068             # 0xBFC02054
        addiu   $t5, $zero, 163                 # 0xBFC02058
LBFC0205C:
        sw      $t5, 0($t1)                     # 0xBFC0205C
        addiu   $t5, $zero, 82                  # 0xBFC02060
        sw      $t5, 16($t4)                    # 0xBFC02064
LBFC02068:
        lw      $a0, 4($s0)                     # 0xBFC02068
        jal     0xBFC0175C                      # 0xBFC0206C
        addiu   $a1, $sp, 16                    # 0xBFC02070
LBFC02074:
        bne     $v0, $zero, LBFC02088           # 0xBFC02074
        nop                                     # 0xBFC02078
LBFC0207C:
        sw      $zero, 24($s0)                  # 0xBFC0207C
        b       LBFC020CC                       # 0xBFC02080
        addu    $v0, $zero, $zero               # 0xBFC02084
LBFC02088:
        addu    $t0, $s3, $zero                 # 0xBFC02088
        addiu   $t1, $sp, 16                    # 0xBFC0208C
        addiu   $t2, $sp, 76                    # 0xBFC02090
        addiu   $t3, $zero, 160                 # 0xBFC02094
        addiu   $t4, $zero, -1                  # 0xBFC02098
LBFC0209C:
        lw      $t5, 0($t1)                     # 0xBFC0209C
        addiu   $t1, $t1, 4                     # 0xBFC020A0
        beq     $t5, $zero, LBFC020B8           # 0xBFC020A4
        nop                                     # 0xBFC020A8
LBFC020AC:
        sw      $zero, 4($t0)                   # 0xBFC020AC
        sh      $t4, 8($t0)                     # 0xBFC020B0
        sw      $t3, 0($t0)                     # 0xBFC020B4
LBFC020B8:
        bne     $t1, $t2, LBFC0209C             # 0xBFC020B8
        addiu   $t0, $t0, 32                    # 0xBFC020BC
LBFC020C0:
        addiu   $t0, $zero, 16                  # 0xBFC020C0
LBFC020C4:
        sw      $t0, 24($s0)                    # 0xBFC020C4
        addiu   $v0, $zero, 1                   # 0xBFC020C8
LBFC020CC:
        lw      $ra, 100($sp)                   # 0xBFC020CC
        lw      $s4, 96($sp)                    # 0xBFC020D0
        lw      $s3, 92($sp)                    # 0xBFC020D4
        lw      $s2, 88($sp)                    # 0xBFC020D8
        lw      $s1, 84($sp)                    # 0xBFC020DC
        lw      $s0, 80($sp)                    # 0xBFC020E0
        jr      $ra                             # 0xBFC020E4
        addiu   $sp, $sp, 104                   # 0xBFC020E8
