// The window's two file writes, "Generate C include file ..." and File >
// Save configuration..., with each system call of the write made to fail in
// turn: one error box with the system's message, the old file byte for byte
// as it was, no temporary file, and the window as it was.

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "Examples.h"
#include "Memo.h"
#include "QtFakePlatform.h"
#include "TempDir.h"
#include "Unit1.h"
#include "WriteFaults.h"

using namespace nrf::ui;
using nrf::TRadioSettings;
using nrf::test::TFaultInjector;
using nrf::test::TTempDir;
using nrf::test::TWriteFault;
using nrf::test::WriteFaults;
using nrf::ui::test::TFakePlatform;
using nrf::ui::test::TShownBox;

namespace {

const QString kErrorTitle = QStringLiteral("nRF2401 Varnwick");

// What either write leaves there when it works differs from this, so an
// unchanged file means the write did not land.
const std::string kOld = "[Mine]\r\nkept=1\r\n";

// The window's writes. The box text is the message with the top-level
// handler's full stop: added after a character above ".", so not after
// "-" and never a second one.
struct TWindowWrite {
    const char* name;
    const char* target;  // file name in the scratch folder
    void (*run)(TForm1& form);
    bool includeFile;      // else a configuration file, whose save names the file only
    const char* fullStop;  // what the box adds to the message
};

const TWindowWrite kWrites[] = {
    {"include", "nRF2401.h", [](TForm1& form) { form.Control<QPushButton>("Button1")->click(); }, true, "."},
    {"save", "radio.nrf", [](TForm1& form) { form.Action("File_Save")->trigger(); }, false, "."},
    {"save_dash", "radio.nrf-", [](TForm1& form) { form.Action("File_Save")->trigger(); }, false, ""},
    {"save_dot", "radio.nrf.", [](TForm1& form) { form.Action("File_Save")->trigger(); }, false, ""},
};

// Away from the defaults everywhere, so that a reset would show.
TRadioSettings Shown() {
    TRadioSettings s = nrf::test::FullExampleSettings();
    s.RXChannel2PayloadLength = "8";  // within the field check
    return s;
}

QStringList BoxList(const std::vector<TShownBox>& boxes) {
    QStringList list;
    for (const TShownBox& box : boxes) list << box.Title + u'|' + box.Text;
    return list;
}

QStringList Names(const std::set<std::string>& names) {
    QStringList list;
    for (const std::string& name : names) list << QFile::decodeName(name.c_str());
    return list;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The window as far as a failed write could have touched it.
struct TWindowState {
    TRadioSettings settings;
    QString byteCode;
    QString cCode;
    std::uint16_t channelByte;

    explicit TWindowState(const TForm1& form)
        : settings(form.ReadSettings()),
          byteCode(form.Control<QLineEdit>("ByteCode")->text()),
          cCode(form.Control<TMemo>("Memo2")->Text()),
          channelByte(form.ChannelByte()) {}
    bool operator==(const TWindowState&) const = default;
};

}  // namespace

class WriteFaultsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void writeFault_data();
    void writeFault();

private:
    TFakePlatform platform;
    std::unique_ptr<TForm1> form;
};

void WriteFaultsTest::init() {
    platform.Reset();
    form = std::make_unique<TForm1>(platform);
    form->ShowSettings(Shown());
    // The boxes hold the word already, so a write that reruns Generate code
    // leaves them as they are.
    form->GenerateCodeClick();
    QVERIFY(platform.Boxes.empty());
}

void WriteFaultsTest::cleanup() {
    form.reset();
}

void WriteFaultsTest::writeFault_data() {
    QTest::addColumn<int>("write");  // index into kWrites
    QTest::addColumn<int>("fault");  // index into WriteFaults()
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QString>("box");  // "<file>" stands for the target's path

    const std::vector<TWriteFault>& faults = WriteFaults();
    for (int w = 0; w < static_cast<int>(std::size(kWrites)); ++w) {
        const TWindowWrite& write = kWrites[w];
        for (int f = 0; f < static_cast<int>(faults.size()); ++f) {
            const TWriteFault& fault = faults[static_cast<std::size_t>(f)];
            const QString message = write.includeFile ? QString::fromStdString(fault.message)
                                                      : QStringLiteral("Unable to write to <file>");
            for (const bool existing : {false, true}) {
                if (fault.onlyForExistingFile && !existing) continue;
                const std::string name = std::string(write.name) + "_" + WriteFaultName(fault, existing);
                QTest::newRow(name.c_str()) << w << f << existing << message + QLatin1String(write.fullStop);
            }
        }
    }
}

void WriteFaultsTest::writeFault() {
    QFETCH(int, write);
    QFETCH(int, fault);
    QFETCH(bool, existing);
    QFETCH(QString, box);
    const TWindowWrite& how = kWrites[write];
    const TWriteFault& what = WriteFaults()[static_cast<std::size_t>(fault)];

    TTempDir dir;
    const std::string target = dir / how.target;
    const QString path = QFile::decodeName(target.c_str());
    if (existing) {
        std::ofstream(target, std::ios::binary) << kOld;
    }
    const QStringList before = Names(dir.Entries());
    const TWindowState window(*form);

    platform.SaveAnswers = {path};
    {
        TFaultInjector injector(what.step, what.err);
        how.run(*form);
        QVERIFY2(injector.Hits() > 0, "fault never reached");
    }
    QCOMPARE(BoxList(platform.Boxes),
             QStringList{kErrorTitle + u'|' + box.replace(QLatin1String("<file>"), path)});
    QCOMPARE(Names(dir.Entries()), before);
    if (existing) {
        QCOMPARE(ReadBytes(target), kOld);
    }
    QVERIFY(TWindowState(*form) == window);

    // The same command without the fault writes the file: the fault alone
    // kept it from landing.
    platform.Boxes.clear();
    platform.SaveAnswers = {path};
    how.run(*form);
    QCOMPARE(BoxList(platform.Boxes), QStringList{});
    QCOMPARE(Names(dir.Entries()), QStringList{QString::fromLatin1(how.target)});
    QVERIFY(ReadBytes(target) != kOld);
}

QTEST_MAIN(WriteFaultsTest)
#include "WriteFaultsTest.moc"
