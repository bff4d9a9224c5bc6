/*
 * Builds the sample fence of the fencing tests and turns its name into and out of a fixed field of
 * 31 UTF-16 units. park_fence() fills the name through set_fence_name(), which pads with zeros and
 * cuts a longer name; fence_name() reads up to the first zero or the end of the field.
 */
#pragma once

#include "fencing_item.h"

#include <QString>

namespace td_test {

inline void set_fence_name(fencing_item& item, const QString& name)
{
    for (int i = 0; i < 31; ++i)
        item.name[i] = i < name.size() ? name.at(i).unicode() : 0;
}

inline QString fence_name(const fencing_item& item)
{
    QString name;
    for (quint16 u : item.name) {
        if (u == 0)
            break;
        name.append(QChar(u));
    }
    return name;
}

// A fence not yet on the device, with `circles` circles around a park.
inline fencing_item park_fence(int circles)
{
    fencing_item f;
    f.id = 0xFFFF;
    set_fence_name(f, QString::fromUtf8("公園"));
    // Radii run 100, 110, 120 and on, so a check can tell the circles apart.
    for (int k = 0; k < circles; ++k)
        f.circles[k] = {139.69 + 0.001 * k, 35.68 - 0.001 * k, static_cast<qint16>(100 + 10 * k)};
    f.option = 0;
    f.start_year = 2024;
    f.start_month = 7;
    f.start_day = 20;
    f.end_year = 9999;
    f.end_month = 99;
    f.end_day = 99;
    f.start_hour = 6;
    f.start_minute = 15;
    f.end_hour = 20;
    f.end_minute = 45;
    f.interval = 10;
    f.week_days = 127;
    f.notify = 1;
    f.beep = 1;
    f.volume = 3;
    f.pattern = 2;
    f.duration = 30;
    return f;
}

} // namespace td_test
