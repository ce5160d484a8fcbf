        .set noreorder
        .set noat
        .text
# The file search, the name match and the path-table and directory caches.
        .org 0x0
func_80108E1C:
        addiu $sp, $sp, -80
        sw $s0, 48($sp)
        sw $s1, 52($sp)
        sw $s2, 56($sp)
        sw $s3, 60($sp)
        sw $s4, 64($sp)
        sw $s5, 68($sp)
        sw $s6, 72($sp)
        sw $ra, 76($sp)
        addu $s0, $a0, $zero  # the caller's record
        addu $s1, $a1, $zero  # the path
        lui $v0, 0x8013
        lw $v1, 0x4060($v0)
        lw $v0, 0x3D58($v0)
        nop
        beq $v1, $v0, l08E1C_current
        nop
        jal 0x80109114  # the shell was opened since the path table was read
        nop
        beq $v0, $zero, l08E1C_fail
        lui $v0, 0x8013
        lw $v0, 0x3D58($v0)
        lui $at, 0x8013
        sw $v0, 0x4060($at)
l08E1C_current:
        lbu $v1, 0($s1)
        addiu $v0, $zero, 0x5C
        bne $v1, $v0, l08E1C_fail
        addu $s2, $s1, $zero  # p
        sb $zero, 16($sp)
        addiu $s4, $zero, 1  # directory
        addu $s5, $zero, $zero  # level
        addiu $s6, $sp, 47  # room for 31 bytes and the NUL
l08E1C_component:
        addiu $s3, $sp, 16  # q
l08E1C_copy:
        lbu $v0, 0($s2)
        addiu $v1, $zero, 0x5C
        beq $v0, $v1, l08E1C_separator
        nop
        beq $v0, $zero, l08E1C_named
        nop
        beq $s3, $s6, l08E1C_unnamed  # a component too long for the buffer
        nop
        sb $v0, 0($s3)
        addiu $s2, $s2, 1
        j l08E1C_copy
        addiu $s3, $s3, 1
l08E1C_separator:
        addiu $s2, $s2, 1
        sb $zero, 0($s3)
        addu $a0, $s4, $zero
        jal 0x801093D8
        addiu $a1, $sp, 16
        addiu $v1, $zero, -1
        bne $v0, $v1, l08E1C_directory
        addu $s4, $v0, $zero
        j l08E1C_named
        sb $zero, 16($sp)
l08E1C_directory:
        addiu $s5, $s5, 1
        slti $v0, $s5, 8
        bne $v0, $zero, l08E1C_component
        nop
l08E1C_named:
        slti $v0, $s5, 8
        bne $v0, $zero, l08E1C_shallow
        lui $v0, 0x8013
        lw $v0, 0x3D4C($v0)
        nop
        blez $v0, l08E1C_fail
        addu $a1, $s1, $zero
        addu $a2, $s5, $zero
        lui $a0, 0x800E
        jal 0x801282DC
        addiu $a0, $a0, 0x2648
        j l08E1C_fail
        nop
l08E1C_shallow:
        lbu $v1, 16($sp)
        nop
        bne $v1, $zero, l08E1C_directory_load
        nop
l08E1C_unnamed:
        lui $v0, 0x8013
        lw $v0, 0x3D4C($v0)
        nop
        blez $v0, l08E1C_fail
        addu $a1, $s1, $zero
        lui $a0, 0x800E
        jal 0x801282DC
        addiu $a0, $a0, 0x2664
        j l08E1C_fail
        nop
l08E1C_directory_load:
        sb $zero, 0($s3)
        jal 0x8010947C
        addu $a0, $s4, $zero
        addiu $v1, $zero, 1
        beq $v0, $v1, l08E1C_loaded  # an unreadable directory fails the search too
        lui $v0, 0x8013
        lw $v0, 0x3D4C($v0)
        nop
        blez $v0, l08E1C_fail
        lui $a0, 0x800E
        jal 0x801282DC
        addiu $a0, $a0, 0x267C
        j l08E1C_fail
        nop
l08E1C_loaded:
        lw $v0, 0x3D4C($v0)
        nop
        slti $v0, $v0, 2
        bne $v0, $zero, l08E1C_scan
        lui $a0, 0x800E
        addiu $a0, $a0, 0x2698
        jal 0x801282DC
        addiu $a1, $sp, 16
l08E1C_scan:
        lui $s2, 0x801B
        addiu $s2, $s2, -0x58B8  # directory cache entry
        addu $s3, $zero, $zero
l08E1C_entry:
        lbu $v0, 8($s2)
        nop
        beq $v0, $zero, l08E1C_missing
        addiu $a0, $s2, 8
        jal 0x801090F4
        addiu $a1, $sp, 16
        bne $v0, $zero, l08E1C_match
        addiu $s3, $s3, 1
        slti $v0, $s3, 64
        bne $v0, $zero, l08E1C_entry
        addiu $s2, $s2, 24
l08E1C_missing:
        lui $v0, 0x8013
        lw $v0, 0x3D4C($v0)
        nop
        blez $v0, l08E1C_fail
        lui $a0, 0x800E
        addiu $a0, $a0, 0x26C4
        jal 0x801282DC
        addiu $a1, $sp, 16
        j l08E1C_fail
        nop
l08E1C_match:
        lui $v0, 0x8013
        lw $v0, 0x3D4C($v0)
        nop
        slti $v0, $v0, 2
        bne $v0, $zero, l08E1C_copy_out
        lui $a0, 0x800E
        addiu $a0, $a0, 0x26B8
        jal 0x801282DC
        addiu $a1, $sp, 16
l08E1C_copy_out:
        lw $v0, 0($s2)
        lw $v1, 4($s2)
        lw $a0, 8($s2)
        lw $a1, 12($s2)
        sw $v0, 0($s0)
        sw $v1, 4($s0)
        sw $a0, 8($s0)
        sw $a1, 12($s0)
        lw $v0, 16($s2)
        lw $v1, 20($s2)
        sw $v0, 16($s0)
        sw $v1, 20($s0)
        j l08E1C_exit
        addu $v0, $s2, $zero
l08E1C_fail:
        addu $v0, $zero, $zero
l08E1C_exit:
        lw $ra, 76($sp)
        lw $s6, 72($sp)
        lw $s5, 68($sp)
        lw $s4, 64($sp)
        lw $s3, 60($sp)
        lw $s2, 56($sp)
        lw $s1, 52($sp)
        lw $s0, 48($sp)
        jr $ra
        addiu $sp, $sp, 80
        .org 0x2D8
func_801090F4:
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        jal 0x8012827C
        addiu $a2, $zero, 12
        lw $ra, 16($sp)
        sltiu $v0, $v0, 1
        jr $ra
        addiu $sp, $sp, 24
        .org 0x2F8
func_80109114:
        addiu $sp, $sp, -64
        sw $s0, 32($sp)
        sw $s1, 36($sp)
        sw $s2, 40($sp)
        sw $s3, 44($sp)
        sw $s4, 48($sp)
        sw $ra, 52($sp)
        addiu $a0, $zero, 1
        addiu $a1, $zero, 16
        lui $a2, 0x801B
        jal 0x80109718
        addiu $a2, $a2, -0x3CB8  # the sector buffer
        addiu $v1, $zero, 1
        beq $v0, $v1, l09114_descriptor
        lui $v0, 0x8013
        lw $v0, 0x3D4C($v0)
        nop
        blez $v0, l09114_fail
        lui $a0, 0x800E
        jal 0x801282DC
        addiu $a0, $a0, 0x26D4
        j l09114_fail
        nop
l09114_descriptor:
        lui $a0, 0x801B
        addiu $a0, $a0, -0x3CB7
        lui $a1, 0x800E
        addiu $a1, $a1, 0x2700
        jal 0x8012827C
        addiu $a2, $zero, 5
        beq $v0, $zero, l09114_identified
        lui $v0, 0x8013
        lw $v0, 0x3D4C($v0)
        nop
        blez $v0, l09114_fail
        lui $a0, 0x800E
        jal 0x801282DC
        addiu $a0, $a0, 0x2708
        j l09114_fail
        nop
l09114_identified:
        lui $v0, 0x801B
        addiu $v0, $v0, -0x3CB8
        lwl $a1, 143($v0)
        lwr $a1, 140($v0)  # the path table's first sector
        nop
        sw $a1, 24($sp)
        addiu $a0, $zero, 1
        lui $a2, 0x801B
        jal 0x80109718
        addiu $a2, $a2, -0x3CB8
        addiu $v1, $zero, 1
        beq $v0, $v1, l09114_table
        lui $v0, 0x8013
        lw $v0, 0x3D4C($v0)
        nop
        blez $v0, l09114_fail
        lui $a0, 0x800E
        lw $a1, 24($sp)
        jal 0x801282DC
        addiu $a0, $a0, 0x2738
        j l09114_fail
        nop
l09114_table:
        lw $v0, 0x3D4C($v0)
        nop
        slti $v0, $v0, 2
        bne $v0, $zero, l09114_parse
        lui $a0, 0x800E
        jal 0x801282DC
        addiu $a0, $a0, 0x275C
l09114_parse:
        lui $s0, 0x801B
        addiu $s0, $s0, -0x3CB8  # p
        lui $s1, 0x801B
        addiu $s1, $s1, -0x52B8  # entry i
        addu $s2, $zero, $zero  # i
l09114_record:
        lbu $s3, 0($s0)  # identifier length
        lui $v1, 0x801B
        beq $s3, $zero, l09114_marker
        addiu $v1, $v1, -0x34B8
        addu $v0, $s0, $s3
        addiu $v0, $v0, 8
        sltu $v0, $v1, $v0
        bne $v0, $zero, l09114_marker  # a record running past the sector ends the table
        nop
        lwl $v0, 5($s0)
        lwr $v0, 2($s0)
        nop
        swl $v0, 11($s1)
        swr $v0, 8($s1)
        addiu $v0, $s2, 1
        sw $v0, 0($s1)
        lbu $v0, 6($s0)
        nop
        sw $v0, 4($s1)
        sltiu $v0, $s3, 32
        bne $v0, $zero, l09114_fits
        addu $s4, $s3, $zero
        addiu $s4, $zero, 31  # the name keeps 31 bytes and its NUL
l09114_fits:
        addiu $a0, $s1, 12
        addiu $a1, $s0, 8
        jal 0x8012829C
        addu $a2, $s4, $zero
        addu $v0, $s1, $s4
        sb $zero, 12($v0)
        andi $v1, $s3, 1
        addiu $v0, $s3, 8
        addu $v0, $v0, $v1
        addu $s0, $s0, $v0
        lui $v0, 0x8013
        lw $v0, 0x3D4C($v0)
        nop
        slti $v0, $v0, 2
        bne $v0, $zero, l09114_counted
        nop
        lw $a1, 8($s1)
        lw $a2, 0($s1)
        lw $a3, 4($s1)
        addiu $v0, $s1, 12
        sw $v0, 16($sp)
        lui $a0, 0x800E
        jal 0x801282DC
        addiu $a0, $a0, 0x277C
l09114_counted:
        addiu $s2, $s2, 1
        addiu $v0, $zero, 128
        beq $s2, $v0, l09114_loaded  # a full cache keeps no marker
        addiu $s1, $s1, 44
        lui $v0, 0x801B
        addiu $v0, $v0, -0x34B8
        sltu $v0, $s0, $v0
        bne $v0, $zero, l09114_record
        nop
l09114_marker:
        sw $zero, 4($s1)
l09114_loaded:
        lui $at, 0x8013
        sw $zero, 0x405C($at)  # no directory cached any more
        lui $v0, 0x8013
        lw $v0, 0x3D4C($v0)
        nop
        slti $v0, $v0, 2
        bne $v0, $zero, l09114_done
        addu $a1, $s2, $zero
        lui $a0, 0x800E
        jal 0x801282DC
        addiu $a0, $a0, 0x2790
l09114_done:
        j l09114_exit
        addiu $v0, $zero, 1
l09114_fail:
        addu $v0, $zero, $zero
l09114_exit:
        lw $ra, 52($sp)
        lw $s4, 48($sp)
        lw $s3, 44($sp)
        lw $s2, 40($sp)
        lw $s1, 36($sp)
        lw $s0, 32($sp)
        jr $ra
        addiu $sp, $sp, 64
        .org 0x5BC
func_801093D8:
        addiu $sp, $sp, -40
        sw $s0, 16($sp)
        sw $s1, 20($sp)
        sw $s2, 24($sp)
        sw $s3, 28($sp)
        sw $ra, 32($sp)
        addu $s2, $a0, $zero  # parent
        addu $s3, $a1, $zero  # name
        lui $s1, 0x801B
        addiu $s1, $s1, -0x52B8
        addu $s0, $zero, $zero
l093D8_entry:
        lw $v0, 4($s1)
        nop
        beq $v0, $zero, l093D8_none  # the end marker
        nop
        bne $v0, $s2, l093D8_next
        addu $a0, $s3, $zero
        jal 0x8012826C
        addiu $a1, $s1, 12
        beq $v0, $zero, l093D8_found
        addiu $v0, $s0, 1
l093D8_next:
        addiu $s0, $s0, 1
        slti $v0, $s0, 128
        bne $v0, $zero, l093D8_entry
        addiu $s1, $s1, 44
l093D8_none:
        addiu $v0, $zero, -1
l093D8_found:
        lw $ra, 32($sp)
        lw $s3, 28($sp)
        lw $s2, 24($sp)
        lw $s1, 20($sp)
        lw $s0, 16($sp)
        jr $ra
        addiu $sp, $sp, 40
        .org 0x660
func_8010947C:
        addiu $sp, $sp, -64
        sw $s0, 32($sp)
        sw $s1, 36($sp)
        sw $s2, 40($sp)
        sw $s3, 44($sp)
        sw $s4, 48($sp)
        sw $s5, 52($sp)
        sw $ra, 56($sp)
        addu $s3, $a0, $zero  # directory number
        lui $v0, 0x8013
        lw $v0, 0x405C($v0)
        nop
        beq $v0, $a0, l0947C_exit
        addiu $v0, $zero, 1
        sll $v0, $a0, 1
        addu $v0, $v0, $a0
        sll $v0, $v0, 2
        subu $v0, $v0, $a0
        sll $v0, $v0, 2  # 44 d
        lui $at, 0x801B
        addu $at, $at, $v0
        lw $a1, -0x52DC($at)  # sector of path-table entry d - 1
        addiu $a0, $zero, 1
        lui $a2, 0x801B
        jal 0x80109718
        addiu $a2, $a2, -0x3CB8
        addiu $v1, $zero, 1
        beq $v0, $v1, l0947C_read
        lui $v0, 0x8013
        lw $v0, 0x3D4C($v0)
        nop
        blez $v0, l0947C_unread
        lui $a0, 0x800E
        jal 0x801282DC
        addiu $a0, $a0, 0x27B4
l0947C_unread:
        j l0947C_exit
        addiu $v0, $zero, -1
l0947C_read:
        lw $v0, 0x3D4C($v0)
        nop
        slti $v0, $v0, 2
        bne $v0, $zero, l0947C_parse
        lui $a0, 0x800E
        jal 0x801282DC
        addiu $a0, $a0, 0x27D4
l0947C_parse:
        lui $s0, 0x801B
        addiu $s0, $s0, -0x3CB8  # p
        lui $s1, 0x801B
        addiu $s1, $s1, -0x58B8  # entry j
        addu $s2, $zero, $zero  # j
l0947C_record:
        lbu $s4, 0($s0)  # record length
        nop
        beq $s4, $zero, l0947C_parsed
        nop
        lwl $a0, 5($s0)
        lwr $a0, 2($s0)
        nop
        sw $a0, 24($sp)
        jal 0x80107538
        addu $a1, $s1, $zero
        lwl $v0, 13($s0)
        lwr $v0, 10($s0)
        nop
        swl $v0, 7($s1)
        swr $v0, 4($s1)  # size
        bne $s2, $zero, l0947C_second
        addiu $v0, $zero, 1
        lui $v0, 0x800E
        lhu $v0, 0x27F0($v0)
        j l0947C_named
        sh $v0, 8($s1)
l0947C_second:
        bne $s2, $v0, l0947C_identifier
        lui $v0, 0x800E
        lhu $v1, 0x27F4($v0)
        lbu $v0, 0x27F6($v0)
        sh $v1, 8($s1)
        j l0947C_named
        sb $v0, 10($s1)
l0947C_identifier:
        lbu $s5, 32($s0)
        nop
        sltiu $v0, $s5, 16
        bne $v0, $zero, l0947C_fits
        nop
        addiu $s5, $zero, 15  # the name keeps 15 bytes and its NUL
l0947C_fits:
        addiu $a0, $s1, 8
        addiu $a1, $s0, 33
        jal 0x8012829C
        addu $a2, $s5, $zero
        addu $v0, $s1, $s5
        sb $zero, 8($v0)
l0947C_named:
        lui $v0, 0x8013
        lw $v0, 0x3D4C($v0)
        nop
        slti $v0, $v0, 2
        bne $v0, $zero, l0947C_advance
        nop
        lbu $a1, 0($s1)
        lbu $a2, 1($s1)
        lbu $a3, 2($s1)
        lw $v0, 4($s1)
        addiu $v1, $s1, 8
        sw $v0, 16($sp)
        sw $v1, 20($sp)
        lui $a0, 0x800E
        jal 0x801282DC
        addiu $a0, $a0, 0x27F8
l0947C_advance:
        addiu $s2, $s2, 1
        addu $s0, $s0, $s4
        slti $v0, $s2, 64
        beq $v0, $zero, l0947C_parsed
        addiu $s1, $s1, 24
        lui $v0, 0x801B
        addiu $v0, $v0, -0x34B8
        sltu $v0, $s0, $v0
        bne $v0, $zero, l0947C_record
        nop
l0947C_parsed:
        lui $at, 0x8013
        sw $s3, 0x405C($at)
        slti $v0, $s2, 64
        beq $v0, $zero, l0947C_listed
        nop
        sb $zero, 8($s1)  # the marker behind the last record
l0947C_listed:
        lui $v0, 0x8013
        lw $v0, 0x3D4C($v0)
        nop
        slti $v0, $v0, 2
        bne $v0, $zero, l0947C_done
        addu $a1, $s2, $zero
        lui $a0, 0x800E
        jal 0x801282DC
        addiu $a0, $a0, 0x2814
l0947C_done:
        addiu $v0, $zero, 1
l0947C_exit:
        lw $ra, 56($sp)
        lw $s5, 52($sp)
        lw $s4, 48($sp)
        lw $s3, 44($sp)
        lw $s2, 40($sp)
        lw $s1, 36($sp)
        lw $s0, 32($sp)
        jr $ra
        addiu $sp, $sp, 64
        .org 0x8FC
func_80109718:
        addiu $sp, $sp, -40
        sw $s0, 24($sp)
        sw $s1, 28($sp)
        sw $ra, 32($sp)
        addu $s0, $a0, $zero
        addu $s1, $a2, $zero
        addu $a0, $a1, $zero
        jal 0x80107538
        addiu $a1, $sp, 16
        addiu $a0, $zero, 2
        addiu $a1, $sp, 16
        jal 0x801070D8
        addu $a2, $zero, $zero
        addu $a0, $s0, $zero
        addu $a1, $s1, $zero
        jal 0x80109D4C
        addiu $a2, $zero, 0x80
        addu $a0, $zero, $zero
        jal 0x80109E4C
        addu $a1, $zero, $zero
        sltiu $v0, $v0, 1
        lw $ra, 32($sp)
        lw $s1, 28($sp)
        lw $s0, 24($sp)
        jr $ra
        addiu $sp, $sp, 40
