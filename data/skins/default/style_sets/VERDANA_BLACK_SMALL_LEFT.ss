# Style set "VERDANA_BLACK_SMALL_LEFT" of the default skin.
name
	VERDANA_BLACK_SMALL_LEFT
fg_colour
	#FF22262B
font_name
	DejaVuSans
font_x_sz
	10
font_y_sz
	12
ssf_left_justify_text
	1
