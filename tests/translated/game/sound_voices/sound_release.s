        .set noreorder
        .set noat
        .text
# The release by identity, 0x80102084-0x801021D3, as
# translated/game/sound_voices/sound_release.cpp reads it; linked at
# 0x80102084.
func_80102084:
        addiu $sp, $sp, -24
        sw $s0, 16($sp)
        andi $s0, $a0, 0xFFFF
        sw $ra, 20($sp)
        lui $v1, 0x801B
        lw $v1, -0x6BC4($v1)
        addiu $v0, $zero, 1
        beq $v1, $v0, L_801021C0
        nop
        lui $at, 0x801B
        sw $v0, -0x6BC4($at)
        sltiu $v0, $s0, 24
        sll $v1, $a0, 16
        beq $v0, $zero, L_801021B8
        sra $v1, $v1, 16
        sll $t0, $v1, 3
        subu $t0, $t0, $v1
        sll $t0, $t0, 2
        subu $t0, $t0, $v1
        sll $t0, $t0, 1
        sll $a1, $a1, 16
        sra $a1, $a1, 16
        lui $at, 0x801B
        addu $at, $at, $t0
        lh $v0, -0x6300($at)
        lw $v1, 40($sp)
        bne $v0, $a1, L_80102164
        sll $a2, $a2, 16
        lui $at, 0x801B
        addu $at, $at, $t0
        lh $v0, -0x6304($at)
        sra $a2, $a2, 16
        bne $v0, $a2, L_80102164
        sll $a3, $a3, 16
        lui $at, 0x801B
        addu $at, $at, $t0
        lh $v0, -0x6302($at)
        sra $a3, $a3, 16
        bne $v0, $a3, L_80102164
        sll $v1, $v1, 16
        lui $at, 0x801B
        addu $at, $at, $t0
        lh $v0, -0x630A($at)
        sra $v1, $v1, 16
        bne $v0, $v1, L_80102164
        addiu $v1, $zero, 255
        lui $at, 0x801B
        addu $at, $at, $t0
        lh $v0, -0x6318($at)
        nop
        bne $v0, $v1, L_80102164
        nop
        jal 0x80103FAC
        andi $a0, $s0, 0xFF
        j L_80102178
        sll $v1, $s0, 16
L_80102164:
        lui $at, 0x801B
        sh $s0, -0x5B08($at)
        jal 0x80103FEC
        addu $a0, $zero, $zero
        sll $v1, $s0, 16
L_80102178:
        sra $v1, $v1, 16
        sll $v0, $v1, 3
        subu $v0, $v0, $v1
        sll $v0, $v0, 2
        subu $v0, $v0, $v1
        sll $v0, $v0, 1
        lui $at, 0x801B
        addu $at, $at, $v0
        sh $zero, -0x62EE($at)
        lui $at, 0x801B
        addu $at, $at, $v0
        sh $zero, -0x62FA($at)
        lui $at, 0x801B
        sw $zero, -0x6BC4($at)
        j L_801021C4
        addu $v0, $zero, $zero
L_801021B8:
        lui $at, 0x801B
        sw $zero, -0x6BC4($at)
L_801021C0:
        addiu $v0, $zero, -1
L_801021C4:
        lw $ra, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 24
