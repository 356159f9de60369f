// page_menus.js - a menu whose change calls go('...TOKEN...') moves to the
// page of the chosen option: TOKEN in the address becomes the option's
// value, as the game's own browser does with such a menu.
function go(address) {
    'use strict';
    var menu = window.event && window.event.target;
    if (menu && menu.value !== undefined && address.indexOf('TOKEN') >= 0) {
        address = address.replace('TOKEN', menu.value);
    }
    window.location.href = address;
}
