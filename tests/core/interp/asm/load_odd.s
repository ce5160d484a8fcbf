# A word load from an address that is not a multiple of 4.
	.set noreorder
	.text
	li	$t0, 0x12345678
	lw	$t0, 2($a0)
