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
        text_target = target;
        raw_target = nullptr;
        text_target->clear();
        phase = waiting;
    }
    // The same, the value given as UTF-8 bytes; while the document lives they may be
    // the document's own, without a copy.
    void begin(QByteArray* raw)
    {
        text_target = nullptr;
        raw_target = raw;
        raw_target->clear();
        phase = waiting;
    }
    bool active() const { return phase != idle; }
    void stop() { phase = idle; }

    // Call with every token while active(), before the caller handles the token itself.
    void feed(class_xml_handler::kind k, const class_xml_event& e)
    {
        if (phase == in_text) {
            if (k == class_xml_handler::characters && e.is_cdata() == in_cdata)
                append(e);
            else
                phase = idle;
            return;
        }
        switch (k) {
        case class_xml_handler::characters:
            if (e.is_whitespace() && !e.is_cdata())
                return;
            append(e);
            in_cdata = e.is_cdata();
            phase = in_text;
            return;
        case class_xml_handler::comment:
        case class_xml_handler::processing_instruction:
            append(e);
            break;
        default:
            break;
        }
        phase = idle;
    }

private:
    void append(const class_xml_event& e)
    {
        if (text_target) {
            text_target->append(e.text());
            return;
        }
        const char* p = nullptr;
        int n = 0;
        if (raw_target->isEmpty() && e.raw_text(p, n))
            *raw_target = QByteArray::fromRawData(p, n);
        else
            raw_target->append(e.text().toUtf8());
    }

    enum state
    {
        idle,
        waiting,
        in_text
    };
    QString* text_target = nullptr;
    QByteArray* raw_target = nullptr;
    state phase = idle;
    bool in_cdata = false;
};
