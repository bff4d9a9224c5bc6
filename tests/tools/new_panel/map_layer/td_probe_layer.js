// A new panel's layer of the map page: it hears of the map when it is made and
// answers a message of its own. ES2015: the page runs in QtWebKit.
(function () {
    'use strict';
    if (typeof window.td_map_extend !== 'function')
        return;
    var seen = { init: false, pings: 0 };
    var send = null;
    window.td_probe_state = function () {
        return { init: seen.init, pings: seen.pings };
    };
    window.td_map_extend({
        init: function (map, args, send_to_program) {
            seen.init = !!map;
            send = send_to_program;
            return false;
        },
        handlers: {
            probe_ping: function (args) {
                seen.pings += 1;
                if (send)
                    send('PROBE_PONG', { n: args.n });
            }
        }
    });
})();
