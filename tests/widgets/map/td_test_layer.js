// Two layers of the map page's tests, as a panel's scripts join the page: what
// each heard is in td_test_layer_state(). The second takes the page over when
// init_gps_view carries "take_page"; the first is busy from an init_gps_view that
// carries "test_busy" until "test_busy" says otherwise. td_test_outline_start()
// and td_test_outline_result() draw a shape with the page's outline layer and
// compare it with the shape drawn whole. ES2015: the page runs in QtWebKit.
(function () {
    'use strict';
    if (typeof window.td_map_extend !== 'function')
        return;
    var heard = { init: [], ready: [], counted: 0, own_init_gps_view: 0, busy: false };
    var send = null, the_map = null;
    window.td_test_layer_state = function () {
        return heard;
    };
    var services = window.td_map_extend({
        init: function (map, args, reply) {
            heard.init.push({ map: !!map && typeof map.getZoom === 'function', zoom: Number(args.tile_max_zoom) });
            send = reply;
            the_map = map;
            heard.busy = !!args.test_busy;
            return false;
        },
        ready: function (taken) {
            heard.ready.push({ layer: 'first', taken: taken });
        },
        busy: function () {
            return heard.busy;
        },
        handlers: {
            test_busy: function (args) {
                heard.busy = !!args.busy;
            },
            // The page's own name: the page keeps it.
            init_gps_view: function () {
                heard.own_init_gps_view += 1;
            },
            test_count: function () {
                heard.counted += 1;
            },
            test_echo: function (args) {
                send('TEST_ECHO', args);
            }
        }
    });
    heard.services = {
        unit_x: services.unit_x(0),
        unit_y: services.unit_y(0),
        outline_layer: typeof services.outline_layer === 'function'
    };
    window.td_map_extend({
        init: function (map, args) {
            return !!args.take_page;
        },
        ready: function (taken) {
            heard.ready.push({ layer: 'second', taken: taken });
        },
        handlers: {
            // An earlier layer's name stays the earlier layer's.
            test_count: function () {
                heard.counted += 100;
            }
        }
    });

    // ---- the outline layer against the whole shape -------------------------------

    var check = null;

    // Shapes around the view, in screen pixels of the map's view (w by h): the view
    // inside one shape with every point beyond its edges; a star whose arms go in
    // and out of the view across every edge and corner; a square with a hole
    // across the view's left edge (even-odd); a line in and out of the view.
    function shape_of(kind, w, h) {
        var ring = [], i, a, r;
        if (kind === 'around') {
            for (i = 0; i < 400; ++i) {
                a = 2 * Math.PI * i / 400;
                ring.push([w / 2 + 3 * w * Math.cos(a), h / 2 + 3 * h * Math.sin(a)]);
            }
            return [[ring]];
        }
        if (kind === 'star' || kind === 'line') {
            for (i = 0; i < 360; ++i) {
                a = 2 * Math.PI * i / 360;
                r = (i % 2 ? 0.3 : 2.5) * Math.min(w, h) * (1 + 0.1 * Math.sin(7 * a));
                ring.push([w / 2 + r * Math.cos(a), h / 2 + r * Math.sin(a)]);
            }
            return [[ring]];
        }
        var outer = [], hole = [];
        for (i = 0; i < 100; ++i) {
            outer.push([-w + 3 * w * i / 100, -h + 20 * Math.sin(i)]);
        }
        for (i = 0; i < 100; ++i)
            outer.push([2 * w + 15 * Math.sin(i), -h + 3 * h * i / 100]);
        for (i = 0; i < 100; ++i)
            outer.push([2 * w - 3 * w * i / 100, 2 * h]);
        for (i = 0; i < 100; ++i)
            outer.push([-w, 2 * h - 3 * h * i / 100]);
        for (i = 0; i < 50; ++i) {
            a = 2 * Math.PI * i / 50;
            hole.push([w * 0.05 + w * 0.3 * Math.cos(a), h / 2 + h * 0.3 * Math.sin(a)]);
        }
        return [[outer, hole]];
    }

    window.td_test_outline_start = function (kind) {
        var map = the_map, size = map.getSize();
        var closed = kind !== 'line';
        var shapes = shape_of(kind, size.x, size.y).map(function (shape) {
            return shape.map(function (ring) {
                return ring.map(function (p) {
                    var ll = map.containerPointToLatLng(L.point(p[0], p[1]));
                    return [ll.lng, ll.lat];
                });
            });
        });
        var renderer = L.canvas({ padding: 0 });
        var layer = new services.outline_layer(shapes, {
            renderer: renderer, closed: closed, fillColor: '#f2efe6', color: '#9e8fa8', weight: 2, opacity: 1
        });
        check = { layer: layer, renderer: renderer, shapes: shapes, closed: closed, drawn: false };
        var own = layer._updatePath;
        layer._updatePath = function () {
            own.apply(this, arguments);
            if (renderer._drawing)
                check.drawn = true;
        };
        layer.addTo(map);
        return true;
    };

    // null until the layer has drawn; then how many of the canvas's pixels differ
    // from the shape drawn whole, point by point, and how many it painted.
    window.td_test_outline_result = function () {
        if (!check || !check.drawn)
            return null;
        var layer = check.layer, renderer = check.renderer, canvas = renderer._container;
        var b = renderer._bounds, m = canvas.width / b.getSize().x;
        var whole = document.createElement('canvas');
        whole.width = canvas.width;
        whole.height = canvas.height;
        var ctx = whole.getContext('2d');
        ctx.setTransform(m, 0, 0, m, 0, 0);
        ctx.translate(-b.min.x, -b.min.y);
        var s = layer._s, ox = layer._o.x, oy = layer._o.y;
        ctx.beginPath();
        check.shapes.forEach(function (shape) {
            shape.forEach(function (ring) {
                var lx = NaN, ly = NaN;
                ring.forEach(function (p, k) {
                    var x = services.unit_x(p[0]) * s - ox, y = services.unit_y(p[1]) * s - oy;
                    if (k === 0) {
                        ctx.moveTo(x, y);
                    } else {
                        if (Math.abs(x - lx) < 0.7 && Math.abs(y - ly) < 0.7 && k !== ring.length - 1)
                            return;
                        ctx.lineTo(x, y);
                    }
                    lx = x;
                    ly = y;
                });
                if (check.closed)
                    ctx.closePath();
            });
        });
        if (check.closed) {
            ctx.fillStyle = '#f2efe6';
            ctx.fill('evenodd');
        } else {
            ctx.globalAlpha = 1;
            ctx.lineWidth = 2;
            ctx.strokeStyle = '#9e8fa8';
            ctx.lineJoin = 'round';
            ctx.stroke();
        }
        var got = renderer._ctx.getImageData(0, 0, canvas.width, canvas.height).data;
        var want = ctx.getImageData(0, 0, canvas.width, canvas.height).data;
        var differ = 0, painted = 0;
        for (var i = 0; i < got.length; i += 4) {
            if (got[i] !== want[i] || got[i + 1] !== want[i + 1] || got[i + 2] !== want[i + 2] || got[i + 3] !== want[i + 3])
                ++differ;
            if (got[i + 3])
                ++painted;
        }
        return { differ: differ, painted: painted, pixels: got.length / 4 };
    };
})();
