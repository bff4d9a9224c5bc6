// Renders the application icon from its SVG source into a Windows-style .ico
// file (PNG-compressed images of several sizes), the form the skin names, or
// into one PNG of a given size for the desktop's icon theme:
//   td_make_icon <source.svg> <target.ico>
//   td_make_icon --png <size> <source.svg> <target.png>
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdio>

// Goes through a little-endian copy so that the bytes come out the same on any host: 256 is
// appended as 00 01.
static void put16(QByteArray& out, quint16 v)
{
    const quint16 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 2);
}

static void put32(QByteArray& out, quint32 v)
{
    const quint32 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 4);
}

// The whole drawing is scaled to the square. The image is cleared first because a new QImage holds
// undefined pixels, and whatever the drawing leaves uncovered must stay transparent.
static QImage render(QSvgRenderer& renderer, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    return image;
}

static int make_png(int size, const char* source, const char* target)
{
    QSvgRenderer renderer(QString::fromLocal8Bit(source));
    // A size argument that is not a number arrives as 0, since toInt gives 0 for it, and is
    // refused here with the other sizes out of range.
    if (!renderer.isValid() || size < 1 || size > 1024) {
        std::fprintf(stderr, "td_make_icon: cannot render %s at %d\n", source, size);
        return 1;
    }
    if (!render(renderer, size).save(QString::fromLocal8Bit(target), "PNG")) {
        std::fprintf(stderr, "td_make_icon: cannot write %s\n", target);
        return 1;
    }
    return 0;
}

// Exit codes: 2 for a wrong argument count or form, 1 when the source cannot be used or the target
// cannot be written, 0 on success.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc == 5 && QByteArray(argv[1]) == "--png")
        return make_png(QByteArray(argv[2]).toInt(), argv[3], argv[4]);
    if (argc != 3) {
        std::fprintf(stderr, "usage: td_make_icon <source.svg> <target.ico>\n"
                             "       td_make_icon --png <size> <source.svg> <target.png>\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "td_make_icon: cannot read %s\n", argv[1]);
        return 1;
    }
    const int sizes[] = {16, 24, 32, 48, 64, 128, 256};
    QList<QByteArray> images;
    // Every size is encoded before any output is put together, because the directory entries stand
    // ahead of the image data and need the length of each PNG.
    for (int size : sizes) {
        const QImage image = render(renderer, size);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        images << png;
    }
    QByteArray out;
    put16(out, 0); // reserved
    put16(out, 1); // icon
    put16(out, quint16(images.size()));
    // The first image lies behind the 6-byte header and one 16-byte entry per image: with seven
    // images, at 6 + 16 * 7 = 118.
    quint32 offset = 6 + 16 * quint32(images.size());
    // images was filled in the order of sizes, so index i means the same picture in both.
    for (int i = 0; i < images.size(); ++i) {
        const int size = sizes[i];
        out.append(char(size >= 256 ? 0 : size)); // 0 means 256
        out.append(char(size >= 256 ? 0 : size));
        out.append(char(0)); // no palette
        out.append(char(0));
        put16(out, 1);  // planes
        put16(out, 32); // bits per pixel
        put32(out, quint32(images[i].size()));
        put32(out, offset);
        // The next image begins where this one ends: if the first PNG has 500 bytes, the second
        // entry gets 118 + 500 = 618.
        offset += quint32(images[i].size());
    }
    // Same order as the entries and no padding between the images, or the offsets written above
    // would point to the wrong bytes.
    for (const QByteArray& png : images)
        out.append(png);
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
        std::fprintf(stderr, "td_make_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
