/*
 * Checks how a cover art address becomes a file name and how the folder that holds those files is
 * made, purged and removed. init gives each test a fresh empty folder, and cleanup drops TMPDIR,
 * since the place GetCoverArtDir returns depends on that variable. m_Outside stands for what does
 * not belong to the cache: tests place links to it in the folder, or in place of the folder, and
 * then check that its files are still there. The naming tests compare texts, except that the long
 * names are also written to disk.
 */
#include <QtTest>

#include "support/TestUtil.h"
#include "util/UtilQuillmer.h"

#include <sys/stat.h>

class TestCoverArtCache : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fileName_data();
    void fileName();
    void queryAddressesGetTheirOwnFile();
    void longNameIsShortened_data();
    void longNameIsShortened();
    void flatPath_data();
    void flatPath();

    void folderIsPrivateWhenTempIsShared();
    void folderInPrivateTemp();
    void makeTightensRightsAndReplacesLink();
    void removeNeverFollowsLinks();
    void removeWhenFolderIsLink();

    void purgeByName_data();
    void purgeByName();
    void purgeByPrefix_data();
    void purgeByPrefix();
    void purgeNeverLeavesFolder();

private:
    void Touch(const QString &path);
    QStringList Files() const;
    QTemporaryDir m_Outside;
};

void TestCoverArtCache::initTestCase()
{
    TestUtil::IsolateStandardPaths();
    QCoreApplication::setOrganizationName("QUILLMER");
    QVERIFY(m_Outside.isValid());
}

void TestCoverArtCache::init()
{
    UtilQuillmer::RemoveCoverArtDir();
    UtilQuillmer::MakeCoverArtDir();
}

// Runs after a failed test too, so a TMPDIR that names an already deleted temporary folder does
// not reach the next init.
void TestCoverArtCache::cleanup()
{
    qunsetenv("TMPDIR");
}

void TestCoverArtCache::Touch(const QString &path)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write("x");
}

QStringList TestCoverArtCache::Files() const
{
    // Hidden and System add dot files and dangling links, which a plain file listing leaves out,
    // so a leftover of either kind is not missed.
    return QDir(UtilQuillmer::GetCoverArtDir()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// With a port, everything up to the slash behind it is dropped, the other slashes turn into
// underscores and the extension becomes .jpg, so /Cd/5 gives Cd_5.jpg. Without a port the host
// stays in the name, behind an underscore left from the second slash after the scheme.
void TestCoverArtCache::fileName_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("name");
    QTest::newRow("cd") << "10.0.0.2:50006/Cd/5"
                        << "Cd_5.jpg";
    QTest::newRow("album") << "10.0.0.2:50006/Album/1234"
                           << "Album_1234.jpg";
    QTest::newRow("file") << "10.0.0.2:50006/File/mnt/HDD1/Music/cover.png"
                          << "File_mnt_HDD1_Music_cover.jpg";
    QTest::newRow("scheme") << "http://10.0.0.2:50006/Cd/5"
                            << "Cd_5.jpg";
    QTest::newRow("already jpg") << "10.0.0.2:50006/Song/7.jpg"
                                 << "Song_7.jpg";
    QTest::newRow("no port") << "http://img.example/a/cover.jpg"
                             << "_img.example_a_cover.jpg";
    // Only the last segment loses its extension, so folders with dots stay apart.
    QTest::newRow("dotted folder") << "10.0.0.2:50006/File/mnt/a.b/cover"
                                   << "File_mnt_a.b_cover.jpg";
    QTest::newRow("dotted folder 2") << "10.0.0.2:50006/File/mnt/a.c/cover"
                                     << "File_mnt_a.c_cover.jpg";
    QTest::newRow("no colon") << "/mnt/HDD1/front.jpeg"
                              << "mnt_HDD1_front.jpg";
}

void TestCoverArtCache::fileName()
{
    QFETCH(QString, address);
    QFETCH(QString, name);
    QCOMPARE(UtilQuillmer::GetCoverArtFileName(address), name);
}

void TestCoverArtCache::queryAddressesGetTheirOwnFile()
{
    const QStringList addresses = {
        "http://img.example/pic?id=1",
        "http://img.example/pic?id=2",
        "http://img.example/pic#big",
        "http://img.example/pic",
        "https://img.example/p.png?u=http://x:1/y.jpg",
    };
    QSet<QString> names;
    for (const QString &address : addresses) {
        const QString name = UtilQuillmer::GetCoverArtFileName(address);
        QVERIFY2(name.endsWith(".jpg") && !name.contains('/') && !name.contains('?'), qPrintable(name));
        names << name;
    }
    QCOMPARE(names.size(), addresses.size());
    // The flattened path still leads the name, so the purges find it.
    QVERIFY(UtilQuillmer::GetCoverArtFileName(addresses[0]).startsWith("_img.example_pic_"));
    // The query here holds slashes, a colon and a .jpg of its own; the name must still be led by
    // the path in front of the question mark.
    QVERIFY(UtilQuillmer::GetCoverArtFileName(addresses[4]).startsWith("_img.example_p_"));
    // The same address must give the same name again, or a stored cover would not be found.
    QCOMPARE(UtilQuillmer::GetCoverArtFileName(addresses[0]), UtilQuillmer::GetCoverArtFileName(addresses[0]));
}

void TestCoverArtCache::longNameIsShortened_data()
{
    // Addresses far past any file name; the huge ones are what a hostile
    // device can send, and must come out as quickly as short ones.
    QTest::addColumn<QString>("tail");
    const QString emoji = QString::fromUtf8("\xf0\x9f\x8e\xb5");
    QTest::newRow("two-byte letters") << QString(300, QChar(0x00e9));
    // The one-byte x shifts the cut: File_mnt_x takes 10 bytes, 110 two-byte letters bring it to
    // 230, and one more would make 232, past the limit of 231.
    QTest::newRow("cut inside a pair") << "x" + QString(300, QChar(0x00e9));
    QTest::newRow("cut inside an emoji") << "xy" + emoji.repeated(100);
    QTest::newRow("1 MB ASCII") << QString(1 << 20, 'a');
    QTest::newRow("1 MB two-byte") << QString(1 << 19, QChar(0x00e9));
    QTest::newRow("1 MB three-byte") << "x" + QString(350000, QChar(0x4e2d));
    QTest::newRow("1 MB emoji") << "x" + emoji.repeated(1 << 18);
}

void TestCoverArtCache::longNameIsShortened()
{
    QFETCH(QString, tail);
    const QString a = "10.0.0.2:50006/File/mnt/" + tail + "/a";
    const QString b = "10.0.0.2:50006/File/mnt/" + tail + "/b";
    const QString nameA = UtilQuillmer::GetCoverArtFileName(a);
    // Both addresses are alike up to the cut and differ only in the last letter, so only the hash
    // can tell their names apart.
    QVERIFY(nameA != UtilQuillmer::GetCoverArtFileName(b));

    // The longest whole-character head of the flat path that leaves room
    // for "_" and the 8-digit hash in 240 bytes, then ".jpg".
    const QRegularExpressionMatch match = QRegularExpression("^(.*)_[0-9a-f]{8}\\.jpg$").match(nameA);
    QVERIFY(match.hasMatch());
    const QString head = match.captured(1);
    const QString flat = UtilQuillmer::GetCoverArtFlatPath(a);
    QVERIFY(head.startsWith("File_mnt_"));
    QVERIFY(flat.startsWith(head));
    // 231 is 240 less one underscore and 8 hash digits; with .jpg the full name is at most 244
    // bytes.
    QVERIFY(head.toUtf8().size() <= 231);
    // The next character of the flat path may take two QChars. Adding it has to pass 231 bytes,
    // which proves that the head was not cut shorter than needed.
    const int next = flat.at(head.size()).isHighSurrogate() ? 2 : 1;
    QVERIFY(flat.left(head.size() + next).toUtf8().size() > 231);
    QVERIFY(nameA.toUtf8().size() <= 255);
    // Creating the file shows that the file system really takes the name.
    Touch(UtilQuillmer::GetCoverArtDir() + "/" + nameA);
}

void TestCoverArtCache::flatPath_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("flat");
    QTest::newRow("plain path") << "/mnt/HDD1/Music"
                                << "mnt_HDD1_Music";
    QTest::newRow("extension stays") << "10.0.0.2:50006/File/mnt/HDD1/Music/cover.png"
                                     << "File_mnt_HDD1_Music_cover.png";
    QTest::newRow("no slash") << "Cd"
                              << "Cd";
}

void TestCoverArtCache::flatPath()
{
    QFETCH(QString, address);
    QFETCH(QString, flat);
    QCOMPARE(UtilQuillmer::GetCoverArtFlatPath(address), flat);
}

void TestCoverArtCache::folderIsPrivateWhenTempIsShared()
{
    QTemporaryDir shared;
    // Qt's permission bits use one hex digit each for owner, user, group and others, so 0x7777
    // opens the folder to everybody.
    QVERIFY(QFile::setPermissions(shared.path(), QFileDevice::Permissions(0x7777)));
    qputenv("TMPDIR", QFile::encodeName(shared.path()));
    const QString dir = UtilQuillmer::GetCoverArtDir();
    // A temp folder that others can write to is not used; the cache goes to the user's own cache
    // location.
    QCOMPARE(dir, QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/QUILLMER");
    UtilQuillmer::RemoveCoverArtDir();
    UtilQuillmer::MakeCoverArtDir();
    struct stat info;
    // lstat reports on the entry itself, so a link to a folder would fail the S_ISDIR check
    // instead of passing as one.
    QCOMPARE(::lstat(QFile::encodeName(dir).constData(), &info), 0);
    QVERIFY(S_ISDIR(info.st_mode));
    QCOMPARE(int(info.st_mode & 0777), 0700);
}

void TestCoverArtCache::folderInPrivateTemp()
{
    QTemporaryDir own; // made 0700 by QTemporaryDir
    qputenv("TMPDIR", QFile::encodeName(own.path()));
    // The result has its links resolved, so the expected path must be made canonical as well;
    // where the temp path goes through a link the plain one would differ.
    QCOMPARE(UtilQuillmer::GetCoverArtDir(), QDir(own.path()).canonicalPath() + "/QUILLMER");
    UtilQuillmer::MakeCoverArtDir();
    QVERIFY(QFileInfo(own.path() + "/QUILLMER").isDir());
}

void TestCoverArtCache::makeTightensRightsAndReplacesLink()
{
    const QString dir = UtilQuillmer::GetCoverArtDir();
    // Opens the existing folder to group and others for reading and entering; MakeCoverArtDir must
    // take those rights away even when the folder is already there. 0x0077 below masks the same
    // two digits.
    QVERIFY(QFile::setPermissions(dir, QFileDevice::Permissions(0x7755)));
    UtilQuillmer::MakeCoverArtDir();
    QCOMPARE(int(QFileInfo(dir).permissions() & QFileDevice::Permissions(0x0077)), 0);

    UtilQuillmer::RemoveCoverArtDir();
    QVERIFY(QFile::link(m_Outside.path(), dir));
    UtilQuillmer::MakeCoverArtDir();
    QFileInfo made(dir);
    QVERIFY(made.isDir() && !made.isSymLink());
    QVERIFY(QFileInfo(m_Outside.path()).isDir());
}

void TestCoverArtCache::removeNeverFollowsLinks()
{
    const QString dir = UtilQuillmer::GetCoverArtDir();
    Touch(m_Outside.path() + "/keep.jpg");
    Touch(dir + "/Cd_1.jpg");
    QVERIFY(QDir(dir).mkdir("sub"));
    Touch(dir + "/sub/x.jpg");
    // One link to a folder and one to a file: removal must delete the links themselves, since
    // following either would reach keep.jpg.
    QVERIFY(QFile::link(m_Outside.path(), dir + "/outside"));
    QVERIFY(QFile::link(m_Outside.path() + "/keep.jpg", dir + "/Album_1.jpg"));

    UtilQuillmer::RemoveCoverArtDir();
    QVERIFY(!QFileInfo::exists(dir));
    QVERIFY(QFileInfo::exists(m_Outside.path() + "/keep.jpg"));
}

void TestCoverArtCache::removeWhenFolderIsLink()
{
    const QString dir = UtilQuillmer::GetCoverArtDir();
    UtilQuillmer::RemoveCoverArtDir();
    Touch(m_Outside.path() + "/keep.jpg");
    QVERIFY(QFile::link(m_Outside.path(), dir));
    // An empty text matches every name, so these two calls would delete keep.jpg if they worked
    // through the link.
    UtilQuillmer::RemoveCoverArtByName("");
    UtilQuillmer::RemoveCoverArtByPrefix("");
    QVERIFY(QFileInfo::exists(m_Outside.path() + "/keep.jpg"));
    UtilQuillmer::RemoveCoverArtDir();
    QVERIFY(!QFileInfo(dir).isSymLink());
    QVERIFY(QFileInfo::exists(m_Outside.path() + "/keep.jpg"));
}

// _12 occurs in two names, and Cd and cd differ only in case, which is where the two purges part:
// by name is case-sensitive, by prefix is not.
static const QStringList kEntries = {"Album_12.jpg", "Album_3.jpg", "Cd_1.jpg",   "Cd_12.jpg",
                                     "cd_5.jpg",     "Pls_1.jpg",   "Search1.jpg"};

void TestCoverArtCache::purgeByName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("item id") << "_12" << QStringList{"Album_3.jpg", "Cd_1.jpg", "Pls_1.jpg", "Search1.jpg", "cd_5.jpg"};
    QTest::newRow("case-sensitive") << "Cd_"
                                    << QStringList{"Album_12.jpg", "Album_3.jpg", "Pls_1.jpg", "Search1.jpg",
                                                   "cd_5.jpg"};
    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("none") << "Mood" << QStringList{"Album_12.jpg", "Album_3.jpg", "Cd_1.jpg", "Cd_12.jpg",
                                                   "Pls_1.jpg",    "Search1.jpg", "cd_5.jpg"};
}

void TestCoverArtCache::purgeByName()
{
    QFETCH(QString, text);
    QFETCH(QStringList, left);
    for (const QString &name : kEntries)
        Touch(UtilQuillmer::GetCoverArtDir() + "/" + name);
    // This folder's name contains both _12 and Cd_, so it would match those rows; only its being a
    // folder keeps it.
    QVERIFY(QDir(UtilQuillmer::GetCoverArtDir()).mkdir("Cd_12_folder"));
    UtilQuillmer::RemoveCoverArtByName(text);
    QStringList files = Files();
    files.sort(Qt::CaseSensitive);
    QCOMPARE(files, left);
    QVERIFY(QFileInfo(UtilQuillmer::GetCoverArtDir() + "/Cd_12_folder").isDir()); // folders stay
}

void TestCoverArtCache::purgeByPrefix_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("Cd, any case") << "Cd" << QStringList{"Album_12.jpg", "Album_3.jpg", "Pls_1.jpg", "Search1.jpg"};
    QTest::newRow("Pls") << "Pls" << QStringList{"Album_12.jpg", "Album_3.jpg", "Cd_1.jpg",
                                                 "Cd_12.jpg",    "Search1.jpg", "cd_5.jpg"};
    QTest::newRow("empty") << "" << QStringList();
}

void TestCoverArtCache::purgeByPrefix()
{
    QFETCH(QString, prefix);
    QFETCH(QStringList, left);
    for (const QString &name : kEntries)
        Touch(UtilQuillmer::GetCoverArtDir() + "/" + name);
    UtilQuillmer::RemoveCoverArtByPrefix(prefix);
    QStringList files = Files();
    files.sort(Qt::CaseSensitive);
    QCOMPARE(files, left);
}

void TestCoverArtCache::purgeNeverLeavesFolder()
{
    const QString dir = UtilQuillmer::GetCoverArtDir();
    const QString outsideName = QFileInfo(m_Outside.path()).fileName();
    Touch(m_Outside.path() + "/Cd_9.jpg");
    QVERIFY(QFile::link(m_Outside.path() + "/Cd_9.jpg", dir + "/Cd_9.jpg"));
    QVERIFY(QFile::link(m_Outside.path(), dir + "/Cd_dir"));
    const QString relative = "../../" + outsideName + "/Cd_9";

    UtilQuillmer::RemoveCoverArtByName(relative);
    UtilQuillmer::RemoveCoverArtByPrefix(relative);
    UtilQuillmer::RemoveCoverArtByPrefix(m_Outside.path() + "/");
    QVERIFY(QFileInfo::exists(m_Outside.path() + "/Cd_9.jpg"));

    // A link in the cache is removed as a link; its target stays.
    UtilQuillmer::RemoveCoverArtByPrefix("Cd");
    // isSymLink is asked because exists follows a link and so would report on the target.
    QVERIFY(!QFileInfo(dir + "/Cd_9.jpg").isSymLink());
    QVERIFY(QFileInfo::exists(m_Outside.path() + "/Cd_9.jpg"));
    UtilQuillmer::RemoveCoverArtByName("");
    QVERIFY(QFileInfo::exists(m_Outside.path() + "/Cd_9.jpg"));
}

// No widgets or pixmaps are used here, so a QCoreApplication without a display is enough.
QTEST_GUILESS_MAIN(TestCoverArtCache)
#include "tst_utilquillmercache.moc"
