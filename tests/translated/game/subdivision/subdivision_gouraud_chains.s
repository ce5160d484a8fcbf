# The guest code of the gouraud and gouraud textured triangles' level
# chains, 0x8010E2C4-0x8010EB6B, rebuilt from their blocks and steps as
# translated/game/subdivision reads them; linked at 0x8010E2C4.
        .set noreorder
        .set noat
        .text
first:
L8010E2C4:
        cfc2 $t9, $26
L8010E2C8:
        lw $t0, 72($a3)
L8010E2CC:
        lw $t1, 76($a3)
L8010E2D0:
        lw $t2, 80($a3)
L8010E2D4:
        sra $t9, $t9, 1
L8010E2D8:
        lw $t4, 20($t0)
L8010E2DC:
        lw $t5, 20($t1)
L8010E2E0:
        lw $t6, 20($t2)
L8010E2E4:
        sltu $at, $t4, $t9
L8010E2E8:
        beq $at, $zero, L8010E30C
L8010E2EC:
        nop
L8010E2F0:
        sltu $at, $t5, $t9
L8010E2F4:
        beq $at, $zero, L8010E30C
L8010E2F8:
        sltu $at, $t6, $t9
L8010E2FC:
        beq $at, $zero, L8010E30C
L8010E300:
        nop
L8010E304:
        jr $ra
L8010E308:
        move $v0, $a0
L8010E30C:
        cfc2 $t9, $24
L8010E310:
        lw $v0, 4($a1)
L8010E314:
        lw $v1, 8($a1)
L8010E318:
        lh $t4, 16($t0)
L8010E31C:
        sra $t9, $t9, 16
L8010E320:
        srl $v0, $v0, 1
L8010E324:
        srl $v1, $v1, 1
L8010E328:
        lh $t5, 16($t1)
L8010E32C:
        lh $t6, 16($t2)
L8010E330:
        addu $t7, $t9, $v0
L8010E334:
        slt $at, $t7, $t4
L8010E338:
        beq $at, $zero, L8010E35C
L8010E33C:
        nop
L8010E340:
        slt $at, $t7, $t5
L8010E344:
        beq $at, $zero, L8010E35C
L8010E348:
        slt $at, $t7, $t6
L8010E34C:
        beq $at, $zero, L8010E35C
L8010E350:
        nop
L8010E354:
        jr $ra
L8010E358:
        move $v0, $a0
L8010E35C:
        subu $t7, $t9, $v0
L8010E360:
        slt $at, $t4, $t7
L8010E364:
        beq $at, $zero, L8010E388
L8010E368:
        nop
L8010E36C:
        slt $at, $t5, $t7
L8010E370:
        beq $at, $zero, L8010E388
L8010E374:
        slt $at, $t6, $t7
L8010E378:
        beq $at, $zero, L8010E388
L8010E37C:
        nop
L8010E380:
        jr $ra
L8010E384:
        move $v0, $a0
L8010E388:
        cfc2 $t9, $25
L8010E38C:
        lh $t4, 18($t0)
L8010E390:
        lh $t5, 18($t1)
L8010E394:
        lh $t6, 18($t2)
L8010E398:
        sra $t9, $t9, 16
L8010E39C:
        addu $t7, $t9, $v1
L8010E3A0:
        slt $at, $t7, $t4
L8010E3A4:
        beq $at, $zero, L8010E3C8
L8010E3A8:
        nop
L8010E3AC:
        slt $at, $t7, $t5
L8010E3B0:
        beq $at, $zero, L8010E3C8
L8010E3B4:
        slt $at, $t7, $t6
L8010E3B8:
        beq $at, $zero, L8010E3C8
L8010E3BC:
        nop
L8010E3C0:
        jr $ra
L8010E3C4:
        move $v0, $a0
L8010E3C8:
        subu $t7, $t9, $v1
L8010E3CC:
        slt $at, $t4, $t7
L8010E3D0:
        beq $at, $zero, L8010E3F4
L8010E3D4:
        nop
L8010E3D8:
        slt $at, $t5, $t7
L8010E3DC:
        beq $at, $zero, L8010E3F4
L8010E3E0:
        slt $at, $t6, $t7
L8010E3E4:
        beq $at, $zero, L8010E3F4
L8010E3E8:
        nop
L8010E3EC:
        jr $ra
L8010E3F0:
        move $v0, $a0
L8010E3F4:
        lh $t4, 0($t0)
L8010E3F8:
        lh $t5, 0($t1)
L8010E3FC:
        lh $t6, 0($t2)
L8010E400:
        addu $t7, $t4, $t5
L8010E404:
        addu $t9, $t5, $t6
L8010E408:
        addu $v0, $t6, $t4
L8010E40C:
        sra $t7, $t7, 1
L8010E410:
        sra $t9, $t9, 1
L8010E414:
        sra $v0, $v0, 1
L8010E418:
        sh $t7, 0($a3)
L8010E41C:
        sh $t9, 24($a3)
L8010E420:
        sh $v0, 48($a3)
L8010E424:
        lh $t4, 2($t0)
L8010E428:
        lh $t5, 2($t1)
L8010E42C:
        lh $t6, 2($t2)
L8010E430:
        addu $t7, $t4, $t5
L8010E434:
        addu $t9, $t5, $t6
L8010E438:
        addu $v0, $t6, $t4
L8010E43C:
        sra $t7, $t7, 1
L8010E440:
        sra $t9, $t9, 1
L8010E444:
        sra $v0, $v0, 1
L8010E448:
        sh $t7, 2($a3)
L8010E44C:
        sh $t9, 26($a3)
L8010E450:
        sh $v0, 50($a3)
L8010E454:
        lh $t4, 4($t0)
L8010E458:
        lh $t5, 4($t1)
L8010E45C:
        lh $t6, 4($t2)
L8010E460:
        addu $t7, $t4, $t5
L8010E464:
        addu $t9, $t5, $t6
L8010E468:
        addu $v0, $t6, $t4
L8010E46C:
        sra $t7, $t7, 1
L8010E470:
        sra $t9, $t9, 1
L8010E474:
        sra $v0, $v0, 1
L8010E478:
        sh $t7, 4($a3)
L8010E47C:
        sh $t9, 28($a3)
L8010E480:
        sh $v0, 52($a3)
L8010E484:
        lwc2 $0, 0($a3)
L8010E488:
        lwc2 $1, 4($a3)
L8010E48C:
        lwc2 $2, 24($a3)
L8010E490:
        lwc2 $3, 28($a3)
L8010E494:
        lwc2 $4, 48($a3)
L8010E498:
        lwc2 $5, 52($a3)
L8010E49C:
        lbu $t4, 12($t0)
L8010E4A0:
        lbu $t5, 12($t1)
L8010E4A4:
        lbu $t6, 12($t2)
L8010E4A8:
        cop2 0x280030      # RTPT
L8010E4AC:
        addu $t7, $t4, $t5
L8010E4B0:
        addu $t9, $t5, $t6
L8010E4B4:
        addu $v0, $t6, $t4
L8010E4B8:
        srl $t7, $t7, 1
L8010E4BC:
        srl $t9, $t9, 1
L8010E4C0:
        srl $v0, $v0, 1
L8010E4C4:
        sb $t7, 12($a3)
L8010E4C8:
        sb $t9, 36($a3)
L8010E4CC:
        sb $v0, 60($a3)
L8010E4D0:
        lbu $t4, 13($t0)
L8010E4D4:
        lbu $t5, 13($t1)
L8010E4D8:
        lbu $t6, 13($t2)
L8010E4DC:
        addu $t7, $t4, $t5
L8010E4E0:
        addu $t9, $t5, $t6
L8010E4E4:
        addu $v0, $t6, $t4
L8010E4E8:
        srl $t7, $t7, 1
L8010E4EC:
        srl $t9, $t9, 1
L8010E4F0:
        srl $v0, $v0, 1
L8010E4F4:
        sb $t7, 13($a3)
L8010E4F8:
        sb $t9, 37($a3)
L8010E4FC:
        sb $v0, 61($a3)
L8010E500:
        lbu $t4, 14($t0)
L8010E504:
        lbu $t5, 14($t1)
L8010E508:
        lbu $t6, 14($t2)
L8010E50C:
        addu $t7, $t4, $t5
L8010E510:
        addu $t9, $t5, $t6
L8010E514:
        addu $v0, $t6, $t4
L8010E518:
        srl $t7, $t7, 1
L8010E51C:
        srl $t9, $t9, 1
L8010E520:
        srl $v0, $v0, 1
L8010E524:
        sb $t7, 14($a3)
L8010E528:
        sb $t9, 38($a3)
L8010E52C:
        sb $v0, 62($a3)
L8010E530:
        lw $t4, 0($a1)
L8010E534:
        addiu $a2, $a2, 1
L8010E538:
        bne $a2, $t4, L8010E5B0
L8010E53C:
        nop
L8010E540:
        move $v1, $ra
L8010E544:
        swc2 $12, 16($a3)
L8010E548:
        swc2 $13, 40($a3)
L8010E54C:
        swc2 $14, 64($a3)
L8010E550:
        lw $t0, 76($a3)
L8010E554:
        addiu $t1, $a3, 24
L8010E558:
        move $t2, $a3
L8010E55C:
        jal 0x8010E668
L8010E560:
        nop
L8010E564:
        move $t0, $a3
L8010E568:
        addiu $t1, $a3, 24
L8010E56C:
        addiu $t2, $a3, 48
L8010E570:
        jal 0x8010E668
L8010E574:
        nop
L8010E578:
        lw $t0, 72($a3)
L8010E57C:
        move $t1, $a3
L8010E580:
        addiu $t2, $a3, 48
L8010E584:
        jal 0x8010E668
L8010E588:
        nop
L8010E58C:
        lw $t0, 80($a3)
L8010E590:
        addiu $t1, $a3, 48
L8010E594:
        addiu $t2, $a3, 24
L8010E598:
        jal 0x8010E668
L8010E59C:
        nop
L8010E5A0:
        move $ra, $v1
L8010E5A4:
        addiu $a2, $a2, -1
L8010E5A8:
        jr $ra
L8010E5AC:
        move $v0, $a0
L8010E5B0:
        addiu $a3, $a3, 88
L8010E5B4:
        sw $ra, 84($a3)
L8010E5B8:
        swc2 $17, -68($a3)
L8010E5BC:
        swc2 $18, -44($a3)
L8010E5C0:
        swc2 $19, -20($a3)
L8010E5C4:
        swc2 $12, -72($a3)
L8010E5C8:
        swc2 $13, -48($a3)
L8010E5CC:
        swc2 $14, -24($a3)
L8010E5D0:
        lw $t7, -16($a3)
L8010E5D4:
        addiu $t9, $a3, -88
L8010E5D8:
        addiu $v0, $a3, -40
L8010E5DC:
        sw $t7, 72($a3)
L8010E5E0:
        sw $t9, 76($a3)
L8010E5E4:
        sw $v0, 80($a3)
L8010E5E8:
        jal 0x8010E2C4
L8010E5EC:
        nop
L8010E5F0:
        lw $t7, -12($a3)
L8010E5F4:
        addiu $t9, $a3, -64
L8010E5F8:
        addiu $v0, $a3, -88
L8010E5FC:
        sw $t7, 72($a3)
L8010E600:
        sw $t9, 76($a3)
L8010E604:
        sw $v0, 80($a3)
L8010E608:
        jal 0x8010E2C4
L8010E60C:
        nop
L8010E610:
        lw $t7, -8($a3)
L8010E614:
        addiu $t9, $a3, -40
L8010E618:
        addiu $v0, $a3, -64
L8010E61C:
        sw $t7, 72($a3)
L8010E620:
        sw $t9, 76($a3)
L8010E624:
        sw $v0, 80($a3)
L8010E628:
        jal 0x8010E2C4
L8010E62C:
        nop
L8010E630:
        addiu $t7, $a3, -88
L8010E634:
        addiu $t9, $a3, -64
L8010E638:
        addiu $v0, $a3, -40
L8010E63C:
        sw $t7, 72($a3)
L8010E640:
        sw $t9, 76($a3)
L8010E644:
        sw $v0, 80($a3)
L8010E648:
        jal 0x8010E2C4
L8010E64C:
        nop
L8010E650:
        lw $ra, 84($a3)
L8010E654:
        nop
L8010E658:
        addiu $a3, $a3, -88
L8010E65C:
        addiu $a2, $a2, -1
L8010E660:
        jr $ra
L8010E664:
        move $v0, $a0
L8010E668:
        lbu $t4, 19($a1)
L8010E66C:
        lw $t5, 16($t0)
L8010E670:
        sb $t4, 15($t0)
L8010E674:
        lw $t6, 16($t1)
L8010E678:
        lw $t7, 16($t2)
L8010E67C:
        sw $t5, 8($a0)
L8010E680:
        sw $t6, 16($a0)
L8010E684:
        sw $t7, 24($a0)
L8010E688:
        lw $t9, 20($a1)
L8010E68C:
        nop
L8010E690:
        sll $t4, $a0, 8
L8010E694:
        srl $t4, $t4, 8
L8010E698:
        lw $t5, 0($t9)
L8010E69C:
        lui $t6, 0x0600
L8010E6A0:
        sw $t4, 0($t9)
L8010E6A4:
        or $t8, $t5, $t6
L8010E6A8:
        lw $t4, 12($t0)
L8010E6AC:
        lw $t5, 12($t1)
L8010E6B0:
        lw $t6, 12($t2)
L8010E6B4:
        sw $t4, 4($a0)
L8010E6B8:
        sw $t5, 12($a0)
L8010E6BC:
        sw $t6, 20($a0)
L8010E6C0:
        sw $t8, 0($a0)
L8010E6C4:
        jr $ra
L8010E6C8:
        addiu $a0, $a0, 28
L8010E6CC:
        addiu $a3, $a1, 96
L8010E6D0:
        move $a2, $zero
L8010E6D4:
        cfc2 $t9, $26
L8010E6D8:
        lw $t0, 72($a3)
L8010E6DC:
        lw $t1, 76($a3)
L8010E6E0:
        lw $t2, 80($a3)
L8010E6E4:
        sra $t9, $t9, 1
L8010E6E8:
        lw $t4, 20($t0)
L8010E6EC:
        lw $t5, 20($t1)
L8010E6F0:
        lw $t6, 20($t2)
L8010E6F4:
        sltu $at, $t4, $t9
L8010E6F8:
        beq $at, $zero, L8010E71C
L8010E6FC:
        nop
L8010E700:
        sltu $at, $t5, $t9
L8010E704:
        beq $at, $zero, L8010E71C
L8010E708:
        sltu $at, $t6, $t9
L8010E70C:
        beq $at, $zero, L8010E71C
L8010E710:
        nop
L8010E714:
        jr $ra
L8010E718:
        move $v0, $a0
L8010E71C:
        cfc2 $t9, $24
L8010E720:
        lw $v0, 4($a1)
L8010E724:
        lw $v1, 8($a1)
L8010E728:
        lh $t4, 16($t0)
L8010E72C:
        sra $t9, $t9, 16
L8010E730:
        srl $v0, $v0, 1
L8010E734:
        srl $v1, $v1, 1
L8010E738:
        lh $t5, 16($t1)
L8010E73C:
        lh $t6, 16($t2)
L8010E740:
        addu $t7, $t9, $v0
L8010E744:
        slt $at, $t7, $t4
L8010E748:
        beq $at, $zero, L8010E76C
L8010E74C:
        nop
L8010E750:
        slt $at, $t7, $t5
L8010E754:
        beq $at, $zero, L8010E76C
L8010E758:
        slt $at, $t7, $t6
L8010E75C:
        beq $at, $zero, L8010E76C
L8010E760:
        nop
L8010E764:
        jr $ra
L8010E768:
        move $v0, $a0
L8010E76C:
        subu $t7, $t9, $v0
L8010E770:
        slt $at, $t4, $t7
L8010E774:
        beq $at, $zero, L8010E798
L8010E778:
        nop
L8010E77C:
        slt $at, $t5, $t7
L8010E780:
        beq $at, $zero, L8010E798
L8010E784:
        slt $at, $t6, $t7
L8010E788:
        beq $at, $zero, L8010E798
L8010E78C:
        nop
L8010E790:
        jr $ra
L8010E794:
        move $v0, $a0
L8010E798:
        cfc2 $t9, $25
L8010E79C:
        lh $t4, 18($t0)
L8010E7A0:
        lh $t5, 18($t1)
L8010E7A4:
        lh $t6, 18($t2)
L8010E7A8:
        sra $t9, $t9, 16
L8010E7AC:
        addu $t7, $t9, $v1
L8010E7B0:
        slt $at, $t7, $t4
L8010E7B4:
        beq $at, $zero, L8010E7D8
L8010E7B8:
        nop
L8010E7BC:
        slt $at, $t7, $t5
L8010E7C0:
        beq $at, $zero, L8010E7D8
L8010E7C4:
        slt $at, $t7, $t6
L8010E7C8:
        beq $at, $zero, L8010E7D8
L8010E7CC:
        nop
L8010E7D0:
        jr $ra
L8010E7D4:
        move $v0, $a0
L8010E7D8:
        subu $t7, $t9, $v1
L8010E7DC:
        slt $at, $t4, $t7
L8010E7E0:
        beq $at, $zero, L8010E804
L8010E7E4:
        nop
L8010E7E8:
        slt $at, $t5, $t7
L8010E7EC:
        beq $at, $zero, L8010E804
L8010E7F0:
        slt $at, $t6, $t7
L8010E7F4:
        beq $at, $zero, L8010E804
L8010E7F8:
        nop
L8010E7FC:
        jr $ra
L8010E800:
        move $v0, $a0
L8010E804:
        lh $t4, 0($t0)
L8010E808:
        lh $t5, 0($t1)
L8010E80C:
        lh $t6, 0($t2)
L8010E810:
        addu $t7, $t4, $t5
L8010E814:
        addu $t9, $t5, $t6
L8010E818:
        addu $v0, $t6, $t4
L8010E81C:
        sra $t7, $t7, 1
L8010E820:
        sra $t9, $t9, 1
L8010E824:
        sra $v0, $v0, 1
L8010E828:
        sh $t7, 0($a3)
L8010E82C:
        sh $t9, 24($a3)
L8010E830:
        sh $v0, 48($a3)
L8010E834:
        lh $t4, 2($t0)
L8010E838:
        lh $t5, 2($t1)
L8010E83C:
        lh $t6, 2($t2)
L8010E840:
        addu $t7, $t4, $t5
L8010E844:
        addu $t9, $t5, $t6
L8010E848:
        addu $v0, $t6, $t4
L8010E84C:
        sra $t7, $t7, 1
L8010E850:
        sra $t9, $t9, 1
L8010E854:
        sra $v0, $v0, 1
L8010E858:
        sh $t7, 2($a3)
L8010E85C:
        sh $t9, 26($a3)
L8010E860:
        sh $v0, 50($a3)
L8010E864:
        lh $t4, 4($t0)
L8010E868:
        lh $t5, 4($t1)
L8010E86C:
        lh $t6, 4($t2)
L8010E870:
        addu $t7, $t4, $t5
L8010E874:
        addu $t9, $t5, $t6
L8010E878:
        addu $v0, $t6, $t4
L8010E87C:
        sra $t7, $t7, 1
L8010E880:
        sra $t9, $t9, 1
L8010E884:
        sra $v0, $v0, 1
L8010E888:
        sh $t7, 4($a3)
L8010E88C:
        sh $t9, 28($a3)
L8010E890:
        sh $v0, 52($a3)
L8010E894:
        lwc2 $0, 0($a3)
L8010E898:
        lwc2 $1, 4($a3)
L8010E89C:
        lwc2 $2, 24($a3)
L8010E8A0:
        lwc2 $3, 28($a3)
L8010E8A4:
        lwc2 $4, 48($a3)
L8010E8A8:
        lwc2 $5, 52($a3)
L8010E8AC:
        lbu $t4, 8($t0)
L8010E8B0:
        lbu $t5, 8($t1)
L8010E8B4:
        lbu $t6, 8($t2)
L8010E8B8:
        addu $t7, $t4, $t5
L8010E8BC:
        addu $t9, $t5, $t6
L8010E8C0:
        addu $v0, $t6, $t4
L8010E8C4:
        srl $t7, $t7, 1
L8010E8C8:
        srl $t9, $t9, 1
L8010E8CC:
        srl $v0, $v0, 1
L8010E8D0:
        sb $t7, 8($a3)
L8010E8D4:
        sb $t9, 32($a3)
L8010E8D8:
        sb $v0, 56($a3)
L8010E8DC:
        cop2 0x280030      # RTPT
L8010E8E0:
        lbu $t4, 9($t0)
L8010E8E4:
        lbu $t5, 9($t1)
L8010E8E8:
        lbu $t6, 9($t2)
L8010E8EC:
        addu $t7, $t4, $t5
L8010E8F0:
        addu $t9, $t5, $t6
L8010E8F4:
        addu $v0, $t6, $t4
L8010E8F8:
        srl $t7, $t7, 1
L8010E8FC:
        srl $t9, $t9, 1
L8010E900:
        srl $v0, $v0, 1
L8010E904:
        sb $t7, 9($a3)
L8010E908:
        sb $t9, 33($a3)
L8010E90C:
        sb $v0, 57($a3)
L8010E910:
        lbu $t4, 12($t0)
L8010E914:
        lbu $t5, 12($t1)
L8010E918:
        lbu $t6, 12($t2)
L8010E91C:
        addu $t7, $t4, $t5
L8010E920:
        addu $t9, $t5, $t6
L8010E924:
        addu $v0, $t6, $t4
L8010E928:
        srl $t7, $t7, 1
L8010E92C:
        srl $t9, $t9, 1
L8010E930:
        srl $v0, $v0, 1
L8010E934:
        sb $t7, 12($a3)
L8010E938:
        sb $t9, 36($a3)
L8010E93C:
        sb $v0, 60($a3)
L8010E940:
        lbu $t4, 13($t0)
L8010E944:
        lbu $t5, 13($t1)
L8010E948:
        lbu $t6, 13($t2)
L8010E94C:
        addu $t7, $t4, $t5
L8010E950:
        addu $t9, $t5, $t6
L8010E954:
        addu $v0, $t6, $t4
L8010E958:
        srl $t7, $t7, 1
L8010E95C:
        srl $t9, $t9, 1
L8010E960:
        srl $v0, $v0, 1
L8010E964:
        sb $t7, 13($a3)
L8010E968:
        sb $t9, 37($a3)
L8010E96C:
        sb $v0, 61($a3)
L8010E970:
        lbu $t4, 14($t0)
L8010E974:
        lbu $t5, 14($t1)
L8010E978:
        lbu $t6, 14($t2)
L8010E97C:
        addu $t7, $t4, $t5
L8010E980:
        addu $t9, $t5, $t6
L8010E984:
        addu $v0, $t6, $t4
L8010E988:
        srl $t7, $t7, 1
L8010E98C:
        srl $t9, $t9, 1
L8010E990:
        srl $v0, $v0, 1
L8010E994:
        sb $t7, 14($a3)
L8010E998:
        sb $t9, 38($a3)
L8010E99C:
        sb $v0, 62($a3)
L8010E9A0:
        lw $t4, 0($a1)
L8010E9A4:
        addiu $a2, $a2, 1
L8010E9A8:
        bne $a2, $t4, L8010EA20
L8010E9AC:
        nop
L8010E9B0:
        move $v1, $ra
L8010E9B4:
        swc2 $12, 16($a3)
L8010E9B8:
        swc2 $13, 40($a3)
L8010E9BC:
        swc2 $14, 64($a3)
L8010E9C0:
        lw $t0, 76($a3)
L8010E9C4:
        addiu $t1, $a3, 24
L8010E9C8:
        move $t2, $a3
L8010E9CC:
        jal 0x8010EAD8
L8010E9D0:
        nop
L8010E9D4:
        move $t0, $a3
L8010E9D8:
        addiu $t1, $a3, 24
L8010E9DC:
        addiu $t2, $a3, 48
L8010E9E0:
        jal 0x8010EAD8
L8010E9E4:
        nop
L8010E9E8:
        lw $t0, 72($a3)
L8010E9EC:
        move $t1, $a3
L8010E9F0:
        addiu $t2, $a3, 48
L8010E9F4:
        jal 0x8010EAD8
L8010E9F8:
        nop
L8010E9FC:
        lw $t0, 80($a3)
L8010EA00:
        addiu $t1, $a3, 48
L8010EA04:
        addiu $t2, $a3, 24
L8010EA08:
        jal 0x8010EAD8
L8010EA0C:
        nop
L8010EA10:
        move $ra, $v1
L8010EA14:
        addiu $a2, $a2, -1
L8010EA18:
        jr $ra
L8010EA1C:
        move $v0, $a0
L8010EA20:
        addiu $a3, $a3, 88
L8010EA24:
        sw $ra, 84($a3)
L8010EA28:
        swc2 $17, -68($a3)
L8010EA2C:
        swc2 $18, -44($a3)
L8010EA30:
        swc2 $19, -20($a3)
L8010EA34:
        swc2 $12, -72($a3)
L8010EA38:
        swc2 $13, -48($a3)
L8010EA3C:
        swc2 $14, -24($a3)
L8010EA40:
        lw $t7, -16($a3)
L8010EA44:
        addiu $t9, $a3, -88
L8010EA48:
        addiu $v0, $a3, -40
L8010EA4C:
        sw $t7, 72($a3)
L8010EA50:
        sw $t9, 76($a3)
L8010EA54:
        sw $v0, 80($a3)
L8010EA58:
        jal 0x8010E6D4
L8010EA5C:
        nop
L8010EA60:
        lw $t7, -12($a3)
L8010EA64:
        addiu $t9, $a3, -64
L8010EA68:
        addiu $v0, $a3, -88
L8010EA6C:
        sw $t7, 72($a3)
L8010EA70:
        sw $t9, 76($a3)
L8010EA74:
        sw $v0, 80($a3)
L8010EA78:
        jal 0x8010E6D4
L8010EA7C:
        nop
L8010EA80:
        lw $t7, -8($a3)
L8010EA84:
        addiu $t9, $a3, -40
L8010EA88:
        addiu $v0, $a3, -64
L8010EA8C:
        sw $t7, 72($a3)
L8010EA90:
        sw $t9, 76($a3)
L8010EA94:
        sw $v0, 80($a3)
L8010EA98:
        jal 0x8010E6D4
L8010EA9C:
        nop
L8010EAA0:
        addiu $t7, $a3, -88
L8010EAA4:
        addiu $t9, $a3, -64
L8010EAA8:
        addiu $v0, $a3, -40
L8010EAAC:
        sw $t7, 72($a3)
L8010EAB0:
        sw $t9, 76($a3)
L8010EAB4:
        sw $v0, 80($a3)
L8010EAB8:
        jal 0x8010E6D4
L8010EABC:
        nop
L8010EAC0:
        lw $ra, 84($a3)
L8010EAC4:
        nop
L8010EAC8:
        addiu $a3, $a3, -88
L8010EACC:
        addiu $a2, $a2, -1
L8010EAD0:
        jr $ra
L8010EAD4:
        move $v0, $a0
L8010EAD8:
        lhu $t4, 12($a1)
L8010EADC:
        lhu $t5, 14($a1)
L8010EAE0:
        lhu $t6, 8($t0)
L8010EAE4:
        lhu $t7, 8($t1)
L8010EAE8:
        lhu $t8, 8($t2)
L8010EAEC:
        sll $t4, $t4, 16
L8010EAF0:
        sll $t5, $t5, 16
L8010EAF4:
        addu $t6, $t6, $t4
L8010EAF8:
        addu $t7, $t7, $t5
L8010EAFC:
        sw $t6, 12($a0)
L8010EB00:
        sw $t7, 24($a0)
L8010EB04:
        sw $t8, 36($a0)
L8010EB08:
        lbu $t4, 19($a1)
L8010EB0C:
        lw $t5, 16($t0)
L8010EB10:
        sb $t4, 15($t0)
L8010EB14:
        lw $t6, 16($t1)
L8010EB18:
        lw $t7, 16($t2)
L8010EB1C:
        sw $t5, 8($a0)
L8010EB20:
        sw $t6, 20($a0)
L8010EB24:
        sw $t7, 32($a0)
L8010EB28:
        lw $t9, 20($a1)
L8010EB2C:
        nop
L8010EB30:
        sll $t4, $a0, 8
L8010EB34:
        srl $t4, $t4, 8
L8010EB38:
        lw $t5, 0($t9)
L8010EB3C:
        lui $t6, 0x0900
L8010EB40:
        sw $t4, 0($t9)
L8010EB44:
        or $t8, $t5, $t6
L8010EB48:
        lw $t4, 12($t0)
L8010EB4C:
        lw $t5, 12($t1)
L8010EB50:
        lw $t6, 12($t2)
L8010EB54:
        sw $t4, 4($a0)
L8010EB58:
        sw $t5, 16($a0)
L8010EB5C:
        sw $t6, 28($a0)
L8010EB60:
        sw $t8, 0($a0)
L8010EB64:
        jr $ra
L8010EB68:
        addiu $a0, $a0, 40
