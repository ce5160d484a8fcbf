# The guest code of translated/game/hud/player_markers.cpp, rebuilt from its calls, resume points and algorithms.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0		# 0x800F3C04
func_800F3C04:
b_800F3C04:
        addiu $sp, $sp, -88
        sw $s0, 72($sp)
        sw $s1, 76($sp)
        sw $s2, 80($sp)
        sw $ra, 84($sp)
        addu $s0, $a0, $zero                    # the player p
        xori $s1, $s0, 1                        # the other player o
        sll $v0, $s1, 1
        addu $v0, $v0, $s1
        sll $v0, $v0, 2
        subu $v0, $v0, $s1
        sll $v0, $v0, 2
        subu $v0, $v0, $s1
        sll $v0, $v0, 6
        lui $at, 0x8018
        addu $at, $at, $v0
        lh $v0, -0x013E($at)                    # o's flash counter
        sll $s2, $s0, 3
        addu $s2, $s2, $s0
        sll $s2, $s2, 2                         # p * 36
        beq $v0, $zero, b_800F3CC8
        nop
b_800F3C5C:
        addiu $v0, $v0, -1
        sll $v1, $s1, 1
        addu $v1, $v1, $s1
        sll $v1, $v1, 2
        subu $v1, $v1, $s1
        sll $v1, $v1, 2
        subu $v1, $v1, $s1
        sll $v1, $v1, 6
        lui $at, 0x8018
        addu $at, $at, $v1
        sh $v0, -0x013E($at)
        lui $at, 0x8018
        addu $at, $at, $s2
        sw $zero, -0x1CE0($at)                  # the flash sprite
        lh $v0, 0x028C($gp)                     # the second view
        lui $at, 0x8018
        addu $at, $at, $s2
        bne $v0, $zero, b_800F3CB8
        addiu $v1, $zero, 80
b_800F3CA8:
        addiu $v0, $zero, 80
        sh $v0, -0x1CDC($at)
        j b_800F3CD8
        sh $v1, -0x1CDA($at)
b_800F3CB8:
        addiu $v0, $zero, 30
        sh $v0, -0x1CDC($at)
        j b_800F3CD8
        sh $v1, -0x1CDA($at)
b_800F3CC8:
        lui $at, 0x8018
        addu $at, $at, $s2
        lui $v0, 0x8000
        sw $v0, -0x1CE0($at)
b_800F3CD8:
        sll $v0, $s0, 1
        addu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 6
        lui $at, 0x8018
        addu $at, $at, $v0
        lhu $v0, -0x0494($at)
        lhu $v1, -0x0490($at)
        lhu $a0, -0x048C($at)
        sh $v0, 16($sp)
        addiu $v1, $v1, -280
        andi $v1, $v1, 0xFFFF
        sh $v1, 18($sp)
        sh $a0, 20($sp)
        lui $t0, 0x801B
        addiu $t0, $t0, -0x32A8                 # the view matrix
        lw $t1, 0($t0)
        lw $t2, 4($t0)
        lw $t3, 8($t0)
        lw $t4, 12($t0)
        sw $t1, 24($sp)
        sw $t2, 28($sp)
        sw $t3, 32($sp)
        sw $t4, 36($sp)
        lw $t1, 16($t0)
        lw $t2, 20($t0)
        lw $t3, 24($t0)
        lw $t4, 28($t0)
        sw $t1, 40($sp)
        sw $t2, 44($sp)
        sw $t3, 48($sp)
        sw $t4, 52($sp)
        jal 0x80112E98
        addiu $a0, $sp, 24
b_800F3D6C:
        addiu $a0, $sp, 16
        addiu $a1, $sp, 56
        addiu $a2, $sp, 64
        jal 0x8010C1BC
        addiu $a3, $sp, 68
b_800F3D80:
        sll $v0, $s1, 2
        lui $at, 0x8014
        addu $at, $at, $v0
        lw $v1, -0x4780($at)                    # o's countdown
        lw $v0, 0x0264($gp)                     # the start value
        nop
        bne $v1, $v0, b_800F3DB4
        nop
b_800F3DA0:
        lui $at, 0x8014
        addu $at, $at, $s2
        lui $v0, 0x8000
        j b_800F3E28
        sw $v0, -0x3EE8($at)
b_800F3DB4:
        lh $v0, 56($sp)                         # the screen position
        lh $v1, 58($sp)
        lui $at, 0x8014
        addu $at, $at, $s2
        sh $v0, -0x3EE4($at)
        sh $v1, -0x3EE2($at)
        sll $v0, $s0, 1
        addu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 6
        lui $at, 0x8018
        addu $at, $at, $v0
        lhu $v1, -0x013C($at)                   # p's blink counter
        nop
        addiu $v1, $v1, 1
        sh $v1, -0x013C($at)
        andi $v1, $v1, 2
        bne $v1, $zero, b_800F3E1C
        lui $v0, 0x8000
b_800F3E0C:
        lui $at, 0x8014
        addu $at, $at, $s2
        j b_800F3E28
        sw $v0, -0x3EE8($at)
b_800F3E1C:
        lui $at, 0x8014
        addu $at, $at, $s2
        sw $zero, -0x3EE8($at)
b_800F3E28:
        sll $v0, $s0, 1
        addu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 6
        lui $at, 0x8018
        addu $at, $at, $v0
        lh $v1, -0x013A($at)                    # p's event timer
        nop
        bne $v1, $zero, b_800F3E70
        nop
b_800F3E5C:
        lui $at, 0x8014
        addu $at, $at, $s2
        lui $v0, 0x8000
        j b_800F3F80
        sw $v0, -0x0578($at)
b_800F3E70:
        sll $v0, $s0, 1
        addu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 6
        lui $at, 0x8018
        addu $at, $at, $v0
        lh $v1, -0x0138($at)                    # p's event kind
        lui $at, 0x8014
        addu $at, $at, $s2
        addiu $v0, $zero, 1
        bne $v1, $v0, b_800F3EE0
        nop
b_800F3EAC:
        addiu $v0, $zero, 152
        sb $v0, -0x056A($at)
        addiu $v0, $zero, 40
        sb $v0, -0x0569($at)
        addiu $v0, $zero, 256
        sh $v0, -0x0568($at)
        addiu $v0, $zero, 507
        sh $v0, -0x0566($at)
        addiu $v0, $zero, 84
        sh $v0, -0x0570($at)
        addiu $v0, $zero, 42
        j b_800F3F10
        sh $v0, -0x0560($at)
b_800F3EE0:
        addiu $v0, $zero, 104
        sb $v0, -0x056A($at)
        addiu $v0, $zero, 176
        sb $v0, -0x0569($at)
        addiu $v0, $zero, 112
        sh $v0, -0x0568($at)
        addiu $v0, $zero, 507
        sh $v0, -0x0566($at)
        addiu $v0, $zero, 104
        sh $v0, -0x0570($at)
        addiu $v0, $zero, 52
        sh $v0, -0x0560($at)
b_800F3F10:
        lh $v0, 56($sp)
        lh $v1, 58($sp)
        lui $at, 0x8014
        addu $at, $at, $s2
        sh $v0, -0x0574($at)
        sh $v1, -0x0572($at)
        sll $v0, $s0, 1
        addu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 2
        subu $v0, $v0, $s0
        sll $v0, $v0, 6
        lui $at, 0x8018
        addu $at, $at, $v0
        lhu $v1, -0x013A($at)
        nop
        addiu $v1, $v1, -1
        sh $v1, -0x013A($at)
        andi $v1, $v1, 2
        lui $at, 0x8014
        addu $at, $at, $s2
        bne $v1, $zero, b_800F3F78
        lui $v0, 0x8000
b_800F3F70:
        j b_800F3F80
        sw $v0, -0x0578($at)
b_800F3F78:
        j b_800F3F80
        sw $zero, -0x0578($at)
b_800F3F80:
        lw $ra, 84($sp)
        lw $s2, 80($sp)
        lw $s1, 76($sp)
        lw $s0, 72($sp)
        jr $ra
        addiu $sp, $sp, 88
func_800F3F98:
b_800F3F98:
        lui $v0, 0x8014
        addiu $v0, $v0, -0x4780                 # the countdowns
        sll $a1, $a0, 2
        addu $v0, $a1, $v0
        lw $v1, 0x0264($gp)                     # the start value
        nop
        sw $v1, 0($v0)
        lui $v0, 0x8014
        addiu $v0, $v0, -0x46A8                 # the run flags
        addu $a1, $a1, $v0
        sw $zero, 0($a1)
        sll $v0, $a0, 1
        addu $v0, $v0, $a0
        sll $v0, $v0, 2
        subu $v0, $v0, $a0
        sll $v0, $v0, 2
        subu $v0, $v0, $a0
        sll $v0, $v0, 6                         # player * 2752
        lui $at, 0x8018
        addu $at, $at, $v0
        sh $zero, 0x0202($at)                   # the tick count
        jr $ra
        nop
