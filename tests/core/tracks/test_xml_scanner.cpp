// The byte scanner under the KML and GPX readers must accept exactly what
// QXmlStreamReader accepts and report the same tokens.
#include "class_xml_scanner.h"

#include <QRandomGenerator>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Writes every token as a line; character data merged as a DOM would see it.
class recorder : public class_xml_handler
{
public:
    QStringList log;

    void reset() override
    {
        // Tokens and nesting go together: a depth left over from an unfinished pass would let text
        // outside the root of the next one into the log.
        log.clear();
        depth = 0;
    }
    void token(kind k, const class_xml_event& e) override
    {
        switch (k) {
        case start_element: {
            ++depth;
            QString line = QLatin1Char('<') + e.name();
            // Attributes are looked up in this fixed order, so their order in the document does
            // not matter: y="2" x="1" logs as " x=[1] y=[2]". A name outside the list, such as lon
            // or xmlns:x, leaves no trace in the log. Both values go into one arg() call, so a
            // "%1" inside an attribute value stays as it is.
            for (const char* a : {"a", "b", "x", "y", "lat", "id", "x:y"})
                if (e.has_attribute(QLatin1String(a)))
                    line += QStringLiteral(" %1=[%2]").arg(QLatin1String(a), e.attribute(QLatin1String(a)));
            log << line;
            break;
        }
        case end_element:
            log << QStringLiteral("</") + e.name();
            --depth;
            break;
        case characters: {
            // Text outside the root, like the newline after "<gpx/>", is kept out of the
            // comparison.
            if (depth == 0)
                break;
            const QString tag = e.is_cdata() ? QStringLiteral("C:") : QStringLiteral("T:");
            // Readers may cut one run of text into several tokens, so neighbours of the same sort
            // are joined before logs are compared. Text and CDATA stay apart: x<![CDATA[y]]>z
            // gives "T:x", "C:y", "T:z". Every other entry starts with <, !, ? or &, so it cannot
            // be taken for either.
            if (!log.isEmpty() && log.last().startsWith(tag))
                log.last() += e.text();
            else
                log << tag + e.text();
            break;
        }
        case comment:
            log << QStringLiteral("!") + e.text();
            break;
        case processing_instruction:
            log << QStringLiteral("?") + e.text();
            break;
        case other:
            log << QStringLiteral("&");
            break;
        }
    }

private:
    // Elements open at this moment: raised at a start tag, lowered at its end tag, 0 outside the
    // root.
    int depth = 0;
};

// Result of one scan. With ok false the log may still hold tokens delivered before the refusal, so
// it is compared only after an acceptance.
struct outcome
{
    bool ok;
    QStringList log;
};

outcome with_qt(const QByteArray& doc)
{
    recorder r;
    QString error;
    const bool ok = class_xml_scanner::scan_with_qt(doc, r, error);
    return {ok, r.log};
}

outcome fast(const QByteArray& doc)
{
    recorder r;
    const bool ok = class_xml_scanner::scan_fast(doc, r);
    return {ok, r.log};
}

outcome combined(const QByteArray& doc)
{
    recorder r;
    QString error;
    const bool ok = class_xml_scanner::scan(doc, r, error);
    // A refusal by the combined scan has to come with a message.
    if (!ok) {
        EXPECT_FALSE(error.isEmpty());
    }
    return {ok, r.log};
}

// What the fast path accepts, Qt accepts with the same tokens; the combined scan
// always gives Qt's answer.
void check(const QByteArray& doc, bool expect_fast)
{
    const outcome q = with_qt(doc);
    const outcome f = fast(doc);
    const outcome c = combined(doc);
    // This holds in one direction only: the fast path may refuse what Qt accepts, but never the
    // reverse.
    if (f.ok) {
        EXPECT_TRUE(q.ok) << "accepted what Qt refuses: " << doc.toStdString();
        EXPECT_EQ(f.log, q.log) << doc.toStdString();
    }
    // With expect_fast false, a fast acceptance is still allowed, provided it agrees with Qt.
    if (expect_fast) {
        EXPECT_TRUE(f.ok) << "left to Qt: " << doc.toStdString();
    }
    EXPECT_EQ(c.ok, q.ok) << doc.toStdString();
    if (q.ok) {
        EXPECT_EQ(c.log, q.log) << doc.toStdString();
    }
}

} // namespace

TEST(xml_scanner, reads_plain_documents_itself_and_as_qt_does)
{
    // Each of these must pass the fast path on its own. Literals holding a byte-order mark are
    // split after \xbf because a hex escape takes in every hex digit that follows: "\xbfd" would
    // be one escape, not the mark's last byte and a d.
    const QByteArray docs[] = {
        "<a/>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a x=\"1\" y='2'>t</a>",
        "<?xml  version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n<gpx/>\n",
        "<a>x &amp; &lt; &gt; &quot; &apos; &#65; &#x42; &#x65e5; y</a>",
        "<a><![CDATA[ <b> & ]]></a>",
        "<!-- c --><a><!-- in --><?pi data ?><?pi2?></a><!-- after -->\n",
        "\xEF\xBB\xBF<a>bom</a>",
        "<a>\r\nline\rline\r</a>",
        "<a x=\"a&#10;b\tc\nd\r\ne\"/>",
        "<a>\xe6\x97\xa5\xe6\x9c\xac</a>",
        "<x:a xmlns:x=\"u\" x:y=\"v\"><x:b/></x:a>",
        "<a>\n  <b>1</b>\n  <b/>\n</a>\n\n",
        "<a b = \"1\" ></a >",
        "<gx:a/>",
        "<a>]] ]</a>",
        "<a>&#x10FFFF;&#9;</a>",
        "<a>x<![CDATA[y]]>z</a>",
        "<a><b>\xF0\x9F\x98\x80</b></a>",
        // A byte-order mark inside the document is a character.
        "<a x=\"\xef\xbb\xbf"
        "v\"><?p \xef\xbb\xbf\xef\xbb\xbf"
        "d?>\xef\xbb\xbf"
        "t<!--\xef\xbb\xbf--></a>",
    };
    for (const QByteArray& d : docs)
        check(d, true);
}

TEST(xml_scanner, leaves_to_qt_what_it_does_not_read_itself)
{
    // UTF-16, low byte first: the mark FF FE, then each ASCII character followed by a zero byte,
    // so "<" becomes 3C 00. The bytes are appended singly because a conversion from a C string
    // would stop at the first zero.
    QByteArray utf16("\xff\xfe", 2);
    for (const char c : QByteArray("<a>x</a>")) {
        utf16 += c;
        utf16 += '\0';
    }
    const QByteArray docs[] = {
        "<!DOCTYPE a><a/>",
        "<!DOCTYPE a [<!ENTITY e \"E\">]><a>&e;</a>",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xe9</a>",
        utf16,
    };
    for (const QByteArray& d : docs)
        check(d, false);
}

TEST(xml_scanner, refuses_what_is_not_well_formed)
{
    const QByteArray docs[] = {
        "",
        "<a>",
        "<a></b>",
        "<a x=\"1\" x=\"2\"/>",
        "<a><!-- a -- b --></a>",
        "<a><!-- a ---></a>",
        "<a>]]></a>",
        "<a>\x01</a>",
        "<a x=1/>",
        "<a/><b/>",
        "<a/>text",
        "text<a/>",
        "<a>&nbsp;</a>",
        "<a>&#0;</a>",
        "<a>&#xD800;</a>",
        "<a>&amp</a>",
        "<a><?xml version=\"1.0\"?></a>",
        " <?xml version=\"1.0\"?><a/>",
        "<a>\xff\xfe</a>",
        "<a>\xc0\x80</a>",
        "<a>\xef\xbf\xbe</a>",
        "<1a/>",
        "<a b=\"<\"/>",
        "<a x=\"1\"y=\"2\"/>",
        "<?xml version=\"1.0\" standalone=\"maybe\"?><a/>",
        "<?xml encoding=\"UTF-8\"?><a/>",
        "<?xml version=\"1.1\"?><a/>",
        "<a lo:=\"1\"/>",
        "<a:b:c/>",
        "<a><?p:d?></a>",
        "<a><![CDATA[x</a>",
        "<a><!-- x</a>",
        "<a x=\"1></a>",
        "</a>",
        "<a></a></a>",
        "<a>\x80</a>",
    };
    for (const QByteArray& d : docs) {
        check(d, false);
        // Pins Qt's own refusal. Together with check() this makes all three scans refuse, since a
        // fast or combined acceptance would then differ from Qt's answer.
        EXPECT_FALSE(with_qt(d).ok) << d.toStdString();
    }
}

TEST(xml_scanner, agrees_with_qt_on_damaged_documents)
{
    const QByteArray seed = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<gpx a=\"1\" b='x &amp; y'><trk><trkseg>\n"
                            "<trkpt lat=\"35.1\" lon=\"139.1\"><ele>1</ele><time>2020</time></trkpt>\n"
                            "<!-- c --><![CDATA[d]]><?p q?>&#65;\xe6\x97\xa5\r\n"
                            "</trkseg></trk></gpx>\n";
    const char alphabet[] = "<>/!?&;#x\"'=-[] \r\n\tabAZ:.\x01\x80\xe6";
    // The fixed seed gives the same damaged documents on each run, so a failure can be repeated.
    QRandomGenerator random(20240521);
    // Counted so that the test cannot pass by having the fast path refuse nearly everything; the
    // last line sets the floor.
    int fast_accepted = 0;
    for (int i = 0; i < 3000; ++i) {
        QByteArray doc = seed;
        const int edits = 1 + int(random.bounded(3));
        for (int k = 0; k < edits; ++k) {
            const int at = int(random.bounded(doc.size()));
            switch (random.bounded(3)) {
            case 0:
                // Near the end, remove() takes only the bytes that are there. Three edits remove
                // at most nine bytes of the seed, so the document never becomes empty and
                // bounded() gets no zero.
                doc.remove(at, 1 + int(random.bounded(3)));
                break;
            case 1:
                // One less than sizeof leaves out the terminating zero, so no zero byte is put in.
                doc.insert(at, alphabet[random.bounded(int(sizeof alphabet) - 1)]);
                break;
            default:
                doc[at] = alphabet[random.bounded(int(sizeof alphabet) - 1)];
                break;
            }
        }
        const outcome f = fast(doc);
        // A fast refusal needs no comparison here, as it only hands the document to Qt. What must
        // not happen is an acceptance Qt would not give.
        if (!f.ok)
            continue;
        ++fast_accepted;
        const outcome q = with_qt(doc);
        ASSERT_TRUE(q.ok) << "accepted what Qt refuses: " << doc.toStdString();
        ASSERT_EQ(f.log, q.log) << doc.toStdString();
    }
    // Damage that leaves the document well-formed is common enough to test the tokens.
    EXPECT_GT(fast_accepted, 100);
}

TEST(xml_scanner, takes_a_character_reference_as_no_bracket_of_a_cdata_end)
{
    // XML 1.0: only a literal "]]>" is refused in text; a reference is not markup.
    // Qt refuses a reference to "]" followed by "]>", the byte scanner does not.
    const QByteArray bracket = "<a>&#93;]></a>";
    recorder r;
    QString error;
    // check() cannot be used for this document, because it demands that the combined scan and Qt
    // agree.
    ASSERT_TRUE(class_xml_scanner::scan(bracket, r, error)) << qPrintable(error);
    EXPECT_EQ(r.log, QStringList({"<a", "T:]]>", "</a"}));
    EXPECT_FALSE(with_qt(bracket).ok) << "Qt's reader changed: the exception in class_xml_scanner.h is gone";
    // Every other spelling of it both read alike.
    for (const QByteArray d :
         {"<a>]&#93;></a>", "<a>&#93;&#93;></a>", "<a>]]&gt;</a>", "<a>&#x5d;]&#62;</a>"}) {
        // All four spell "]]>" with at least one character as a reference, and here the fast path
        // has to accept by itself with Qt's tokens.
        const outcome f = fast(d);
        ASSERT_TRUE(f.ok) << d.constData();
        const outcome q = with_qt(d);
        ASSERT_TRUE(q.ok) << d.constData();
        EXPECT_EQ(f.log, q.log) << d.constData();
    }
}
