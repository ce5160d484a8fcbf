# A backdrop column divided by 5 (the product with 0x66666667, high word
# shifted by 5), then the quotient moved and offset: the two edge sites.
	.set noreorder
	.text
	lui	$t0, 0x6666
	ori	$t0, $t0, 0x6667
	lh	$t1, 0x176($s1)
	nop
	mult	$t1, $t0
	mfhi	$t2
	sra	$t3, $t2, 5
	move	$a0, $t3
	addiu	$a1, $t3, 12
	nop
