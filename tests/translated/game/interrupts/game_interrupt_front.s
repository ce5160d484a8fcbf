        .set noreorder
        .set noat
        .text
# Front end: start, through the service table.
        .org 0x0
func_801062FC:
        lui $v0, 0x8013
        lw $v0, 0x3C0C($v0)  # guest_service_table_pointer
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        lw $v0, 12($v0)
        nop
        jalr $ra, $v0
        nop
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
# Front end: install a handler, through the service table.
        .org 0x30
func_8010632C:
        lui $v0, 0x8013
        lw $v0, 0x3C0C($v0)  # guest_service_table_pointer
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        lw $v0, 8($v0)
        nop
        jalr $ra, $v0
        nop
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
# Front end: set a DMA completion callback, through the service table.
        .org 0x60
func_8010635C:
        lui $v0, 0x8013
        lw $v0, 0x3C0C($v0)  # guest_service_table_pointer
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        lw $v0, 4($v0)
        nop
        jalr $ra, $v0
        nop
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
# Front end: set vertical-blank callback 4 to a0, through the service table.
        .org 0x90
func_8010638C:
        lui $v0, 0x8013
        lw $v0, 0x3C0C($v0)  # guest_service_table_pointer
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        lw $v0, 20($v0)
        addu $a1, $a0, $zero
        addiu $a0, $zero, 4
        jalr $ra, $v0
        nop
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
# Front end: set a vertical-blank callback, through the service table.
        .org 0xC4
func_801063C0:
        lui $v0, 0x8013
        lw $v0, 0x3C0C($v0)  # guest_service_table_pointer
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        lw $v0, 20($v0)
        nop
        jalr $ra, $v0
        nop
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
# Front end: slot 4, unused here, through the service table.
        .org 0xF4
func_801063F0:
        lui $v0, 0x8013
        lw $v0, 0x3C0C($v0)  # guest_service_table_pointer
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        lw $v0, 16($v0)
        nop
        jalr $ra, $v0
        nop
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
# Front end: slot 6, unused here, through the service table.
        .org 0x124
func_80106420:
        lui $v0, 0x8013
        lw $v0, 0x3C0C($v0)  # guest_service_table_pointer
        addiu $sp, $sp, -24
        sw $ra, 16($sp)
        lw $v0, 24($v0)
        nop
        jalr $ra, $v0
        nop
        lw $ra, 16($sp)
        nop
        jr $ra
        addiu $sp, $sp, 24
# In-interrupt flag.
        .org 0x154
func_80106450:
        lui $v0, 0x8013
        lhu $v0, 0x2B86($v0)
        jr $ra
        nop
# I_MASK read.
        .org 0x164
func_80106460:
        lui $v0, 0x8013
        lw $v0, 0x3C14($v0)  # guest_interrupt_mask_pointer
        nop
        lhu $v0, 0($v0)
        jr $ra
        nop
# I_MASK exchange: the old mask back, the new one stored after the read.
        .org 0x17C
func_80106478:
        lui $v1, 0x8013
        lw $v1, 0x3C14($v1)
        nop
        lhu $v0, 0($v1)
        jr $ra
        sh $a0, 0($v1)
