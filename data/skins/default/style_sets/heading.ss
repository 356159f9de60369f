# Style set "heading" of the default skin.
name
	heading
fg_colour
	#FF22262B
font_name
	LiberationSans-Bold
font_x_sz
	15
font_y_sz
	17
ssf_left_justify_text
	1
