        .set noreorder
        .set noat
        .text
# The voice record clearing and the release, 0x80103FAC-0x8010409F, as
# translated/game/sound_voices/voice_release.cpp reads them; linked at
# 0x80103FAC.
func_80103FAC:
        andi $a0, $a0, 0xFF
        sll $v0, $a0, 3
        subu $v0, $v0, $a0
        sll $v0, $v0, 2
        subu $v0, $v0, $a0
        sll $v0, $v0, 1
        lui $at, 0x801B
        addu $at, $at, $v0
        sb $zero, -0x62FB($at)
        lui $at, 0x801B
        addu $at, $at, $v0
        sh $zero, -0x6318($at)
        lui $at, 0x801B
        addu $at, $at, $v0
        jr $ra
        sh $zero, -0x6314($at)
        lui $v1, 0x801B
        lhu $v1, -0x5B08($v1)
        nop
        sltiu $v0, $v1, 16
        addiu $a0, $zero, 1
        beq $v0, $zero, L_80104014
        nop
        sllv $a2, $a0, $v1
        j L_80104024
        addu $a1, $zero, $zero
L_80104014:
        addiu $v0, $v1, -16
        sllv $a1, $a0, $v0
        andi $a1, $a1, 0xFFFF
        addu $a2, $zero, $zero
L_80104024:
        sll $v0, $v1, 3
        subu $v0, $v0, $v1
        sll $v0, $v0, 2
        subu $v0, $v0, $v1
        sll $v0, $v0, 1
        lui $at, 0x801B
        addu $at, $at, $v0
        sb $zero, -0x62FB($at)
        lui $at, 0x801B
        addu $at, $at, $v0
        sh $zero, -0x6314($at)
        lui $at, 0x801B
        addu $at, $at, $v0
        sh $zero, -0x6318($at)
        lui $t0, 0x801B
        lhu $v0, -0x5C20($t0)
        lui $t1, 0x801B
        lhu $v1, -0x6328($t1)
        or $v0, $v0, $a2
        sh $v0, -0x5C20($t0)
        nor $v0, $zero, $v0
        and $v1, $v1, $v0
        sh $v1, -0x6328($t1)
        lhu $v0, -0x5C1E($t0)
        lhu $v1, -0x6326($t1)
        or $v0, $v0, $a1
        sh $v0, -0x5C1E($t0)
        nor $v0, $zero, $v0
        and $v1, $v1, $v0
        jr $ra
        sh $v1, -0x6326($t1)
