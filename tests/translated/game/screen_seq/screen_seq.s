        .set noreorder
        .set noat
        .text
# The sprite placement and the screen sequence, 0x800F9D70-0x800F9E8B;
# linked at 0x800F9D70.
#: a0: slot from entry 22, a1: flags, a2: x, a3: y, sp+16: depth word.
func_800F9D70:
        sll $v0, $a0, 4
        addu $v0, $v0, $a0
        sll $v0, $v0, 2             # slot * 68
        lui $at, 0x801A
        addiu $at, $at, 0x6180      # entry 22
        addu $at, $at, $v0
        addiu $v0, $zero, 1
        sw $v0, 0($at)
        sw $a1, 28($at)
        sh $a2, 36($at)
        sh $a3, 38($at)
        lw $v0, 16($sp)
        nop
        jr $ra
        sw $v0, 4($at)
#: The same with a0 counted from entry 0.
func_800F9DAC:
        sll $v0, $a0, 4
        addu $v0, $v0, $a0
        sll $v0, $v0, 2
        lui $at, 0x801A
        addu $at, $at, $v0
        addiu $v0, $zero, 1
        sw $v0, 0x5BA8($at)         # guest_sprite_list
        sw $a1, 0x5BC4($at)
        sh $a2, 0x5BCC($at)
        sh $a3, 0x5BCE($at)
        lw $v0, 16($sp)
        nop
        jr $ra
        sw $v0, 0x5BAC($at)
#: a0: hold length in steps. Starts the sequence and runs its first state.
func_800F9DE4:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        addiu $v0, $zero, 1
        sw $a0, 0x494($gp)          # guest_zoom_hold_frames
        sw $v0, 0x52C($gp)          # guest_zoom_active
        jal func_800F9E14
        sw $v0, 0x538($gp)          # guest_zoom_state
        lw $ra, 16($sp)
        nop
        addiu $sp, $sp, 24
        jr $ra
        nop
#: The step: the state's piece through the table, nothing while idle.
#@switch 800F9E48
func_800F9E14:
        lw $v1, 0x538($gp)
        nop
        addiu $v0, $v1, -1
        sltiu $v0, $v0, 5
        beq $v0, $zero, func_800F9E84
        addiu $v0, $v1, -1
        sll $v0, $v0, 2
        lui $at, 0x800E
        addu $at, $at, $v0
        lw $v0, 0x2014($at)         # guest_zoom_table
        nop
        jr $v0
        nop
L_800F9E48:                         # state 1: the twelve scale pairs from 0
        lui $v1, 0x801A
        addiu $v1, $v1, 0x61BC      # entry 22's scales
        addiu $a0, $v1, 816
L_800F9E54:
        sh $zero, 0($v1)
        sh $zero, 2($v1)
        addiu $v1, $v1, 68
        sltu $v0, $v1, $a0
        bne $v0, $zero, L_800F9E54
        nop
        j func_800F9E74
        nop
#: The shared tail: the next state, a given state, the return.
func_800F9E74:
        lw $v0, 0x538($gp)
        nop
        addiu $v0, $v0, 1
func_800F9E80:
        sw $v0, 0x538($gp)
func_800F9E84:
        jr $ra
        nop
