// Two layers of the map page's tests, as a panel's scripts join the page: what
// each heard is in td_test_layer_state(). The second takes the page over when
// init_gps_view carries "take_page". ES2015: the page runs in QtWebKit.
(function () {
    'use strict';
    if (typeof window.td_map_extend !== 'function')
        return;
    var heard = { init: [], ready: [], counted: 0, own_init_gps_view: 0 };
    var send = null;
    window.td_test_layer_state = function () {
        return heard;
    };
    var services = window.td_map_extend({
        init: function (map, args, reply) {
            heard.init.push({ map: !!map && typeof map.getZoom === 'function', zoom: Number(args.tile_max_zoom) });
            send = reply;
            return false;
        },
        ready: function (taken) {
            heard.ready.push({ layer: 'first', taken: taken });
        },
        handlers: {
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
})();
