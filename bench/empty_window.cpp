// The reference "empty Qt 6 window" Glifora's start-up is measured against:
// a fixed 651x430 main window with a 257x6 table of short texts, a combo box
// and a status bar, and nothing else read from the system.
//   empty_window               the combo box holds one entry
//   empty_window --list-fonts  the combo box holds every fontconfig family,
//                              names only, sorted (the cost of listing them)
//   empty_window --empty-table the bare floor: the same window and 257x6
//                              table with no texts in its cells
// Two floors for the instructions to the first paint: the bare window
// (--empty-table) and the plain Qt program that shows the same table with
// its texts and lists the font families (--list-fonts).
#include <fontconfig/fontconfig.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QMainWindow>
#include <QStatusBar>
#include <QStringList>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

namespace {

class ShortTexts final : public QAbstractTableModel {
public:
    ShortTexts(bool empty, QObject* parent) : QAbstractTableModel(parent), empty_(empty) {}
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : 257;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : 6;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (empty_ || role != Qt::DisplayRole || !index.isValid())
            return {};
        const int code = index.row();
        switch (index.column()) {
            case 0:
                return code;
            case 1:
                return QString(QChar(code < 32 ? 0x2400 + code : code));
            case 2:
                return QStringLiteral("U+%1").arg(code, 4, 16, QLatin1Char('0')).toUpper();
            case 3:
                return QStringLiteral("Alt+%1").arg(code);
            case 4:
                return QStringLiteral("&#%1;").arg(code);
            default:
                return QStringLiteral("Mayús+%1").arg(QChar('A' + code % 26));
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
            return QAbstractTableModel::headerData(section, orientation, role);
        static const char* const names[] = {"Código", "Carácter", "Unicode",
                                            "Alt",    "HTML",     "Teclas"};
        return QString::fromUtf8(names[section]);
    }

private:
    bool empty_;
};

QStringList fontFamilies() {
    QStringList families;
    if (!FcInit())
        return families;
    FcPattern* all = FcPatternCreate();
    FcObjectSet* wanted = FcObjectSetBuild(FC_FAMILY, nullptr);
    if (FcFontSet* faces = FcFontList(nullptr, all, wanted)) {
        families.reserve(faces->nfont);
        for (int i = 0; i < faces->nfont; ++i) {
            FcChar8* family = nullptr;
            if (FcPatternGetString(faces->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch &&
                family)
                families.append(QString::fromUtf8(reinterpret_cast<const char*>(family)));
        }
        FcFontSetDestroy(faces);
    }
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(all);
    families.sort(Qt::CaseInsensitive);
    families.removeDuplicates();
    return families;
}

}  // namespace

int main(int argc, char** argv) {
    bool listFonts = false, emptyTable = false;
    for (int i = 1; i < argc; ++i) {
        listFonts = listFonts || std::strcmp(argv[i], "--list-fonts") == 0;
        emptyTable = emptyTable || std::strcmp(argv[i], "--empty-table") == 0;
    }

    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("empty_window"));

    auto* central = new QWidget(&window);
    auto* layout = new QVBoxLayout(central);
    auto* fonts = new QComboBox(central);
    if (listFonts)
        fonts->addItems(fontFamilies());
    else
        fonts->addItem(QStringLiteral("Sans"));
    layout->addWidget(fonts);

    auto* table = new QTableView(central);
    table->setModel(new ShortTexts(emptyTable, table));
    table->verticalHeader()->hide();
    layout->addWidget(table);
    window.setCentralWidget(central);
    window.statusBar()->showMessage(QStringLiteral("%1 familias").arg(fonts->count()));

    window.setFixedSize(651, 430);
    window.show();
    return app.exec();
}
