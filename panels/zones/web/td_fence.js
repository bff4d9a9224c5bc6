// The geo-fences on the map page (js_gps/index.html). When the program's
// "init_gps_view" carries "search_available" (the most circles a fence may
// have), the page shows one fence: its circles come from "add_circle", a click
// on the map or "add_circle_by_addr" adds one, its centre handle moves it, its
// edge handle sizes it, a right click on its centre removes it. The page tells
// the program CIRCLE_NUM, CIRCLE_CENTER_CHANGED, RADIUS_CHANGED and
// ADDRESS_RECIVED, and answers all_circles(). Texts from the program (an
// address) are shown as text only. ES2015: the page runs in QtWebKit.
(function () {
    'use strict';

    var circles = [];
    window.all_circles = function () {
        var out = [];
        for (var i = 0; i < circles.length; ++i) {
            var c = circles[i].circle.getLatLng().wrap();
            out.push({ lat: c.lat, lng: c.lng, radius: Math.round(circles[i].circle.getRadius()) });
        }
        return out;
    };
    // Without the map page's script (no Leaflet) there is nothing to draw on.
    if (typeof window.td_map_extend !== 'function' || typeof L === 'undefined')
        return;

    var COLOUR = '#e8590c';
    var MIN_RADIUS = 1;
    var MAX_RADIUS = 32767;
    var EARTH = 6371000; // Leaflet's radius of the earth, metres
    var map = null;
    var send = null;
    var limit = 10;
    var count_due = false;
    var fit_due = false;

    var style = document.createElement('style');
    style.textContent =
        '.td-fence-centre { background: #fff; border: 3px solid ' + COLOUR + '; border-radius: 50%; box-sizing: border-box; cursor: move; }\n' +
        '.td-fence-edge { background: ' + COLOUR + '; border: 2px solid #fff; box-sizing: border-box; cursor: ew-resize; }\n';
    document.head.appendChild(style);
    var centre_icon = L.divIcon({ className: 'td-fence-centre', iconSize: [16, 16], iconAnchor: [8, 8] });
    var edge_icon = L.divIcon({ className: 'td-fence-edge', iconSize: [12, 12], iconAnchor: [6, 6] });

    function radius_of(value) {
        var r = Math.round(Number(value));
        if (!isFinite(r))
            return null;
        return Math.max(MIN_RADIUS, Math.min(MAX_RADIUS, r));
    }

    function place_of(lat, lng) {
        lat = Number(lat);
        lng = Number(lng);
        if (!isFinite(lat) || !isFinite(lng) || Math.abs(lat) > 90 || Math.abs(lng) > 180)
            return null;
        return L.latLng(lat, lng);
    }

    // The point east of centre at radius metres, where the edge handle sits.
    function edge_of(centre, radius) {
        var cos = Math.max(Math.cos(centre.lat * Math.PI / 180), 1e-6);
        return L.latLng(centre.lat, centre.lng + (radius / (EARTH * cos)) * 180 / Math.PI);
    }

    function count_now() {
        count_due = false;
        send('CIRCLE_NUM', { num: circles.length });
    }

    // The program's circles come in one go: one count and one fit after them.
    function settle_later() {
        if (count_due)
            return;
        count_due = true;
        setTimeout(function () {
            if (fit_due)
                fit_all();
            count_now();
        }, 0);
    }

    function fit_all() {
        fit_due = false;
        if (!circles.length)
            return;
        var bounds = circles[0].circle.getBounds();
        for (var i = 1; i < circles.length; ++i)
            bounds.extend(circles[i].circle.getBounds());
        map.fitBounds(bounds, { padding: [24, 24], animate: false, maxZoom: 17 });
    }

    function remove(entry) {
        var at = circles.indexOf(entry);
        if (at < 0)
            return;
        circles.splice(at, 1);
        map.removeLayer(entry.circle);
        map.removeLayer(entry.centre);
        map.removeLayer(entry.edge);
    }

    function add(centre, radius, title) {
        if (circles.length >= limit)
            return null;
        var circle = L.circle(centre, {
            radius: radius,
            color: COLOUR,
            weight: 2,
            opacity: 0.9,
            fillColor: COLOUR,
            fillOpacity: 0.18,
            bubblingMouseEvents: false
        }).addTo(map);
        var handle = L.marker(centre, { icon: centre_icon, draggable: true, keyboard: false, title: String(title || '') })
            .addTo(map);
        var edge = L.marker(edge_of(centre, radius), { icon: edge_icon, draggable: true, keyboard: false }).addTo(map);
        var entry = { circle: circle, centre: handle, edge: edge };
        handle.on('drag', function () {
            circle.setLatLng(handle.getLatLng());
            edge.setLatLng(edge_of(handle.getLatLng(), circle.getRadius()));
        });
        handle.on('dragend', function () {
            send('CIRCLE_CENTER_CHANGED', {});
        });
        edge.on('drag', function () {
            var r = radius_of(map.distance(circle.getLatLng(), edge.getLatLng()));
            if (r !== null)
                circle.setRadius(r);
        });
        edge.on('dragend', function () {
            edge.setLatLng(edge_of(circle.getLatLng(), circle.getRadius()));
            send('RADIUS_CHANGED', {});
        });
        handle.on('contextmenu', function (e) {
            // The page's own menu does not open over a circle being removed.
            if (e.originalEvent)
                L.DomEvent.stop(e.originalEvent);
            remove(entry);
            count_now();
        });
        circles.push(entry);
        return entry;
    }

    // A new circle about a tenth as wide as the view, so that it can be seen.
    function new_radius() {
        var size = map.getSize();
        var y = size.y / 2;
        var across = map.distance(map.containerPointToLatLng([0, y]), map.containerPointToLatLng([size.x, y]));
        return radius_of(Math.max(50, across / 10)) || 500;
    }

    function clear() {
        while (circles.length)
            remove(circles[circles.length - 1]);
    }

    window.td_map_extend({
        init: function (the_map, args, reply) {
            if (args.search_available === undefined)
                return false;
            map = the_map;
            send = reply;
            var n = Math.round(Number(args.search_available));
            limit = isFinite(n) ? Math.max(0, Math.min(10, n)) : 10;
            map.on('click', function (e) {
                var at = place_of(e.latlng.lat, e.latlng.wrap().lng);
                if (at && add(at, new_radius()))
                    count_now();
            });
            return true;
        },
        handlers: {
            add_circle: function (args) {
                var at = place_of(args.lat, args.lng);
                var r = radius_of(args.radius);
                if (!map || !at || r === null)
                    return;
                if (add(at, r)) {
                    fit_due = true;
                    settle_later();
                }
            },
            add_circle_by_addr: function (args) {
                var at = place_of(args.lat, args.lng);
                if (!map || !at)
                    return;
                if (!add(at, new_radius(), args.address))
                    return;
                fit_all();
                send('ADDRESS_RECIVED', {});
                count_now();
            },
            clear_fencing: function () {
                if (map)
                    clear();
            }
        }
    });

    // The fence layer's state, for tests: circles, the limit, and where each
    // circle's handles are in the view (pixels).
    window.td_fence_state = function () {
        var out = { active: !!map, limit: limit, circles: [] };
        for (var i = 0; map && i < circles.length; ++i) {
            var c = map.latLngToContainerPoint(circles[i].centre.getLatLng());
            var e = map.latLngToContainerPoint(circles[i].edge.getLatLng());
            out.circles.push({ x: c.x, y: c.y, edge_x: e.x, edge_y: e.y, radius: circles[i].circle.getRadius(),
                title: circles[i].centre.options.title });
        }
        return out;
    };
})();
