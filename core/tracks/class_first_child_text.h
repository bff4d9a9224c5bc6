#pragma once

#include "class_xml_scanner.h"

#include <QByteArray>
#include <QString>

// The value of an element's first child node, as Qt's DOM gives it: the text of a text
// or CDATA node, a comment's text, a processing instruction's data, and nothing for an
// element child or no child. Text that is only white space is not a node. The readers
// stream the document instead of building a DOM, and take their values through this.
class class_first_child_text
{
public:
    void begin(QString* target)
    {
        _target = target;
        _raw = nullptr;
        _target->clear();
        _state = waiting;
    }
    // The same, the value given as UTF-8 bytes; while the document lives they may be
    // the document's own, without a copy.
    void begin(QByteArray* raw)
    {
        _target = nullptr;
        _raw = raw;
        _raw->clear();
        _state = waiting;
    }
    bool active() const { return _state != idle; }
    void stop() { _state = idle; }

    // Call with every token while active(), before the caller handles the token itself.
    void feed(class_xml_handler::kind k, const class_xml_event& e)
    {
        if (_state == in_text) {
            if (k == class_xml_handler::characters && e.is_cdata() == _cdata)
                append(e);
            else
                _state = idle;
            return;
        }
        switch (k) {
        case class_xml_handler::characters:
            if (e.is_whitespace() && !e.is_cdata())
                return;
            append(e);
            _cdata = e.is_cdata();
            _state = in_text;
            return;
        case class_xml_handler::comment:
        case class_xml_handler::processing_instruction:
            append(e);
            break;
        default:
            break;
        }
        _state = idle;
    }

private:
    void append(const class_xml_event& e)
    {
        if (_target) {
            _target->append(e.text());
            return;
        }
        const char* p = nullptr;
        int n = 0;
        if (_raw->isEmpty() && e.raw_text(p, n))
            *_raw = QByteArray::fromRawData(p, n);
        else
            _raw->append(e.text().toUtf8());
    }

    enum state
    {
        idle,
        waiting,
        in_text
    };
    QString* _target = nullptr;
    QByteArray* _raw = nullptr;
    state _state = idle;
    bool _cdata = false;
};
