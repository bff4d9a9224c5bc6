// The position-log viewer's layer of the map page (js_gps/index.html): each log's
// markers and track line by its tag, their pictures and click restyling, and the
// Photos, Facebook and Twitter buttons. The program draws with add_marker,
// add_markers, add_polyline, restyle_markers, remove_markers, remove_polyline and
// all_clear, hands the buttons new texts with set_texts, and asks all_markers(),
// markers_by_tag(tag) and marker_icons_by_tag(tag); the page tells it
// OPEN_INFO_WINDOW (a marker clicked) and the buttons' OPEN_FOLDER,
// OPEN_FACE_BOOK and OPEN_TWITTER. Texts that come from logs and devices go into
// the page as text only. ES2015: the page runs in QtWebKit.
(function () {
    'use strict';

    var map = null;
    var send = function () {};
    var marker_renderer = null;
    var line_renderer = null;
    // tag -> {records: [marker records as received], pending: [pieces not yet made
    // into records], points: point_set, line: track line}
    var logs = Object.create(null);
    var tag_order = [];
    var icons = Object.create(null);

    // ---- what the program asks ---------------------------------------------------

    // Defined before the map is checked: without one they answer no markers.
    window.all_markers = function () {
        var all = [];
        for (var i = 0; i < tag_order.length; ++i)
            all = all.concat(records_of(logs[tag_order[i]]));
        return all;
    };

    window.markers_by_tag = function (tag) {
        var log = logs[String(tag)];
        return log ? records_of(log) : [];
    };

    // The pictures the markers of a log use, each once.
    window.marker_icons_by_tag = function (tag) {
        var log = logs[String(tag)];
        var seen = Object.create(null), out = [];
        if (!log)
            return out;
        var note = function (icon) {
            var key = String(icon === undefined || icon === null ? '' : icon);
            if (!seen[key]) {
                seen[key] = true;
                out.push(key);
            }
        };
        for (var i = 0; i < log.records.length; ++i)
            note(log.records[i].marker_icon);
        for (var c = 0; c < log.pending.length; ++c)
            for (var k = 0; k < 3; ++k)
                note((log.pending[c].args.marker_icon || [])[k]);
        return out;
    };

    // The viewer's part of the page's state, for tests and benchmarks.
    window.td_viewer_state = function () {
        var markers = 0, lines = 0;
        for (var i = 0; i < tag_order.length; ++i) {
            var log = logs[tag_order[i]];
            markers += record_count(log);
            lines += log.line ? 1 : 0;
        }
        return { active: !!map, logs: tag_order.length, markers: markers, lines: lines,
                 icons_loading: icons_loading };
    };

    // Without the map page's script (no Leaflet) there is nothing to draw on.
    if (typeof window.td_map_extend !== 'function' || typeof L === 'undefined')
        return;

    // The map page's projection and its outline layer, which draws the track lines
    // as it draws the offline map's borders.
    var page = window.td_map_extend({
        init: init,
        ready: ready,
        busy: function () {
            return icons_loading > 0;
        },
        handlers: {
            set_texts: function (args) {
                if (buttons)
                    buttons.set_texts(args.texts || {});
            },
            all_clear: function () {
                if (map)
                    all_clear();
            },
            add_marker: add_marker,
            add_markers: add_markers,
            restyle_markers: function (args) {
                if (map)
                    restyle_markers(args);
            },
            add_polyline: add_polyline,
            remove_markers: function (args) {
                if (map)
                    remove_markers(args);
            },
            remove_polyline: function (args) {
                if (map)
                    remove_polyline(args);
            }
        }
    });
    var unit_x = page.unit_x, unit_y = page.unit_y, outline_layer = page.outline_layer;
    var drawn_area = page.drawn_area;

    // ---- marker icons ------------------------------------------------------------

    // "marker_icon" is a local file path (either separator); the page shows only
    // local pictures.
    function icon_url(path) {
        var p = String(path || '').replace(/\\/g, '/');
        if (!p)
            return '';
        if (/^file:/i.test(p))
            return p;
        if (/^[a-z][a-z0-9+.-]*:/i.test(p) && !/^[a-z]:\//i.test(p))
            return '';
        if (/^[a-z]:\//i.test(p))
            p = '/' + p;
        return 'file://' + encodeURI(p).replace(/#/g, '%23').replace(/\?/g, '%3F');
    }

    // Pictures asked for and not loaded yet: their markers are drawn once they are.
    var icons_loading = 0;

    function icon_of(path) {
        var url = icon_url(path);
        var icon = icons[url];
        if (icon)
            return icon;
        icon = icons[url] = { image: null, half_w: 6, half_h: 6 };
        if (!url)
            return icon;
        var image = new Image();
        ++icons_loading;
        image.onload = function () {
            --icons_loading;
            icon.half_w = Math.ceil(image.naturalWidth / 2);
            icon.half_h = Math.ceil(image.naturalHeight / 2);
            icon.image = image;
            redraw_points();
        };
        image.onerror = function () {
            --icons_loading;
            console.warn('marker picture not found: ' + url);
        };
        image.src = url;
        return icon;
    }

    // ---- one log's markers, painted on the markers' canvas -----------------------

    var point_set = L.Path.extend({
        options: { interactive: true, stroke: false, fill: false, bubblingMouseEvents: false },

        initialize: function (options) {
            L.setOptions(this, options);
            this._lat = [];
            this._lng = [];
            this._u = []; // web mercator, 0..1 across the world
            this._v = [];
            this._icon = [];
            this._levels = [];
            this._hit = -1;
            this._reach = 12;
        },

        add: function (lat, lng, icon) {
            var u = unit_x(lng), v = unit_y(lat);
            this._lat.push(lat);
            this._lng.push(lng);
            this._u.push(u);
            this._v.push(v);
            this._icon.push(icon);
            if (this._map) {
                this._project();
                this._renderer._requestRedraw(this);
            }
        },

        // Many points at once: one bounds update and one redraw request.
        add_many: function (lats, lngs, icons) {
            var n = Math.min(lats.length, lngs.length);
            for (var i = 0; i < n; ++i) {
                var lat = Number(lats[i]), lng = Number(lngs[i]);
                this._lat.push(lat);
                this._lng.push(lng);
                this._u.push(unit_x(lng));
                this._v.push(unit_y(lat));
                this._icon.push(icons(i, n));
            }
            if (this._map && n) {
                this._project();
                this._renderer._requestRedraw(this);
            }
        },

        // The markers changed other than by being added (new pictures, fewer of them):
        // every zoom level is thinned again.
        changed: function () {
            this._levels = [];
        },

        count: function () {
            return this._lat.length;
        },

        latlng: function (i) {
            return L.latLng(this._lat[i], this._lng[i]);
        },

        getBounds: function () {
            var n = this._lat.length;
            if (!n)
                return null;
            var south = Infinity, north = -Infinity, west = Infinity, east = -Infinity;
            for (var i = 0; i < n; ++i) {
                var a = this._lat[i], g = this._lng[i];
                if (a < south) south = a;
                if (a > north) north = a;
                if (g < west) west = g;
                if (g > east) east = g;
            }
            return L.latLngBounds([south, west], [north, east]);
        },

        // The markers a redraw at zoom z draws, in order: a marker at the same pixel
        // with the same picture as the one kept before it changes nothing. The pixels
        // (of the whole world at that zoom) do not change with a pan, so each zoom
        // level is thinned once, markers added later joining its end, and the last
        // few levels seen are kept: a zoom back draws only those.
        _thinned: function (z) {
            var levels = this._levels, level = null, l;
            for (l = 0; l < levels.length; ++l)
                if (levels[l].z === z) {
                    level = levels.splice(l, 1)[0];
                    break;
                }
            if (!level)
                level = { z: z, s: this._map.options.crs.scale(z), seen: 0, index: [], x: [], y: [],
                          min_x: Infinity, min_y: Infinity, max_x: -Infinity, max_y: -Infinity };
            levels.push(level);
            if (levels.length > 4)
                levels.shift();
            var n = this._u.length, s = level.s, u = this._u, v = this._v, ic = this._icon;
            var kept = level.index.length;
            var last_x = kept ? level.x[kept - 1] : NaN, last_y = kept ? level.y[kept - 1] : NaN;
            var last_icon = kept ? ic[level.index[kept - 1]] : null;
            for (var i = level.seen; i < n; ++i) {
                var x = Math.round(u[i] * s), y = Math.round(v[i] * s), icon = ic[i];
                if (x < level.min_x) level.min_x = x;
                if (x > level.max_x) level.max_x = x;
                if (y < level.min_y) level.min_y = y;
                if (y > level.max_y) level.max_y = y;
                if (x === last_x && y === last_y && icon === last_icon)
                    continue;
                level.index.push(i);
                level.x.push(x);
                level.y.push(y);
                last_x = x;
                last_y = y;
                last_icon = icon;
            }
            level.seen = n;
            return level;
        },

        _project: function () {
            // Drawn as projected: a redraw during a zoom's frame between two levels
            // still draws the old one.
            this._z = this._map.getZoom();
            this._o = this._map.getPixelOrigin();
            if (!this._u.length) {
                this._pxBounds = null;
                return;
            }
            var level = this._thinned(this._z), r = this._reach, o = this._o;
            this._pxBounds = L.bounds([level.min_x - o.x - r, level.min_y - o.y - r],
                                      [level.max_x - o.x + r, level.max_y - o.y + r]);
            this._thin_nearby();
        },

        // The levels a click on + or - goes to are thinned while the map stands still,
        // after this one is drawn, so that the first zoom to either is as quick as the
        // next.
        _thin_nearby: function () {
            if (this._nearby_timer)
                return;
            var self = this;
            this._nearby_timer = setTimeout(function () {
                self._nearby_timer = 0;
                var map = self._map;
                if (!map || !self._u.length)
                    return;
                var z = map.getZoom();
                if (z < map.getMaxZoom())
                    self._thinned(z + 1);
                if (z > map.getMinZoom())
                    self._thinned(z - 1);
                self._thinned(z);
            }, 300);
        },

        _update: function () {},

        _empty: function () {
            return !this._lat.length;
        },

        _updatePath: function () {
            var renderer = this._renderer;
            if (!renderer._drawing || !this._u.length)
                return;
            var ctx = renderer._ctx;
            var view = drawn_area(renderer);
            var r = this._reach, ox = this._o.x, oy = this._o.y;
            var x0 = view.min.x - r + ox, y0 = view.min.y - r + oy, x1 = view.max.x + r + ox, y1 = view.max.y + r + oy;
            var level = this._thinned(this._z);
            var xs = level.x, ys = level.y, index = level.index, ic = this._icon;
            ctx.globalAlpha = 1;
            for (var i = 0, n = index.length; i < n; ++i) {
                var x = xs[i], y = ys[i];
                if (x < x0 || x > x1 || y < y0 || y > y1)
                    continue;
                var icon = ic[index[i]];
                if (icon.image)
                    ctx.drawImage(icon.image, x - ox - icon.half_w, y - oy - icon.half_h);
            }
        },

        _containsPoint: function (p) {
            var s = this._map.options.crs.scale(this._z), ox = this._o.x, oy = this._o.y;
            var u = this._u, v = this._v, ic = this._icon;
            for (var i = u.length - 1; i >= 0; --i) {
                var icon = ic[i];
                if (Math.abs(p.x - (u[i] * s - ox)) <= icon.half_w && Math.abs(p.y - (v[i] * s - oy)) <= icon.half_h) {
                    this._hit = i;
                    return true;
                }
            }
            this._hit = -1;
            return false;
        }
    });

    function redraw_points() {
        for (var i = 0; i < tag_order.length; ++i) {
            var log = logs[tag_order[i]];
            if (log && log.points && log.points._map)
                log.points.redraw();
        }
    }

    // ---- logs by tag -------------------------------------------------------------

    function log_of(tag, make) {
        var key = String(tag);
        var log = logs[key];
        if (!log && make) {
            log = logs[key] = { records: [], pending: [], points: null, line: null, photos: false };
            tag_order.push(key);
        }
        return log;
    }

    function drop_if_empty(tag) {
        var log = logs[tag];
        if (log && !log.points && !log.line) {
            delete logs[tag];
            var i = tag_order.indexOf(tag);
            if (i >= 0)
                tag_order.splice(i, 1);
        }
    }

    function show_info(log, index) {
        var record = record_at(log, index);
        if (!record)
            return;
        var info = {};
        for (var key in record)
            if (Object.prototype.hasOwnProperty.call(record, key))
                info[key] = record[key];
        info.alias_pic = [];
        send('OPEN_INFO_WINDOW', info);
    }

    function add_marker(record) {
        if (!map || !record)
            return;
        var lat = Number(record.lat), lng = Number(record.lng);
        if (!isFinite(lat) || !isFinite(lng))
            return;
        var tag = String(record.tag);
        var log = log_of(tag, true);
        ensure_points(log, tag);
        records_of(log).push(record);
        log.points.add(lat, lng, icon_of(record.marker_icon));
        if (!log.photos && record.img && record.img.length) {
            log.photos = true;
            photos_on_top();
        }
        if (has_key(record, 'auto_fit'))
            fit_to(log);
        if (has_key(record, 'pan_to'))
            map.panTo([lat, lng], { animate: false });
    }

    function ensure_points(log, tag) {
        if (log.points)
            return;
        var points = log.points = new point_set({ renderer: marker_renderer });
        points.on('click', function () {
            var current = logs[tag];
            if (current && current.points === points && points._hit >= 0)
                show_info(current, points._hit);
        });
        points.addTo(map);
        photos_on_top();
    }

    // A log whose markers carry photos is drawn above the others: a photo joins one of
    // several markers at the same place and time (a log's PC and device copies), and
    // its picture would otherwise lie under the copies drawn after it.
    function photos_on_top() {
        for (var i = 0; i < tag_order.length; ++i) {
            var log = logs[tag_order[i]];
            if (log && log.photos && log.points && log.points._map)
                log.points.bringToFront();
        }
    }

    function fit_to(log) {
        var bounds = log.points.getBounds();
        if (bounds)
            map.fitBounds(bounds, { padding: [24, 24], maxZoom: 16, animate: false });
    }

    // The program marks "auto_fit" and "pan_to" by their presence; their value is empty.
    function has_key(record, key) {
        return Object.prototype.hasOwnProperty.call(record, key) || key in record;
    }

    // Positions packed as doubles (latitude, longitude, ...) in a byte array, as the
    // bridge hands a QByteArray over; null when there are none or they do not fit. Kept
    // as typed arrays: a long log's numbers take 8 bytes each and nothing more.
    function unpack_positions(bytes) {
        if (!bytes || !bytes.buffer || bytes.length % 16)
            return null;
        var buffer = bytes.byteOffset % 8 ? bytes.slice().buffer : bytes.buffer;
        var start = bytes.byteOffset % 8 ? 0 : bytes.byteOffset;
        var values = new Float64Array(buffer, start, bytes.length / 8);
        var n = values.length / 2;
        var lat = new Float64Array(n), lng = new Float64Array(n);
        for (var i = 0; i < n; ++i) {
            lat[i] = values[2 * i];
            lng[i] = values[2 * i + 1];
        }
        return { lat: lat, lng: lng };
    }

    // The markers of one log at once, as "add_marker" would add them one by one:
    // either {records: [marker records]}, or the log's shared keys with one list per
    // key that changes (lat, lng, date), the start, middle and end pictures, and
    // whether to fit the view to the log; the page makes the records from them.
    function add_markers(args) {
        var i, n;
        if (args.records) {
            for (i = 0, n = args.records.length; i < n; ++i)
                add_marker(args.records[i]);
            return;
        }
        if (!map)
            return;
        var packed = unpack_positions(args.positions);
        if (packed) {
            args.lat = packed.lat;
            args.lng = packed.lng;
            delete args.positions;
        }
        var lat = args.lat || [], lng = args.lng || [];
        n = Math.min(lat.length, lng.length);
        for (i = 0; i < n; ++i)
            if (!isFinite(Number(lat[i])) || !isFinite(Number(lng[i])))
                return add_markers({ records: make_records(args, n) });
        if (!n)
            return;
        var tag = String(args.tag !== undefined ? args.tag : (args.shared || {}).tag);
        var log = log_of(tag, true);
        ensure_points(log, tag);
        var names = args.marker_icon || [];
        var icons = [icon_of(names[0]), icon_of(names[1]), icon_of(names[2])];
        // The records are made when they are asked for (markers_by_tag, a click).
        log.pending.push({ args: args, n: n, icons_n: n });
        log.points.add_many(lat, lng, function (i, count) {
            return icons[icon_index(args, i, count)];
        });
        if (args.auto_fit)
            fit_to(log);
    }

    function make_record(args, i, n) {
        var shared = args.shared || {};
        var record = {};
        for (var key in shared)
            if (Object.prototype.hasOwnProperty.call(shared, key))
                record[key] = shared[key];
        var icons = args.marker_icon || [];
        record.lat = args.lat[i];
        record.lng = args.lng[i];
        record.date = dates_of(args)[i];
        record.marker_icon = icons[icon_index(args, i, n)];
        if (i === n - 1 && args.auto_fit)
            record.auto_fit = null;
        if (i === 0 && args.pan_first)
            record.pan_to = null;
        return record;
    }

    // The times of a piece, one text for all until a record is made from it.
    function dates_of(args) {
        if (typeof args.date === 'string')
            args.date = args.date.split('\n');
        return args.date || [];
    }

    // A log's first point has the start picture, its last the end picture; a log sent
    // in several pieces says which piece starts it and which ends it.
    function icon_index(args, i, n) {
        if (i === n - 1 && args.ends !== false)
            return 2;
        if (i === 0 && args.starts !== false)
            return 0;
        return 1;
    }

    function make_records(args, n) {
        var out = new Array(n);
        for (var i = 0; i < n; ++i)
            out[i] = make_record(args, i, n);
        return out;
    }

    // The log's records in the order received, batches made into records now.
    function records_of(log) {
        for (var c = 0; c < log.pending.length; ++c) {
            var chunk = log.pending[c];
            for (var i = 0; i < chunk.n; ++i)
                log.records.push(make_record(chunk.args, i, chunk.icons_n));
        }
        log.pending = [];
        return log.records;
    }

    function record_at(log, index) {
        if (index < log.records.length)
            return log.records[index];
        var at = index - log.records.length;
        for (var c = 0; c < log.pending.length; ++c) {
            var chunk = log.pending[c];
            if (at < chunk.n)
                return make_record(chunk.args, at, chunk.icons_n);
            at -= chunk.n;
        }
        return null;
    }

    function record_count(log) {
        var n = log.records.length;
        for (var c = 0; c < log.pending.length; ++c)
            n += log.pending[c].n;
        return n;
    }

    // A log's markers again with other pictures: "start", "middle" and "end" map each
    // picture to the one of the first, a middle and the last marker; a marker whose
    // picture is not in its map ends it there (the rest stay off the map, as when the
    // program removes a log's markers and sends them again). "pan_to" moves the view
    // to the first marker. The markers change in place: a long log's records are not
    // made for it, and its pieces keep their shared form.
    function restyle_markers(args) {
        var tag = String(args.tag);
        var log = logs[tag];
        if (!log)
            return;
        if (!log.points) {
            remove_markers({ tag: tag });
            return;
        }
        var total = record_count(log), last = total - 1;
        var category = function (i) {
            return i === last ? 2 : (i > 0 ? 1 : 0);
        };
        // A piece whose own start or end is not the log's is made into records first.
        var at = log.records.length, c, k;
        for (c = 0; c < log.pending.length; ++c) {
            var piece = log.pending[c];
            if ((piece.args.starts !== false) !== (at === 0) || (piece.args.ends !== false) !== (at + piece.n === total) ||
                piece.n !== piece.icons_n) {
                records_of(log);
                break;
            }
            at += piece.n;
        }
        var maps = [args.start || {}, args.middle || {}, args.end || {}];
        var has = function (m, icon) {
            return Object.prototype.hasOwnProperty.call(m, icon);
        };
        var icon_text = function (icon) {
            return String(icon === undefined ? '' : icon);
        };
        // How many markers stay: up to the first whose picture has no new one.
        var keep = total, i;
        for (i = 0; i < log.records.length; ++i)
            if (!has(maps[category(i)], icon_text(log.records[i].marker_icon))) {
                keep = i;
                break;
            }
        for (c = 0, at = log.records.length; keep === total && c < log.pending.length; at += log.pending[c].n, ++c) {
            var chunk = log.pending[c], names = chunk.args.marker_icon || [];
            for (k = 0; k < 3; ++k) {
                var first = first_with_icon(chunk.args, chunk.n, k);
                if (first >= 0 && !has(maps[k], icon_text(names[k])))
                    keep = Math.min(keep, at + first);
            }
        }
        if (keep === 0) {
            remove_markers({ tag: tag });
            return;
        }
        var points = log.points;
        for (i = 0; i < log.records.length && i < keep; ++i) {
            var record = log.records[i];
            record.marker_icon = maps[category(i)][icon_text(record.marker_icon)];
            points._icon[i] = icon_of(record.marker_icon);
        }
        for (c = 0, at = log.records.length; c < log.pending.length && at < keep; at += log.pending[c].n, ++c) {
            var args_of = log.pending[c].args, old = args_of.marker_icon || [], now = [];
            for (k = 0; k < 3; ++k)
                now[k] = has(maps[k], icon_text(old[k])) ? maps[k][icon_text(old[k])] : old[k];
            args_of.marker_icon = now;
            var icons = [icon_of(now[0]), icon_of(now[1]), icon_of(now[2])];
            for (i = 0; i < log.pending[c].n && at + i < keep; ++i)
                points._icon[at + i] = icons[icon_index(args_of, i, log.pending[c].n)];
        }
        if (keep < total)
            cut_markers(log, keep);
        if (args.pan_to) {
            if (log.records.length)
                log.records[0].pan_to = null;
            else
                log.pending[0].args.pan_first = true;
        }
        // As markers sent again, they are drawn above the other logs'.
        if (!log.line) {
            tag_order.splice(tag_order.indexOf(tag), 1);
            tag_order.push(tag);
        }
        points.changed();
        points.bringToFront();
        photos_on_top();
        points.redraw();
        var head = record_at(log, 0);
        if (head && has_key(head, 'pan_to'))
            map.panTo([Number(head.lat), Number(head.lng)], { animate: false });
        var tail = record_at(log, keep - 1);
        if (tail && has_key(tail, 'auto_fit'))
            fit_to(log);
    }

    // The first marker of a piece of n that has picture k (start, middle, end), or -1.
    function first_with_icon(args, n, k) {
        var candidates = [0, 1, n - 1];
        for (var i = 0; i < 3; ++i)
            if (candidates[i] >= 0 && candidates[i] < n && icon_index(args, candidates[i], n) === k)
                return candidates[i];
        return -1;
    }

    // The log's first count markers stay, the others go.
    function cut_markers(log, count) {
        var p = log.points;
        p._lat.length = p._lng.length = p._u.length = p._v.length = p._icon.length = count;
        p.changed();
        if (log.records.length >= count) {
            log.records.length = count;
            log.pending = [];
        } else {
            var at = log.records.length;
            for (var c = 0; c < log.pending.length; ++c) {
                var chunk = log.pending[c];
                if (at + chunk.n >= count) {
                    chunk.n = count - at;
                    log.pending.length = c + 1;
                    break;
                }
                at += chunk.n;
            }
        }
        if (p._map)
            p._project();
    }

    // A track line as one outline: its positions kept projected in typed arrays.
    function track_line(lat, lng, options) {
        var line = new outline_layer([], options);
        var n = lat.length, u = new Float64Array(n), v = new Float64Array(n);
        var box = [Infinity, Infinity, -Infinity, -Infinity];
        for (var i = 0; i < n; ++i) {
            u[i] = unit_x(lng[i]);
            v[i] = unit_y(lat[i]);
            if (u[i] < box[0]) box[0] = u[i];
            if (v[i] < box[1]) box[1] = v[i];
            if (u[i] > box[2]) box[2] = u[i];
            if (v[i] > box[3]) box[3] = v[i];
        }
        line._u = u;
        line._v = v;
        if (n) {
            line._ring_end = new Int32Array([n]);
            line._shape_rings = new Int32Array([0, 1]);
            line._box = new Float64Array(box);
        }
        return line;
    }

    function add_polyline(args) {
        if (!map)
            return;
        var tag = String(args.tag);
        var lat = [], lng = [];
        var a, g, i;
        var packed = unpack_positions(args.positions);
        if (packed) {
            args.lat = packed.lat;
            args.lng = packed.lng;
        }
        var markers = logs[tag] && logs[tag].points;
        if (args.through_markers && markers) {
            // Through the log's markers, in the order they came (finite, as markers are).
            lat = markers._lat;
            lng = markers._lng;
        } else if (args.lat && args.lng) {
            // Positions as two lists of numbers (the program's quick form).
            for (i = 0; i < args.lat.length && i < args.lng.length; ++i) {
                a = Number(args.lat[i]);
                g = Number(args.lng[i]);
                if (isFinite(a) && isFinite(g)) {
                    lat.push(a);
                    lng.push(g);
                }
            }
        } else {
            var list = args.latlng || [];
            for (i = 0; i < list.length; ++i) {
                a = Number(list[i].lat);
                g = Number(list[i].lng);
                if (isFinite(a) && isFinite(g)) {
                    lat.push(a);
                    lng.push(g);
                }
            }
        }
        var color = /^#[0-9a-fA-F]{6}$/.test(String(args.color)) ? String(args.color) : '#3388ff';
        var log = log_of(tag, true);
        if (log.line)
            map.removeLayer(log.line);
        // Drawn like the offline map's borders: long tracks redraw quickly at any zoom.
        log.line = track_line(lat, lng, {
            renderer: line_renderer,
            closed: false,
            // Stroked in pieces, opaque: pieces of a translucent line would show where
            // they meet.
            piece: 256,
            color: color,
            weight: 2,
            opacity: 1
        }).addTo(map);
    }

    function remove_markers(args) {
        var tag = String(args.tag);
        var log = logs[tag];
        if (!log)
            return;
        if (log.points)
            map.removeLayer(log.points);
        log.points = null;
        log.records = [];
        log.pending = [];
        log.photos = false;
        drop_if_empty(tag);
    }

    function remove_polyline(args) {
        var tag = String(args.tag);
        var log = logs[tag];
        if (!log)
            return;
        if (log.line)
            map.removeLayer(log.line);
        log.line = null;
        drop_if_empty(tag);
    }

    function all_clear() {
        for (var i = 0; i < tag_order.length; ++i) {
            var log = logs[tag_order[i]];
            if (log.points)
                map.removeLayer(log.points);
            if (log.line)
                map.removeLayer(log.line);
        }
        logs = Object.create(null);
        tag_order = [];
    }

    var buttons_control = L.Control.extend({
        options: { position: 'topright' },
        onAdd: function () {
            var div = L.DomUtil.create('div', 'td-buttons leaflet-bar');
            var list = this.options.buttons;
            for (var i = 0; i < list.length; ++i)
                (function (b) {
                    var button = L.DomUtil.create('button', 'td-button', div);
                    button.type = 'button';
                    button.textContent = b.text;
                    b.element = button;
                    L.DomEvent.on(button, 'click', function (e) {
                        L.DomEvent.stop(e);
                        send(b.message, {});
                    });
                })(list[i]);
            L.DomEvent.disableClickPropagation(div);
            return div;
        },
        // New texts for the buttons, by their messages (a language switch).
        set_texts: function (texts) {
            var list = this.options.buttons;
            for (var i = 0; i < list.length; ++i)
                if (list[i].element && texts[list[i].key] !== undefined)
                    list[i].element.textContent = String(texts[list[i].key]);
        }
    });
    var buttons = null;
    var button_texts = {};

    // The buttons' look: a column of plain rows in one bar at the top right.
    var style = document.createElement('style');
    style.textContent =
        '.td-buttons button { display: block; width: 100%; margin: 0; padding: 4px 8px; border: none;' +
        ' border-bottom: 1px solid #ccc; background: #fff; font-size: 12px; text-align: left; cursor: pointer; }\n' +
        '.td-buttons button:last-child { border-bottom: none; }\n' +
        '.td-buttons button:hover { background: #f0f0f0; }\n';
    document.head.appendChild(style);

    // ---- the page's set-up -------------------------------------------------------

    function init(the_map, args, reply) {
        map = the_map;
        send = reply;
        line_renderer = L.canvas({ pane: 'overlayPane' });
        marker_renderer = L.canvas({ pane: 'markerPane', tolerance: 0 });
        button_texts = args.texts || {};
        buttons = null;
        return false;
    }

    // A layer that takes the page over (the geo-fences) shows it without the buttons.
    function ready(taken) {
        if (taken)
            return;
        var texts = button_texts;
        buttons = new buttons_control({
            buttons: [
                { text: String(texts.photos || 'Photos'), message: 'OPEN_FOLDER', key: 'photos' },
                { text: String(texts.facebook || 'Facebook'), message: 'OPEN_FACE_BOOK', key: 'facebook' },
                { text: String(texts.twitter || 'Twitter'), message: 'OPEN_TWITTER', key: 'twitter' }
            ]
        });
        buttons.addTo(map);
    }
})();
