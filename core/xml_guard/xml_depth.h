#pragma once

#include <QByteArray>
#include <QXmlStreamReader>

// The DOM parser recurses once per element, so a file nested some ten thousand
// elements deep overflows the stack. Configuration files are shallow: a file that
// nests deeper than the limit is refused before it reaches the parser.
inline bool xml_nests_deeper_than(const QByteArray& content, int limit)
{
    QXmlStreamReader xml(content);
    int depth = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > limit)
                return true;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Invalid:
            return false;
        default:
            break;
        }
    }
    return false;
}

// The depth every configuration file of the program and of the SDK is held to.
constexpr int xml_config_max_depth = 64;
