# Style set "BRIGHT_YELLOW_DIGIT_BIG" of the default skin.
name
	BRIGHT_YELLOW_DIGIT_BIG
fg_colour
	#FFFFF26A
font_name
	LiberationSans-Bold
font_x_sz
	14
font_y_sz
	16
