# The 3D library's 2D polygon sorter, 0x80111E8C-0x8011204F, as
# translated/game/sort2d/sort2d_polygon.cpp reads it; linked at 0x80111E8C.
        .set noreorder
        .set noat
        .text
# Copies a ready-made polygon packet to the primitive buffer, moving each
# vertex by the 2D screen origin, and links it at the depth in a2.
func_80111E8C:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        lui $v1, 0x801B
        lw $v1, -0x3250($v1)            # guest_next_primitive
        lui $at, 0x801B
        lh $t2, -0x33E4($at)            # gte_offset_x
        lh $t3, -0x33E2($at)            # gte_offset_y
        lw $t0, 4($a0)
        andi $a2, $a2, 0xFFFF
        addiu $a3, $zero, 4
        sw $t0, 4($v1)
        srl $t1, $t0, 24                # the command byte steers the layout
        addiu $a0, $a0, 8
        addiu $v0, $v1, 8
        # vertex 0
        lhu $t0, 0($a0)
        lhu $at, 2($a0)
        addu $t0, $t0, $t2
        addu $at, $at, $t3
        sh $t0, 0($v0)
        sh $at, 2($v0)
        addiu $a0, $a0, 4
        addiu $v0, $v0, 4
        andi $at, $t1, 0x04
        beq $at, $zero, .Lcolour1
        nop
        lw $t0, 0($a0)                  # texture word 0
        addiu $a0, $a0, 4
        sw $t0, 0($v0)
        addiu $v0, $v0, 4
        addiu $a3, $a3, 1
.Lcolour1:
        andi $at, $t1, 0x10
        beq $at, $zero, .Lvertex1
        nop
        lw $t0, 0($a0)                  # colour 1
        addiu $a0, $a0, 4
        sw $t0, 0($v0)
        addiu $v0, $v0, 4
        addiu $a3, $a3, 1
.Lvertex1:
        lhu $t0, 0($a0)
        lhu $at, 2($a0)
        addu $t0, $t0, $t2
        addu $at, $at, $t3
        sh $t0, 0($v0)
        sh $at, 2($v0)
        addiu $a0, $a0, 4
        addiu $v0, $v0, 4
        andi $at, $t1, 0x04
        beq $at, $zero, .Lcolour2
        nop
        lw $t0, 0($a0)                  # texture word 1
        addiu $a0, $a0, 4
        sw $t0, 0($v0)
        addiu $v0, $v0, 4
        addiu $a3, $a3, 1
.Lcolour2:
        andi $at, $t1, 0x10
        beq $at, $zero, .Lvertex2
        nop
        lw $t0, 0($a0)                  # colour 2
        addiu $a0, $a0, 4
        sw $t0, 0($v0)
        addiu $v0, $v0, 4
        addiu $a3, $a3, 1
.Lvertex2:
        lhu $t0, 0($a0)
        lhu $at, 2($a0)
        addu $t0, $t0, $t2
        addu $at, $at, $t3
        sh $t0, 0($v0)
        sh $at, 2($v0)
        addiu $a0, $a0, 4
        addiu $v0, $v0, 4
        andi $at, $t1, 0x04
        beq $at, $zero, .Lfour
        nop
        lw $t0, 0($a0)                  # texture word 2
        addiu $a0, $a0, 4
        sw $t0, 0($v0)
        addiu $v0, $v0, 4
        addiu $a3, $a3, 1
.Lfour:
        andi $at, $t1, 0x08
        beq $at, $zero, .Llink
        nop
.Lcolour3:
        andi $at, $t1, 0x10
        beq $at, $zero, .Lvertex3
        nop
        lw $t0, 0($a0)                  # colour 3
        addiu $a0, $a0, 4
        sw $t0, 0($v0)
        addiu $v0, $v0, 4
        addiu $a3, $a3, 1
.Lvertex3:
        lhu $t0, 0($a0)
        lhu $at, 2($a0)
        addu $t0, $t0, $t2
        addu $at, $at, $t3
        sh $t0, 0($v0)
        sh $at, 2($v0)
        addiu $a0, $a0, 4
        addiu $v0, $v0, 4
        addiu $a3, $a3, 1               # the fourth vertex
        andi $at, $t1, 0x04
        beq $at, $zero, .Llink
        nop
.Ltexture3:
        lw $t0, 0($a0)                  # texture word 3
        addiu $a3, $a3, 1
        sw $t0, 0($v0)
.Llink:
        addu $a0, $v1, $zero
        jal 0x80111D0C
        nop
        lui $at, 0x801B
        sw $v0, -0x3250($at)            # guest_next_primitive
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
