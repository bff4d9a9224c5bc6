// Any text as Service.ini: reading never fails, and a key that can be written
// reads back as written, with the other keys read as before.
#include "class_ini_text.h"

#include <cstdint>
#include <cstdlib>

namespace {

const char* const sections[] = {"CONFIG", "SWITCH", "config", "S"};
const char* const keys[] = {"UI_MAIN_RUN", "APP_NAME", "k", "DEFAULT_PARA"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), int(size));
    QByteArray value;
    for (const char* s : sections) {
        for (const char* k : keys) {
            if (class_ini_text::find(text, s, k, value))
                class_ini_text::leading_int(class_ini_text::unquote(value), 0);
        }
    }
    const QByteArray written = size > 0 ? QByteArray::number(data[0]) : QByteArray("1");
    const QByteArray updated = class_ini_text::update(text, "SWITCH", "UI_MAIN_RUN", written);
    if (!class_ini_text::find(updated, "SWITCH", "UI_MAIN_RUN", value) || value != written)
        std::abort();
    // Another section's keys are untouched.
    QByteArray before;
    QByteArray after;
    const bool had = class_ini_text::find(text, "CONFIG", "APP_NAME", before);
    if (had != class_ini_text::find(updated, "CONFIG", "APP_NAME", after) || before != after)
        std::abort();
    return 0;
}
