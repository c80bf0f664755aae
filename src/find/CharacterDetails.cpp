/*
 * Builds the details pane for one character: a large drawing, a form of labelled values, and four
 * lists of related characters in a scrolling area. showCharacter fills each value from the
 * CharacterIndex, the keyboard layout and the route index, then calls showRelated, which makes
 * each link through relatedOf; clear empties them all. setSequencesShown and setRoutes redraw the
 * current character only while shown_ is set. DetailValue labels carry their heading as their
 * accessible name. Through a factory installed once, they give screen readers a read-only text
 * interface over their plain text.
 */
#include "find/CharacterDetails.h"

#include <QAccessibleWidget>
#include <QFormLayout>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "find/CharacterCellDelegate.h"
#include "find/GlyphCoverage.h"
#include "find/RelatedLinks.h"
#include "platform/KeyboardLayout.h"
#include "routes/RouteIndex.h"
#include "routes/TableRoutes.h"
#include "rules/CharacterDetails.h"
#include "rules/CharacterIndex.h"
#include "rules/EmojiSequences.h"
#include "rules/EmojiTexts.h"
#include "rules/FindTexts.h"
#include "rules/RelatedCharacters.h"
#include "rules/RouteTexts.h"
#include "rules/SequenceTexts.h"

namespace glifora {
namespace {

// What a screen reader reads of a value: its heading as the name, the value
// as its text (the whole of the text interface) and as its value.
class DetailValueAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DetailValueAccessible(DetailValue* value)
        : QAccessibleWidget(value, QAccessible::StaticText) {}

    // Hands out the text interface so assistive tools can read and select the label's text; any
    // other interface type goes to the base class.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    // Name gives the heading and Value the text, so a row is read as its heading with its value.
    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                return value()->heading();
            case QAccessible::Value:
                return value()->text();
            default:
                return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // Matches the selectable, non-editable flags set in DetailValue's constructor.
        s.readOnly = true;
        s.selectableText = true;
        return s;
    }

    // The text interface, over the label's plain text.
    QString text(int startOffset, int endOffset) const override {
        // Qt passes an end offset, and mid takes a count: offsets 2 to 5 give three characters.
        return value()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(value()->text().size()); }
    int selectionCount() const override { return value()->hasSelectedText() ? 1 : 0; }
    // A label has at most one selection; with none, both offsets stay 0.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && value()->hasSelectedText()) {
            *startOffset = value()->selectionStart();
            *endOffset = *startOffset + int(value()->selectedText().size());
        }
    }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int) override { value()->setSelection(0, 0); }
    // QLabel takes a start and a length, so the end offset becomes a length: 2 to 5 gives
    // setSelection(2, 3).
    void setSelection(int, int startOffset, int endOffset) override {
        value()->setSelection(startOffset, endOffset - startOffset);
    }
    // The label has no caret or character geometry; these queries get neutral answers.
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return QString();
    }

private:
    DetailValue* value() const { return static_cast<DetailValue*>(widget()); }
};

// Matches only the exact class name of DetailValue on a widget; anything else returns null,
// leaving the object to Qt's other factories.
QAccessibleInterface* detailValueFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(DetailValue::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new DetailValueAccessible(static_cast<DetailValue*>(object));
    return nullptr;
}

}  // namespace

DetailValue::DetailValue(const QString& heading, QWidget* parent) : QLabel(parent) {
    // The function-local static installs the factory once per process, when the first DetailValue
    // is made.
    static const bool installed = [] {
        QAccessible::installFactory(detailValueFactory);
        return true;
    }();
    (void)installed;
    setAccessibleName(heading);
    setWordWrap(true);
    // Plain text, so values such as HTML entities show literally.
    setTextFormat(Qt::PlainText);
    // The values can be selected and copied, and reached by Tab.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

// Unchanged text returns early, with no repaint and no accessibility event.
void DetailValue::setValue(const QString& value) {
    const QString before = text();
    if (value == before)
        return;
    setText(value);
    // Screen readers hear of the whole text replaced from offset 0, only while accessibility is
    // active.
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent ev(this, 0, before, value);
        QAccessible::updateAccessibility(&ev);
    }
}

// The current character, as large as the pane is wide.
class LargeCharacter : public QWidget {
public:
    LargeCharacter(const GlyphCoverage& coverage, bool spanish, QWidget* parent)
        : QWidget(parent), coverage_(coverage), spanish_(spanish) {
        setMinimumSize(96, 96);
        // The height stays fixed, at least 96 and by hint 120, while the width follows the pane.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    // Records the character, and whether any is shown; with any false, nothing is painted and the
    // names are empty.
    void show(char32_t c, bool any) {
        c_ = c;
        any_ = any;
        // Read as the character itself, or its code where it has no glyph
        // to say.
        setAccessibleName(!any                  ? QString()
                          : isSequenceResult(c) ? resultText(c)
                          : QChar::isPrint(c)   ? QString::fromUcs4(&c, 1)
                                                : codeText(c));
        familyChanged();
    }
    // Drawn again, and the font that draws it said, as its result's cell says.
    void familyChanged() {
        // A sequence is drawn by the emoji font, never the chosen one.
        const BilingualText* said =
            any_ && !isSequenceResult(c_) ? drawnText(coverage_.drawn(c_)) : nullptr;
        // With no font to report, the tooltip and description are cleared.
        const QString text = said ? QString(said->in(spanish_)) : QString();
        setToolTip(text);
        setAccessibleDescription(text);
        update();
    }
    QSize sizeHint() const override { return {120, 120}; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!any_)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // The square's side is the smaller dimension, centred: a 300×120 area gives a 120 square
        // at x 90.
        const int side = qMin(width(), height());
        const QRect square((width() - side) / 2, (height() - side) / 2, side, side);
        // Its font may still be on its way: drawn again a frame later.
        if (!paintCharacter(&painter, square, c_, coverage_, palette().color(QPalette::WindowText),
                            false))
            QTimer::singleShot(16, this, [this] { update(); });
    }

private:
    // Kept by reference, so the coverage must outlive this widget.
    const GlyphCoverage& coverage_;
    bool spanish_;
    char32_t c_ = 0;
    bool any_ = false;
};

CharacterDetails::CharacterDetails(const CharacterIndex& index, const GlyphCoverage& coverage,
                                   std::shared_ptr<const KeyboardLayout> layout, bool spanish,
                                   QWidget* parent)
    : QWidget(parent),
      index_(index),
      layout_(std::move(layout)),
      spanish_(spanish),
      large_(new LargeCharacter(coverage, spanish, this)),
      form_(new QFormLayout),
      related_(new QFormLayout) {
    setObjectName(QStringLiteral("CharacterDetails"));
    large_->setObjectName(QStringLiteral("LargeCharacter"));
    namespace T = FindTexts;
    // The rows in display order; each value is found later by its object name, in showCharacter
    // and in line.
    addLine("names", T::Names.in(spanish));
    addLine("code", T::Code.in(spanish));
    addLine("utf8", T::Utf8.in(spanish));
    addLine("utf16", T::Utf16.in(spanish));
    addLine("html", T::Html.in(spanish));
    addLine("category", T::Category.in(spanish));
    addLine("block", T::Block.in(spanish));
    addLine("keys", T::Keys.in(spanish));
    addLine("routes", kOtherWaysHeading.in(spanish));
    // The routes row stays hidden until a character has routes.
    form_->setRowVisible(findChild<DetailValue*>(QStringLiteral("routes")), false);
    // Values keep their heading beside them; the related lists, wrapped below, put the heading
    // above the links.
    form_->setRowWrapPolicy(QFormLayout::DontWrapRows);
    form_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    related_->setRowWrapPolicy(QFormLayout::WrapAllRows);
    related_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // The related rows start hidden; showRelated shows those with characters.
    addRelated("canonical", RelatedTexts::Canonical.in(spanish));
    addRelated("compatibility", RelatedTexts::Compatibility.in(spanish));
    addRelated("seeAlso", RelatedTexts::SeeAlso.in(spanish));
    addRelated("equivalents", RelatedTexts::Equivalents.in(spanish));

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(large_);
    // Top to bottom: the large character, the values, then the related pane, which takes the
    // stretch.
    box->addLayout(form_);
    // The related characters take the room the values leave, and scroll
    // where they need more.
    auto* relatedPane = new QScrollArea(this);
    relatedPane->setObjectName(QStringLiteral("RelatedPane"));
    auto* relatedBox = new QWidget(relatedPane);
    auto* relatedColumn = new QVBoxLayout(relatedBox);
    relatedColumn->setContentsMargins(0, 0, 0, 0);
    relatedColumn->addLayout(related_);
    relatedColumn->addStretch(1);
    relatedPane->setWidget(relatedBox);
    // The inner widget follows the viewport's size, and horizontal scrolling is off, so only
    // vertical scrolling is left.
    relatedPane->setWidgetResizable(true);
    relatedPane->setFrameShape(QFrame::NoFrame);
    relatedPane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A minimum of 0 lets the pane shrink to nothing when room is short.
    relatedPane->setMinimumHeight(0);
    box->addWidget(relatedPane, 1);
}

RelatedLinks* CharacterDetails::addRelated(const char* name, const QString& heading) {
    auto* links = new RelatedLinks(this);
    links->setObjectName(QString::fromLatin1(name));
    links->setAccessibleName(heading);
    auto* label = new QLabel(heading + QLatin1Char(':'), this);
    label->setBuddy(links);
    related_->addRow(label, links);
    related_->setRowVisible(links, false);
    // A chosen link is passed on as this pane's characterChosen.
    connect(links, &RelatedLinks::chosen, this, &CharacterDetails::characterChosen);
    return links;
}

// Found by object name; null for a name that was never added.
RelatedLinks* CharacterDetails::related(const QString& name) const {
    return findChild<RelatedLinks*>(name);
}

// Builds a link's texts: the glyph when there is one, then the code and the name. Its keys are the
// layout's key cell, otherwise the first route when the cell is empty, routes are loaded and the
// layout wants one, and otherwise NoKey.
RelatedCharacter CharacterDetails::relatedOf(char32_t c) const {
    RelatedCharacter r;
    r.c = c;
    QString glyph = relatedGlyph(c, index_.data().category(c));
    if (!glyph.isEmpty())
        glyph += QLatin1Char(' ');
    r.named = glyph + codeText(c) + QLatin1Char(' ') + index_.name(c, spanish_);
    const KeyCell cell = keyCell(*layout_, static_cast<int>(c), spanish_, sequences_);
    const Route* route = cell.text.isEmpty() && routes_ && wantsRoute(*layout_, static_cast<int>(c))
                             ? routes_->first(c)
                             : nullptr;
    if (!cell.text.isEmpty()) {
        r.keys = cell.text;
        // The spoken words prefer the cell's tip and fall back to its text.
        r.keysWords = cell.tip.isEmpty() ? cell.text : cell.tip;
    } else if (route) {
        r.keys = routeCellText(*route, spanish_);
        r.keysWords = route->sentence.in(spanish_);
    } else {
        r.keys = r.keysWords = FindTexts::NoKey.in(spanish_);
    }
    return r;
}

void CharacterDetails::showRelated(char32_t c) {
    // With nothing shown, the lists are empty, which hides every related row.
    const RelatedCharacters found =
        shown_ ? relatedCharacters(index_.data(), c) : RelatedCharacters();
    // A link chosen by the keyboard goes with the others: the focus stays
    // among the new character's links where it has any.
    // A search clears the details before it shows its first result.
    const bool linkFocused = linkFocused_ || (qobject_cast<CharacterLink*>(focusWidget()) &&
                                              isAncestorOf(focusWidget()));
    // Kept only across a clear. When a search clears the pane while a link has the focus,
    // showRelated(0) sets linkFocused_. The next showCharacter reads it, resets it, and moves the
    // focus to the new links.
    linkFocused_ = !shown_ && linkFocused;
    const auto set = [this](const char* name, const auto& codes) {
        RelatedLinks* links = related(QString::fromLatin1(name));
        std::vector<RelatedCharacter> characters;
        for (const char32_t code : codes) characters.push_back(relatedOf(code));
        links->setCharacters(characters);
        // A list with no characters has its row hidden.
        related_->setRowVisible(links, !characters.empty());
    };
    set("canonical", found.canonical);
    set("compatibility", found.compatibility);
    set("seeAlso", found.seeAlso);
    set("equivalents", found.equivalents);
    if (!linkFocused)
        return;
    // The focus goes to the first link of the first non-empty list, in this order; with none, it
    // stays where it is.
    for (const char* name : {"canonical", "compatibility", "seeAlso", "equivalents"}) {
        const std::vector<CharacterLink*> links = related(QString::fromLatin1(name))->links();
        if (!links.empty()) {
            links.front()->setFocus();
            return;
        }
    }
}

DetailValue* CharacterDetails::addLine(const char* name, const QString& heading) {
    auto* value = new DetailValue(heading, this);
    value->setObjectName(QString::fromLatin1(name));
    auto* label = new QLabel(heading + QLatin1Char(':'), this);
    label->setBuddy(value);
    form_->addRow(label, value);
    return value;
}

// The named value's text, or empty for an unknown name.
QString CharacterDetails::line(const QString& name) const {
    const auto* value = findChild<QLabel*>(name);
    return value ? value->text() : QString();
}

// The key column's choice is kept, and the character redrawn only while one is shown.
void CharacterDetails::setSequencesShown(bool shown) {
    sequences_ = shown;
    if (shown_)
        showCharacter(current_);
}

void CharacterDetails::setRoutes(std::shared_ptr<const RouteIndex> routes) {
    // Pointers are compared, not contents: the same index does nothing.
    if (routes == routes_)
        return;
    routes_ = std::move(routes);
    if (shown_)
        showCharacter(current_);
}

QString CharacterDetails::routesText(char32_t c) const {
    const int code = static_cast<int>(c);
    // Empty when no routes are loaded or the layout wants no route for this code; an empty text
    // hides the row.
    if (!routes_ || !wantsRoute(*layout_, code))
        return {};
    // Each route's keys as its cell would show them, then its sentence.
    QStringList lines;
    const auto add = [&](const Route& r) {
        lines << routeCellText(r, spanish_) << r.sentence.in(spanish_);
    };
    // Two lines per route: each known route, then the Unicode-entry route built from ibusRuns. Two
    // known routes give six lines.
    for (const Route& r : routes_->of(c)) add(r);
    add(unicodeRoute(code, routes_->ibusRuns));
    return lines.join(QLatin1Char('\n'));
}

void CharacterDetails::familyChanged() {
    large_->familyChanged();
}

void CharacterDetails::clear() {
    shown_ = false;
    large_->show(0, false);
    // Every value is emptied, each sending its own accessibility update.
    for (DetailValue* value : findChildren<DetailValue*>()) value->setValue(QString());
    form_->setRowVisible(findChild<DetailValue*>(QStringLiteral("routes")), false);
    showRelated(0);
}

void CharacterDetails::showCharacter(char32_t c) {
    shown_ = true;
    current_ = c;
    large_->show(c, true);
    const auto set = [this](const char* name, const QString& text) {
        if (auto* value = findChild<DetailValue*>(QString::fromLatin1(name)))
            value->setValue(text);
    };
    // The block row's heading switches between block and emoji group, and is relabelled only when
    // it changes.
    auto* block = findChild<DetailValue*>(QStringLiteral("block"));
    const QString blockHeading =
        (isSequenceResult(c) ? EmojiTexts::Group : FindTexts::Block).in(spanish_);
    if (block->heading() != blockHeading) {
        block->setAccessibleName(blockHeading);
        if (auto* label = qobject_cast<QLabel*>(form_->labelForField(block)))
            label->setText(blockHeading + QLatin1Char(':'));
    }
    // Sequence results fill every row from their own helpers and skip showRelated.
    if (isSequenceResult(c)) {
        // An emoji sequence: its codes one after another, its emoji group;
        // no key types it and no other way is known.
        set("names", index_.names(c, spanish_).join(QLatin1Char('\n')));
        set("code", resultCodeText(c));
        set("utf8", sequenceUtf8Hex(c));
        set("utf16", sequenceUtf16Hex(c));
        set("html", sequenceHtml(c));
        set("category", EmojiTexts::SequenceCategory.in(spanish_));
        set("block", sequenceGroupText(c, spanish_));
        set("keys", FindTexts::NoKey.in(spanish_));
        set("routes", QString());
        form_->setRowVisible(findChild<DetailValue*>(QStringLiteral("routes")), false);
        return;
    }
    set("names", index_.names(c, spanish_).join(QLatin1Char('\n')));
    set("code", codeText(c) + QStringLiteral("  (") + QString::number(c) + QLatin1Char(')'));
    set("utf8", utf8Hex(c));
    set("utf16", utf16Hex(c));
    set("html", htmlEntity(c));
    set("category", categoryName(index_.data().category(c), spanish_));
    set("block", blockText(index_.data().blockName(c), spanish_));
    const KeyCell cell = keyCell(*layout_, static_cast<int>(c), spanish_, sequences_);
    // The keys row is the cell's text, or NoKey; the cell's tip follows on a second line.
    QString keys = cell.text.isEmpty() ? FindTexts::NoKey.in(spanish_) : cell.text;
    if (!cell.tip.isEmpty())
        keys += QLatin1Char('\n') + cell.tip;
    set("keys", keys);
    const QString routes = routesText(c);
    set("routes", routes);
    // The routes row shows only when routesText found something.
    form_->setRowVisible(findChild<DetailValue*>(QStringLiteral("routes")), !routes.isEmpty());
    showRelated(c);
}

}  // namespace glifora
