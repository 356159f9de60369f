# Style set "VERDANA_YELLOW" of the default skin.
name
	VERDANA_YELLOW
fg_colour
	#FFF2C94C
font_name
	LiberationSans-Bold
font_x_sz
	12
font_y_sz
	14
