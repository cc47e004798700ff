/*
 * Decodes pictures with Qt's image reader, from a file path or from a byte string, and reads
 * headers without decoding. Both decode paths take the format from the content and go through
 * readFrom. It refuses a picture larger than kMaxDecodedPicturePixels twice: by the header size
 * before decoding and by the decoded size afterwards. It also marks JPEG sources as lossy. The
 * header reads share headerOf, which reports -1 pixels when the header gives no size.
 */
#include "platform/Picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <cmath>

namespace quillstone {

namespace {
std::shared_ptr<Picture> readFrom(QImageReader& reader) {
    const QSize size = reader.size();
    // An invalid size means the header gave none; then only the check after decoding applies.
    if (size.isValid() && static_cast<qint64>(size.width()) * size.height() > kMaxDecodedPicturePixels) return nullptr;
    // Taken before decoding; the flag becomes the picture's LossySource.
    const bool jpeg = reader.format() == "jpeg";
    QImage img = reader.read();
    if (img.isNull() || static_cast<qint64>(img.width()) * img.height() > kMaxDecodedPicturePixels) return nullptr;
    return std::make_shared<Picture>(std::move(img), jpeg);
}

bool headerOf(QImageReader& reader, int64_t& pixels) {
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead()) return false;
    const QSize size = reader.size();
    pixels = size.isValid() ? static_cast<int64_t>(size.width()) * size.height() : -1;
    return true;
}
} // namespace

std::shared_ptr<Picture> Picture::FromFile(const std::string& path) {
    QImageReader reader(QString::fromStdString(path));
    reader.setDecideFormatFromContent(true);
    return readFrom(reader);
}

std::shared_ptr<Picture> Picture::FromData(const std::string& bytes) {
    QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return readFrom(reader);
}

bool Picture::ReadHeader(const std::string& bytes, int64_t& pixels) {
    // fromRawData wraps the caller's bytes without copying them; they stay alive until the reader
    // is gone at return.
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    return headerOf(reader, pixels);
}

bool Picture::ReadFileHeader(const std::string& path, int64_t& pixels) {
    QImageReader reader(QString::fromStdString(path));
    return headerOf(reader, pixels);
}

// 96 pixels make 2540 hundredths of a millimetre: 10 pixels give 264.58, rounded to 265, and 265
// converted back give 10.02, rounded to 10.
int32_t pixelsToHiMetric(int32_t pixels) { return static_cast<int32_t>(std::lround(pixels * 2540.0 / 96.0)); }
int32_t hiMetricToPixels(int32_t hiMetric) { return static_cast<int32_t>(std::lround(hiMetric * 96.0 / 2540.0)); }

int32_t Picture::WidthHiMetric() const { return pixelsToHiMetric(Width()); }
int32_t Picture::HeightHiMetric() const { return pixelsToHiMetric(Height()); }

} // namespace quillstone
