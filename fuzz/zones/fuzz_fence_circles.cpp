// The map page's circles (JSON standing in for the page's answer) read into a
// fence: at most ten, each kept only within the record's ranges, and a record
// the form shows compares equal to itself.
#include "fence_record.h"

#include <QJsonDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QJsonDocument json =
        QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    fencing_item item = fence_record::new_fence(QStringLiteral("f"), QDate(2024, 1, 1));
    fence_record::set_circles_from_page(item, json.toVariant());
    const int n = fence_record::circle_count(item);
    if (n > fence_record::max_circles)
        std::abort();
    for (int k = 0; k < n; ++k) {
        const qint16 r = item.circles[k].radius;
        if (r != fence_record::refused_radius &&
            (r < fence_record::min_radius || r > fence_record::max_radius))
            std::abort();
    }
    const fencing_item shown = fence_record::as_shown(item);
    if (!fence_record::same_fence(shown, fence_record::as_shown(shown)))
        std::abort();
    return 0;
}
