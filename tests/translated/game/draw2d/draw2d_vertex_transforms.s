# The vertex transforms, 0x801101FC-0x801106A3, as
# translated/game/draw2d/draw2d_vertex_transforms.cpp reads them; linked at
# 0x801101FC.
        .set noreorder
        .set noat
        .text
        .org 0x0
func_801101FC:
L801101FC:    cfc2 $t7, $5
              cfc2 $t8, $6
              cfc2 $t9, $7
              ctc2 $zero, $5
              ctc2 $zero, $6
              ctc2 $zero, $7
              lw $t0, 0($a0)
              lw $t1, 4($a0)
              lw $t2, 8($a0)
              addu $t0, $t0, $t7
              addu $t1, $t1, $t8
              addu $t2, $t2, $t9
              bgez $t0, L80110250
              nop
L80110234:    subu $t0, $zero, $t0
              sra $t3, $t0, 15
              subu $t3, $zero, $t3
              andi $t0, $t0, 0x7FFF
              subu $t0, $zero, $t0
              b L80110258
              nop
L80110250:    sra $t3, $t0, 15
              andi $t0, $t0, 0x7FFF
L80110258:    bgez $t1, L8011027C
              nop
L80110260:    subu $t1, $zero, $t1
              sra $t4, $t1, 15
              subu $t4, $zero, $t4
              andi $t1, $t1, 0x7FFF
              subu $t1, $zero, $t1
              b L80110284
              nop
L8011027C:    sra $t4, $t1, 15
              andi $t1, $t1, 0x7FFF
L80110284:    bgez $t2, L801102A8
              nop
L8011028C:    subu $t2, $zero, $t2
              sra $t5, $t2, 15
              subu $t5, $zero, $t5
              andi $t2, $t2, 0x7FFF
              subu $t2, $zero, $t2
              b L801102B0
              nop
L801102A8:    sra $t5, $t2, 15
              andi $t2, $t2, 0x7FFF
L801102B0:    andi $t3, $t3, 0xFFFF
              sll $t4, $t4, 16
              or $t3, $t3, $t4
              mtc2 $t3, $0
              mtc2 $t5, $1
              nop
              cop2 0x406012
              mfc2 $t3, $25
              mfc2 $t4, $26
              mfc2 $t5, $27
              andi $t0, $t0, 0xFFFF
              sll $t1, $t1, 16
              or $t0, $t0, $t1
              mtc2 $t0, $0
              mtc2 $t2, $1
              nop
              cop2 0x486012
              bgez $t3, L80110310
              nop
L801102FC:    subu $t3, $zero, $t3
              sll $t3, $t3, 3
              subu $t3, $zero, $t3
              b L80110314
              nop
L80110310:    sll $t3, $t3, 3
L80110314:    bgez $t4, L80110330
              nop
L8011031C:    subu $t4, $zero, $t4
              sll $t4, $t4, 3
              subu $t4, $zero, $t4
              b L80110334
              nop
L80110330:    sll $t4, $t4, 3
L80110334:    bgez $t5, L80110350
              nop
L8011033C:    subu $t5, $zero, $t5
              sll $t5, $t5, 3
              subu $t5, $zero, $t5
              b L80110354
              nop
L80110350:    sll $t5, $t5, 3
L80110354:    mfc2 $t0, $25
              mfc2 $t1, $26
              mfc2 $t2, $27
              cfc2 $v1, $31
              addu $t0, $t0, $t3
              addu $t1, $t1, $t4
              addu $t2, $t2, $t5
              sw $t0, 0($a1)
              sw $t1, 4($a1)
              sw $t2, 8($a1)
              ctc2 $t7, $5
              ctc2 $t8, $6
              ctc2 $t9, $7
              sw $v1, 0($a2)
              addu $v0, $t2, $zero
              sra $v0, $v0, 2
              jr $ra
              nop
        .org 0x1A0
func_8011039C:
L8011039C:    cfc2 $t3, $5
              cfc2 $t4, $6
              cfc2 $t5, $7
              ctc2 $zero, $5
              ctc2 $zero, $6
              ctc2 $zero, $7
              lh $t0, 0($a0)
              lh $t1, 2($a0)
              lh $t2, 4($a0)
              addu $t0, $t0, $t3
              addu $t1, $t1, $t4
              addu $t2, $t2, $t5
              andi $t0, $t0, 0xFFFF
              sll $t1, $t1, 16
              or $t1, $t1, $t0
              mtc2 $t1, $0
              mtc2 $t2, $1
              nop
              cop2 0x180001
              swc2 $14, 0($a1)
              swc2 $8, 0($a2)
              cfc2 $v1, $31
              mfc2 $v0, $19
              ctc2 $t3, $5
              ctc2 $t4, $6
              ctc2 $t5, $7
              sw $v1, 0($a3)
              jr $ra
              sra $v0, $v0, 2
        .org 0x214
func_80110410:
L80110410:    cfc2 $t3, $5
              cfc2 $t4, $6
              cfc2 $t5, $7
              ctc2 $zero, $5
              ctc2 $zero, $6
              ctc2 $zero, $7
              lh $t0, 0($a0)
              lh $t1, 2($a0)
              lh $t2, 4($a0)
              lh $t6, 0($a1)
              lh $t7, 2($a1)
              lh $t8, 4($a1)
              lh $t9, 0($a2)
              lh $v0, 2($a2)
              lh $v1, 4($a2)
              addu $t0, $t0, $t3
              addu $t1, $t1, $t4
              addu $t2, $t2, $t5
              addu $t6, $t6, $t3
              addu $t7, $t7, $t4
              addu $t8, $t8, $t5
              addu $t9, $t9, $t3
              addu $v0, $v0, $t4
              addu $v1, $v1, $t5
              andi $t0, $t0, 0xFFFF
              sll $t1, $t1, 16
              or $t1, $t1, $t0
              andi $t6, $t6, 0xFFFF
              sll $t7, $t7, 16
              or $t7, $t7, $t6
              andi $t9, $t9, 0xFFFF
              sll $v0, $v0, 16
              or $v0, $v0, $t9
              mtc2 $t1, $0
              mtc2 $t2, $1
              mtc2 $t7, $2
              mtc2 $t8, $3
              mtc2 $v0, $4
              mtc2 $v1, $5
              nop
              cop2 0x280030
              lw $t0, 16($sp)
              lw $t1, 20($sp)
              lw $t2, 24($sp)
              lw $t6, 28($sp)
              swc2 $12, 0($a3)
              swc2 $13, 0($t0)
              swc2 $14, 0($t1)
              swc2 $8, 0($t2)
              cfc2 $v1, $31
              mfc2 $v0, $19
              ctc2 $t3, $5
              ctc2 $t4, $6
              ctc2 $t5, $7
              sw $v1, 0($t6)
              jr $ra
              sra $v0, $v0, 2
        .org 0x2F8
func_801104F4:
L801104F4:    lh $v0, 6($a0)
              lh $t0, 0($a0)
              sll $v0, $v0, 16
              andi $t0, $t0, 0xFFFF
              or $t0, $t0, $v0
              lh $v0, 2($a0)
              lh $t1, 12($a0)
              sll $v0, $v0, 16
              andi $t1, $t1, 0xFFFF
              or $t1, $t1, $v0
              lh $v0, 14($a0)
              lh $t2, 8($a0)
              sll $v0, $v0, 16
              andi $t2, $t2, 0xFFFF
              or $t2, $t2, $v0
              lh $v0, 10($a0)
              lh $t3, 4($a0)
              sll $v0, $v0, 16
              andi $t3, $t3, 0xFFFF
              or $t3, $t3, $v0
              lw $t4, 16($a0)
              ctc2 $t0, $0
              ctc2 $t1, $1
              ctc2 $t2, $2
              ctc2 $t3, $3
              ctc2 $t4, $4
              lw $t0, 0($a1)
              lw $t1, 4($a1)
              lw $t2, 8($a1)
              bgez $t0, L80110588
              nop
L80110570:    subu $t0, $zero, $t0
              sra $t3, $t0, 15
              subu $t3, $zero, $t3
              andi $t0, $t0, 0x7FFF
              b L80110590
              subu $t0, $zero, $t0
L80110588:    sra $t3, $t0, 15
              andi $t0, $t0, 0x7FFF
L80110590:    bgez $t1, L801105B0
              nop
L80110598:    subu $t1, $zero, $t1
              sra $t4, $t1, 15
              subu $t4, $zero, $t4
              andi $t1, $t1, 0x7FFF
              b L801105B8
              subu $t1, $zero, $t1
L801105B0:    sra $t4, $t1, 15
              andi $t1, $t1, 0x7FFF
L801105B8:    bgez $t2, L801105D8
              nop
L801105C0:    subu $t2, $zero, $t2
              sra $t5, $t2, 15
              subu $t5, $zero, $t5
              andi $t2, $t2, 0x7FFF
              b L801105E0
              subu $t2, $zero, $t2
L801105D8:    sra $t5, $t2, 15
              andi $t2, $t2, 0x7FFF
L801105E0:    andi $t3, $t3, 0xFFFF
              sll $t4, $t4, 16
              or $t3, $t3, $t4
              mtc2 $t3, $0
              mtc2 $t5, $1
              nop
              cop2 0x406012
              mfc2 $t3, $25
              mfc2 $t4, $26
              mfc2 $t5, $27
              andi $t0, $t0, 0xFFFF
              sll $t1, $t1, 16
              or $t0, $t0, $t1
              mtc2 $t0, $0
              mtc2 $t2, $1
              nop
              cop2 0x486012
              bgez $t3, L8011063C
              nop
L8011062C:    subu $t3, $zero, $t3
              sll $t3, $t3, 3
              b L80110640
              subu $t3, $zero, $t3
L8011063C:    sll $t3, $t3, 3
L80110640:    bgez $t4, L80110658
              nop
L80110648:    subu $t4, $zero, $t4
              sll $t4, $t4, 3
              b L8011065C
              subu $t4, $zero, $t4
L80110658:    sll $t4, $t4, 3
L8011065C:    bgez $t5, L80110674
              nop
L80110664:    subu $t5, $zero, $t5
              sll $t5, $t5, 3
              b L80110678
              subu $t5, $zero, $t5
L80110674:    sll $t5, $t5, 3
L80110678:    mfc2 $t0, $25
              mfc2 $t1, $26
              mfc2 $t2, $27
              addu $t0, $t0, $t3
              addu $t1, $t1, $t4
              addu $t2, $t2, $t5
              sw $t0, 0($a2)
              sw $t1, 4($a2)
              sw $t2, 8($a2)
              jr $ra
              addu $v0, $a2, $zero
