// The staging tree of cmake --install, as a desktop reads it: the program in
// bin/, its desktop entry and AppStream record named by the desktop id that
// the program announces at start-up, and its icon at every size of the icon
// theme, made from MAINICON without blur; as a distribution reads it: the
// manual page, the changelog and the licence.

#include "app/app_id.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

const QString kAppId = QString::fromLatin1(app::AppId);

QString Installed(const QString& path) { return QStringLiteral(BW_INSTALLED "/") + path; }

QString Data(const QString& path) { return Installed(QStringLiteral(BW_DATADIR "/") + path); }

QString MetaInfo() { return Data(QStringLiteral("metainfo/%1.metainfo.xml").arg(kAppId)); }

// key=value lines of the [Desktop Entry] group.
QMap<QString, QString> DesktopEntry(const QString& file) {
    QFile in(file);
    QMap<QString, QString> entry;
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return entry;
    bool inGroup = false;
    while (!in.atEnd()) {
        const QString line = QString::fromUtf8(in.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inGroup = line == QLatin1String("[Desktop Entry]");
        else if (inGroup && line.contains(QLatin1Char('=')) && !line.startsWith(QLatin1Char('#')))
            entry.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    }
    return entry;
}

QImage Source() {
    return QImage(QStringLiteral(BW_ICON_SOURCE)).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestInstalled : public QObject {
    Q_OBJECT

private slots:
    void program();
    void desktopEntry_data();
    void desktopEntry();
    void desktopEntryNameInEverySession();
    void appStreamRecord_data();
    void appStreamRecord();
    void release();
    void icon_data();
    void icon();
    void compressedDocument_data();
    void compressedDocument();
    void copyright_data();
    void copyright();
};

void TestInstalled::program() {
    const QFileInfo program(Installed(QStringLiteral(BW_BINDIR "/batten-weight")));
    QVERIFY2(program.isFile(), qPrintable(program.filePath()));
    QVERIFY(program.isExecutable());
}

void TestInstalled::desktopEntry_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("Type") << "Type" << "Application";
    QTest::newRow("Name[ru] Вес обрешетки") << "Name[ru]" << "Вес обрешетки";
    // The taskbar and the menu read the Russian title in every session.
    QTest::newRow("Name Вес обрешетки") << "Name" << "Вес обрешетки";
    // English beside it, so that an English search finds the program.
    QTest::newRow("GenericName") << "GenericName" << "Roof Batten Load Calculator";
    QTest::newRow("Keywords") << "Keywords"
                              << "Batten Weight;roof;batten;lathing;dead load;rafter;calculator;";
    QTest::newRow("Exec batten-weight") << "Exec" << "batten-weight";
    QTest::newRow("Icon is the desktop id") << "Icon" << kAppId;
    QTest::newRow("Terminal") << "Terminal" << "false";
    QTest::newRow("Categories") << "Categories" << "Science;Engineering;";
    // Qt's X11 windows carry the program's name as their WM_CLASS.
    QTest::newRow("StartupWMClass") << "StartupWMClass" << "batten-weight";
}

// The entry is named by the id the program announces as its desktop file name.
void TestInstalled::desktopEntry() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    const QString file = Data(QStringLiteral("applications/%1.desktop").arg(kAppId));
    QVERIFY2(QFileInfo::exists(file), qPrintable(file));
    const auto entry = DesktopEntry(file);
    QCOMPARE(entry.value(key), value);
    QVERIFY(!entry.value(QStringLiteral("Comment")).isEmpty());
    QVERIFY(!entry.value(QStringLiteral("Comment[ru]")).isEmpty());
}

// No session gets another name: every Name key, translated or not, is the
// Russian title.
void TestInstalled::desktopEntryNameInEverySession() {
    const auto entry = DesktopEntry(Data(QStringLiteral("applications/%1.desktop").arg(kAppId)));
    int names = 0;
    for (auto it = entry.cbegin(); it != entry.cend(); ++it) {
        if (it.key() == QLatin1String("Name") || it.key().startsWith(QLatin1String("Name["))) {
            ++names;
            QCOMPARE(it.value(), QStringLiteral("Вес обрешетки"));
        }
    }
    QVERIFY(names >= 1);
}

void TestInstalled::appStreamRecord_data() {
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("language"); // xml:lang; empty: none
    QTest::addColumn<QString>("text");
    QTest::newRow("id") << "id" << "" << kAppId;
    QTest::newRow("launchable") << "launchable" << "" << kAppId + ".desktop";
    QTest::newRow("name ru") << "name" << "ru" << "Вес обрешетки";
    QTest::newRow("name") << "name" << "" << "Вес обрешетки";
    QTest::newRow("summary") << "summary" << "" << "Dead load of roof battens per square metre";
    QTest::newRow("binary") << "binary" << "" << "batten-weight";
    QTest::newRow("metadata licence") << "metadata_license" << "" << "CC0-1.0";
    QTest::newRow("project licence") << "project_license" << "" << "MIT";
}

void TestInstalled::appStreamRecord() {
    QFETCH(QString, element);
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFile file(MetaInfo());
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QXmlStreamReader xml(&file);
    QStringList found;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == element &&
            xml.attributes().value(QStringLiteral("xml:lang")) == language)
            found << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(found, QStringList{text});
}

// The newest release, listed first, is the version being built.
void TestInstalled::release() {
    QFile file(MetaInfo());
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QXmlStreamReader xml(&file);
    QString version, date;
    while (!xml.atEnd() && version.isEmpty()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"release") {
            version = xml.attributes().value(QStringLiteral("version")).toString();
            date = xml.attributes().value(QStringLiteral("date")).toString();
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(version, QStringLiteral(BW_VERSION));
    QVERIFY(!date.isEmpty());
}

void TestInstalled::icon_data() {
    QTest::addColumn<int>("size");
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QStringLiteral("%1x%1").arg(size))) << size;
}

// No blur: every pixel is one of the picture's own colours, all opaque, the
// colour of the picture's pixel under its centre: at a whole multiple of 32
// each pixel of MAINICON a square of one colour, at other sizes some rows and
// columns wider than others.
void TestInstalled::icon() {
    QFETCH(int, size);
    const QImage source = Source();
    QCOMPARE(source.size(), QSize(32, 32));
    QSet<QRgb> colours;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            colours.insert(source.pixel(x, y));

    const QString file = Data(QStringLiteral("icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId));
    const QImage icon = QImage(file).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!icon.isNull(), qPrintable(file));
    QCOMPARE(icon.size(), QSize(size, size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = icon.pixel(x, y);
            QCOMPARE(qAlpha(pixel), 255);
            QVERIFY2(colours.contains(pixel), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            const QPoint centre(int((x + 0.5) * 32.0 / size), int((y + 0.5) * 32.0 / size));
            QVERIFY2(pixel == source.pixel(centre), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
}

void TestInstalled::compressedDocument_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("manual page") << Installed(QStringLiteral(BW_MANDIR "/man1/batten-weight.1.gz"));
    QTest::newRow("changelog") << Installed(QStringLiteral(BW_DOCDIR "/changelog.gz"));
}

// gzip -9n: deflate at the best level, and no file name or time stored, so
// that every build of the same sources gives the same bytes.
void TestInstalled::compressedDocument() {
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray header = file.read(10);
    QCOMPARE(header.size(), 10);
    QCOMPARE(header.left(3), QByteArray("\x1f\x8b\x08")); // gzip, deflate
    QCOMPARE(int(header[3]), 0);                          // no name, no comment
    QCOMPARE(header.mid(4, 4), QByteArray(4, '\0'));      // no time
    QCOMPARE(int(header[8]), 2);                          // best compression
}

void TestInstalled::copyright_data() {
    QTest::addColumn<QString>("line");
    QTest::newRow("format") << "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/";
    QTest::newRow("holder") << "Copyright: 2026 The batten-weight developers";
    QTest::newRow("licence of every file") << "License: Expat";
    QTest::newRow("licence text") << " Permission is hereby granted, free of charge, to any person obtaining a copy";
    QTest::newRow("empty line of the text") << " .";
}

// Debian's machine-readable form, with the licence of LICENSE.
void TestInstalled::copyright() {
    QFETCH(QString, line);
    QFile file(Installed(QStringLiteral(BW_DOCDIR "/copyright")));
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QVERIFY2(lines.contains(line), qPrintable(line));
}

QTEST_GUILESS_MAIN(TestInstalled)
#include "tst_installed.moc"
