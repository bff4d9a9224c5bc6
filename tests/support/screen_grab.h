#pragma once

// Taking a picture of the screen once it has stopped changing.
#include "test_events.h"

#include <QElapsedTimer>
#include <QImage>

#include <functional>

namespace td_test {

// Shoots until two pictures 100 ms apart are the same (what was being drawn,
// loaded or laid out is done), at most wait_ms; the last picture.
inline QImage settled_shot(const std::function<QImage()>& shoot)
{
    QImage last = shoot();
    QElapsedTimer step;
    step.start();
    pump_until([&] {
        if (step.elapsed() < 100)
            return false;
        step.restart();
        QImage next = shoot();
        const bool same = next == last;
        last = std::move(next);
        return same;
    });
    return last;
}

} // namespace td_test
