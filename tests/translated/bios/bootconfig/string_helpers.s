# The private string copy and append, 0xBFC06A8C-0xBFC06AE3, as
# translated/bios/bootconfig/ reads them; linked at 0xBFC06A8C.
        .set noreorder
        .set noat
        .text
LBFC06A8C:
        lb      $v0, 0($a1)                     # 0xBFC06A8C
        addiu   $a1, $a1, 1                     # 0xBFC06A90
        addiu   $a0, $a0, 1                     # 0xBFC06A94
        bne     $v0, $zero, LBFC06A8C           # 0xBFC06A98
        sb      $v0, -1($a0)                    # 0xBFC06A9C
        jr      $ra                             # 0xBFC06AA0
        nop                                     # 0xBFC06AA4

LBFC06AA8:
        lb      $v0, 0($a0)                     # 0xBFC06AA8
        nop                                     # 0xBFC06AAC
        bne     $v0, $zero, LBFC06AD8           # 0xBFC06AB0
        nop                                     # 0xBFC06AB4
LBFC06AB8:
        lb      $v0, 0($a1)                     # 0xBFC06AB8
        addiu   $a1, $a1, 1                     # 0xBFC06ABC
        beq     $v0, $zero, LBFC06AD0           # 0xBFC06AC0
        sb      $v0, 0($a0)                     # 0xBFC06AC4
        b       LBFC06AB8                       # 0xBFC06AC8
        addiu   $a0, $a0, 1                     # 0xBFC06ACC
LBFC06AD0:
        jr      $ra                             # 0xBFC06AD0
        nop                                     # 0xBFC06AD4
LBFC06AD8:
        addiu   $a0, $a0, 1                     # 0xBFC06AD8
        j       LBFC06AA8                       # 0xBFC06ADC
        nop                                     # 0xBFC06AE0
