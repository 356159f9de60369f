# Style set "DIALOG_LIST_BOX_SCROLL_DOWN" of the default skin.
name
	DIALOG_LIST_BOX_SCROLL_DOWN
fg_colour
	#FF22262B
bg_colour
	#FFE4E6E9
mouse_over_colour
	#FFDCE8F2
font_name
	LiberationSans-Regular
font_x_sz
	12
font_y_sz
	14
