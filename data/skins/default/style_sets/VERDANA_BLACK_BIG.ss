# Style set "VERDANA_BLACK_BIG" of the default skin.
name
	VERDANA_BLACK_BIG
fg_colour
	#FF22262B
font_name
	DejaVuSans-Bold
font_x_sz
	13
font_y_sz
	15
ssf_left_justify_text
	1
