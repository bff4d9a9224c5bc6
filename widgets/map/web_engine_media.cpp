/*
 * Switches media off in the global web settings, which pages follow unless their own settings
 * override an attribute.
 */
#include "web_engine_media.h"

#include <QWebSettings>

namespace web_engine_media {

void disable()
{
    QWebSettings* settings = QWebSettings::globalSettings();
    settings->setAttribute(QWebSettings::MediaEnabled, false);
    settings->setAttribute(QWebSettings::MediaSourceEnabled, false);
    settings->setAttribute(QWebSettings::WebAudioEnabled, false);
}

} // namespace web_engine_media
