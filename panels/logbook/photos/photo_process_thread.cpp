#include "photo_process_thread.h"

#include "photo_marker_mapping.h"

photo_process_thread::photo_process_thread(photo_marker_mapping* mapping, const QList<QVariant>& markers,
                                           const QString& folder, QObject* parent)
    : QThread(parent), mapping(mapping), markers(markers), folder(folder)
{
}

void photo_process_thread::run()
{
    // The outcome stays with the mapping, where the redraw reads it.
    if (mapping)
        mapping->match_marker(folder, markers);
}
