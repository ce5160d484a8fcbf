# A call into game text that has a translation, then one more instruction.
	.set noreorder
	.text
	jal	0x800E0000
	nop
	li	$t6, 1
