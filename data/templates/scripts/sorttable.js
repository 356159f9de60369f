// sorttable.js - click a heading of a table with the class "sortable" to
// sort its rows by that column; a second click reverses the order. Cells
// that read as numbers (with commas, "$" or "%") sort as numbers.
(function () {
    'use strict';

    function cellValue(row, column) {
        var cell = row.cells[column];
        return cell ? (cell.getAttribute('data-sort') || cell.textContent || '').trim() : '';
    }

    function asNumber(text) {
        var cleaned = text.replace(/[$,%\s]/g, '');
        if (cleaned === '' || cleaned === '-') {
            return null;
        }
        var value = Number(cleaned);
        return isNaN(value) ? null : value;
    }

    function compareValues(a, b) {
        var first = asNumber(a), second = asNumber(b);
        if (first !== null && second !== null) {
            return first - second;
        }
        return a.localeCompare(b);
    }

    function sortBy(table, column, heading) {
        var body = table.tBodies[0];
        if (!body) {
            return;
        }
        var descending = heading.getAttribute('data-sorted') === 'up';
        var rows = Array.prototype.slice.call(body.rows);
        // The original position breaks ties, so equal rows keep their order.
        var keyed = rows.map(function (row, index) {
            return { row: row, value: cellValue(row, column), index: index };
        });
        keyed.sort(function (a, b) {
            var order = compareValues(a.value, b.value);
            if (descending) {
                order = -order;
            }
            return order !== 0 ? order : a.index - b.index;
        });
        keyed.forEach(function (entry) { body.appendChild(entry.row); });
        var headings = table.querySelectorAll('th');
        for (var i = 0; i < headings.length; i++) {
            headings[i].removeAttribute('data-sorted');
        }
        heading.setAttribute('data-sorted', descending ? 'down' : 'up');
    }

    function prepare(table) {
        var head = table.tHead ? table.tHead.rows[0] : (table.rows.length ? table.rows[0] : null);
        if (!head) {
            return;
        }
        Array.prototype.forEach.call(head.cells, function (heading, column) {
            heading.style.cursor = 'pointer';
            heading.addEventListener('click', function () { sortBy(table, column, heading); });
        });
    }

    function start() {
        Array.prototype.forEach.call(document.querySelectorAll('table.sortable'), prepare);
    }

    if (document.readyState === 'loading') {
        document.addEventListener('DOMContentLoaded', start);
    } else {
        start();
    }
})();
