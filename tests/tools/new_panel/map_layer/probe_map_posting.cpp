/*
 * Reports whether a newly made class_graph_call has nothing in flight.
 */
#include "probe_map_posting.h"

#include "class_graph_call.h"

#include <QObject>

bool probe_map_posting_ready()
{
    QObject owner;
    const class_graph_call call(&owner);
    return !call.in_flight();
}
