# The boot configuration parser, 0xBFC06AE4-0xBFC06C53, as
# translated/bios/bootconfig/ reads it; linked at 0xBFC06AE4.
        .set noreorder
        .set noat
        .text
LBFC06AE4:
        addiu   $sp, $sp, -0x18                 # 0xBFC06AE4
        sw      $ra, 0x14($sp)                  # 0xBFC06AE8
        addu    $t3, $a0, $zero                 # 0xBFC06AEC
        addu    $a2, $zero, $zero               # 0xBFC06AF0
LBFC06AF4:
        addu    $v0, $a1, $a2                   # 0xBFC06AF4
        lb      $v0, 0($v0)                     # 0xBFC06AF8
        nop                                     # 0xBFC06AFC
        beq     $v0, $zero, LBFC06B14           # 0xBFC06B00
        ori     $a0, $zero, 0x8598              # 0xBFC06B04
        addiu   $a2, $a2, 1                     # 0xBFC06B08
        b       LBFC06AF4                       # 0xBFC06B0C
        nop                                     # 0xBFC06B10
LBFC06B14:
        jal     0xBFC069B8                      # 0xBFC06B14
        nop                                     # 0xBFC06B18
        beq     $v0, $zero, LBFC06B58           # 0xBFC06B1C
        addu    $t4, $a0, $zero                 # 0xBFC06B20
LBFC06B24:
        lb      $t7, 0($t4)                     # 0xBFC06B24
        addiu   $t4, $t4, 1                     # 0xBFC06B28
        addiu   $v1, $zero, 0xA                 # 0xBFC06B2C
        addiu   $v0, $zero, 0xD                 # 0xBFC06B30
        beq     $t7, $zero, LBFC06B70           # 0xBFC06B34
        nop                                     # 0xBFC06B38
        addu    $a0, $t4, $zero                 # 0xBFC06B3C
        beq     $t7, $v1, LBFC06B14             # 0xBFC06B40
        nop                                     # 0xBFC06B44
        beq     $t7, $v0, LBFC06B14             # 0xBFC06B48
        nop                                     # 0xBFC06B4C
        b       LBFC06B24                       # 0xBFC06B50
        nop                                     # 0xBFC06B54
LBFC06B58:
        addu    $t4, $t4, $a2                   # 0xBFC06B58
        addu    $t5, $zero, $zero               # 0xBFC06B5C
LBFC06B60:
        lb      $t7, 0($t4)                     # 0xBFC06B60
        addu    $t6, $zero, $zero               # 0xBFC06B64
        b       LBFC06B80                       # 0xBFC06B68
        addiu   $v1, $zero, 0x3D                # 0xBFC06B6C
LBFC06B70:
        lw      $ra, 0x14($sp)                  # 0xBFC06B70
        addiu   $sp, $sp, 0x18                  # 0xBFC06B74
        jr      $ra                             # 0xBFC06B78
        nop                                     # 0xBFC06B7C
LBFC06B80:
        beq     $t7, $v1, LBFC06BA0             # 0xBFC06B80
        nop                                     # 0xBFC06B84
        jal     0xBFC0699C                      # 0xBFC06B88
        addu    $a0, $t7, $zero                 # 0xBFC06B8C
        beq     $v0, $zero, LBFC06C18           # 0xBFC06B90
        nop                                     # 0xBFC06B94
        b       LBFC06B60                       # 0xBFC06B98
        addiu   $t4, $t4, 1                     # 0xBFC06B9C
LBFC06BA0:
        addiu   $t4, $t4, 1                     # 0xBFC06BA0
LBFC06BA4:
        lb      $t7, 0($t4)                     # 0xBFC06BA4
        nop                                     # 0xBFC06BA8
        addiu   $t8, $t7, -0x30                 # 0xBFC06BAC
        jal     0xBFC0699C                      # 0xBFC06BB0
        addu    $a0, $t7, $zero                 # 0xBFC06BB4
        beq     $v0, $zero, LBFC06BD4           # 0xBFC06BB8
        nop                                     # 0xBFC06BBC
        bne     $t6, $zero, LBFC06C38           # 0xBFC06BC0
        nop                                     # 0xBFC06BC4
        addiu   $t4, $t4, 1                     # 0xBFC06BC8
        b       LBFC06BA4                       # 0xBFC06BCC
        nop                                     # 0xBFC06BD0
LBFC06BD4:
        sltiu   $v0, $t8, 0xA                   # 0xBFC06BD4
        andi    $a0, $t7, 0xDF                  # 0xBFC06BD8
        beq     $v0, $zero, LBFC06BFC           # 0xBFC06BDC
        addiu   $a0, $a0, -0x41                 # 0xBFC06BE0
LBFC06BE4:
        sll     $t5, $t5, 4                     # 0xBFC06BE4
        or      $t5, $t5, $t8                   # 0xBFC06BE8
        addiu   $t6, $zero, 1                   # 0xBFC06BEC
        addiu   $t4, $t4, 1                     # 0xBFC06BF0
        b       LBFC06BA4                       # 0xBFC06BF4
        nop                                     # 0xBFC06BF8
LBFC06BFC:
        andi    $a0, $a0, 0xFF                  # 0xBFC06BFC
        sltiu   $v0, $a0, 6                     # 0xBFC06C00
        ori     $t8, $t7, 0x20                  # 0xBFC06C04
        addiu   $t8, $t8, -0x57                 # 0xBFC06C08
        nop                                     # 0xBFC06C0C
        bne     $v0, $zero, LBFC06BE4           # 0xBFC06C10
        nop                                     # 0xBFC06C14
LBFC06C18:
        beq     $t7, $zero, LBFC06C38           # 0xBFC06C18
        nop                                     # 0xBFC06C1C
        lw      $ra, 0x14($sp)                  # 0xBFC06C20
        nop                                     # 0xBFC06C24
        nop                                     # 0xBFC06C28
        nop                                     # 0xBFC06C2C
        jr      $ra                             # 0xBFC06C30
        addiu   $sp, $sp, 0x18                  # 0xBFC06C34
LBFC06C38:
        sw      $t5, 0($t3)                     # 0xBFC06C38
        lw      $ra, 0x14($sp)                  # 0xBFC06C3C
        lui     $a0, 0xBFC1                     # 0xBFC06C40
        addiu   $a0, $a0, -0x657C               # 0xBFC06C44
        addu    $a2, $t5, $zero                 # 0xBFC06C48
        j       0xBFC04F64                      # 0xBFC06C4C
        addiu   $sp, $sp, 0x18                  # 0xBFC06C50
