# Style set "BRIGHT_YELLOW_DIGIT" of the default skin.
name
	BRIGHT_YELLOW_DIGIT
fg_colour
	#FFFFF26A
font_name
	LiberationSans-Bold
font_x_sz
	12
font_y_sz
	14
