#!/usr/bin/env python3
"""An HTTPS server on the loopback address for the answer benchmarks: every GET
gets the same kind of answer, good or hostile.

    hostile_server.py CERT KEY PORT_FILE KIND [SIZE]

KIND: tile (a 256 x 256 PNG), huge (200 with SIZE bytes of "PNG" said by their
Content-Length), huge_unsaid (the same without a length, ended by closing),
geocode (a small geocoding answer with one address), geocode_huge (SIZE bytes
of XML said by their length). The port it listens on goes into PORT_FILE; each
answer is one line on stderr."""
import http.server
import os
import socketserver
import ssl
import struct
import sys
import zlib


def png(width, height, rgb):
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
    row = b'\x00' + bytes(rgb) * width
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(row * height)) + chunk(b'IEND', b''))


cert, key, port_file, kind = sys.argv[1:5]
size = int(sys.argv[5]) if len(sys.argv) > 5 else 100 * 1024 * 1024
TILE = png(256, 256, (205, 222, 238))
GEOCODE = ('<?xml version="1.0" encoding="UTF-8"?><GeocodeResponse><status>OK</status><result>'
           '<formatted_address>Marunouchi, Chiyoda, Tokyo</formatted_address><geometry><location>'
           '<lat>35.6812</lat><lng>139.7671</lng></location></geometry></result></GeocodeResponse>').encode()
PIECE = b'\0' * (1024 * 1024)


class handler(http.server.BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'

    def log_message(self, fmt, *args):
        sys.stderr.write('answer: ' + (fmt % args) + '\n')

    def stream(self, head, n):
        self.wfile.write(head)
        left = n - len(head)
        while left > 0:
            piece = PIECE if left >= len(PIECE) else PIECE[:left]
            self.wfile.write(piece)
            left -= len(piece)

    def do_GET(self):
        try:
            if kind in ('tile', 'geocode'):
                body = TILE if kind == 'tile' else GEOCODE
                self.send_response(200)
                self.send_header('Content-Type', 'image/png' if kind == 'tile' else 'application/xml')
                self.send_header('Content-Length', str(len(body)))
                self.send_header('Connection', 'close')
                self.end_headers()
                self.wfile.write(body)
                return
            self.send_response(200)
            self.send_header('Content-Type', 'application/xml' if kind == 'geocode_huge' else 'image/png')
            if kind != 'huge_unsaid':
                self.send_header('Content-Length', str(size))
            self.send_header('Connection', 'close')
            self.end_headers()
            self.stream(b'<?xml version="1.0"?><a>' if kind == 'geocode_huge' else TILE[:16], size)
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError, OSError):
            pass  # the client went: what a bounded client does
        self.close_connection = True


class server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


httpd = server(('127.0.0.1', 0), handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cert, key)
httpd.socket = context.wrap_socket(httpd.socket, server_side=True)
with open(port_file + '.tmp', 'w') as f:
    f.write(str(httpd.server_address[1]))
os.replace(port_file + '.tmp', port_file)
httpd.serve_forever()
