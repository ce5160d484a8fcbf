# An exception handler in kernel RAM that no translation serves: it spends
# a while, acknowledges every line and returns from the exception.
	.set noreorder
	.set noat
	.text
	lui	$k1, 0x1F80
	li	$t0, 200
spin:
	bne	$t0, $zero, spin
	addiu	$t0, $t0, -1
	sw	$zero, 0x1070($k1)
	mfc0	$k0, $14
	nop
	jr	$k0
	rfe
