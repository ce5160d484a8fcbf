        .set noreorder
        .set noat
        .text
# The message window: set-up, text start, glyph rasteriser and upload,
# character step, control codes and drawing, 0x800F882C-0x800F935B; linked
# at 0x800F882C.
#@file translated/game/message/message_setup.cpp /tmp/pre_msetup.txt
#: a0: window. The background, the map, the index table, all 300 cells and
#: the typing fields.
func_800F882C:
        addiu $v0, $zero, 6
        sb $v0, 30($a0)
        sb $v0, 31($a0)
        addiu $v0, $zero, 16
        sb $v0, 72($a0)
        sb $v0, 73($a0)
        addiu $v0, $zero, 20
        sh $v0, 74($a0)
        addiu $v0, $zero, 15
        sh $v0, 76($a0)
        addiu $v0, $a0, 88
        sw $v0, 80($a0)
        addiu $v0, $a0, 2488
        sw $v0, 84($a0)
        addiu $v0, $zero, -160
        sh $v0, 40($a0)
        addiu $v0, $zero, -120
        sh $v0, 42($a0)
        addiu $v0, $zero, 320
        sh $v0, 44($a0)
        addiu $v0, $zero, 240
        sh $v0, 46($a0)
        sh $zero, 4($a0)
        sh $zero, 6($a0)
        sh $zero, 8($a0)
        sh $zero, 10($a0)
        sh $zero, 12($a0)
        sh $zero, 14($a0)
        sh $zero, 16($a0)
        sh $zero, 18($a0)
        sh $zero, 20($a0)
        sb $zero, 24($a0)
        sb $zero, 25($a0)
        sb $zero, 26($a0)
        sb $zero, 27($a0)
        sb $zero, 28($a0)
        sb $zero, 29($a0)
        sw $zero, 32($a0)
        sw $zero, 36($a0)
        addiu $v0, $zero, 127
        sb $v0, 52($a0)
        sb $v0, 53($a0)
        sb $v0, 54($a0)
        sh $zero, 48($a0)
        sh $zero, 50($a0)
        sh $zero, 60($a0)
        sh $zero, 62($a0)
        addiu $v0, $a0, 72
        sw $v0, 56($a0)
        addiu $v0, $zero, 4096
        sh $v0, 64($a0)
        sh $v0, 66($a0)
        addu $v1, $zero, $zero
L_800F8900:                         # index entry i: i, while i < width x height
        lhu $v0, 74($a0)
        lhu $a1, 76($a0)
        nop
        mult $v0, $a1
        mflo $v0
        slt $v0, $v1, $v0
        beq $v0, $zero, L_800F8930
        sll $a1, $v1, 1
        addu $a1, $a0, $a1
        sh $v1, 2488($a1)
        j L_800F8900
        addiu $v1, $v1, 1
L_800F8930:
        addu $v1, $zero, $zero
        addiu $a2, $zero, 0x7D80
        addiu $a3, $zero, 23
L_800F893C:                         # cell i: slot 0, the palette, page 23
        lhu $v0, 74($a0)
        lhu $a1, 76($a0)
        nop
        mult $v0, $a1
        mflo $v0
        slt $v0, $v1, $v0
        beq $v0, $zero, L_800F897C
        sll $a1, $v1, 3
        addu $a1, $a0, $a1
        sb $zero, 88($a1)
        sb $zero, 89($a1)
        sh $a2, 90($a1)
        sh $zero, 92($a1)
        sh $a3, 94($a1)
        j L_800F893C
        addiu $v1, $v1, 1
L_800F897C:
        jr $ra
        nop
        .org 0x188
#: a0: first column, a1: first row, a2: text, a3: window. The typing fields
#: for a new text; the grid and the fast flag stay.
func_800F89B4:
        addiu $v0, $zero, 3
        sh $v0, 4($a3)
        sh $zero, 8($a3)
        sh $zero, 10($a3)
        sh $a0, 12($a3)
        sh $a1, 14($a3)
        sh $zero, 16($a3)
        sh $zero, 18($a3)
        sh $zero, 20($a3)
        sb $zero, 26($a3)
        sb $zero, 27($a3)
        sb $zero, 28($a3)
        sb $zero, 29($a3)
        addiu $v0, $zero, 6
        sb $v0, 30($a3)
        sb $v0, 31($a3)
        jr $ra
        sw $a2, 32($a3)
#@file translated/game/message/message_glyphs.cpp /tmp/pre_mglyphs.txt
#: a0: rows, a1: 1-bit glyph, 2 bytes a row, a2: 128-byte destination. The
#: 4-bit glyph with its shadow one texel right and one row down, four
#: texels at a time through the mask and pixel tables.
func_800F89FC:
        addiu $sp, $sp, -272
        sw $s1, 268($sp)
        sw $s0, 264($sp)
        addiu $v0, $zero, 63
        addiu $v1, $a2, 126
L_800F8A10:                         # the destination cleared from its end
        sh $zero, 0($v1)
        addiu $v0, $v0, -1
        bgez $v0, L_800F8A10
        addiu $v1, $v1, -2
        blez $a0, L_800F8ACC
        addu $t0, $zero, $zero
L_800F8A28:                         # row r: the pattern into the row scratch
        lbu $v0, 0($a1)
        lbu $v1, 1($a1)
        sll $v0, $v0, 8
        or $v0, $v0, $v1
        sh $v0, 256($sp)
        addu $s1, $zero, $zero
        addiu $t1, $zero, 12
        sll $t2, $t0, 3
        addu $t2, $a2, $t2
        sll $t3, $t0, 3
        addu $t3, $sp, $t3
L_800F8A54:                         # four texels: M, P and the shadowed word
        lhu $v0, 256($sp)
        nop
        srlv $v0, $v0, $t1
        andi $v0, $v0, 15
        sll $v0, $v0, 1
        lui $at, 0x8013
        addu $at, $at, $v0
        lhu $v1, 0x1FEC($at)        # guest_glyph_mask_table
        lhu $s0, 0x200C($at)        # guest_glyph_pixel_table
        sh $v1, 0($t3)
        sh $s0, 128($t3)
        sll $v0, $s0, 4
        or $v0, $v0, $s1
        or $v0, $s0, $v0
        andi $v0, $v0, 0xFFFF
        srl $s1, $s0, 12            # the carry into the next word
        lhu $v1, 0($t2)
        nop
        or $v1, $v1, $v0
        sh $v1, 0($t2)
        sh $v0, 8($t2)              # the row below
        addiu $t2, $t2, 2
        addiu $t3, $t3, 2
        addiu $t1, $t1, -4
        bgez $t1, L_800F8A54
        nop
        addiu $t0, $t0, 1
        slt $v0, $t0, $a0
        bne $v0, $zero, L_800F8A28
        addiu $a1, $a1, 2
L_800F8ACC:                         # the entries past the rows: mask all, no pixel
        sll $v0, $a0, 2
        slti $v1, $v0, 64
        beq $v1, $zero, L_800F8AFC
        sll $v1, $v0, 1
        addu $v1, $sp, $v1
        ori $t0, $zero, 0xFFFF
L_800F8AE4:
        sh $t0, 0($v1)
        sh $zero, 128($v1)
        addiu $v0, $v0, 1
        slti $t1, $v0, 64
        bne $t1, $zero, L_800F8AE4
        addiu $v1, $v1, 2
L_800F8AFC:
        addu $v0, $zero, $zero
        addu $v1, $sp, $zero
        addu $t0, $a2, $zero
L_800F8B08:                         # twice the pixels over the masked shadow
        lhu $t1, 128($v1)
        lhu $t2, 0($t0)
        lhu $t3, 0($v1)
        sll $t1, $t1, 1
        and $t2, $t2, $t3
        or $t1, $t1, $t2
        sh $t1, 0($t0)
        lhu $t1, 130($v1)
        lhu $t2, 2($t0)
        lhu $t3, 2($v1)
        sll $t1, $t1, 1
        and $t2, $t2, $t3
        or $t1, $t1, $t2
        sh $t1, 2($t0)
        lhu $t1, 132($v1)
        lhu $t2, 4($t0)
        lhu $t3, 4($v1)
        sll $t1, $t1, 1
        and $t2, $t2, $t3
        or $t1, $t1, $t2
        sh $t1, 4($t0)
        lhu $t1, 134($v1)
        lhu $t2, 6($t0)
        lhu $t3, 6($v1)
        sll $t1, $t1, 1
        and $t2, $t2, $t3
        or $t1, $t1, $t2
        sh $t1, 6($t0)
        addiu $v0, $v0, 4
        addiu $v1, $v1, 8
        slti $t1, $v0, 64
        bne $t1, $zero, L_800F8B08
        addiu $t0, $t0, 8
        lw $s1, 268($sp)
        lw $s0, 264($sp)
        jr $ra
        addiu $sp, $sp, 272
        .org 0x3D0
#: a0: slot 0-255, a1: glyph. Into its 4 x 16 place in the glyph cache,
#: waiting for the transfer.
func_800F8BFC:
        addiu $sp, $sp, -32
        sw $ra, 24($sp)
        andi $v0, $a0, 15
        sll $v0, $v0, 2
        addiu $v0, $v0, 448
        sh $v0, 16($sp)
        srl $v1, $a0, 4
        sll $v1, $v1, 4
        addiu $v1, $v1, 256
        sh $v1, 18($sp)
        addiu $v0, $zero, 4
        sh $v0, 20($sp)
        addiu $v0, $zero, 16
        sh $v0, 22($sp)
        jal 0x801225D4
        addiu $a0, $sp, 16
        jal 0x80122328
        addu $a0, $zero, $zero
        lw $ra, 24($sp)
        nop
        jr $ra
        addiu $sp, $sp, 32
        .org 0x434
#@file translated/game/message/message_step.cpp /tmp/pre_mstep.txt
#: a0: window. One step of the text: Circle's fast-forward, a control code,
#: or a character counted down or placed. 4 at the text's end, else 3.
func_800F8C60:
        addiu $sp, $sp, -152
        sw $s0, 144($sp)
        addu $s0, $a0, $zero
        sw $ra, 148($sp)
        lh $v0, 6($s0)              # the fast flag
        nop
        bne $v0, $zero, L_800F8C98
        nop
        lw $v0, 0x30C($gp)          # guest_pad_pressed(0)
        nop
        andi $v0, $v0, 0x20
        beq $v0, $zero, L_800F8C98
        addiu $v0, $zero, 1
        sh $v0, 6($s0)
L_800F8C98:
        lh $v0, 6($s0)
        nop
        beq $v0, $zero, L_800F8CBC
        nop
        lhu $v0, 20($s0)
        nop
        beq $v0, $zero, L_800F8CBC
        nop
        sh $zero, 20($s0)
L_800F8CBC:                         # the byte at the text pointer
        lw $v1, 32($s0)
        nop
        lbu $a0, 0($v1)
        nop
        addiu $v0, $a0, -0x81
        sltiu $v0, $v0, 0x1F
        bne $v0, $zero, L_800F8D64
        addiu $v0, $a0, -0xE0
        sltiu $v0, $v0, 0x1D
        bne $v0, $zero, L_800F8D64
        addiu $v0, $zero, 0x24
        bne $a0, $v0, L_800F8EDC
        nop
        lbu $v0, 1($v1)             # a control code
        addiu $v1, $zero, 0x6B
        bne $v0, $v1, L_800F8D10
        slti $v1, $v0, 0x6C
        jal func_800F91B4
        addu $a0, $s0, $zero
        j L_800F8EDC
        nop
L_800F8D10:
        beq $v1, $zero, L_800F8D30
        addiu $v1, $zero, 0x63
        bne $v0, $v1, L_800F8EDC
        nop
        jal func_800F9108
        addu $a0, $s0, $zero
        j L_800F8EDC
        nop
L_800F8D30:
        addiu $v1, $zero, 0x6E
        bne $v0, $v1, L_800F8D4C
        addiu $v1, $zero, 0x77
        jal func_800F8F90
        addu $a0, $s0, $zero
        j L_800F8EDC
        nop
L_800F8D4C:
        bne $v0, $v1, L_800F8EDC
        nop
        jal func_800F9240
        addu $a0, $s0, $zero
        j L_800F8EDC
        nop
L_800F8D64:                         # a character
        lhu $v0, 20($s0)
        nop
        beq $v0, $zero, L_800F8DD8
        nop
        lh $v0, 10($s0)             # delay running: the glyph made ready
        nop
        bne $v0, $zero, L_800F8DC4
        nop
        jal func_800F934C
        lw $a0, 32($s0)
        beq $v0, $zero, L_800F8DC4
        addu $a1, $v0, $zero
        addiu $a0, $zero, 15
        jal func_800F89FC
        addiu $a2, $sp, 16
        lbu $a0, 30($s0)
        jal func_800F8BFC
        addiu $a1, $sp, 16
        lbu $v0, 30($s0)
        nop
        addiu $v0, $v0, 1
        sb $v0, 30($s0)
        addiu $v0, $zero, 1
        sh $v0, 10($s0)
L_800F8DC4:
        lhu $v0, 20($s0)
        nop
        addiu $v0, $v0, -1
        j L_800F8EDC
        sh $v0, 20($s0)
L_800F8DD8:                         # delay expired: reloaded, the character placed
        lhu $v0, 18($s0)
        nop
        sh $v0, 20($s0)
        lh $v0, 10($s0)
        nop
        bne $v0, $zero, L_800F8E2C
        nop
        jal func_800F934C
        lw $a0, 32($s0)
        beq $v0, $zero, L_800F8E48
        addu $a1, $v0, $zero
        addiu $a0, $zero, 15
        jal func_800F89FC
        addiu $a2, $sp, 16
        lbu $a0, 30($s0)
        jal func_800F8BFC
        addiu $a1, $sp, 16
        lbu $v0, 30($s0)
        nop
        addiu $v0, $v0, 1
        sb $v0, 30($s0)
L_800F8E2C:
        lh $v0, 16($s0)
        nop
        addu $v0, $s0, $v0
        lbu $v1, 27($v0)
        nop
        addiu $v1, $v1, 1
        sb $v1, 27($v0)
L_800F8E48:                         # the cell of the line's last glyph shows its slot
        lbu $v0, 26($s0)
        lbu $v1, 31($s0)
        nop
        addu $v0, $v0, $v1
        andi $v0, $v0, 0xFF
        lh $a0, 14($s0)
        lh $a1, 16($s0)
        nop
        addu $a0, $a0, $a1
        sll $a2, $a0, 2
        addu $a2, $a2, $a0
        sll $a2, $a2, 2
        lh $a0, 12($s0)
        nop
        addu $a2, $a2, $a0
        addu $a1, $s0, $a1
        lbu $a1, 27($a1)
        nop
        addu $a2, $a2, $a1
        addiu $a2, $a2, -1
        sll $a2, $a2, 3
        addu $a2, $s0, $a2
        andi $v1, $v0, 15
        sll $v1, $v1, 4
        sb $v1, 88($a2)
        srl $v0, $v0, 4
        sll $v0, $v0, 4
        sb $v0, 89($a2)
        sh $zero, 10($s0)
        lbu $v0, 26($s0)
        nop
        addiu $v0, $v0, 1
        sb $v0, 26($s0)
        lw $v0, 32($s0)
        nop
        addiu $v0, $v0, 2
        sw $v0, 32($s0)
L_800F8EDC:
        lw $v0, 32($s0)
        nop
        lbu $v1, 0($v0)
        addiu $v0, $zero, 3
        bne $v1, $zero, L_800F8EF8
        nop
        addiu $v0, $zero, 4
L_800F8EF8:
        lw $ra, 148($sp)
        lw $s0, 144($sp)
        jr $ra
        addiu $sp, $sp, 152
        .org 0x764
#@file translated/game/message/message_codes.cpp /tmp/pre_mcodes.txt
#: $n, a0: window. The next line; on the third, the lines scroll up one.
func_800F8F90:
        lh $v0, 16($a0)
        nop
        addiu $v1, $v0, 1
        slti $v1, $v1, 3
        beq $v1, $zero, L_800F8FB0
        addiu $v0, $v0, 1
        j L_800F90E0
        sh $v0, 16($a0)
L_800F8FB0:
        addu $t0, $zero, $zero
L_800F8FB4:                         # line t
        slti $v0, $t0, 2
        beq $v0, $zero, L_800F9060
        lh $v0, 14($a0)
        nop
        addu $v0, $v0, $t0
        sll $v1, $v0, 2
        addu $v1, $v1, $v0
        sll $v1, $v1, 2
        lh $v0, 12($a0)
        nop
        addu $v1, $v1, $v0
        sll $v1, $v1, 3
        addu $t3, $a0, $v1
        addu $t1, $zero, $zero
L_800F8FEC:                         # column c: the line below's cell, else cleared, else done
        addu $v0, $a0, $t0
        lbu $v1, 28($v0)
        nop
        slt $v1, $t1, $v1
        beq $v1, $zero, L_800F9018
        nop
        lbu $v0, 248($t3)
        lbu $v1, 249($t3)
        sb $v0, 88($t3)
        j L_800F9038
        sb $v1, 89($t3)
L_800F9018:
        addu $v0, $a0, $t0
        lbu $v1, 27($v0)
        nop
        slt $v1, $t1, $v1
        beq $v1, $zero, L_800F9044
        nop
        sb $zero, 88($t3)
        sb $zero, 89($t3)
L_800F9038:
        addiu $t1, $t1, 1
        j L_800F8FEC
        addiu $t3, $t3, 8
L_800F9044:
        lh $v0, 16($a0)
        addiu $t0, $t0, 1
        slt $v0, $v0, $t0
        beq $v0, $zero, L_800F8FB4
        nop
        j L_800F90B8
        nop
L_800F9060:                         # the last line: one cell more than it holds
        lh $v0, 14($a0)
        nop
        addu $v0, $v0, $t0
        sll $v1, $v0, 2
        addu $v1, $v1, $v0
        sll $v1, $v1, 2
        lh $v0, 12($a0)
        nop
        addu $v1, $v1, $v0
        sll $v1, $v1, 3
        addu $t3, $a0, $v1
        lbu $t2, 29($a0)
        addu $t1, $zero, $zero
L_800F9094:
        sb $zero, 88($t3)
        sb $zero, 89($t3)
        addiu $t3, $t3, 8
        addiu $t1, $t1, 1
        slt $v0, $t2, $t1
        beq $v0, $zero, L_800F9094
        nop
        j L_800F9044
        nop
L_800F90B8:                         # the counts move up a line
        lbu $v0, 31($a0)
        lbu $v1, 27($a0)
        nop
        addu $v0, $v0, $v1
        sb $v0, 31($a0)
        lbu $v0, 28($a0)
        lbu $v1, 29($a0)
        sb $v0, 27($a0)
        sb $v1, 28($a0)
        sb $zero, 29($a0)
L_800F90E0:
        lbu $v0, 27($a0)
        lbu $v1, 28($a0)
        nop
        addu $v0, $v0, $v1
        sb $v0, 26($a0)
        lw $v0, 32($a0)
        nop
        addiu $v0, $v0, 2
        jr $ra
        sw $v0, 32($a0)
        .org 0x8DC
#: $c, a0: window. The lines in use cleared, line 0 and glyph slot 6 again.
func_800F9108:
        lh $v0, 16($a0)
        nop
        bltz $v0, L_800F917C
        addu $t0, $zero, $zero
L_800F9118:
        lh $v0, 14($a0)
        nop
        addu $v0, $v0, $t0
        sll $v1, $v0, 2
        addu $v1, $v1, $v0
        sll $v1, $v1, 2
        lh $v0, 12($a0)
        nop
        addu $v1, $v1, $v0
        sll $v1, $v1, 3
        addu $t3, $a0, $v1
        addu $v0, $a0, $t0
        lbu $t2, 27($v0)
        addu $t1, $zero, $zero
L_800F9150:                         # one cell more than the line holds
        sb $zero, 88($t3)
        sb $zero, 89($t3)
        addiu $t1, $t1, 1
        slt $v0, $t2, $t1
        beq $v0, $zero, L_800F9150
        addiu $t3, $t3, 8
        lh $v0, 16($a0)
        addiu $t0, $t0, 1
        slt $v0, $v0, $t0
        beq $v0, $zero, L_800F9118
        nop
L_800F917C:
        sh $zero, 16($a0)
        sb $zero, 26($a0)
        sb $zero, 27($a0)
        sb $zero, 28($a0)
        sb $zero, 29($a0)
        addiu $v0, $zero, 6
        sb $v0, 30($a0)
        sb $v0, 31($a0)
        lw $v0, 32($a0)
        nop
        addiu $v0, $v0, 2
        jr $ra
        sw $v0, 32($a0)
        .org 0x988
#: $k, a0: window. A newly pressed Circle passes the code and clears the
#: prompt; otherwise the prompt animates.
func_800F91B4:
        lw $v0, 0x30C($gp)          # guest_pad_pressed(0)
        nop
        andi $v0, $v0, 0x20
        bne $v0, $zero, L_800F91D0
        nop
        j func_800F91F0
        nop
L_800F91D0:
        sh $zero, 20($a0)
        sh $zero, 8($a0)
        lw $v0, 32($a0)
        sb $zero, 2312($a0)         # the prompt cell, row 13 column 18
        sb $zero, 2313($a0)
        addiu $v0, $v0, 2
        jr $ra
        sw $v0, 32($a0)
#: The prompt's frame by its counter, 8 steps each; the counter on to 23
#: and back to 0.
func_800F91F0:
        lh $v1, 8($a0)
        nop
        addu $v0, $v1, $zero
        bgez $v0, L_800F9208
        nop
        addiu $v0, $v1, 7
L_800F9208:
        sra $v0, $v0, 3
        sll $v0, $v0, 4
        addiu $v0, $v0, 16
        sb $v0, 2312($a0)
        sb $zero, 2313($a0)
        addiu $v0, $zero, 23
        bne $v1, $v0, L_800F9230
        addiu $v1, $v1, 1
        j func_800F9238
        addu $v0, $zero, $zero
L_800F9230:
        j func_800F9238
        addu $v0, $v1, $zero
#: v0: the new prompt counter.
func_800F9238:
        jr $ra
        sh $v0, 8($a0)
#: $w(N), a0: window. The digits after the code, the pointer past the
#: closing parenthesis, N steps of delay.
func_800F9240:
        lw $v1, 32($a0)
        lui $t0, 0x8014
        addiu $t0, $t0, -0x49C3     # guest_char_class
        lbu $v0, 3($v1)
        nop
        addu $v0, $t0, $v0
        lbu $v0, 0($v0)
        nop
        andi $v0, $v0, 4
        bne $v0, $zero, L_800F9298
        addiu $v1, $v1, 3
        addiu $v1, $v1, 1
L_800F9270:                         # the first digit from p + 4 on
        lbu $v0, 0($v1)
        nop
        addu $v0, $t0, $v0
        lbu $v0, 0($v0)
        nop
        andi $v0, $v0, 4
        bne $v0, $zero, L_800F9298
        nop
        j L_800F9270
        addiu $v1, $v1, 1
L_800F9298:
        addu $a1, $zero, $zero
L_800F929C:
        lbu $v0, 0($v1)
        sll $a2, $a1, 2
        addu $a2, $a2, $a1
        sll $a2, $a2, 1
        addu $a1, $a2, $v0
        addiu $a1, $a1, -0x30
        lbu $v0, 1($v1)
        nop
        addu $v0, $t0, $v0
        lbu $v0, 0($v0)
        nop
        andi $v0, $v0, 4
        bne $v0, $zero, L_800F929C
        addiu $v1, $v1, 1
        addiu $a2, $zero, 0x29
L_800F92D8:                         # past the closing parenthesis
        lbu $v0, 0($v1)
        nop
        bne $v0, $a2, L_800F92D8
        addiu $v1, $v1, 1
        sw $v1, 32($a0)
        sh $zero, 18($a0)
        jr $ra
        sh $a1, 20($a0)
        .org 0xAF0
#@file translated/game/message/message_glyphs.cpp /tmp/pre_mglyphs.txt
#: a0: window. Its background sorted into the frame area being built.
func_800F931C:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        lw $v0, 0x274($gp)          # guest_current_frame_area
        addiu $a0, $a0, 36
        nop
        addiu $a1, $v0, 204
        jal 0x80110EFC
        addiu $a2, $zero, 1
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
#@file translated/game/message/message_step.cpp /tmp/pre_mstep.txt
#: The glyph lookup: no glyph for any character.
func_800F934C:
        jr $ra
        addu $v0, $zero, $zero
func_800F9354:
        jr $ra
        addu $v0, $zero, $zero
