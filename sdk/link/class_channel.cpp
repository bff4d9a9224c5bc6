/*
 * Base defaults that touch no port and return 0; class_channel_serial_linux overrides all three.
 */
#include "class_channel.h"

class_channel::class_channel(QObject* parent) : QThread(parent) {}

int class_channel::start_com(QString)
{
    return 0;
}

int class_channel::stop_com()
{
    return 0;
}

int class_channel::send_data(const QByteArray&, int)
{
    return 0;
}
