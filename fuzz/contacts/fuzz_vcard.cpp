// The vCard decoder on arbitrary text. Whatever it reads, writing it back gives one
// property per line: nothing read from a card can smuggle a line of its own.
#include "class_bl_contact_diag_base.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const class_bl_contact_diag_base codec;
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<int>(size));
    for (int location : {1, 2}) {
        class_contact contact;
        contact.location = static_cast<MEMORY_LOCATION>(location);
        codec.decode_contact_vcard_file(contact, text);

        QByteArray out;
        codec.encode_contact_vcard_file(contact, out);
        if (!out.endsWith("\r\n"))
            __builtin_trap();
        const QList<QByteArray> lines = out.left(out.size() - 2).split('\n');
        for (const QByteArray& line : lines) {
            if (!line.endsWith('\r') && &line != &lines.last())
                __builtin_trap();
            const QByteArray l = line.endsWith('\r') ? line.left(line.size() - 1) : line;
            if (l.contains('\r'))
                __builtin_trap();
            if (!(l.startsWith("BEGIN:") || l.startsWith("VERSION:") || l.startsWith("N;") ||
                  l.startsWith("TEL;") || l.startsWith("EMAIL;") || l.startsWith("ADR;") ||
                  l.startsWith("END:")))
                __builtin_trap();
        }
        class_contact again;
        again.location = contact.location;
        codec.decode_contact_vcard_file(again, out);
    }
    return 0;
}
