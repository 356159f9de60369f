# Style set "STAT_LINE" of the default skin.
name
	STAT_LINE
fg_colour
	#FFFFFFFF
mouse_over_text_colour
	#FFF2C94C
font_name
	LiberationSans-Regular
font_x_sz
	11
font_y_sz
	13
