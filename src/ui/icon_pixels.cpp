// Build tool: the pixels of an icon, for the program's resources.
//
//   geomer_icon_pixels IN.png OUT.argb
//
// writes the picture of IN.png as rows of premultiplied ARGB pixels, 32 bits
// each in the byte order of the machine that runs the tool (the one that
// builds the program), top row first, nothing else (a 64 x 64 icon -> 16384
// bytes).  This is the form of Qt's own pixmaps, so the window shows its icon
// straight from the resources: decoding a PNG at start would first make Qt's
// image reader look through every image format plugin installed.
// Exit code 0 on success, 1 when IN cannot be read or OUT cannot be written.

#include <QFile>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s IN.png OUT.argb\n", argv[0]);
        return 1;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    const qsizetype row = static_cast<qsizetype>(pixels.width()) * 4;
    for (int y = 0; y < pixels.height(); ++y) {
        const char* line = reinterpret_cast<const char*>(pixels.constScanLine(y));
        if (out.write(line, row) != row) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
            return 1;
        }
    }
    return out.flush() ? 0 : 1;
}
