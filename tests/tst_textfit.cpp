// Every text of every window fits its room, in both languages, with the
// fonts the system substitutes for the designs' families. CTest runs this
// suite at several QT_SCALE_FACTOR values.
#include <QFontInfo>
#include <QMessageBox>
#include <QtTest>

#include "ModalWindows.h"
#include "TextFit.h"
#include "app/UnidadTabla.h"
#include "platform/test/TestPlatform.h"
#include "rules/CharacterInfo.h"
#include "rules/KeyboardTypeText.h"
#include "rules/VirtualKeyNames.h"
#include "widgets/Design.h"
#include "widgets/StatusBar.h"
#include "windows/UnidadAbout.h"
#include "windows/UnidadAyuda.h"
#include "windows/UnidadLetra.h"

using namespace glifora;

namespace {

// The main window over a layout, with the Change button shown and the
// system language of that layout's country.
struct Main {
    explicit Main(const QString& layout) : platform(layout) {
        const bool spanish = layout == QLatin1String("es");
        platform.settingsCommand = {QStringLiteral("true")};
        platform.systemLanguage = spanish ? 0x0C0A : 0x0409;
        platform.displayLanguage = spanish ? QStringLiteral("es_ES") : QStringLiteral("en_US");
        platform.fonts = {{"DejaVu Sans", false, true}, {"Liberation Sans", false, true}};
        w = std::make_unique<TASCII>(platform);
        w->setFormLetra(&letra);
        w->move(0, 0);
        w->show();
    }
    const Ui::TASCII& c() const { return w->controls(); }

    TestPlatform platform;
    TFormLetra letra;
    std::unique_ptr<TASCII> w;
};

void addLayouts() {
    QTest::addColumn<QString>("layout");
    QTest::newRow("es") << "es";
    QTest::newRow("us") << "us";
}

QString cutList(const QStringList& cut) {
    return cut.join(QLatin1String("\n")).prepend(QLatin1Char('\n'));
}

}  // namespace

class TestTextFit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        qInfo("scale factor %s; \"MS Sans Serif\" is %s, \"Arial\" is %s",
              qgetenv("QT_SCALE_FACTOR").constData(),
              qPrintable(QFontInfo(designFont(11)).family()),
              qPrintable(QFontInfo(QFont(QStringLiteral("Arial"))).family()));
    }

    void mainWindow_data() { addLayouts(); }
    void mainWindow() {
        QFETCH(QString, layout);
        Main m(layout);
        QVERIFY(QTest::qWaitForWindowExposed(m.w.get()));
        QVERIFY(m.c().SpeedButton2->isVisible());
        const QStringList cut = test::cutTexts(m.w.get());
        QVERIFY2(cut.isEmpty(), qPrintable(cutList(cut)));
    }

    void tableMenu_data() { addLayouts(); }
    void tableMenu() {
        QFETCH(QString, layout);
        Main m(layout);
        QStringList cut;
        test::checkMenu(m.w->popupMenu2(), cut);
        QVERIFY2(cut.isEmpty(), qPrintable(cutList(cut)));
    }

    // The panel's value labels with every text they can take: the keyboard
    // types with their function keys, and language names of a few countries.
    void panelValues_data() { addLayouts(); }
    void panelValues() {
        QFETCH(QString, layout);
        Main m(layout);
        const bool spanish = m.w->interfaceSpanish();
        QStringList cut;
        for (int type = 0; type <= 7; ++type)
            for (int keys : {10, 12, 24}) {
                m.c().Label4->setText(keyboardTypeText(type, keys, spanish));
                test::checkLabel(m.c().Label4, cut);
            }
        for (std::uint16_t id : {0x0C0A, 0x040A, 0x080A, 0x2C0A, 0x0409, 0x0809, 0x0403, 0x042D,
                                 0x0456, 0x0407, 0x040C, 0x0416, 0x0816}) {
            const QString name = m.platform.languageName(id);
            m.c().Label1->setText(name);
            test::checkLabel(m.c().Label1, cut);
            m.c().Label6->setText(name);
            test::checkLabel(m.c().Label6, cut);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cutList(cut)));
    }

    // Every text a click on a single row or a key press writes: the left
    // part fits before the centred one, and the centred one ends in the bar.
    void statusBar_data() { addLayouts(); }
    void statusBar() {
        QFETCH(QString, layout);
        Main m(layout);
        const bool spanish = m.w->interfaceSpanish();
        TStatusBar* bar = m.c().StatusBar1;
        QStringList texts;
        for (int row = 1; row <= 256; ++row) texts << clickInfo(row, row, spanish, false).text;
        for (int vk = 0; vk < 256; ++vk)
            texts << QStringLiteral("Virtual key code: [Hex] ") +
                         TextoTeclaVirtual(static_cast<std::uint16_t>(vk), spanish);
        QStringList cut;
        const QFontMetrics fm = bar->fontMetrics();
        const QRect room = bar->rect().adjusted(3, 0, -3, 0);
        for (const QString& text : texts) {
            bar->setSimpleText(text);
            const qsizetype tab = text.indexOf(QLatin1Char('\t'));
            const int leftEnd = room.left() + fm.horizontalAdvance(text.left(tab));
            const QRect centre = bar->centredPartRect();
            if (tab < 0 ? leftEnd > room.right() + 1
                        : centre.left() <= leftEnd || centre.right() > room.right() ||
                              fm.height() > room.height())
                cut << QStringLiteral("\"%1\": left part ends at %2, centred part at %3..%4 in %5")
                           .arg(text)
                           .arg(leftEnd)
                           .arg(centre.left())
                           .arg(centre.right())
                           .arg(room.right());
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cutList(cut)));
        // With room, the part after the tab stays centred.
        bar->setSimpleText(QStringLiteral("1B\tEsc"));
        const QRect centre = bar->centredPartRect();
        QVERIFY(qAbs((centre.left() - room.left()) - (room.right() - centre.right())) <= 1);
    }

    void helpBalloons_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QByteArray>("handler");
        for (const char* handler :
             {"ComboBox1ContextPopup", "BitBtn2ContextPopup", "Label2ContextPopup",
              "Label5ContextPopup", "PopupMenu1Popup", "Label4ContextPopup", "Quesesto1Click"})
            for (const char* layout : {"es", "us"})
                QTest::addRow("%s %s", handler, layout) << layout << QByteArray(handler);
    }
    void helpBalloons() {
        QFETCH(QString, layout);
        QFETCH(QByteArray, handler);
        Main m(layout);
        QVERIFY(QTest::qWaitForWindowExposed(m.w.get()));
        QStringList cut;
        test::WhenModal<TForm2> watch([&](TForm2* b) {
            cut = test::cutTexts(b);
            b->close();
        });
        QMetaObject::invokeMethod(m.w.get(), handler.constData());
        QVERIFY(watch.ran());
        QVERIFY2(cut.isEmpty(), qPrintable(cutList(cut)));
    }

    // Opened in one language, then switched to the other by its toggle.
    void about_data() { addLayouts(); }
    void about() {
        QFETCH(QString, layout);
        Main m(layout);
        TForm1 about(m.platform, m.w.get());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QStringList cut = test::cutTexts(&about);
        QMetaObject::invokeMethod(&about, "Label12Click");
        QVERIFY(about.controls().Label12->text() != (layout == "es" ? "English" : "Castellano"));
        cut << test::cutTexts(&about);
        QVERIFY2(cut.isEmpty(), qPrintable(cutList(cut)));
    }

    // Each printable character of the table, in the preview's own font.
    void preview() {
        Main m(QStringLiteral("us"));
        TPanel* panel = m.letra.Panel1;
        const QFontMetrics fm(panel->font());
        QStringList cut;
        for (int code = 32; code < 256; ++code) {
            if (code >= 127 && code < 160)
                continue;
            m.letra.setCharacter(code);
            const QRect needed = fm.boundingRect(
                panel->rect(), Qt::AlignCenter | Qt::TextShowMnemonic, panel->Caption());
            if (!panel->rect().contains(needed))
                cut << QStringLiteral("%1: needs %2x%3")
                           .arg(code)
                           .arg(needed.width())
                           .arg(needed.height());
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cutList(cut)));
    }

    // The copy warning, asked when a control character is copied.
    void copyWarning_data() { addLayouts(); }
    void copyWarning() {
        QFETCH(QString, layout);
        Main m(layout);
        QVERIFY(QTest::qWaitForWindowExposed(m.w.get()));
        m.c().StringGrid1->setCol(1);  // the character of code 0, a control character
        QStringList cut;
        test::WhenModal<QMessageBox> watch([&](QMessageBox* box) {
            cut = test::cutTexts(box);
            box->reject();
        });
        QMetaObject::invokeMethod(m.w.get(), "BitBtn2Click");
        QVERIFY(watch.ran());
        QVERIFY2(cut.isEmpty(), qPrintable(cutList(cut)));
    }
};

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
