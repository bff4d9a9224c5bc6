// The geocoding answer reader on any bytes: it ends, and every place it gives is
// on the globe when it says so.
#include "geocoding_answer.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), int(size));
    for (const geocoding_place& p : geocoding_answer::read(body)) {
        if (p.address.isEmpty())
            std::abort();
        if (p.located && (!std::isfinite(p.lat) || !std::isfinite(p.lng) || std::fabs(p.lat) > 90 ||
                          std::fabs(p.lng) > 180))
            std::abort();
    }
    // The text, whatever it holds, stays one query value.
    const QUrl url = geocoding_answer::request_url(QStringLiteral("geo.example.org"), QString(),
                                                   QString::fromUtf8(body.left(256)));
    if (!url.isValid() || url.path() != QLatin1String("/maps/api/geocode/xml") || !url.fragment().isEmpty())
        std::abort();
    return 0;
}
