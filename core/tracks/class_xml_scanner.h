#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QString>

// What a handler sees of the current token of an XML document.
class class_xml_event
{
public:
    virtual ~class_xml_event() = default;
    // The element's literal name (prefixes included; no namespace processing).
    virtual bool name_is(QLatin1String name) const = 0;
    virtual QString name() const = 0;
    virtual bool has_attribute(QLatin1String name) const = 0;
    virtual QString attribute(QLatin1String name) const = 0;
    // Character data, a comment's text or a processing instruction's data.
    virtual QString text() const = 0;
    virtual bool is_whitespace() const = 0;
    virtual bool is_cdata() const = 0;
    // The UTF-8 bytes of text() inside the document, when they need no decoding (no
    // references, no carriage returns); false when the text must be taken from text().
    virtual bool raw_text(const char*& p, int& n) const
    {
        Q_UNUSED(p);
        Q_UNUSED(n);
        return false;
    }
    // The value of an attribute as its UTF-8 bytes inside the document, when they need
    // no decoding; false when it must be taken from attribute() (or is not there).
    virtual bool raw_attribute(QLatin1String name, const char*& p, int& n) const
    {
        Q_UNUSED(name);
        Q_UNUSED(p);
        Q_UNUSED(n);
        return false;
    }
    // Where the token stands in the document's bytes, when the scanner knows: all before
    // it has been handed over.
    virtual const char* where() const { return nullptr; }
};

class class_xml_handler
{
public:
    enum kind
    {
        start_element,
        end_element,
        characters,
        comment,
        processing_instruction,
        other // a node that is none of these (an unresolved entity reference)
    };
    virtual ~class_xml_handler() = default;
    // Forget everything seen so far: the document is read again from the start.
    virtual void reset() = 0;
    virtual void token(kind k, const class_xml_event& e) = 0;
    // True once the handler needs nothing more of the document.
    virtual bool done() const { return false; }
};

// Reads a whole XML document and hands every token inside it to a handler. Plain UTF-8
// documents go through a byte scanner of our own, several times faster than
// QXmlStreamReader; anything it does not handle itself (other encodings, a DOCTYPE, and
// every document it finds fault with) is read again by QXmlStreamReader, which then
// decides and names the fault. So a document is accepted exactly when Qt accepts it,
// with one exception where Qt departs from XML 1.0: Qt refuses text in which a
// character reference to "]" is followed by a literal "]>" ("&#93;]>"), taking the
// reference as a bracket of "]]>". A reference is not markup; only a literal "]]>" is
// refused, and the byte scanner accepts that text.
class class_xml_scanner
{
public:
    // False when the document is not well-formed; error then says where and why.
    static bool scan(const QByteArray& data, class_xml_handler& handler, QString& error);
    // The same with QXmlStreamReader alone (for comparison in tests).
    static bool scan_with_qt(const QByteArray& data, class_xml_handler& handler, QString& error);
    // The byte scanner alone; false when it handed the document over.
    static bool scan_fast(const QByteArray& data, class_xml_handler& handler);
    // UTF-8 text from inside a document: unlike QString::fromUtf8, a byte-order mark at
    // its start is a character of the text.
    static QString utf8(const char* p, int n);
    static QString utf8(const QByteArray& bytes) { return utf8(bytes.constData(), bytes.size()); }
};
