# Style set "PAGE_SELECTOR_PAGE" of the default skin.
name
	PAGE_SELECTOR_PAGE
fg_colour
	#FF22262B
bg_colour
	#FFFFFFFF
font_name
	LiberationSans-Bold
font_x_sz
	13
font_y_sz
	15
ssf_draw_border
	1
