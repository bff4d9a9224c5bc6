#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>

// Writes UTF-8 XML in the layout of QDomDocument::save (one element per line, a text
// child on its element's line, the same escaping), but with the attributes in the
// order given: Qt 5's DOM orders them by a per-process hash seed, so its files differ
// from run to run. Characters that XML 1.0 cannot carry are left out.
class class_xml_text_writer
{
public:
    explicit class_xml_text_writer(int indent = 3) : _indent(indent) {}
    // Hands the text made so far to sink whenever it has grown past a size (when set),
    // instead of keeping all of it.
    void set_sink(const std::function<void(const QByteArray&)>* sink) { _sink = sink; }
    // What is left: all of the document without a sink, else its last piece.
    void finish()
    {
        if (_sink && !_out.isEmpty())
            (*_sink)(_out);
        if (_sink)
            _out.resize(0);
    }

    void reserve(int bytes) { _out.reserve(bytes); }
    // "<?target data?>" on a line of its own.
    void processing_instruction(const char* target, const char* data);
    void start_element(const char* name);
    void attribute(const char* name, const QString& value);
    // A child element holding one text node (written even when the text is empty).
    void text_element(const char* name, const QString& text);
    // The same, its text given piece by piece between begin and end.
    void begin_text_element(const char* name);
    void text(const QString& text);
    void ascii(const char* text, int size); // only characters that need no escaping
    void end_text_element(const char* name);
    void end_element();

    const QByteArray& bytes() const { return _out; }

private:
    void escaped(const QString& s, bool attribute);
    void close_start_tag();
    void indent();
    void put(const char* s);
    void maybe_flush()
    {
        if (_sink && _out.size() >= chunk_size) {
            (*_sink)(_out);
            _out.resize(0);
        }
    }

    static const int chunk_size = 1 << 18;
    const std::function<void(const QByteArray&)>* _sink = nullptr;

    struct frame
    {
        const char* name;
        bool has_children = false;
    };

    QByteArray _out;
    QVector<frame> _stack;
    int _indent;
};
