# Style set "VERDANA_BLACK_SMALL" of the default skin.
name
	VERDANA_BLACK_SMALL
fg_colour
	#FF22262B
font_name
	DejaVuSans
font_x_sz
	10
font_y_sz
	12
