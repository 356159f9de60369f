# Style set "WIDGET_BUTTON_MAXIMIZE" of the default skin.
name
	WIDGET_BUTTON_MAXIMIZE
fg_colour
	#FFFFFFFF
disabled_text_colour
	#FF5B6470
font_name
	LiberationSans-Bold
font_x_sz
	11
font_y_sz
	13
image_filename
	widget_maximize
