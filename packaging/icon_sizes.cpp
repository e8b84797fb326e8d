// Build-time tool: the program's icon at the sizes of the desktop's icon
// theme, from the one 32 x 32 picture.
//
//   icon_sizes <source image> <output folder> <name> <size>...
//     -> <output folder>/<size>x<size>/<name>.png for each size
//
// Every pixel of a size takes the colour of the source pixel under its
// centre (SourcePixel, icon_sampling.h), so the picture stays as sharp as the
// original. Exit code 1 with a message on stderr when the source cannot be
// read or a file cannot be written.

#include "packaging/icon_sampling.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>

namespace {

QImage ScaledNearest(const QImage& source, int size) {
    QImage result(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            result.setPixel(x, y, source.pixel(packaging::SourcePixel(x, size, source.width()),
                                               packaging::SourcePixel(y, size, source.height())));
    return result;
}

int Fail(const QString& message) {
    std::fprintf(stderr, "icon_sizes: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 5)
        return Fail(QStringLiteral("usage: icon_sizes <source> <output folder> <name> <size>..."));
    const QImage source = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    if (source.isNull())
        return Fail(QStringLiteral("cannot read %1").arg(QString::fromLocal8Bit(argv[1])));
    const QDir output(QString::fromLocal8Bit(argv[2]));
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLatin1(argv[i]).toInt(&ok);
        if (!ok || size < 1 || size > 1024)
            return Fail(QStringLiteral("not an icon size: %1").arg(QString::fromLatin1(argv[i])));
        const QString folder = QStringLiteral("%1x%1").arg(size);
        const QString file = output.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        if (!output.mkpath(folder) || !ScaledNearest(source, size).save(file, "PNG"))
            return Fail(QStringLiteral("cannot write %1").arg(file));
    }
    return 0;
}
