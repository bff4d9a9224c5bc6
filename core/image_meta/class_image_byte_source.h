#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QtGlobal>

// Bounded random access to the bytes of an image file. Positions may lie past
// the end: every value read there is 0, so a damaged offset can never read
// outside the data. Reads go through one window, so a header walk costs a few
// device reads whatever the file size.
class class_image_byte_source
{
public:
    enum
    {
        big_endian = 0, // the numbering of QDataStream::ByteOrder
        little_endian = 1,
    };

    // The most any one read hands out, and the most value bytes (XMP
    // included) one image may make the reader take in.
    static constexpr qint64 max_block = qint64(16) << 20;

    explicit class_image_byte_source(QIODevice& device);

    qint64 size() const { return data_size; }
    qint64 pos() const { return cursor; }
    void seek(qint64 position) { cursor = position; }
    void skip(qint64 count) { cursor += count; }
    qint64 bytes_left() const { return cursor >= 0 && cursor < data_size ? data_size - cursor : 0; }
    qint64 bytes_left_at(qint64 position) const
    {
        return position >= 0 && position < data_size ? data_size - position : 0;
    }
    // Whether [position, position + length) lies inside the data.
    bool holds(qint64 position, qint64 length) const
    {
        return position >= 0 && length >= 0 && position <= data_size && length <= data_size - position;
    }

    quint8 read_u8();
    quint16 read_u16(int byte_order);
    quint32 read_u32(int byte_order);
    // Up to count bytes, at most max_block; fewer when the data ends first.
    // The position moves by count all the same.
    QByteArray read_bytes(qint64 count);

private:
    void peek(qint64 position, int count, quint8* out);
    bool load(qint64 position, qint64 length);

    QIODevice& input;
    qint64 data_size = 0;
    qint64 cursor = 0;
    QByteArray window_bytes;
    qint64 window_start = 0;
};

// A stretch of the source as a read-only device, so that a parser can pull a
// large block (an XMP packet) piece by piece instead of as one copy.
class class_image_byte_range : public QIODevice
{
public:
    class_image_byte_range(class_image_byte_source& source, qint64 position, qint64 length);

    bool isSequential() const override { return false; }
    qint64 size() const override { return range_length; }
    bool seek(qint64 position) override;

protected:
    qint64 readData(char* data, qint64 max_size) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    class_image_byte_source& owner;
    qint64 range_start;
    qint64 range_length;
    qint64 read_at = 0;
};
