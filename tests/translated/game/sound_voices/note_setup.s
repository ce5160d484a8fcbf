        .set noreorder
        .set noat
        .text
# The note set-up and the release-adjust reset, 0x801028BC-0x80102A97, as
# translated/game/sound_voices/note_setup.cpp reads them; linked at 0x801028BC.
func_801028BC:
        lui $v0, 0x801B
        lhu $v0, -0x5B08($v0)
        lui $a3, 0x801B
        lh $a3, -0x5B08($a3)
        sll $v0, $v0, 3
        sll $v0, $v0, 16
        sra $t0, $v0, 15
        sll $a0, $a3, 3
        subu $a0, $a0, $a3
        sll $a0, $a0, 2
        subu $a0, $a0, $a3
        sll $a0, $a0, 1
        ori $v0, $zero, 0x7FFF
        lui $at, 0x801B
        addu $at, $at, $a0
        sh $v0, -0x6312($at)
        addu $a1, $zero, $zero
        addiu $a3, $zero, 1
        lui $a0, 0x801B
        addiu $a2, $a0, -0x5C60
L_8010290C:
        lh $v0, -0x5B08($a0)
        lw $v1, 0($a2)
        sllv $v0, $a3, $v0
        nor $v0, $zero, $v0
        and $v1, $v1, $v0
        sw $v1, 0($a2)
        addiu $a1, $a1, 1
        slti $v0, $a1, 16
        bne $v0, $zero, L_8010290C
        addiu $a2, $a2, 4
L_80102934:
        lui $v0, 0x801B
        lh $v1, -0x5B0A($v0)
        lui $v0, 0x801B
        lw $a0, -0x5B34($v0)
        andi $v0, $v1, 1
        beq $v0, $zero, L_80102980
        nop
L_80102950:
        lui $v0, 0x801B
        lh $v0, -0x5B0A($v0)
        nop
        addiu $v0, $v0, -1
        srl $v1, $v0, 31
        addu $v0, $v0, $v1
        sra $v0, $v0, 1
        sll $v0, $v0, 4
        addu $v0, $a0, $v0
        lhu $v0, 12($v0)
        j L_801029AC
        lui $at, 0x801B
L_80102980:
        lui $v0, 0x801B
        lh $v0, -0x5B0A($v0)
        nop
        addiu $v0, $v0, -1
        srl $v1, $v0, 31
        addu $v0, $v0, $v1
        sra $v0, $v0, 1
        sll $v0, $v0, 4
        addu $v0, $a0, $v0
        lhu $v0, 14($v0)
        lui $at, 0x801B
L_801029AC:
        addu $at, $at, $t0
        sh $v0, -0x5DE2($at)
        lui $v0, 0x801B
        lh $v0, -0x5B08($v0)
        nop
        lui $at, 0x801B
        addu $at, $at, $v0
        lbu $v1, -0x5E08($at)
        nop
        ori $v1, $v1, 0x8
        lui $at, 0x801B
        addu $at, $at, $v0
        sb $v1, -0x5E08($at)
        lui $v0, 0x801B
        lbu $v0, -0x5B19($v0)
        lui $v1, 0x801B
        lbu $v1, -0x5B14($v1)
        sll $v0, $v0, 24
        sra $v0, $v0, 24
        sll $v1, $v1, 24
        sra $v1, $v1, 24
        sll $v0, $v0, 4
        addu $v0, $v0, $v1
        lui $v1, 0x801B
        lw $v1, -0x5B28($v1)
        sll $v0, $v0, 5
        addu $a0, $v1, $v0
        lhu $v0, 16($a0)
        lui $at, 0x801B
        addu $at, $at, $t0
        sh $v0, -0x5DE0($at)
        lhu $a1, 18($a0)
        lui $v0, 0x801B
        lhu $v0, -0x5B80($v0)
        andi $v1, $a1, 0x1F
        addu $v1, $v1, $v0
        sll $v0, $v1, 16
        sra $v0, $v0, 16
        slti $v0, $v0, 32
        andi $a1, $a1, 0xFFE0
        bne $v0, $zero, L_80102A58
        nop
L_80102A54:
        addiu $v1, $zero, 31
L_80102A58:
        or $v0, $a1, $v1
        lui $at, 0x801B
        addu $at, $at, $t0
        sh $v0, -0x5DDE($at)
        lui $v0, 0x801B
        lh $v0, -0x5B08($v0)
        lui $at, 0x801B
        addu $at, $at, $v0
        lbu $v1, -0x5E08($at)
        nop
        ori $v1, $v1, 0x30
        jr $ra
        sb $v1, -0x5E08($at)
func_80102A8C:
        lui $at, 0x801B
        jr $ra
        sh $zero, -0x5B80($at)
