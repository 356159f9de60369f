# Style set "page" of the default skin.
name
	page
fg_colour
	#FF22262B
bg_colour
	#FFE4E6E9
font_name
	LiberationSans-Regular
font_x_sz
	14
font_y_sz
	16
