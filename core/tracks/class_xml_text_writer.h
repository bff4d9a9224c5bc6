#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <cstring>
#include <functional>

// Writes UTF-8 XML in the layout of QDomDocument::save (one element per line, a text
// child on its element's line, the same escaping), but with the attributes in the
// order given: Qt 5's DOM orders them by a per-process hash seed, so its files differ
// from run to run. Characters that XML 1.0 cannot carry are left out.
class class_xml_text_writer
{
public:
    explicit class_xml_text_writer(int indent = 3) : indent_width(indent) {}
    // Hands the text made so far to sink in pieces of a fixed size (when set), so that
    // the buffer is the same few hundred kilobytes however long the document is. A
    // piece lives only for the call.
    void set_sink(const std::function<void(const QByteArray&)>* sink);
    // Hands the last piece to the sink; without a sink, bytes() is then the document.
    void finish();

    void reserve(int bytes);
    // "<?target data?>" on a line of its own.
    void processing_instruction(const char* target, const char* data);
    void start_element(const char* name);
    void attribute(const char* name, const QString& value);
    // A child element holding one text node (written even when the text is empty).
    void text_element(const char* name, const QString& text);
    // The same, its text given piece by piece between begin and end.
    void begin_text_element(const char* name);
    void text(const QString& text) { escaped(text, false); }
    // For many children written as ready-made text with ascii, text and
    // attribute_value: closes the start tag of the current element and gives the
    // indentation of its children.
    int child_indent();
    void attribute_value(const QString& value) { escaped(value, true); }
    // Only characters that need no escaping.
    void ascii(const char* text, int size)
    {
        std::memcpy(room(size), text, size_t(size));
        used += size;
    }
    void end_text_element(const char* name);
    void end_element();

    const QByteArray& bytes() const { return content; }
    // The text made so far (without a sink: all of it); valid until the next call.
    const char* data() const { return content.constData(); }
    int size() const { return used; }

private:
    // Room for n more bytes at the end of the text; the pointer is valid until the next call.
    char* room(int n)
    {
        if (qint64(used) + n > content.size())
            make_room(n);
        return content.data() + used;
    }
    void make_room(int n);
    void flush();
    void escaped(const QString& s, bool attribute);
    void close_start_tag();
    void indent();
    void put(const char* s) { ascii(s, int(std::strlen(s))); }

    static const int chunk_size = 1 << 18;
    const std::function<void(const QByteArray&)>* piece_sink = nullptr;

    struct frame
    {
        const char* name;
        bool has_children = false;
    };

    // Its size is the room at hand; the text is as long as used says.
    QByteArray content;
    int used = 0;
    QVector<frame> open_elements;
    int indent_width;
};
