// Writes an NMEA log of N points, one $GPRMC a second on a slow spiral around Tokyo
// (the long logs of the viewer's tests), piece by piece so that it never holds the
// file whole: 3 300 000 points make some 200 MB.
//
//   make_long_nmea N OUT
#include "class_gps_info.h"

#include <QDateTime>
#include <QFile>

#include <cmath>
#include <cstdio>

int main(int argc, char** argv)
{
    bool ok = false;
    const int n = argc == 3 ? QByteArray(argv[1]).toInt(&ok) : 0;
    if (!ok || n <= 0) {
        std::fprintf(stderr, "usage: make_long_nmea N OUT\n");
        return 64;
    }
    QFile f(QString::fromLocal8Bit(argv[2]));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "make_long_nmea: %s\n", qPrintable(f.errorString()));
        return 1;
    }
    const QDateTime start(QDate(2024, 5, 1), QTime(1, 0), Qt::OffsetFromUTC, 9 * 3600);
    const qint64 first = start.toSecsSinceEpoch() - 315964800;
    QByteArray piece;
    for (int i = 0; i < n; ++i) {
        gps_loc p;
        p.time = QString::number(first + i);
        p.latitude = QString::number(35.6 + 1e-5 * i * std::cos(i / 5000.0), 'f', 6);
        p.longitude = QString::number(139.6 + 1e-5 * i * std::sin(i / 7000.0), 'f', 6);
        piece += '$' + class_gps_info::make_gprmc(p).toLatin1() + "\r\n";
        if (piece.size() > (1 << 20) || i == n - 1) {
            if (f.write(piece) != piece.size()) {
                std::fprintf(stderr, "make_long_nmea: %s\n", qPrintable(f.errorString()));
                return 1;
            }
            piece.clear();
        }
    }
    return f.flush() ? 0 : 1;
}
