        .set noreorder
        .set noat
        .text
# The sequence volume accessors, 0x80104DF0-0x80104EE3.
#@file Reading a sequence's left and right volumes.
#@fn Both volumes of sequence a0 to the half-words at a1 and a2; the source
#@fn word read back.
func_80104DF0:
        lui $at, 0x801B
        sh $a0, -0x5B0C($at)           # guest_note_source
        andi $v0, $a0, 0xFF
        sll $v0, $v0, 2
        lui $v1, 0x801B
        addu $v1, $v1, $v0
        lw $v1, -0x6BB8($v1)           # the slot's records in guest_sequence_table
        andi $a0, $a0, 0xFFFF
        srl $a0, $a0, 8
        sll $a3, $a0, 7
        sll $v0, $a0, 5
        addu $a3, $a3, $v0
        sll $v0, $a0, 4
        addu $a3, $a3, $v0
        addu $v1, $v1, $a3             # + 176 x the record index
        lhu $v0, 88($v1)
        nop
        sh $v0, 0($a1)
        lhu $v0, 90($v1)
        nop
        sh $v0, 0($a2)
        lh $v0, -0x5B0C($at)
        nop
        jr $ra
        nop
#@fn The left volume of sequence a0.
func_80104E54:
        lui $at, 0x801B
        sh $a0, -0x5B0C($at)
        andi $v0, $a0, 0xFF
        sll $v0, $v0, 2
        lui $v1, 0x801B
        addu $v1, $v1, $v0
        lw $v1, -0x6BB8($v1)           # the slot's records in guest_sequence_table
        andi $a0, $a0, 0xFFFF
        srl $a0, $a0, 8
        sll $a3, $a0, 7
        sll $v0, $a0, 5
        addu $a3, $a3, $v0
        sll $v0, $a0, 4
        addu $a3, $a3, $v0
        addu $v1, $v1, $a3             # + 176 x the record index
        lh $v0, 88($v1)
        jr $ra
        nop
#@fn The right volume of sequence a0.
func_80104E9C:
        lui $at, 0x801B
        sh $a0, -0x5B0C($at)
        andi $v0, $a0, 0xFF
        sll $v0, $v0, 2
        lui $v1, 0x801B
        addu $v1, $v1, $v0
        lw $v1, -0x6BB8($v1)           # the slot's records in guest_sequence_table
        andi $a0, $a0, 0xFFFF
        srl $a0, $a0, 8
        sll $a3, $a0, 7
        sll $v0, $a0, 5
        addu $a3, $a3, $v0
        sll $v0, $a0, 4
        addu $a3, $a3, $v0
        addu $v1, $v1, $a3             # + 176 x the record index
        lh $v0, 90($v1)
        jr $ra
        nop
