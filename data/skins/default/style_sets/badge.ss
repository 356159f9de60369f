# Style set "badge" of the default skin.
name
	badge
fg_colour
	#FFFFFFFF
bg_colour
	#FF2F6F9F
font_name
	LiberationSans-Bold
font_x_sz
	12
font_y_sz
	14
frame_image
	badge
