// datecheck.js - an element with the class "datecheck" and a data-date of
// "YYYY-MM-DD" shows how long ago the page's league date lies from the
// date in the element's data-today (the league's current date), so an old
// copy of a page, such as one in an almanac, says so.
(function () {
    'use strict';

    function parse(text) {
        var parts = /^(\d{4})-(\d{2})-(\d{2})$/.exec(text || '');
        return parts ? Date.UTC(+parts[1], +parts[2] - 1, +parts[3]) : null;
    }

    function describe(days) {
        if (days <= 0) {
            return 'current';
        }
        return days === 1 ? '1 day old' : days + ' days old';
    }

    function start() {
        var marks = document.querySelectorAll('.datecheck');
        Array.prototype.forEach.call(marks, function (mark) {
            var written = parse(mark.getAttribute('data-date'));
            var today = parse(mark.getAttribute('data-today'));
            if (written === null || today === null) {
                return;
            }
            var days = Math.round((today - written) / 86400000);
            mark.textContent = describe(days);
            mark.title = 'League date of this page: ' + mark.getAttribute('data-date');
        });
    }

    if (document.readyState === 'loading') {
        document.addEventListener('DOMContentLoaded', start);
    } else {
        start();
    }
})();
