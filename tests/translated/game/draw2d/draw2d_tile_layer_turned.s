# The rotating tile-layer drawer, 0x801106AC-0x80110EF3, as
# translated/game/draw2d/draw2d_tile_layer_turned.cpp reads it; linked at 0x801106AC.
        .set noreorder
        .set noat
        .text
        .org 0x0
func_801106AC:
L801106AC:    addiu $sp, $sp, -216
              sw $s5, 196($sp)
              addu $s5, $a0, $zero
              sw $ra, 212($sp)
              sw $fp, 208($sp)
              sw $s7, 204($sp)
              sw $s6, 200($sp)
              sw $s4, 192($sp)
              sw $s3, 188($sp)
              sw $s2, 184($sp)
              sw $s1, 180($sp)
              sw $s0, 176($sp)
              sw $a1, 80($sp)
              lw $a1, 0($s5)
              nop
              bltz $a1, L80110EC4
              sh $a2, 84($sp)
L801106F0:    lw $v0, 20($s5)
              nop
              lhu $a2, 2($v0)
              nop
              andi $a0, $a2, 0xFFFF
              beq $a0, $zero, L80110EC4
              nop
L8011070C:    lhu $a3, 4($v0)
              nop
              beq $a3, $zero, L80110EC4
              nop
L8011071C:    lbu $t7, 0($v0)
              nop
              bne $t7, $zero, L80110734
              sh $t7, 112($sp)
L8011072C:    addiu $t7, $zero, 256
              sh $t7, 112($sp)
L80110734:    lbu $v0, 1($v0)
              nop
              bne $v0, $zero, L8011074C
              sh $v0, 120($sp)
L80110744:    addiu $t7, $zero, 256
              sh $t7, 120($sp)
L8011074C:    lhu $t7, 112($sp)
              nop
              mult $t7, $a0
              srl $v1, $a1, 29
              andi $v1, $v1, 2
              srl $v0, $a1, 6
              andi $v0, $v0, 1
              ori $v0, $v0, 0x2C
              or $v1, $v1, $v0
              sb $v1, 48($sp)
              lbu $v0, 16($s5)
              nop
              sb $v0, 49($sp)
              lbu $v0, 17($s5)
              mflo $t7
              sw $t7, 100($sp)
              lhu $t7, 120($sp)
              srl $v1, $a1, 17
              mult $t7, $a3
              andi $v1, $v1, 0x180
              addu $s1, $a2, $zero
              sb $v0, 50($sp)
              srl $v0, $a1, 23
              andi $v0, $v0, 0x60
              or $v1, $v1, $v0
              lui $v0, 0x0800
              lbu $a0, 18($s5)
              and $v0, $v0, $a1
              sh $v1, 88($sp)
              sb $a0, 51($sp)
              mflo $t7
              bne $v0, $zero, L801107F4
              sw $t7, 104($sp)
L801107D0:    lui $v1, 0x1000
              lw $v0, 28($s5)
              ori $v1, $v1, 0x1000
              bne $v0, $v1, L801107FC
              addiu $v0, $zero, 1
L801107E4:    lw $v0, 32($s5)
              nop
              bne $v0, $zero, L801107FC
              addiu $v0, $zero, 1
L801107F4:    j L8011086C
              sw $zero, 72($sp)
L801107FC:    sw $v0, 72($sp)
              lui $a1, 0x801B
              addiu $a1, $a1, -0x32C8
              lw $v0, 0($a1)
              lw $v1, 4($a1)
              lw $a0, 8($a1)
              sw $v0, 16($sp)
              sw $v1, 20($sp)
              sw $a0, 24($sp)
              lw $v0, 12($a1)
              lw $v1, 16($a1)
              lw $a0, 20($a1)
              sw $v0, 28($sp)
              sw $v1, 32($sp)
              sw $a0, 36($sp)
              lw $v0, 24($a1)
              lw $v1, 28($a1)
              sw $v0, 40($sp)
              sw $v1, 44($sp)
              addiu $s0, $sp, 16
              lw $a1, 32($s5)
              jal 0x80113C8C
              addu $a0, $s0, $zero
L80110858:    addu $a0, $s0, $zero
              lh $a1, 28($s5)
              lh $a2, 30($s5)
              jal 0x80113D4C
              addiu $a3, $zero, 4096
L8011086C:    lh $v0, 12($s5)
              lw $t7, 100($sp)
              nop
              div $zero, $v0, $t7
              bne $t7, $zero, L80110888
              nop
L80110884:    nop
L80110888:    addiu $at, $zero, -1
              bne $t7, $at, L801108A0
              lui $at, 0x8000
L80110894:    bne $v0, $at, L801108A0
              nop
L8011089C:    nop
L801108A0:    mfhi $t2
              lui $v0, 0x801B
              lw $s3, -0x3250($v0)
              lhu $v1, 120($sp)
              lh $t7, 8($s5)
              nop
              sw $t7, 96($sp)
              lh $a0, 10($s5)
              bgez $t2, L801108D4
              nop
L801108C8:    lw $t7, 100($sp)
              nop
              addu $t2, $t2, $t7
L801108D4:    lh $v0, 14($s5)
              lw $t7, 104($sp)
              nop
              div $zero, $v0, $t7
              bne $t7, $zero, L801108F0
              nop
L801108EC:    nop
L801108F0:    addiu $at, $zero, -1
              bne $t7, $at, L80110908
              lui $at, 0x8000
L801108FC:    bne $v0, $at, L80110908
              nop
L80110904:    nop
L80110908:    mfhi $t6
              bgez $t6, L8011091C
              addu $s6, $t6, $zero
L80110914:    addu $t6, $t6, $t7
              addu $s6, $t6, $zero
L8011091C:    div $zero, $s6, $v1
              bne $v1, $zero, L8011092C
              nop
L80110928:    nop
L8011092C:    addiu $at, $zero, -1
              bne $v1, $at, L80110944
              lui $at, 0x8000
L80110938:    bne $s6, $at, L80110944
              nop
L80110940:    nop
L80110944:    mfhi $t1
              lh $t7, 6($s5)
              nop
              sw $t7, 128($sp)
              lhu $t7, 120($sp)
              nop
              subu $s7, $t7, $t1
              andi $v0, $s7, 0xFFFF
              slt $v0, $a0, $v0
              beq $v0, $zero, L80110974
              andi $t3, $s1, 0xFFFF
L80110970:    addu $s7, $a0, $zero
L80110974:    addu $a0, $a0, $s6
              lhu $t4, 112($sp)
              lw $t7, 96($sp)
              addiu $t0, $s3, 4
              sw $v1, 132($sp)
              sw $a0, 136($sp)
              lhu $v0, 26($s5)
              sh $s7, 64($sp)
              addu $t5, $t7, $t2
              lhu $t7, 128($sp)
              subu $v0, $zero, $v0
              sh $v0, 68($sp)
              sh $t7, 60($sp)
L801109A8:    addu $s0, $t2, $zero
              div $zero, $s0, $t4
              bne $t4, $zero, L801109BC
              nop
L801109B8:    nop
L801109BC:    addiu $at, $zero, -1
              bne $t4, $at, L801109D4
              lui $at, 0x8000
L801109C8:    bne $s0, $at, L801109D4
              nop
L801109D0:    nop
L801109D4:    mfhi $a2
              lhu $t7, 112($sp)
              lh $fp, 4($s5)
              subu $s2, $t7, $a2
              lw $t7, 96($sp)
              andi $v0, $s2, 0xFFFF
              slt $v0, $t7, $v0
              beq $v0, $zero, L801109FC
              nop
L801109F8:    lhu $s2, 96($sp)
L801109FC:    lw $t7, 104($sp)
              nop
              div $zero, $s6, $t7
              bne $t7, $zero, L80110A14
              nop
L80110A10:    nop
L80110A14:    addiu $at, $zero, -1
              bne $t7, $at, L80110A2C
              lui $at, 0x8000
L80110A20:    bne $s6, $at, L80110A2C
              nop
L80110A28:    nop
L80110A2C:    mfhi $v0
              lw $t7, 100($sp)
              nop
              div $zero, $s0, $t7
              bne $t7, $zero, L80110A48
              nop
L80110A44:    nop
L80110A48:    addiu $at, $zero, -1
              bne $t7, $at, L80110A60
              lui $at, 0x8000
L80110A54:    bne $s0, $at, L80110A60
              nop
L80110A5C:    nop
L80110A60:    mfhi $v1
              lw $t7, 132($sp)
              nop
              div $zero, $v0, $t7
              bne $t7, $zero, L80110A7C
              nop
L80110A78:    nop
L80110A7C:    addiu $at, $zero, -1
              bne $t7, $at, L80110A94
              lui $at, 0x8000
L80110A88:    bne $v0, $at, L80110A94
              nop
L80110A90:    nop
L80110A94:    mflo $v0
              nop
              nop
              div $zero, $v1, $t4
              bne $t4, $zero, L80110AB0
              nop
L80110AAC:    nop
L80110AB0:    addiu $at, $zero, -1
              bne $t4, $at, L80110AC8
              lui $at, 0x8000
L80110ABC:    bne $v1, $at, L80110AC8
              nop
L80110AC4:    nop
L80110AC8:    mflo $v1
              nop
              nop
              mult $v0, $t3
              lw $a1, 20($s5)
              mflo $t7
              addu $s1, $t7, $v1
              lw $v1, 12($a1)
              sll $v0, $s1, 1
              addu $v0, $v0, $v1
              lhu $a0, 0($v0)
              ori $t7, $zero, 0xFFFF
              beq $a0, $t7, L80110C14
              addiu $v0, $s3, 40
L80110B00:    lw $v1, 8($a1)
              sw $v0, 0($s3)
              addiu $t7, $zero, 9
              sll $v0, $a0, 3
              sb $t7, -1($t0)
              addu $a3, $v0, $v1
              lhu $v0, 6($a3)
              lhu $t7, 88($sp)
              andi $v0, $v0, 0x81F
              or $v0, $v0, $t7
              sh $v0, 52($sp)
              lhu $v0, 2($a3)
              sh $fp, 58($sp)
              sh $v0, 54($sp)
              lhu $v0, 4($a3)
              nop
              andi $v0, $v0, 2
              beq $v0, $zero, L80110B58
              nop
L80110B4C:    lbu $v0, 0($a3)
              j L80110B68
              sb $v0, 56($sp)
L80110B58:    lbu $v0, 0($a3)
              nop
              addu $v0, $v0, $a2
              sb $v0, 56($sp)
L80110B68:    lhu $v0, 4($a3)
              nop
              andi $v0, $v0, 1
              beq $v0, $zero, L80110B98
              nop
L80110B7C:    lbu $v0, 1($a3)
              lhu $t7, 120($sp)
              nop
              addu $v0, $v0, $t7
              subu $v0, $v0, $s7
              j L80110BA4
              subu $v0, $v0, $t1
L80110B98:    lbu $v0, 1($a3)
              nop
              addu $v0, $v0, $t1
L80110BA4:    sb $v0, 57($sp)
              addu $a0, $t0, $zero
              addiu $a1, $sp, 48
              addiu $a2, $sp, 16
              addiu $t0, $t0, 40
              sh $s2, 62($sp)
              lhu $v0, 24($s5)
              subu $v1, $s0, $t2
              subu $v1, $v1, $v0
              sh $v1, 66($sp)
              lhu $v0, 4($a3)
              addiu $s3, $s3, 40
              sw $t0, 144($sp)
              sw $t1, 148($sp)
              sw $t2, 152($sp)
              sw $t3, 156($sp)
              sw $t4, 160($sp)
              sw $t5, 164($sp)
              sw $t6, 168($sp)
              jal 0x801116BC
              sh $v0, 70($sp)
L80110BF8:    lw $t6, 168($sp)
              lw $t5, 164($sp)
              lw $t4, 160($sp)
              lw $t3, 156($sp)
              lw $t2, 152($sp)
              lw $t1, 148($sp)
              lw $t0, 144($sp)
L80110C14:    slt $v0, $s0, $t5
              beq $v0, $zero, L80110DE0
              nop
L80110C20:    addiu $s4, $s3, 4
              addiu $s1, $s1, 1
L80110C28:    div $zero, $s1, $t3
              bne $t3, $zero, L80110C38
              nop
L80110C34:    nop
L80110C38:    addiu $at, $zero, -1
              bne $t3, $at, L80110C50
              lui $at, 0x8000
L80110C44:    bne $s1, $at, L80110C50
              nop
L80110C4C:    nop
L80110C50:    mfhi $v0
              bne $v0, $zero, L80110C60
              andi $v0, $s2, 0xFFFF
L80110C5C:    subu $s1, $s1, $t3
L80110C60:    addu $s0, $s0, $v0
              addu $fp, $fp, $v0
              subu $s2, $t5, $s0
              andi $v0, $s2, 0xFFFF
              sltu $v0, $t4, $v0
              beq $v0, $zero, L80110C80
              nop
L80110C7C:    lhu $s2, 112($sp)
L80110C80:    lw $a0, 20($s5)
              nop
              lw $v1, 12($a0)
              sll $v0, $s1, 1
              addu $v0, $v1, $v0
              lhu $a1, 0($v0)
              ori $t7, $zero, 0xFFFF
              beq $a1, $t7, L80110DD4
              slt $v0, $s0, $t5
L80110CA4:    lw $v1, 8($a0)
              addiu $v0, $s3, 40
              sw $v0, 0($s3)
              addiu $t7, $zero, 9
              sll $v0, $a1, 3
              sb $t7, -1($s4)
              addu $a3, $v0, $v1
              lhu $v0, 6($a3)
              lhu $t7, 88($sp)
              andi $v0, $v0, 0x81F
              or $v0, $v0, $t7
              sh $v0, 52($sp)
              subu $v0, $fp, $s0
              lhu $v1, 2($a3)
              addu $v0, $v0, $t2
              sh $v0, 58($sp)
              sh $v1, 54($sp)
              lhu $v0, 4($a3)
              nop
              andi $v0, $v0, 2
              beq $v0, $zero, L80110D14
              nop
L80110CFC:    lbu $v0, 0($a3)
              lhu $t7, 112($sp)
              nop
              addu $v0, $v0, $t7
              j L80110D1C
              subu $v0, $v0, $s2
L80110D14:    lbu $v0, 0($a3)
              nop
L80110D1C:    sb $v0, 56($sp)
              lhu $v0, 4($a3)
              nop
              andi $v0, $v0, 1
              beq $v0, $zero, L80110D50
              nop
L80110D34:    lbu $v0, 1($a3)
              lhu $t7, 120($sp)
              nop
              addu $v0, $v0, $t7
              subu $v0, $v0, $s7
              j L80110D5C
              subu $v0, $v0, $t1
L80110D50:    lbu $v0, 1($a3)
              nop
              addu $v0, $v0, $t1
L80110D5C:    sb $v0, 57($sp)
              addu $a0, $s4, $zero
              addiu $a1, $sp, 48
              addiu $a2, $sp, 16
              addiu $s4, $s4, 40
              addiu $t0, $t0, 40
              sh $s2, 62($sp)
              lhu $v0, 24($s5)
              subu $v1, $s0, $t2
              subu $v1, $v1, $v0
              sh $v1, 66($sp)
              lhu $v0, 4($a3)
              addiu $s3, $s3, 40
              sw $t0, 144($sp)
              sw $t1, 148($sp)
              sw $t2, 152($sp)
              sw $t3, 156($sp)
              sw $t4, 160($sp)
              sw $t5, 164($sp)
              sw $t6, 168($sp)
              jal 0x801116BC
              sh $v0, 70($sp)
L80110DB4:    lw $t6, 168($sp)
              lw $t5, 164($sp)
              lw $t4, 160($sp)
              lw $t3, 156($sp)
              lw $t2, 152($sp)
              lw $t1, 148($sp)
              lw $t0, 144($sp)
              slt $v0, $s0, $t5
L80110DD4:    bne $v0, $zero, L80110C28
              addiu $s1, $s1, 1
L80110DDC:    addiu $s1, $s1, -1
L80110DE0:    lw $t7, 128($sp)
              andi $v0, $s7, 0xFFFF
              addu $t7, $t7, $v0
              sw $t7, 128($sp)
              lw $t7, 136($sp)
              addu $s6, $v0, $s6
              subu $s7, $t7, $s6
              lw $t7, 132($sp)
              andi $v0, $s7, 0xFFFF
              sltu $v0, $t7, $v0
              beq $v0, $zero, L80110E14
              nop
L80110E10:    lhu $s7, 120($sp)
L80110E14:    lw $t7, 128($sp)
              lhu $v1, 26($s5)
              sh $s7, 64($sp)
              subu $v0, $t7, $s6
              addu $v0, $v0, $t6
              sh $v0, 60($sp)
              subu $v0, $s6, $t6
              lw $t7, 136($sp)
              subu $v0, $v0, $v1
              sh $v0, 68($sp)
              slt $v0, $s6, $t7
              bne $v0, $zero, L801109A8
              addu $t1, $zero, $zero
L80110E48:    lw $t7, 80($sp)
              nop
              lw $v1, 8($t7)
              lhu $v0, 84($sp)
              nop
              addu $a0, $v1, $v0
              bgez $a0, L80110E6C
              nop
L80110E68:    addu $a0, $zero, $zero
L80110E6C:    lui $v0, 0x801B
              lw $v0, -0x3250($v0)
              nop
              beq $s3, $v0, L80110EBC
              sll $v0, $a0, 2
L80110E80:    lw $t7, 80($sp)
              nop
              lw $v1, 4($t7)
              nop
              addu $v1, $v0, $v1
              lw $v0, 0($v1)
              addiu $s3, $s3, -40
              sw $v0, 0($s3)
              addiu $v0, $zero, 9
              sb $v0, 3($s3)
              lui $v0, 0x801B
              lw $v0, -0x3250($v0)
              addiu $s3, $s3, 40
              sw $v0, 0($v1)
              sb $zero, 3($v1)
L80110EBC:    lui $at, 0x801B
              sw $s3, -0x3250($at)
L80110EC4:    lw $ra, 212($sp)
              lw $fp, 208($sp)
              lw $s7, 204($sp)
              lw $s6, 200($sp)
              lw $s5, 196($sp)
              lw $s4, 192($sp)
              lw $s3, 188($sp)
              lw $s2, 184($sp)
              lw $s1, 180($sp)
              lw $s0, 176($sp)
              jr $ra
              addiu $sp, $sp, 216
