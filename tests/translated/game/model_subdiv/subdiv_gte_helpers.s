# The helpers of translated/game/model_subdiv/subdiv_gte_helpers.cpp as it reads them; linked at 0x8011A14C.
        .set noreorder
        .set noat
        .text
first:
L8011A14C:
    lwc2 $0, 0($a0)
    lwc2 $1, 4($a0)
    lwc2 $2, 0($a1)
    lwc2 $3, 4($a1)
    lwc2 $4, 0($a2)
    lwc2 $5, 4($a2)
    nop
    cop2 0x280030      # RTPT
    lw $t0, 56($sp)
    cfc2 $t1, $31
    nop
    sw $t1, 0($t0)
    cop2 0x1400006      # NCLIP
    lw $t0, 16($sp)
    lw $t1, 20($sp)
    lw $t2, 24($sp)
    mfc2 $v0, $24
    nop
    bgtz $v0, L8011A1A0
    nop
L8011A19C:
    j L8011A20C
L8011A1A0:
    lwc2 $0, 0($a3)
L8011A1A4:
    lwc2 $1, 4($a3)
    lwc2 $2, 0($t0)
    lwc2 $3, 4($t0)
    lwc2 $4, 0($t1)
    lwc2 $5, 4($t1)
    lwc2 $6, 0($t2)
    nop
    cop2 0x118043F      # NCCT
    lw $t0, 28($sp)
    lw $t1, 32($sp)
    lw $t2, 36($sp)
    lw $t3, 40($sp)
    lw $t4, 44($sp)
    lw $t5, 48($sp)
    swc2 $12, 0($t0)
    swc2 $13, 0($t1)
    swc2 $14, 0($t2)
    swc2 $20, 0($t3)
    swc2 $21, 0($t4)
    swc2 $22, 0($t5)
    cop2 0x158002D      # AVSZ3
    lw $t1, 52($sp)
    nop
    mfc2 $t0, $7
    nop
    sw $t0, 0($t1)
L8011A20C:
    jr $ra
    nop
    .org 0x310
L8011A45C:
    lwc2 $0, 0($a0)
    lwc2 $1, 4($a0)
    lwc2 $2, 0($a1)
    lwc2 $3, 4($a1)
    lwc2 $4, 0($a2)
    lwc2 $5, 4($a2)
    nop
    cop2 0x280030      # RTPT
    lw $t0, 56($sp)
    cfc2 $t1, $31
    nop
    sw $t1, 0($t0)
    cop2 0x1400006      # NCLIP
    lw $t0, 16($sp)
    lw $t1, 20($sp)
    lw $t2, 24($sp)
    mfc2 $v0, $24
    nop
    bgtz $v0, L8011A4B0
    nop
L8011A4AC:
    j L8011A51C
L8011A4B0:
    lwc2 $0, 0($a3)
L8011A4B4:
    lwc2 $1, 4($a3)
    lwc2 $2, 0($t0)
    lwc2 $3, 4($t0)
    lwc2 $4, 0($t1)
    lwc2 $5, 4($t1)
    lwc2 $6, 0($t2)
    nop
    cop2 0xF80416      # NCDT
    lw $t0, 28($sp)
    lw $t1, 32($sp)
    lw $t2, 36($sp)
    lw $t3, 40($sp)
    lw $t4, 44($sp)
    lw $t5, 48($sp)
    swc2 $12, 0($t0)
    swc2 $13, 0($t1)
    swc2 $14, 0($t2)
    swc2 $20, 0($t3)
    swc2 $21, 0($t4)
    swc2 $22, 0($t5)
    cop2 0x158002D      # AVSZ3
    lw $t1, 52($sp)
    nop
    mfc2 $t0, $7
    nop
    sw $t0, 0($t1)
L8011A51C:
    jr $ra
    nop
    .org 0xAF0
L8011AC3C:
    lwc2 $0, 0($a0)
    lwc2 $1, 4($a0)
    lwc2 $2, 0($a1)
    lwc2 $3, 4($a1)
    lwc2 $4, 0($a2)
    lwc2 $5, 4($a2)
    nop
    cop2 0x280030      # RTPT
    lw $t0, 16($sp)
    lw $t1, 20($sp)
    lw $t2, 24($sp)
    lw $t3, 28($sp)
    swc2 $12, 0($a3)
    swc2 $13, 0($t0)
    swc2 $14, 0($t1)
    cfc2 $t0, $31
    swc2 $8, 0($t2)
    sw $t0, 0($t3)
    cop2 0x158002D      # AVSZ3
    mfc2 $v0, $7
    jr $ra
    nop
    .org 0x1860
L8011B9AC:
    lwc2 $0, 0($a0)
    lwc2 $1, 4($a0)
    nop
    cop2 0x180001      # RTPS
    mfc2 $t7, $8
    lwc2 $0, 0($a1)
    lwc2 $1, 4($a1)
    nop
    cop2 0x180001      # RTPS
    mfc2 $t8, $8
    lwc2 $0, 0($a2)
    lwc2 $1, 4($a2)
    nop
    cop2 0x180001      # RTPS
    lw $v0, 56($sp)
    mfc2 $t9, $8
    cfc2 $v1, $31
    nop
    sw $v1, 0($v0)
    cop2 0x1400006      # NCLIP
    lw $t3, 16($sp)
    lw $t4, 20($sp)
    lw $t5, 24($sp)
    mfc2 $v0, $24
    nop
    bgtz $v0, L8011BA20
    nop
L8011BA18:
    j L8011BAA4
    nop
L8011BA20:
    lwc2 $0, 0($a3)
    lwc2 $1, 4($a3)
    lwc2 $6, 0($t5)
    mtc2 $t7, $8
    nop
    cop2 0xE80413      # NCDS
    lw $t0, 28($sp)
    lw $t1, 40($sp)
    swc2 $12, 0($t0)
    swc2 $22, 0($t1)
    lwc2 $0, 0($t3)
    lwc2 $1, 4($t3)
    mtc2 $t8, $8
    nop
    cop2 0xE80413      # NCDS
    lw $t0, 32($sp)
    lw $t1, 44($sp)
    swc2 $13, 0($t0)
    swc2 $22, 0($t1)
    lwc2 $0, 0($t4)
    lwc2 $1, 4($t4)
    mtc2 $t9, $8
    nop
    cop2 0xE80413      # NCDS
    lw $t0, 36($sp)
    lw $t1, 48($sp)
    swc2 $14, 0($t0)
    swc2 $22, 0($t1)
    cop2 0x158002D      # AVSZ3
    lw $t1, 52($sp)
    mfc2 $t0, $7
    nop
    sw $t0, 0($t1)
L8011BAA4:
    jr $ra
    nop
