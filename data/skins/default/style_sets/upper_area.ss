# Style set "upper_area" of the default skin.
name
	upper_area
fg_colour
	#FF22262B
bg_colour
	#FFF6F4EF
font_name
	LiberationSans-Bold
font_x_sz
	15
font_y_sz
	17
frame_image
	tab
