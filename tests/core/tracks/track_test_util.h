#pragma once

#include "class_gps_info.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace track_test {

// A record holding exactly these points (time, longitude, latitude, altitude), made
// through the CSV reader, which keeps every value as given.
inline void fill(class_gps_info& info, std::initializer_list<gps_loc> points)
{
    QStringList times;
    QStringList coordinates;
    for (const gps_loc& p : points) {
        times << p.time;
        coordinates << p.longitude + QLatin1Char(';') + p.latitude + QLatin1Char(';') + p.altitude;
    }
    info.clear();
    info.parse("KTQPositioningTime,coordinates\n" + times.join(QLatin1Char('#')).toUtf8() + ',' +
                   coordinates.join(QLatin1Char('#')).toUtf8(),
               class_gps_info::KIND_CSV);
}

// A KML file in the layout this system writes for a path, with the given texts.
inline QByteArray kml_path_document(const QByteArray& coordinates, const QByteArray& times)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<kml xmlns="http://www.opengis.net/kml/2.2">
   <Document>
      <name>Paths</name>
      <description></description>
      <Style id="yellowLineGreenPoly">
         <LineStyle>
            <color>7f00ffff</color>
            <width>4</width>
         </LineStyle>
         <PolyStyle>
            <color>7f00ffff</color>
         </PolyStyle>
      </Style>
      <Placemark>
         <name>Absolute Extruded</name>
         <description></description>
         <styleUrl>#yellowLineGreenPoly</styleUrl>
         <LineString>
            <extrude>1</extrude>
            <tessellate>1</tessellate>
            <coordinates>)" +
           coordinates + R"(</coordinates>
            <KTQPositioningTime>)" +
           times + R"(</KTQPositioningTime>
         </LineString>
      </Placemark>
   </Document>
</kml>
)";
}

inline QByteArray read_all(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool write_all(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

} // namespace track_test
