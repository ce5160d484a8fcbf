# The flat tile-layer drawer, 0x80110EFC-0x801116AF, as
# translated/game/draw2d/draw2d_tile_layer.cpp reads it; linked at 0x80110EFC.
        .set noreorder
        .set noat
        .text
        .org 0x0
func_80110EFC:
L80110EFC:    addiu $sp, $sp, -120
              addu $t7, $a0, $zero
              sw $ra, 116($sp)
              sw $fp, 112($sp)
              sw $s7, 108($sp)
              sw $s6, 104($sp)
              sw $s5, 100($sp)
              sw $s4, 96($sp)
              sw $s3, 92($sp)
              sw $s2, 88($sp)
              sw $s1, 84($sp)
              sw $s0, 80($sp)
              sw $a1, 16($sp)
              lw $a0, 0($t7)
              nop
              bltz $a0, L80111680
              sh $a2, 20($sp)
L80110F40:    lw $t1, 20($t7)
              nop
              lbu $s2, 0($t1)
              nop
              bne $s2, $zero, L80110F60
              sh $s2, 48($sp)
L80110F58:    addiu $s2, $zero, 256
              sh $s2, 48($sp)
L80110F60:    lbu $t3, 1($t1)
              nop
              bne $t3, $zero, L80110F74
              nop
L80110F70:    addiu $t3, $zero, 256
L80110F74:    lhu $t6, 2($t1)
              lhu $t5, 48($sp)
              nop
              mult $t5, $t6
              srl $v1, $a0, 17
              andi $v1, $v1, 0x180
              srl $v0, $a0, 23
              andi $v0, $v0, 0x60
              or $v1, $v1, $v0
              sh $v1, 24($sp)
              mflo $s6
              lh $v0, 12($t7)
              nop
              div $zero, $v0, $s6
              bne $s6, $zero, L80110FB8
              nop
L80110FB4:    nop
L80110FB8:    addiu $at, $zero, -1
              bne $s6, $at, L80110FD0
              lui $at, 0x8000
L80110FC4:    bne $v0, $at, L80110FD0
              nop
L80110FCC:    nop
L80110FD0:    mfhi $fp
              srl $v1, $a0, 5
              lui $v0, 0x0200
              and $v1, $v1, $v0
              sll $a2, $a0, 18
              lui $v0, 0x0100
              and $a2, $a2, $v0
              lbu $a3, 16($t7)
              lbu $a0, 17($t7)
              lbu $a1, 18($t7)
              sll $a0, $a0, 8
              sll $a1, $a1, 16
              lui $v0, 0x6400
              or $v0, $a2, $v0
              or $v0, $v0, $v1
              or $v0, $v0, $a3
              or $v0, $v0, $a0
              or $v0, $v0, $a1
              sw $v0, 32($sp)
              lui $v0, 0x2C00
              or $a2, $a2, $v0
              or $v1, $v1, $a2
              or $v1, $v1, $a3
              or $v1, $v1, $a0
              or $v1, $v1, $a1
              lh $a0, 4($t7)
              lh $v0, 24($t7)
              lui $a1, 0x801B
              lh $a1, -0x33E4($a1)
              sw $v1, 36($sp)
              subu $a0, $a0, $v0
              addu $a2, $a1, $a0
              lhu $a0, 4($t1)
              andi $t4, $t3, 0xFFFF
              mult $t4, $a0
              lui $v0, 0x801B
              lw $s0, -0x3250($v0)
              lh $s2, 8($t7)
              lh $v1, 26($t7)
              lh $v0, 6($t7)
              sw $s2, 40($sp)
              subu $v0, $v0, $v1
              lui $v1, 0x801B
              lh $v1, -0x33E2($v1)
              lh $a0, 10($t7)
              mflo $s5
              bgez $fp, L80111094
              addu $a1, $v1, $v0
L80111090:    addu $fp, $fp, $s6
L80111094:    lh $v0, 14($t7)
              nop
              div $zero, $v0, $s5
              bne $s5, $zero, L801110AC
              nop
L801110A8:    nop
L801110AC:    addiu $at, $zero, -1
              bne $s5, $at, L801110C4
              lui $at, 0x8000
L801110B8:    bne $v0, $at, L801110C4
              nop
L801110C0:    nop
L801110C4:    mfhi $v1
              bgez $v1, L801110D8
              addu $t8, $v1, $zero
L801110D0:    addu $v1, $v1, $s5
              addu $t8, $v1, $zero
L801110D8:    div $zero, $t8, $t4
              bne $t4, $zero, L801110E8
              nop
L801110E4:    nop
L801110E8:    addiu $at, $zero, -1
              bne $t4, $at, L80111100
              lui $at, 0x8000
L801110F4:    bne $t8, $at, L80111100
              nop
L801110FC:    nop
L80111100:    mfhi $s1
              andi $t2, $t2, 0xFFFF
              sll $v0, $a1, 16
              or $t2, $t2, $v0
              subu $v0, $t3, $s1
              andi $t0, $t0, 0xFFFF
              sll $v0, $v0, 16
              or $t0, $t0, $v0
              srl $v0, $t0, 16
              slt $v0, $a0, $v0
              beq $v0, $zero, L80111138
              sll $v0, $a0, 16
L80111130:    andi $t0, $t0, 0xFFFF
              or $t0, $t0, $v0
L80111138:    andi $a2, $a2, 0xFFFF
              lui $t9, 0xFFFF
              lui $v0, 0xE100
              ori $v0, $v0, 0x200
              lhu $s2, 24($sp)
              addu $a0, $a0, $t8
              or $s7, $v0, $s2
              lw $s2, 40($sp)
              addu $s4, $t4, $zero
              sw $a2, 56($sp)
              sw $a0, 60($sp)
              addu $s3, $s2, $fp
              sll $s2, $s4, 16
              sw $s2, 64($sp)
L80111170:    addu $t3, $fp, $zero
              div $zero, $t3, $t5
              bne $t5, $zero, L80111184
              nop
L80111180:    nop
L80111184:    addiu $at, $zero, -1
              bne $t5, $at, L8011119C
              lui $at, 0x8000
L80111190:    bne $t3, $at, L8011119C
              nop
L80111198:    nop
L8011119C:    mfhi $t4
              lw $s2, 56($sp)
              and $t2, $t2, $t9
              or $t2, $t2, $s2
              lhu $s2, 48($sp)
              and $t0, $t0, $t9
              subu $v1, $s2, $t4
              andi $v1, $v1, 0xFFFF
              lw $s2, 40($sp)
              or $t0, $t0, $v1
              slt $v0, $s2, $v1
              beq $v0, $zero, L801111E0
              nop
L801111D0:    and $t0, $t0, $t9
              lhu $v0, 40($sp)
              nop
              or $t0, $t0, $v0
L801111E0:    div $zero, $t8, $s5
              bne $s5, $zero, L801111F0
              nop
L801111EC:    nop
L801111F0:    addiu $at, $zero, -1
              bne $s5, $at, L80111208
              lui $at, 0x8000
L801111FC:    bne $t8, $at, L80111208
              nop
L80111204:    nop
L80111208:    mfhi $v0
              nop
              nop
              div $zero, $t3, $s6
              bne $s6, $zero, L80111224
              nop
L80111220:    nop
L80111224:    addiu $at, $zero, -1
              bne $s6, $at, L8011123C
              lui $at, 0x8000
L80111230:    bne $t3, $at, L8011123C
              nop
L80111238:    nop
L8011123C:    mfhi $v1
              nop
              nop
              div $zero, $v0, $s4
              bne $s4, $zero, L80111258
              nop
L80111254:    nop
L80111258:    addiu $at, $zero, -1
              bne $s4, $at, L80111270
              lui $at, 0x8000
L80111264:    bne $v0, $at, L80111270
              nop
L8011126C:    nop
L80111270:    mflo $v0
              nop
              nop
              div $zero, $v1, $t5
              bne $t5, $zero, L8011128C
              nop
L80111288:    nop
L8011128C:    addiu $at, $zero, -1
              bne $t5, $at, L801112A4
              lui $at, 0x8000
L80111298:    bne $v1, $at, L801112A4
              nop
L801112A0:    nop
L801112A4:    mflo $v1
              nop
              nop
              mult $v0, $t6
              lw $a0, 20($t7)
              mflo $s2
              addu $t1, $s2, $v1
              lw $v1, 12($a0)
              sll $v0, $t1, 1
              addu $v0, $v0, $v1
              lhu $v0, 0($v0)
              ori $s2, $zero, 0xFFFF
              beq $v0, $s2, L80111450
              sll $v0, $v0, 3
L801112DC:    lw $v1, 8($a0)
              andi $s2, $t3, 1
              sw $s2, 72($sp)
              beq $s2, $zero, L801113D0
              addu $a3, $v0, $v1
L801112F0:    addiu $a2, $s0, 40
              addiu $s2, $zero, 9
              sw $a2, 0($s0)
              sb $s2, 3($s0)
              lw $v0, 36($sp)
              sw $t2, 8($s0)
              sw $v0, 4($s0)
              lbu $v0, 0($a3)
              addiu $a1, $t2, 1
              addu $v0, $t4, $v0
              sb $v0, 12($s0)
              lbu $v0, 1($a3)
              srl $a0, $t2, 16
              addu $v0, $s1, $v0
              sb $v0, 13($s0)
              sh $a1, 16($s0)
              sh $a0, 18($s0)
              lhu $v0, 2($a3)
              nop
              sh $v0, 14($s0)
              lbu $v0, 0($a3)
              srl $v1, $t0, 16
              addu $v0, $t4, $v0
              sb $v0, 20($s0)
              lbu $v0, 1($a3)
              addu $a0, $a0, $v1
              addu $v0, $s1, $v0
              sb $v0, 21($s0)
              sh $t2, 24($s0)
              sh $a0, 26($s0)
              lhu $v0, 6($a3)
              lhu $s2, 24($sp)
              andi $v0, $v0, 0x81F
              or $v0, $v0, $s2
              sh $v0, 22($s0)
              lbu $v0, 0($a3)
              nop
              addu $v0, $t4, $v0
              sb $v0, 28($s0)
              sh $a1, 32($s0)
              sh $a0, 34($s0)
              lbu $v0, 1($a3)
              nop
              addu $v0, $s1, $v0
              addu $v0, $v0, $v1
              sb $v0, 29($s0)
              lbu $v0, 0($a3)
              nop
              addu $v0, $t4, $v0
              sb $v0, 36($s0)
              lbu $v0, 1($a3)
              nop
              addu $v0, $s1, $v0
              addu $v1, $v0, $v1
              sb $v1, 37($s0)
              addu $s0, $a2, $zero
L801113D0:    andi $v0, $t0, 0xFFFE
              beq $v0, $zero, L80111450
              addiu $a0, $s0, 24
L801113DC:    sw $a0, 0($s0)
              addiu $s2, $zero, 5
              sb $s2, 3($s0)
              lhu $v1, 6($a3)
              lw $v0, 32($sp)
              andi $v1, $v1, 0x81F
              or $v1, $v1, $s7
              sw $v0, 8($s0)
              lw $s2, 72($sp)
              srl $a1, $t2, 16
              addu $v0, $s2, $t2
              sh $v0, 12($s0)
              sh $a1, 14($s0)
              sw $v1, 4($s0)
              addiu $s2, $zero, -2
              lbu $v0, 0($a3)
              nop
              addu $v0, $v0, $t4
              addiu $v0, $v0, 1
              and $v0, $v0, $s2
              sb $v0, 16($s0)
              lbu $v0, 1($a3)
              lhu $v1, 2($a3)
              addu $v0, $s1, $v0
              sb $v0, 17($s0)
              and $v0, $s2, $t0
              sw $v0, 20($s0)
              sh $v1, 18($s0)
              addu $s0, $a0, $zero
L80111450:    addiu $t1, $t1, 1
              div $zero, $t1, $t6
              bne $t6, $zero, L80111464
              nop
L80111460:    nop
L80111464:    addiu $at, $zero, -1
              bne $t6, $at, L8011147C
              lui $at, 0x8000
L80111470:    bne $t1, $at, L8011147C
              nop
L80111478:    nop
L8011147C:    mfhi $v0
              bne $v0, $zero, L80111540
              andi $v0, $t0, 0xFFFF
L80111488:    j L80111540
              subu $t1, $t1, $t6
L80111490:    ori $s2, $zero, 0xFFFF
              beq $a1, $s2, L80111504
              addiu $a0, $s0, 24
L8011149C:    lw $v0, 20($t7)
              nop
              lw $v1, 8($v0)
              sw $a0, 0($s0)
              addiu $s2, $zero, 5
              sll $v0, $a1, 3
              sb $s2, 3($s0)
              lw $s2, 32($sp)
              addu $a3, $v0, $v1
              lhu $v0, 6($a3)
              sw $s2, 8($s0)
              sw $t2, 12($s0)
              andi $v0, $v0, 0x81F
              or $v0, $s7, $v0
              sw $v0, 4($s0)
              lbu $v0, 0($a3)
              nop
              sb $v0, 16($s0)
              lbu $v0, 1($a3)
              nop
              addu $v0, $v0, $s1
              sb $v0, 17($s0)
              lhu $v0, 2($a3)
              sw $t0, 20($s0)
              sh $v0, 18($s0)
              addu $s0, $a0, $zero
L80111504:    addiu $t1, $t1, 1
              div $zero, $t1, $t6
              bne $t6, $zero, L80111518
              nop
L80111514:    nop
L80111518:    addiu $at, $zero, -1
              bne $t6, $at, L80111530
              lui $at, 0x8000
L80111524:    bne $t1, $at, L80111530
              nop
L8011152C:    nop
L80111530:    mfhi $v0
              bne $v0, $zero, L80111540
              andi $v0, $t0, 0xFFFF
L8011153C:    subu $t1, $t1, $t6
L80111540:    addu $t3, $t3, $v0
              addu $v0, $t2, $t0
              andi $v0, $v0, 0xFFFF
              and $t2, $t2, $t9
              or $t2, $t2, $v0
              and $t0, $t0, $t9
              subu $v0, $s3, $t3
              andi $v0, $v0, 0xFFFF
              or $t0, $t0, $v0
              sltu $v0, $t5, $v0
              beq $v0, $zero, L80111578
              nop
L80111570:    and $t0, $t9, $t0
              or $t0, $t0, $t5
L80111578:    lw $v0, 20($t7)
              nop
              lw $v1, 12($v0)
              sll $v0, $t1, 1
              addu $v1, $v1, $v0
              lhu $v1, 0($v1)
              slt $v0, $t3, $s3
              bne $v0, $zero, L80111490
              andi $a1, $v1, 0xFFFF
L8011159C:    srl $v1, $t0, 16
              addu $t8, $t8, $v1
              srl $v0, $t2, 16
              addu $v0, $v0, $v1
              andi $t2, $t2, 0xFFFF
              sll $v0, $v0, 16
              or $t2, $t2, $v0
              lw $s2, 60($sp)
              andi $t0, $t0, 0xFFFF
              subu $v0, $s2, $t8
              sll $v0, $v0, 16
              or $t0, $t0, $v0
              srl $v0, $t0, 16
              sltu $v0, $s4, $v0
              beq $v0, $zero, L801115F4
              slt $v0, $t8, $s2
L801115DC:    lw $v0, 64($sp)
              andi $t0, $t0, 0xFFFF
              or $t0, $t0, $v0
              lw $s2, 60($sp)
              nop
              slt $v0, $t8, $s2
L801115F4:    bne $v0, $zero, L80111170
              addu $s1, $zero, $zero
L801115FC:    lw $s2, 16($sp)
              nop
              lw $v1, 8($s2)
              lhu $v0, 20($sp)
              nop
              addu $s1, $v1, $v0
              bgez $s1, L80111628
              lui $a0, 0x800E
L8011161C:    addu $s1, $zero, $zero
              jal 0x801282DC
              addiu $a0, $a0, 0x28A8
L80111628:    lui $v0, 0x801B
              lw $v0, -0x3250($v0)
              nop
              beq $s0, $v0, L80111678
              sll $v0, $s1, 2
L8011163C:    lw $s2, 16($sp)
              nop
              lw $v1, 4($s2)
              nop
              addu $v1, $v1, $v0
              lw $v0, 0($v1)
              addiu $s0, $s0, -24
              sw $v0, 0($s0)
              addiu $v0, $zero, 5
              sb $v0, 3($s0)
              lui $v0, 0x801B
              lw $v0, -0x3250($v0)
              addiu $s0, $s0, 24
              sw $v0, 0($v1)
              sb $zero, 3($v1)
L80111678:    lui $at, 0x801B
              sw $s0, -0x3250($at)
L80111680:    lw $ra, 116($sp)
              lw $fp, 112($sp)
              lw $s7, 108($sp)
              lw $s6, 104($sp)
              lw $s5, 100($sp)
              lw $s4, 96($sp)
              lw $s3, 92($sp)
              lw $s2, 88($sp)
              lw $s1, 84($sp)
              lw $s0, 80($sp)
              jr $ra
              addiu $sp, $sp, 120
