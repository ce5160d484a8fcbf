# The guest code of runs of vertex-normal quads, each vertex lit from its own normal and its record colour; the command byte is colour 0's top byte,
# 0x80120BCC-0x801210C3, as translated/game/renderers/renderer_vertex_quads_lit.cpp reads it;
# linked at 0x80120BCC.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0                   # 0x80120BCC
L80120BCC:
        addiu $sp, $sp, -8
        sw $s0, 0($sp)
        lw $t9, 24($sp)
        lw $v0, 28($sp)
        lw $v1, 32($sp)
        lw $t1, 36($sp)
        move $t2, $a0
        lw $v1, 4($v1)
        sw $v0, 12($t1)
        move $t3, $zero
        blez $t9, L80120E34
        sw $v1, 16($t1)
L80120BFC:
        addiu $t7, $t1, 40
        lui $t8, 0x8000
        addiu $t6, $t1, 24
        lui $t5, 0x00FF
        ori $t5, $t5, 0xFFFF
        lui $s0, 0x0800
        addiu $t0, $a0, 32
L80120C18:
        lhu $v0, -10($t0)
        lhu $v1, -6($t0)
        lhu $t4, -2($t0)
        sll $v0, $v0, 3
        addu $v0, $a1, $v0
        sll $v1, $v1, 3
        addu $v1, $a1, $v1
        sll $t4, $t4, 3
        addu $t4, $a1, $t4
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        lwc2 $2, 0($v1)
        lwc2 $3, 4($v1)
        lwc2 $4, 0($t4)
        lwc2 $5, 4($t4)
        nop
        cop2 0x280030      # RTPT
        nop
        cfc2 $t4, $31
        nop
        sw $t4, 0($t7)
        lw $v0, 0($t7)
        nop
        and $v0, $v0, $t8
        bne $v0, $zero, L80120E20
        nop
L80120C80:
        cop2 0x1400006     # NCLIP
        nop
        swc2 $24, 0($t6)
        nop
        lw $v0, 0($t6)
        nop
        blez $v0, L80120E20
        nop
L80120CA0:
        swc2 $12, 8($a3)
        swc2 $13, 16($a3)
        swc2 $14, 24($a3)
        lhu $v0, 2($t0)
        nop
        sll $v0, $v0, 3
        addu $v0, $a1, $v0
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        nop
        cop2 0x180001      # RTPS
        nop
        cfc2 $t4, $31
        nop
        sw $t4, 0($t7)
        lw $v1, 0($t7)
        nop
        and $v1, $v1, $t8
        bne $v1, $zero, L80120E20
        addiu $v0, $a3, 32
L80120CF0:
        swc2 $14, 0($v0)
        cop2 0x168002E     # AVSZ4
        nop
        nop
        swc2 $7, 0($t6)
        lwc2 $6, 4($t2)
        lhu $v0, -12($t0)
        nop
        sll $v0, $v0, 3
        addu $v0, $a2, $v0
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        nop
        cop2 0x108041B      # NCCS
        nop
        nop
        nop
        lw $v0, 0($t6)
        lw $v1, 12($t1)
        lw $t4, 16($t1)
        srav $v0, $v0, $v1
        sll $v0, $v0, 2
        addu $v0, $t4, $v0
        sw $v0, 56($t1)
        swc2 $22, 4($a3)
        lwc2 $6, 8($t2)
        lhu $v0, -8($t0)
        nop
        sll $v0, $v0, 3
        addu $v0, $a2, $v0
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        nop
        cop2 0x108041B      # NCCS
        nop
        nop
        nop
        lw $v0, 56($t1)
        nop
        lw $v1, 0($v0)
        nop
        and $v1, $v1, $t5
        or $v1, $v1, $s0
        sw $v1, 0($a3)
        swc2 $22, 12($a3)
        lwc2 $6, 12($t2)
        lhu $v0, -4($t0)
        nop
        sll $v0, $v0, 3
        addu $v0, $a2, $v0
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        nop
        cop2 0x108041B      # NCCS
        nop
        nop
        nop
        lw $v0, 56($t1)
        and $v1, $a3, $t5
        sw $v1, 0($v0)
        swc2 $22, 20($a3)
        lwc2 $6, 16($t2)
        lhu $v0, 0($t0)
        nop
        sll $v0, $v0, 3
        addu $v0, $a2, $v0
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        nop
        cop2 0x108041B      # NCCS
        nop
        nop
        nop
        nop
        swc2 $22, 28($a3)
        addiu $a3, $a3, 36
L80120E20:
        addiu $t3, $t3, 1
        slt $v0, $t3, $t9
        addiu $t0, $t0, 36
        bne $v0, $zero, L80120C18
        addiu $t2, $t2, 36
L80120E34:
        move $v0, $a3
        lw $s0, 0($sp)
        jr $ra
        addiu $sp, $sp, 8
        .org    0x280                   # 0x80120E4C
L80120E4C:
        addiu $sp, $sp, -8
        sw $s0, 0($sp)
        lw $t9, 24($sp)
        lw $v0, 28($sp)
        lw $v1, 32($sp)
        lw $t1, 36($sp)
        move $t2, $a0
        lw $v1, 4($v1)
        sw $v0, 12($t1)
        move $t3, $zero
        blez $t9, L801210B4
        sw $v1, 16($t1)
L80120E7C:
        addiu $t7, $t1, 40
        lui $t8, 0x8000
        addiu $t6, $t1, 24
        lui $t5, 0x00FF
        ori $t5, $t5, 0xFFFF
        lui $s0, 0x0800
        addiu $t0, $a0, 32
L80120E98:
        lhu $v0, -10($t0)
        lhu $v1, -6($t0)
        lhu $t4, -2($t0)
        sll $v0, $v0, 3
        addu $v0, $a1, $v0
        sll $v1, $v1, 3
        addu $v1, $a1, $v1
        sll $t4, $t4, 3
        addu $t4, $a1, $t4
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        lwc2 $2, 0($v1)
        lwc2 $3, 4($v1)
        lwc2 $4, 0($t4)
        lwc2 $5, 4($t4)
        nop
        cop2 0x280030      # RTPT
        nop
        cfc2 $t4, $31
        nop
        sw $t4, 0($t7)
        lw $v0, 0($t7)
        nop
        and $v0, $v0, $t8
        bne $v0, $zero, L801210A0
        nop
L80120F00:
        cop2 0x1400006     # NCLIP
        nop
        swc2 $24, 0($t6)
        nop
        lw $v0, 0($t6)
        nop
        blez $v0, L801210A0
        nop
L80120F20:
        swc2 $12, 8($a3)
        swc2 $13, 16($a3)
        swc2 $14, 24($a3)
        lhu $v0, 2($t0)
        nop
        sll $v0, $v0, 3
        addu $v0, $a1, $v0
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        nop
        cop2 0x180001      # RTPS
        nop
        cfc2 $t4, $31
        nop
        sw $t4, 0($t7)
        lw $v1, 0($t7)
        nop
        and $v1, $v1, $t8
        bne $v1, $zero, L801210A0
        addiu $v0, $a3, 32
L80120F70:
        swc2 $14, 0($v0)
        cop2 0x168002E     # AVSZ4
        nop
        nop
        swc2 $7, 0($t6)
        lwc2 $6, 4($t2)
        lhu $v0, -12($t0)
        nop
        sll $v0, $v0, 3
        addu $v0, $a2, $v0
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        nop
        cop2 0xE80413      # NCDS
        nop
        nop
        nop
        lw $v0, 0($t6)
        lw $v1, 12($t1)
        lw $t4, 16($t1)
        srav $v0, $v0, $v1
        sll $v0, $v0, 2
        addu $v0, $t4, $v0
        sw $v0, 56($t1)
        swc2 $22, 4($a3)
        lwc2 $6, 8($t2)
        lhu $v0, -8($t0)
        nop
        sll $v0, $v0, 3
        addu $v0, $a2, $v0
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        nop
        cop2 0xE80413      # NCDS
        nop
        nop
        nop
        lw $v0, 56($t1)
        nop
        lw $v1, 0($v0)
        nop
        and $v1, $v1, $t5
        or $v1, $v1, $s0
        sw $v1, 0($a3)
        swc2 $22, 12($a3)
        lwc2 $6, 12($t2)
        lhu $v0, -4($t0)
        nop
        sll $v0, $v0, 3
        addu $v0, $a2, $v0
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        nop
        cop2 0xE80413      # NCDS
        nop
        nop
        nop
        lw $v0, 56($t1)
        and $v1, $a3, $t5
        sw $v1, 0($v0)
        swc2 $22, 20($a3)
        lwc2 $6, 16($t2)
        lhu $v0, 0($t0)
        nop
        sll $v0, $v0, 3
        addu $v0, $a2, $v0
        lwc2 $0, 0($v0)
        lwc2 $1, 4($v0)
        nop
        cop2 0xE80413      # NCDS
        nop
        nop
        nop
        nop
        swc2 $22, 28($a3)
        addiu $a3, $a3, 36
L801210A0:
        addiu $t3, $t3, 1
        slt $v0, $t3, $t9
        addiu $t0, $t0, 36
        bne $v0, $zero, L80120E98
        addiu $t2, $t2, 36
L801210B4:
        move $v0, $a3
        lw $s0, 0($sp)
        jr $ra
        addiu $sp, $sp, 8
