#pragma once
#include <QImage>
#include <cstdint>
#include <memory>
#include <string>

#include <quillstone/platform/Export.h>

namespace quillstone {

// Pixels of one decoded picture: a larger one is refused rather than allocated. Qt's reader
// refuses pictures above 128 MiB at four bytes a pixel, which is the same size.
inline constexpr int64_t kMaxDecodedPicturePixels = 32LL * 1024 * 1024;

/// A decoded picture shared by the image store, the painters and the page model.
///
/// \code
/// auto picture = Picture::FromFile("/srv/reports/logo.png");
/// if (picture) designer.AddImage("logo", picture);
/// auto page = designer.CurrentPagePicture();   // the rendered preview page
/// if (page) page->Image().save("page.png");
/// \endcode
class QS_EXPORT Picture {
public:
    Picture() = default;
    explicit Picture(QImage image, bool lossySource = false) : m_image(std::move(image)), m_lossy(lossySource) {}

    // Loads BMP, GIF, JPEG or PNG; null when the file cannot be decoded.
    static std::shared_ptr<Picture> FromFile(const std::string& path);
    static std::shared_ptr<Picture> FromData(const std::string& bytes);
    // Reads only the header: true when the bytes hold a picture in a known format, with its
    // width × height in pixels (-1 when the header does not give the size).
    static bool ReadHeader(const std::string& bytes, int64_t& pixels);
    static bool ReadFileHeader(const std::string& path, int64_t& pixels);

    int32_t Width() const { return m_image.width(); }
    int32_t Height() const { return m_image.height(); }
    // Size in hundredths of a millimetre at 96 pixels per inch.
    int32_t WidthHiMetric() const;
    int32_t HeightHiMetric() const;
    bool IsNull() const { return m_image.isNull(); }
    // Decoded from a lossy format (JPEG): a PDF may keep it lossy, every other picture is
    // embedded pixel for pixel.
    bool LossySource() const { return m_lossy; }

    const QImage& Image() const { return m_image; }
    QImage& Image() { return m_image; }

private:
    QImage m_image;
    bool m_lossy = false;
};

using PicturePtr = std::shared_ptr<Picture>;

// Pixels and hundredths of a millimetre at the screen resolution of 96 pixels per inch.
QS_EXPORT int32_t pixelsToHiMetric(int32_t pixels);
QS_EXPORT int32_t hiMetricToPixels(int32_t hiMetric);

} // namespace quillstone
