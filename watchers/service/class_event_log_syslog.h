#pragma once

#include "class_event_log.h"

// Service events into the system log through syslog(3), which the journal
// keeps: the source is the entry's identifier, the facility is daemon, the
// priority info.
class class_event_log_syslog : public class_event_log
{
public:
    bool report(const QString& source, const QString& text) override;
};
