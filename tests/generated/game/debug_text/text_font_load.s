# The guest code of the debug-text colour-table uploads, 0x80121374-0x8012143B,
# and of the font load, 0x8012156C-0x8012160B, as
# generated/game/debug_text/text_font_load.cpp reads it; linked at 0x80121374.
# The image transfer, the id builders, the image upload and the memory fill
# are the test's stubs.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0
L80121374: addiu $sp, $sp, -40
L80121378: sw $s0, 24($sp)
L8012137C: addu $s0, $a1, $zero
L80121380: sw $s1, 28($sp)
L80121384: addu $s1, $a2, $zero
L80121388: sw $ra, 32($sp)
L8012138C: sh $s0, 16($sp)
L80121390: sh $s1, 18($sp)
L80121394: addiu $v0, $zero, 256
L80121398: sh $v0, 20($sp)
L8012139C: addiu $v0, $zero, 1
L801213A0: sh $v0, 22($sp)
L801213A4: addu $a1, $a0, $zero
L801213A8: addiu $a0, $sp, 16
L801213AC: jal 0x801225D4
L801213B0: nop
L801213B4: addu $a0, $s0, $zero
L801213B8: jal 0x80124FFC
L801213BC: addu $a1, $s1, $zero
L801213C0: andi $v0, $v0, 0xFFFF
L801213C4: lw $ra, 32($sp)
L801213C8: lw $s1, 28($sp)
L801213CC: lw $s0, 24($sp)
L801213D0: jr $ra
L801213D4: addiu $sp, $sp, 40
L801213D8: addiu $sp, $sp, -40
L801213DC: sw $s0, 24($sp)
L801213E0: addu $s0, $a1, $zero
L801213E4: sw $s1, 28($sp)
L801213E8: addu $s1, $a2, $zero
L801213EC: sw $ra, 32($sp)
L801213F0: sh $s0, 16($sp)
L801213F4: sh $s1, 18($sp)
L801213F8: addiu $v0, $zero, 16
L801213FC: sh $v0, 20($sp)
L80121400: addiu $v0, $zero, 1
L80121404: sh $v0, 22($sp)
L80121408: addu $a1, $a0, $zero
L8012140C: addiu $a0, $sp, 16
L80121410: jal 0x801225D4
L80121414: nop
L80121418: addu $a0, $s0, $zero
L8012141C: jal 0x80124FFC
L80121420: addu $a1, $s1, $zero
L80121424: andi $v0, $v0, 0xFFFF
L80121428: lw $ra, 32($sp)
L8012142C: lw $s1, 28($sp)
L80121430: lw $s0, 24($sp)
L80121434: jr $ra
L80121438: addiu $sp, $sp, 40
        .org    0x1F8
L8012156C: addiu $sp, $sp, -40
L80121570: sw $s0, 28($sp)
L80121574: sw $s1, 32($sp)
L80121578: addu $s0, $a0, $zero
L8012157C: addu $s1, $a1, $zero
L80121580: sw $ra, 36($sp)
L80121584: lui $a0, 0x8014
L80121588: addiu $a0, $a0, -0x653C
L8012158C: addu $a1, $s0, $zero
L80121590: addiu $a2, $s1, 128
L80121594: sw $s1, 16($sp)
L80121598: jal L801213D8
L8012159C: nop
L801215A0: lui $at, 0x801B
L801215A4: sh $v0, 0x12FA($at)
L801215A8: addiu $v0, $zero, 128
L801215AC: sw $v0, 20($sp)
L801215B0: addiu $v0, $zero, 32
L801215B4: sw $v0, 24($sp)
L801215B8: lui $a0, 0x8014
L801215BC: addiu $a0, $a0, -0x633C
L801215C0: addu $a1, $zero, $zero
L801215C4: addu $a2, $zero, $zero
L801215C8: jal 0x8012128C
L801215CC: addu $a3, $s0, $zero
L801215D0: lui $at, 0x801B
L801215D4: sh $v0, 0x12F8($at)
L801215D8: lui $at, 0x8014
L801215DC: sw $zero, -0x6544($at)
L801215E0: lui $a0, 0x8014
L801215E4: addiu $a0, $a0, -0x66C4
L801215E8: addu $a1, $zero, $zero
L801215EC: jal 0x801282AC
L801215F0: addiu $a2, $zero, 384
L801215F4: lw $ra, 36($sp)
L801215F8: lw $s1, 32($sp)
L801215FC: lw $s0, 28($sp)
L80121600: addiu $sp, $sp, 40
L80121604: jr $ra
L80121608: nop
