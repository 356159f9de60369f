# Style set "title" of the default skin.
name
	title
fg_colour
	#FF22262B
font_name
	LiberationSans-Bold
font_x_sz
	18
font_y_sz
	21
ssf_left_justify_text
	1
