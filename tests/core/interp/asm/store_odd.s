# A word store to an odd address.
	.set noreorder
	.text
	li	$t0, 0x12345678
	sw	$t0, 1($a0)
