        .set noreorder
        .set noat
        .text
# Time-out start.
        .org 0x0
func_8012C25C:
        lui $v0, 0x1F80
        lhu $v0, 0x1120($v0)
        lui $at, 0x801B
        sw $a0, 0x307C($at)
        lui $at, 0x801B
        sw $v0, 0x3078($at)
        jr $ra
        nop
# Time-out check.
        .org 0x20
func_8012C27C:
        lui $v0, 0x1F80
        lhu $a0, 0x1120($v0)
        lui $v1, 0x801B
        lw $v1, 0x3078($v1)
        nop
        sltu $v1, $a0, $v1
        beq $v1, $zero, 3f
        nop
        lui $v0, 0x1F80
        lhu $v0, 0x1128($v0)
        nop
        bne $v0, $zero, 2f
        lui $v0, 0x1F80
        lui $v0, 0x0001
        j 3f
        addu $a0, $a0, $v0
2:      lhu $v0, 0x1128($v0)
        nop
        addu $a0, $a0, $v0
3:      lui $v0, 0x1F80
        lhu $v0, 0x1124($v0)
        lui $v1, 0x801B
        andi $v0, $v0, 0x200
        bne $v0, $zero, 4f
        nop
        lui $v0, 0x801B
        lw $v0, 0x3078($v0)
        lw $v1, 0x307C($v1)
        nop
        subu $v0, $a0, $v0
        srl $v0, $v0, 3
        b 5f
        nop
4:      lui $v0, 0x801B
        lw $v0, 0x3078($v0)
        lw $v1, 0x307C($v1)
        subu $v0, $a0, $v0
5:      sltu $v0, $v0, $v1
        jr $ra
        xori $v0, $v0, 1
