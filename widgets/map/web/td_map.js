// The map page of trail_desk: the map, raster tiles over the offline base map, and
// the bridge to the program. The program calls the page through the bridge object
// main_windows_obj (its signal_fire, connected to dispatch below) and the page
// answers with main_windows_obj's slot_fire_back. What a panel draws comes from its
// layers, scripts loaded after this one that join the page through td_map_extend.
// ES2015 with XHR: the page runs in QtWebKit.
(function () {
    'use strict';

    var bridge = window.main_windows_obj || null;
    var map = null;
    var base_map_ready = false;
    var attribution = null;

    function send(name, args) {
        if (bridge)
            bridge.slot_fire_back(name, args || {});
    }

    var MAX_LATITUDE = 85.0511287798;
    // Without Leaflet the page only says so (LOADED with load false).
    var have_leaflet = typeof L !== 'undefined' && !!L.map;
    if (!have_leaflet) {
        if (bridge)
            bridge.slot_fire_back('LOADED', { load: false });
        return;
    }

    // ---- the projection and the outline layer ------------------------------------

    // Web mercator, 0..1 across the world.
    function unit_x(lng) {
        return 0.5 + lng / 360;
    }
    function unit_y(lat) {
        var phi = Math.max(Math.min(lat, MAX_LATITUDE), -MAX_LATITUDE) * Math.PI / 180;
        return 0.5 - Math.log(Math.tan(Math.PI / 4 + phi / 2)) / (2 * Math.PI);
    }

    // The offline map's land or borders as one canvas layer. The positions are kept
    // projected once; a redraw scales them, skips the shapes out of view and the
    // points that fall within a pixel of the last one, so zooming and panning stay
    // quick with the whole 1:50 m world loaded.
    var outline_layer = L.Path.extend({
        options: { interactive: false, closed: true },

        // shapes: [[ring, ...], ...], a ring being [[lng, lat], ...].
        initialize: function (shapes, options) {
            L.setOptions(this, options);
            var count = 0, rings = 0, i, j, k;
            for (i = 0; i < shapes.length; ++i)
                for (j = 0; j < shapes[i].length; ++j) {
                    count += shapes[i][j].length;
                    ++rings;
                }
            this._u = new Float64Array(count);
            this._v = new Float64Array(count);
            this._ring_end = new Int32Array(rings);
            this._shape_rings = new Int32Array(shapes.length + 1);
            this._box = new Float64Array(4 * shapes.length);
            var at = 0, ring = 0;
            for (i = 0; i < shapes.length; ++i) {
                this._shape_rings[i] = ring;
                var box = [Infinity, Infinity, -Infinity, -Infinity];
                for (j = 0; j < shapes[i].length; ++j) {
                    var points = shapes[i][j];
                    for (k = 0; k < points.length; ++k, ++at) {
                        var u = this._u[at] = unit_x(points[k][0]);
                        var v = this._v[at] = unit_y(points[k][1]);
                        if (u < box[0]) box[0] = u;
                        if (v < box[1]) box[1] = v;
                        if (u > box[2]) box[2] = u;
                        if (v > box[3]) box[3] = v;
                    }
                    this._ring_end[ring++] = at;
                }
                this._box.set(box, 4 * i);
            }
            this._shape_rings[shapes.length] = ring;
        },

        _project: function () {
            this._z = this._map.getZoom();
            this._s = this._map.options.crs.scale(this._z);
            this._o = this._map.getPixelOrigin();
            this._pxBounds = L.bounds([-this._o.x, -this._o.y], [this._s - this._o.x, this._s - this._o.y]);
        },

        _update: function () {},

        _empty: function () {
            return !this._u.length;
        },

        _containsPoint: function () {
            return false;
        },

        // The points of each ring that a redraw at zoom z draws: those a pixel or
        // more from the last one kept, and each ring's first and last. The distances
        // do not change with a pan, so each zoom level is thinned once and kept
        // (the last few levels seen), and a zoom back to it draws only those.
        _thinned: function (z) {
            var levels = this._levels = this._levels || [];
            for (var l = 0; l < levels.length; ++l)
                if (levels[l].z === z) {
                    var hit = levels.splice(l, 1)[0];
                    levels.push(hit);
                    return hit;
                }
            var s = this._map.options.crs.scale(z), u = this._u, v = this._v;
            var rings = this._ring_end.length;
            var kept = new Int32Array(u.length), kept_end = new Int32Array(rings), n = 0;
            for (var r = 0; r < rings; ++r) {
                var k = r ? this._ring_end[r - 1] : 0, end = this._ring_end[r];
                if (k < end) {
                    var lx = u[k] * s, ly = v[k] * s;
                    kept[n++] = k;
                    for (++k; k < end; ++k) {
                        var x = u[k] * s, y = v[k] * s;
                        if (Math.abs(x - lx) < 0.7 && Math.abs(y - ly) < 0.7 && k !== end - 1)
                            continue;
                        lx = x;
                        ly = y;
                        kept[n++] = k;
                    }
                }
                kept_end[r] = n;
            }
            var level = { z: z, kept: kept.slice(0, n), kept_end: kept_end };
            levels.push(level);
            if (levels.length > 3)
                levels.shift();
            return level;
        },

        _updatePath: function () {
            var renderer = this._renderer;
            if (!renderer._drawing || !this._ring_end.length)
                return;
            var ctx = renderer._ctx, view = drawn_area(renderer);
            var s = this._s, ox = this._o.x, oy = this._o.y, u = this._u, v = this._v;
            var closed = this.options.closed, shapes = this._shape_rings.length - 1;
            var o = this.options;
            var level = this._thinned(this._z), kept = level.kept, kept_end = level.kept_end;
            if (!closed) {
                ctx.globalAlpha = o.opacity;
                ctx.lineWidth = o.weight;
                ctx.strokeStyle = o.color;
                ctx.lineJoin = 'round';
            }
            // A long line is stroked a few hundred points at a time: one outline of a
            // hundred thousand crossing pieces takes the painter far longer to fill.
            var piece = o.piece || Infinity, drawn = 0;
            ctx.beginPath();
            for (var i = 0; i < shapes; ++i) {
                var b = 4 * i;
                if (this._box[b] * s - ox > view.max.x || this._box[b + 2] * s - ox < view.min.x ||
                    this._box[b + 1] * s - oy > view.max.y || this._box[b + 3] * s - oy < view.min.y)
                    continue;
                for (var r = this._shape_rings[i]; r < this._shape_rings[i + 1]; ++r) {
                    var j = r ? kept_end[r - 1] : 0, end = kept_end[r];
                    if (j >= end)
                        continue;
                    var lx = u[kept[j]] * s - ox, ly = v[kept[j]] * s - oy;
                    // The edges of the view that the points since the last one drawn all
                    // lie beyond, and the last of them, not drawn yet.
                    var beyond = side_of(lx, ly, view), held = false, hx = 0, hy = 0;
                    ctx.moveTo(lx, ly);
                    for (++j; j < end; ++j) {
                        var k = kept[j];
                        var x = u[k] * s - ox, y = v[k] * s - oy;
                        var side = side_of(x, y, view);
                        // Points that stay beyond one edge of the view change nothing in
                        // it: a line's piece there is not drawn, and an outline's run of
                        // them is filled as one straight side, which stays beyond that
                        // edge too (a half-plane holds the segment between two of its
                        // points), so the fill within the view is the same.
                        if (side & beyond) {
                            beyond &= side;
                            held = true;
                            hx = x;
                            hy = y;
                            continue;
                        }
                        if (held) {
                            if (closed)
                                ctx.lineTo(hx, hy);
                            else
                                ctx.moveTo(hx, hy);
                            held = false;
                        }
                        beyond = side;
                        ctx.lineTo(x, y);
                        if (++drawn >= piece) {
                            ctx.stroke();
                            ctx.beginPath();
                            ctx.moveTo(x, y);
                            drawn = 0;
                        }
                    }
                    if (held && closed)
                        ctx.lineTo(hx, hy);
                    if (closed)
                        ctx.closePath();
                }
            }
            if (closed) {
                ctx.globalAlpha = 1;
                ctx.fillStyle = o.fillColor;
                ctx.fill('evenodd');
            } else {
                ctx.stroke();
            }
        }
    });

    // The part of a canvas layer's canvas that a redraw paints: what it asked to
    // redraw (Leaflet's redraw bounds reach as far as the layers do, the whole world
    // for the offline map) within the canvas.
    function drawn_area(renderer) {
        var all = renderer._bounds, asked = renderer._redrawBounds;
        if (!asked)
            return all;
        return L.bounds([Math.max(all.min.x, asked.min.x), Math.max(all.min.y, asked.min.y)],
                        [Math.min(all.max.x, asked.max.x), Math.min(all.max.y, asked.max.y)]);
    }

    // Which edges of the view a pixel lies beyond, a few pixels out (bits: left, right,
    // above, below); two points beyond one edge make a piece of line out of view.
    function side_of(x, y, view) {
        var m = 8;
        return (x < view.min.x - m ? 1 : 0) | (x > view.max.x + m ? 2 : 0) | (y < view.min.y - m ? 4 : 0) |
            (y > view.max.y + m ? 8 : 0);
    }

    // ---- the map -----------------------------------------------------------------

    // A small attribution line built from text nodes: names and links of the layers.
    var attribution_control = L.Control.extend({
        options: { position: 'bottomright' },
        onAdd: function () {
            this._div = L.DomUtil.create('div', 'leaflet-control-attribution');
            this._items = [];
            L.DomEvent.disableClickPropagation(this._div);
            return this._div;
        },
        set_items: function (items) {
            var div = this._div;
            while (div.firstChild)
                div.removeChild(div.firstChild);
            for (var i = 0; i < items.length; ++i) {
                if (i)
                    div.appendChild(document.createTextNode(' | '));
                var item = items[i];
                var node;
                if (/^https?:\/\//i.test(item.url || '')) {
                    node = document.createElement('a');
                    node.href = item.url;
                } else {
                    node = document.createElement('span');
                }
                node.textContent = item.text;
                div.appendChild(node);
            }
        }
    });

    // MAP_DRAWN tells the program once the base map, and what the layers drew before
    // it, is drawn (or could not be): the frame after the redraws asked for so far,
    // once no layer is still busy (a layer's busy() says so while, for example, its
    // pictures load), for some two seconds at most.
    function say_drawn() {
        var frames = 0;
        function layers_busy() {
            for (var e = 0; e < extensions.length; ++e)
                if (extensions[e].busy && extensions[e].busy())
                    return true;
            return false;
        }
        function next_frame() {
            if (layers_busy() && ++frames < 120) {
                L.Util.requestAnimFrame(next_frame);
                return;
            }
            L.Util.requestAnimFrame(function () {
                send('MAP_DRAWN', {});
            });
        }
        L.Util.requestAnimFrame(next_frame);
    }

    function load_base_map(items) {
        var request = new XMLHttpRequest();
        request.open('GET', 'base_map/base_map.json', true);
        request.onload = function () {
            var data;
            try {
                data = JSON.parse(request.responseText);
            } catch (e) {
                console.warn('offline map unreadable: ' + e);
                say_drawn();
                return;
            }
            var renderer = L.canvas({ pane: 'td_base_map', padding: 0.5 });
            var land = [], borders = [], i;
            for (i = 0; i < data.land.features.length; ++i)
                land.push(data.land.features[i].geometry.coordinates);
            for (i = 0; i < data.borders.features.length; ++i)
                borders.push([data.borders.features[i].geometry.coordinates]);
            new outline_layer(land, { renderer: renderer, closed: true, fillColor: '#f2efe6' }).addTo(map);
            new outline_layer(borders, { renderer: renderer, closed: false, color: '#9e8fa8', weight: 1, opacity: 0.8 })
                .addTo(map);
            items.splice(1, 0, { text: String(data.attribution || ''), url: String(data.attribution_url || '') });
            attribution.set_items(items);
            base_map_ready = true;
            say_drawn();
        };
        request.onerror = function () {
            console.warn('offline map not found');
            say_drawn();
        };
        request.send();
    }

    function init_gps_view(args) {
        if (map) {
            send('GPS_READY', {});
            return;
        }
        var max_zoom = Number(args.tile_max_zoom) || 19;
        map = L.map('map', {
            preferCanvas: true,
            attributionControl: false,
            zoomControl: true,
            minZoom: 1,
            maxZoom: max_zoom,
            worldCopyJump: false
        });
        // A zoom ends as soon as every layer has heard of it instead of after
        // Leaflet's quarter-second animation (its transition is off in td_map.css),
        // as other map viewers zoom: the screen keeps the old level until the new one
        // is drawn, and the old level's tiles stay, scaled, until the new ones come.
        map.on('zoomanim', function () {
            setTimeout(function () {
                if (map._animatingZoom)
                    map._onZoomTransitionEnd();
            }, 0);
        });
        map.createPane('td_base_map').style.zIndex = 150;
        map.setView([36.2, 138.25], 5);

        attribution = new attribution_control();
        attribution.addTo(map);
        var items = [{ text: 'Leaflet', url: 'https://leafletjs.com/' }];
        var tile_url = String(args.tile_url || '');
        if (/^https:\/\//i.test(tile_url)) {
            var tiles = L.tileLayer(tile_url, { maxZoom: max_zoom });
            tiles.on('tileerror', function (e) {
                // No network: the offline map under it shows through.
                if (e.tile)
                    e.tile.style.visibility = 'hidden';
            });
            tiles.addTo(map);
            items.push({ text: String(args.tile_attribution || ''), url: String(args.tile_attribution_url || '') });
        }
        attribution.set_items(items);
        // Each layer hears of the map; when one takes the page over (init returns
        // true), every layer hears so once all have.
        var taken = false, e;
        for (e = 0; e < extensions.length; ++e)
            if (extensions[e].init && extensions[e].init(map, args, send))
                taken = true;
        for (e = 0; e < extensions.length; ++e)
            if (extensions[e].ready)
                extensions[e].ready(taken);
        load_base_map(items);
        send('GPS_READY', {});
    }

    var handlers = {
        init_gps_view: function (args) {
            try {
                init_gps_view(args);
            } catch (e) {
                console.error('map set-up failed: ' + e);
                map = null;
                send('ERROR_OCCURRED', {});
            }
        },
        view_resized: function () {
            if (map)
                map.invalidateSize({ animate: false });
        }
    };

    // The layers that other scripts of the page add ({init, ready, busy, handlers}):
    // their messages join the page's (a name the page or an earlier layer has stays
    // theirs), init(map, args, send) hears of the map when init_gps_view makes it
    // and returns true when the layer takes the page over, ready(taken) follows
    // once every layer's init has run, and busy() says whether the layer still has
    // drawing to do (MAP_DRAWN waits for it). A layer gets the page's projection and
    // its outline layer back.
    var extensions = [];
    var services = { unit_x: unit_x, unit_y: unit_y, outline_layer: outline_layer, drawn_area: drawn_area };
    window.td_map_extend = function (extension) {
        extensions.push(extension);
        var own = extension.handlers || {};
        for (var name in own)
            if (Object.prototype.hasOwnProperty.call(own, name) && !Object.prototype.hasOwnProperty.call(handlers, name))
                handlers[name] = own[name];
        return services;
    };

    function dispatch(name, args) {
        var handler = Object.prototype.hasOwnProperty.call(handlers, name) ? handlers[name] : null;
        if (handler)
            handler(args || {});
    }

    // ---- what the program asks ---------------------------------------------------

    // The page's state, for tests and benchmarks.
    window.td_map_state = function () {
        return {
            ready: !!map,
            base_map: base_map_ready,
            zoom: map ? map.getZoom() : -1,
            zooming: !!(map && map._animatingZoom),
            width: map ? map.getSize().x : 0,
            height: map ? map.getSize().y : 0
        };
    };

    // A pan by pixels and a zoom by levels at once, without the animations: the
    // benchmarks time the map's redraw with them.
    window.td_map_pan = function (dx, dy) {
        if (map)
            map.panBy([Number(dx), Number(dy)], { animate: false });
    };
    window.td_map_zoom_by = function (levels) {
        if (map)
            map.setZoom(map.getZoom() + Number(levels), { animate: false });
    };

    // Where a position is shown in the view, in pixels from its top left corner.
    window.td_map_point = function (lat, lng) {
        if (!map)
            return null;
        var p = map.latLngToContainerPoint([Number(lat), Number(lng)]);
        return { x: p.x, y: p.y };
    };

    function start() {
        if (!bridge) {
            console.warn('no main_windows_obj: the page runs without the program');
            return;
        }
        bridge.signal_fire.connect(dispatch);
        send('LOADED', { load: true });
    }

    if (document.readyState === 'loading')
        document.addEventListener('DOMContentLoaded', start);
    else
        start();
})();
