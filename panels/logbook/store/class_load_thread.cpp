/*
 * Runs one slot_load on the shared model; the thread ends when that call returns.
 */
#include "class_load_thread.h"

#include "viewer_model.h"

class_load_thread::class_load_thread(int mode, QObject* parent) : QThread(parent), load_mode(mode) {}

class_load_thread::class_load_thread(QObject* parent) : QThread(parent), load_mode(0) {}

void class_load_thread::run()
{
    viewer_model::get_instance()->slot_load(load_mode);
}
