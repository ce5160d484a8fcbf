# The guest code of the gouraud quad's level chain, 0x8010F50C-0x8010FA5B,
# rebuilt from its blocks and steps as translated/game/subdivision reads it;
# linked at 0x8010F50C.
        .set noreorder
        .set noat
        .text
first:
L8010F50C:
        addiu $a3, $a1, 120
L8010F510:
        addu $a2, $zero, $zero
L8010F514:
        lw $t0, 120($a3)
L8010F518:
        lw $t1, 124($a3)
L8010F51C:
        lw $t2, 128($a3)
L8010F520:
        lw $t3, 132($a3)
L8010F524:
        cfc2 $t8, $26
L8010F528:
        lw $t4, 20($t0)
L8010F52C:
        lw $t5, 20($t1)
L8010F530:
        sra $t8, $t8, 1
L8010F534:
        sltu $at, $t4, $t8
L8010F538:
        beq $at, $zero, L8010F56C
L8010F53C:
        lw $t6, 20($t2)
L8010F540:
        sltu $at, $t5, $t8
L8010F544:
        beq $at, $zero, L8010F56C
L8010F548:
        lw $t7, 20($t3)
L8010F54C:
        sltu $at, $t6, $t8
L8010F550:
        beq $at, $zero, L8010F56C
L8010F554:
        nop
L8010F558:
        sltu $at, $t7, $t8
L8010F55C:
        beq $at, $zero, L8010F56C
L8010F560:
        nop
L8010F564:
        jr $ra
L8010F568:
        addu $v0, $a0, $zero
L8010F56C:
        cfc2 $t9, $24
L8010F570:
        nop
L8010F574:
        lw $v0, 4($a1)
L8010F578:
        lw $v1, 8($a1)
L8010F57C:
        sra $t9, $t9, 16
L8010F580:
        srl $v0, $v0, 1
L8010F584:
        srl $v1, $v1, 1
L8010F588:
        addu $t8, $t9, $v0
L8010F58C:
        lh $t4, 16($t0)
L8010F590:
        lh $t5, 16($t1)
L8010F594:
        lh $t6, 16($t2)
L8010F598:
        lh $t7, 16($t3)
L8010F59C:
        slt $at, $t8, $t4
L8010F5A0:
        beq $at, $zero, L8010F5C8
L8010F5A4:
        slt $at, $t8, $t5
L8010F5A8:
        beq $at, $zero, L8010F5C8
L8010F5AC:
        slt $at, $t8, $t6
L8010F5B0:
        beq $at, $zero, L8010F5C8
L8010F5B4:
        slt $at, $t8, $t7
L8010F5B8:
        beq $at, $zero, L8010F5C8
L8010F5BC:
        nop
L8010F5C0:
        jr $ra
L8010F5C4:
        addu $v0, $a0, $zero
L8010F5C8:
        subu $t8, $t9, $v0
L8010F5CC:
        nop
L8010F5D0:
        slt $at, $t4, $t8
L8010F5D4:
        beq $at, $zero, L8010F5FC
L8010F5D8:
        slt $at, $t5, $t8
L8010F5DC:
        beq $at, $zero, L8010F5FC
L8010F5E0:
        slt $at, $t6, $t8
L8010F5E4:
        beq $at, $zero, L8010F5FC
L8010F5E8:
        slt $at, $t7, $t8
L8010F5EC:
        beq $at, $zero, L8010F5FC
L8010F5F0:
        nop
L8010F5F4:
        jr $ra
L8010F5F8:
        addu $v0, $a0, $zero
L8010F5FC:
        cfc2 $t9, $25
L8010F600:
        nop
L8010F604:
        sra $t9, $t9, 16
L8010F608:
        addu $t8, $t9, $v1
L8010F60C:
        lh $t4, 18($t0)
L8010F610:
        lh $t5, 18($t1)
L8010F614:
        lh $t6, 18($t2)
L8010F618:
        lh $t7, 18($t3)
L8010F61C:
        slt $at, $t8, $t4
L8010F620:
        beq $at, $zero, L8010F648
L8010F624:
        slt $at, $t8, $t5
L8010F628:
        beq $at, $zero, L8010F648
L8010F62C:
        slt $at, $t8, $t6
L8010F630:
        beq $at, $zero, L8010F648
L8010F634:
        slt $at, $t8, $t7
L8010F638:
        beq $at, $zero, L8010F648
L8010F63C:
        nop
L8010F640:
        jr $ra
L8010F644:
        addu $v0, $a0, $zero
L8010F648:
        subu $t8, $t9, $v1
L8010F64C:
        nop
L8010F650:
        slt $at, $t4, $t8
L8010F654:
        beq $at, $zero, L8010F67C
L8010F658:
        slt $at, $t5, $t8
L8010F65C:
        beq $at, $zero, L8010F67C
L8010F660:
        slt $at, $t6, $t8
L8010F664:
        beq $at, $zero, L8010F67C
L8010F668:
        slt $at, $t7, $t8
L8010F66C:
        beq $at, $zero, L8010F67C
L8010F670:
        nop
L8010F674:
        jr $ra
L8010F678:
        addu $v0, $a0, $zero
L8010F67C:
        lw $t8, 0($a1)
L8010F680:
        nop
L8010F684:
        addiu $t8, $t8, -1
L8010F688:
        sltiu $at, $t8, 7
L8010F68C:
        beq $at, $zero, L8010F910
L8010F690:
        lh $t4, 0($t0)
L8010F694:
        lh $t5, 0($t1)
L8010F698:
        lh $t6, 0($t2)
L8010F69C:
        lh $t7, 0($t3)
L8010F6A0:
        addu $t9, $t6, $t4
L8010F6A4:
        addu $v0, $t5, $t7
L8010F6A8:
        sra $t9, $t9, 1
L8010F6AC:
        sra $v0, $v0, 1
L8010F6B0:
        sh $v0, 48($a3)
L8010F6B4:
        sh $t9, 24($a3)
L8010F6B8:
        addu $t5, $t5, $t4
L8010F6BC:
        addu $t6, $t6, $t7
L8010F6C0:
        addu $t4, $t6, $t5
L8010F6C4:
        sra $t5, $t5, 1
L8010F6C8:
        sra $t6, $t6, 1
L8010F6CC:
        sra $t4, $t4, 2
L8010F6D0:
        sh $t5, 0($a3)
L8010F6D4:
        sh $t6, 72($a3)
L8010F6D8:
        sh $t4, 96($a3)
L8010F6DC:
        lh $t4, 2($t0)
L8010F6E0:
        lh $t5, 2($t1)
L8010F6E4:
        lh $t6, 2($t2)
L8010F6E8:
        lh $t7, 2($t3)
L8010F6EC:
        addu $t9, $t6, $t4
L8010F6F0:
        addu $v0, $t5, $t7
L8010F6F4:
        sra $t9, $t9, 1
L8010F6F8:
        sra $v0, $v0, 1
L8010F6FC:
        sh $v0, 50($a3)
L8010F700:
        sh $t9, 26($a3)
L8010F704:
        addu $t5, $t5, $t4
L8010F708:
        addu $t6, $t6, $t7
L8010F70C:
        addu $t4, $t6, $t5
L8010F710:
        sra $t5, $t5, 1
L8010F714:
        sra $t6, $t6, 1
L8010F718:
        sra $t4, $t4, 2
L8010F71C:
        sh $t5, 2($a3)
L8010F720:
        sh $t6, 74($a3)
L8010F724:
        sh $t4, 98($a3)
L8010F728:
        lh $t4, 4($t0)
L8010F72C:
        lh $t5, 4($t1)
L8010F730:
        lh $t6, 4($t2)
L8010F734:
        lh $t7, 4($t3)
L8010F738:
        addu $t9, $t6, $t4
L8010F73C:
        addu $v0, $t5, $t7
L8010F740:
        sra $t9, $t9, 1
L8010F744:
        sra $v0, $v0, 1
L8010F748:
        sh $v0, 52($a3)
L8010F74C:
        sh $t9, 28($a3)
L8010F750:
        addu $t5, $t5, $t4
L8010F754:
        addu $t6, $t6, $t7
L8010F758:
        addu $t4, $t6, $t5
L8010F75C:
        sra $t5, $t5, 1
L8010F760:
        sra $t6, $t6, 1
L8010F764:
        sra $t4, $t4, 2
L8010F768:
        sh $t5, 4($a3)
L8010F76C:
        sh $t6, 76($a3)
L8010F770:
        sh $t4, 100($a3)
L8010F774:
        lwc2 $0, 0($a3)
L8010F778:
        lwc2 $1, 4($a3)
L8010F77C:
        lwc2 $2, 24($a3)
L8010F780:
        lwc2 $3, 28($a3)
L8010F784:
        lwc2 $4, 96($a3)
L8010F788:
        lwc2 $5, 100($a3)
L8010F78C:
        .word 0x4A280030
L8010F790:
        lui $t9, 0xFEFE
L8010F794:
        ori $t9, $t9, 0xFEFE
L8010F798:
        lw $t4, 12($t0)
L8010F79C:
        lw $t6, 12($t2)
L8010F7A0:
        lw $t5, 12($t1)
L8010F7A4:
        lw $t7, 12($t3)
L8010F7A8:
        nop
L8010F7AC:
        xor $at, $t5, $t7
L8010F7B0:
        and $at, $at, $t9
L8010F7B4:
        srl $at, $at, 1
L8010F7B8:
        and $v0, $t5, $t7
L8010F7BC:
        addu $v0, $v0, $at
L8010F7C0:
        sll $v0, $v0, 8
L8010F7C4:
        swl $v0, 62($a3)
L8010F7C8:
        xor $at, $t4, $t6
L8010F7CC:
        and $at, $at, $t9
L8010F7D0:
        srl $at, $at, 1
L8010F7D4:
        and $v0, $t4, $t6
L8010F7D8:
        addu $v0, $v0, $at
L8010F7DC:
        sll $v0, $v0, 8
L8010F7E0:
        swl $v0, 38($a3)
L8010F7E4:
        xor $v0, $t4, $t5
L8010F7E8:
        and $at, $v0, $t9
L8010F7EC:
        srl $at, $at, 1
L8010F7F0:
        and $t4, $t4, $t5
L8010F7F4:
        addu $t4, $t4, $at
L8010F7F8:
        sll $at, $t4, 8
L8010F7FC:
        swl $at, 14($a3)
L8010F800:
        swc2 $12, 16($a3)
L8010F804:
        swc2 $13, 40($a3)
L8010F808:
        swc2 $14, 112($a3)
L8010F80C:
        swc2 $17, 20($a3)
L8010F810:
        swc2 $18, 44($a3)
L8010F814:
        swc2 $19, 116($a3)
L8010F818:
        lwc2 $0, 48($a3)
L8010F81C:
        lwc2 $1, 52($a3)
L8010F820:
        lwc2 $2, 72($a3)
L8010F824:
        lwc2 $3, 76($a3)
L8010F828:
        .word 0x4A280030
L8010F82C:
        xor $t5, $t6, $t7
L8010F830:
        and $at, $t5, $t9
L8010F834:
        srl $at, $at, 1
L8010F838:
        and $t6, $t6, $t7
L8010F83C:
        addu $t6, $t6, $at
L8010F840:
        sll $at, $t6, 8
L8010F844:
        swl $at, 86($a3)
L8010F848:
        xor $t7, $t4, $t6
L8010F84C:
        and $at, $t7, $t9
L8010F850:
        srl $at, $at, 1
L8010F854:
        and $v1, $t4, $t6
L8010F858:
        addu $v1, $v1, $at
L8010F85C:
        and $t5, $t5, $v0
L8010F860:
        and $t5, $t5, $t7
L8010F864:
        lui $at, 0x0101
L8010F868:
        ori $at, $at, 0x101
L8010F86C:
        and $t5, $t5, $at
L8010F870:
        addu $v1, $v1, $t5
L8010F874:
        sll $at, $v1, 8
L8010F878:
        swl $at, 110($a3)
L8010F87C:
        lui $at, 0x1F80
L8010F880:
        subu $v1, $a3, $at
L8010F884:
        addiu $v1, $v1, -745
L8010F888:
        sltiu $v1, $v1, 1024
L8010F88C:
        beq $a2, $t8, L8010F89C
L8010F890:
        addiu $a2, $a2, 1
L8010F894:
        beq $v1, $zero, L8010F918
L8010F898:
        nop
L8010F89C:
        addu $v1, $ra, $zero
L8010F8A0:
        swc2 $12, 64($a3)
L8010F8A4:
        swc2 $13, 88($a3)
L8010F8A8:
        lw $t0, 120($a3)
L8010F8AC:
        addu $t1, $a3, $zero
L8010F8B0:
        addiu $t2, $a3, 24
L8010F8B4:
        addiu $t3, $a3, 96
L8010F8B8:
        jal 0x8010F9E8
L8010F8BC:
        nop
L8010F8C0:
        lw $t0, 124($a3)
L8010F8C4:
        addiu $t1, $a3, 48
L8010F8C8:
        addu $t2, $a3, $zero
L8010F8CC:
        addiu $t3, $a3, 96
L8010F8D0:
        jal 0x8010F9E8
L8010F8D4:
        nop
L8010F8D8:
        lw $t0, 128($a3)
L8010F8DC:
        addiu $t1, $a3, 24
L8010F8E0:
        addiu $t2, $a3, 72
L8010F8E4:
        addiu $t3, $a3, 96
L8010F8E8:
        jal 0x8010F9E8
L8010F8EC:
        nop
L8010F8F0:
        lw $t0, 132($a3)
L8010F8F4:
        addiu $t1, $a3, 72
L8010F8F8:
        addiu $t2, $a3, 48
L8010F8FC:
        addiu $t3, $a3, 96
L8010F900:
        jal 0x8010F9E8
L8010F904:
        nop
L8010F908:
        addu $ra, $v1, $zero
L8010F90C:
        addiu $a2, $a2, -1
L8010F910:
        jr $ra
L8010F914:
        addu $v0, $a0, $zero
L8010F918:
        addiu $a3, $a3, 140
L8010F91C:
        sw $ra, 136($a3)
L8010F920:
        lw $t7, -20($a3)
L8010F924:
        addiu $t9, $a3, -140
L8010F928:
        addiu $v0, $a3, -116
L8010F92C:
        addiu $v1, $a3, -44
L8010F930:
        sw $t7, 120($a3)
L8010F934:
        sw $t9, 124($a3)
L8010F938:
        sw $v0, 128($a3)
L8010F93C:
        sw $v1, 132($a3)
L8010F940:
        swc2 $12, -76($a3)
L8010F944:
        swc2 $13, -52($a3)
L8010F948:
        swc2 $17, -72($a3)
L8010F94C:
        swc2 $18, -48($a3)
L8010F950:
        jal 0x8010F514
L8010F954:
        nop
L8010F958:
        lw $t7, -16($a3)
L8010F95C:
        addiu $t9, $a3, -92
L8010F960:
        addiu $v0, $a3, -140
L8010F964:
        addiu $v1, $a3, -44
L8010F968:
        sw $t7, 120($a3)
L8010F96C:
        sw $t9, 124($a3)
L8010F970:
        sw $v0, 128($a3)
L8010F974:
        sw $v1, 132($a3)
L8010F978:
        jal 0x8010F514
L8010F97C:
        nop
L8010F980:
        lw $t7, -12($a3)
L8010F984:
        addiu $t9, $a3, -116
L8010F988:
        addiu $v0, $a3, -68
L8010F98C:
        addiu $v1, $a3, -44
L8010F990:
        sw $t7, 120($a3)
L8010F994:
        sw $t9, 124($a3)
L8010F998:
        sw $v0, 128($a3)
L8010F99C:
        sw $v1, 132($a3)
L8010F9A0:
        jal 0x8010F514
L8010F9A4:
        nop
L8010F9A8:
        lw $t7, -8($a3)
L8010F9AC:
        addiu $t9, $a3, -68
L8010F9B0:
        addiu $v0, $a3, -92
L8010F9B4:
        addiu $v1, $a3, -44
L8010F9B8:
        sw $t7, 120($a3)
L8010F9BC:
        sw $t9, 124($a3)
L8010F9C0:
        sw $v0, 128($a3)
L8010F9C4:
        sw $v1, 132($a3)
L8010F9C8:
        jal 0x8010F514
L8010F9CC:
        nop
L8010F9D0:
        lw $ra, 136($a3)
L8010F9D4:
        nop
L8010F9D8:
        addiu $a3, $a3, -140
L8010F9DC:
        addiu $a2, $a2, -1
L8010F9E0:
        jr $ra
L8010F9E4:
        addu $v0, $a0, $zero
L8010F9E8:
        lbu $t4, 19($a1)
L8010F9EC:
        lw $t5, 16($t0)
L8010F9F0:
        sb $t4, 15($t0)
L8010F9F4:
        lw $t4, 12($t0)
L8010F9F8:
        lw $t6, 12($t1)
L8010F9FC:
        lw $t7, 16($t1)
L8010FA00:
        sw $t4, 4($a0)
L8010FA04:
        sw $t5, 8($a0)
L8010FA08:
        sw $t6, 12($a0)
L8010FA0C:
        sw $t7, 16($a0)
L8010FA10:
        lw $t4, 12($t2)
L8010FA14:
        lw $t5, 16($t2)
L8010FA18:
        lw $t6, 12($t3)
L8010FA1C:
        lw $t7, 16($t3)
L8010FA20:
        sw $t4, 20($a0)
L8010FA24:
        sw $t5, 24($a0)
L8010FA28:
        sw $t6, 28($a0)
L8010FA2C:
        sw $t7, 32($a0)
L8010FA30:
        lw $t9, 20($a1)
L8010FA34:
        nop
L8010FA38:
        sll $t4, $a0, 8
L8010FA3C:
        srl $t4, $t4, 8
L8010FA40:
        lw $t5, 0($t9)
L8010FA44:
        lui $t6, 0x0800
L8010FA48:
        sw $t4, 0($t9)
L8010FA4C:
        or $t5, $t5, $t6
L8010FA50:
        sw $t5, 0($a0)
L8010FA54:
        jr $ra
L8010FA58:
        addiu $a0, $a0, 36
