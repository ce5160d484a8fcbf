# The guest code of the debug-text image upload, 0x8012128C-0x80121373, the
# colour-table uploads, 0x80121374-0x8012143B, and the font load,
# 0x8012156C-0x8012160B, as translated/game/debug_text/text_font_load.cpp
# reads it; linked at 0x8012128C. The image transfer, the id builders and
# the memory fill are the test's stubs.
        .set noreorder
        .set noat
        .text
first:
        .org    0x0
L8012128C: addiu $sp, $sp, -48
L80121290: sw $s0, 24($sp)
L80121294: addu $s0, $a1, $zero
L80121298: sw $s1, 28($sp)
L8012129C: addu $s1, $a2, $zero
L801212A0: sw $s2, 32($sp)
L801212A4: addu $s2, $a3, $zero
L801212A8: sw $s3, 36($sp)
L801212AC: lw $s3, 64($sp)
L801212B0: sw $ra, 40($sp)
L801212B4: lw $v0, 72($sp)
L801212B8: addu $a1, $a0, $zero
L801212BC: sh $s2, 16($sp)
L801212C0: sh $s3, 18($sp)
L801212C4: sh $v0, 22($sp)
L801212C8: addiu $v0, $zero, 1
L801212CC: beq $s0, $v0, L801212FC
L801212D0: addiu $a0, $sp, 16
L801212D4: slti $v0, $s0, 2
L801212D8: bne $v0, $zero, L8012131C
L801212DC: addiu $v0, $zero, 2
L801212E0: beq $s0, $v0, L801212F0
L801212E4: nop
L801212E8: j L801212F0
L801212EC: nop
L801212F0: lw $v0, 68($sp)
L801212F4: j L80121338
L801212F8: nop
L801212FC: lw $v1, 68($sp)
L80121300: nop
L80121304: bgez $v1, L80121310
L80121308: addu $v0, $v1, $zero
L8012130C: addiu $v0, $v1, 1
L80121310: sra $v0, $v0, 1
L80121314: j L80121338
L80121318: nop
L8012131C: lw $v1, 68($sp)
L80121320: nop
L80121324: addu $v0, $v1, $zero
L80121328: bgez $v1, L80121334
L8012132C: nop
L80121330: addiu $v0, $v1, 3
L80121334: sra $v0, $v0, 2
L80121338: jal 0x801225D4
L8012133C: sh $v0, 20($sp)
L80121340: addu $a0, $s0, $zero
L80121344: addu $a1, $s1, $zero
L80121348: addu $a2, $s2, $zero
L8012134C: jal 0x80124FBC
L80121350: addu $a3, $s3, $zero
L80121354: andi $v0, $v0, 0xFFFF
L80121358: lw $ra, 40($sp)
L8012135C: lw $s3, 36($sp)
L80121360: lw $s2, 32($sp)
L80121364: lw $s1, 28($sp)
L80121368: lw $s0, 24($sp)
L8012136C: jr $ra
L80121370: addiu $sp, $sp, 48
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
        .org    0x2E0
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
