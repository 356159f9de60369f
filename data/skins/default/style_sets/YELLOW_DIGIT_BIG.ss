# Style set "YELLOW_DIGIT_BIG" of the default skin.
name
	YELLOW_DIGIT_BIG
fg_colour
	#FFD8A82C
font_name
	LiberationSans-Bold
font_x_sz
	14
font_y_sz
	16
