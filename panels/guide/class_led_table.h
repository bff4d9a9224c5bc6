#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QStringList>

// The help page's table of what the device's three LEDs show, drawn in the
// interface's language (its texts are translated in this class's context).
class class_led_table
{
    Q_DECLARE_TR_FUNCTIONS(class_led_table)

public:
    // The table's size in the page, in device-independent pixels.
    static constexpr int width = 646;
    static constexpr int height = 422;

    // The table for a screen of this pixel ratio.
    static QImage paint(qreal device_pixel_ratio = 1.0);
    // The pixel size each heading is drawn at, in drawing order.
    static QList<int> heading_sizes();
    // Every text the table shows, translated, in drawing order.
    static QStringList texts();
};
