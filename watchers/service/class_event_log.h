#pragma once

#include <QString>

// The system's log of service events: information entries under a source name.
class class_event_log
{
public:
    virtual ~class_event_log() = default;
    // One information entry; false when the source cannot be registered.
    virtual bool report(const QString& source, const QString& text) = 0;
};
