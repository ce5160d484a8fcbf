# The card driver's step dispatchers of a sector read and write, their
# steps, one per card byte, with the exits they share, and the card check,
# 0x2B5C-0x350B: the image's own words; linked at 0x2B5C. The dispatchers
# find the steps in the ROM's tables at 0xBFC0A324 and 0xBFC0A358.
        .set noreorder
        .set noat
        .text
L2B5C:  addu    $a3, $zero, $zero       # a sector read's steps
        lui     $v0, 0
        lw      $a0, 0x4C58($v0)        # the current port
        lui     $v1, 0
        lw      $v1, 0x4C48($v1)        # the step number
        sll     $a2, $a0, 2
        lui     $v0, 0
        addu    $v0, $v0, $a2
        lw      $v0, 0x4C08($v0)        # the port's sector
        addiu   $v1, $v1, -1
        sltiu   $at, $v1, 13
        beq     $at, $zero, L2F38       # out of range: -1
        nop
L2B90:  sll     $v1, $v1, 2             # the step from the read table
        lui     $at, 0xBFC1
        addu    $at, $at, $v1
        lw      $a1, -0x5CDC($at)
        nop
        jr      $a1
        lui     $v1, 0x1F80
L2BAC:  sltu    $t0, $zero, $a0         # read step 1: select the port, send the address byte
        sll     $t0, $t0, 13
        lui     $at, 0
        sw      $t0, 0x4C60($at)
        ori     $t1, $t0, 0x1003
        sh      $t1, 0x104A($v1)
        lbu     $t2, 0x1040($v1)
        lui     $at, 0
        addu    $at, $at, $a2
        lw      $t3, 0x4C10($at)        # the device selector
        nop
        andi    $t3, $t3, 0xF
        addiu   $t3, $t3, 0x81
        sb      $t3, 0x1040($v1)
        lhu     $t4, 0x104A($v1)
        nop
        ori     $t4, $t4, 0x10
        sh      $t4, 0x104A($v1)
        lui     $at, 0xBF80
        addiu   $t5, $zero, -129
        sw      $t5, 0x1070($at)
        addiu   $t6, $zero, 1
        lui     $at, 0
        sw      $t6, 0x4C5C($at)        # the transfer is active
        nop
L2C10:  jr      $ra                     # the read steps' exit with 0
        addu    $v0, $zero, $zero
L2C18:  lbu     $t0, 0x1040($v1)        # read step 2: the command
        nop
        addiu   $t1, $zero, 0x52
        sb      $t1, 0x1040($v1)
L2C28:  lhu     $t2, 0x104A($v1)        # acknowledge the byte and the interrupt
        nop
        ori     $t2, $t2, 0x10
        sh      $t2, 0x104A($v1)
        lui     $at, 0xBF80
        addiu   $t3, $zero, -129
        sw      $t3, 0x1070($at)
        j       L2C10
        nop
L2C4C:  lbu     $t0, 0x1040($v1)        # read step 3: the card's flag byte
        nop
        sb      $zero, 0x1040($v1)
        lhu     $t1, 0x104A($v1)
        nop
        ori     $t1, $t1, 0x10
        sh      $t1, 0x104A($v1)
        lui     $at, 0xBF80
        addiu   $t2, $zero, -129
        sw      $t2, 0x1070($at)
        lui     $t3, 0
        lw      $t3, 0x4C44($t3)        # flag tests off
        nop
        bne     $t3, $zero, L2C10
        nop
L2C88:  andi    $v0, $t0, 8
        beq     $v0, $zero, L2F3C       # returns the 0
        nop
L2C94:  addiu   $sp, $sp, -24           # the card reports: the port ends here
        sw      $ra, 20($sp)
        lui     $at, 0
        addu    $at, $at, $a0
        addiu   $t0, $zero, 1
        sb      $t0, 0x4C4C($at)
        lui     $t1, 0
        lw      $t1, 0x4C58($t1)
        nop
        lui     $at, 0
        sw      $t1, 0x4C54($at)        # the event's port
        addiu   $t2, $zero, 0xA0
        jalr    $t2
        addiu   $t1, $zero, 0xAA
L2CCC:  lui     $a0, 0xF000
        addiu   $a1, $zero, 0x2000
        jal     0x2610
        ori     $a0, $a0, 0x11
L2CDC:  addiu   $t0, $zero, 1
        lui     $at, 0
        sw      $t0, 0x4C50($at)        # reported: the handler adds none
        lw      $ra, 20($sp)
        addiu   $v0, $zero, -1
        jr      $ra
        addiu   $sp, $sp, 24
L2CF8:  lbu     $t0, 0x1040($v1)        # read step 4: 0x5A
        sb      $zero, 0x1040($v1)
        lhu     $t1, 0x104A($v1)
        nop
        ori     $t1, $t1, 0x10
        sh      $t1, 0x104A($v1)
        lui     $at, 0xBF80
        addiu   $t2, $zero, -129
        sw      $t2, 0x1070($at)
        xori    $t0, $t0, 0x5A
        sltu    $v0, $zero, $t0
L2D24:  jr      $ra                     # 0 on a match, else -1
        subu    $v0, $zero, $v0
L2D2C:  lbu     $t0, 0x1040($v1)        # read step 5: 0x5D, the high address byte out
        nop
        sra     $t1, $v0, 8
        sb      $t1, 0x1040($v1)
L2D3C:  lhu     $t1, 0x104A($v1)
        xori    $t0, $t0, 0x5D
        ori     $t1, $t1, 0x10
        sh      $t1, 0x104A($v1)
        lui     $at, 0xBF80
        addiu   $t2, $zero, -129
        sw      $t2, 0x1070($at)
        j       L2D24
        sltu    $v0, $zero, $t0
L2D60:  lbu     $t0, 0x1040($v1)        # read step 6: the low address byte out
        andi    $t1, $v0, 0xFF
        sb      $t1, 0x1040($v1)
        j       L2C28
        nop
L2D74:  lbu     $t0, 0x1040($v1)        # read step 7
        nop
        sb      $zero, 0x1040($v1)
        j       L2C28
        nop
L2D88:  lbu     $t0, 0x1040($v1)        # read step 8: 0x5C
        sb      $zero, 0x1040($v1)
        lhu     $t1, 0x104A($v1)
        nop
        ori     $t1, $t1, 0x10
        sh      $t1, 0x104A($v1)
        lui     $at, 0xBF80
        addiu   $t2, $zero, -129
        sw      $t2, 0x1070($at)
        xori    $t0, $t0, 0x5C
        j       L2D24
        sltu    $v0, $zero, $t0
L2DB8:  lbu     $t0, 0x1040($v1)        # read step 9: 0x5D
        nop
        sb      $zero, 0x1040($v1)
        j       L2D3C
        nop
L2DCC:  lbu     $t0, 0x1040($v1)        # read step 10: the high address byte back
        sb      $zero, 0x1040($v1)
        lhu     $t1, 0x104A($v1)
        nop
        ori     $t1, $t1, 0x10
        sh      $t1, 0x104A($v1)
        lui     $at, 0xBF80
        addiu   $t2, $zero, -129
        sw      $t2, 0x1070($at)
        sra     $t3, $v0, 8
        andi    $t3, $t3, 0xFF
        bne     $t0, $t3, L2F38
        nop
L2E00:  xor     $t4, $t0, $v0           # the checksum starts with both address bytes
        andi    $t4, $t4, 0xFF
        lui     $at, 0
        addu    $at, $at, $a2
        sw      $t4, 0x4C20($at)
        lui     $at, 1
        addu    $at, $at, $a0
        sb      $zero, -0x5168($at)     # step 11's byte
        jr      $ra
        addu    $v0, $zero, $zero
L2E28:  lbu     $t0, 0x1040($v1)        # read step 11: the low address byte back
        lui     $at, 1
        addu    $at, $at, $a0
        lbu     $t1, -0x5168($at)
        nop
        sb      $t1, 0x1040($v1)
        lhu     $t2, 0x104A($v1)
        nop
        ori     $t2, $t2, 0x10
        sh      $t2, 0x104A($v1)
        lui     $at, 0xBF80
        addiu   $t3, $zero, -129
        sw      $t3, 0x1070($at)
        andi    $t4, $v0, 0xFF
        bne     $t0, $t4, L2F38
        lui     $at, 0
L2E68:  addiu   $t5, $zero, 1
        j       L2C10
        sw      $t5, 0x4C40($at)        # the data phase takes the bytes
L2E74:  lbu     $t0, 0x1040($v1)        # read step 12: the last data byte
        sb      $zero, 0x1040($v1)
        lhu     $t1, 0x104A($v1)
        nop
        ori     $t1, $t1, 0x10
        sh      $t1, 0x104A($v1)
        lui     $at, 0xBF80
        addiu   $t2, $zero, -129
        sw      $t2, 0x1070($at)
        lui     $at, 0
        addu    $at, $at, $a2
        lw      $t3, 0x4C28($at)        # the buffer
        nop
        addiu   $t3, $t3, 0x7F
        sb      $t0, 0($t3)
        lui     $at, 0
        addu    $at, $at, $a2
        lw      $t4, 0x4C20($at)
        nop
        xor     $t4, $t4, $t0
        sw      $t4, 0x4C20($at)
        jr      $ra
        addu    $v0, $zero, $zero
L2ED0:  lbu     $t0, 0x1040($v1)        # read step 13: the checksum, then the end byte
        sb      $zero, 0x1040($v1)
        lhu     $t1, 0x104A($v1)
        nop
        ori     $t1, $t1, 0x10
        sh      $t1, 0x104A($v1)
        lui     $at, 0xBF80
        addiu   $t2, $zero, -129
        sw      $t2, 0x1070($at)
        lui     $at, 0
        addu    $at, $at, $a2
        lw      $t3, 0x4C20($at)
        addiu   $t5, $zero, 0x47
        addiu   $t4, $zero, 2
        nop
        bne     $t0, $t3, L2F38
        nop
L2F14:  lhu     $t6, 0x1044($v1)        # the end byte arrives with no interrupt
        nop
        and     $t6, $t6, $t4
        beq     $t6, $zero, L2F14
        nop
L2F28:  lbu     $t7, 0x1040($v1)
        nop
        beq     $t7, $t5, L2F3C
        addiu   $v0, $zero, 1
L2F38:  addiu   $v0, $zero, -1          # the read steps' exit with -1
L2F3C:  jr      $ra
        nop
L2F44:  addu    $a3, $zero, $zero       # a sector write's steps
        lui     $v0, 0
        lw      $a0, 0x4C58($v0)        # the current port
        lui     $v1, 0
        lw      $v1, 0x4C48($v1)        # the step number
        sll     $a1, $a0, 2
        lui     $v0, 0
        addu    $v0, $v0, $a1
        lw      $v0, 0x4C08($v0)        # the port's sector
        addiu   $v1, $v1, -1
        sltiu   $at, $v1, 10
        beq     $at, $zero, L3304       # out of range: -1, no frame
        nop
L2F78:  sll     $v1, $v1, 2             # the step from the write table, in a frame of its own
        lui     $at, 0xBFC1
        addu    $at, $at, $v1
        lw      $a2, -0x5CA8($at)
        nop
        addiu   $sp, $sp, -24
        lui     $v1, 0x1F80
        jr      $a2
        sw      $ra, 20($sp)
L2F9C:  sltu    $t0, $zero, $a0         # write step 1: select the port, send the address byte
        sll     $t0, $t0, 13
        lui     $at, 0
        sw      $t0, 0x4C60($at)
        ori     $t1, $t0, 0x1003
        sh      $t1, 0x104A($v1)
        lbu     $t2, 0x1040($v1)
        lui     $at, 0
        addu    $at, $at, $a1
        lw      $t3, 0x4C10($at)        # the device selector
        nop
        andi    $t3, $t3, 0xF
        addiu   $t3, $t3, 0x81
        sb      $t3, 0x1040($v1)
        lhu     $t4, 0x104A($v1)
        nop
        ori     $t4, $t4, 0x10
        sh      $t4, 0x104A($v1)
        lui     $at, 0xBF80
        addiu   $t5, $zero, -129
        sw      $t5, 0x1070($at)
        addiu   $t6, $zero, 1
        lui     $at, 0
        sw      $t6, 0x4C5C($at)        # the transfer is active
        nop
L3000:  addu    $v0, $zero, $zero       # the write steps' exit with 0
L3004:  lw      $ra, 20($sp)            # the write steps' exit: the dispatcher's frame
L3008:  nop
L300C:  jr      $ra
L3010:  addiu   $sp, $sp, 24
L3014:  lui     $v0, 0x1F80             # write step 2: the command
L3018:  lbu     $t0, 0x1040($v0)
        addiu   $t1, $zero, 0x57
        sb      $t1, 0x1040($v0)
L3024:  lhu     $t2, 0x104A($v0)        # acknowledge the byte and the interrupt
        nop
        ori     $t2, $t2, 0x10
L3030:  sh      $t2, 0x104A($v0)
        lui     $at, 0xBF80
        addiu   $t3, $zero, -129
        sw      $t3, 0x1070($at)
L3040:  j       L3004
        addu    $v0, $zero, $zero
L3048:  lui     $v0, 0x1F80             # write step 3: the card's flag byte, kept for step 10
L304C:  lbu     $t0, 0x1040($v0)
        sb      $zero, 0x1040($v0)
        lhu     $t1, 0x104A($v0)
L3058:  nop
        ori     $t1, $t1, 0x10
L3060:  sh      $t1, 0x104A($v0)
        lui     $at, 0xBF80
        addiu   $t2, $zero, -129
        sw      $t2, 0x1070($at)
L3070:  lui     $v0, 1
        addiu   $v0, $v0, -0x516C
L3078:  addu    $v0, $v0, $a0
        sb      $t0, 0($v0)
        lui     $t3, 0
        lw      $t3, 0x4C44($t3)        # flag tests off
        nop
        bne     $t3, $zero, L3000
        andi    $t4, $t0, 8
L3094:  beq     $t4, $zero, L3000
        nop
L309C:  lui     $at, 0                  # the card reports: the port ends here
        addu    $at, $at, $a0
        addiu   $t5, $zero, 1
        sb      $t5, 0x4C4C($at)
        lui     $t6, 0
        lw      $t6, 0x4C58($t6)
        lui     $at, 0
        sw      $t6, 0x4C54($at)        # the event's port
        addiu   $t2, $zero, 0xA0
        jalr    $t2
        addiu   $t1, $zero, 0xAA
L30C8:  lui     $a0, 0xF000
        addiu   $a1, $zero, 0x2000
        jal     0x2610
        ori     $a0, $a0, 0x11
L30D8:  addiu   $t0, $zero, 1
        lui     $at, 0
        sw      $t0, 0x4C50($at)        # reported: the handler adds none
L30E4:  j       L3004                   # the write steps' exit with -1
        addiu   $v0, $zero, -1
L30EC:  lbu     $t0, 0x1040($v1)        # write step 4: 0x5A
        sb      $zero, 0x1040($v1)
        lhu     $t1, 0x104A($v1)
        nop
        ori     $t1, $t1, 0x10
        sh      $t1, 0x104A($v1)
        lui     $at, 0xBF80
        addiu   $t2, $zero, -129
        sw      $t2, 0x1070($at)
        xori    $t0, $t0, 0x5A
        sltu    $v0, $zero, $t0
L3118:  j       L3004                   # 0 on a match, else -1
        subu    $v0, $zero, $v0
L3120:  lbu     $t0, 0x1040($v1)        # write step 5: 0x5D, the high address byte out
        sra     $t1, $v0, 8
        sb      $t1, 0x1040($v1)
        lhu     $t2, 0x104A($v1)
L3130:  nop
        ori     $t2, $t2, 0x10
        sh      $t2, 0x104A($v1)
        lui     $at, 0xBF80
        addiu   $t3, $zero, -129
        sw      $t3, 0x1070($at)
        addiu   $t4, $zero, 0x5D
        nop
        bne     $t0, $t4, L30E4
        nop
L3158:  lui     $at, 0                  # the checksum starts with the high address byte
        addu    $at, $at, $a1
        j       L3000
        sw      $t1, 0x4C20($at)
L3168:  lbu     $t0, 0x1040($v1)        # write step 6: the low address byte out
        andi    $t1, $v0, 0xFF
        sb      $t1, 0x1040($v1)
        lhu     $t2, 0x104A($v1)
        nop
        ori     $t2, $t2, 0x10
        sh      $t2, 0x104A($v1)
        lui     $at, 0xBF80
        addiu   $t3, $zero, -129
        sw      $t3, 0x1070($at)
        lui     $at, 0
        addu    $at, $at, $a1
        lw      $t4, 0x4C20($at)
        nop
        xor     $t4, $t4, $t1
        sw      $t4, 0x4C20($at)
        addiu   $t5, $zero, 1
        lui     $at, 0
        sw      $t5, 0x4C40($at)        # the data phase sends the bytes
        j       L3000
        nop
L31BC:  lbu     $t0, 0x1040($v1)        # write step 7: the checksum out
        lbu     $t2, 0x1040($v1)
        lui     $at, 0
        addu    $at, $at, $a1
        lw      $t1, 0x4C20($at)
        nop
        andi    $t1, $t1, 0xFF
        sb      $t1, 0x1040($v1)
        j       L3024
        addu    $v0, $v1, $zero
L31E4:  lbu     $t0, 0x1040($v1)        # write step 8
        nop
        sb      $zero, 0x1040($v1)
        j       L3024
        addu    $v0, $v1, $zero
L31F8:  lbu     $t0, 0x1040($v1)        # write step 9: 0x5C
        sb      $zero, 0x1040($v1)
        lhu     $t1, 0x104A($v1)
        nop
        ori     $t1, $t1, 0x10
        sh      $t1, 0x104A($v1)
        lui     $at, 0xBF80
        addiu   $t2, $zero, -129
        sw      $t2, 0x1070($at)
        xori    $t0, $t0, 0x5C
        j       L3118
        sltu    $v0, $zero, $t0
L3228:  lbu     $t0, 0x1040($v1)        # write step 10: 0x5D, then the end byte
        sb      $zero, 0x1040($v1)
        lhu     $t1, 0x104A($v1)
        nop
        ori     $t1, $t1, 0x10
        sh      $t1, 0x104A($v1)
        lui     $at, 0xBF80
        addiu   $t2, $zero, -129
        sw      $t2, 0x1070($at)
        addiu   $t3, $zero, 0x5D
        addiu   $t4, $zero, 2
        bne     $t0, $t3, L30E4
        nop
L325C:  lhu     $t5, 0x1044($v1)        # the end byte arrives with no interrupt
        nop
        and     $t5, $t5, $t4
        beq     $t5, $zero, L325C
        lui     $t6, 0
L3270:  lw      $t6, 0x4C44($t6)        # flag tests off
        nop
        bne     $t6, $zero, L32E8
        lui     $at, 1
L3280:  addiu   $at, $at, -0x516C       # the flag byte step 3 kept
        addu    $a0, $a0, $at
        lbu     $t0, 0($a0)
        nop
        andi    $t0, $t0, 4
        beq     $t0, $zero, L32E8
        nop
L329C:  lui     $t1, 0                  # the card reports; the end byte still counts
        lw      $t1, 0x4C58($t1)
        nop
        lui     $at, 0
        sw      $t1, 0x4C54($at)        # the event's port
        lui     $at, 0
        addu    $at, $at, $t1
        addiu   $t2, $zero, 1
        sb      $t2, 0x4C4C($at)
        addiu   $t2, $zero, 0xA0
        jalr    $t2
        addiu   $t1, $zero, 0xAA
L32CC:  lui     $a0, 0xF000
        ori     $a1, $zero, 0x8001
        jal     0x2610
        ori     $a0, $a0, 0x11
L32DC:  addiu   $t0, $zero, 1
        lui     $at, 0
        sw      $t0, 0x4C50($at)        # reported: the handler adds none
L32E8:  lui     $t7, 0x1F80             # the end byte
        lbu     $t7, 0x1040($t7)
        addiu   $t8, $zero, 0x47
        bne     $t7, $t8, L30E4
        nop
L32FC:  j       L3004
        addiu   $v0, $zero, 1
L3304:  jr      $ra                     # out of range: -1, no frame
        addiu   $v0, $zero, -1
L330C:  lui     $v0, 0                  # the card check: is a card there, and clean?
        lw      $a0, 0x4C58($v0)        # the current port
        lui     $v1, 0
        lw      $v1, 0x4C48($v1)        # the step number
        lui     $t9, 0x1F80
        addiu   $at, $zero, 1
        beq     $v1, $at, L33A4
        sll     $a1, $a0, 2
L332C:    addiu   $at, $zero, 2
        beq     $v1, $at, L340C
        addiu   $at, $zero, 3
L3338:    beq     $v1, $at, L3440
        addiu   $at, $zero, 4
L3340:    bne     $v1, $at, L3394         # no such step: -1, nothing touched
        nop
L3348:    lbu     $t0, 0x1040($t9)        # step 4: 0x5A
        lui     $t1, 0
        lw      $t1, 0x4BFC($t1)        # its byte left out
        nop
        bne     $t1, $zero, L3364
        nop
L3360: sb     $zero, 0x1040($t9)
L3364: lhu     $t2, 0x104A($t9)
        nop
        ori     $t2, $t2, 0x10
        sh      $t2, 0x104A($t9)
        lui     $at, 0xBF80
        addiu   $t3, $zero, -129
        sw      $t3, 0x1070($at)
        addiu   $t4, $zero, 0x5A
        bne     $t0, $t4, L3394
        nop
L338C:  jr      $ra                     # a card answered
        addiu   $v0, $zero, 1
L3394:  jr      $ra                     # no card, or no such step
        addiu   $v0, $zero, -1
L339C:  jr      $ra
        addu    $v0, $zero, $zero
L33A4:    sltu    $t0, $zero, $a0         # step 1: select the port, send the address byte
        sll     $t0, $t0, 13
        lui     $at, 0
        sw      $t0, 0x4C60($at)
        ori     $t1, $t0, 0x1003
        sh      $t1, 0x104A($t9)
        lbu     $t2, 0x1040($t9)
        lui     $at, 0
        addu    $at, $at, $a1
        lw      $t3, 0x4C10($at)        # the device selector
        nop
        andi    $t3, $t3, 0xF
        addiu   $t3, $t3, 0x81
        sb      $t3, 0x1040($t9)
        lhu     $t4, 0x104A($t9)
        nop
        ori     $t4, $t4, 0x10
        sh      $t4, 0x104A($t9)
        lui     $at, 0xBF80
        addiu   $t5, $zero, -129
        sw      $t5, 0x1070($at)
        addiu   $t6, $zero, 1
        lui     $at, 0
        sw      $t6, 0x4C5C($at)        # the transfer is active
        jr      $ra
        addu    $v0, $zero, $zero
L340C:    lbu     $t0, 0x1040($t9)        # step 2: the read command
        nop
        addiu   $t1, $zero, 0x52
        sb      $t1, 0x1040($t9)
        lhu     $t2, 0x104A($t9)
        nop
        ori     $t2, $t2, 0x10
        sh      $t2, 0x104A($t9)
        lui     $at, 0xBF80
        addiu   $t3, $zero, -129
        sw      $t3, 0x1070($at)
        jr      $ra
        addu    $v0, $zero, $zero
L3440:    lbu     $t0, 0x1040($t9)        # step 3: the card's flag byte
        nop
        sb      $zero, 0x1040($t9)
        lhu     $t2, 0x104A($t9)
        nop
        ori     $t2, $t2, 0x10
        sh      $t2, 0x104A($t9)
        lui     $at, 0xBF80
        addiu   $t3, $zero, -129
        sw      $t3, 0x1070($at)
        lui     $t4, 0
        lw      $t4, 0x4C44($t4)        # flag tests off
        andi    $t5, $t0, 0xC
        bne     $t4, $zero, L339C
        nop
L347C:   beq     $t5, $zero, L339C
        andi    $t6, $t0, 4
L3484:   addiu   $sp, $sp, -24           # the card reports: the port ends here
        sw      $ra, 20($sp)
        lui     $at, 0
        addu    $at, $at, $a0
        addiu   $t7, $zero, 1
        sb      $t7, 0x4C4C($at)
        lui     $t8, 0
        lw      $t8, 0x4C58($t8)
        nop
        lui     $at, 0
        sw      $t8, 0x4C54($at)        # the event's port
        beq     $t6, $zero, L34F4
        addiu   $t2, $zero, 0xA0
L34B8:  ori     $t3, $zero, 0x8000      # bit 2: the card failed
        sw      $t3, 16($sp)            # the event specifier, kept over the call
        jalr    $t2
        addiu   $t1, $zero, 0xA8
L34C8:  lw      $a1, 16($sp)
        lui     $a0, 0xF000
        jal     0x2610
        ori     $a0, $a0, 0x11
L34D8:  addiu   $t0, $zero, 1
        lui     $at, 0
        sw      $t0, 0x4C50($at)        # reported: the handler adds none
        lw      $ra, 20($sp)
        addiu   $v0, $zero, -1
        jr      $ra
        addiu   $sp, $sp, 24
L34F4:  addiu   $t3, $zero, 0x2000      # bit 3 alone: a new card
        sw      $t3, 16($sp)
        jalr    $t2
        addiu   $t1, $zero, 0xAA
L3504:  j       L34C8
        nop
